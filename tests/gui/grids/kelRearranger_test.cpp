// The rearranger: the arrow buttons move the selected item and keep it selected, the first and the
// last item stay where they are, moving past the last shown row scrolls the view, the keys scroll
// without touching the selection, and the dialog hands the new order back only after OK.
#include "gui/grids/kelRearranger.h"

#include "CompositeDisplaysSupport.h"
#include "gui/controls/AskDialogSupport.h"
#include "gui/grids/kelRearrangerDialog.h"

using namespace compositetest;

namespace {

struct RearrangerTest : CompositeTest {
    ScreenDialog dialog{400, 400};
    kelRearranger list;
    void SetUp() override {
        CompositeTest::SetUp();
        dialog.place(list, 10, 10, 200, 200);
    }
    // Keys are numbered from k1 in the order given, since n is raised before it is used: A gets k1
    // and D gets k4. They let a test see that key and text travel together.
    void fill(std::initializer_list<const char16_t*> texts) {
        list.setPaintEnabled(0);
        int n = 0;
        for (const char16_t* text : texts)
            list.addItem(kelString(text), kelString(u"k") + kelString(++n));
        list.setPaintEnabled(1);
    }
    // Joins the texts of the items from top to bottom. With one-letter texts the whole order reads
    // as one word, such as BACD.
    std::u16string order() {
        std::u16string out;
        for (int32_t i = 0; i < list.getItemCount(); ++i)
            out += str(list.getItem(i).secondText);
        return out;
    }
    void clickItem(int32_t index) { click(dialog, list.getItem(index).bounds); }
    void up() { click(dialog, list.getUpButton()); }
    void down() { click(dialog, list.getDownButton()); }
};

} // namespace

TEST_F(RearrangerTest, TheButtonsMoveTheSelectedItemAndKeepItSelected) {
    fill({u"A", u"B", u"C", u"D"});
    EXPECT_EQ(str(list.getClassName()), u"kelRearranger");
    // The bar's two halves under the list.
    EXPECT_EQ(list.getUpButton().x, 10);
    EXPECT_EQ(list.getUpButton().width, 100);
    EXPECT_EQ(list.getDownButton().x, 110);
    // The bar is 30 pixels high and ends on the last pixel row of the list: 10 + 200 - 1 = 209 is
    // that row, and 209 - 30 + 1 = 180 is where the bar starts.
    EXPECT_EQ(list.getUpButton().y, 10 + 200 - 1 - 30 + 1);

    up();
    EXPECT_EQ(order(), u"ABCD") << "nothing selected: up changes nothing";
    EXPECT_EQ(list.getSelectedIndex(), -1);
    down();
    EXPECT_EQ(order(), u"BACD") << "down selects the first item and moves it";
    EXPECT_EQ(list.getSelectedIndex(), 1);
    EXPECT_TRUE(list.hasFocus());

    clickItem(0);
    EXPECT_EQ(list.getSelectedIndex(), 0);
    // The first item has no place above it and the last, further down, none below. Neither button
    // may wrap the item round to the other end or drop the selection.
    up();
    EXPECT_EQ(order(), u"BACD");
    EXPECT_EQ(list.getSelectedIndex(), 0);
    clickItem(3);
    down();
    EXPECT_EQ(order(), u"BACD");
    EXPECT_EQ(list.getSelectedIndex(), 3);
    up();
    EXPECT_EQ(order(), u"BADC");
    EXPECT_EQ(list.getSelectedIndex(), 2);

    std::vector<kelProperty> items;
    // An entry put in beforehand shows that getItems replaces the content of the list: four items
    // come out, not five.
    items.emplace_back();
    list.getItems(items);
    ASSERT_EQ(items.size(), 4u);
    // In the handed-out pairs the name is the key and the value is the text. The order BADC
    // therefore reads k2, k1, k4, k3.
    const std::u16string keys[] = {u"k2", u"k1", u"k4", u"k3"};
    const std::u16string texts[] = {u"B", u"A", u"D", u"C"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(str(items[i].name), keys[i]);
        EXPECT_EQ(str(items[i].value), texts[i]);
    }
}

TEST_F(RearrangerTest, AClickBelowTheItemsChangesNothing) {
    fill({u"A", u"B"});
    clickItem(1);
    // A spot that starts 20 pixels under the last item, where no item is hit. The selection made
    // before must survive the click.
    const kelRect below(list.getItem(1).bounds.x, list.getItem(1).bounds.getBottom() + 20, 50, 4);
    click(dialog, below);
    EXPECT_EQ(list.getSelectedIndex(), 1);
}

TEST_F(RearrangerTest, MovingPastTheLastShownRowScrollsAndTheKeysScrollOnly) {
    list.setPaintEnabled(0);
    for (int i = 0; i < 30; ++i)
        list.addItem(kelString(u"Item ") + kelString(i), kelString(i));
    list.setPaintEnabled(1);
    const int32_t shown = list.getLastShown();
    // Some of the 30 items must lie below the view, otherwise moving the last shown one down could
    // not scroll it.
    ASSERT_GT(shown, 2);
    ASSERT_LT(shown, 29);
    EXPECT_EQ(list.getFirstShown(), 0);

    clickItem(shown);
    // The selected item goes one row below the view, and the view follows by one. If rows 0 to 8
    // are shown, item 8 becomes item 9 and rows 1 to 9 are shown.
    down();
    EXPECT_EQ(list.getSelectedIndex(), shown + 1);
    EXPECT_EQ(list.getFirstShown(), 1);
    EXPECT_EQ(list.getLastShown(), shown + 1);

    dialog.downKeyPressed(key());
    EXPECT_EQ(list.getFirstShown(), 2);
    dialog.upKeyPressed(key());
    dialog.upKeyPressed(key());
    // The view is at 2, so two keys bring it to the top and the third has no row left to go to.
    dialog.upKeyPressed(key());
    EXPECT_EQ(list.getFirstShown(), 0);
    EXPECT_EQ(list.getSelectedIndex(), shown + 1) << "the keys leave the selection";
}

namespace {

struct RearrangerDialogTest : askdialogs::AskDialogs {};

} // namespace

// The dialog on the real window layer, as the category setup runs it.
TEST_F(RearrangerDialogTest, HandsTheNewOrderBackOnlyAfterOk) {
    // Each run builds a new dialog with the order Rings, Chains, Watches, so no run sees the moves
    // of an earlier one. It returns whether the dialog was accepted; the steps that work the
    // dialog must be queued before the call.
    const auto run = [&](std::vector<kelProperty>& out) {
        kelRearrangerDialog dialog;
        dialog.setCaption(u"Rearrange Categories");
        for (const char16_t* name : {u"Rings", u"Chains", u"Watches"})
            dialog.addItem(kelString(name), kelString(u"key-") + kelString(name));
        dialog.doModal(frame.get());
        dialog.getItems(out);
        return dialog.isAccepted();
    };

    std::vector<kelProperty> items;
    then([&] {
        auto* d = open<kelRearrangerDialog>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(str(d->getTitle()), u"Rearrange Categories");
        EXPECT_EQ(str(d->getRearranger().getCaption()), u"Rearrange Categories");
        const kelRearranger& r = d->getRearranger();
        EXPECT_EQ(r.getPlacement().column, 0);
        EXPECT_EQ(r.getPlacement().row, 0);
        EXPECT_EQ(r.getPlacement().columnSpan, 3);
        EXPECT_EQ(d->getOkButton().getPlacement().column, 1);
        EXPECT_EQ(d->getOkButton().getPlacement().row, 2);
        EXPECT_EQ(d->getCancelButton().getPlacement().column, 2);
        EXPECT_EQ(d->getCancelButton().getWidth(), 80);
        EXPECT_TRUE(r.hasFocus());
        // Selects Rings, the first item, which the next step moves.
        const kelRect first = r.getItem(0).bounds;
        clickAt(first.x + 5, first.y + first.height / 2);
    });
    // Two clicks carry Rings from place 0 to place 2. The order becomes Chains, Watches, Rings, as
    // the keys and texts after the run show.
    then([&] {
        const kelRect down = open<kelRearrangerDialog>()->getRearranger().getDownButton();
        clickAt(down.x + 10, down.y + 10);
        clickAt(down.x + 10, down.y + 10);
    });
    then([&] { click(open<kelRearrangerDialog>()->getOkButton()); });
    EXPECT_EQ(run(items), 1);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(str(items[0].name), u"key-Chains");
    EXPECT_EQ(str(items[1].value), u"Watches");
    EXPECT_EQ(str(items[2].name), u"key-Rings");

    // An item is moved here too, although none was selected, and Escape must still report the
    // dialog as not accepted. The close box does the same, while Return without any move counts as
    // accepted.
    then([&] {
        const kelRect down = open<kelRearrangerDialog>()->getRearranger().getDownButton();
        clickAt(down.x + 10, down.y + 10);
        press(VK_ESCAPE);
    });
    EXPECT_EQ(run(items), 0);
    then([&] { compat::headless::CloseBox(openWindow()->getHandle()); });
    EXPECT_EQ(run(items), 0);
    then([&] { press(VK_RETURN); });
    EXPECT_EQ(run(items), 1);
}
