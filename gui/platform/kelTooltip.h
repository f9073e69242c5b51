// The small popup that shows a text near a point of a window: hints, and long texts that a control
// cannot show in place. Every window owns one. It is shown at once when asked, without delay, and
// goes when the user clicks outside it, presses Escape in it or clicks its frame.
#pragma once

#include <memory>

#include "compat/win32/Clipboard.h"
#include "compat/win32/Window.h"
#include "core/kelString.h"
#include "gui/platform/kelRect.h"
#include "gui/platform/kelTimerHandler.h"
#include "gui/platform/kelWindow.h"

class kelComponent;

// No popup --show--> popup (visible) --closed by its dialog procedure--> no popup.
class kelTooltip : public kelTimerHandler, public IWindowTooltip {
public:
    static constexpr size_t templateSize = 1024;
    static constexpr DWORD borderOnlyStyle = WS_POPUP | WS_VISIBLE | WS_BORDER;
    static constexpr DWORD framedStyle =
        WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    // The popup keeps clear of the bottom of the screen by this much.
    static constexpr int32_t bottomMargin = 40;

    kelTooltip() = default;
    // An open popup is left to its owner window, which takes it along; it no longer reaches this object.
    ~kelTooltip() override;
    kelTooltip(const kelTooltip&) = delete;
    kelTooltip& operator=(const kelTooltip&) = delete;

    void onTimer(int64_t timerId) override {}

    // An open popup shows the text at its next paint.
    void setText(const kelString& text) override;
    const kelString& getText() const { return text; }
    // Near the owner's root-window client point (x, y), moved (not shrunk) to stay on the screen. A
    // visible popup stays where it is; a hidden one is moved and shown again.
    void show(kelComponent* owner, int32_t x, int32_t y, int32_t width, int32_t height, int32_t borderOnly) override;
    // Only a visible popup is closed.
    void close(int32_t freeTemplate);
    void paint(HDC dc, const kelRect& client);
    void repaint();

    HWND getPopup() const { return window; }

    static INT_PTR dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    // The maker every window uses for its tooltip.
    static std::unique_ptr<IWindowTooltip> make();

private:
    void freeTemplate();

    HWND window = nullptr;
    HGLOBAL templateMemory = nullptr;
    kelString text;
};
