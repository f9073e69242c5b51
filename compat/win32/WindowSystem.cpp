/*
 * Starts the display back end, headless or SDL, and keeps the stacking order, focus, rectangles
 * and pixel surfaces of the windows shown on it. Operations go from a handle through find to the
 * window's data, and look it up again after sending a message, because a handler can destroy the
 * window. Drawing passes two stages: invalidate collects the area to repaint, and requestPresent
 * shows finished pixels at once or leaves them marked for presentOverdue or presentPending. raise
 * and lower keep topmost windows ahead of ordinary ones in zorder. After shutdown, start can run
 * again.
 */
#include "compat/win32/WindowSystem.h"

#include <algorithm>
#include <cstdlib>

#include "compat/Utf8.h"
#include "compat/win32/Backend.h"
#include "compat/win32/MenuInternal.h"
#include "compat/win32/SurfaceDC.h"

namespace compat::detail {

WindowSystem& WindowSystem::get() {
    static WindowSystem* system = new WindowSystem(); // lives to the end, after static destructors
    return *system;
}

// Returns an empty text on success, also when a back end already runs, and otherwise the message
// for the user. A direct call after a failure tries again, since only display() looks at
// triedStart_.
std::string WindowSystem::start() {
    if (backend_) return {};
    triedStart_ = true;
    startError_.clear();
    const char* selected = std::getenv("CORVANTA_DISPLAY");
    std::string choice = selected ? selected : "";
    const std::string wayOut = "set CORVANTA_DISPLAY=headless to run without a screen";
    if (choice == "headless") {
        backend_ = MakeHeadlessBackend();
    } else if (choice == "sdl" || choice.empty()) {
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // Only the default choice is refused for lack of a display variable. An explicit "sdl"
        // goes straight to SDL, which then succeeds or reports its own error. A variable that is
        // set but empty counts as missing.
        if (choice.empty() && !(x11 && *x11) && !(wayland && *wayland)) {
            startError_ = "Corvanta cannot open its windows: no display was found (neither DISPLAY nor "
                          "WAYLAND_DISPLAY is set). Start it inside a graphical session (X11 or Wayland), "
                          "or " + wayOut + ".";
        } else {
            std::string error;
            backend_ = MakeSdlBackend(error);
            if (!backend_)
                startError_ = "Corvanta cannot open its windows: the display could not be opened (" + error +
                              "). Check DISPLAY or WAYLAND_DISPLAY, or " + wayOut + ".";
        }
    } else {
        startError_ = "Corvanta cannot open its windows: CORVANTA_DISPLAY is \"" + choice +
                      "\", which is neither \"sdl\" nor \"headless\". Set CORVANTA_DISPLAY=sdl for real "
                      "windows, or " + wayOut + ".";
    }
    // Input state left from an earlier back end must not carry over into the new one.
    if (backend_) input.reset();
    return startError_;
}

// A failed start is not repeated on each call: later calls just set the error and return null,
// until start() is called directly or shutdown() clears triedStart_.
Backend* WindowSystem::display() {
    if (!backend_ && !triedStart_) start();
    if (!backend_) SetLastError(ERROR_NO_DISPLAY);
    return backend_.get();
}

// The windows go first, because destroyAllSilently still has to tell the back end about each of
// them; backend_ is therefore released only near the end.
void WindowSystem::shutdown() {
    destroyAllSilently();
    classes.clear();
    timers.clear();
    queue.clear();
    caret = {};
    focus = nullptr;
    capture = nullptr;
    cursor = nullptr;
    idleHandler = nullptr;
    input.reset();
    FreeClipboard();
    ResetMessageBoxes();
    ResetMenuScript();
    backend_.reset();
    triedStart_ = false;
    startError_.clear();
}

WindowData* WindowSystem::find(HWND window) {
    if (!window) return nullptr;
    auto it = windows.find(window);
    return it == windows.end() ? nullptr : it->second.get();
}

// Handles rise in steps of 4, the first being 0x20004, above the desktop's 0x10010. shutdown
// leaves the counter alone, so a stale handle does not come to mean a newer window.
HWND WindowSystem::newHandle() {
    nextHandle_ += 4;
    return reinterpret_cast<HWND>(nextHandle_);
}

void WindowSystem::raise(HWND window) {
    WindowData* w = find(window);
    if (!w) return;
    // Taken out before the insertion point is sought, so the window is neither listed twice nor
    // found as its own neighbour.
    zorder.erase(std::remove(zorder.begin(), zorder.end(), window), zorder.end());
    auto at = zorder.begin();
    if (!(w->exStyle & WS_EX_TOPMOST)) {
        // An ordinary window goes in front of the first ordinary one: with T topmost, raising B in
        // [T, A, B] gives [T, B, A]. If no ordinary window is left, the search ends at the back of
        // the list.
        at = std::find_if(zorder.begin(), zorder.end(), [this](HWND h) {
            WindowData* o = find(h);
            return o && !(o->exStyle & WS_EX_TOPMOST);
        });
    }
    zorder.insert(at, window);
    // Owned windows stay above their owner: raise them lowest first, so their order is kept.
    std::vector<HWND> owned;
    // With A and B owned by W, raising W in [X, A, B, W] first gives [W, X, A, B]. The backward
    // walk collects B, then A, and raising them in that order ends at [A, B, W, X].
    for (auto it = zorder.rbegin(); it != zorder.rend(); ++it) {
        WindowData* o = find(*it);
        if (o && o->owner == window) owned.push_back(*it);
    }
    for (HWND h : owned) raise(h);
}

// An ordinary window goes to the very end; a topmost one stops just before the first ordinary
// window, so it stays above all of those.
void WindowSystem::lower(HWND window) {
    WindowData* w = find(window);
    if (!w) return;
    zorder.erase(std::remove(zorder.begin(), zorder.end(), window), zorder.end());
    auto at = zorder.end();
    if (w->exStyle & WS_EX_TOPMOST) {
        at = std::find_if(zorder.begin(), zorder.end(), [this](HWND h) {
            WindowData* o = find(h);
            return o && !(o->exStyle & WS_EX_TOPMOST);
        });
    }
    zorder.insert(at, window);
}

// Right and bottom edges are exclusive: a window from 0 to 100 contains x = 99 but not 100, so
// adjoining windows never both claim a point. Disabled windows are found too.
HWND WindowSystem::windowAt(POINT p) const {
    for (HWND h : zorder) {
        auto it = windows.find(h);
        if (it == windows.end()) continue;
        const WindowData& w = *it->second;
        if (w.visible && !w.minimized && p.x >= w.rect.left && p.x < w.rect.right && p.y >= w.rect.top &&
            p.y < w.rect.bottom)
            return h;
    }
    return nullptr;
}

// Climbs the owner chain, so indirect ownership counts, while a window does not count as owning
// itself. The limit of 64 steps ends the walk even if the chain loops.
bool WindowSystem::isOwnedBy(HWND window, HWND owner) const {
    int depth = 0;
    for (HWND h = window; h && depth < 64; ++depth) {
        auto it = windows.find(h);
        if (it == windows.end()) return false;
        h = it->second->owner;
        if (h == owner) return true;
    }
    return false;
}

// Modal windows are searched from the back, so the innermost comes first. If nothing qualifies in
// either search, the focus stays where it is.
void WindowSystem::activateModalFor(HWND disabledWindow) {
    // An ownerless modal window (the chooser of a printout) is owned by nobody: the search below
    // missed it and focused the screen behind it, which then took Enter and hid the chooser.
    for (auto it = modalWindows.rbegin(); it != modalWindows.rend(); ++it) {
        WindowData* w = find(*it);
        if (w && w->visible && w->enabled && *it != disabledWindow) {
            BringWindowToTop(*it);
            SetFocus(*it);
            return;
        }
    }
    for (HWND h : std::vector<HWND>(zorder)) {
        WindowData* w = find(h);
        if (w && w->visible && w->enabled && !(w->exStyle & WS_EX_NOACTIVATE) && isOwnedBy(h, disabledWindow)) {
            BringWindowToTop(h);
            SetFocus(h);
            return;
        }
    }
}

// Prefers the owner, then the frontmost usable window, and clears the focus when there is none.
// `from` is excluded explicitly because it may still be visible and enabled at this point.
void WindowSystem::moveFocusAway(HWND from) {
    auto usable = [&](HWND h) {
        WindowData* w = find(h);
        return w && h != from && w->visible && w->enabled && !w->destroying && !w->minimized &&
               !(w->exStyle & WS_EX_NOACTIVATE);
    };
    HWND next = nullptr;
    if (WindowData* w = find(from); w && usable(w->owner)) next = w->owner;
    if (!next) {
        for (HWND h : zorder)
            if (usable(h)) {
                next = h;
                break;
            }
    }
    SetFocus(next);
}

void WindowSystem::setRect(HWND window, const RECT& requested, WPARAM sizeKind, bool fromDisplay, bool forceSize) {
    WindowData* w = find(window);
    if (!w) return;
    RECT r = requested;
    // An inverted rectangle becomes empty instead of getting a negative size: left 100 and right
    // 40 give right 100, width 0.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    RECT old = w->rect;
    // Stored before anything is sent, so the surface, the back end and the message handlers all
    // work with the new rectangle.
    w->rect = r;
    bool sized = (old.right - old.left) != (r.right - r.left) || (old.bottom - old.top) != (r.bottom - r.top);
    bool moved = old.left != r.left || old.top != r.top;
    if (sized) {
        // Pixels made already follow the size at once, keeping what they show.
        if (w->surface) ensureSurface(*w);
        invalidate(*w, nullptr, true);
    }
    if (!fromDisplay && (sized || moved) && backend_) backend_->windowMoved(*w);
    // forceSize sends WM_SIZE even when the size is unchanged. From here on `w` may dangle, since
    // the handler can destroy the window; the steps below therefore ask find again and use only
    // the local rectangles.
    if (sized || forceSize)
        SendMessageW(window, WM_SIZE, sizeKind, MAKELPARAM(r.right - r.left, r.bottom - r.top));
    if (moved && find(window)) SendMessageW(window, WM_MOVE, 0, MAKELPARAM(r.left, r.top));
    if ((sized || moved) && find(window)) MenuBarsWindowChanged(window);
}

void WindowSystem::ensureSurface(WindowData& w) {
    // An empty client area still gets a 1 x 1 surface, so callers always have something to draw
    // on.
    int cw = std::max(1, w.clientWidth());
    int ch = std::max(1, w.clientHeight());
    if (w.surface && cairo_image_surface_get_width(w.surface) == cw && cairo_image_surface_get_height(w.surface) == ch)
        return;
    // White is the window colour, until the window paints.
    cairo_surface_t* made = CreatePixelSurface(CAIRO_FORMAT_ARGB32, cw, ch, true);
    cairo_t* cr = cairo_create(made);
    if (w.surface) {
        // SOURCE copies the old pixels with their alpha instead of blending them over the fresh
        // surface. They stay anchored at the top left, so shrinking cuts off the right and bottom.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, w.surface, 0, 0);
        cairo_paint(cr);
        cairo_surface_destroy(w.surface); // contexts still drawing on it hold their own reference
    }
    cairo_destroy(cr);
    w.surface = made;
}

// Takes client coordinates; a null rect means the whole client area. Pending areas merge into one
// bounding box: (0,0,10,10) and (50,50,60,60) become (0,0,60,60). An erase request, once made, is
// not undone by a later call without one.
void WindowSystem::invalidate(WindowData& w, const RECT* rect, bool erase) {
    RECT r{0, 0, w.clientWidth(), w.clientHeight()};
    if (rect) {
        r.left = std::max(r.left, rect->left);
        r.top = std::max(r.top, rect->top);
        r.right = std::min(r.right, rect->right);
        r.bottom = std::min(r.bottom, rect->bottom);
    }
    if (r.right <= r.left || r.bottom <= r.top) return;
    if (w.needsPaint) {
        w.updateRect.left = std::min(w.updateRect.left, r.left);
        w.updateRect.top = std::min(w.updateRect.top, r.top);
        w.updateRect.right = std::max(w.updateRect.right, r.right);
        w.updateRect.bottom = std::max(w.updateRect.bottom, r.bottom);
    } else {
        // With no paint pending, updateRect may hold an old area, so it is replaced and not
        // merged.
        w.updateRect = r;
    }
    w.needsPaint = true;
    w.needsErase = w.needsErase || erase;
}

namespace {

// Several copies to the screen in a row (one per repainted control) are shown together.
constexpr std::chrono::milliseconds presentBatch(30);

} // namespace

// The first copy is shown at once and those within the next 30 ms only set the flag. After a
// present at 0 ms, a copy at 10 ms waits, and one at 35 ms is shown directly and covers the
// waiting one.
void WindowSystem::requestPresent(WindowData& w) {
    if (!backend_ || !backend_->presentsPixels() || !w.visible) return;
    auto now = std::chrono::steady_clock::now();
    if (now - w.lastPresent >= presentBatch) {
        w.lastPresent = now;
        w.presentPending = false;
        backend_->present(w);
    } else {
        w.presentPending = true;
    }
}

void WindowSystem::presentOverdue() {
    if (!backend_ || !backend_->presentsPixels()) return;
    const auto now = std::chrono::steady_clock::now();
    // Walks a copy of the order and looks up each handle afresh, so the loop stays valid if zorder
    // or the windows change during a present.
    for (HWND h : std::vector<HWND>(zorder)) {
        WindowData* w = find(h);
        if (w && w->visible && w->presentPending && now - w->lastPresent >= presentBatch) {
            w->presentPending = false;
            w->lastPresent = now;
            backend_->present(*w);
        }
    }
}

// Unlike presentOverdue, shows every marked visible window however recent its last present. A
// hidden window keeps its mark.
void WindowSystem::presentPending() {
    if (!backend_ || !backend_->presentsPixels()) return;
    for (HWND h : std::vector<HWND>(zorder)) {
        WindowData* w = find(h);
        if (w && w->visible && w->presentPending) {
            w->presentPending = false;
            w->lastPresent = std::chrono::steady_clock::now();
            backend_->present(*w);
        }
    }
}

// Sends no window messages. The surface is a raw pointer that WindowData does not free, so it is
// released here before the map is cleared. Focus, capture and caret are left for the caller to
// reset.
void WindowSystem::destroyAllSilently() {
    for (auto& [dc, window] : windowDCs) DeleteSurfaceDC(dc);
    windowDCs.clear();
    for (auto& [h, w] : windows) {
        if (backend_) backend_->windowDestroyed(*w);
        if (w->surface) cairo_surface_destroy(w->surface);
    }
    windows.clear();
    zorder.clear();
}

// Can start the display as a side effect; without one the rectangle is empty and ERROR_NO_DISPLAY
// is set.
RECT WindowSystem::screenRect() {
    Backend* b = display();
    return b ? b->screen() : RECT{0, 0, 0, 0};
}

RECT WindowSystem::workArea() {
    Backend* b = display();
    return b ? b->workArea() : RECT{0, 0, 0, 0};
}

std::string ToUtf8(const std::u16string& text) { return compat::Utf16ToUtf8(text); }

std::u16string FromUtf8(const std::string& text) { return compat::Utf8ToUtf16(text); }

std::u16string FromWide(LPCWSTR text) { return text ? std::u16string(text) : std::u16string(); }

std::u16string ShownTitle(const std::u16string& title) { return title.empty() ? FromUtf8(kProgramName) : title; }

// Folds only A to Z, independent of the locale; an accented capital stays as it is, so class names
// differing only there remain distinct.
std::u16string FoldCase(const std::u16string& text) {
    std::u16string out = text;
    for (auto& c : out)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

PangoLayout* CreateTextLayout(cairo_t* cr, const std::u16string& text, const char* font) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, description);
    // Pango keeps its own copies of the description and the text, so neither has to outlive this
    // function. The length passed below counts UTF-8 bytes, not characters.
    pango_font_description_free(description);
    const std::string utf8 = ToUtf8(text);
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    return layout;
}

void EnsureWindowClass(const char16_t* name, WNDPROC proc, UINT style, bool arrowCursor) {
    WNDCLASSEXW probe;
    // Only the existence of the class matters. If the name is taken, its procedure and style stay,
    // and the arguments of this call have no effect.
    if (GetClassInfoExW(nullptr, name, &probe)) return;
    WNDCLASSEXW wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    if (arrowCursor) wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

bool NextModalMessage(MSG& msg, ModalQuit& quit) {
    // The result has three cases: positive for a message, 0 for WM_QUIT and negative for an error.
    // Only 0 fills `quit`, so after an error repost() does not post a quit nobody asked for.
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
        quit.quit = true;
        quit.code = static_cast<int>(msg.wParam);
    }
    return got > 0;
}

} // namespace compat::detail
