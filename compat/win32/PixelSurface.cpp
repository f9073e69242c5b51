// Image surfaces on huge pages for the large pixel buffers of windows and back buffers. Fresh
// memory is costly (the system clears every page it hands out), so the pixels of the last large
// surface that went are kept for the next one: a window that is resized, or a back buffer made
// again at a new size, takes them over instead of new pages. At start-up a helper thread can have
// the system hand out the pixels of the first window ahead, while the program reads its database.
#include <sys/mman.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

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

// Pixels made ahead for the first large surfaces, and the helper thread that faults them in. The
// helper has each set to itself until it is done with it; then it becomes ready.
struct Prepared {
    Mapping pixels;
    bool white = false; // every pixel opaque white, else zero
};
struct Preparer {
    std::vector<Prepared> ready; // guarded by keptGuard, as are the two below
    size_t pending = 0;         // sets the helper still works on
    size_t pendingLength = 0;   // their length
    std::condition_variable readied;
    std::thread thread;
    ~Preparer() {
        if (thread.joinable()) thread.join();
    }
};
Preparer preparer;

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

size_t lengthFor(size_t bytes) {
    return (bytes + hugePage - 1) / hugePage * hugePage;
}

// Whether a mapping of `length` bytes serves a surface that needs `needed` (a whole number of
// huge pages): large enough, and not so large that it keeps much memory unused.
bool fits(size_t length, size_t needed) {
    return length >= needed && length <= 2 * needed;
}
bool fits(const Mapping& mapping, size_t needed) {
    return mapping.start != nullptr && fits(mapping.length, needed);
}

cairo_surface_t* zeroedPixelSurface(cairo_format_t format, int width, int height, bool& white) {
    const int stride = cairo_format_stride_for_width(format, width);
    const size_t bytes =
        stride > 0 && height > 0 ? static_cast<size_t>(stride) * static_cast<size_t>(height) : 0;
    if (bytes < hugePage) return cairo_image_surface_create(format, width, height);
    const size_t length = lengthFor(bytes);
    Mapping pixels;
    bool fresh = false;
    {
        std::unique_lock<std::mutex> lock(keptGuard);
        if (fits(kept, length)) {
            pixels = kept;
            kept = Mapping();
        } else if ((!preparer.ready.empty() || preparer.pending > 0) &&
                   fits(preparer.pendingLength, length)) {
            // Waiting for the helper is never longer than faulting the pages in here.
            auto fitting = [&] {
                return std::find_if(preparer.ready.begin(), preparer.ready.end(), [&](const Prepared& p) {
                    return fits(p.pixels, length) && p.white == white;
                });
            };
            preparer.readied.wait(lock,
                                  [&] { return fitting() != preparer.ready.end() || preparer.pending == 0; });
            if (auto it = fitting(); it != preparer.ready.end()) {
                pixels = it->pixels;
                preparer.ready.erase(it);
                fresh = true;
            }
        }
    }
    if (fresh) {
        // Prepared pixels were never written since the helper made them zero or white.
        white = false;
    } else if (pixels.start != nullptr) {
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

} // namespace

cairo_surface_t* CreatePixelSurface(cairo_format_t format, int width, int height, bool white) {
    bool stillToWhiten = white;
    cairo_surface_t* surface = zeroedPixelSurface(format, width, height, stillToWhiten);
    if (stillToWhiten && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        // Opaque white is all ones in every format a window uses.
        cairo_surface_flush(surface);
        std::memset(cairo_image_surface_get_data(surface), 0xFF,
                    static_cast<size_t>(cairo_image_surface_get_stride(surface)) *
                        static_cast<size_t>(cairo_image_surface_get_height(surface)));
        cairo_surface_mark_dirty(surface);
    }
    return surface;
}

void PrepareWindowPixels(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride <= 0 || height <= 0 || preparer.thread.joinable()) return;
    const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(height);
    if (bytes < hugePage) return;
    // In the order the first window takes them: its back buffer, then its own pixels.
    std::vector<Prepared> made;
    for (bool white : {false, true})
        if (Mapping mapping = map(lengthFor(bytes)); mapping.start != nullptr) made.push_back({mapping, white});
    {
        std::lock_guard<std::mutex> lock(keptGuard);
        preparer.pending = made.size();
        preparer.pendingLength = lengthFor(bytes);
    }
    auto fault = [made] {
        for (const Prepared& prepared : made) {
            // A write to each page has the system hand it out now.
            if (prepared.white)
                std::memset(prepared.pixels.start, 0xFF, prepared.pixels.length);
            else
                for (size_t at = 0; at < prepared.pixels.length; at += 4096)
                    static_cast<volatile unsigned char*>(prepared.pixels.start)[at] = 0;
            {
                std::lock_guard<std::mutex> lock(keptGuard);
                preparer.ready.push_back(prepared);
                --preparer.pending;
            }
            preparer.readied.notify_all();
        }
    };
    try {
        preparer.thread = std::thread(fault);
    } catch (const std::system_error&) {
        fault(); // no thread to spare: the same work, now
    }
}

} // namespace compat
