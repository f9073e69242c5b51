// The pixels of windows: their surfaces, device contexts, paint cycle and caret, and reading them
// back for tests.
#include <algorithm>

#include "compat/win32/Backend.h"
#include "compat/win32/Gdi.h"
#include "compat/win32/SurfaceDC.h"
#include "compat/win32/WindowSystem.h"

using compat::detail::WindowData;
using compat::detail::WindowSystem;

namespace {

WindowSystem& ws() { return WindowSystem::get(); }

// The surface for contexts of no window (measuring text on "the screen").
cairo_surface_t* screenSurface() {
    // Made on first use and shared by all screen contexts; the single pixel is there only because
    // a context needs a surface.
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    return surface;
}

void caretChanged() {
    if (WindowData* w = ws().find(ws().caret.window)) ws().requestPresent(*w);
}

} // namespace

namespace compat {

cairo_surface_t* WindowSurface(HWND window) {
    WindowData* w = ws().find(window);
    return w ? ws().surfaceOf(*w) : nullptr;
}

void WindowSurfaceChanged(HWND window) {
    if (WindowData* w = ws().find(window)) ws().requestPresent(*w);
}

// Runs paint on the window's surface and then asks for a present. Without a surface, paint is not
// called at all. The cairo_t belongs to this function and must not be kept by the callback.
void DrawOnWindow(HWND window, const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* surface = WindowSurface(window);
    if (!surface) return;
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(surface);
    WindowSurfaceChanged(window);
}

WindowPixels ReadWindowPixels(HWND window) {
    WindowPixels out;
    WindowData* w = ws().find(window);
    if (!w || !ws().surfaceOf(*w)) return out;
    // Cairo may hold back drawing; the flush brings the memory up to date before it is read
    // directly.
    cairo_surface_flush(w->surface);
    out.width = w->clientWidth();
    out.height = w->clientHeight();
    out.argb.resize(static_cast<size_t>(out.width) * out.height);
    const unsigned char* data = cairo_image_surface_get_data(w->surface);
    int stride = cairo_image_surface_get_stride(w->surface);
    for (int y = 0; y < out.height; ++y) {
        // Rows in the surface are stride bytes apart, which may be more than width * 4, while the
        // output is packed. Hence the copy row by row; pixel (x, y) ends up at y * width + x.
        auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        std::copy_n(row, out.width, out.argb.begin() + static_cast<size_t>(y) * out.width);
    }
    return out;
}

COLORREF GetWindowPixel(HWND window, int x, int y) {
    WindowData* w = ws().find(window);
    // The failure value cannot be mistaken for a pixel, because RGB leaves the top byte zero.
    if (!w || x < 0 || y < 0 || x >= w->clientWidth() || y >= w->clientHeight() || !ws().surfaceOf(*w))
        return 0xFFFFFFFF;
    cairo_surface_flush(w->surface);
    const unsigned char* data = cairo_image_surface_get_data(w->surface);
    uint32_t p = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) *
                                                              cairo_image_surface_get_stride(w->surface))[x];
    // The surface has red in the high colour byte and COLORREF has it in the lowest: 0xFF102030 is
    // returned as 0x00302010.
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

bool SaveWindowPng(HWND window, const std::string& path) {
    WindowData* w = ws().find(window);
    if (!w || w->clientWidth() <= 0 || w->clientHeight() <= 0 || !ws().surfaceOf(*w)) return false;
    cairo_surface_t* part =
        cairo_surface_create_for_rectangle(w->surface, 0, 0, w->clientWidth(), w->clientHeight());
    // Copying into an RGB24 surface leaves the alpha channel out of the PNG, and the rectangle
    // limits the picture to the client area.
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w->clientWidth(), w->clientHeight());
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, part, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(copy, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(copy);
    cairo_surface_destroy(part);
    return ok;
}

} // namespace compat

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    if (!window) {
        // A null window means every window, each invalidated in full and with erasing, whatever
        // rect and erase say.
        for (auto& [h, w] : ws().windows) ws().invalidate(*w, nullptr, true);
        return TRUE;
    }
    WindowData* w = ws().find(window);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    ws().invalidate(*w, rect, erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT* rect) {
    WindowData* w = ws().find(window);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // The update area is one rectangle, so it is either validated whole or left as it is. With an
    // update area of (0, 0, 100, 50), validating (0, 0, 100, 40) changes nothing and still returns
    // TRUE.
    if (!rect || (rect->left <= w->updateRect.left && rect->top <= w->updateRect.top &&
                  rect->right >= w->updateRect.right && rect->bottom >= w->updateRect.bottom)) {
        w->needsPaint = false;
        w->needsErase = false;
    }
    return TRUE;
}

BOOL UpdateWindow(HWND window) {
    WindowData* w = ws().find(window);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (w->visible && w->needsPaint) {
        // Sent straight to the procedure, so painting is finished when this function returns and
        // does not wait behind queued messages.
        SendMessageW(window, WM_PAINT, 0, 0);
        // The window may have been destroyed while painting, so it is looked up again. Clearing
        // the flag also covers a procedure that never called BeginPaint.
        if ((w = ws().find(window))) w->needsPaint = false;
    }
    return TRUE;
}

HDC GetDC(HWND window) {
    if (!window) return compat::CreateSurfaceDC(screenSurface(), 96);
    WindowData* w = ws().find(window);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // A window's context draws on the window's pixels of the moment (made when first drawn on).
    HDC dc = compat::CreateSurfaceDC(screenSurface(), 96);
    if (!dc) return nullptr;
    // The context asks for the surface through the first callback instead of holding on to one,
    // and reports its drawing through the second.
    compat::BindSurfaceDCToWindow(dc, window, compat::WindowSurface, compat::WindowSurfaceChanged);
    // This entry is how ReleaseDC tells a window's context from a screen context.
    ws().windowDCs[dc] = window;
    return dc;
}

int ReleaseDC(HWND window, HDC dc) {
    if (!dc) return 0;
    auto it = ws().windowDCs.find(dc);
    if (it == ws().windowDCs.end()) {
        // A context that is not in the table is accepted only as a screen context, that is, with a
        // null window; otherwise it is refused and not deleted.
        if (window) return 0;
        compat::DeleteSurfaceDC(dc); // a screen context
        return 1;
    }
    HWND owner = it->second;
    ws().windowDCs.erase(it);
    compat::DeleteSurfaceDC(dc);
    // The window recorded in GetDC is presented, not the one the caller passed.
    if (WindowData* w = ws().find(owner)) ws().requestPresent(*w);
    return 1;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    WindowData* w = ws().find(window);
    if (!w || !paint) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    *paint = PAINTSTRUCT{};
    // When nothing is pending, for example when BeginPaint is called outside WM_PAINT, the whole
    // client area is given. The update rectangle and the erase flag have to be read before the
    // flags are cleared below.
    paint->rcPaint = w->needsPaint ? w->updateRect : RECT{0, 0, w->clientWidth(), w->clientHeight()};
    bool erase = w->needsErase;
    w->needsPaint = false;
    w->needsErase = false;
    if (ws().caret.window == window) ++ws().caret.hideCount; // the caret stays off the painting
    HDC dc = GetDC(window);
    paint->hdc = dc;
    paint->fErase = erase ? TRUE : FALSE;
    // fErase stays TRUE only if erasing was due and WM_ERASEBKGND returned zero; it tells the
    // caller that the background is still to be drawn.
    if (erase && dc && SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0))
        paint->fErase = FALSE;
    return dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
    if (!paint) return FALSE;
    if (paint->hdc) ReleaseDC(window, paint->hdc);
    // Takes back the hide that BeginPaint added, so each BeginPaint needs its EndPaint or the
    // caret stays hidden.
    if (ws().caret.window == window && ws().caret.hideCount > 0) {
        --ws().caret.hideCount;
        caretChanged();
    }
    return TRUE;
}

BOOL CreateCaret(HWND window, HBITMAP, int width, int height) {
    if (!ws().find(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Called before the data is replaced, while caret.window still names the old window, so that
    // the old caret disappears from it.
    caretChanged();
    ws().caret = compat::detail::CaretData{};
    ws().caret.window = window;
    ws().caret.width = width > 0 ? width : 1;
    ws().caret.height = height > 0 ? height : 16;
    ws().caret.hideCount = 1; // a new caret starts hidden
    return TRUE;
}

BOOL DestroyCaret() {
    if (!ws().caret.window) return FALSE;
    caretChanged();
    ws().caret = compat::detail::CaretData{};
    return TRUE;
}

BOOL ShowCaret(HWND window) {
    auto& caret = ws().caret;
    // Hides are counted: a new caret starts at 1, one HideCaret makes it 2, and then two ShowCaret
    // calls are needed to reach 0 and show it. Failing at 0 keeps the count from going negative. A
    // null window stands for whichever window has the caret.
    if (!caret.window || (window && window != caret.window) || caret.hideCount == 0) return FALSE;
    --caret.hideCount;
    caretChanged();
    return TRUE;
}

BOOL HideCaret(HWND window) {
    auto& caret = ws().caret;
    if (!caret.window || (window && window != caret.window)) return FALSE;
    ++caret.hideCount;
    caretChanged();
    return TRUE;
}

BOOL SetCaretPos(int x, int y) {
    auto& caret = ws().caret;
    if (!caret.window) return FALSE;
    caret.pos = POINT{x, y};
    caretChanged();
    return TRUE;
}

BOOL GetCaretPos(POINT* point) {
    if (!point || !ws().caret.window) return FALSE;
    *point = ws().caret.pos;
    return TRUE;
}
