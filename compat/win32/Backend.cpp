// Choosing and starting the display back end.
#include "compat/win32/Backend.h"

#include "compat/win32/GdiInternal.h"
#include "compat/win32/Picture.h"
#include "compat/win32/SurfaceDC.h"

namespace compat {

std::string InitDisplay() { return detail::WindowSystem::get().start(); }

void PrepareFirstWindow(const std::vector<FontRequest>& fonts) {
    detail::Backend* b = detail::WindowSystem::get().display();
    if (b == nullptr) return;
    // The fonts first: their configuration and loading take longest of all, and the first paint
    // waits for them.
    gdi::StartFontSetup(fonts);
    const RECT screen = b->screen();
    // The window and its back buffer, which is a pixel larger each way.
    PrepareWindowPixels(screen.right - screen.left + 1, screen.bottom - screen.top + 1);
    PreparePictureDecoders();
}

void WaitForFirstWindowHelpers() {
    gdi::WaitForFontSetup();
    WaitForPictureDecoders();
}

void ShutdownDisplay() { detail::WindowSystem::get().shutdown(); }

DisplayKind CurrentDisplay() {
    detail::Backend* b = detail::WindowSystem::get().backend();
    return b ? b->kind() : DisplayKind::None;
}

RECT DrawnFrameInsets(HWND window) {
    detail::WindowSystem& system = detail::WindowSystem::get();
    detail::Backend* b = system.backend();
    detail::WindowData* w = system.find(window);
    return b && w ? b->frameInsets(*w) : RECT{0, 0, 0, 0};
}

} // namespace compat
