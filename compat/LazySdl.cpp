// SDL2, opened on the first call of one of its functions (see compat/LazyLibrary.h): a program on
// the headless display never maps it. Without the library every call fails as SDL does: no
// window, no surface, -1, and SDL_GetError says why.
#include <SDL.h>
#include <SDL_syswm.h>

#include "compat/LazyLibrary.h"

namespace {

// The versioned name is the one a plain run-time installation of SDL2 provides; the bare
// libSDL2.so normally comes with the development package, so a user's machine may lack it.
constexpr const char* sdl = "libSDL2-2.0.so.0";
// Handed out by SDL_GetError below in place of SDL's own text. A literal lives as long as the
// program, so the caller may keep the pointer.
constexpr const char* unavailable = "libSDL2 cannot be opened";

} // namespace

// SDL.h has already declared these functions with C linkage, so the definitions must keep its
// exact signatures. The macro takes the library, the function's own name, the value to return when
// the library is missing, and then the arguments in order. That value has to be one SDL's callers
// already read as failure, here -1.
int SDL_CaptureMouse(SDL_bool enabled) {
    CORVANTA_LAZY_CALL(sdl, SDL_CaptureMouse, -1, enabled);
}
SDL_Surface* SDL_CreateRGBSurfaceWithFormat(Uint32 flags, int width, int height, int depth, Uint32 format) {
    CORVANTA_LAZY_CALL(sdl, SDL_CreateRGBSurfaceWithFormat, nullptr, flags, width, height, depth, format);
}
// SDL does not copy the pixels: the buffer stays the caller's and must outlive the surface. Pitch
// is the length of a row in bytes, not in pixels.
SDL_Surface* SDL_CreateRGBSurfaceWithFormatFrom(void* pixels, int width, int height, int depth, int pitch,
                                                Uint32 format) {
    CORVANTA_LAZY_CALL(sdl, SDL_CreateRGBSurfaceWithFormatFrom, nullptr, pixels, width, height, depth, pitch,
                       format);
}
SDL_Cursor* SDL_CreateSystemCursor(SDL_SystemCursor id) {
    CORVANTA_LAZY_CALL(sdl, SDL_CreateSystemCursor, nullptr, id);
}
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    CORVANTA_LAZY_CALL(sdl, SDL_CreateWindow, nullptr, title, x, y, w, h, flags);
}
// Functions without a result use the second macro, which has no failure value. A caller cannot
// learn from such a call that the library is missing.
void SDL_DestroyWindow(SDL_Window* window) {
    CORVANTA_LAZY_VOID(sdl, SDL_DestroyWindow, window);
}
// 0 equals SDL_IGNORE, so without the library an event type reads as switched off, which fits a
// queue that delivers nothing.
Uint8 SDL_EventState(Uint32 type, int state) {
    CORVANTA_LAZY_CALL(sdl, SDL_EventState, 0, type, state);
}
// A null rect fills the whole surface. The colour must already be in the surface's own pixel
// format, as SDL_MapRGB returns it.
int SDL_FillRect(SDL_Surface* dst, const SDL_Rect* rect, Uint32 color) {
    CORVANTA_LAZY_CALL(sdl, SDL_FillRect, -1, dst, rect, color);
}
void SDL_FreeCursor(SDL_Cursor* cursor) {
    CORVANTA_LAZY_VOID(sdl, SDL_FreeCursor, cursor);
}
void SDL_FreeSurface(SDL_Surface* surface) {
    CORVANTA_LAZY_VOID(sdl, SDL_FreeSurface, surface);
}
// SDL itself reports failure with an empty string, but the missing library gives null, so callers
// must test for null before reading. A text that does come back belongs to the caller and is
// released with SDL_free.
char* SDL_GetClipboardText(void) {
    CORVANTA_LAZY_CALL(sdl, SDL_GetClipboardText, nullptr);
}
const char* SDL_GetCurrentVideoDriver(void) {
    CORVANTA_LAZY_CALL(sdl, SDL_GetCurrentVideoDriver, nullptr);
}
int SDL_GetDisplayBounds(int displayIndex, SDL_Rect* rect) {
    CORVANTA_LAZY_CALL(sdl, SDL_GetDisplayBounds, -1, displayIndex, rect);
}
int SDL_GetDisplayUsableBounds(int displayIndex, SDL_Rect* rect) {
    CORVANTA_LAZY_CALL(sdl, SDL_GetDisplayUsableBounds, -1, displayIndex, rect);
}
// The failure value is a text instead of null, so callers can print or append the result without a
// test.
const char* SDL_GetError(void) {
    CORVANTA_LAZY_CALL(sdl, SDL_GetError, unavailable);
}
Uint32 SDL_GetGlobalMouseState(int* x, int* y) {
    CORVANTA_LAZY_CALL(sdl, SDL_GetGlobalMouseState, 0, x, y);
}
Uint32 SDL_GetWindowFlags(SDL_Window* window) {
    CORVANTA_LAZY_CALL(sdl, SDL_GetWindowFlags, 0, window);
}
SDL_Window* SDL_GetWindowFromID(Uint32 id) {
    CORVANTA_LAZY_CALL(sdl, SDL_GetWindowFromID, nullptr, id);
}
// SDL reads info->version before it fills the rest, so the caller must set it with SDL_VERSION
// first; otherwise the call can fail even with the library present.
SDL_bool SDL_GetWindowWMInfo(SDL_Window* window, SDL_SysWMinfo* info) {
    CORVANTA_LAZY_CALL(sdl, SDL_GetWindowWMInfo, SDL_FALSE, window, info);
}
// SDL never gives a window the ID 0, so 0 cannot be mistaken for a real window.
Uint32 SDL_GetWindowID(SDL_Window* window) {
    CORVANTA_LAZY_CALL(sdl, SDL_GetWindowID, 0, window);
}
void SDL_GetWindowPosition(SDL_Window* window, int* x, int* y) {
    CORVANTA_LAZY_VOID(sdl, SDL_GetWindowPosition, window, x, y);
}
void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
    CORVANTA_LAZY_VOID(sdl, SDL_GetWindowSize, window, w, h);
}
// The surface belongs to the window: callers must not free it, and must fetch it again after the
// window changes size.
SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) {
    CORVANTA_LAZY_CALL(sdl, SDL_GetWindowSurface, nullptr, window);
}
SDL_bool SDL_HasClipboardText(void) {
    CORVANTA_LAZY_CALL(sdl, SDL_HasClipboardText, SDL_FALSE);
}
void SDL_HideWindow(SDL_Window* window) {
    CORVANTA_LAZY_VOID(sdl, SDL_HideWindow, window);
}
// SDL counts the starts of each subsystem, so a successful call needs its own SDL_QuitSubSystem
// with the same flags.
int SDL_InitSubSystem(Uint32 flags) {
    CORVANTA_LAZY_CALL(sdl, SDL_InitSubSystem, -1, flags);
}
int SDL_LockSurface(SDL_Surface* surface) {
    CORVANTA_LAZY_CALL(sdl, SDL_LockSurface, -1, surface);
}
// 0 is also a valid pixel value, often black, so the result cannot serve as a sign of failure.
Uint32 SDL_MapRGB(const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b) {
    CORVANTA_LAZY_CALL(sdl, SDL_MapRGB, 0, format, r, g, b);
}
void SDL_MaximizeWindow(SDL_Window* window) {
    CORVANTA_LAZY_VOID(sdl, SDL_MaximizeWindow, window);
}
void SDL_MinimizeWindow(SDL_Window* window) {
    CORVANTA_LAZY_VOID(sdl, SDL_MinimizeWindow, window);
}
// 0 means that no event is waiting, so a loop that drains the queue ends at once without the
// library.
int SDL_PollEvent(SDL_Event* event) {
    CORVANTA_LAZY_CALL(sdl, SDL_PollEvent, 0, event);
}
void SDL_Quit(void) {
    CORVANTA_LAZY_VOID(sdl, SDL_Quit);
}
void SDL_QuitSubSystem(Uint32 flags) {
    CORVANTA_LAZY_VOID(sdl, SDL_QuitSubSystem, flags);
}
void SDL_RaiseWindow(SDL_Window* window) {
    CORVANTA_LAZY_VOID(sdl, SDL_RaiseWindow, window);
}
void SDL_RestoreWindow(SDL_Window* window) {
    CORVANTA_LAZY_VOID(sdl, SDL_RestoreWindow, window);
}
int SDL_SetClipboardText(const char* text) {
    CORVANTA_LAZY_CALL(sdl, SDL_SetClipboardText, -1, text);
}
void SDL_SetCursor(SDL_Cursor* cursor) {
    CORVANTA_LAZY_VOID(sdl, SDL_SetCursor, cursor);
}
SDL_bool SDL_SetHint(const char* name, const char* value) {
    CORVANTA_LAZY_CALL(sdl, SDL_SetHint, SDL_FALSE, name, value);
}
int SDL_SetSurfaceBlendMode(SDL_Surface* surface, SDL_BlendMode blendMode) {
    CORVANTA_LAZY_CALL(sdl, SDL_SetSurfaceBlendMode, -1, surface, blendMode);
}
void SDL_SetWindowAlwaysOnTop(SDL_Window* window, SDL_bool on_top) {
    CORVANTA_LAZY_VOID(sdl, SDL_SetWindowAlwaysOnTop, window, on_top);
}
void SDL_SetWindowBordered(SDL_Window* window, SDL_bool bordered) {
    CORVANTA_LAZY_VOID(sdl, SDL_SetWindowBordered, window, bordered);
}
void SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon) {
    CORVANTA_LAZY_VOID(sdl, SDL_SetWindowIcon, window, icon);
}
int SDL_SetWindowInputFocus(SDL_Window* window) {
    CORVANTA_LAZY_CALL(sdl, SDL_SetWindowInputFocus, -1, window);
}
int SDL_SetWindowModalFor(SDL_Window* modal_window, SDL_Window* parent_window) {
    CORVANTA_LAZY_CALL(sdl, SDL_SetWindowModalFor, -1, modal_window, parent_window);
}
void SDL_SetWindowPosition(SDL_Window* window, int x, int y) {
    CORVANTA_LAZY_VOID(sdl, SDL_SetWindowPosition, window, x, y);
}
void SDL_SetWindowResizable(SDL_Window* window, SDL_bool resizable) {
    CORVANTA_LAZY_VOID(sdl, SDL_SetWindowResizable, window, resizable);
}
void SDL_SetWindowSize(SDL_Window* window, int w, int h) {
    CORVANTA_LAZY_VOID(sdl, SDL_SetWindowSize, window, w, h);
}
void SDL_SetWindowTitle(SDL_Window* window, const char* title) {
    CORVANTA_LAZY_VOID(sdl, SDL_SetWindowTitle, window, title);
}
// SDL_QUERY as the argument asks for the state without changing it. SDL answers 1 for shown and 0
// for hidden, which leaves -1 free for failure.
int SDL_ShowCursor(int toggle) {
    CORVANTA_LAZY_CALL(sdl, SDL_ShowCursor, -1, toggle);
}
void SDL_ShowWindow(SDL_Window* window) {
    CORVANTA_LAZY_VOID(sdl, SDL_ShowWindow, window);
}
void SDL_StartTextInput(void) {
    CORVANTA_LAZY_VOID(sdl, SDL_StartTextInput);
}
void SDL_UnlockSurface(SDL_Surface* surface) {
    CORVANTA_LAZY_VOID(sdl, SDL_UnlockSurface, surface);
}
int SDL_UpdateWindowSurface(SDL_Window* window) {
    CORVANTA_LAZY_CALL(sdl, SDL_UpdateWindowSurface, -1, window);
}
// SDL_BlitSurface is a macro for this function in SDL2, so code that calls SDL_BlitSurface arrives
// here.
int SDL_UpperBlit(SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect) {
    CORVANTA_LAZY_CALL(sdl, SDL_UpperBlit, -1, src, srcrect, dst, dstrect);
}
// 0 is also SDL's answer when the time runs out without an event, so the caller cannot tell the
// two cases apart by the result.
int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    CORVANTA_LAZY_CALL(sdl, SDL_WaitEventTimeout, 0, event, timeout);
}
void SDL_free(void* mem) {
    CORVANTA_LAZY_VOID(sdl, SDL_free, mem);
}
