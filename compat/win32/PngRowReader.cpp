/*
 * Decodes a PNG held in memory with libpng and feeds its pixels to a PictureSampler through one
 * reused row buffer. ReadPngReduced creates the libpng structs, the sampler pointer and the
 * buffer, then readRows does the calls that can fail. readFromMemory supplies the bytes and moves
 * the shared Source position forward. Failure in readRows becomes false there and null for the
 * caller; success hands over the sampler's surface.
 */
#include "compat/win32/PngRowReader.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <memory>
#include <vector>

#include "compat/win32/PictureSampler.h"

namespace compat {
namespace {

struct Source {
    const unsigned char* data = nullptr;
    size_t size = 0;
    size_t at = 0;
};

// Keeps at <= size, so the subtraction cannot wrap around. png_error does not return, so the copy
// is reached only when count bytes remain.
void readFromMemory(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->size - source->at) png_error(png, "the data ends early");
    std::memcpy(out, source->data + source->at, count);
    source->at += count;
}

// Damaged data ends the read through libpng's jump; its warnings are not printed.
void ignoreWarning(png_structp, png_const_charp) {}

// Frees the libpng structs on each way out of ReadPngReduced, including the early returns where
// info, or png itself, is still null.
struct ReadState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadState() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Everything that has to outlive a jump back to setjmp is made before it, by the caller.
bool readRows(ReadState& state, Source& source, int maxSide, std::unique_ptr<PictureSampler>& sampler,
              std::vector<unsigned char>& row) {
    png_structp png = state.png;
    png_infop info = state.info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &source, readFromMemory);
    // Must come before png_read_info, which checks the declared sides against these limits while
    // it reads the header.
    png_set_user_limits(png, png_uint_32(maxSide), png_uint_32(maxSide));
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    // Every kind of PNG as 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Adds an opaque alpha byte only where the picture has no alpha of its own.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // The row buffer holds width * 4 bytes, so a 100-pixel row must be exactly 400; any other size
    // ends the read before a row is written.
    if (png_get_rowbytes(png, info) != size_t(width) * 4) return false;
    sampler = std::make_unique<PictureSampler>(int(width), int(height));
    if (!sampler->ok()) return false;
    row.resize(size_t(width) * 4);
    if (png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, row.data(), nullptr);
            sampler->putRgbaRow(int(y), row.data());
        }
    } else {
        // Without libpng's interlace handling each pass comes as rows of its own pixels only;
        // libpng skips the passes that have none.
        for (int pass = 0; pass < 7; ++pass) {
            // A picture one pixel wide has no columns in pass 1, which starts at column 4.
            const png_uint_32 columns = PNG_PASS_COLS(width, pass), rows = PNG_PASS_ROWS(height, pass);
            if (columns == 0 || rows == 0) continue;
            for (png_uint_32 i = 0; i < rows; ++i) {
                png_read_row(png, row.data(), nullptr);
                // Row i of pass 6 is picture row 2 * i + 1. The row is read even when it is not
                // kept, because libpng delivers rows strictly in order.
                const int keptY = sampler->keptRow(int(PNG_ROW_FROM_PASS_ROW(i, pass)));
                if (keptY < 0) continue;
                for (png_uint_32 j = 0; j < columns; ++j) {
                    const int keptX = sampler->keptColumn(int(PNG_COL_FROM_PASS_COL(j, pass)));
                    const unsigned char* p = row.data() + size_t(j) * 4;
                    if (keptX >= 0) sampler->put(keptX, keptY, p[0], p[1], p[2], p[3]);
                }
            }
        }
    }
    // Damage after the last row still jumps back and fails the whole read.
    png_read_end(png, nullptr);
    return true;
}

} // namespace

cairo_surface_t* ReadPngReduced(const unsigned char* data, size_t size, int maxSide) {
    ReadState state;
    state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignoreWarning);
    if (!state.png) return nullptr;
    state.info = png_create_info_struct(state.png);
    if (!state.info) return nullptr;
    Source source{data, size, 0};
    std::unique_ptr<PictureSampler> sampler;
    std::vector<unsigned char> row;
    if (!readRows(state, source, maxSide, sampler, row)) return nullptr;
    return sampler->release();
}

} // namespace compat
