/*
 * Chains an Xlib error handler that swallows BadWindow errors from X_SendEvent requests and passes
 * other errors to the handler it replaced.
 */
#include "StaleWakeupErrors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {

XErrorHandler previous = nullptr;

int filter(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return previous ? previous(display, error) : 0;
}

} // namespace

void DropStaleWakeupErrors() {
    previous = XSetErrorHandler(filter);
}
