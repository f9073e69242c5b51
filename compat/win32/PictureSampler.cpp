/*
 * Works out once, in the constructor, which source rows and columns survive the reduction, so that
 * each row can be copied by table lookup. Callers check ok(), feed rows through putRgbaRow or put,
 * then call release once. Nothing may be put after that, since the pixel pointer belongs to the
 * surface handed over.
 */
#include "compat/win32/PictureSampler.h"

#include <algorithm>
#include <cmath>

namespace compat {
namespace {

// The source index whose pixel the centre of kept index i falls on; distinct for every i as long as
// kept <= source.
int sourceIndex(int i, int kept, int source) {
    // The centre (i + 0.5) * source / kept, doubled to stay in integers: with 5000 reduced to
    // 2048, index 0 takes 1 and 2047 takes 4998.
    return std::min(source - 1, int((2 * int64_t(i) + 1) * source / (2 * int64_t(kept))));
}

} // namespace

void PictureSampler::keptSize(int width, int height, int& outWidth, int& outHeight) {
    outWidth = width;
    outHeight = height;
    if (!needsReduction(width, height)) return;
    const double scale = double(maxKeptSide) / std::max(width, height);
    // The lower bound keeps thin pictures visible: 10000 x 2 scales by 0.2048, so the height
    // rounds to 0 and becomes 1.
    outWidth = std::clamp(int(std::lround(width * scale)), 1, std::min(width, maxKeptSide));
    outHeight = std::clamp(int(std::lround(height * scale)), 1, std::min(height, maxKeptSide));
}

PictureSampler::PictureSampler(int sourceWidth, int sourceHeight) {
    if (sourceWidth <= 0 || sourceHeight <= 0) return;
    keptSize(sourceWidth, sourceHeight, keptWidth, keptHeight);
    // Entries left at -1 mark source rows that are skipped.
    rowOf.assign(size_t(sourceHeight), -1);
    columnOf.assign(size_t(sourceWidth), -1);
    sourceColumns.resize(size_t(keptWidth));
    for (int y = 0; y < keptHeight; ++y)
        rowOf[size_t(sourceIndex(y, keptHeight, sourceHeight))] = y;
    for (int x = 0; x < keptWidth; ++x) {
        sourceColumns[size_t(x)] = sourceIndex(x, keptWidth, sourceWidth);
        columnOf[size_t(sourceColumns[size_t(x)])] = x;
    }
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, keptWidth, keptHeight);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        surface = nullptr;
        return;
    }
    // A new image surface is cleared to see-through: what the source leaves out stays so.
    pixels = cairo_image_surface_get_data(surface);
    stride = cairo_image_surface_get_stride(surface);
}

PictureSampler::~PictureSampler() {
    if (surface) cairo_surface_destroy(surface);
}

void PictureSampler::put(int keptX, int keptY, unsigned r, unsigned g, unsigned b, unsigned a) {
    auto* row = reinterpret_cast<uint32_t*>(pixels + size_t(keptY) * size_t(stride));
    // Cairo expects premultiplied colour; 200 at alpha 128 becomes 100. Values above 255 would
    // spill into the neighbouring channel.
    row[keptX] = a << 24 | ((r * a + 127) / 255) << 16 | ((g * a + 127) / 255) << 8 | (b * a + 127) / 255;
}

void PictureSampler::putRgbaRow(int y, const unsigned char* rgba) {
    const int target = keptRow(y);
    if (target < 0) return;
    for (int x = 0; x < keptWidth; ++x) {
        const unsigned char* p = rgba + size_t(sourceColumns[size_t(x)]) * 4;
        put(x, target, p[0], p[1], p[2], p[3]);
    }
}

cairo_surface_t* PictureSampler::release() {
    // The pixels were written behind Cairo's back, so it must be told before drawing from them.
    if (surface) cairo_surface_mark_dirty(surface);
    cairo_surface_t* finished = surface;
    // Keeps the destructor from destroying what the caller now owns.
    surface = nullptr;
    return finished;
}

} // namespace compat
