// The toolbar on a frame of the headless window layer: the hit rectangles of its last paint, clicks
// that fire on release over the same button, paging arrows, drop-down menus and the spinner.
#include "ChromeWindow.h"

#include <fstream>

#include "MemorySurface.h"
#include "gui/platform/kelToolBar.h"
#include "support/TempHome.h"

using namespace chrome;

namespace {

struct SpinnerRecorder : kelToolBarSpinnerListener {
    void spinnerChanged(int32_t toolbarId, const kelString& value) override {
        ids.push_back(toolbarId);
        values.push_back(str(value));
    }
    std::vector<int32_t> ids;
    std::vector<std::u16string> values;
};

bool same(const kelRect& a, const kelRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The width the toolbar gives a text: its own font (the default face one size smaller, bold) with
// a blank on either side.
int textWidth(const kelString& text) {
    MemorySurface s(10, 10);
    s->setFont(kelDrawable::getDefaultFontName(), kelDrawable::getDefaultFontSize() - 1, 1, 0, 0);
    return s->getTextWidth(kelString(u" ") + text + u" ");
}

class ToolBarTest : public ChromeWindow {
protected:
    void SetUp() override {
        ChromeWindow::SetUp();
        bar.setActionHandler(&recorder);
    }
    void TearDown() override {
        kelToolBar::setDefaultSpinnerValue(kelString());
        ChromeWindow::TearDown();
    }
    const kelToolBar::kelToolbarButton& entry(size_t i) const { return bar.getEntries().at(i); }
    void clickEntry(size_t i) {
        const kelRect& r = entry(i).entryRect;
        click(r.x + r.width / 2, r.y + r.height / 2);
    }

    kelToolBar bar;
    Recorder recorder;
};

} // namespace

TEST_F(ToolBarTest, EntriesAreLaidOutFromTheLeftWithGapsAndSeparators) {
    bar.addButton(u"Admin", 1, u"", 0, 2, 0); // no text shown: a square
    bar.addSpace(20);
    bar.addSeparator();
    bar.addButton(u"Logout", 3, u"", 1, 2, 0);
    bar.addButton(u"Report", 4, u"", 1, 0, 0);
    place(bar, 0, 0, 600, 50);

    // Entries are 4 pixels down, 9 shorter than the bar; the picture square is 32 pixels.
    EXPECT_TRUE(same(entry(0).entryRect, kelRect(10, 4, 40, 41)));
    EXPECT_TRUE(same(entry(0).imageRect, kelRect(10, 4, 41, 41)));
    const int w = textWidth(u"Logout");
    // Image then text: gap 20, separator 10, from x 52 + 30.
    EXPECT_TRUE(same(entry(3).entryRect, kelRect(82, 4, w + 45, 41)));
    EXPECT_TRUE(same(entry(3).imageRect, kelRect(87, 8, 32, 32)));
    EXPECT_TRUE(same(entry(3).textRect, kelRect(123, 4, w, 41)));
    // Text then image, 2 pixels after the previous entry.
    const int x4 = entry(3).entryRect.getRight() + 3;
    const int w4 = textWidth(u"Report");
    EXPECT_TRUE(same(entry(4).textRect, kelRect(x4, 4, w4, 41)));
    EXPECT_TRUE(same(entry(4).imageRect, kelRect(x4 + w4 + 4, 8, 32, 32)));
    EXPECT_EQ(entry(4).entryRect.width, w4 + 4 + 32 + 4);
    EXPECT_EQ(bar.getLastVisible(), 4);
    EXPECT_TRUE(same(bar.getPageRightRect(), kelRect()));
}

TEST_F(ToolBarTest, AClickFiresOnReleaseOverTheSameButtonOnlyOnce) {
    bar.addButton(u"Logout", 3, u"", 1, 2, 0);
    bar.addButton(u"Help", 4, u"", 1, 2, 0);
    place(bar, 0, 0, 600, 50);

    EXPECT_TRUE(recorder.actions.empty());
    clickEntry(0);
    ASSERT_EQ(recorder.actions.size(), 1u);
    const ActionEvent& e = recorder.actions[0];
    EXPECT_EQ(e.getCommandId(), 3);
    EXPECT_EQ(e.getSourceId(), bar.getId());
    EXPECT_EQ(str(e.firstText), u"Logout");
    EXPECT_EQ(e.commandText.length(), 0);
    EXPECT_EQ(e.secondText.length(), 0);
    // The pointer stayed over the button: the repaint shows it highlighted.
    const kelRect r = entry(0).entryRect;
    EXPECT_EQ(pixel(r.x + 2, r.y + 2).blue, 232);

    // Pressed on one, released elsewhere: the pressed look goes and nothing fires.
    recorder.actions.clear();
    drag(r.x + 5, r.y + 5, 400, 25);
    EXPECT_TRUE(recorder.actions.empty());
    EXPECT_EQ(entry(0).pressed, 0);

    // A double click fires the first click's action and no second one.
    doubleClick(r.x + 5, r.y + 5);
    EXPECT_EQ(recorder.actions.size(), 1u);
    EXPECT_EQ(entry(0).pressed, 0);

    // A disabled bar takes no clicks.
    recorder.actions.clear();
    bar.setEnabled(0);
    clickEntry(1);
    EXPECT_TRUE(recorder.actions.empty());
}

TEST_F(ToolBarTest, PagingArrowsShiftTheFirstVisibleEntry) {
    for (int i = 0; i < 6; ++i)
        bar.addButton(u"", 10 + i, u"", 0, 2, 0);
    place(bar, 0, 0, 100, 50);
    // 40-pixel squares from x 10 in a bar whose right edge is 99: two fit.
    EXPECT_EQ(bar.getFirstVisible(), 0);
    EXPECT_EQ(bar.getLastVisible(), 1);
    EXPECT_TRUE(same(bar.getPageRightRect(), kelRect(79, 0, 20, 50)));
    EXPECT_TRUE(same(bar.getPageLeftRect(), kelRect()));

    // The arrow wins over the entry beneath it. Paged onto the last entry, the next paint starts
    // from the first again.
    std::vector<int32_t> firsts;
    for (int i = 0; i < 5; ++i) {
        click(89, 25);
        firsts.push_back(bar.getFirstVisible());
    }
    EXPECT_EQ(firsts, (std::vector<int32_t>{1, 2, 3, 4, 0}));
    EXPECT_TRUE(recorder.actions.empty());

    click(89, 25);
    click(89, 25);
    ASSERT_EQ(bar.getFirstVisible(), 2);
    EXPECT_TRUE(same(bar.getPageLeftRect(), kelRect(5, 0, 20, 50)));
    EXPECT_EQ(entry(2).entryRect.x, 34); // 10 after the left arrow
    click(15, 25);
    EXPECT_EQ(bar.getFirstVisible(), 1);
}

TEST_F(ToolBarTest, ADropDownOpensItsMenuBelowTheButtonAndFiresTheChoice) {
    bar.addButton(u"Admin", 1, u"", 1, 2, 0);
    bar.addDropDownButton(u"Punch", 10, u"", 1, 2);
    bar.addPopupMenuItem(10, u"Punch In", 101);
    bar.addPopupMenuItem(10, u"Punch Out", 102);
    bar.addPopupMenuItem(99, u"Nowhere", 103); // no entry has that id
    place(bar, 0, 0, 600, 50);
    EXPECT_EQ(entry(0).items.size(), 0u);
    EXPECT_EQ(entry(1).items.size(), 2u);

    std::vector<std::u16string> texts;
    POINT corner{};
    then([&] {
        texts = menuTexts();
        corner = menuCorner();
        EXPECT_EQ(entry(1).pressed, 1);
        chooseItem(1);
    });
    clickEntry(1);
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"Punch In", u"Punch Out"}));
    EXPECT_EQ(corner.x, entry(1).entryRect.x);
    EXPECT_EQ(corner.y, entry(1).entryRect.getBottom());
    ASSERT_EQ(recorder.actions.size(), 1u);
    EXPECT_EQ(recorder.actions[0].getCommandId(), 102);
    EXPECT_EQ(str(recorder.actions[0].firstText), u"Punch Out");
    EXPECT_EQ(entry(1).pressed, 0);
    // The menu's loop took the button's release: nothing keeps the pointer, so the next click
    // (a window manager's close box) is not ours.
    EXPECT_EQ(GetCapture(), nullptr);

    // Dismissed: id 0 with the button's own text.
    then([] { dismissMenu(); });
    clickEntry(1);
    ASSERT_EQ(recorder.actions.size(), 2u);
    EXPECT_EQ(recorder.actions[1].getCommandId(), 0);
    EXPECT_EQ(str(recorder.actions[1].firstText), u"Punch");
}

TEST_F(ToolBarTest, TheSpinnerStartsOnTheDefaultValueAndStopsAtItsEnds) {
    SpinnerRecorder spinner;
    bar.setSpinnerListener(&spinner, 1);
    for (const char16_t* theme : {u"silver", u"white", u"taupe", u"green", u"blue"})
        bar.addSpinnerItem(theme);
    kelToolBar::setDefaultSpinnerValue(u"TAUPE");
    EXPECT_EQ(bar.getSpinnerIndex(), -1);
    bar.addButton(u"Admin", 1, u"", 1, 2, 0);
    place(bar, 0, 0, 600, 50);
    EXPECT_EQ(bar.getSpinnerIndex(), 2);
    EXPECT_TRUE(same(bar.getSpinnerUpRect(), kelRect(569, 0, 30, 25)));
    EXPECT_TRUE(same(bar.getSpinnerDownRect(), kelRect(569, 24, 30, 25)));
    // Entries stay 10 pixels clear of the spinner.
    EXPECT_LE(entry(0).entryRect.getRight(), 558);

    // The value shows in a box left of the arrows, which the entries stay clear of.
    EXPECT_EQ(str(bar.getSpinnerValue()), u"taupe");
    const kelRect box = bar.getSpinnerValueRect();
    EXPECT_LT(box.getRight(), 569);
    EXPECT_GT(box.width, textWidth(u"silver"));
    EXPECT_LT(entry(0).entryRect.getRight(), box.x);
    auto boxPixels = [&] {
        std::vector<uint32_t> shown;
        int ink = 0;
        for (int y = box.y + 1; y < box.getBottom(); ++y)
            for (int x = box.x + 1; x < box.getRight(); ++x) {
                const kelColor c = pixel(x, y);
                shown.push_back(static_cast<uint32_t>(c.red << 16 | c.green << 8 | c.blue));
                ink += c.red + c.green + c.blue < 200 ? 1 : 0;
            }
        EXPECT_GT(ink, 20) << "the value's text is drawn";
        return shown;
    };
    const std::vector<uint32_t> taupe = boxPixels();

    for (int i = 0; i < 3; ++i)
        click(580, 10);
    EXPECT_EQ(str(bar.getSpinnerValue()), u"silver");
    EXPECT_NE(boxPixels(), taupe);
    EXPECT_EQ(spinner.values, (std::vector<std::u16string>{u"white", u"silver"}));
    EXPECT_EQ(spinner.ids, (std::vector<int32_t>{bar.getId(), bar.getId()}));
    click(580, 24); // the shared row belongs to the up arrow
    EXPECT_EQ(spinner.values.size(), 2u);
    click(580, 40);
    EXPECT_EQ(spinner.values.back(), u"white");
    EXPECT_TRUE(recorder.actions.empty());
}

TEST_F(ToolBarTest, MissingPicturesAreDroppedAndRemovingTakesEveryEntryOfTheId) {
    corvanta::test::TempHome home;
    const std::string picture = (home.root() / "logout.gif").string();
    std::ofstream(picture) << "GIF89a";
    bar.addButton(u"Logout", 3, kelString(std::u16string_view(u"/nonexistent/logout.gif")), 1, 2, 0);
    bar.addButton(u"Help", 4, kelString(std::u16string(picture.begin(), picture.end())), 1, 2, 0);
    bar.addButton(u"Logout again", 3, u"", 1, 2, 0);
    EXPECT_EQ(entry(0).imagePath.length(), 0);
    EXPECT_EQ(entry(1).imagePath.length(), static_cast<int32_t>(picture.size()));
    bar.removeButton(3);
    ASSERT_EQ(bar.getEntries().size(), 1u);
    EXPECT_EQ(entry(0).commandId, 4);
}
