// Window classes, creation and destruction, placement, state, focus, capture and the default
// window procedure.
#include "compat/win32/Window.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "compat/win32/Backend.h"
#include "compat/win32/Menu.h"
#include "compat/win32/MenuInternal.h"
#include "compat/win32/WindowSystem.h"

using compat::detail::WindowClass;
using compat::detail::WindowData;
using compat::detail::WindowSystem;

namespace {

WindowSystem& ws() { return WindowSystem::get(); }

// Lookup for the calls that must report a bad handle. Helpers such as showNow use find directly,
// so a window that has closed in the meantime does not change the caller's last error there.
WindowData* windowOrError(HWND window) {
    WindowData* w = ws().find(window);
    if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

const HMODULE programModule = reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x400000));

// A disabled window, or one created with WS_EX_NOACTIVATE, can still be shown and raised, but
// activate leaves it alone.
bool activatable(const WindowData& w) { return w.enabled && !(w.exStyle & WS_EX_NOACTIVATE); }

// SetFocus sends messages, and their handlers may close this window or others. A caller that goes
// on afterwards has to look its window up again.
void activate(HWND window) {
    WindowData* w = ws().find(window);
    if (!w || !activatable(*w)) return;
    ws().raise(window);
    if (ws().backend()) ws().backend()->windowRaised(*w);
    SetFocus(window);
}

void showNow(HWND window, bool activateIt) {
    WindowData* w = ws().find(window);
    if (!w) return;
    if (!w->visible) {
        // The message goes out while the window still counts as hidden. Its handler may destroy
        // the window, which would leave w dangling, hence the second lookup.
        SendMessageW(window, WM_SHOWWINDOW, TRUE, 0);
        w = ws().find(window);
        if (!w) return;
        w->visible = true;
        ws().invalidate(*w, nullptr, true);
        if (ws().backend()) ws().backend()->windowShown(*w, activateIt && activatable(*w));
    }
    // Also reached when the window was visible already, so a repeated show sends no second
    // WM_SHOWWINDOW but still brings the window forward.
    if (activateIt) activate(window);
}

void hideNow(HWND window) {
    WindowData* w = ws().find(window);
    if (!w || !w->visible) return;
    SendMessageW(window, WM_SHOWWINDOW, FALSE, 0);
    w = ws().find(window);
    if (!w) return;
    w->visible = false;
    if (ws().backend()) ws().backend()->windowHidden(*w);
    // Capture and focus are given up after the window is marked hidden, so handlers of the
    // messages this sends already see it as not visible.
    if (ws().capture == window) ReleaseCapture();
    if (ws().focus == window) ws().moveFocusAway(window);
}

void maximize(HWND window) {
    WindowData* w = ws().find(window);
    if (!w) return;
    // The rectangle is saved on the first call alone. Maximizing twice would otherwise store the
    // work area as the size to go back to: a window at 64,64 to 704,544 still returns there after
    // two calls.
    if (!w->maximized) {
        w->restoreRect = w->rect;
        w->maximized = true;
    }
    w->minimized = false;
    ws().setRect(window, ws().workArea(), SIZE_MAXIMIZED, false, true);
}

void restore(HWND window) {
    WindowData* w = ws().find(window);
    if (!w) return;
    w->minimized = false;
    // A window that was not maximized has kept its rectangle, so there is nothing to put back and
    // setRect is not called.
    if (w->maximized) {
        w->maximized = false;
        ws().setRect(window, w->restoreRect, SIZE_RESTORED, false, true);
    }
}

} // namespace

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
    if (moduleName) {
        SetLastError(126); // no module of that name: the program is the only one
        return nullptr;
    }
    return programModule;
}

// Classes are keyed by the case-folded name, so "Panel" and "PANEL" are the same class and the
// second registration fails. The name is also kept as given, for GetClassNameW.
ATOM RegisterClassExW(const WNDCLASSEXW* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || wc->cbWndExtra < 0 || wc->cbClsExtra < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto& classes = ws().classes;
    std::u16string key = compat::detail::FoldCase(wc->lpszClassName);
    if (classes.count(key)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    static ATOM nextAtom = 0xC000;
    // Shared ownership: the class table holds one reference and each window made from the class
    // holds another.
    auto cls = std::make_shared<WindowClass>();
    cls->name = wc->lpszClassName;
    cls->style = wc->style;
    cls->proc = wc->lpfnWndProc;
    cls->clsExtra = wc->cbClsExtra;
    cls->wndExtra = wc->cbWndExtra;
    cls->instance = wc->hInstance;
    cls->icon = wc->hIcon;
    cls->iconSmall = wc->hIconSm;
    cls->cursor = wc->hCursor;
    cls->background = wc->hbrBackground;
    cls->atom = nextAtom++;
    // Atoms run from 0xC000 to 0xFFFF. The 16-bit counter then becomes 0, which would read as a
    // failed registration, so it starts over.
    if (nextAtom == 0) nextAtom = 0xC000;
    classes[key] = cls;
    return cls->atom;
}

BOOL GetClassInfoExW(HINSTANCE, LPCWSTR className, WNDCLASSEXW* wc) {
    if (!className || !wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto it = ws().classes.find(compat::detail::FoldCase(className));
    if (it == ws().classes.end()) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    const WindowClass& c = *it->second;
    wc->style = c.style;
    wc->lpfnWndProc = c.proc;
    wc->cbClsExtra = c.clsExtra;
    wc->cbWndExtra = c.wndExtra;
    wc->hInstance = c.instance;
    wc->hIcon = c.icon;
    wc->hCursor = c.cursor;
    wc->hbrBackground = c.background;
    wc->lpszMenuName = nullptr;
    // This is the caller's own pointer, not a copy, so the field is good for as long as the string
    // passed in.
    wc->lpszClassName = className;
    wc->hIconSm = c.iconSmall;
    // The atom serves as TRUE, since RegisterClassExW never hands out 0.
    return c.atom;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
    if (!className) return FALSE;
    auto it = ws().classes.find(compat::detail::FoldCase(className));
    if (it == ws().classes.end()) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // Windows are compared by the class object they share, not by name. One window of the class,
    // hidden or not, is enough to refuse.
    for (auto& [h, w] : ws().windows)
        if (w->cls == it->second) return FALSE; // still in use
    ws().classes.erase(it);
    return TRUE;
}

int GetClassNameW(HWND window, LPWSTR buffer, int bufferLength) {
    WindowData* w = windowOrError(window);
    if (!w || !buffer || bufferLength <= 0) return 0;
    // One unit is kept for the closing zero: for a class "Button" a buffer of 4 units receives
    // "But" and the answer is 3.
    int n = std::min(static_cast<int>(w->cls->name.size()), bufferLength - 1);
    std::copy_n(w->cls->name.data(), n, buffer);
    buffer[n] = 0;
    return n;
}

// Checks come first, so a refused call leaves no trace. Then the window is entered in the tables,
// and WM_NCCREATE, WM_CREATE, WM_SIZE and WM_MOVE are sent in that order before it is maximized or
// shown. Each handler may destroy the window, so the handle is tested again after each message.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    WindowSystem& system = ws();
    if (!system.display()) return nullptr;
    if (!className) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto it = system.classes.find(compat::detail::FoldCase(className));
    if (it == system.classes.end()) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    if (style & WS_CHILD) {
        SetLastError(ERROR_NOT_SUPPORTED); // every window of this layer is a top-level window
        return nullptr;
    }
    HWND owner = nullptr;
    // The desktop as parent means no owner, the same as null.
    if (parent && !system.isDesktop(parent)) {
        if (!system.find(parent)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        owner = parent;
    }

    auto data = std::make_unique<WindowData>();
    WindowData& w = *data;
    w.handle = system.newHandle();
    w.cls = it->second;
    w.proc = w.cls->proc;
    w.title = compat::detail::FromWide(windowName);
    // These four bits describe state, which lives in fields of its own (visible, enabled,
    // maximized, minimized). Keeping them in style too would let the two disagree;
    // GetWindowLongPtrW adds state bits back when asked.
    w.style = style & ~(WS_VISIBLE | WS_DISABLED | WS_MAXIMIZE | WS_MINIMIZE);
    w.exStyle = exStyle;
    w.owner = owner;
    w.menu = menu;
    w.instance = instance;
    w.enabled = !(style & WS_DISABLED);
    w.extra.assign(static_cast<size_t>(w.cls->wndExtra), 0);
    // A default x also replaces y, and a default width also replaces height, whatever was passed
    // for them. With both defaults the rectangle is 64,64 to 704,544.
    if (x == CW_USEDEFAULT) x = y = 64;
    if (width == CW_USEDEFAULT) {
        width = 640;
        height = 480;
    }
    w.rect = RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
    w.restoreRect = w.rect;
    HWND handle = w.handle;
    // The table takes ownership before the first message goes out, because the window procedure
    // will use the handle in calls that look it up.
    system.windows[handle] = std::move(data);
    system.raise(handle);
    system.backend()->windowCreated(*system.find(handle));

    // The handlers get the position and size with defaults already filled in (cx is 640, not
    // CW_USEDEFAULT), but the style as the caller gave it, with WS_VISIBLE and the other state
    // bits.
    CREATESTRUCTW cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = owner;
    cs.cx = width;
    cs.cy = height;
    cs.x = x;
    cs.y = y;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // Zero from WM_NCCREATE or -1 from WM_CREATE cancels the creation. The window is already in
    // the tables, so it has to leave through DestroyWindow, and its procedure gets WM_DESTROY and
    // WM_NCDESTROY as well.
    if (!SendMessageW(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (!IsWindow(handle) || SendMessageW(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (!IsWindow(handle)) return nullptr;
    // Looked up anew: the reference w from above may point to a freed window once a handler has
    // run.
    WindowData* made = system.find(handle);
    SendMessageW(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(made->clientWidth(), made->clientHeight()));
    if (!IsWindow(handle)) return nullptr;
    made = system.find(handle);
    // The coordinates are cut to 16 bits each. A left edge of -10 is packed as 0xFFF6, and
    // GET_X_LPARAM reads it back as -10.
    SendMessageW(handle, WM_MOVE, 0, MAKELPARAM(made->rect.left, made->rect.top));
    // Maximizing comes before showing, so the window first appears at its full size.
    if (style & WS_MAXIMIZE) maximize(handle);
    if ((style & WS_VISIBLE) && IsWindow(handle)) showNow(handle, true);
    return IsWindow(handle) ? handle : nullptr;
}

// Order matters here: owned windows go first, then input state and timers, then the two farewell
// messages while the window can still be looked up, and the table entry last. Handlers run at
// several points, so w is fetched again after them.
BOOL DestroyWindow(HWND window) {
    WindowSystem& system = ws();
    WindowData* w = windowOrError(window);
    if (!w) return FALSE;
    // A handler of WM_DESTROY may call DestroyWindow again on the same window. The flag ends that
    // second call at once instead of tearing the window down twice.
    if (w->destroying) return TRUE;
    w->destroying = true;

    // Owned windows go first, as on the platform.
    std::vector<HWND> owned;
    // The owned handles are collected first because each destruction takes entries out of zorder,
    // which must not happen while this loop walks over it.
    for (HWND h : system.zorder)
        if (WindowData* o = system.find(h); o && o->owner == window) owned.push_back(h);
    for (HWND h : owned) DestroyWindow(h);

    // The window is hidden directly, without WM_SHOWWINDOW, so the procedure gets no message that
    // asks it to act on a mere hide.
    if ((w = system.find(window)) && w->visible) {
        w->visible = false;
        if (system.backend()) system.backend()->windowHidden(*w);
    }
    if (system.capture == window) ReleaseCapture();
    if (system.focus == window) system.moveFocusAway(window);
    // When no other window took the focus over, it is cleared here, and the window gets its
    // WM_KILLFOCUS before WM_DESTROY.
    if (system.focus == window) SetFocus(nullptr);
    if (system.caret.window == window) system.caret = {};
    system.timers.killAll(window);

    // The window is still in the table, so handlers can read its title, extra bytes and user data.
    // WM_NCDESTROY comes last, which makes it the place to free what hangs on the window.
    SendMessageW(window, WM_DESTROY, 0, 0);
    SendMessageW(window, WM_NCDESTROY, 0, 0);

    w = system.find(window);
    if (!w) return TRUE;
    if (system.backend()) system.backend()->windowDestroyed(*w);
    // Messages still waiting for this window go now, after the handlers, which may have posted
    // more.
    system.queue.removeFor(window);
    for (auto it = system.windowDCs.begin(); it != system.windowDCs.end();)
        it = it->second == window ? system.windowDCs.erase(it) : std::next(it);
    // This drops the window's own reference. Cairo frees the pixels when the last reference is
    // gone.
    if (w->surface) cairo_surface_destroy(w->surface);
    system.zorder.erase(std::remove(system.zorder.begin(), system.zorder.end(), window), system.zorder.end());
    if (system.focus == window) system.focus = nullptr;
    // Erasing frees the WindowData, so w must not be used past this line.
    system.windows.erase(window);
    return TRUE;
}

// The desktop handle counts as a window here, so TRUE does not promise that find returns an entry
// for it.
BOOL IsWindow(HWND window) { return ws().isDesktop(window) || ws().find(window) != nullptr; }

BOOL IsWindowVisible(HWND window) {
    WindowData* w = ws().find(window);
    return w && w->visible;
}

BOOL IsWindowEnabled(HWND window) {
    WindowData* w = ws().find(window);
    return w && w->enabled;
}

// Calls the given procedure directly, past the one stored in the window. A replacement procedure
// uses it to hand messages on to the one it replaced.
LRESULT CallWindowProcW(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(window, message, wParam, lParam) : 0;
}

// What a window procedure falls back on for messages it does not handle. Several cases send a
// further message rather than act themselves, so that the window's own procedure can step in at
// each stage.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowSystem& system = ws();
    WindowData* w = system.find(window);
    if (!w) return 0;
    switch (message) {
    case WM_NCCREATE:
        // CreateWindowExW takes 0 as a refusal, so this answer lets creation go on. WM_CREATE
        // needs no case, as the default 0 is not its -1.
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // On the platform a window stays due for painting until BeginPaint has run. A window that
        // draws nothing needs this empty pair, or WM_PAINT would keep coming.
        BeginPaint(window, &ps);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_SETTEXT:
        w->title = compat::detail::FromWide(reinterpret_cast<LPCWSTR>(lParam));
        if (system.backend()) system.backend()->windowTitleChanged(*w);
        return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<LPWSTR>(lParam);
        if (!buffer || wParam == 0) return 0;
        // wParam counts the closing zero: the title "Report" with wParam 4 gives "Rep" and the
        // answer 3. The zero case has left above, so the subtraction cannot wrap round.
        size_t n = std::min(w->title.size(), static_cast<size_t>(wParam - 1));
        std::copy_n(w->title.data(), n, buffer);
        buffer[n] = 0;
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->title.size());
    case WM_SETICON: {
        HICON icon = reinterpret_cast<HICON>(lParam);
        HICON previous;
        if (wParam == ICON_BIG) {
            previous = w->bigIcon;
            w->bigIcon = icon;
        } else {
            previous = w->smallIcon;
            w->smallIcon = icon;
        }
        if (system.backend()) system.backend()->windowIconChanged(*w);
        // The icon that was there goes back to the sender, and neither icon is destroyed here. A
        // wParam other than ICON_BIG means the small one.
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? w->bigIcon : w->smallIcon);
    case WM_SETCURSOR:
        // The low word of lParam is the hit-test code. The class cursor is set just over the
        // client area; FALSE tells the sender that no cursor was chosen.
        if (LOWORD(static_cast<uintptr_t>(lParam)) == HTCLIENT && w->cls->cursor) {
            SetCursor(w->cls->cursor);
            return TRUE;
        }
        return FALSE;
    case WM_MOUSEACTIVATE:
        return (w->exStyle & WS_EX_NOACTIVATE) ? MA_NOACTIVATE : MA_ACTIVATE;
    case WM_SYSKEYDOWN:
        // Bit 29 of lParam is set while Alt is down, so this is Alt+F4 and not F4 alone. It goes
        // by way of WM_SYSCOMMAND and WM_CLOSE, either of which the window may handle to stay
        // open.
        if (wParam == VK_F4 && (lParam & (1 << 29))) SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of the command are the system's own on the platform and must be masked
        // out: 0xF063 still means SC_CLOSE, 0xF060.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            SendMessageW(window, WM_CLOSE, 0, 0);
            break;
        case SC_MAXIMIZE:
            ShowWindow(window, SW_MAXIMIZE);
            break;
        case SC_MINIMIZE:
            ShowWindow(window, SW_MINIMIZE);
            break;
        case SC_RESTORE:
            ShowWindow(window, SW_RESTORE);
            break;
        }
        return 0;
    case WM_CANCELMODE:
        if (system.capture == window) ReleaseCapture();
        return 0;
    default:
        return 0;
    }
}

namespace {

// The `size` extra bytes of a window at `index`; null, with the platform's invalid-index error,
// when they are not all there.
uint8_t* extraBytes(WindowData& w, int index, size_t size) {
    // The sign is tested before the cast, which would turn a negative index into a huge number.
    // With 8 extra bytes, 8 bytes at index 0 fit, 4 bytes at index 4 fit, and 8 bytes at index 4
    // do not.
    if (index >= 0 && static_cast<size_t>(index) + size <= w.extra.size()) return w.extra.data() + index;
    SetLastError(1413);
    return nullptr;
}

} // namespace

LONG_PTR GetWindowLongPtrW(HWND window, int index) {
    WindowData* w = windowOrError(window);
    if (!w) return 0;
    // The dialog slots have indexes from 0 up, just like extra bytes, so for a dialog they are
    // tried first. Other indexes go on to the switch below and then to the extra bytes.
    if (w->dialog && index >= 0) {
        switch (index) {
        case DWLP_MSGRESULT:
            return w->dialog->msgResult;
        case DWLP_DLGPROC:
            return reinterpret_cast<LONG_PTR>(w->dialog->proc);
        case DWLP_USER:
            return w->dialog->user;
        }
    }
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(w->owner);
    case GWLP_ID:
        return w->id;
    case GWL_STYLE:
        // State is merged back into the style here. The cast through the 32-bit LONG extends the
        // sign, so a style with the top bit set (WS_POPUP) comes back as a negative number.
        return static_cast<LONG_PTR>(static_cast<LONG>(w->style | (w->visible ? WS_VISIBLE : 0) |
                                                       (w->enabled ? 0 : WS_DISABLED) |
                                                       (w->maximized ? WS_MAXIMIZE : 0)));
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    case GWLP_USERDATA:
        return w->userData;
    }
    LONG_PTR v = 0;
    // Copied byte by byte because the index need not be aligned for a LONG_PTR. A bad index gives
    // 0, which a stored value can also be; the last error tells them apart.
    if (uint8_t* bytes = extraBytes(*w, index, sizeof v)) std::memcpy(&v, bytes, sizeof v);
    return v;
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
    WindowData* w = windowOrError(window);
    if (!w) return 0;
    // The old value is read through the getter before anything changes, so both calls agree on
    // what each index means.
    LONG_PTR old = GetWindowLongPtrW(window, index);
    if (w->dialog && index >= 0) {
        switch (index) {
        case DWLP_MSGRESULT:
            w->dialog->msgResult = value;
            return old;
        case DWLP_DLGPROC:
            w->dialog->proc = reinterpret_cast<DLGPROC>(value);
            return old;
        case DWLP_USER:
            w->dialog->user = value;
            return old;
        }
    }
    switch (index) {
    case GWLP_WNDPROC:
        // A null procedure is ignored, so the window always keeps one that can be called.
        if (value) w->proc = reinterpret_cast<WNDPROC>(value);
        return old;
    case GWLP_HINSTANCE:
        w->instance = reinterpret_cast<HINSTANCE>(value);
        return old;
    case GWLP_HWNDPARENT: {
        HWND owner = reinterpret_cast<HWND>(value);
        // An unknown handle, null or the window itself leaves the window without an owner.
        // DestroyWindow follows these links to find the windows that must go along.
        w->owner = ws().find(owner) && owner != window ? owner : nullptr;
        return old;
    }
    case GWLP_ID:
        w->id = value;
        return old;
    case GWL_STYLE:
        // Visibility and the disabled state change only through their own calls.
        w->style = static_cast<DWORD>(value) & ~(WS_VISIBLE | WS_DISABLED | WS_MAXIMIZE | WS_MINIMIZE);
        if (ws().backend()) ws().backend()->windowStyleChanged(*w);
        return old;
    case GWL_EXSTYLE:
        w->exStyle = static_cast<DWORD>(value);
        if (ws().backend()) ws().backend()->windowStyleChanged(*w);
        return old;
    case GWLP_USERDATA:
        w->userData = value;
        return old;
    }
    if (uint8_t* bytes = extraBytes(*w, index, sizeof value)) {
        std::memcpy(bytes, &value, sizeof value);
        return old;
    }
    return 0;
}

// Extra bytes are read as 4 bytes here, where GetWindowLongPtrW reads 8 on a 64-bit system: a
// window with just 4 extra bytes works with this call at index 0 but not with that one.
LONG GetWindowLongW(HWND window, int index) {
    WindowData* w = windowOrError(window);
    if (!w) return 0;
    if (index >= 0 && !w->dialog) {
        LONG v = 0;
        if (uint8_t* bytes = extraBytes(*w, index, sizeof v)) std::memcpy(&v, bytes, sizeof v);
        return v;
    }
    // Negative indexes and dialogs share the wide version. The result is cut to 32 bits, so
    // pointer values need GetWindowLongPtrW.
    return static_cast<LONG>(GetWindowLongPtrW(window, index));
}

LONG SetWindowLongW(HWND window, int index, LONG value) {
    WindowData* w = windowOrError(window);
    if (!w) return 0;
    if (index >= 0 && !w->dialog) {
        uint8_t* bytes = extraBytes(*w, index, sizeof value);
        if (!bytes) return 0;
        LONG old;
        // The old bytes are copied out before the new ones overwrite them, as the caller is owed
        // the previous value.
        std::memcpy(&old, bytes, sizeof old);
        std::memcpy(bytes, &value, sizeof value);
        return old;
    }
    return static_cast<LONG>(SetWindowLongPtrW(window, index, value));
}

BOOL SetWindowTextW(HWND window, LPCWSTR text) {
    if (!windowOrError(window)) return FALSE;
    // The text goes through the window procedure, not straight into title, so a window that keeps
    // its text elsewhere can handle the message. Such a handler must answer nonzero for this call
    // to report success.
    return SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}

int GetWindowTextW(HWND window, LPWSTR buffer, int bufferLength) {
    if (!windowOrError(window) || !buffer || bufferLength <= 0) return 0;
    // The procedure writes the text and the closing zero. On the early return above the buffer is
    // left untouched, so the caller must not read it after a 0 without having set it first.
    return static_cast<int>(SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(bufferLength),
                                         reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND window) {
    if (!windowOrError(window)) return 0;
    return static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
}

HWND GetParent(HWND window) {
    WindowData* w = windowOrError(window);
    if (!w) return nullptr;
    // Just a popup reports its owner here. For another window with an owner the answer is null,
    // and GWLP_HWNDPARENT is the way to ask.
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND GetDesktopWindow() { return WindowSystem::desktopHandle(); }

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
    if (!proc) return FALSE;
    // The callback may create, destroy or restack windows, so the walk goes over a copy. Windows
    // made during the walk are not visited.
    std::vector<HWND> snapshot = ws().zorder;
    for (HWND h : snapshot) {
        if (!ws().find(h)) continue; // destroyed by an earlier callback
        // FALSE covers both a callback that ended the walk early and a missing callback, so it
        // need not mean an error.
        if (!proc(h, lParam)) return FALSE;
    }
    return TRUE;
}

DWORD GetWindowThreadProcessId(HWND window, DWORD* processId) {
    if (!IsWindow(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (processId) *processId = static_cast<DWORD>(getpid());
    // This is the id of the calling thread, asked at the time of the call; no thread is recorded
    // per window.
    return static_cast<DWORD>(gettid());
}

BOOL SetMenu(HWND window, HMENU menu) {
    WindowData* w = windowOrError(window);
    if (!w) return FALSE;
    w->menu = menu;
    // The bar shows (or goes) with the call, as the window's frame is laid anew at once.
    DrawMenuBar(window);
    return TRUE;
}

HMENU GetMenu(HWND window) {
    WindowData* w = ws().find(window);
    return w ? w->menu : nullptr;
}

// Works through the flags in a fixed order: frame, z-order, rectangle, then visibility and
// activation. By the time a window is shown or activated it is already in its final place.
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    WindowSystem& system = ws();
    WindowData* w = windowOrError(window);
    if (!w) return FALSE;
    if (flags & SWP_FRAMECHANGED) {
        if (system.backend()) system.backend()->windowStyleChanged(*w);
    }
    if (!(flags & SWP_NOZORDER)) {
        if (insertAfter == HWND_TOPMOST) {
            // Being topmost is kept as a bit of exStyle, so GWL_EXSTYLE reports it, and
            // HWND_NOTOPMOST takes it away again.
            w->exStyle |= WS_EX_TOPMOST;
            system.raise(window);
            if (system.backend()) system.backend()->windowStyleChanged(*w);
        } else if (insertAfter == HWND_NOTOPMOST) {
            w->exStyle &= ~WS_EX_TOPMOST;
            system.raise(window);
            if (system.backend()) system.backend()->windowStyleChanged(*w);
        } else if (insertAfter == HWND_BOTTOM) {
            system.lower(window);
        } else if (insertAfter == HWND_TOP) {
            system.raise(window);
            if (system.backend()) system.backend()->windowRaised(*w);
        } else if (system.find(insertAfter)) {
            auto& z = system.zorder;
            z.erase(std::remove(z.begin(), z.end(), window), z.end());
            z.insert(std::find(z.begin(), z.end(), insertAfter) + 1, window);
        }
    }
    if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE)) {
        RECT r = w->rect;
        if (!(flags & SWP_NOMOVE)) {
            // The far edges are worked out while left and top still hold the old corner. Moving
            // 64,64 to 704,544 to 100,50 gives right 100 + 640 = 740 and bottom 50 + 480 = 530;
            // setting left first would change the width.
            r.right = x + (r.right - r.left);
            r.bottom = y + (r.bottom - r.top);
            r.left = x;
            r.top = y;
        }
        if (!(flags & SWP_NOSIZE)) {
            // Uses the corner after any move, so one call can move and resize. Negative sizes
            // become 0.
            r.right = r.left + std::max(0, width);
            r.bottom = r.top + std::max(0, height);
        }
        // Placing a window by hand ends the maximized state, so a later restore does not bring
        // back the older rectangle.
        w->maximized = false;
        system.setRect(window, r, SIZE_RESTORED, false, (flags & SWP_FRAMECHANGED) != 0);
    } else if (flags & SWP_FRAMECHANGED) {
        // With SWP_FRAMECHANGED alone the rectangle and the maximized state stay as they are.
        system.setRect(window, w->rect, w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED, false, true);
    }
    if (!IsWindow(window)) return TRUE;
    // Showing wins when both flags are given. With neither, a window already visible is activated
    // unless SWP_NOACTIVATE is set, so a plain move also takes the focus.
    if (flags & SWP_SHOWWINDOW) showNow(window, !(flags & SWP_NOACTIVATE));
    else if (flags & SWP_HIDEWINDOW) hideNow(window);
    else if (!(flags & SWP_NOACTIVATE) && IsWindowVisible(window)) activate(window);
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    // The null for the window to insert after is never read, because SWP_NOZORDER skips that step.
    // The focus stays where it is.
    return SetWindowPos(window, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : SWP_NOREDRAW));
}

// The answer is whether the window was visible before, not whether the call worked: showing a
// hidden window gives FALSE.
BOOL ShowWindow(HWND window, int command) {
    WindowData* w = windowOrError(window);
    if (!w) return FALSE;
    BOOL wasVisible = w->visible;
    switch (command) {
    case SW_HIDE:
        hideNow(window);
        break;
    case SW_SHOWMAXIMIZED:
        // Shown first without activation, then sized, then activated. The last call finds the
        // window visible and merely activates it, so WM_SETFOCUS arrives when the size is final.
        showNow(window, false);
        maximize(window);
        showNow(window, true);
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        showNow(window, false);
        // A minimized window keeps visible set. Minimizing it again does nothing, so WM_SIZE with
        // SIZE_MINIMIZED is sent once per change.
        if ((w = ws().find(window)) && !w->minimized) {
            w->minimized = true;
            if (ws().backend()) ws().backend()->windowMinimized(*w);
            SendMessageW(window, WM_SIZE, SIZE_MINIMIZED, 0);
            if (ws().focus == window) ws().moveFocusAway(window);
        }
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
        showNow(window, false);
        restore(window);
        showNow(window, true);
        break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
        showNow(window, false);
        break;
    case SW_SHOW:
    default:
        showNow(window, true);
        break;
    }
    // Looked up again because the commands above send messages that may have closed the window.
    // The menu bars hear of it just when visibility really changed.
    if ((w = ws().find(window)) && w->visible != wasVisible) compat::detail::MenuBarsWindowChanged(window);
    return wasVisible;
}

// The answer is whether the window was disabled before the call, so enabling a disabled window
// gives TRUE.
BOOL EnableWindow(HWND window, BOOL enable) {
    WindowSystem& system = ws();
    WindowData* w = windowOrError(window);
    if (!w) return FALSE;
    BOOL wasDisabled = !w->enabled;
    // No change means no WM_ENABLE and no loss of capture or focus.
    if ((enable != FALSE) == w->enabled) return wasDisabled;
    if (!enable) {
        // Sent while the window is still enabled, so it can end a drag or another mode first. The
        // handler may close the window, hence the lookup that follows.
        SendMessageW(window, WM_CANCELMODE, 0, 0);
        if (!(w = system.find(window))) return wasDisabled;
        w->enabled = false;
        if (system.capture == window) ReleaseCapture();
        if (system.focus == window) SetFocus(nullptr); // a disabled window cannot hold the focus
    } else {
        w->enabled = true;
    }
    if (system.find(window)) SendMessageW(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL BringWindowToTop(HWND window) {
    WindowData* w = windowOrError(window);
    if (!w) return FALSE;
    // Raising does not depend on whether the window can be activated: a disabled one comes to the
    // front without the focus, and a hidden one just changes its place in the order.
    ws().raise(window);
    if (ws().backend()) ws().backend()->windowRaised(*w);
    if (w->visible) activate(window);
    return TRUE;
}

// TRUE says that the handle was good, not that the window now has the focus.
BOOL SetForegroundWindow(HWND window) { return BringWindowToTop(window); }

// Foreground, active and focused window are one and the same in this layer, since it has no child
// windows that could hold the focus inside another. Null when no window has it.
HWND GetForegroundWindow() { return ws().focus; }

HWND GetActiveWindow() { return ws().focus; }

namespace {

// The desktop's client area and window rectangle are both the whole screen.
BOOL queryRect(HWND window, RECT* rect, bool client) {
    if (!rect) return FALSE;
    if (ws().isDesktop(window)) {
        *rect = ws().screenRect();
        return TRUE;
    }
    WindowData* w = windowOrError(window);
    if (!w) return FALSE;
    *rect = client ? RECT{0, 0, w->clientWidth(), w->clientHeight()} : w->rect;
    return TRUE;
}

// Client and screen points differ by the client area's corner (`sign` +1 to the screen, -1 back);
// the desktop's corner is the screen's own.
BOOL shiftPoint(HWND window, POINT* point, int sign) {
    if (!point) return FALSE;
    if (ws().isDesktop(window)) return TRUE;
    WindowData* w = windowOrError(window);
    if (!w) return FALSE;
    // For a window at 64,64 the client point 10,5 becomes 74,69 on the screen, and the other sign
    // leads back to 10,5. No frame width enters, as the corner of rect is the client area's
    // corner.
    point->x += sign * w->rect.left;
    point->y += sign * w->rect.top;
    return TRUE;
}

} // namespace

BOOL GetClientRect(HWND window, RECT* rect) {
    return queryRect(window, rect, true);
}

BOOL GetWindowRect(HWND window, RECT* rect) {
    return queryRect(window, rect, false);
}

BOOL ClientToScreen(HWND window, POINT* point) {
    return shiftPoint(window, point, 1);
}

BOOL ScreenToClient(HWND window, POINT* point) {
    return shiftPoint(window, point, -1);
}

// Answers the window that had the focus before. Null can mean that there was none or that the
// request was refused, and after a refusal the focus is unchanged.
HWND SetFocus(HWND window) {
    WindowSystem& system = ws();
    HWND old = system.focus;
    if (!system.find(old)) old = nullptr;
    if (!window) {
        system.focus = nullptr;
        if (old) SendMessageW(old, WM_KILLFOCUS, 0, 0);
        return old;
    }
    WindowData* w = windowOrError(window);
    // A window being destroyed is refused, so a handler of its last messages cannot give it the
    // focus back just before it disappears.
    if (!w || !w->enabled || w->destroying) return nullptr;
    if (old == window) return old;
    // The focus moves before the messages go out, so that a window which closes itself on losing
    // the focus (a tooltip) does not pull it back.
    system.focus = window;
    system.raise(window);
    if (system.backend()) system.backend()->windowFocused(*w);
    if (old) SendMessageW(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    // The handler of WM_KILLFOCUS may have moved the focus on or closed this window. WM_SETFOCUS
    // is sent just when the window still holds the focus.
    if (system.focus == window && system.find(window))
        SendMessageW(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus() { return ws().focus; }

HWND SetCapture(HWND window) {
    WindowSystem& system = ws();
    HWND old = system.capture;
    // An unknown handle, null included, leaves the capture as it was; ReleaseCapture is the call
    // that ends it.
    WindowData* w = windowOrError(window);
    if (!w) return old;
    system.capture = window;
    // The new holder is stored before the old one is told, so GetCapture already gives the new
    // window inside that handler.
    if (old && old != window && system.find(old))
        SendMessageW(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
    if (system.backend()) system.backend()->captureMouse(true);
    return old;
}

BOOL ReleaseCapture() {
    WindowSystem& system = ws();
    HWND old = system.capture;
    // Cleared before the message is sent: a WM_CAPTURECHANGED handler that calls ReleaseCapture
    // itself then finds no holder, and the two do not call each other without end.
    system.capture = nullptr;
    if (system.backend()) system.backend()->captureMouse(false);
    if (old && system.find(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return ws().capture; }

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    compat::detail::Backend* b = ws().display();
    if (!b) return FALSE;
    // When the display cannot tell the position, the one the input state last recorded is used.
    if (!b->cursorPos(*point)) *point = ws().input.cursor();
    return TRUE;
}

SHORT GetKeyState(int virtualKey) { return ws().input.keyState(virtualKey); }

UINT GetDoubleClickTime() { return 500; }

// There is one monitor, so the virtual screen equals the screen. Frame, icon and click sizes are
// fixed numbers that do not follow the desktop's theme, and an unknown index gives 0.
int GetSystemMetrics(int index) {
    RECT s = ws().screenRect();
    RECT a = ws().workArea();
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
        return s.right - s.left;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
        return s.bottom - s.top;
    case SM_XVIRTUALSCREEN:
        return s.left;
    case SM_YVIRTUALSCREEN:
        return s.top;
    case SM_CXFULLSCREEN:
    case SM_CXMAXIMIZED:
        // Taken from the work area, the same rectangle that maximize gives a window, so the two
        // agree.
        return a.right - a.left;
    case SM_CYFULLSCREEN:
    case SM_CYMAXIMIZED:
        return a.bottom - a.top;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return 17;
    case SM_CYCAPTION:
        return 23;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXFIXEDFRAME:
    case SM_CYFIXEDFRAME:
        return 3;
    case SM_CXSIZEFRAME:
    case SM_CYSIZEFRAME:
        return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYMENU:
        return 20;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_MOUSEWHEELPRESENT:
    case SM_CMONITORS:
        return 1;
    default:
        return 0;
    }
}
