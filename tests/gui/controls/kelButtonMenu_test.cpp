// The button menu: entries that fire their key as a command, separators and disabled entries, the
// selected entry, and scrolling a list that is longer than the control.
#include "gui/controls/kelButtonMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ListControlsSupport.h"

using namespace listtest;

namespace {

std::u16string str(const kelString& s) {
    return std::u16string(s.view());
}

} // namespace

struct ButtonMenu : ListControls {
    void SetUp() override {
        ListControls::SetUp();
        dialog = std::make_unique<ScreenDialog>(600, 500);
        menu = std::make_unique<kelButtonMenu>();
        dialog->place(*menu, 10, 10, 200, 250);
        menu->setActionHandler(&events);
    }
    void TearDown() override {
        menu.reset();
        dialog.reset();
        ListControls::TearDown();
    }
    void add(const char16_t* caption, const char16_t* key) {
        menu->addItem(u"select.gif", caption, key, 0, kelColor(), kelColor());
    }
    void click(int32_t index) {
        const MouseEvent at = pressAt(menu->getItemBounds(index));
        dialog->mousePressed(at);
        dialog->mouseReleased(at);
    }
    kelColor pixel(int x, int y) {
        const COLORREF c = compat::GetWindowPixel(dialog->getHandle(), x, y);
        return kelColor(GetRValue(c), GetGValue(c), GetBValue(c));
    }
    std::unique_ptr<ScreenDialog> dialog;
    std::unique_ptr<kelButtonMenu> menu;
    Recorder events;
};

TEST_F(ButtonMenu, AnEntryFiresItsKeyAsACommandOnRelease) {
    add(u"Add Adjustment", u"1");
    add(u"Edit Entry", u"12");
    add(u"", u"sep"); // an empty caption is a separator
    add(u"Delete Entry", u"x");
    menu->setItemEnabled(u"X", 0);

    click(1);
    ASSERT_EQ(events.actions.size(), 1u);
    EXPECT_EQ(events.actions[0].getCommandId(), 12);
    EXPECT_EQ(str(events.actions[0].commandText), u"12");
    EXPECT_EQ(str(events.actions[0].firstText), u"Edit Entry");
    EXPECT_EQ(events.actions[0].getSourceId(), menu->getId());
    EXPECT_TRUE(menu->hasFocus());

    click(2); // separator
    click(3); // disabled
    EXPECT_EQ(events.actions.size(), 1u);

    // Pressed, moved off and released elsewhere: nothing.
    dialog->mousePressed(pressAt(menu->getItemBounds(0)));
    dialog->mouseReleased(pressAt(menu->getItemBounds(1)));
    EXPECT_EQ(events.actions.size(), 1u);

    // A double click fires twice: on the first release and at the second press.
    events.clear();
    const MouseEvent at = pressAt(menu->getItemBounds(0));
    dialog->mousePressed(at);
    dialog->mouseReleased(at);
    dialog->mouseDoubleClicked(at);
    dialog->mouseReleased(at);
    ASSERT_EQ(events.actions.size(), 2u);
    EXPECT_EQ(events.actions[1].getCommandId(), 1);

    menu->setAllItemsEnabled(0);
    events.clear();
    click(0);
    EXPECT_TRUE(events.actions.empty());
    menu->setItemText(u"x", u"Remove Entry");
    menu->setAllItemsEnabled(1);
    click(3);
    ASSERT_EQ(events.actions.size(), 1u);
    EXPECT_EQ(str(events.actions[0].firstText), u"Remove Entry");
    EXPECT_EQ(events.actions[0].getCommandId(), 0); // a key that is no number
}

TEST_F(ButtonMenu, OnlyASelectableMenuReportsItsSelection) {
    add(u"Edit Refund", u"3");
    add(u"Delete Refund", u"4");
    add(u"Select Customer", u"5");
    kelString key, caption;
    kelColor back, text;
    click(1);
    EXPECT_EQ(menu->getSelectedItem(key, caption, back, text), 0);

    menu->setSelectable(1);
    ASSERT_EQ(menu->getSelectedItem(key, caption, back, text), 1); // the earlier click counts
    EXPECT_EQ(str(key), u"4");
    menu->selectItem(u"5");
    menu->getSelectedItem(key, caption, back, text);
    EXPECT_EQ(str(caption), u"Select Customer");

    menu->removeItem(u"3"); // the selection stays on its entry
    ASSERT_EQ(menu->getSelectedItem(key, caption, back, text), 1);
    EXPECT_EQ(str(key), u"5");
    menu->removeItem(u"5");
    EXPECT_EQ(menu->getSelectedItem(key, caption, back, text), 0);
}

TEST_F(ButtonMenu, ALongListScrollsOneEntryAtATime) {
    for (int i = 1; i <= 10; ++i)
        menu->addItem(u"", kelString(u"Entry ") + kelString(i), kelString(i), 0, kelColor(), kelColor());
    menu->setItemHeight(40);
    const int32_t line = menu->getUpArea().height;
    EXPECT_EQ(menu->getItemBounds(0).height, std::max(40, line) + 5);
    const int32_t visible = menu->getVisibleCount();
    EXPECT_EQ(visible, (menu->getDownArea().y - (menu->getUpArea().getBottom() + 5) - 4) /
                           menu->getItemBounds(0).height);
    ASSERT_GT(visible, 1);
    ASSERT_LT(visible, 10);
    EXPECT_EQ(menu->getLastVisible(), visible - 1);

    // A pixel in the middle row of the small arrow triangle drawn in the middle of the area.
    auto arrowColour = [&](const kelRect& area, bool up) {
        const int x0 = area.x + (area.width - 7) / 2;
        const int top = area.y + (area.height - 4) / 2;
        return pixel(x0 + 3, up ? top + 3 : top + 1);
    };
    EXPECT_EQ(arrowColour(menu->getDownArea(), false).blue, 255); // entries hidden below
    EXPECT_EQ(arrowColour(menu->getUpArea(), true).blue, 128);

    for (int i = 0; i < 20; ++i)
        menu->downKeyPressed(KeyEvent());
    EXPECT_EQ(menu->getLastVisible(), 9);
    EXPECT_EQ(menu->getFirstVisible(), 10 - visible);
    EXPECT_EQ(arrowColour(menu->getDownArea(), false).blue, 128);
    EXPECT_EQ(arrowColour(menu->getUpArea(), true).blue, 255);

    dialog->mousePressed(pressAt(menu->getUpArea()));
    EXPECT_EQ(menu->getFirstVisible(), 9 - visible);
    menu->setScrollPosition(9); // past the end: the last page shows full
    EXPECT_EQ(menu->getFirstVisible(), 10 - visible);
    menu->setScrollPosition(10);
    EXPECT_EQ(menu->getFirstVisible(), 10 - visible);
    menu->setScrollPosition(0);
    EXPECT_EQ(menu->getFirstVisible(), 0);
    EXPECT_TRUE(events.actions.empty());

    menu->setItemHeight(10); // raised to the smallest height
    EXPECT_EQ(menu->getItemBounds(0).height, std::max(25, line) + 5);
}
