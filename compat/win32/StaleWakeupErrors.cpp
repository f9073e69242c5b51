#include "compat/win32/StaleWakeupErrors.h"

// Xlib's names (Window, Display, Status; Xproto's BOOL) clash with the platform layer's: they stay in this
// file, and the program does not link libX11 (SDL opens it on the x11 driver; we take its handler call).
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <atomic>

#include "compat/LazyLibrary.h"

namespace compat::detail {

namespace {

// The error may come in on SDL's wake-up connection from any thread that pushes an event.
std::atomic<XErrorHandler> previous{nullptr};

int dropStaleWakeup(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    const XErrorHandler next = previous.load();
    return next != nullptr ? next(display, error) : 0;
}

} // namespace

void DropStaleWakeupErrors() {
    static const auto setErrorHandler =
        reinterpret_cast<decltype(&XSetErrorHandler)>(LazySymbol("libX11.so.6", "XSetErrorHandler"));
    if (setErrorHandler == nullptr) return;
    // When its video stops, SDL puts back the handler it found, which takes the filter away too; on the next
    // start the filter goes over SDL's handler again. Put over itself, it keeps the one it passes on to.
    const XErrorHandler before = setErrorHandler(dropStaleWakeup);
    if (before != dropStaleWakeup) previous = before;
}

} // namespace compat::detail
