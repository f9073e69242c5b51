// The combo box: sorted inserts around the selection, the selection event, validation, keys and
// wheel, the list button, and the list it opens below itself in the window.
#include "gui/controls/kelComboBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ListControlsSupport.h"

using namespace listtest;
using controlstest::typed;

namespace {

// Counts the requests and remembers which box sent the last one. The pointer is for comparison and
// owns nothing.
class EditListLog : public kelListHandler {
public:
    void editListRequested(kelComboBox* box) override {
        ++requests;
        last = box;
    }
    int requests = 0;
    kelComboBox* last = nullptr;
};

std::u16string text(const kelString& s) {
    return std::u16string(s.view());
}

// Appends "Item 00" with value "K0", "Item 01" with "K1" and so on. The padding to two digits
// keeps text order equal to index order; the value is not padded, so item 5 is "Item 05" with
// "K5".
void fill(kelComboBox& box, int count) {
    for (int i = 0; i < count; ++i) {
        kelString t(u"Item ");
        t += kelString(i).padLeft(2, u'0');
        box.addItem(t, kelString(u"K") + kelString(i), 0);
    }
}

} // namespace

struct ComboBox : ListControls {
    void SetUp() override {
        ListControls::SetUp();
        // A window 799 pixels wide counts 800 by the toolkit's client-size rule.
        dialog = std::make_unique<ScreenDialog>(799, 600);
        box = std::make_unique<kelComboBox>();
        dialog->place(*box, 10, 100, 120, 25);
        box->setSelectionHandler(&events);
    }
    void TearDown() override {
        // The box is destroyed while the dialog it was placed in still exists. Its selection
        // handler, events, is a plain member and outlives both.
        box.reset();
        dialog.reset();
        ListControls::TearDown();
    }
    std::unique_ptr<ScreenDialog> dialog;
    std::unique_ptr<kelComboBox> box;
    Recorder events;
};

TEST_F(ComboBox, SortedInsertInFrontOfTheSelectionKeepsTheSameItemSelected) {
    box->addItem(u"Beta", u"", 1);
    box->addItem(u"alpha", u"", 1);
    // "alpha" was sorted in front of "Beta", so Beta stands at index 1. The search ignores case.
    ASSERT_EQ(box->selectText(u"BETA"), 1);
    EXPECT_EQ(box->getSelectedIndex(), 1);
    ASSERT_EQ(events.selections.size(), 1u);
    // Dropped here so that the check for no events further down covers the inserts alone.
    events.clear();

    // The new item lands at 0 and pushes Beta from 1 to 2. The selected index has to move along,
    // in the box and in its inner list, or the selection would silently become "alpha".
    EXPECT_EQ(box->addItem(u"Aardvark", u"", 1), 0);
    EXPECT_EQ(text(box->getSelectedText()), u"Beta");
    EXPECT_EQ(box->getSelectedIndex(), 2);
    EXPECT_EQ(box->getList().getSelectedIndex(), 2);
    EXPECT_EQ(box->addItem(u"Gamma", u"", 0), 3); // appended behind it
    // The list is now Aardvark, alpha, Beta, Gamma, so Zed sorts to index 4. The second Beta then
    // goes to 3, behind the selected one at 2, which therefore does not shift.
    EXPECT_EQ(box->addItem(u"Zed", u"", 1), 4);
    EXPECT_EQ(box->addItem(u"Beta", u"", 1), 3); // an equal text goes behind the selected one
    EXPECT_EQ(box->getSelectedIndex(), 2);
    EXPECT_EQ(text(box->getSelectedText()), u"Beta");
    EXPECT_TRUE(events.selections.empty());

    kelString t, v;
    box->getItem(0, t, v);
    EXPECT_EQ(text(t), u"Aardvark");
    box->getItem(1, t, v);
    EXPECT_EQ(text(t), u"alpha");
}

TEST_F(ComboBox, SelectionEventsCarryBothTextsAndMarkTheWindowModified) {
    box->addItem(u"Cash", u"K1", 0);
    box->addItem(u"Check", u"K2", 0);
    box->addItem(u"Card", u"", 0);
    // Filling the box is not a change by the user: the window stays unmodified until an item is
    // selected.
    EXPECT_EQ(dialog->isModified(), 0);

    ASSERT_EQ(box->selectValue(u"k2"), 1);
    ASSERT_EQ(events.selections.size(), 1u);
    const SelectionEvent& e = events.selections[0];
    EXPECT_EQ(e.getSourceId(), box->getId());
    EXPECT_EQ(text(e.firstText), u"Check");
    EXPECT_EQ(text(e.secondText), u"K2");
    // The first selection text is the one being left, here empty because nothing was selected; the
    // second is the one now selected.
    EXPECT_EQ(text(e.firstSelectionText), u"");
    EXPECT_EQ(text(e.secondSelectionText), u"Check");
    EXPECT_EQ(dialog->isModified(), 1);

    EXPECT_EQ(box->selectText(u"check"), 1); // the same item: no event
    // An unknown text answers 0 and keeps the old selection, unlike an index out of range, which
    // clears it.
    EXPECT_EQ(box->selectText(u"Coupon"), 0);
    EXPECT_EQ(text(box->getSelectedValue()), u"K2");
    EXPECT_EQ(events.selections.size(), 1u);

    EXPECT_EQ(box->selectIndex(2), 1);
    EXPECT_EQ(text(box->getSelectedValue()), u"Card"); // the empty value took the text
    EXPECT_EQ(text(events.selections.back().firstSelectionText), u"Check");

    // With three items the valid indexes are 0 to 2, so -1 and 3 are the nearest values outside on
    // either side.
    struct Case {
        int32_t index;
    } clearing[] = {{-1}, {3}};
    for (const Case& c : clearing) {
        // Selects an item again in each round, so that there is something for the bad index to
        // clear.
        box->selectIndex(1);
        EXPECT_EQ(box->selectIndex(c.index), 0) << c.index;
        EXPECT_EQ(box->getSelectedIndex(), -1) << c.index;
        EXPECT_TRUE(box->getSelectedText().isEmpty()) << c.index;
    }
    box->selectIndex(1);
    // Selecting the empty text clears the selection and counts as a success, though indexOfText
    // finds no such item and selectIndex(-1) answers 0 for the same effect.
    EXPECT_EQ(box->selectText(u""), 1);
    EXPECT_EQ(box->getSelectedIndex(), -1);
    EXPECT_EQ(box->indexOfText(u""), -1);
    EXPECT_EQ(box->indexOfText(u"CARD"), 2);

    // An item must be selected first: emptying the box then sends one event that carries the lost
    // text, "Cash".
    box->selectIndex(0);
    events.clear();
    box->removeAllItems();
    ASSERT_EQ(events.selections.size(), 1u);
    EXPECT_EQ(text(events.selections[0].firstSelectionText), u"Cash");
    EXPECT_EQ(box->getItemCount(), 0);
}

TEST_F(ComboBox, ARequiredBoxNeedsMoreThanTheFirstItem) {
    box->addItem(u"(none)", u"", 0);
    box->addItem(u"Retail", u"", 0);
    EXPECT_EQ(box->validate(), 1); // not required
    box->setRequired(1);
    // In a required box the first item, "(none)", counts as no choice, so index 0 fails just as -1
    // does. Index 1 is the lowest that passes.
    struct Case {
        int32_t index;
        int32_t valid;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}};
    for (const Case& c : cases) {
        box->selectIndex(c.index);
        EXPECT_EQ(box->validate(), c.valid) << c.index;
        // This is 1 for the failing rows too: it tells that the check has run, not that it passed.
        EXPECT_EQ(box->isValidated(), 1);
    }
}

TEST_F(ComboBox, KeysAndTheWheelMoveTheSelectionWithoutWrapping) {
    fill(*box, 5);
    const KeyEvent none;
    box->upKeyPressed(none); // nothing selected: the first item
    EXPECT_EQ(box->getSelectedIndex(), 0);
    // Already on item 0, Up must not wrap round to the last one; End then goes to index 4, where
    // Down has to stop in the same way and send no event.
    box->upKeyPressed(none);
    box->endKeyPressed(none);
    EXPECT_EQ(box->getSelectedIndex(), 4);
    events.clear();
    box->downKeyPressed(none);
    EXPECT_EQ(box->getSelectedIndex(), 4);
    EXPECT_TRUE(events.selections.empty());
    box->homeKeyPressed(none);
    EXPECT_EQ(box->getSelectedIndex(), 0);

    // Half a notch moves nothing but is kept, so that the next -60 completes a notch of 120.
    box->mouseWheelMoved(wheel(-60));
    EXPECT_EQ(box->getSelectedIndex(), 0);
    box->mouseWheelMoved(wheel(-60)); // two halves make one notch towards the user
    EXPECT_EQ(box->getSelectedIndex(), 1);
    // One event can hold several notches: -240 moves two items, from 1 to 3, and +120 goes back to
    // 2.
    box->mouseWheelMoved(wheel(-240));
    EXPECT_EQ(box->getSelectedIndex(), 3);
    box->mouseWheelMoved(wheel(120));
    EXPECT_EQ(box->getSelectedIndex(), 2);

    box->addItem(u"Zebra", u"", 0);
    box->keyTyped(typed(u'z'));
    EXPECT_EQ(text(box->getSelectedText()), u"Zebra");
    box->keyTyped(typed(u'\t')); // no input character
    EXPECT_EQ(text(box->getSelectedText()), u"Zebra");

    // Enabled, Home would go to "Item 00"; a disabled box has to keep "Zebra".
    box->setEnabled(0);
    box->homeKeyPressed(none);
    EXPECT_EQ(text(box->getSelectedText()), u"Zebra");
}

TEST_F(ComboBox, TheListButtonAsksTheScreenAndDoesNotOpenTheList) {
    fill(*box, 25);
    EditListLog handler;
    box->setListHandler(&handler);
    box->setShowListButton(1);
    const kelRect plus = box->getListButtonRect();
    ASSERT_GT(plus.height, 0);
    const kelRect drop = box->getDropButtonRect();
    // The list button ends exactly where the drop button begins: drop.x - width - 2 plus its own
    // width + 2 gives drop.x. The two areas therefore never overlap.
    EXPECT_EQ(plus.x, drop.x - drop.width - 2);
    EXPECT_EQ(plus.width, drop.width + 2);

    dialog->mousePressed(pressAt(plus.x + plus.width / 2, plus.y + plus.height / 2));
    EXPECT_EQ(handler.requests, 1);
    EXPECT_EQ(handler.last, box.get());
    EXPECT_EQ(box->getList().isOpen(), 0);
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(ComboBox, TheListOpensBelowTheBoxWidenedIntoTheRoomOnTheRight) {
    fill(*box, 25);
    // A narrow box gets a list up to 300 wide, but no wider than the room to the right less a
    // margin of 10: 800 - 650 - 10 = 140 and 800 - 600 - 10 = 190. A box of 250 keeps its own
    // width. The height is 150 unless the room below is smaller; at y = 520 the box ends at 544,
    // which leaves 601 - 544 - 10 = 47.
    struct Case {
        int32_t x, y, width;
        int expectedWidth, expectedHeight;
    } cases[] = {
        {10, 100, 120, 300, 150},  // narrow box, plenty of room
        {650, 100, 120, 140, 150}, // narrow box, the room to the right is less than 300
        {600, 100, 150, 190, 150},
        {10, 100, 250, 250, 150},            // wide enough as it is
        {10, 520, 120, 300, 601 - 544 - 10}, // short of room below
    };
    for (const Case& c : cases) {
        box->setBounds(c.x, c.y, c.width, 25);
        dialog->mousePressed(pressAt(c.x + 5, c.y + 5));
        compat::DispatchPendingMessages();
        HWND popup = box->getList().getPopupWindow();
        ASSERT_NE(popup, nullptr) << c.x;
        RECT r;
        GetWindowRect(popup, &r);
        EXPECT_EQ(r.left, c.x) << c.x;
        EXPECT_EQ(r.top, c.y + 25) << c.x;
        EXPECT_EQ(r.right - r.left, c.expectedWidth) << c.x << " " << c.width;
        EXPECT_EQ(r.bottom - r.top, c.expectedHeight) << c.x << " " << c.y;
        // Escape closes the list before the box moves on to the next case; left open, it would
        // take part in the next press. Cancelling must not send a selection event.
        compat::headless::PressKey(VK_ESCAPE);
        compat::DispatchPendingMessages();
        EXPECT_EQ(box->getList().isOpen(), 0);
    }
    EXPECT_TRUE(events.selections.empty());
}

// A short list opens as a menu; it is as wide as the box, which shows its items' whole texts.
TEST_F(ComboBox, AShortListIsAsWideAsItsBox) {
    for (const char16_t* method : {u"Cash", u"Check", u"Visa"})
        box->addItem(method, method, 0);
    box->setBounds(10, 100, 250, 25);
    compat::headless::SetStandingMenuAnswer(nullptr); // the menu opens for real
    // Stays -1 if the idle handler never sees a menu, and the width check then fails.
    int width = -1;
    // The handler does its work while the press below is still running, because the menu is open
    // only during that call. It measures the menu and presses Escape to end it; the early return
    // covers idle calls made before a menu exists.
    compat::headless::SetIdleHandler([&] {
        const auto menus = compat::OpenMenus();
        if (menus.empty()) return;
        RECT r;
        GetWindowRect(menus[0].window, &r);
        width = r.right - r.left;
        compat::headless::PressKey(VK_ESCAPE);
    });
    dialog->mousePressed(pressAt(15, 105));
    // The handler refers to the local width, so it must be removed before the test returns.
    compat::headless::SetIdleHandler(nullptr);
    EXPECT_GE(width, 250);
    EXPECT_TRUE(events.selections.empty());
}

TEST_F(ComboBox, AChoiceInThePopupBecomesTheSelection) {
    fill(*box, 25);
    box->selectIndex(3);
    events.clear();
    dialog->mousePressed(pressAt(20, 105));
    compat::DispatchPendingMessages();
    ASSERT_EQ(box->getList().isOpen(), 1);
    EXPECT_EQ(box->getList().getSelectedIndex(), 3); // the list opens on the box's selection
    // Moves in the popup stay in the popup. From 3, two steps down and Enter give item 5, and the
    // box sends a single event whose previous text is "Item 03", not one for each step.
    compat::headless::PressKey(VK_DOWN);
    compat::headless::PressKey(VK_DOWN);
    compat::headless::PressKey(VK_RETURN);
    compat::DispatchPendingMessages();
    EXPECT_EQ(box->getList().isOpen(), 0);
    EXPECT_EQ(text(box->getSelectedText()), u"Item 05");
    EXPECT_EQ(text(box->getSelectedValue()), u"K5");
    ASSERT_EQ(events.selections.size(), 1u);
    EXPECT_EQ(text(events.selections[0].firstSelectionText), u"Item 03");
}
