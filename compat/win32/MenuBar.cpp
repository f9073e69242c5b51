// The menu bar of a window, drawn by the layer in the window's top strip. Windows of this layer have
// no non-client area, so the strip is a window of its own: a borderless popup owned by the window
// that carries the bar, laid over the top kMenuBarHeight pixels of its client area, moving, sizing,
// showing and hiding with it. The strip learns of these through a subclass of the carrying window's
// procedure, which forwards every message unchanged. A press on an entry with a submenu tracks that
// submenu below the entry (the pointer and the Left and Right keys move between entries); a choice,
// or a click on an entry without a submenu, is posted to the carrying window as WM_COMMAND with
// the item's id. While the carrying window is disabled (a modal dialog or a box is open over it) the
// strip stays in sight and takes no input, as a menu bar of the window's own frame would, beneath that
// dialog. Without a window manager the layer stacks the dialog over the strip; a window manager keeps
// the strip (a popup that never takes the focus) above every window it manages, so there the strip is
// hidden while a window of the program covers part of it, and comes back when none does.
#include <memory>
#include <unordered_map>

#include "compat/win32/Backend.h"
#include "compat/win32/MenuInternal.h"
#include "compat/win32/SurfaceDC.h"
#include "compat/win32/WindowSystem.h"

namespace compat::detail {

namespace {

const char16_t barClassName[] = u"CorvantaMenuBar";
const char16_t syncClassName[] = u"CorvantaMenuBarSync";
const UINT syncMessage = WM_APP + 0x3E1;

struct Strip {
    HWND owner = nullptr;
    HWND window = nullptr;
    HMENU menu = nullptr;
    std::vector<MenuItem> items;
    std::vector<RECT> rects; // client coordinates of the strip (and of the carrying window)
    int pressed = -1;        // an entry without submenu under a held button
    int open = -1;           // the entry whose submenu is being tracked
};

struct Bars {
    std::unordered_map<HWND, std::unique_ptr<Strip>> strips; // by carrying window
    std::unordered_map<HWND, WNDPROC> hooked;                // carrying window -> its own procedure
    HWND syncWindow = nullptr;
    bool syncRequested = false; // a sync of every bar is posted and not yet done
};

Bars& bars() {
    static Bars* b = new Bars();
    return *b;
}

Strip* stripOfOwner(HWND owner) {
    auto it = bars().strips.find(owner);
    return it == bars().strips.end() ? nullptr : it->second.get();
}

Strip* stripOfWindow(HWND window) {
    for (auto& [owner, strip] : bars().strips)
        if (strip->window == window) return strip.get();
    return nullptr;
}

void layOut(Strip& s) {
    s.rects.clear();
    int x = 0;
    for (const MenuItem& item : s.items) {
        int w = item.separator() ? kMenuBarItemPadding : MenuTextWidth(item.text) + 2 * kMenuBarItemPadding;
        s.rects.push_back(RECT{x, 0, x + w, kMenuBarHeight});
        x += w;
    }
}

void draw(const Strip& s) {
    compat::DrawOnWindow(s.window, [&](cairo_t* cr) {
        SetSourceRgb(cr, 255, 255, 255);
        cairo_paint(cr);
        RECT client;
        GetClientRect(s.window, &client);
        SetSourceRgb(cr, 240, 240, 240);
        cairo_rectangle(cr, 0, kMenuBarHeight - 1, client.right, 1);
        cairo_fill(cr);
        for (size_t i = 0; i < s.items.size(); ++i) {
            const MenuItem& item = s.items[i];
            if (item.separator()) continue;
            const RECT& r = s.rects[i];
            if (static_cast<int>(i) == s.open || static_cast<int>(i) == s.pressed) {
                SetSourceRgb(cr, 204, 232, 255);
                cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top - 1);
                cairo_fill(cr);
            }
            double shade = item.grayed() ? 109 / 255.0 : 0.0;
            DrawMenuText(cr, item.text, r.left + kMenuBarItemPadding, r.top, r.bottom - r.top - 1, shade,
                         shade, shade);
        }
    });
}

// Puts the strip over the top of its window; shown only while the window shows.
void place(Strip& s, bool ownerShows) {
    RECT r;
    GetWindowRect(s.owner, &r);
    RECT now;
    GetWindowRect(s.window, &now);
    if (now.left != r.left || now.top != r.top || now.right - now.left != r.right - r.left ||
        now.bottom - now.top != kMenuBarHeight)
        SetWindowPos(s.window, nullptr, r.left, r.top, r.right - r.left, kMenuBarHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    if (ownerShows && !IsWindowVisible(s.window))
        ShowWindow(s.window, SW_SHOWNOACTIVATE);
    else if (!ownerShows && IsWindowVisible(s.window))
        ShowWindow(s.window, SW_HIDE);
    if (ownerShows) draw(s);
}

// The desktop may stack the carrying window over its strip when it raises it: showing the strip
// again puts it back on top.
void restack(Strip& s) {
    if (!IsWindowVisible(s.window)) return;
    ShowWindow(s.window, SW_HIDE);
    ShowWindow(s.window, SW_SHOWNOACTIVATE);
    draw(s);
}

void removeStrip(HWND owner) {
    auto it = bars().strips.find(owner);
    if (it == bars().strips.end()) return;
    HWND window = it->second->window;
    bars().strips.erase(it);
    if (IsWindow(window)) DestroyWindow(window);
}

void sync(HWND owner, int showOverride = -1);

// While its window is disabled under a dialog, where a window manager would keep the strip over that
// dialog: whether another window of the program covers part of the strip.
bool coveredOverDialog(const Strip& s) {
    if (IsWindowEnabled(s.owner)) return false;
    WindowSystem& system = WindowSystem::get();
    WindowData* owner = system.find(s.owner);
    if (!owner || !system.backend() || !system.backend()->windowManagerRuns(*owner)) return false;
    RECT bar;
    GetWindowRect(s.owner, &bar);
    bar.bottom = bar.top + kMenuBarHeight;
    for (HWND h : system.zorder) {
        const WindowData* w = system.find(h);
        if (!w || h == s.owner || h == s.window || !w->visible || (w->style & WS_CHILD) ||
            (w->exStyle & WS_EX_NOACTIVATE))
            continue;
        if (w->rect.left < bar.right && bar.left < w->rect.right && w->rect.top < bar.bottom &&
            bar.top < w->rect.bottom)
            return true;
    }
    return false;
}

LRESULT ownerHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto hook = bars().hooked.find(window);
    WNDPROC own = hook == bars().hooked.end() ? DefWindowProcW : hook->second;
    if (message == WM_NCDESTROY) {
        removeStrip(window);
        bars().hooked.erase(window);
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
        return CallWindowProcW(own, window, message, wParam, lParam);
    }
    LRESULT result = CallWindowProcW(own, window, message, wParam, lParam);
    if (!IsWindow(window)) return result;
    switch (message) {
    case WM_SHOWWINDOW:
        sync(window, wParam ? 1 : 0); // the window's visible flag changes after this message
        break;
    case WM_MOVE:
    case WM_SIZE:
    case WM_ENABLE:
        sync(window);
        break;
    case WM_SETFOCUS:
        if (Strip* s = stripOfOwner(window)) restack(*s);
        break;
    default: {
        // A menu taken away or replaced by SetMenu shows at the window's next message.
        Strip* s = stripOfOwner(window);
        HMENU menu = GetMenu(window);
        if (s ? s->menu != menu : menu != nullptr) sync(window);
        break;
    }
    }
    return result;
}

void trackEntry(Strip& s, int entry, bool keyboard);

LRESULT barProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    auto paint = [window] {
        if (Strip* s = stripOfWindow(window)) draw(*s);
    };
    if (MenuWindowMessage(window, message, paint, result)) return result;
    switch (message) {
    case WM_CLOSE:
        return 0; // the strip goes with the window that carries it
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        Strip* s = stripOfWindow(window);
        if (!s) return 0;
        HWND owner = s->owner;
        sync(owner);
        if (!(s = stripOfOwner(owner)) || s->window != window || !IsWindowEnabled(owner)) return 0;
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        for (size_t i = 0; i < s->rects.size(); ++i) {
            const RECT& r = s->rects[i];
            if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) continue;
            const MenuItem& item = s->items[i];
            if (item.separator() || item.grayed()) return 0;
            if (GetSubMenu(s->menu, static_cast<int>(i))) {
                trackEntry(*s, static_cast<int>(i), false);
            } else {
                s->pressed = static_cast<int>(i);
                SetCapture(window);
                draw(*s);
            }
            return 0;
        }
        return 0;
    }
    case WM_LBUTTONUP: {
        Strip* s = stripOfWindow(window);
        if (!s || s->pressed < 0) return 0;
        int pressed = s->pressed;
        s->pressed = -1;
        ReleaseCapture();
        draw(*s);
        const RECT& r = s->rects[static_cast<size_t>(pressed)];
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom && IsWindowEnabled(s->owner))
            PostMessageW(s->owner, WM_COMMAND, s->items[static_cast<size_t>(pressed)].id, 0);
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (Strip* s = stripOfWindow(window);
            s && s->pressed >= 0 && reinterpret_cast<HWND>(lParam) != window) {
            s->pressed = -1;
            draw(*s);
        }
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Tracks the entry's submenu below it, and the neighbours' when the user moves over to them.
void trackEntry(Strip& s, int entry, bool keyboard) {
    HWND owner = s.owner;
    HWND window = s.window;
    for (;;) {
        Strip* now = stripOfOwner(owner);
        if (!now || now->window != window) return;
        HMENU submenu = GetSubMenu(now->menu, entry);
        if (!submenu) break;
        BarTracking bar;
        bar.strip = window;
        bar.bar = now->menu;
        bar.index = entry;
        bar.reopenKeyboard = keyboard;
        for (const RECT& r : now->rects) {
            POINT a{r.left, r.top}, b{r.right, r.bottom};
            ClientToScreen(window, &a);
            ClientToScreen(window, &b);
            bar.screenRects.push_back(RECT{a.x, a.y, b.x, b.y});
        }
        now->open = entry;
        draw(*now);
        const RECT& below = bar.screenRects[static_cast<size_t>(entry)];
        UINT id = TrackMenu(submenu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD,
                            POINT{below.left, below.bottom}, owner, &bar);
        if (Strip* after = stripOfOwner(owner); after && after->window == window) {
            after->open = -1;
            draw(*after);
        }
        if (id != 0) {
            if (IsWindow(owner)) PostMessageW(owner, WM_COMMAND, id, 0);
            return;
        }
        if (bar.switchTo < 0) return;
        entry = bar.switchTo;
        keyboard = bar.reopenKeyboard;
    }
}

void ensureClasses() {
    EnsureWindowClass(barClassName, barProc, CS_DBLCLKS);
}

// Forgets the windows that are gone (a display shut down destroys them without a word).
void prune() {
    auto& b = bars();
    for (auto it = b.strips.begin(); it != b.strips.end();)
        it = IsWindow(it->first) && IsWindow(it->second->window) ? std::next(it) : b.strips.erase(it);
    for (auto it = b.hooked.begin(); it != b.hooked.end();)
        it = IsWindow(it->first) ? std::next(it) : b.hooked.erase(it);
}

void sync(HWND owner, int showOverride) {
    if (!IsWindow(owner) || owner == GetDesktopWindow()) return;
    prune();
    HMENU menu = GetMenu(owner);
    MenuData* data = FindMenu(menu);
    if (!data || data->items.empty()) {
        removeStrip(owner);
        return;
    }
    Strip* s = stripOfOwner(owner);
    if (!s) {
        ensureClasses();
        RECT r;
        GetWindowRect(owner, &r);
        HWND window =
            CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, barClassName, u"", WS_POPUP, r.left, r.top,
                            r.right - r.left, kMenuBarHeight, owner, nullptr, nullptr, nullptr);
        if (!window) return;
        auto made = std::make_unique<Strip>();
        made->owner = owner;
        made->window = window;
        s = made.get();
        bars().strips[owner] = std::move(made);
        if (!bars().hooked.count(owner)) {
            auto own = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(owner, GWLP_WNDPROC));
            bars().hooked[owner] = own;
            SetWindowLongPtrW(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ownerHook));
        }
    }
    s->menu = menu;
    s->items = data->items;
    layOut(*s);
    bool shows = showOverride < 0 ? IsWindowVisible(owner) != FALSE : showOverride != 0;
    if (shows && ((GetWindowLongW(owner, GWL_STYLE) & WS_MINIMIZE) || coveredOverDialog(*s))) shows = false;
    place(*s, shows);
}

LRESULT syncProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) return 0; // kept for the run
    if (message != syncMessage) return DefWindowProcW(window, message, wParam, lParam);
    bars().syncRequested = false;
    EnumWindows(
        [](HWND h, LPARAM) -> BOOL {
            WCHAR name[32];
            GetClassNameW(h, name, 32);
            if (std::u16string(name) != barClassName && std::u16string(name) != syncClassName) DrawMenuBar(h);
            return TRUE;
        },
        0);
    return 0;
}

} // namespace

void MenuBarsWindowChanged(HWND window) {
    Bars& b = bars();
    if (b.syncRequested || window == b.syncWindow || stripOfWindow(window)) return;
    bool disabledOwner = false;
    for (const auto& [owner, strip] : b.strips)
        disabledOwner = disabledOwner || (owner != window && IsWindow(owner) && !IsWindowEnabled(owner));
    if (!disabledOwner) return;
    // Once the change is done (a dialog shows before its loop runs, a manager places it later).
    b.syncRequested = true;
    compat::RequestMenuBarRedraw();
}

void MenuBarsMenuDestroyed(HMENU menu) {
    std::vector<HWND> owners;
    for (auto& [owner, strip] : bars().strips)
        if (strip->menu == menu) owners.push_back(owner);
    for (HWND owner : owners)
        removeStrip(owner);
}

} // namespace compat::detail

BOOL DrawMenuBar(HWND window) {
    if (!IsWindow(window) || window == GetDesktopWindow()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    compat::detail::sync(window);
    return TRUE;
}

namespace compat {

void RequestMenuBarRedraw() {
    auto& b = detail::bars();
    WCHAR name[32] = {};
    if (!b.syncWindow || !IsWindow(b.syncWindow) || GetClassNameW(b.syncWindow, name, 32) == 0 ||
        std::u16string(name) != detail::syncClassName) {
        detail::EnsureWindowClass(detail::syncClassName, detail::syncProc, 0, false);
        b.syncWindow = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, detail::syncClassName, u"",
                                       WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        if (!b.syncWindow) return;
    }
    PostMessageW(b.syncWindow, detail::syncMessage, 0, 0);
}

HWND MenuBarWindow(HWND window) {
    detail::Strip* s = detail::stripOfOwner(window);
    return s && IsWindowVisible(s->window) ? s->window : nullptr;
}

std::vector<MenuItemView> MenuBarItems(HWND window) {
    std::vector<MenuItemView> views;
    detail::Strip* s = detail::stripOfOwner(window);
    if (!s || !IsWindowVisible(s->window)) return views;
    for (size_t i = 0; i < s->items.size(); ++i) {
        const detail::MenuItem& item = s->items[i];
        MenuItemView v;
        v.text = item.text;
        v.id = item.id;
        v.separator = item.separator();
        v.grayed = item.grayed();
        v.submenu = item.submenu != nullptr;
        v.rect = s->rects[i];
        views.push_back(v);
    }
    return views;
}

} // namespace compat
