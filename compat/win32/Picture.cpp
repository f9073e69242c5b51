// Picture decoding through gdk-pixbuf and drawing through Cairo. The format is recognised from
// the data's first bytes and only the loaders of the five accepted formats are ever used, so a
// file of another kind never reaches a decoder. The sizes a picture declares (a GIF's screen and
// every frame, the PNG, JPEG, BMP and ICO headers, and what gdk-pixbuf reports) are checked
// before anything is decoded: a few bytes can declare a picture of gigabytes.
//
// A picture is kept at most at PictureSampler::maxKeptSide a side, larger than any screen draws
// one. gdk-pixbuf decodes a JPEG at the reduced size itself; a PNG, GIF or BMP larger than that
// would be held whole by gdk-pixbuf before it is scaled, so those are read row by row into the
// reduced picture (PngRowReader, GifFrameReader, BmpRowReader). gdk-pixbuf reads no icon larger
// than 256 a side.
#include "compat/win32/Picture.h"

#include <fcntl.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "compat/win32/BmpRowReader.h"
#include "compat/win32/Gdi.h"
#include "compat/win32/GdiInternal.h"
#include "compat/win32/GifFrameReader.h"
#include "compat/win32/PictureSampler.h"
#include "compat/win32/PngRowReader.h"

namespace compat {
namespace {

constexpr size_t maxFileBytes = 64u << 20;
constexpr int maxSide = 16384;
constexpr long long maxPixels = 64ll << 20;

const char* formatOf(const unsigned char* d, size_t n) {
    if (n >= 8 && std::memcmp(d, "\x89PNG\r\n\x1a\n", 8) == 0) return "png";
    if (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) return "jpeg";
    if (n >= 6 && (std::memcmp(d, "GIF87a", 6) == 0 || std::memcmp(d, "GIF89a", 6) == 0)) return "gif";
    if (n >= 2 && d[0] == 'B' && d[1] == 'M') return "bmp";
    if (n >= 4 && d[0] == 0 && d[1] == 0 && d[2] == 1 && d[3] == 0) return "ico";
    return nullptr;
}

bool sizeAllowed(long long width, long long height) {
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide && width * height <= maxPixels;
}

unsigned le16(const unsigned char* p) { return p[0] | p[1] << 8u; }
long long le32(const unsigned char* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | p[1] << 8u | p[2] << 16u | static_cast<uint32_t>(p[3]) << 24u);
}
unsigned be16(const unsigned char* p) { return p[0] << 8u | p[1]; }
unsigned long long be32(const unsigned char* p) {
    return static_cast<unsigned long long>(p[0]) << 24 | p[1] << 16u | p[2] << 8u | p[3];
}

bool pngSizeAllowed(const unsigned char* d, size_t n) {
    return n >= 24 && std::memcmp(d + 12, "IHDR", 4) == 0 && sizeAllowed(be32(d + 16), be32(d + 20));
}

// The frame header (SOFn) gives the size; the walk over the segments before it ends with the data.
bool jpegSizeAllowed(const unsigned char* d, size_t n) {
    size_t at = 2;
    while (at + 4 <= n) {
        if (d[at] != 0xFF) return false;
        const unsigned char marker = d[at + 1];
        if (marker == 0xFF) {
            ++at;
        } else if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
        } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            return at + 9 <= n && sizeAllowed(be16(d + at + 7), be16(d + at + 5));
        } else if (marker == 0xD9 || marker == 0xDA) {
            return false;  // the picture's data starts (or it ends) without a frame header
        } else {
            at += 2 + be16(d + at + 2);
        }
    }
    return false;
}

bool bmpSizeAllowed(const unsigned char* d, size_t n) {
    if (n < 26) return false;
    const long long header = le32(d + 14);
    if (header == 12) return sizeAllowed(le16(d + 18), le16(d + 20));
    if (header < 40) return false;
    const long long height = le32(d + 22);
    return sizeAllowed(le32(d + 18), height < 0 ? -height : height);  // negative: rows top-down
}

// Every image of the icon, whichever gdk-pixbuf would pick: its PNG header or its bitmap header
// (whose height counts the picture and its mask).
bool icoSizeAllowed(const unsigned char* d, size_t n) {
    const size_t count = n >= 6 ? le16(d + 4) : 0;
    if (count == 0 || n < 6 + 16 * count) return false;
    for (size_t i = 0; i < count; ++i) {
        const unsigned long long at = static_cast<uint32_t>(le32(d + 6 + 16 * i + 12));
        if (at >= n) return false;
        const unsigned char* image = d + at;
        const size_t left = n - static_cast<size_t>(at);
        if (left >= 8 && std::memcmp(image, "\x89PNG\r\n\x1a\n", 8) == 0) {
            if (!pngSizeAllowed(image, left)) return false;
        } else if (left < 12 || !sizeAllowed(le32(image + 4), le32(image + 8) / 2)) {
            return false;
        }
    }
    return true;
}

// The logical screen and every frame (its size and where it lies on the screen). `firstFrameEnd` is
// where the first frame's data ends: only the first frame is shown, so only it is decoded.
bool gifSizeAllowed(const unsigned char* d, size_t n, size_t& firstFrameEnd) {
    if (n < 13 || !sizeAllowed(le16(d + 6), le16(d + 8))) return false;
    size_t at = 13;
    if (d[10] & 0x80) at += 3u << ((d[10] & 7) + 1);
    firstFrameEnd = 0;
    while (at < n && d[at] != 0x3B) {
        if (d[at] == 0x21) {
            at = SkipGifSubBlocks(d, n, at + 2);
        } else if (d[at] == 0x2C) {
            if (at + 10 > n) return false;
            const unsigned char* frame = d + at + 1;
            if (!sizeAllowed(le16(frame + 4), le16(frame + 6)) ||
                !sizeAllowed(le16(frame) + le16(frame + 4), le16(frame + 2) + le16(frame + 6)))
                return false;
            at += 10;
            if (frame[8] & 0x80) at += 3u << ((frame[8] & 7) + 1);
            at = SkipGifSubBlocks(d, n, at + 1);
            if (firstFrameEnd == 0) firstFrameEnd = std::min(at, n);
        } else {
            break;  // not a block of the format: the decoder says what it makes of it
        }
    }
    return true;
}

struct PreparedSize {
    int width = 0;
    int height = 0;
    bool tooLarge = false;
};

// The size a PNG, GIF (its screen) or BMP declares, whose checks above passed; 0 x 0 for the others,
// which gdk-pixbuf reads at the kept size (JPEG) or reads only small (ICO).
void declaredSize(const char* format, const unsigned char* d, int& width, int& height) {
    width = height = 0;
    if (std::strcmp(format, "png") == 0) {
        width = int(be32(d + 16)), height = int(be32(d + 20));
    } else if (std::strcmp(format, "gif") == 0) {
        width = int(le16(d + 6)), height = int(le16(d + 8));
    } else if (std::strcmp(format, "bmp") == 0) {
        const bool core = le32(d + 14) == 12;
        width = core ? int(le16(d + 18)) : int(le32(d + 18));
        const long long h = core ? le16(d + 20) : le32(d + 22);
        height = int(h < 0 ? -h : h);
    }
}

// Gdk-pixbuf's own report, in case it reads a size other than the header's; the loader is then
// told to make a tiny picture, and its result is never used. A picture larger than is kept is
// made at the kept size.
void checkSize(GdkPixbufLoader* loader, int width, int height, gpointer user) {
    auto* prepared = static_cast<PreparedSize*>(user);
    prepared->width = width;
    prepared->height = height;
    if (!sizeAllowed(width, height)) {
        prepared->tooLarge = true;
        gdk_pixbuf_loader_set_size(loader, 1, 1);
    } else if (PictureSampler::needsReduction(width, height)) {
        int keptWidth = 0, keptHeight = 0;
        PictureSampler::keptSize(width, height, keptWidth, keptHeight);
        gdk_pixbuf_loader_set_size(loader, keptWidth, keptHeight);
    }
}

cairo_surface_t* surfaceOf(GdkPixbuf* pixbuf) {
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    if (gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB ||
        gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || channels < (alpha ? 4 : 3))
        return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    const guchar* from = gdk_pixbuf_read_pixels(pixbuf);
    const int fromStride = gdk_pixbuf_get_rowstride(pixbuf);
    unsigned char* to = cairo_image_surface_get_data(surface);
    const int toStride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const guchar* p = from + static_cast<size_t>(y) * fromStride;
        auto* q = reinterpret_cast<uint32_t*>(to + static_cast<size_t>(y) * toStride);
        for (int x = 0; x < width; ++x, p += channels) {
            const uint32_t a = alpha ? p[3] : 255;
            const uint32_t r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255, b = (p[2] * a + 127) / 255;
            q[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// Closes a file descriptor when it goes out of scope.
struct FileHandle {
    int fd = -1;
    ~FileHandle() {
        if (fd >= 0) ::close(fd);
    }
};

// gdk-pixbuf reads its list of decoder modules and loads the GIF one at its first GIF: a thread
// started with the program does that while the first screen is built, and every use of gdk-pixbuf
// waits for it to end, so gdk-pixbuf is never used on two threads at once. Once gdk-pixbuf has been
// used, no helper starts any more.
struct DecoderSetup {
    std::mutex lock;
    std::thread helper;
    bool used = false;
    ~DecoderSetup() { wait(); }
    void start(void (*work)()) {
        std::lock_guard<std::mutex> guard(lock);
        if (used || helper.joinable()) return;
        try {
            helper = std::thread(work);
        } catch (const std::system_error&) {
            // No thread to spare: the decoder is loaded at its first use.
        }
    }
    void wait() {
        std::lock_guard<std::mutex> guard(lock);
        used = true;
        if (helper.joinable()) helper.join();
    }
};

DecoderSetup& decoderSetup() {
    static DecoderSetup setup;
    return setup;
}

void loadGifDecoder() {
    // One transparent pixel.
    static const unsigned char pixel[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xFF,
                                          0xFF, 0xFF, 0x21, 0xF9, 4, 1, 0, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0,
                                          1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B};
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("gif", nullptr);
    if (loader == nullptr) return;
    gdk_pixbuf_loader_write(loader, pixel, sizeof pixel, nullptr);
    gdk_pixbuf_loader_close(loader, nullptr);
    g_object_unref(loader);
}

} // namespace

void PreparePictureDecoders() { decoderSetup().start(loadGifDecoder); }

void WaitForPictureDecoders() { decoderSetup().wait(); }

Picture::Picture(cairo_surface_t* pixels, int sourceWidth, int sourceHeight)
    : pixels_(pixels), width_(MulDiv(sourceWidth, 2540, 96)), height_(MulDiv(sourceHeight, 2540, 96)) {}

int Picture::KeptWidth() const { return cairo_image_surface_get_width(pixels_); }

int Picture::KeptHeight() const { return cairo_image_surface_get_height(pixels_); }

size_t Picture::KeptBytes() const {
    return size_t(cairo_image_surface_get_stride(pixels_)) * size_t(cairo_image_surface_get_height(pixels_));
}

Picture::~Picture() {
    cairo_surface_destroy(pixels_);
}

BOOL Picture::Render(HDC dc, LONG x, LONG y, LONG cx, LONG cy, LONG xSrc, LONG ySrc, LONG cxSrc,
                     LONG cySrc, const RECT* bounds) const {
    gdi::Context* context = gdi::ContextOf(dc);
    if (!context || cx == 0 || cy == 0 || cxSrc == 0 || cySrc == 0 || width_ <= 0 || height_ <= 0)
        return FALSE;
    gdi::Canvas canvas(*context, true);
    if (!canvas.ok()) return FALSE;
    cairo_t* cr = canvas.get();

    // The part in picture pixels, top-down.
    const double pw = cairo_image_surface_get_width(pixels_), ph = cairo_image_surface_get_height(pixels_);
    const double left = xSrc * pw / width_, right = (static_cast<double>(xSrc) + cxSrc) * pw / width_;
    const double top = (static_cast<double>(height_) - ySrc) * ph / height_;
    const double bottom = (static_cast<double>(height_) - ySrc - cySrc) * ph / height_;

    cairo_rectangle(cr, cx > 0 ? x : static_cast<double>(x) + cx, cy > 0 ? y : static_cast<double>(y) + cy,
                    std::abs(static_cast<double>(cx)), std::abs(static_cast<double>(cy)));
    cairo_clip(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(pixels_);
    cairo_matrix_t matrix;
    const double xx = (right - left) / cx, yy = (bottom - top) / cy;
    cairo_matrix_init(&matrix, xx, 0, 0, yy, left - x * xx, top - y * yy);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    return TRUE;
}

std::unique_ptr<Picture> LoadPictureFromMemory(const void* data, size_t size) {
    if (!data) return nullptr;
    const auto* bytes = static_cast<const unsigned char*>(data);
    const char* format = formatOf(bytes, size);
    if (!format) return nullptr;
    size_t gifEnd = 0;
    const bool allowed = std::strcmp(format, "png") == 0    ? pngSizeAllowed(bytes, size)
                         : std::strcmp(format, "jpeg") == 0 ? jpegSizeAllowed(bytes, size)
                         : std::strcmp(format, "bmp") == 0  ? bmpSizeAllowed(bytes, size)
                         : std::strcmp(format, "ico") == 0  ? icoSizeAllowed(bytes, size)
                                                            : gifSizeAllowed(bytes, size, gifEnd);
    if (!allowed) return nullptr;
    int declaredWidth = 0, declaredHeight = 0;
    declaredSize(format, bytes, declaredWidth, declaredHeight);
    if (PictureSampler::needsReduction(declaredWidth, declaredHeight)) {
        cairo_surface_t* reduced = std::strcmp(format, "png") == 0 ? ReadPngReduced(bytes, size, maxSide)
                                   : std::strcmp(format, "gif") == 0 ? ReadGifFirstFrameReduced(bytes, size)
                                                                     : ReadBmpReduced(bytes, size);
        if (!reduced) return nullptr;
        return std::unique_ptr<Picture>(new Picture(reduced, declaredWidth, declaredHeight));
    }
    // A GIF is decoded up to the end of its first frame, with its trailer after it.
    std::vector<unsigned char> firstFrame;
    if (gifEnd > 0 && gifEnd < size) {
        firstFrame.assign(bytes, bytes + gifEnd);
        firstFrame.push_back(0x3B);
        bytes = firstFrame.data();
        size = firstFrame.size();
    }
    WaitForPictureDecoders();
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(format, nullptr);
    if (!loader) return nullptr;
    PreparedSize prepared;
    g_signal_connect(loader, "size-prepared", G_CALLBACK(checkSize), &prepared);
    bool ok = true;
    constexpr size_t chunk = 64 * 1024;
    for (size_t at = 0; ok && !prepared.tooLarge && at < size; at += chunk)
        ok = gdk_pixbuf_loader_write(loader, bytes + at, std::min(chunk, size - at), nullptr);
    ok = gdk_pixbuf_loader_close(loader, nullptr) && ok;
    cairo_surface_t* surface = nullptr;
    GdkPixbuf* pixbuf = ok && !prepared.tooLarge ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (pixbuf) surface = surfaceOf(pixbuf);
    g_object_unref(loader);
    if (!surface) return nullptr;
    return std::unique_ptr<Picture>(new Picture(surface, prepared.width, prepared.height));
}

std::unique_ptr<Picture> LoadPicture(LPCWSTR path) {
    if (!path || !*path) return nullptr;
    const std::string name = gdi::Utf8(path);
    FileHandle file;
    file.fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file.fd < 0) return nullptr;
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
        static_cast<unsigned long long>(info.st_size) > maxFileBytes)
        return nullptr;
    std::vector<unsigned char> bytes(static_cast<size_t>(info.st_size));
    size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return nullptr;
        have += static_cast<size_t>(n);
    }
    return LoadPictureFromMemory(bytes.data(), bytes.size());
}

} // namespace compat
