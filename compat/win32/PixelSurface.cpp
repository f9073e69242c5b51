// Image surfaces on huge pages for the large pixel buffers of windows and back buffers. Fresh
// memory is costly (the system clears every page it hands out), so the pixels of the last large
// surface that went are kept for the next one: a window that is resized, or a back buffer made
// again at a new size, takes them over instead of new pages.
#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <mutex>

#include "compat/win32/SurfaceDC.h"

namespace compat {
namespace {

constexpr size_t hugePage = size_t(2) << 20;

struct Mapping {
    unsigned char* start = nullptr;
    size_t length = 0;
};

// The pixels of the last large surface that was destroyed, ready for the next one.
Mapping kept;
std::mutex keptGuard;

const cairo_user_data_key_t mappingKey{};

void release(void* data) {
    auto* mapping = static_cast<Mapping*>(data);
    Mapping previous;
    {
        std::lock_guard<std::mutex> lock(keptGuard);
        previous = kept;
        kept = *mapping;
    }
    if (previous.start != nullptr) munmap(previous.start, previous.length);
    delete mapping;
}

// Memory for `length` bytes (a whole number of huge pages) that starts on a huge-page boundary.
Mapping map(size_t length) {
    void* mapped =
        mmap(nullptr, length + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return Mapping();
    auto* base = static_cast<unsigned char*>(mapped);
    const uintptr_t address = reinterpret_cast<uintptr_t>(base);
    unsigned char* aligned = base + ((hugePage - address % hugePage) % hugePage);
    if (aligned > base) munmap(base, static_cast<size_t>(aligned - base));
    const size_t tail = static_cast<size_t>((base + length + hugePage) - (aligned + length));
    if (tail > 0) munmap(aligned + length, tail);
    madvise(aligned, length, MADV_HUGEPAGE);
    return Mapping{aligned, length};
}

} // namespace

cairo_surface_t* CreatePixelSurface(cairo_format_t format, int width, int height) {
    const int stride = cairo_format_stride_for_width(format, width);
    const size_t bytes =
        stride > 0 && height > 0 ? static_cast<size_t>(stride) * static_cast<size_t>(height) : 0;
    if (bytes < hugePage) return cairo_image_surface_create(format, width, height);
    const size_t length = (bytes + hugePage - 1) / hugePage * hugePage;
    Mapping pixels;
    {
        std::lock_guard<std::mutex> lock(keptGuard);
        if (kept.start != nullptr && kept.length >= length && kept.length <= 2 * length) {
            pixels = kept;
            kept = Mapping();
        }
    }
    if (pixels.start != nullptr) {
        std::memset(pixels.start, 0, bytes);
    } else {
        pixels = map(length);
        if (pixels.start == nullptr) return cairo_image_surface_create(format, width, height);
    }
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels.start, format, width, height, stride);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &mappingKey, new Mapping(pixels), release) !=
            CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        munmap(pixels.start, pixels.length);
        return cairo_image_surface_create(format, width, height);
    }
    return surface;
}

} // namespace compat
