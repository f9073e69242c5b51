// SetMenu on the headless display: a bar attached to a shown window shows with the call, without a
// turn of the message loop, and a bar taken away goes with it.
#include "compat/win32/Menu.h"
#include "compat/win32/Window.h"

#include "HeadlessWindows.h"

using corvanta::test::HeadlessWindows;

TEST_F(HeadlessWindows, SetMenuShowsAndRemovesTheBarAtOnce) {
    HWND owner = shownWindow(0, 0, 400, 300);
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    MENUITEMINFOW info;
    info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE;
    info.fType = MFT_STRING;
    info.fState = MFS_ENABLED;
    info.wID = 10;
    info.hSubMenu = file;
    info.dwTypeData = const_cast<LPWSTR>(u"File");
    ASSERT_TRUE(InsertMenuItemW(bar, 0, TRUE, &info));

    ASSERT_TRUE(SetMenu(owner, bar));
    EXPECT_NE(compat::MenuBarWindow(owner), nullptr);
    ASSERT_EQ(compat::MenuBarItems(owner).size(), 1u);
    EXPECT_EQ(compat::MenuBarItems(owner)[0].text, u"File");

    ASSERT_TRUE(SetMenu(owner, nullptr));
    EXPECT_EQ(compat::MenuBarWindow(owner), nullptr);
    EXPECT_FALSE(SetMenu(nullptr, bar));
    DestroyMenu(bar);
}
