#include "gui/platform/Win32WindowSurface.h"

#include "gui/platform/kelWindow.h"

Win32WindowSurface::~Win32WindowSurface() { backBuffer.releaseBackBuffer(); }

void Win32WindowSurface::attach(HWND window) {
    windowDC = GetDC(window);
    windowSurface.getGraphic()->attachDC(windowDC);
    backBuffer.createBackBuffer(&windowSurface, initialWidth, initialHeight);
    bufferWidth = initialWidth;
    bufferHeight = initialHeight;
}

void Win32WindowSurface::release(HWND window) {
    if (windowDC != nullptr) ReleaseDC(window, windowDC);
    windowDC = nullptr;
    windowSurface.releaseBackBuffer();
}

kelDrawable* Win32WindowSurface::getGraphics(const kelWindow* window) {
    if (window != nullptr && windowSurface.isAttached()) {
        const int32_t width = window->getClientWidth();
        const int32_t height = window->getClientHeight();
        if (width > 0 && height > 0 && (width != bufferWidth || height != bufferHeight)) {
            backBuffer.releaseBackBuffer();
            backBuffer.createBackBuffer(&windowSurface, width, height);
            bufferWidth = width;
            bufferHeight = height;
        }
    }
    return &backBuffer;
}

void Win32WindowSurface::flushArea(int32_t x, int32_t y, int32_t width, int32_t height) {
    windowSurface.copyFrom(&backBuffer, x, y, width, height, x, y);
}
