#include "compat/win32/X11Desktop.h"

// Xlib's names clash with the platform layer's: they stay in this file, and the program does not link
// libX11 (SDL opens it on the x11 driver; its calls are taken from there).
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "compat/LazyLibrary.h"

namespace compat::detail {

namespace {

template <class F> F* x11Call(const char* name) {
    return reinterpret_cast<F*>(LazySymbol("libX11.so.6", name));
}

// The X connection and window of an SDL window on the x11 driver; false on any other.
bool x11Of(SDL_Window* window, ::Display*& display, ::Window& xwindow) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return display != nullptr;
}

} // namespace

bool WindowManagerRunning(SDL_Window* window) {
    static auto* internAtom = x11Call<decltype(XInternAtom)>("XInternAtom");
    static auto* rootWindow = x11Call<decltype(XDefaultRootWindow)>("XDefaultRootWindow");
    static auto* getProperty = x11Call<decltype(XGetWindowProperty)>("XGetWindowProperty");
    static auto* freeData = x11Call<decltype(XFree)>("XFree");
    ::Display* display = nullptr;
    ::Window xwindow = 0;
    if (!internAtom || !rootWindow || !getProperty || !freeData || !x11Of(window, display, xwindow)) return true;
    // Asked on SDL's own connection whenever a window that wants a frame is made: a manager may come
    // or go while the program runs.
    const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool running = getProperty(display, rootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                     &count, &after, &data) == Success &&
                         type == XA_WINDOW && count == 1;
    if (data != nullptr) freeData(data);
    return running;
}

bool PointerOnScreen(SDL_Window* window, int& x, int& y) {
    static auto* rootWindow = x11Call<decltype(XDefaultRootWindow)>("XDefaultRootWindow");
    static auto* queryPointer = x11Call<decltype(XQueryPointer)>("XQueryPointer");
    ::Display* display = nullptr;
    ::Window xwindow = 0;
    if (!rootWindow || !queryPointer || !x11Of(window, display, xwindow)) return false;
    ::Window root = 0, child = 0;
    int windowX = 0, windowY = 0;
    unsigned int mask = 0;
    return queryPointer(display, rootWindow(display), &root, &child, &x, &y, &windowX, &windowY, &mask) == True;
}

void MarkAsFrameWindow(SDL_Window* window) {
    static auto* allocClassHint = x11Call<decltype(XAllocClassHint)>("XAllocClassHint");
    static auto* setClassHint = x11Call<decltype(XSetClassHint)>("XSetClassHint");
    static auto* freeData = x11Call<decltype(XFree)>("XFree");
    ::Display* display = nullptr;
    ::Window xwindow = 0;
    if (!allocClassHint || !setClassHint || !freeData || !x11Of(window, display, xwindow)) return;
    XClassHint* hint = allocClassHint();
    if (hint == nullptr) return;
    char name[] = "frame";
    char frameClass[] = "LayerFrame";
    hint->res_name = name;
    hint->res_class = frameClass;
    setClassHint(display, xwindow, hint);
    freeData(hint);
}

} // namespace compat::detail
