#include "compat/win32/BmpRowReader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "compat/win32/PictureSampler.h"

namespace compat {
namespace {

constexpr uint32_t compressionNone = 0, compressionRle8 = 1, compressionRle4 = 2, compressionBitFields = 3,
                   compressionAlphaBitFields = 6;

uint32_t le16(const unsigned char* p) {
    return p[0] | p[1] << 8u;
}
uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8u | uint32_t(p[2]) << 16u | uint32_t(p[3]) << 24u;
}

// One colour channel of a bit-field pixel, widened to eight bits by repeating its top bits.
unsigned channel(uint32_t pixel, uint32_t mask) {
    if (mask == 0) return 0;
    const int bits = std::popcount(mask);
    const uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    if (bits >= 8) return value >> (bits - 8);
    if (bits >= 4) return (value << (8 - bits) | value >> (2 * bits - 8)) & 0xFF;
    return value * 255 / ((1u << bits) - 1);
}

struct Layout {
    int width = 0, height = 0;
    bool topDown = false;
    int bits = 0;
    uint32_t compression = compressionNone;
    uint32_t red = 0, green = 0, blue = 0, alpha = 0; // bit fields
    const unsigned char* palette = nullptr;
    int paletteEntries = 0;
    int paletteEntrySize = 4;
    size_t pixelsAt = 0;
};

bool readLayout(const unsigned char* d, size_t n, Layout& out) {
    if (n < 26 || d[0] != 'B' || d[1] != 'M') return false;
    const uint32_t header = le32(d + 14);
    int32_t height = 0;
    if (header == 12) {
        out.width = int(le16(d + 18));
        height = int32_t(le16(d + 20));
        out.bits = int(le16(d + 24));
        out.paletteEntrySize = 3;
    } else {
        if (header < 40 || n < 54) return false;
        out.width = int(int32_t(le32(d + 18)));
        height = int32_t(le32(d + 22));
        out.bits = int(le16(d + 28));
        out.compression = le32(d + 30);
    }
    out.topDown = height < 0;
    out.height = height < 0 ? -height : height;
    if (out.width <= 0 || out.height <= 0) return false;
    size_t paletteAt = 14 + size_t(header);
    switch (out.compression) {
    case compressionNone:
        if (out.bits != 1 && out.bits != 4 && out.bits != 8 && out.bits != 16 && out.bits != 24 &&
            out.bits != 32)
            return false;
        if (out.bits == 16) out.red = 0x7C00, out.green = 0x03E0, out.blue = 0x001F;
        break;
    case compressionRle8:
        if (out.bits != 8 || out.topDown) return false;
        break;
    case compressionRle4:
        if (out.bits != 4 || out.topDown) return false;
        break;
    case compressionBitFields:
    case compressionAlphaBitFields: {
        if (out.bits != 16 && out.bits != 32) return false;
        // The masks stand in a larger header, or follow the plain one.
        const size_t masksAt = 54;
        const bool withAlpha = header >= 56 || out.compression == compressionAlphaBitFields;
        if (n < masksAt + (withAlpha ? 16 : 12)) return false;
        out.red = le32(d + masksAt), out.green = le32(d + masksAt + 4), out.blue = le32(d + masksAt + 8);
        out.alpha = withAlpha ? le32(d + masksAt + 12) : 0;
        if (header == 40) paletteAt += out.compression == compressionAlphaBitFields ? 16 : 12;
        break;
    }
    default:
        return false;
    }
    if (out.bits <= 8) {
        const uint32_t used = header >= 40 ? le32(d + 46) : 0;
        const size_t wanted = used != 0 && used < (1u << out.bits) ? used : (1u << out.bits);
        const size_t fits = paletteAt < n ? (n - paletteAt) / size_t(out.paletteEntrySize) : 0;
        out.paletteEntries = int(std::min(wanted, fits));
        out.palette = d + paletteAt;
    }
    out.pixelsAt = le32(d + 10);
    return out.pixelsAt < n;
}

void putIndex(PictureSampler& sampler, const Layout& layout, int x, int y, unsigned index) {
    if (index >= unsigned(layout.paletteEntries)) index = 0;
    if (layout.paletteEntries == 0) return;
    const unsigned char* c = layout.palette + size_t(index) * size_t(layout.paletteEntrySize);
    sampler.put(x, y, c[2], c[1], c[0], 255);
}

// A stored row: only the pixels the reduced picture takes are looked at.
void putStoredRow(PictureSampler& sampler, const Layout& layout, int keptY, const unsigned char* row) {
    for (int x = 0; x < sampler.width(); ++x) {
        const size_t source = size_t(sampler.sourceColumn(x));
        switch (layout.bits) {
        case 1:
            putIndex(sampler, layout, x, keptY, row[source / 8] >> (7 - source % 8) & 1);
            break;
        case 4:
            putIndex(sampler, layout, x, keptY, row[source / 2] >> (source % 2 ? 0 : 4) & 15);
            break;
        case 8:
            putIndex(sampler, layout, x, keptY, row[source]);
            break;
        case 24: {
            const unsigned char* p = row + source * 3;
            sampler.put(x, keptY, p[2], p[1], p[0], 255);
            break;
        }
        default: {
            const uint32_t pixel = layout.bits == 16 ? le16(row + source * 2) : le32(row + source * 4);
            if (layout.red == 0 && layout.green == 0 && layout.blue == 0) {
                // 32 bits without fields: blue, green, red and one unused byte.
                sampler.put(x, keptY, pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF, 255);
            } else {
                sampler.put(x, keptY, channel(pixel, layout.red), channel(pixel, layout.green),
                            channel(pixel, layout.blue), layout.alpha ? channel(pixel, layout.alpha) : 255);
            }
        }
        }
    }
}

void readStored(PictureSampler& sampler, const Layout& layout, const unsigned char* d, size_t n) {
    const size_t stride = (size_t(layout.width) * size_t(layout.bits) + 31) / 32 * 4;
    for (int r = 0; r < layout.height; ++r) {
        const size_t at = layout.pixelsAt + size_t(r) * stride;
        if (at > n || n - at < stride) return;
        const int y = layout.topDown ? r : layout.height - 1 - r;
        const int keptY = sampler.keptRow(y);
        if (keptY >= 0) putStoredRow(sampler, layout, keptY, d + at);
    }
}

// Run-length coded rows, bottom-up; each row's colour indexes are gathered and then sampled.
void readRunLengths(PictureSampler& sampler, const Layout& layout, const unsigned char* d, size_t n) {
    const bool nibbles = layout.compression == compressionRle4;
    std::vector<int16_t> row(size_t(layout.width), -1);
    int x = 0, r = 0;
    auto finishRow = [&] {
        const int keptY = sampler.keptRow(layout.height - 1 - r);
        if (keptY >= 0) {
            for (int k = 0; k < sampler.width(); ++k) {
                const int16_t index = row[size_t(sampler.sourceColumn(k))];
                if (index >= 0) putIndex(sampler, layout, k, keptY, unsigned(index));
            }
        }
        std::fill(row.begin(), row.end(), int16_t(-1));
    };
    auto set = [&](unsigned index) {
        if (x < layout.width) row[size_t(x)] = int16_t(index);
        ++x;
    };
    size_t at = layout.pixelsAt;
    while (r < layout.height && at + 1 < n) {
        const unsigned count = d[at], value = d[at + 1];
        at += 2;
        if (count > 0) {
            for (unsigned i = 0; i < count; ++i)
                set(nibbles ? (i % 2 ? value & 15 : value >> 4) : value);
            continue;
        }
        if (value == 0 || value == 1) { // end of the row, end of the picture
            finishRow();
            ++r;
            x = 0;
            if (value == 1) return;
            continue;
        }
        if (value == 2) { // move right and up
            if (at + 1 >= n) break;
            const int dx = d[at], dy = d[at + 1];
            at += 2;
            if (dy > 0) {
                finishRow();
                r += dy;
            }
            x += dx;
            continue;
        }
        // value indexes follow as they stand, their bytes padded to an even count.
        const size_t bytes = nibbles ? (value + 1) / 2 : value;
        if (n - at < bytes) break;
        for (unsigned i = 0; i < value; ++i)
            set(nibbles ? (i % 2 ? d[at + i / 2] & 15 : d[at + i / 2] >> 4) : d[at + i]);
        at += bytes + bytes % 2;
    }
    if (r < layout.height) finishRow();
}

} // namespace

cairo_surface_t* ReadBmpReduced(const unsigned char* data, size_t size) {
    Layout layout;
    if (!readLayout(data, size, layout)) return nullptr;
    if (layout.bits <= 8 && layout.paletteEntries == 0) return nullptr;
    PictureSampler sampler(layout.width, layout.height);
    if (!sampler.ok()) return nullptr;
    if (layout.compression == compressionRle8 || layout.compression == compressionRle4) {
        readRunLengths(sampler, layout, data, size);
    } else {
        readStored(sampler, layout, data, size);
    }
    return sampler.release();
}

} // namespace compat
