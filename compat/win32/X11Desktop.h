// What the SDL back end asks of the X display itself, beyond SDL: whether a window manager runs on it
// (without one, a kiosk or a bare X server, nobody frames or titles a window), and the class that
// marks the back end's own frame windows as no window of the program.
#pragma once

struct SDL_Window;

namespace compat::detail {

// True when the display's root window names a running manager (its supporting-manager property), and
// also when the answer cannot be had (not on X, no libX11): then windows are left as they are.
bool WindowManagerRunning(SDL_Window* window);

// Where the pointer is on the screen (asked of the display: SDL's own answer on X follows raw motion,
// which input through XTest never brings); false when it cannot be had.
bool PointerOnScreen(SDL_Window* window, int& x, int& y);

// Gives the window the class of a frame drawn by the back end ("LayerFrame"), so that whatever looks
// for the program's windows by its class ("Corvanta") finds the framed window and not its frame.
void MarkAsFrameWindow(SDL_Window* window);

} // namespace compat::detail
