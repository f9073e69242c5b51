// Menus of the Win32 interface, drawn by the windowing layer itself: menu handles with string,
// separator and submenu items, popup menus tracked in a modal loop of their own (a borderless,
// always-on-top window of the layer for each open level), and the menu bar that a window carries
// (SetMenu, compat/win32/Window.h), drawn in the window's top strip. What the menus show can be read
// back on either display, so that tests find the items they click.
#pragma once

#include <string>
#include <vector>

#include "compat/win32/Window.h"

// AppendMenuW flags and the item states of the older calls.
#define MF_STRING 0x00000000u
#define MF_ENABLED 0x00000000u
#define MF_GRAYED 0x00000001u
#define MF_DISABLED 0x00000002u
#define MF_POPUP 0x00000010u
#define MF_BYCOMMAND 0x00000000u
#define MF_BYPOSITION 0x00000400u
#define MF_SEPARATOR 0x00000800u

// MENUITEMINFOW masks, types and states.
#define MIIM_STATE 0x00000001u
#define MIIM_ID 0x00000002u
#define MIIM_SUBMENU 0x00000004u
#define MIIM_CHECKMARKS 0x00000008u
#define MIIM_TYPE 0x00000010u
#define MIIM_DATA 0x00000020u
#define MIIM_STRING 0x00000040u
#define MIIM_BITMAP 0x00000080u
#define MIIM_FTYPE 0x00000100u
#define MFT_STRING 0x00000000u
#define MFT_SEPARATOR 0x00000800u
#define MFS_ENABLED 0x00000000u
#define MFS_GRAYED 0x00000003u
#define MFS_DISABLED 0x00000003u

// TrackPopupMenu flags.
#define TPM_LEFTBUTTON 0x0000u
#define TPM_RIGHTBUTTON 0x0002u
#define TPM_LEFTALIGN 0x0000u
#define TPM_CENTERALIGN 0x0004u
#define TPM_RIGHTALIGN 0x0008u
#define TPM_TOPALIGN 0x0000u
#define TPM_VCENTERALIGN 0x0010u
#define TPM_BOTTOMALIGN 0x0020u
#define TPM_NONOTIFY 0x0080u
#define TPM_RETURNCMD 0x0100u

using ULONG_PTR = uintptr_t;

#define ERROR_INVALID_MENU_HANDLE 1401
#define ERROR_MENU_ITEM_NOT_FOUND 1456
#define ERROR_POPUP_ALREADY_ACTIVE 1446

struct MENUITEMINFOW {
    UINT cbSize = sizeof(MENUITEMINFOW);
    UINT fMask = 0;
    UINT fType = 0;
    UINT fState = 0;
    UINT wID = 0;
    HMENU hSubMenu = nullptr;
    HBITMAP hbmpChecked = nullptr;
    HBITMAP hbmpUnchecked = nullptr;
    ULONG_PTR dwItemData = 0;
    LPWSTR dwTypeData = nullptr;
    UINT cch = 0;
    HBITMAP hbmpItem = nullptr;
};
using LPMENUITEMINFOW = MENUITEMINFOW*;
using LPCMENUITEMINFOW = const MENUITEMINFOW*;

HMENU CreateMenu();      // a menu bar
HMENU CreatePopupMenu(); // a popup or submenu
// Destroys the menu and every submenu attached to it.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
int GetMenuItemCount(HMENU menu); // -1 for a handle that is no menu
// Inserts before the item at that position (or with that id); a position past the end appends.
BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info);
// Copies what the mask asks for; the text goes into dwTypeData (cch characters of room, cch set to
// the text's length; a null buffer only reports the length).
BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOW info);
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text);
UINT GetMenuItemID(HMENU menu, int position); // 0xFFFFFFFF for a submenu item or no item
HMENU GetSubMenu(HMENU menu, int position);

// Shows the popup at the screen point, owned by the window, and tracks it until the user chooses
// or dismisses it. With TPM_RETURNCMD the chosen item's id is returned (0 when none); without it a
// choice is posted to the owner as WM_COMMAND and the result says whether the menu was shown.
// Greyed items and separators can never be chosen. Only one menu is tracked at a time.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* reserved2);
// Closes the menu being tracked (nothing chosen).
BOOL EndMenu();
// Shows the window's menu bar as it now is (after SetMenu or a change of its items): a strip at
// the top of the window, or nothing for a window without a menu or with an empty one.
BOOL DrawMenuBar(HWND window);

namespace compat {

// One item as an open menu or a menu bar shows it. Rectangles are client coordinates of the
// window that shows the item (a menu window, or the window that carries the bar).
struct MenuItemView {
    std::u16string text; // as stored: a single '&' marks the mnemonic and is not drawn
    UINT id = 0;
    bool separator = false;
    bool grayed = false;
    bool submenu = false;
    RECT rect;
};
struct MenuView {
    HWND window = nullptr; // the menu's own window
    HMENU menu = nullptr;
    int highlighted = -1;
    std::vector<MenuItemView> items;
};
// The menus open now, the popup first and its open submenus after it; empty when none is tracked.
std::vector<MenuView> OpenMenus();
// DrawMenuBar for every window, on the next turn of the message loop: for code that cannot call it
// right after its SetMenu (the toolkit hands the bar's handle over before the window takes it).
void RequestMenuBarRedraw();
// The width a popup menu takes at least when it opens, its border included (a drop-down list
// opened as a menu is as wide as its box); 0 leaves the platform's own minimum. FALSE for a
// handle that is not a menu.
BOOL SetMenuMinimumWidth(HMENU menu, int pixels);
// The bar strip of a window: its window (null when no bar shows) and its items, with rectangles in
// the client coordinates of the carrying window.
HWND MenuBarWindow(HWND window);
std::vector<MenuItemView> MenuBarItems(HWND window);

} // namespace compat
