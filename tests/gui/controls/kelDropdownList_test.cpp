// The drop-down list: its items and selection moves, and the scrolling popup window of long lists
// driven by injected keys, clicks and wheel turns on the headless display.
#include "gui/controls/kelDropdownList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListControlsSupport.h"

using namespace listtest;
using controlstest::typed;

namespace {

// Holds copies of what the listener was told, so the checks do not depend on strings that belong
// to the list.
struct Outcome {
    int32_t index;
    std::u16string text;
    std::u16string value;
};

// Records the two ways a popup can end, a choice or a cancel, so that a test can show that one
// happened and the other did not.
class ListenerLog : public kelDropdownListListener {
public:
    void itemChosen(int32_t index, const kelString& text, const kelString& value) override {
        chosen.push_back({index, std::u16string(text.view()), std::u16string(value.view())});
    }
    void dropdownCancelled() override { ++cancelled; }
    std::vector<Outcome> chosen;
    int cancelled = 0;
};

// Leaves out the result of getItem: an index out of range comes back as an empty text.
std::u16string textAt(const kelDropdownList& list, int32_t index) {
    kelString text, value;
    list.getItem(index, text, value);
    return std::u16string(text.view());
}

// Adds to whatever the list already holds, unsorted, with "Item 07" going with "V7". A count of 0
// leaves the list as it is.
void fill(kelDropdownList& list, int count) {
    for (int i = 0; i < count; ++i) {
        kelString text(u"Item ");
        text += kelString(i).padLeft(2, u'0');
        kelString value(u"V");
        value += kelString(i);
        list.addItem(text, value, 0);
    }
}

kelPoint centre(const kelRect& r) {
    return kelPoint(r.x + r.width / 2, r.y + r.height / 2);
}

} // namespace

TEST(DropdownListItems, SortedInsertKeepsEqualTextsInOrderOfArrival) {
    kelDropdownList list;
    // Order after the sorted inserts: Banana (b1), Banana (b2), cherry, Date. Case is ignored, and
    // an equal text goes behind the one already there. Apple is appended at 4 although it would
    // sort first.
    EXPECT_EQ(list.addItem(u"Banana", u"b1", 1), 0);
    EXPECT_EQ(list.addItem(u"Date", u"", 1), 1);
    EXPECT_EQ(list.addItem(u"cherry", u"c", 1), 1);
    EXPECT_EQ(list.addItem(u"Banana", u"b2", 1), 1);
    EXPECT_EQ(list.addItem(u"Apple", u"a", 0), 4); // unsorted: appended

    kelString text, value;
    ASSERT_EQ(list.getItem(1, text, value), 1);
    EXPECT_EQ(value.view(), u"b2");
    ASSERT_EQ(list.getItem(3, text, value), 1);
    EXPECT_EQ(value.view(), u"Date"); // an empty value takes the text
    // Index 5 is one past the end. The call answers 0 and also empties both strings, which still
    // held "Date" from the call before.
    EXPECT_EQ(list.getItem(5, text, value), 0);
    EXPECT_TRUE(text.isEmpty() && value.isEmpty());

    EXPECT_EQ(list.indexOfText(u"CHERRY"), 2);
    EXPECT_EQ(list.indexOfValue(u"B2"), 1);
    EXPECT_EQ(list.indexOfText(u"Fig"), -1);

    list.setItemText(u"Blood orange", u"Banana", u"b2"); // the value decides when it is given
    // Both items were called "Banana"; the value "b2" picks the second, and the first keeps its
    // text. Without a value the old text is looked up ignoring case, as "apple" shows.
    EXPECT_EQ(textAt(list, 1), u"Blood orange");
    EXPECT_EQ(textAt(list, 0), u"Banana");
    list.setItemText(u"Green apple", u"apple", u"");
    EXPECT_EQ(textAt(list, 4), u"Green apple");

    // Selected first, so that the fall back to -1 after the removal is a real change.
    list.setSelectedIndex(2);
    list.removeAllItems();
    EXPECT_EQ(list.getItemCount(), 0);
    EXPECT_EQ(list.getSelectedIndex(), -1);
    EXPECT_EQ(list.getLastVisible(), -1);
}

TEST(DropdownListSelection, MovesStopAtTheEndsWithoutWrapping) {
    // The changed column is the result of the call. With no selection, Next and Previous both take
    // item 0. At an end they answer 0 and stay. First answers 1 even when item 0 is already
    // selected; in an empty list all four answer 0.
    enum Move { Next, Previous, First, Last };
    struct Case {
        int count;
        int32_t start;
        Move move;
        int32_t changed;
        int32_t selected;
    } cases[] = {
        {0, -1, Next, 0, -1}, {0, -1, Previous, 0, -1}, {0, -1, First, 0, -1}, {0, -1, Last, 0, -1},
        {3, -1, Next, 1, 0},  {3, -1, Previous, 1, 0},  {3, 1, Next, 1, 2},    {3, 1, Previous, 1, 0},
        {3, 2, Next, 0, 2},   {3, 0, Previous, 0, 0},   {3, 2, First, 1, 0},   {3, 0, Last, 1, 2},
        {3, 0, First, 1, 0},
    };
    for (const Case& c : cases) {
        // A fresh list for each row, so that no selection is carried over.
        kelDropdownList list;
        fill(list, c.count);
        list.setSelectedIndex(c.start);
        int32_t changed = 0;
        switch (c.move) {
        case Next:
            changed = list.selectNext();
            break;
        case Previous:
            changed = list.selectPrevious();
            break;
        case First:
            changed = list.selectFirst();
            break;
        case Last:
            changed = list.selectLast();
            break;
        }
        EXPECT_EQ(changed, c.changed) << c.count << " " << c.start << " " << c.move;
        EXPECT_EQ(list.getSelectedIndex(), c.selected) << c.count << " " << c.start << " " << c.move;
    }
}

TEST(DropdownListSelection, FirstLetterStepsThroughItsRunOnly) {
    kelDropdownList list;
    // Two neighbours start with A and a third stands apart behind Banana. The empty text has no
    // first letter to compare and must match nothing.
    for (const char16_t* t : {u"Apple", u"Apricot", u"Banana", u"", u"avocado"})
        list.addItem(t, u"", 0);
    list.setSelectedIndex(0);
    EXPECT_EQ(list.selectByFirstLetter(u'a'), 1);
    EXPECT_EQ(list.getSelectedIndex(), 1);
    // The step goes to the next item only if that one starts with the same letter, in either case.
    // From Apricot the next is Banana, so "avocado" at 4 is not reached either.
    EXPECT_EQ(list.selectByFirstLetter(u'A'), 0); // Banana follows: no wrap to the first A
    EXPECT_EQ(list.getSelectedIndex(), 1);
    EXPECT_EQ(list.selectByFirstLetter(u'b'), 1);
    EXPECT_EQ(list.getSelectedIndex(), 2);
    // A letter that no item starts with answers 0 and keeps the selection.
    EXPECT_EQ(list.selectByFirstLetter(u'z'), 0);
    EXPECT_EQ(list.getSelectedIndex(), 2);
}

TEST(DropdownListSelection, PagingWithoutASelectionStartsAtTheTop) {
    kelDropdownList list;
    // An empty list has nothing to select, so paging answers 0.
    EXPECT_EQ(list.pageDown(), 0);
    fill(list, 5);
    EXPECT_EQ(list.pageUp(), 1); // the selection became 0, nothing more moves
    EXPECT_EQ(list.getSelectedIndex(), 0);
    // Now item 0 really is selected and nothing lies above it, so the same call answers 0.
    EXPECT_EQ(list.pageUp(), 0);
    EXPECT_EQ(list.pageDown(), 1); // never painted: a page of one item
    EXPECT_EQ(list.getSelectedIndex(), 1);
}

// ---- The scrolling popup window

struct DropdownPopup : ListControls {
    void SetUp() override {
        ListControls::SetUp();
        dialog = std::make_unique<ScreenDialog>(600, 500);
        dialog->place(anchor, 20, 20, 200, 25);
        list = std::make_unique<kelDropdownList>();
        list->setListener(&log);
    }
    void TearDown() override {
        // The list goes first and takes an open popup with it while the dialog that owns the popup
        // still exists. The anchor and the log are plain members and outlive both, so pointers to
        // them stay valid until then.
        list.reset();
        dialog.reset();
        ListControls::TearDown();
    }
    // Adds the given number of items and opens the list right below the anchor, at 20 + 25 = 45.
    // To open the same list again, pass 0, as a second count would append more items.
    HWND openList(int items, int32_t height = 150) {
        fill(*list, items);
        list->open(&anchor, 20, 45, 200, height, 1);
        compat::DispatchPendingMessages();
        return list->getPopupWindow();
    }
    // Both ends are included, so rows 0 to 6 make 7. The figures come from painting, so this is
    // meant for an open list whose messages have been dispatched.
    int32_t rows() const { return list->getLastVisible() - list->getFirstVisible() + 1; }
    // Injected input waits in the queue; the dispatch delivers it, so its effect can be checked as
    // soon as this returns.
    void press(int key) {
        compat::headless::PressKey(key);
        compat::DispatchPendingMessages();
    }
    void click(HWND popup, const kelRect& r) {
        const kelPoint p = centre(r);
        compat::headless::Click(popup, p.x, p.y);
        compat::DispatchPendingMessages();
    }

    std::unique_ptr<ScreenDialog> dialog;
    kelComponent anchor;
    std::unique_ptr<kelDropdownList> list;
    ListenerLog log;
};

TEST_F(DropdownPopup, TwentyItemsOpenAPopupWindowOwnedByTheScreen) {
    HWND popup = openList(20);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(list->isOpen(), 1);
    // For a popup window GetParent answers the owner, which here has to be the dialog's window.
    EXPECT_EQ(GetParent(popup), dialog->getHandle());
    EXPECT_EQ(GetFocus(), popup);
    RECT r;
    GetWindowRect(popup, &r);
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 45);
    EXPECT_EQ(r.right - r.left, 200);
    EXPECT_EQ(r.bottom - r.top, 150);
    EXPECT_GT(rows(), 1);
    // Index 19 is the last of the twenty items.
    EXPECT_LT(list->getLastVisible(), 19); // not everything fits: the scroll bar shows
    EXPECT_GT(list->getDownArrowRect().height, 0);

    // The second call must neither replace the window nor report a cancel for the one already
    // open.
    list->open(&anchor, 20, 45, 200, 150, 1); // already open: nothing new
    EXPECT_EQ(list->getPopupWindow(), popup);
    EXPECT_TRUE(log.chosen.empty());
    EXPECT_EQ(log.cancelled, 0);
}

TEST_F(DropdownPopup, KeysMoveTheSelectionAndTheViewFollowsIt) {
    HWND popup = openList(30);
    ASSERT_NE(popup, nullptr);
    const int32_t page = rows();
    ASSERT_GE(page, 3);
    // The steps below go as far as item 2 * page. This keeps them clear of the end of the list,
    // where moves are cut short and the sums would not hold.
    ASSERT_LT(3 * page, 30);
    press(VK_DOWN); // no selection: the first item
    EXPECT_EQ(list->getSelectedIndex(), 0);
    // One press has already selected item 0, so page - 1 more reach the last visible row without
    // scrolling.
    for (int i = 1; i < page; ++i)
        press(VK_DOWN);
    EXPECT_EQ(list->getSelectedIndex(), page - 1);
    EXPECT_EQ(list->getFirstVisible(), 0);

    press(VK_DOWN); // past the last row: the view scrolls by one row
    EXPECT_EQ(list->getSelectedIndex(), page);
    EXPECT_EQ(list->getFirstVisible(), 1);
    // A page moves the selection by the number of visible rows and scrolls just far enough to show
    // it at the bottom. With 7 rows it goes from 7 to 14, and the view shows 8 to 14.
    press(VK_NEXT);
    EXPECT_EQ(list->getSelectedIndex(), 2 * page);
    EXPECT_EQ(list->getFirstVisible(), page + 1);
    EXPECT_EQ(list->getLastVisible(), 2 * page);

    // The selected row is drawn in the highlight colour.
    const kelRect row = list->getItemBounds(2 * page);
    // The pixel is taken close to the right edge of the row, clear of the short item text.
    const COLORREF c = compat::GetWindowPixel(popup, row.getRight() - 3, row.y + row.height / 2);
    const kelColor highlight = kelDrawable::getHighlightColor();
    EXPECT_EQ(GetRValue(c), highlight.red);
    EXPECT_EQ(GetGValue(c), highlight.green);
    EXPECT_EQ(GetBValue(c), highlight.blue);

    press(VK_END);
    EXPECT_EQ(list->getSelectedIndex(), 29);
    EXPECT_EQ(list->getLastVisible(), 29);
    press(VK_HOME);
    EXPECT_EQ(list->getSelectedIndex(), 0);
    EXPECT_EQ(list->getFirstVisible(), 0);
    EXPECT_EQ(list->isOpen(), 1);
}

TEST_F(DropdownPopup, EnterAndAClickChooseEscapeAndFocusLossCancel) {
    HWND popup = openList(25);
    press(VK_DOWN);
    press(VK_DOWN);
    press(VK_RETURN);
    ASSERT_EQ(log.chosen.size(), 1u);
    EXPECT_EQ(log.chosen[0].index, 1);
    EXPECT_EQ(log.chosen[0].text, u"Item 01");
    EXPECT_EQ(log.chosen[0].value, u"V1");
    EXPECT_EQ(list->isOpen(), 0);
    // Choosing destroys the window and does not just hide it, so the next open has to fetch a new
    // handle.
    EXPECT_FALSE(IsWindow(popup));

    // The list keeps its 25 items between openings, so none are added.
    popup = openList(0);
    // One click both selects the row and closes the list with it; no Enter is needed.
    click(popup, list->getItemBounds(3));
    ASSERT_EQ(log.chosen.size(), 2u);
    EXPECT_EQ(log.chosen[1].index, 3);
    EXPECT_EQ(list->getSelectedIndex(), 3);

    openList(0);
    press(VK_ESCAPE);
    EXPECT_EQ(log.cancelled, 1);
    EXPECT_EQ(list->isOpen(), 0);

    openList(0);
    // Moving the focus to the dialog takes it from the popup, which must then close as if Escape
    // had been pressed. The count of choices stays at 2.
    SetFocus(dialog->getHandle());
    compat::DispatchPendingMessages();
    EXPECT_EQ(log.cancelled, 2);
    EXPECT_EQ(list->isOpen(), 0);
    EXPECT_EQ(log.chosen.size(), 2u);
}

TEST_F(DropdownPopup, ArrowsRepeatWhileHeldAndTheWheelMovesTheSelection) {
    HWND popup = openList(30);
    ASSERT_NE(popup, nullptr);
    click(popup, list->getUpArrowRect()); // already at the top: nothing
    EXPECT_EQ(list->getSelectedIndex(), -1);

    click(popup, list->getDownArrowRect()); // a short click moves by one item
    EXPECT_EQ(list->getSelectedIndex(), 0);

    const kelPoint down = centre(list->getDownArrowRect());
    compat::headless::MouseMove(popup, down.x, down.y);
    compat::headless::MouseDown();
    compat::DispatchPendingMessages();
    // Read after the press, so the sums below count only what follows it: two ticks give held + 2,
    // and the release gives held + 3.
    const int32_t held = list->getSelectedIndex();
    // Sent straight to the window procedure, so the test does not wait for the real timer and
    // knows the exact number of ticks.
    SendMessageW(popup, WM_TIMER, kelDropdownList::downArrowTimer, 0); // the repeat timer's ticks
    SendMessageW(popup, WM_TIMER, kelDropdownList::downArrowTimer, 0);
    EXPECT_EQ(list->getSelectedIndex(), held + 2);
    compat::headless::MouseUp();
    compat::DispatchPendingMessages();
    EXPECT_EQ(list->getSelectedIndex(), held + 3); // the release moves once more

    const int32_t before = list->getSelectedIndex();
    compat::headless::Wheel(-1); // one notch towards the user
    compat::DispatchPendingMessages();
    EXPECT_EQ(list->getSelectedIndex(), before + 1);
    // Half a notch does not move the selection.
    list->mouseWheelMoved(-60);
    EXPECT_EQ(list->getSelectedIndex(), before + 1);
    compat::headless::Wheel(2);
    compat::DispatchPendingMessages();
    // Two notches away from the user go back by two, from before + 1 to before - 1. The earlier
    // half notch must not count against them: -60 + 240 = 180 would be only one whole notch.
    EXPECT_EQ(list->getSelectedIndex(), before - 1);

    // A press on the track below the thumb pages down.
    const kelRect track = list->getTrackRect();
    const kelRect thumb = list->getThumbRect();
    // Makes sure that there is track left below the thumb; otherwise the click at its lower end
    // would hit the thumb and not page.
    ASSERT_GT(track.getBottom(), thumb.getBottom() + 2);
    const int32_t beforePage = list->getSelectedIndex();
    const int32_t page = rows();
    compat::headless::Click(popup, track.x + 5, track.getBottom() - 1);
    compat::DispatchPendingMessages();
    // The selection moves by a full page of visible rows. The press on the track neither chooses
    // an item nor closes the list.
    EXPECT_EQ(list->getSelectedIndex(), beforePage + page);
    EXPECT_EQ(list->isOpen(), 1);
    EXPECT_TRUE(log.chosen.empty());
}

TEST_F(DropdownPopup, DestroyingTheListTakesItsPopupAlongSilently) {
    HWND popup = openList(20);
    ASSERT_TRUE(IsWindow(popup));
    list.reset();
    // Delivers messages that are still waiting after the list is gone. None of them may reach the
    // listener: destroying the list is neither a choice nor a cancel.
    compat::DispatchPendingMessages();
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(log.cancelled, 0);
    EXPECT_TRUE(log.chosen.empty());
}
