// A memory device context with its own bitmap for the drawing tests, and pixel read-back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "compat/win32/Gdi.h"

namespace corvanta::test {

// The bounding box of the pixels that differ from a background; empty when none do.
struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1; // inclusive
    // The default box has right = -1 and left = 0, so it counts as empty.
    bool empty() const { return right < left; }
    // Both edges belong to the box: left 2 and right 4 give a width of 3.
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

class GdiCanvas {
public:
    GdiCanvas(int width, int height, COLORREF background = RGB(255, 255, 255))
        : w(width), h(height) {
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, width, height);
        // The object selected at first is kept, because it has to go back before the bitmap can be
        // deleted.
        previous = SelectObject(dc, bitmap);
        clear(background);
    }
    ~GdiCanvas() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    void clear(COLORREF color) {
        HBRUSH brush = CreateSolidBrush(color);
        // FillRect leaves out the right and bottom edge, so w and h cover exactly the whole
        // canvas.
        RECT all{0, 0, w, h};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }

    // Reads one pixel straight from the image memory; x and y must lie within the canvas, as they
    // are not checked.
    COLORREF pixel(int x, int y) const {
        cairo_surface_t* surface = compat::SurfaceOfDC(dc);
        // Completes pending drawing, without which the memory could still hold old pixels.
        cairo_surface_flush(surface);
        const unsigned char* row =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        // The pixel holds red above green above blue: 0x00FF8000 gives RGB(255, 128, 0).
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

    // Pixels of exactly this colour within the canvas.
    int count(COLORREF color) const {
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) n += pixel(x, y) == color;
        return n;
    }

    InkBox ink(COLORREF background = RGB(255, 255, 255)) const {
        // Starts inside out, so that the first differing pixel sets all four edges.
        InkBox box{w, h, -1, -1};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (pixel(x, y) == background) continue;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
        // Without ink the box is still inside out; the default one has width and height 0.
        if (box.right < 0) return InkBox{};
        return box;
    }

    HDC dc = nullptr;
    int w, h;

private:
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
};

} // namespace corvanta::test
