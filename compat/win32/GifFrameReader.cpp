/*
 * Decodes the first frame of a GIF held in memory and draws it, row by row, into a PictureSampler
 * that keeps a reduced picture. ReadGifFirstFrameReduced walks the blocks, gathers colours and
 * position in a Frame, then hands over to decode. There CodeStream cuts the sub-blocks into LZW
 * codes, the codes become colour indexes, and each full row goes through drawRow. Only one row of
 * indexes is held at a time, so memory does not grow with the frame's height.
 */
#include "compat/win32/GifFrameReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "compat/win32/PictureSampler.h"

namespace compat {
namespace {

unsigned le16(const unsigned char* p) {
    return p[0] | p[1] << 8u;
}

// The bytes of a run of data sub-blocks, read as one stream of bits, lowest bit first.
class CodeStream {
public:
    CodeStream(const unsigned char* data, size_t size, size_t at) : data(data), size(size), at(at) {}
    // The next code of that many bits; false once the data ends.
    bool next(int bits, unsigned& code) {
        // Codes have at most 12 bits, so at most 11 bits are waiting when a byte is added and the
        // 32-bit buffer cannot overflow.
        while (count < bits) {
            if (left == 0) {
                // The zero length byte is not stepped over, so further calls keep returning false.
                if (at >= size || data[at] == 0) return false;
                left = data[at++];
            }
            if (at >= size) return false;
            buffer |= uint32_t(data[at++]) << count;
            count += 8;
            --left;
        }
        // With bits 3 and the buffer at binary 10110101, the code is 101 (5) and 10110 stays for
        // the next call.
        code = buffer & ((1u << bits) - 1);
        buffer >>= bits;
        count -= bits;
        return true;
    }

private:
    const unsigned char* data;
    size_t size;
    size_t at;
    size_t left = 0; // bytes left in the current sub-block
    uint32_t buffer = 0;
    int count = 0;
};

// The frame row that the r-th row of data fills: in order, or in the four passes of an interlaced frame.
int frameRow(int r, int height, bool interlaced) {
    if (!interlaced) return r;
    static const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        // Rows in this pass, rounded up. For height 10 the passes hold 2, 1, 2 and 5 rows, so r =
        // 3 passes over the first two and becomes the first row of the third, frame row 2.
        const int rows = height > start[pass] ? (height - start[pass] + step[pass] - 1) / step[pass] : 0;
        if (r < rows) return start[pass] + r * step[pass];
        r -= rows;
    }
    return -1;
}

// Where the frame lies on the screen and how its indexes become colours. The colours point into
// the caller's data and are not owned; transparent is -1 when no index is see-through.
struct Frame {
    int left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
    const unsigned char* colours = nullptr;
    int colourCount = 0;
    int transparent = -1;
};

// Draws one finished row of the frame's colour indexes into the reduced screen.
void drawRow(PictureSampler& sampler, const Frame& frame, int r, const std::vector<unsigned char>& indexes) {
    const int row = frameRow(r, frame.height, frame.interlaced);
    const int keptY = row < 0 ? -1 : sampler.keptRow(frame.top + row);
    if (keptY < 0) return;
    for (int x = 0; x < sampler.width(); ++x) {
        // Goes from kept columns back to frame columns, so columns that the reduction drops cost
        // nothing. With left 10, source column 25 reads index 15.
        const int fx = sampler.sourceColumn(x) - frame.left;
        if (fx < 0 || fx >= frame.width) continue;
        const int index = indexes[size_t(fx)];
        // The count check also covers a frame without any colour table: the count is then 0 and
        // the null pointer is never read.
        if (index == frame.transparent || index >= frame.colourCount) continue;
        const unsigned char* c = frame.colours + 3 * index;
        sampler.put(x, keptY, c[0], c[1], c[2], 255);
    }
}

// The frame's LZW data, row by row; false only when the code size is not one of the format.
bool decode(PictureSampler& sampler, const Frame& frame, const unsigned char* data, size_t size, size_t at) {
    if (at >= size) return true;
    const int minimum = data[at++];
    // At 11 the first codes are already 12 bits wide, the widest the 4096-entry table can serve.
    if (minimum < 1 || minimum > 11) return false;
    const unsigned clear = 1u << minimum, end = clear + 1;
    constexpr unsigned tableSize = 4096;
    std::vector<uint16_t> prefix(tableSize);
    std::vector<unsigned char> suffix(tableSize), first(tableSize), string(tableSize + 1);
    for (unsigned i = 0; i < clear; ++i)
        suffix[i] = first[i] = static_cast<unsigned char>(i);
    std::vector<unsigned char> indexes(size_t(frame.width));
    CodeStream codes(data, size, at);
    int bits = minimum + 1, x = 0, r = 0;
    // The value tableSize in previous means that no string came before, as real codes stay below
    // it.
    unsigned next = clear + 2, previous = tableSize, code = 0;
    while (r < frame.height && codes.next(bits, code)) {
        if (code == clear) {
            bits = minimum + 1;
            next = clear + 2;
            previous = tableSize;
            continue;
        }
        if (code == end) break;
        unsigned length = 0;
        if (previous == tableSize) {
            if (code >= clear) break; // no string to start from
            string[length++] = suffix[code];
        } else {
            // A code above next has no table entry yet, so decoding stops and the rows already
            // drawn stay.
            if (code > next || (code == next && next >= tableSize)) break;
            // The code just being defined stands for the previous string and its own first byte.
            unsigned walk = code == next ? previous : code;
            const unsigned char head = first[walk];
            if (code == next) string[length++] = head;
            // Each prefix is a smaller code than its own entry, so the walk ends at a single
            // colour. With minimum 2, codes 1 then 6 (6 being next) give 1, then 1 1.
            while (walk >= clear && length < tableSize) {
                string[length++] = suffix[walk];
                walk = prefix[walk];
            }
            string[length++] = suffix[walk];
            if (next < tableSize) {
                prefix[next] = static_cast<uint16_t>(previous);
                // The walk has ended on the first byte of the current string, which is what
                // extends the previous one.
                suffix[next] = first[walk];
                first[next] = first[previous];
                ++next;
                // With minimum 2, codes start at 3 bits and next at 6; two new entries bring it to
                // 8 and the width to 4. Once the table is full the width stays at 12 until a clear
                // code.
                if (next == (1u << bits) && bits < 12) ++bits;
            }
        }
        previous = code;
        // The string was gathered last byte first.
        while (length > 0 && r < frame.height) {
            indexes[size_t(x++)] = string[--length];
            if (x == frame.width) {
                drawRow(sampler, frame, r++, indexes);
                x = 0;
            }
        }
    }
    return true;
}

} // namespace

size_t SkipGifSubBlocks(const unsigned char* d, size_t n, size_t at) {
    while (at < n) {
        const size_t length = d[at++];
        if (length == 0) break;
        // A length may point past the end of the data, hence the clamp on return.
        at += length;
    }
    return std::min(at, n);
}

cairo_surface_t* ReadGifFirstFrameReduced(const unsigned char* d, size_t n) {
    // The 13 bytes are the signature and the screen descriptor, all read below without further
    // checks.
    if (n < 13 || (std::memcmp(d, "GIF87a", 6) != 0 && std::memcmp(d, "GIF89a", 6) != 0)) return nullptr;
    const int screenWidth = int(le16(d + 6)), screenHeight = int(le16(d + 8));
    size_t at = 13;
    const unsigned char* globalColours = nullptr;
    int globalCount = 0;
    if (d[10] & 0x80) {
        // Low bits of 2 give 8 colours, or 24 bytes of table.
        globalCount = 2 << (d[10] & 7);
        if (at + 3 * size_t(globalCount) > n) return nullptr;
        globalColours = d + at;
        at += 3 * size_t(globalCount);
    }
    Frame frame;
    while (at < n && d[at] != 0x3B) {
        if (d[at] == 0x21) {
            // The graphic control extension before the frame names its transparent colour.
            if (at + 7 < n && d[at + 1] == 0xF9 && d[at + 2] >= 4)
                frame.transparent = (d[at + 3] & 1) ? d[at + 6] : -1;
            at = SkipGifSubBlocks(d, n, at + 2);
            continue;
        }
        // Needs the separator and the nine descriptor bytes; any other kind of block ends the
        // reading with null.
        if (d[at] != 0x2C || at + 10 > n) return nullptr;
        const unsigned char* descriptor = d + at + 1;
        frame.left = int(le16(descriptor));
        frame.top = int(le16(descriptor + 2));
        frame.width = int(le16(descriptor + 4));
        frame.height = int(le16(descriptor + 6));
        frame.interlaced = (descriptor[8] & 0x40) != 0;
        at += 10;
        frame.colours = globalColours;
        frame.colourCount = globalCount;
        if (descriptor[8] & 0x80) {
            frame.colourCount = 2 << (descriptor[8] & 7);
            if (at + 3 * size_t(frame.colourCount) > n) return nullptr;
            frame.colours = d + at;
            at += 3 * size_t(frame.colourCount);
        }
        PictureSampler sampler(screenWidth, screenHeight);
        // decode relies on a width above zero, since its row buffer is written before x is
        // compared with the width.
        if (!sampler.ok() || frame.width <= 0 || frame.height <= 0) return nullptr;
        if (!decode(sampler, frame, d, n, at)) return nullptr;
        return sampler.release();
    }
    return nullptr;
}

} // namespace compat
