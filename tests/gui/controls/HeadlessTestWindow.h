// A popup window of the headless display with its device context, made with the object and gone
// with it: the native side of the test dialogs that paint through a real window.
#pragma once

#include "compat/win32/Window.h"

namespace controltest {

class HeadlessTestWindow {
public:
    HeadlessTestWindow(int width, int height) {
        static const char16_t* const windowClass = u"CorvantaControlsTest";
        WNDCLASSEXW wc;
        if (!GetClassInfoExW(GetModuleHandleW(nullptr), windowClass, &wc)) {
            wc = WNDCLASSEXW();
            wc.lpfnWndProc = DefWindowProcW;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = windowClass;
            RegisterClassExW(&wc);
        }
        window = CreateWindowExW(0, windowClass, u"Test", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        dc = GetDC(window);
    }
    ~HeadlessTestWindow() {
        ReleaseDC(window, dc);
        DestroyWindow(window);
    }
    HeadlessTestWindow(const HeadlessTestWindow&) = delete;
    HeadlessTestWindow& operator=(const HeadlessTestWindow&) = delete;

    HWND window = nullptr;
    HDC dc = nullptr;
};

} // namespace controltest
