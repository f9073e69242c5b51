#include "compat/win32/WindowManagerCheck.h"

// Xlib's names clash with the platform layer's: they stay in this file, and the program does not link
// libX11 (SDL opens it on the x11 driver; its calls are taken from there).
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "compat/LazyLibrary.h"

namespace compat::detail {

namespace {

constexpr const char* x11 = "libX11.so.6";

template <class F> F* x11Call(const char* name) {
    return reinterpret_cast<F*>(LazySymbol(x11, name));
}

} // namespace

bool WindowManagerRunning() {
    static auto* openDisplay = x11Call<decltype(XOpenDisplay)>("XOpenDisplay");
    static auto* closeDisplay = x11Call<decltype(XCloseDisplay)>("XCloseDisplay");
    static auto* internAtom = x11Call<decltype(XInternAtom)>("XInternAtom");
    static auto* rootWindow = x11Call<decltype(XDefaultRootWindow)>("XDefaultRootWindow");
    static auto* getProperty = x11Call<decltype(XGetWindowProperty)>("XGetWindowProperty");
    static auto* freeData = x11Call<decltype(XFree)>("XFree");
    if (!openDisplay || !closeDisplay || !internAtom || !rootWindow || !getProperty || !freeData) return true;
    // A connection of its own: a manager may come or go while the program runs, and the question is
    // asked only when a framed window is made.
    ::Display* display = openDisplay(nullptr);
    if (display == nullptr) return true;
    bool running = false;
    const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (getProperty(display, rootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                        &after, &data) == Success &&
            type == XA_WINDOW && count == 1)
            running = true;
        if (data != nullptr) freeData(data);
    }
    closeDisplay(display);
    return running;
}

} // namespace compat::detail
