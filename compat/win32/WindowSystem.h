// Inside the windowing layer: the windows, classes, z-order, focus, capture and caret of the one
// user-interface thread, with the queue, the timers and the input translation beside them. The
// Win32 calls, both display back ends and the message box all work on this one object.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "compat/win32/Display.h"
#include "compat/win32/Timer.h"
#include "compat/win32/Window.h"
#include "compat/win32/WindowInput.h"
#include "compat/win32/WindowQueue.h"

namespace compat::detail {

class Backend;

struct WindowClass {
    std::u16string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int clsExtra = 0;
    int wndExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON iconSmall = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    ATOM atom = 0;
};

// The extra state of a window made from a dialog template.
struct DialogState {
    DLGPROC proc = nullptr;
    LONG_PTR msgResult = 0;
    LONG_PTR user = 0;
    bool ended = false;
    INT_PTR result = 0;
};

struct WindowData {
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> cls;
    WNDPROC proc = nullptr;
    std::u16string title;
    DWORD style = 0; // without WS_VISIBLE and WS_DISABLED, which `visible` and `enabled` hold
    DWORD exStyle = 0;
    HWND owner = nullptr;
    HMENU menu = nullptr;
    HINSTANCE instance = nullptr;
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    std::vector<uint8_t> extra;
    RECT rect;        // the client area in screen coordinates
    RECT restoreRect; // where a maximised window goes back to
    bool maximized = false;
    bool minimized = false;
    bool visible = false;
    bool enabled = true;
    bool destroying = false;
    bool needsPaint = false;
    bool needsErase = false;
    RECT updateRect;
    // The pixels, at the client size (at least 1 x 1), made when first asked for (through
    // WindowSystem::surfaceOf), so that a window sized and shown before it paints makes them once.
    // A resize replaces the surface; the window's device contexts follow it.
    cairo_surface_t* surface = nullptr;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    std::unique_ptr<DialogState> dialog;
    void* native = nullptr; // the back end's window
    bool presentPending = false;
    std::chrono::steady_clock::time_point lastPresent;

    int clientWidth() const { return rect.right - rect.left; }
    int clientHeight() const { return rect.bottom - rect.top; }
};

struct CaretData {
    HWND window = nullptr;
    int width = 0;
    int height = 0;
    POINT pos;
    int hideCount = 0;
    bool visible() const { return window && hideCount == 0; }
};

struct IconData {
    cairo_surface_t* image = nullptr; // ARGB32, premultiplied
    int systemCursorId = 0;           // the IDC_ number of a system cursor, else 0
};

class WindowSystem {
public:
    static WindowSystem& get();

    // The back end, started on first use; null (with ERROR_NO_DISPLAY) when none can start.
    Backend* display();
    std::string start();
    void shutdown();
    Backend* backend() const { return backend_.get(); }

    WindowData* find(HWND window);
    bool isDesktop(HWND window) const { return window == desktopHandle(); }
    static HWND desktopHandle() { return reinterpret_cast<HWND>(static_cast<uintptr_t>(0x10010)); }
    HWND newHandle();

    // Classes keyed by their name folded to lower case.
    std::map<std::u16string, std::shared_ptr<WindowClass>> classes;
    std::unordered_map<HWND, std::unique_ptr<WindowData>> windows;
    std::vector<HWND> zorder; // topmost first
    HWND focus = nullptr;
    HWND capture = nullptr;
    // The layer's own modal windows (message boxes, the print chooser) whose loops run now,
    // innermost last.
    std::vector<HWND> modalWindows;
    CaretData caret;
    HCURSOR cursor = nullptr;
    std::unordered_map<HDC, HWND> windowDCs;

    WindowQueue queue;
    TimerTable timers;
    WindowInput input;

    // Headless test state that outlives a single back end start.
    std::function<void()> idleHandler;

    // Window operations shared by the calls, the back ends and the input translation.
    void raise(HWND window);           // to the top of its band, its owned windows above it
    void lower(HWND window);           // to the bottom of its band
    HWND windowAt(POINT screen) const; // the visible window on top at a screen point
    bool isOwnedBy(HWND window, HWND owner) const;
    // The focus that a desktop (or a tool like xdotool) gave a disabled window goes to the modal
    // window that keeps it disabled: the innermost modal window of the layer, else the frontmost
    // enabled window it owns.
    void activateModalFor(HWND disabledWindow);
    void moveFocusAway(HWND from);
    // Moves a window; sends WM_SIZE and WM_MOVE for what changed. `fromDisplay` when the desktop
    // moved it, so the back end is not told again.
    void setRect(HWND window, const RECT& rect, WPARAM sizeKind, bool fromDisplay, bool forceSize = false);
    void ensureSurface(WindowData& w);
    // The window's pixels at its client size, made now when there are none yet.
    cairo_surface_t* surfaceOf(WindowData& w) {
        ensureSurface(w);
        return w.surface;
    }
    void invalidate(WindowData& w, const RECT* rect, bool erase);
    void requestPresent(WindowData& w);
    void presentPending(); // the back end shows what the windows drew since the last time
    // Only the presents held back longer than the batching time: called as each message is taken,
    // so that a queue that never runs dry (a busy timer) cannot keep the screen behind the windows.
    void presentOverdue();
    void destroyAllSilently();

    RECT screenRect();
    RECT workArea();

private:
    WindowSystem() = default;
    std::unique_ptr<Backend> backend_;
    std::string startError_;
    bool triedStart_ = false;
    uintptr_t nextHandle_ = 0x20000;
};

// Text helpers of the layer.
std::string ToUtf8(const std::u16string& text);
std::u16string FromUtf8(const std::string& text);
std::u16string FromWide(LPCWSTR text); // null gives the empty text
std::u16string FoldCase(const std::u16string& text);

// The font the windows this layer draws itself (menus, message box, print dialog) write in.
inline constexpr const char* kLayerFont = "Arial 9";
// The font of window titles: window managers write them in a bold sans face, and so does the frame
// that the SDL back end draws where none runs.
inline constexpr const char* kTitleFont = "Sans Bold 9";
// The program's name: the display's name for it (SDL's application name, the X class of its windows),
// and the title shown on a window or box that has none of its own.
inline constexpr const char* kProgramName = "Corvanta";
// The title a desktop shows in a window's title band: its own, else the program's name, so that no band
// stands empty (a box whose caller passed no title of its own). GetWindowTextW still gives the window's own.
std::u16string ShownTitle(const std::u16string& title);
// A Pango layout of the text on `cr`, for those windows; the caller unrefs it.
PangoLayout* CreateTextLayout(cairo_t* cr, const std::u16string& text, const char* font = kLayerFont);

// Registers one of the layer's own window classes the first time it is needed; later calls find it.
// `arrowCursor` is off for the hidden helper windows, which never show a pointer.
void EnsureWindowClass(const char16_t* name, WNDPROC proc, UINT style, bool arrowCursor = true);

// A WM_QUIT that ended a modal loop early. It is posted again once the loop has cleaned up, so that
// the program's own loop ends too.
struct ModalQuit {
    bool quit = false;
    int code = 0;
    void repost() const {
        if (quit) PostQuitMessage(code);
    }
};
// The next message of a modal loop; false when the loop must stop (WM_QUIT, noted in `quit`, or an
// error of the queue).
bool NextModalMessage(MSG& msg, ModalQuit& quit);

IconData* FindIcon(HICON icon);
void FreeClipboard();
void ResetMessageBoxes();
void ResetMenuScript();

} // namespace compat::detail
