#include "gui/platform/Win32WindowSurface.h"

#include "gui/platform/kelWindow.h"

Win32WindowSurface::~Win32WindowSurface() { backBuffer.releaseBackBuffer(); }

void Win32WindowSurface::attach(HWND window) {
    windowHandle = window;
    windowDC = GetDC(window);
    windowSurface.getGraphic()->attachDC(windowDC);
    // The back buffer is made by the first paint, at the client size the window has by then.
    backBuffer.releaseBackBuffer();
    bufferWidth = 0;
    bufferHeight = 0;
}

void Win32WindowSurface::release(HWND window) {
    if (windowDC != nullptr) ReleaseDC(window, windowDC);
    windowDC = nullptr;
    windowHandle = nullptr;
    windowSurface.releaseBackBuffer();
}

kelDrawable* Win32WindowSurface::getGraphics(const kelWindow* window) {
    if (windowSurface.isAttached()) {
        int32_t width = window != nullptr ? window->getClientWidth() : 0;
        int32_t height = window != nullptr ? window->getClientHeight() : 0;
        if (width <= 0 || height <= 0) {
            // No client size known yet: a buffer already made stays, else one of the initial size.
            width = bufferWidth > 0 ? bufferWidth : initialWidth;
            height = bufferHeight > 0 ? bufferHeight : initialHeight;
        }
        if (width != bufferWidth || height != bufferHeight) {
            backBuffer.releaseBackBuffer();
            backBuffer.createBackBuffer(&windowSurface, width, height);
            bufferWidth = width;
            bufferHeight = height;
        }
    }
    return &backBuffer;
}

void Win32WindowSurface::flushArea(int32_t x, int32_t y, int32_t width, int32_t height) {
    // A hidden window is painted again when it is shown: copying now would only make its pixels
    // early, at a size it may not keep.
    if (windowHandle != nullptr && !IsWindowVisible(windowHandle)) return;
    windowSurface.copyFrom(&backBuffer, x, y, width, height, x, y);
    // The whole client area is drawn: a paint the window still waits for is done.
    RECT client;
    if (windowHandle != nullptr && GetClientRect(windowHandle, &client) && x <= 0 && y <= 0 &&
        x + width >= client.right && y + height >= client.bottom)
        ValidateRect(windowHandle, nullptr);
}
