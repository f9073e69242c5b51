// A drawing surface on an off-screen bitmap for the drawing tests: a "screen" context on a Cairo
// image surface, and a back buffer made compatible with it, which is where the tests draw and read
// pixels back.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "compat/win32/Gdi.h"
#include "compat/win32/SurfaceDC.h"
#include "gui/platform/kelGraphics.h"
#include "gui/platform/kelTheme.h"

class MemorySurface {
public:
    MemorySurface(int width, int height) : w(width), h(height) {
        screenPixels = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        screenDC = compat::CreateSurfaceDC(screenPixels);
        screen.getGraphic()->attachDC(screenDC);
        surface.createBackBuffer(&screen, width, height);
        // A known start: white everywhere, black text on white background.
        surface.fillRectWithColor(kelRect(0, 0, width + 1, height + 1), kelColor(255, 255, 255));
        surface.setBackgroundColor(kelColor(255, 255, 255));
        surface.setTextColor(kelColor(0, 0, 0));
    }
    ~MemorySurface() {
        surface.releaseBackBuffer();
        screen.releaseBackBuffer();
        compat::DeleteSurfaceDC(screenDC);
        cairo_surface_destroy(screenPixels);
    }
    MemorySurface(const MemorySurface&) = delete;
    MemorySurface& operator=(const MemorySurface&) = delete;

    kelGraphics& operator*() { return surface; }
    kelGraphics* operator->() { return &surface; }

    kelColor pixel(int x, int y) const {
        cairo_surface_t* s = compat::SurfaceOfDC(surface.getGraphic()->getDC());
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        const uint32_t argb = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
        return kelColor((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
    }
    bool is(int x, int y, int r, int g, int b) const {
        const kelColor c = pixel(x, y);
        return c.red == r && c.green == g && c.blue == b;
    }
    bool isWhite(int x, int y) const { return is(x, y, 255, 255, 255); }

    // The bounding box of every pixel that is not white (width 0 when there is none).
    kelRect ink() const { return inkIn(kelRect(0, 0, w, h)); }
    kelRect inkIn(const kelRect& r) const {
        int left = r.x + r.width, top = r.y + r.height, right = -1, bottom = -1;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                if (!isWhite(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (right < 0) return kelRect(0, 0, 0, 0);
        return kelRect(left, top, right - left + 1, bottom - top + 1);
    }
    // Runs of rows that hold ink, top to bottom (one per text line).
    std::vector<std::pair<int, int>> inkRows() const {
        std::vector<std::pair<int, int>> runs;
        int start = -1;
        for (int y = 0; y <= h; ++y) {
            bool any = false;
            for (int x = 0; y < h && x < w && !any; ++x)
                any = !isWhite(x, y);
            if (any && start < 0) start = y;
            if (!any && start >= 0) {
                runs.emplace_back(start, y - 1);
                start = -1;
            }
        }
        return runs;
    }
    int width() const { return w; }
    int height() const { return h; }

    // Saves the pixels as a PNG (for looking at a failing case).
    void save(const char* path) const {
        cairo_surface_write_to_png(compat::SurfaceOfDC(surface.getGraphic()->getDC()), path);
    }

private:
    int w, h;
    cairo_surface_t* screenPixels = nullptr;
    HDC screenDC = nullptr;
    kelGraphics screen;
    kelGraphics surface;
};
