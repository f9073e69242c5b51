// The reduced picture that a large picture is read into, row by row as its decoder delivers the rows:
// each pixel of the reduced picture takes one pixel of the large one, the one nearest its centre (as
// drawing with the nearest-pixel filter would have taken it), so nothing larger than the reduced
// picture and one row of the large one is ever held.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace compat {

class PictureSampler {
public:
    // The largest side a picture is kept at: more than any screen draws one.
    static constexpr int maxKeptSide = 2048;
    // The size a picture of that size is kept at: itself when it fits, else reduced to fit
    // maxKeptSide on both sides with its proportions kept (at least one pixel a side).
    static void keptSize(int width, int height, int& keptWidth, int& keptHeight);
    static bool needsReduction(int width, int height) { return width > maxKeptSide || height > maxKeptSide; }

    // An empty (fully see-through) reduced picture for a source of that size; ok() is false when
    // the surface could not be made.
    PictureSampler(int sourceWidth, int sourceHeight);
    ~PictureSampler();
    PictureSampler(const PictureSampler&) = delete;
    PictureSampler& operator=(const PictureSampler&) = delete;

    bool ok() const { return surface != nullptr; }
    int width() const { return keptWidth; }
    int height() const { return keptHeight; }
    // The reduced row that source row y becomes, or -1 when no reduced pixel takes a pixel of it.
    int keptRow(int y) const { return y >= 0 && y < int(rowOf.size()) ? rowOf[size_t(y)] : -1; }
    // The reduced column that source column x becomes, or -1.
    int keptColumn(int x) const { return x >= 0 && x < int(columnOf.size()) ? columnOf[size_t(x)] : -1; }
    // The source column that reduced column c takes its pixel from.
    int sourceColumn(int c) const { return sourceColumns[size_t(c)]; }
    // Sets a pixel of the reduced picture from straight (not premultiplied) red, green, blue, alpha.
    void put(int keptX, int keptY, unsigned r, unsigned g, unsigned b, unsigned a);
    // Takes the sampled pixels of a whole source row of RGBA bytes (4 a pixel).
    void putRgbaRow(int y, const unsigned char* rgba);
    // The finished picture, premultiplied ARGB, now owned by the caller.
    cairo_surface_t* release();

private:
    int keptWidth = 0;
    int keptHeight = 0;
    std::vector<int> rowOf;
    std::vector<int> columnOf;
    std::vector<int> sourceColumns;
    cairo_surface_t* surface = nullptr;
    unsigned char* pixels = nullptr;
    int stride = 0;
};

} // namespace compat
