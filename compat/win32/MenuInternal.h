// Inside the menus of the windowing layer: the menu objects behind the handles, the look that popups
// and the bar share (font, sizes, colours, text drawing), and the tracking engine that the popup
// call and the bar both run.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "compat/win32/Menu.h"

namespace compat::detail {

struct MenuItem {
    UINT type = MFT_STRING;
    UINT state = MFS_ENABLED;
    UINT id = 0;
    HMENU submenu = nullptr;
    std::u16string text;
    ULONG_PTR data = 0;

    bool separator() const { return (type & MFT_SEPARATOR) != 0; }
    bool grayed() const { return (state & MFS_GRAYED) != 0; }
    // A choice: an enabled string item that opens no submenu.
    bool choosable() const { return !separator() && !grayed() && submenu == nullptr; }
};

struct MenuData {
    bool bar = false;
    std::vector<MenuItem> items;
    int minimumWidth = 0; // SetMenuMinimumWidth
};

MenuData* FindMenu(HMENU menu);

// The bar code hears about changes of menus, so that a strip never shows a menu that is gone.
void MenuBarsMenuDestroyed(HMENU menu);
// It hears too when a top-level window shows, hides, moves or changes its size: a dialog may then
// come over or leave the strip of a window that it keeps disabled.
void MenuBarsWindowChanged(HWND window);
// The tracking engine hears it too: a menu destroyed while it is open ends the tracking.
void TrackingMenuDestroyed(HMENU menu);

// ---- The look.
constexpr int kMenuBorder = 1;
constexpr int kMenuItemHeight = 22;
constexpr int kMenuSeparatorHeight = 9;
constexpr int kMenuTextLeft = 28;  // room for a check mark, as the platform keeps it
constexpr int kMenuTextRight = 28; // room for the submenu arrow
constexpr int kMenuMinWidth = 120;
constexpr int kMenuBarHeight = 20; // SM_CYMENU
constexpr int kMenuBarItemPadding = 8;

// The text without its mnemonic marks ("&File" shows "File", "&&" one '&'), and the marked
// character folded to lower case (0 when none).
std::u16string MenuDisplayText(const std::u16string& text);
char16_t MenuMnemonic(const std::u16string& text);
int MenuTextWidth(const std::u16string& text);
int MenuTextHeight();
// Draws the text (marks removed) left-aligned at x, centred vertically in [top, top + height).
void DrawMenuText(cairo_t* cr, const std::u16string& text, double x, int top, int height, double r, double g,
                  double b);
void SetSourceRgb(cairo_t* cr, int r, int g, int b);
// The messages the bar strip and the popup windows answer alike: they paint all of themselves with
// `draw`, need no erasing and never take the activation from the window they serve. True when the
// message was one of those, its answer in `result`.
bool MenuWindowMessage(HWND window, UINT message, const std::function<void()>& draw, LRESULT& result);

// ---- Tracking.
// The bar that a tracked menu hangs from: the strip's items in screen coordinates, so that the
// pointer and the Left and Right keys can move to a neighbouring entry.
struct BarTracking {
    HWND strip = nullptr;
    HMENU bar = nullptr;
    int index = -1;                // the entry whose submenu is open
    std::vector<RECT> screenRects; // one per bar entry
    int switchTo = -1;             // set by the engine: the entry to open next (-1: none)
    bool reopenKeyboard = false;   // the switch came from the keyboard (highlight the first item)
};

// Runs the modal loop over the popup shown at the screen point. Returns the chosen id, 0 when the
// menu was dismissed. `bar` may be null.
UINT TrackMenu(HMENU menu, UINT flags, POINT at, HWND owner, BarTracking* bar);
bool IsTrackingMenu();

// A popup of TrackPopupMenu: recorded, answered from the headless display's script when it has an
// answer, tracked otherwise. Returns the chosen id, 0 when none.
UINT ShowPopupMenu(HMENU menu, UINT flags, POINT at, HWND owner);

} // namespace compat::detail
