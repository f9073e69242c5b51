// The drawing surfaces of a frame's or a dialog's native window: the window's own device context
// and the off-screen back buffer that the components paint into, which follows the client size and
// is copied to the window area by area.
#pragma once

#include <cstdint>

#include "compat/win32/Window.h"
#include "gui/platform/kelGraphics.h"

class kelWindow;

class Win32WindowSurface {
public:
    // The back buffer's size until the window's client size is first known.
    static constexpr int32_t initialWidth = 1200;
    static constexpr int32_t initialHeight = 1000;

    Win32WindowSurface() = default;
    ~Win32WindowSurface();
    Win32WindowSurface(const Win32WindowSurface&) = delete;
    Win32WindowSurface& operator=(const Win32WindowSurface&) = delete;

    // Takes the window's device context; the back buffer follows at the first paint.
    void attach(HWND window);
    // Gives the device context back; the back buffer stays until the next attach or the end.
    void release(HWND window);
    // The back buffer, first made anew at the window's client size when that changed (at the
    // initial size while the window has none).
    kelDrawable* getGraphics(const kelWindow* window);
    // Copies an area of the back buffer to the window, while the window is shown.
    void flushArea(int32_t x, int32_t y, int32_t width, int32_t height);

private:
    kelGraphics windowSurface;
    kelGraphics backBuffer;
    int32_t bufferWidth = 0;
    int32_t bufferHeight = 0;
    HDC windowDC = nullptr;
    HWND windowHandle = nullptr;
};
