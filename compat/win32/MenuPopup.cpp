// Popup menus: the tracking engine behind TrackPopupMenu and the menu bar. Each open level (the
// popup and every cascaded submenu) is a borderless, always-on-top window of the layer that never
// takes the focus; the engine runs its own message loop, holds the mouse, and takes every input
// message of the program for itself while the menu is open, so that clicks and keys meant for the
// menu never reach the windows below. Everything else (paints, timers, posted messages) is
// dispatched as usual.
//
// The input rules:
//  - Pointer over an item highlights it; over an item with a submenu it opens that submenu.
//  - A left button released over an enabled item chooses it (the right button too with
//    TPM_RIGHTBUTTON). Greyed items and separators are never chosen: a click on one keeps the menu.
//  - A press outside every open level dismisses the menu (0); the press is not passed on.
//  - Up and Down move the highlight (wrapping), Right or Enter opens a submenu, Left and Escape close
//    the innermost submenu, Escape on the popup itself dismisses it; Enter on an enabled item
//    chooses it and on anything else dismisses the menu; a typed mnemonic chooses its item.
//  - WM_QUIT, EndMenu, a destroyed owner or menu, the owner being disabled and the focus moving to
//    another window all dismiss the menu.
#include <algorithm>

#include "compat/win32/MenuInternal.h"
#include "compat/win32/SurfaceDC.h"
#include "compat/win32/WindowSystem.h"

namespace compat::detail {

namespace {

const char16_t menuClassName[] = u"CorvantaMenu";

struct Level {
    HMENU menu = nullptr;
    HWND window = nullptr;
    std::vector<MenuItem> items; // as they were when the level opened
    std::vector<RECT> rects;     // client coordinates
    int width = 0;
    int height = 0;
    POINT origin; // top-left on the screen
    int highlighted = -1;
    int openChild = -1; // the item whose submenu is the next level
};

struct Tracker {
    HWND owner = nullptr;
    UINT flags = 0;
    BarTracking* bar = nullptr;
    std::vector<Level> levels;
    bool done = false;
    UINT result = 0;
    HWND focusAtStart = nullptr;
    bool ownerEnabledAtStart = true;
};

Tracker* tracking = nullptr;

bool inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

Level* levelOf(HWND window) {
    if (!tracking) return nullptr;
    for (Level& l : tracking->levels)
        if (l.window == window) return &l;
    return nullptr;
}

void layOut(Level& level, int minimumWidth) {
    int textWidth = 0;
    for (const MenuItem& item : level.items)
        if (!item.separator()) textWidth = std::max(textWidth, MenuTextWidth(item.text));
    level.width = std::max(kMenuMinWidth, kMenuTextLeft + textWidth + kMenuTextRight) + 2 * kMenuBorder;
    level.width = std::max(level.width, minimumWidth);
    level.rects.clear();
    int y = kMenuBorder;
    for (const MenuItem& item : level.items) {
        int h = item.separator() ? kMenuSeparatorHeight : kMenuItemHeight;
        level.rects.push_back(RECT{kMenuBorder, y, level.width - kMenuBorder, y + h});
        y += h;
    }
    level.height = y + kMenuBorder;
}

void draw(const Level& level) {
    compat::DrawOnWindow(level.window, [&](cairo_t* cr) {
        SetSourceRgb(cr, 242, 242, 242);
        cairo_paint(cr);
        SetSourceRgb(cr, 151, 151, 151);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 0.5, 0.5, level.width - 1, level.height - 1);
        cairo_stroke(cr);
        for (size_t i = 0; i < level.items.size(); ++i) {
            const MenuItem& item = level.items[i];
            const RECT& r = level.rects[i];
            if (item.separator()) {
                SetSourceRgb(cr, 215, 215, 215);
                cairo_rectangle(cr, r.left + kMenuTextLeft - 4, r.top + (r.bottom - r.top) / 2,
                                r.right - r.left - kMenuTextLeft, 1);
                cairo_fill(cr);
                continue;
            }
            if (static_cast<int>(i) == level.highlighted) {
                if (item.grayed())
                    SetSourceRgb(cr, 230, 230, 230);
                else
                    SetSourceRgb(cr, 145, 201, 247);
                cairo_rectangle(cr, r.left + 2, r.top, r.right - r.left - 4, r.bottom - r.top);
                cairo_fill(cr);
            }
            double shade = item.grayed() ? 109 / 255.0 : 0.0;
            DrawMenuText(cr, item.text, r.left + kMenuTextLeft, r.top, r.bottom - r.top, shade, shade, shade);
            if (item.submenu) {
                double mid = r.top + (r.bottom - r.top) / 2.0;
                double x = r.right - 14;
                cairo_move_to(cr, x, mid - 4);
                cairo_line_to(cr, x + 4, mid);
                cairo_line_to(cr, x, mid + 4);
                cairo_close_path(cr);
                cairo_set_source_rgb(cr, shade, shade, shade);
                cairo_fill(cr);
            }
        }
    });
}

LRESULT menuProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    auto paint = [window] {
        if (Level* l = levelOf(window)) draw(*l);
    };
    if (MenuWindowMessage(window, message, paint, result)) return result;
    switch (message) {
    case WM_CLOSE:
        if (tracking && levelOf(window)) tracking->done = true;
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void ensureClass() {
    EnsureWindowClass(menuClassName, menuProc, CS_SAVEBITS | CS_DROPSHADOW);
}

// Keeps a w x h box whose preferred corner is (x, y) on the screen; when it would leave the screen
// on one side it goes to the other side of `flipX` / `flipY`, else it is pushed back in.
POINT placeOnScreen(int x, int y, int w, int h, int flipX, int flipY) {
    RECT screen = WindowSystem::get().workArea();
    if (x + w > screen.right) x = flipX - w >= screen.left ? flipX - w : screen.right - w;
    if (y + h > screen.bottom) y = flipY - h >= screen.top ? flipY - h : screen.bottom - h;
    x = std::max<int>(x, screen.left);
    y = std::max<int>(y, screen.top);
    return POINT{x, y};
}

// Opens a level for the menu; the first level is placed by the flags at the point, a submenu next
// to the item of the level before it that opened it. False when nothing can be shown.
bool openLevel(Tracker& t, HMENU menu, POINT at, int parentItem) {
    MenuData* data = FindMenu(menu);
    if (!data || data->items.empty()) return false;
    Level level;
    level.menu = menu;
    level.items = data->items;
    layOut(level, data->minimumWidth);
    POINT p;
    if (t.levels.empty()) {
        int x = at.x, y = at.y;
        if (t.flags & TPM_RIGHTALIGN)
            x -= level.width;
        else if (t.flags & TPM_CENTERALIGN)
            x -= level.width / 2;
        if (t.flags & TPM_BOTTOMALIGN)
            y -= level.height;
        else if (t.flags & TPM_VCENTERALIGN)
            y -= level.height / 2;
        p = placeOnScreen(x, y, level.width, level.height, x, y);
    } else {
        const Level& parent = t.levels.back();
        const RECT& r = parent.rects[static_cast<size_t>(parentItem)];
        int x = parent.origin.x + parent.width - 3;
        int y = parent.origin.y + r.top - kMenuBorder;
        p = placeOnScreen(x, y, level.width, level.height, parent.origin.x + 3, y + level.height);
    }
    level.origin = p;
    ensureClass();
    level.window =
        CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, menuClassName, u"", WS_POPUP,
                        p.x, p.y, level.width, level.height, t.owner, nullptr, nullptr, nullptr);
    if (!level.window) return false;
    if (!t.levels.empty()) t.levels.back().openChild = parentItem;
    t.levels.push_back(std::move(level));
    Level& made = t.levels.back();
    ShowWindow(made.window, SW_SHOWNOACTIVATE);
    draw(made);
    if (t.levels.size() == 1) SetCapture(made.window);
    return true;
}

void closeLevelsAfter(Tracker& t, size_t keep) {
    while (t.levels.size() > keep) {
        HWND window = t.levels.back().window;
        t.levels.pop_back();
        if (IsWindow(window)) DestroyWindow(window);
    }
    if (!t.levels.empty()) t.levels.back().openChild = -1;
}

void setHighlight(Level& level, int item) {
    if (level.highlighted == item) return;
    level.highlighted = item;
    draw(level);
}

bool opensSubmenu(const MenuItem& item) {
    return item.submenu && !item.grayed() && !item.separator();
}

// Opens the submenu of the item of level `index` unless it is open already.
void openSubmenuOf(Tracker& t, size_t index, int item, bool highlightFirst) {
    Level& level = t.levels[index];
    if (level.openChild == item && t.levels.size() > index + 1) return;
    closeLevelsAfter(t, index + 1);
    const MenuItem& it = t.levels[index].items[static_cast<size_t>(item)];
    if (!opensSubmenu(it)) return;
    if (openLevel(t, it.submenu, POINT{}, item) && highlightFirst) {
        Level& child = t.levels.back();
        for (size_t i = 0; i < child.items.size(); ++i)
            if (!child.items[i].separator()) {
                setHighlight(child, static_cast<int>(i));
                break;
            }
    }
}

void finish(Tracker& t, UINT result) {
    t.result = result;
    t.done = true;
}

// Enter on the highlighted item, or a mnemonic.
void execute(Tracker& t, size_t index, int item) {
    if (item < 0) {
        finish(t, 0);
        return;
    }
    const MenuItem& it = t.levels[index].items[static_cast<size_t>(item)];
    if (opensSubmenu(it)) {
        openSubmenuOf(t, index, item, true);
        return;
    }
    finish(t, it.choosable() ? it.id : 0);
}

struct Hit {
    int level = -1;
    int item = -1;
};

Hit hitTest(const Tracker& t, POINT screen) {
    // Deeper levels lie above the ones before them.
    for (int i = static_cast<int>(t.levels.size()) - 1; i >= 0; --i) {
        const Level& l = t.levels[static_cast<size_t>(i)];
        POINT p{screen.x - l.origin.x, screen.y - l.origin.y};
        if (p.x < 0 || p.y < 0 || p.x >= l.width || p.y >= l.height) continue;
        Hit hit;
        hit.level = i;
        for (size_t k = 0; k < l.rects.size(); ++k)
            if (inside(l.rects[k], p)) hit.item = static_cast<int>(k);
        return hit;
    }
    return Hit{};
}

int barEntryAt(const Tracker& t, POINT screen) {
    if (!t.bar) return -1;
    for (size_t i = 0; i < t.bar->screenRects.size(); ++i)
        if (inside(t.bar->screenRects[i], screen)) return static_cast<int>(i);
    return -1;
}

void switchBar(Tracker& t, int entry, bool keyboard) {
    t.bar->switchTo = entry;
    t.bar->reopenKeyboard = keyboard;
    finish(t, 0);
}

void pointerOver(Tracker& t, POINT screen, bool pressed) {
    Hit hit = hitTest(t, screen);
    if (hit.level < 0) {
        int entry = barEntryAt(t, screen);
        if (entry >= 0 && entry != t.bar->index && GetSubMenu(t.bar->bar, entry)) {
            switchBar(t, entry, false);
            return;
        }
        if (entry >= 0 && pressed) { // a click on the open entry closes its menu
            t.bar->switchTo = -1;
            finish(t, 0);
            return;
        }
        if (pressed) {
            finish(t, 0);
            return;
        }
        Level& deepest = t.levels.back();
        if (deepest.openChild < 0) setHighlight(deepest, -1);
        return;
    }
    auto index = static_cast<size_t>(hit.level);
    Level& level = t.levels[index];
    if (hit.item < 0 || level.items[static_cast<size_t>(hit.item)].separator()) {
        if (level.openChild < 0) setHighlight(level, -1);
        return;
    }
    if (level.openChild != hit.item) closeLevelsAfter(t, index + 1);
    setHighlight(t.levels[index], hit.item);
    openSubmenuOf(t, index, hit.item, false);
}

void buttonUp(Tracker& t, POINT screen) {
    Hit hit = hitTest(t, screen);
    if (hit.level < 0 || hit.item < 0) return;
    const MenuItem& item = t.levels[static_cast<size_t>(hit.level)].items[static_cast<size_t>(hit.item)];
    if (item.choosable()) finish(t, item.id);
}

int step(const Level& level, int from, int direction) {
    int n = static_cast<int>(level.items.size());
    int i = from;
    for (int tries = 0; tries < n; ++tries) {
        i = i < 0 ? (direction > 0 ? 0 : n - 1) : (i + direction + n) % n;
        if (!level.items[static_cast<size_t>(i)].separator()) return i;
    }
    return from;
}

void keyDown(Tracker& t, WPARAM key) {
    size_t index = t.levels.size() - 1;
    Level& level = t.levels[index];
    switch (key) {
    case VK_DOWN:
        closeLevelsAfter(t, index + 1);
        setHighlight(level, step(level, level.highlighted, 1));
        break;
    case VK_UP:
        closeLevelsAfter(t, index + 1);
        setHighlight(level, step(level, level.highlighted, -1));
        break;
    case VK_HOME:
        setHighlight(level, step(level, -1, 1));
        break;
    case VK_END:
        setHighlight(level, step(level, -1, -1));
        break;
    case VK_RIGHT:
        if (level.highlighted >= 0 && opensSubmenu(level.items[static_cast<size_t>(level.highlighted)]))
            openSubmenuOf(t, index, level.highlighted, true);
        else if (t.bar && !t.bar->screenRects.empty())
            switchBar(t, (t.bar->index + 1) % static_cast<int>(t.bar->screenRects.size()), true);
        break;
    case VK_LEFT:
        if (index > 0)
            closeLevelsAfter(t, index);
        else if (t.bar && !t.bar->screenRects.empty()) {
            int n = static_cast<int>(t.bar->screenRects.size());
            switchBar(t, (t.bar->index + n - 1) % n, true);
        }
        break;
    case VK_RETURN:
        execute(t, index, level.highlighted);
        break;
    case VK_ESCAPE:
        if (index > 0)
            closeLevelsAfter(t, index);
        else
            finish(t, 0);
        break;
    case VK_MENU:
    case VK_F10:
        finish(t, 0);
        break;
    default:
        break;
    }
}

void typed(Tracker& t, char16_t c) {
    if (c < 0x20) return;
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    size_t index = t.levels.size() - 1;
    Level& level = t.levels[index];
    std::vector<int> matches;
    for (size_t i = 0; i < level.items.size(); ++i)
        if (!level.items[i].separator() && MenuMnemonic(level.items[i].text) == c)
            matches.push_back(static_cast<int>(i));
    if (matches.empty()) return;
    if (matches.size() == 1) {
        setHighlight(level, matches[0]);
        execute(t, index, matches[0]);
        return;
    }
    auto next = std::upper_bound(matches.begin(), matches.end(), level.highlighted);
    setHighlight(level, next == matches.end() ? matches[0] : *next);
}

bool isInput(UINT message) {
    return (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) || message == WM_MOUSEWHEEL ||
           message == WM_MOUSEHWHEEL || (message >= WM_KEYDOWN && message <= WM_SYSCHAR);
}

void handleInput(Tracker& t, const MSG& msg) {
    POINT screen{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    if (msg.message >= WM_MOUSEMOVE && msg.message <= WM_MBUTTONDBLCLK) ClientToScreen(msg.hwnd, &screen);
    switch (msg.message) {
    case WM_MOUSEMOVE:
        pointerOver(t, screen, false);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        pointerOver(t, screen, true);
        break;
    case WM_LBUTTONUP:
        buttonUp(t, screen);
        break;
    case WM_RBUTTONUP:
        if (t.flags & TPM_RIGHTBUTTON) buttonUp(t, screen);
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        keyDown(t, msg.wParam);
        break;
    case WM_CHAR:
        typed(t, static_cast<char16_t>(msg.wParam));
        break;
    default:
        break;
    }
}

} // namespace

bool IsTrackingMenu() {
    return tracking != nullptr;
}

void TrackingMenuDestroyed(HMENU menu) {
    if (!tracking) return;
    for (const Level& l : tracking->levels)
        if (l.menu == menu) tracking->done = true;
}

UINT TrackMenu(HMENU menu, UINT flags, POINT at, HWND owner, BarTracking* bar) {
    if (tracking) return 0;
    Tracker t;
    t.owner = owner;
    t.flags = flags;
    t.bar = bar;
    t.focusAtStart = GetFocus();
    t.ownerEnabledAtStart = IsWindowEnabled(owner) != FALSE;
    if (bar) bar->switchTo = -1;
    tracking = &t;
    if (!openLevel(t, menu, at, -1)) {
        tracking = nullptr;
        return 0;
    }
    if (bar && bar->reopenKeyboard) {
        Level& first = t.levels.front();
        setHighlight(first, step(first, -1, 1));
    }
    ModalQuit quit;
    MSG msg;
    while (!t.done && NextModalMessage(msg, quit)) {
        if (isInput(msg.message))
            handleInput(t, msg);
        else
            DispatchMessageW(&msg);
        if (t.done) break;
        if (!IsWindow(owner) || !IsWindow(t.levels.front().window)) break;
        if (t.ownerEnabledAtStart && !IsWindowEnabled(owner)) break;
        HWND focus = GetFocus();
        if (focus != t.focusAtStart && !levelOf(focus)) break;
    }
    UINT result = t.done ? t.result : 0;
    closeLevelsAfter(t, 0); // the capture goes with the first level's window
    tracking = nullptr;
    quit.repost(); // the outer loop ends too
    return result;
}

} // namespace compat::detail

using compat::detail::BarTracking;

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!IsMenu(menu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    if (!owner || !IsWindow(owner) || owner == GetDesktopWindow()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (compat::detail::IsTrackingMenu()) {
        SetLastError(ERROR_POPUP_ALREADY_ACTIVE);
        return FALSE;
    }
    UINT id = compat::detail::ShowPopupMenu(menu, flags, POINT{x, y}, owner);
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(id);
    if (id != 0 && IsWindow(owner)) PostMessageW(owner, WM_COMMAND, id, 0);
    return TRUE;
}

BOOL EndMenu() {
    if (!compat::detail::tracking) return FALSE;
    compat::detail::tracking->done = true;
    return TRUE;
}

namespace compat {

std::vector<MenuView> OpenMenus() {
    std::vector<MenuView> views;
    if (!detail::tracking) return views;
    for (const detail::Level& l : detail::tracking->levels) {
        MenuView v;
        v.window = l.window;
        v.menu = l.menu;
        v.highlighted = l.highlighted;
        for (size_t i = 0; i < l.items.size(); ++i) {
            const detail::MenuItem& item = l.items[i];
            MenuItemView iv;
            iv.text = item.text;
            iv.id = item.id;
            iv.separator = item.separator();
            iv.grayed = item.grayed();
            iv.submenu = item.submenu != nullptr;
            iv.rect = l.rects[i];
            v.items.push_back(iv);
        }
        views.push_back(std::move(v));
    }
    return views;
}

} // namespace compat
