// Fixture for the windowing tests: a fresh display (headless unless asked) per test, and a window class whose
// procedure records the messages it receives (and lets a test answer some of them itself).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "compat/win32/Display.h"
#include "compat/win32/Window.h"
#include "support/EnvironmentGuard.h"

namespace corvanta::test {

struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Received&) const = default;
};

class HeadlessWindows : public ::testing::Test {
public:
    static inline std::vector<Received> log;
    // Messages that the test handles itself; the result goes back to the sender.
    static inline std::map<UINT, std::function<LRESULT(HWND, WPARAM, LPARAM)>> handlers;

    static LRESULT recordingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
        log.push_back({h, m, w, l});
        if (auto it = handlers.find(m); it != handlers.end()) return it->second(h, w, l);
        return DefWindowProcW(h, m, w, l);
    }

protected:
    // The back end the fixture starts; the SDL test runs the same class under a real X server.
    virtual const char* displayKind() const { return "headless"; }

    void SetUp() override {
        compat::ShutdownDisplay();
        environment.set("CORVANTA_DISPLAY", displayKind());
        ASSERT_EQ(compat::InitDisplay(), "");
        log.clear();
        handlers.clear();
        WNDCLASSEXW wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = recordingProc;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = u"TestWindow";
        ASSERT_NE(RegisterClassExW(&wc), 0);
        wc.style = 0;
        wc.lpszClassName = u"TestWindowNoDbl";
        ASSERT_NE(RegisterClassExW(&wc), 0);
    }
    void TearDown() override {
        compat::ShutdownDisplay();
        handlers.clear();
    }

    static HWND makeWindow(int x, int y, int w, int h, DWORD style = WS_POPUP, HWND owner = nullptr,
                           DWORD exStyle = 0, const char16_t* cls = u"TestWindow") {
        return CreateWindowExW(exStyle, cls, u"test", style, x, y, w, h, owner, nullptr, nullptr, nullptr);
    }
    static HWND shownWindow(int x, int y, int w, int h, HWND owner = nullptr) {
        HWND win = makeWindow(x, y, w, h, WS_POPUP | WS_CAPTION, owner);
        ShowWindow(win, SW_SHOW);
        compat::DispatchPendingMessages();
        return win;
    }
    // The logged messages of the given kinds, in order.
    static std::vector<Received> only(std::initializer_list<UINT> kinds) {
        std::vector<Received> out;
        for (const auto& r : log)
            for (UINT k : kinds)
                if (r.message == k) out.push_back(r);
        return out;
    }
    static std::vector<UINT> names(const std::vector<Received>& list) {
        std::vector<UINT> out;
        for (const auto& r : list) out.push_back(r.message);
        return out;
    }

    // The display variable is put back as it was when the test ends.
    EnvironmentGuard environment;
};

} // namespace corvanta::test
