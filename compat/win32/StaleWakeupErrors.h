// SDL 2.26 wakes its event wait by sending an event to one of its windows over a second X connection.
// When that window goes (a closed popup menu or dialog) before the server has read the send, the server
// answers BadWindow, and Xlib's default error handler ends the program. This drops exactly that error.
#pragma once

namespace compat::detail {

// Puts a filter over Xlib's process-wide error handler (SDL's own, once its x11 video driver is up): BadWindow
// on X_SendEvent is dropped, every other error goes on to the handler that was there. libX11 is opened now,
// as SDL has it already; where it cannot be, nothing is installed.
void DropStaleWakeupErrors();

} // namespace compat::detail
