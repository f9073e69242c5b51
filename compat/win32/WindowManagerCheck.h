// Whether a window manager runs on the X display: without one (a kiosk, a bare X server) nobody draws
// a frame or a title around a window, and the SDL back end draws them itself.
#pragma once

namespace compat::detail {

// True when the root window of the display names a running manager (the desktop's supporting-manager
// property), and also when the answer cannot be had (no libX11, no display): then the windows are
// left as they are.
bool WindowManagerRunning();

} // namespace compat::detail
