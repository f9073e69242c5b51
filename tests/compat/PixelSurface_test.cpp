// Large pixel surfaces: zeroed like Cairo's own, also when they take over the pixels of one that
// went before, and drawn on like any image surface.
#include <gtest/gtest.h>

#include <cstdint>

#include "compat/win32/SurfaceDC.h"

namespace {

// Whether every pixel of the surface is 0 (each surface below is 32 bits a pixel).
bool allZero(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
            if (row[x] != 0) return false;
    }
    return true;
}

void paintWhite(cairo_surface_t* surface) {
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
}

} // namespace

TEST(PixelSurface, LargeSurfacesStartZeroedEvenOnThePixelsOfTheOneBefore) {
    struct Case {
        cairo_format_t format;
        int width, height;
    };
    // A window's size, one a little smaller and one a little larger, and a small one.
    const Case cases[] = {{CAIRO_FORMAT_ARGB32, 1280, 1024},
                          {CAIRO_FORMAT_RGB24, 1281, 990},
                          {CAIRO_FORMAT_ARGB32, 1300, 1100},
                          {CAIRO_FORMAT_RGB24, 40, 30}};
    for (const Case& c : cases) {
        cairo_surface_t* surface = compat::CreatePixelSurface(c.format, c.width, c.height);
        ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(surface), c.width);
        EXPECT_EQ(cairo_image_surface_get_height(surface), c.height);
        EXPECT_EQ(cairo_image_surface_get_format(surface), c.format);
        EXPECT_TRUE(allZero(surface)) << c.width << " x " << c.height;
        // White everywhere before it goes, so that stale pixels in the next one would show.
        paintWhite(surface);
        EXPECT_FALSE(allZero(surface));
        cairo_surface_destroy(surface);
    }
}
