// The platform part behind the kelFrame: the native "KELFrame" window, its surface and back buffer,
// the program's main message loop and the frame's closing sequence.
#pragma once

#include <cstdint>
#include <memory>

#include "compat/win32/Window.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/Win32WindowSurface.h"

// Life of the frame window:
//   create (in the frame's constructor; warns of a screen below 1024 x 768) -> run: windowOpening,
//   place, show, main loop (windowOpened after the first message) -> WM_CLOSE -> close: windowClosing
//   (0 keeps it) -> window destroyed -> WM_DESTROY posts WM_QUIT -> loop ends -> windowClosed.
class Win32Frame : public IFramePlatform {
public:
    static constexpr DWORD thinBorderStyle = WS_BORDER | WS_THICKFRAME;

    Win32Frame() = default;
    ~Win32Frame() override = default;

    // 1 when the window was made or exists already, 0 when it could not be made.
    int32_t create(kelFrame* frame, const kelString& title);
    // 1 after the loop has ended, 0 when the frame has no window.
    int32_t run(kelFrame* frame, const kelString& title);
    // 1 when the window was destroyed, 0 when it does not exist or windowClosing kept it.
    int32_t close(kelFrame* frame);
    // The icon file at 32 x 32 as both icons of the window; any failure is ignored.
    void setIcon(kelFrame* frame, const kelString& iconPath);
    // Ends the main loop.
    int32_t windowDestroyed();

    kelDrawable* getGraphics(kelFrame* frame) override;
    void flushArea(int32_t x, int32_t y, int32_t width, int32_t height) override;

    static std::unique_ptr<IFramePlatform> make();

private:

    Win32WindowSurface surface;
};

constexpr const char16_t* lowResolutionTitle = u"Low resolution warning!";
constexpr const char16_t* lowResolutionText =
    u"This application is best run in 1024x768 resolution.\nPlease change your monitor settings to at least "
    u"1024x768.";
