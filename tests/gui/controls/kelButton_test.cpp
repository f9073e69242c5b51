// Buttons: a click fires on release over the button only, a double click twice, Space once while
// focused; disabled and hidden buttons never fire; the caption is translated.
#include "gui/controls/kelButton.h"

#include "ControlsTestSupport.h"
#include "db/Translation.h"

using namespace controlstest;

struct ButtonTest : ControlsTest {
    Screen screen;
    kelButton button;
    kelButton other;

    void SetUp() override {
        ControlsTest::SetUp();
        screen.put(button, 120, 40);
        screen.getContentPane()->addColumn(120, -1);
        screen.getContentPane()->add(&other, 1, 0, 1, 1);
        screen.repaint();
    }
    MouseEvent inside() const { return mouseAt(button.getX() + 10, button.getY() + 10); }
};

TEST_F(ButtonTest, FiresOnReleaseOverItselfOnly) {
    button.mousePressed(inside());
    EXPECT_EQ(button.isPressed(), 1);
    EXPECT_TRUE(button.hasFocus());
    button.mouseReleased(mouseAt(button.getX() + button.getWidth() + 30, button.getY() + 10));
    EXPECT_EQ(button.isPressed(), 0);
    EXPECT_TRUE(screen.actions.empty());

    // A release without a press does nothing.
    button.mouseReleased(inside());
    EXPECT_TRUE(screen.actions.empty());

    button.mousePressed(inside());
    button.mouseReleased(inside());
    ASSERT_EQ(screen.actions.size(), 1u);
    EXPECT_EQ(screen.actions[0].getSourceId(), button.getId());
    EXPECT_EQ(screen.actions[0].getCommandId(), button.getId());
    EXPECT_EQ(screen.actions[0].x, button.getX() + 10);
    EXPECT_EQ(screen.actions[0].screenX, button.getX() + 1010);

    button.mouseDoubleClicked(inside());
    EXPECT_EQ(screen.actions.size(), 2u);
}

TEST_F(ButtonTest, SpaceFiresOnceAndStaysPressedUntilTheFocusMoves) {
    button.mousePressed(mouseAt(button.getX() + 3, button.getY() + 4));
    button.mouseReleased(mouseAt(button.getX() + 3, button.getY() + 4));
    screen.actions.clear();

    button.keyTyped(typed(u'x'));
    EXPECT_TRUE(screen.actions.empty());
    button.keyTyped(typed(u' '));
    ASSERT_EQ(screen.actions.size(), 1u);
    // The event carries the last press on any button.
    EXPECT_EQ(screen.actions[0].x, button.getX() + 3);
    EXPECT_EQ(screen.actions[0].y, button.getY() + 4);
    EXPECT_EQ(button.isPressed(), 1);
    kelComponent::setFocus(&other);
    EXPECT_EQ(button.isPressed(), 0);

    // Without the focus Space does nothing.
    button.keyTyped(typed(u' '));
    EXPECT_EQ(screen.actions.size(), 1u);
}

TEST_F(ButtonTest, DisabledAndHiddenButtonsNeverFire) {
    button.setEnabled(0);
    button.mousePressed(inside());
    button.mouseReleased(inside());
    button.mouseDoubleClicked(inside());
    button.fireAction();
    EXPECT_TRUE(screen.actions.empty());
    EXPECT_EQ(button.isPressed(), 0);

    button.setEnabled(1);
    button.setVisible(0);
    button.fireAction();
    EXPECT_TRUE(screen.actions.empty());
}

TEST_F(ButtonTest, TheCaptionIsTranslated) {
    resetLanguageState();
    getLanguageDictionary().setTranslation(kelString(u"OK"), kelString(u"Aceptar"));
    button.setText(u"OK");
    EXPECT_EQ(str(button.getText()), u"Aceptar");
    button.setText(u"Cancel");
    EXPECT_EQ(str(button.getText()), u"Cancel");
    resetLanguageState();
}

namespace {

// How far the caption's dark pixels stand from the left and from the right edge of the face (the
// frame and the bottom band left out); {-1, -1} when no caption pixel shows.
std::pair<int, int> captionMargins(Screen& screen, const kelRect& face) {
    int first = -1, last = -1;
    for (int x = face.x + 3; x < face.getRight() - 2; ++x)
        for (int y = face.y + 3; y < face.getBottom() - 6; ++y) {
            const kelColor c = screen.pixel(x, y);
            if (c.red + c.green + c.blue >= 300) continue;
            if (first < 0) first = x;
            last = x;
        }
    if (first < 0) return {-1, -1};
    return {first - face.x, face.getRight() - last};
}

} // namespace

TEST_F(ButtonTest, APictureThatIsNotThereKeepsNoRoomAndTheCaptionStaysWhole) {
    // A narrow face, as on a dashboard at 1024 pixels: with room kept for the picture the caption
    // ran past the right edge.
    kelButton pictured;
    kelButton plain;
    Screen narrow(400, 120);
    narrow.getContentPane()->setMargins(9, 9, 0, 0);
    for (int32_t w : {150, 20, 150}) narrow.getContentPane()->addColumn(w, -1);
    narrow.getContentPane()->addRow(40, -1);
    narrow.getContentPane()->add(&pictured, 0, 0, 1, 1);
    narrow.getContentPane()->add(&plain, 2, 0, 1, 1);
    for (kelButton* b : {&pictured, &plain}) b->setText(u"Returns / No Receipt");
    pictured.setImage(u"/nowhere/returnsnoreceipt.gif");
    for (int32_t alignment : {3, 2}) {
        SCOPED_TRACE(alignment == 2 ? "picture above" : "picture left");
        pictured.setCaptionAlignment(alignment);
        plain.setCaptionAlignment(alignment);
        narrow.repaint();
        const auto withMissing = captionMargins(narrow, pictured.getBounds());
        const auto without = captionMargins(narrow, plain.getBounds());
        ASSERT_GT(without.first, 3) << "the caption fits a face without a picture";
        EXPECT_EQ(withMissing, without) << "the missing picture moved or cut the caption";
        EXPECT_LE(std::abs(withMissing.first - withMissing.second), 2) << "centred on the whole face";
    }
}
