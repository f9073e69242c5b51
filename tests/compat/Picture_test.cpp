#include "compat/win32/Picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <csetjmp>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "GdiCanvas.h"
#include "support/ChildProcess.h"
#include "support/TempHome.h"

using corvanta::test::GdiCanvas;

namespace {

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);

using Bytes = std::vector<unsigned char>;

class PictureFiles : public ::testing::Test {
protected:
    std::u16string write(const std::string& name, const Bytes& bytes) {
        const std::filesystem::path path = home.root() / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path.u16string();
    }
    std::u16string path(const std::string& name) { return (home.root() / name).u16string(); }

    corvanta::test::TempHome home;
};

// A w x h picture whose top half is red and bottom half blue, made by gdk-pixbuf.
GdkPixbuf* twoBands(int w, int h, bool alpha = false) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha, 8, w, h);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            guchar* p = pixels + y * stride + x * channels;
            const bool top = y < h / 2;
            p[0] = top ? 255 : 0;
            p[1] = 0;
            p[2] = top ? 0 : 255;
            if (alpha) p[3] = x == 0 ? 0 : 255; // the first column is see-through
        }
    return pixbuf;
}

Bytes saved(GdkPixbuf* pixbuf, const char* type) {
    gchar* buffer = nullptr;
    gsize size = 0;
    const bool ok = gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, type, nullptr, nullptr);
    EXPECT_TRUE(ok) << type;
    Bytes bytes(buffer, buffer + size);
    g_free(buffer);
    return bytes;
}

// A 2 x 2 BMP, 24 bits, rows bottom-up: the top row red, the bottom row blue.
Bytes bmp2x2() {
    Bytes b = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, // file header
               40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,
               16, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Bytes bottom = {255, 0, 0, 255, 0, 0, 0, 0}; // blue, blue (BGR), padding
    const Bytes top = {0, 0, 255, 0, 0, 255, 0, 0};    // red, red
    b.insert(b.end(), bottom.begin(), bottom.end());
    b.insert(b.end(), top.begin(), top.end());
    return b;
}

// A 1 x 1 GIF of two frames: red, then blue.
Bytes gifTwoFrames() {
    Bytes b = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, // screen, 2-colour table
               255, 0, 0, 0, 0, 255};                              // red, blue
    const Bytes frame0 = {0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0,
                          2, 2, 0x44, 0x01, 0};
    const Bytes frame1 = {0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0,
                          2, 2, 0x4C, 0x01, 0};
    b.insert(b.end(), frame0.begin(), frame0.end());
    b.insert(b.end(), frame1.begin(), frame1.end());
    b.push_back(0x3B);
    return b;
}

// A w x h PNG of 8-bit RGBA written by libpng; fill gives each row (4 bytes a pixel), in the seven
// passes of an interlaced PNG as in one of plain rows.
Bytes pngOf(int w, int h, bool interlaced, const std::function<void(int y, unsigned char* rgba)>& fill) {
    Bytes out;
    std::vector<unsigned char> row(size_t(w) * 4);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write the picture";
        return Bytes();
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, size_t n) {
            auto* bytes = static_cast<Bytes*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGBA,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    const int passes = interlaced ? png_set_interlace_handling(png) : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < h; ++y) {
            fill(y, row.data());
            png_write_row(png, row.data());
        }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// The top half red, the bottom half blue.
Bytes pngBands(int w, int h) {
    std::vector<unsigned char> redRow, blueRow;
    for (int x = 0; x < w; ++x) {
        redRow.insert(redRow.end(), {255, 0, 0, 255});
        blueRow.insert(blueRow.end(), {0, 0, 255, 255});
    }
    return pngOf(w, h, false, [&](int y, unsigned char* rgba) {
        std::copy(redRow.begin(), redRow.end(), rgba);
        if (y >= h / 2) std::copy(blueRow.begin(), blueRow.end(), rgba);
    });
}

// The LZW data of a GIF frame as its sub-blocks, each index below 1 << minimum: the encoder that
// the format describes, with a clear code whenever the table is full.
Bytes lzwBlocks(const std::vector<unsigned char>& indexes, int minimum) {
    const unsigned clear = 1u << minimum, end = clear + 1;
    std::vector<int> child(size_t(4096) << minimum, -1);
    Bytes stream;
    uint32_t buffer = 0;
    int count = 0, bits = minimum + 1;
    unsigned next = clear + 2;
    auto emit = [&](unsigned code) {
        buffer |= code << count;
        count += bits;
        for (; count >= 8; count -= 8, buffer >>= 8) stream.push_back(buffer & 0xFF);
    };
    emit(clear);
    int current = -1;
    for (unsigned char c : indexes) {
        if (current < 0) {
            current = c;
            continue;
        }
        int& slot = child[(size_t(current) << minimum) | c];
        if (slot >= 0) {
            current = slot;
            continue;
        }
        emit(unsigned(current));
        if (next < 4096) {
            slot = int(next++);
            if (next > (1u << bits) && bits < 12) ++bits;
        } else {
            emit(clear);
            std::fill(child.begin(), child.end(), -1);
            bits = minimum + 1;
            next = clear + 2;
        }
        current = c;
    }
    emit(unsigned(current));
    emit(end);
    if (count > 0) stream.push_back(buffer & 0xFF);
    Bytes blocks = {static_cast<unsigned char>(minimum)};
    for (size_t at = 0; at < stream.size(); at += 255) {
        const size_t n = std::min<size_t>(255, stream.size() - at);
        blocks.push_back(static_cast<unsigned char>(n));
        blocks.insert(blocks.end(), stream.begin() + long(at), stream.begin() + long(at + n));
    }
    blocks.push_back(0);
    return blocks;
}

struct GifFrame {
    int left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
    int transparent = -1;
};

// A GIF89a with one frame and a local table of eight colours (index i: i * 30, 255 - i * 30, i & 1 ? 255 : 0).
Bytes gifOf(int screenWidth, int screenHeight, const GifFrame& f, const std::function<int(int x, int y)>& index) {
    auto le = [](Bytes& b, int v) { b.push_back(v & 0xFF), b.push_back((v >> 8) & 0xFF); };
    Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
    le(b, screenWidth), le(b, screenHeight);
    b.insert(b.end(), {0, 0, 0});
    if (f.transparent >= 0) b.insert(b.end(), {0x21, 0xF9, 4, 1, 0, 0, static_cast<unsigned char>(f.transparent), 0});
    b.push_back(0x2C);
    le(b, f.left), le(b, f.top), le(b, f.width), le(b, f.height);
    b.push_back(static_cast<unsigned char>(0x80 | (f.interlaced ? 0x40 : 0) | 2));
    for (int i = 0; i < 8; ++i) {
        const auto part = static_cast<unsigned char>(i * 30);
        b.insert(b.end(), {part, static_cast<unsigned char>(255 - part), static_cast<unsigned char>(i & 1 ? 255 : 0)});
    }
    std::vector<int> rows;
    if (f.interlaced) {
        for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = start; y < f.height; y += step) rows.push_back(y);
    } else {
        for (int y = 0; y < f.height; ++y) rows.push_back(y);
    }
    std::vector<unsigned char> indexes;
    indexes.reserve(size_t(f.width) * size_t(f.height));
    for (int y : rows)
        for (int x = 0; x < f.width; ++x) indexes.push_back(static_cast<unsigned char>(index(x, y)));
    const Bytes data = lzwBlocks(indexes, 3);
    b.insert(b.end(), data.begin(), data.end());
    b.push_back(0x3B);
    return b;
}

struct BmpKind {
    int bits;
    uint32_t compression;  // 0 stored, 1 and 2 run-length coded, 3 bit fields
    bool topDown;
    uint32_t header;  // 40, or 108 for the masks with alpha
};

// The file around the pixel data: headers, masks and a palette of 2^bits greens to magentas.
Bytes bmpFile(int w, int h, const BmpKind& kind, const Bytes& pixels);

// A BMP whose pixel (x, y) has the colour index or value of at(x, y) (up to 8 bits, in bmpFile's
// palette), else the value itself (16 bits: 5-6-5, 32 bits: with an alpha byte). Run-length rows
// hold runs, literal runs (every third of the first 60 rows) and, on row 5, a move that leaves pixels
// and the row above it unset.
Bytes bmpOf(int w, int h, const BmpKind& kind, const std::function<uint32_t(int x, int y)>& at) {
    Bytes pixels;
    const bool rle = kind.compression == 1 || kind.compression == 2;
    for (int r = 0; r < h; ++r) {
        const int y = kind.topDown ? r : h - 1 - r;
        if (!rle) {
            Bytes row;
            uint32_t bits = 0;
            int count = 0;
            for (int x = 0; x < w; ++x) {
                const uint32_t v = at(x, y);
                if (kind.bits < 8) {
                    bits = bits << kind.bits | v, count += kind.bits;
                    if (count == 8) row.push_back(static_cast<unsigned char>(bits)), bits = 0, count = 0;
                } else {
                    for (int i = 0; i < kind.bits / 8; ++i) row.push_back((v >> (8 * i)) & 0xFF);
                }
            }
            if (count > 0) row.push_back(static_cast<unsigned char>(bits << (8 - count)));
            while (row.size() % 4) row.push_back(0);
            pixels.insert(pixels.end(), row.begin(), row.end());
            continue;
        }
        const bool nibbles = kind.compression == 2;
        int x = 0;
        while (x < w) {
            if (r == 5 && x >= 100) {  // move 50 right and 2 up: the rest of this row and the next are unset
                pixels.insert(pixels.end(), {0, 2, 50, 2});
                x += 50;
                r += 2;
                continue;
            }
            const int yy = h - 1 - r;  // run-length rows go bottom-up
            if (r % 3 == 0 && r < 60 && w - x >= 3) {
                // A literal run of up to 40 indexes.
                const int literal = std::min(40, w - x);
                pixels.insert(pixels.end(), {0, static_cast<unsigned char>(literal)});
                Bytes bytes;
                for (int i = 0; i < literal; ++i) {
                    const uint32_t v = at(x + i, yy);
                    if (!nibbles) bytes.push_back(static_cast<unsigned char>(v));
                    else if (i % 2 == 0) bytes.push_back(static_cast<unsigned char>(v << 4));
                    else bytes.back() |= static_cast<unsigned char>(v);
                }
                if (bytes.size() % 2) bytes.push_back(0);
                pixels.insert(pixels.end(), bytes.begin(), bytes.end());
                x += literal;
                continue;
            }
            const uint32_t v = at(x, yy);
            int n = 1;
            while (x + n < w && n < 255 && at(x + n, yy) == v) ++n;
            const auto index = static_cast<unsigned char>(nibbles ? v << 4 | v : v);
            pixels.insert(pixels.end(), {static_cast<unsigned char>(n), index});
            x += n;
        }
        pixels.insert(pixels.end(), {0, 0});
    }
    if (rle) pixels.insert(pixels.end(), {0, 1});
    return bmpFile(w, h, kind, pixels);
}

// An 8-bit run-length BMP of runs of 255 pixels: index 0 above, index 255 below (558 KB for 8192 x 8192).
Bytes bmpRunBands(int w, int h) {
    Bytes pixels;
    for (int r = 0; r < h; ++r) {
        const auto index = static_cast<unsigned char>(r < h / 2 ? 255 : 0);
        for (int x = 0; x < w; x += 255) {
            pixels.insert(pixels.end(), {static_cast<unsigned char>(std::min(255, w - x)), index});
        }
        pixels.insert(pixels.end(), {0, 0});
    }
    pixels.insert(pixels.end(), {0, 1});
    return bmpFile(w, h, {8, 1, false, 40}, pixels);
}

Bytes bmpFile(int w, int h, const BmpKind& kind, const Bytes& pixels) {
    auto le16 = [](Bytes& b, uint32_t v) { b.push_back(v & 0xFF), b.push_back((v >> 8) & 0xFF); };
    auto le32 = [&](Bytes& b, uint32_t v) { le16(b, v & 0xFFFF), le16(b, v >> 16); };
    Bytes palette;
    if (kind.bits <= 8)
        for (int i = 0; i < (1 << kind.bits); ++i) {
            const auto grey = static_cast<unsigned char>(i * 255 / ((1 << kind.bits) - 1));
            palette.insert(palette.end(), {grey, static_cast<unsigned char>(255 - grey), grey, 0});
        }
    Bytes masks;
    if (kind.compression == 3) {
        if (kind.bits == 16) le32(masks, 0xF800), le32(masks, 0x07E0), le32(masks, 0x001F), le32(masks, 0);
        else le32(masks, 0x00FF0000), le32(masks, 0x0000FF00), le32(masks, 0x000000FF), le32(masks, 0xFF000000);
    }
    Bytes info;
    le32(info, kind.header), le32(info, uint32_t(w)), le32(info, uint32_t(kind.topDown ? -h : h));
    le16(info, 1), le16(info, uint32_t(kind.bits)), le32(info, kind.compression), le32(info, uint32_t(pixels.size()));
    le32(info, 2835), le32(info, 2835), le32(info, 0), le32(info, 0);
    if (kind.header == 40) {
        masks.resize(std::min<size_t>(masks.size(), 12));
    } else {
        masks.resize(16);
        masks.resize(kind.header - 40, 0);
    }
    info.insert(info.end(), masks.begin(), masks.end());
    const uint32_t offset = uint32_t(14 + info.size() + palette.size());
    Bytes b = {'B', 'M'};
    le32(b, offset + uint32_t(pixels.size())), le32(b, 0), le32(b, offset);
    b.insert(b.end(), info.begin(), info.end());
    b.insert(b.end(), palette.begin(), palette.end());
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

// The picture decoded whole by gdk-pixbuf itself.
GdkPixbuf* decodedWhole(const Bytes& bytes, const char* type) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(type, nullptr);
    gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr);
    gdk_pixbuf_loader_close(loader, nullptr);
    GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
    if (pixbuf) g_object_ref(pixbuf);
    g_object_unref(loader);
    return pixbuf;
}

// Renders the whole picture right way up at (x, y) in its own pixel size.
void renderWhole(const compat::Picture& picture, HDC dc, int x, int y, int w, int h) {
    EXPECT_TRUE(picture.Render(dc, x, y, w, h, 0, picture.Height(), picture.Width(), -picture.Height(), nullptr));
}

} // namespace

TEST_F(PictureFiles, DecodesTheAcceptedFormatsRightWayUp) {
    GdkPixbuf* bands = twoBands(4, 6);
    struct Case {
        std::string name;
        Bytes bytes;
        int w, h;
        bool exact; // lossless
    };
    const Case cases[] = {
        {"bands.png", saved(bands, "png"), 4, 6, true},
        {"bands.bmp", bmp2x2(), 2, 2, true},
        {"bands.jpg", saved(bands, "jpeg"), 4, 6, false},
        {"bands.ico", saved(bands, "ico"), 4, 6, true},
    };
    g_object_unref(bands);
    for (const auto& c : cases) {
        auto picture = compat::LoadPicture(write(c.name, c.bytes).c_str());
        ASSERT_TRUE(picture) << c.name;
        EXPECT_EQ(picture->Width(), MulDiv(c.w, 2540, 96)) << c.name;
        EXPECT_EQ(picture->Height(), MulDiv(c.h, 2540, 96)) << c.name;
        EXPECT_EQ(MulDiv(picture->Width(), 96, 2540), c.w);

        GdiCanvas canvas(20, 20);
        renderWhole(*picture, canvas.dc, 3, 4, c.w, c.h);
        const COLORREF top = canvas.pixel(3, 4), bottom = canvas.pixel(3 + c.w - 1, 4 + c.h - 1);
        if (c.exact) {
            EXPECT_EQ(top, red) << c.name;
            EXPECT_EQ(bottom, blue) << c.name;
        } else {
            EXPECT_GT(GetRValue(top), 200) << c.name;
            EXPECT_GT(GetBValue(bottom), 200) << c.name;
        }
        EXPECT_EQ(canvas.pixel(2, 4), white) << c.name;
        EXPECT_EQ(canvas.pixel(3 + c.w, 4), white) << c.name;
        EXPECT_EQ(canvas.pixel(3, 4 + c.h), white) << c.name;
    }
}

TEST_F(PictureFiles, AGifGivesItsFirstFrame) {
    auto picture = compat::LoadPicture(write("two.gif", gifTwoFrames()).c_str());
    ASSERT_TRUE(picture);
    GdiCanvas canvas(3, 3);
    renderWhole(*picture, canvas.dc, 1, 1, 1, 1);
    EXPECT_EQ(canvas.pixel(1, 1), red);
}

// The start-up loads the GIF decoder on a thread while it builds the first screen; pictures read
// right after, of that format and others, and a second start of the helper change nothing.
TEST_F(PictureFiles, DecodersLoadedAheadDecodeAsAtFirstUse) {
    compat::PreparePictureDecoders();
    compat::PreparePictureDecoders();
    auto gif = compat::LoadPicture(write("two.gif", gifTwoFrames()).c_str());
    ASSERT_TRUE(gif);
    GdiCanvas canvas(3, 3);
    renderWhole(*gif, canvas.dc, 1, 1, 1, 1);
    EXPECT_EQ(canvas.pixel(1, 1), red);
    compat::WaitForPictureDecoders();
    EXPECT_EQ(nullptr, compat::LoadPicture(write("none.gif", Bytes{'G', 'I', 'F', '8', '9', 'a'}).c_str()));
}

// A program that reads a picture before it starts the helper starts none (and ends cleanly).
TEST_F(PictureFiles, NoDecoderHelperStartsAfterAPictureWasRead) {
    ASSERT_TRUE(compat::LoadPicture(write("first.gif", gifTwoFrames()).c_str()));
    compat::PreparePictureDecoders();
    EXPECT_TRUE(compat::LoadPicture(write("second.gif", gifTwoFrames()).c_str()));
}

TEST_F(PictureFiles, RenderScalesToTheTargetAndBlendsTransparency) {
    GdkPixbuf* bands = twoBands(4, 4, true);
    auto picture = compat::LoadPictureFromMemory(saved(bands, "png").data(), saved(bands, "png").size());
    g_object_unref(bands);
    ASSERT_TRUE(picture);

    GdiCanvas canvas(20, 20, RGB(0, 255, 0));
    renderWhole(*picture, canvas.dc, 2, 2, 8, 12);
    EXPECT_EQ(canvas.pixel(2, 2), RGB(0, 255, 0)) << "the see-through column shows the ground";
    EXPECT_EQ(canvas.pixel(3, 2), RGB(0, 255, 0));
    EXPECT_EQ(canvas.pixel(4, 2), red);
    EXPECT_EQ(canvas.pixel(9, 7), red);
    EXPECT_EQ(canvas.pixel(9, 8), blue);
    EXPECT_EQ(canvas.pixel(9, 13), blue);
    EXPECT_EQ(canvas.pixel(10, 13), RGB(0, 255, 0));
    EXPECT_EQ(canvas.pixel(9, 14), RGB(0, 255, 0));

    // The source part counts from the bottom: the lower half alone fills the target blue.
    canvas.clear(white);
    EXPECT_TRUE(picture->Render(canvas.dc, 0, 0, 4, 4, 0, picture->Height() / 2, picture->Width(),
                                -picture->Height() / 2, nullptr));
    EXPECT_EQ(canvas.pixel(2, 0), blue);
    EXPECT_EQ(canvas.pixel(2, 3), blue);

    EXPECT_FALSE(picture->Render(canvas.dc, 0, 0, 0, 4, 0, 0, 1, 1, nullptr));
    EXPECT_FALSE(picture->Render(nullptr, 0, 0, 4, 4, 0, picture->Height(), picture->Width(),
                                 -picture->Height(), nullptr));
}

TEST_F(PictureFiles, OtherDataIsNotDecoded) {
    const Bytes wmf = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0x20, 0x03, 0x20, 0x03,
                       0xE8, 0x03, 0, 0, 0, 0, 0x31, 0x50, 1, 0, 9, 0, 0, 3, 0x1D, 0};
    Bytes emf(88, 0);
    emf[0] = 1;
    emf[40] = ' ', emf[41] = 'E', emf[42] = 'M', emf[43] = 'F';
    GdkPixbuf* bands = twoBands(4, 4);
    Bytes truncated = saved(bands, "png");
    g_object_unref(bands);
    truncated.resize(truncated.size() / 2);
    Bytes tiff = {'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0};

    struct Case {
        std::string name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"logo.wmf", wmf}, {"logo.emf", emf},      {"notes.txt", {'h', 'e', 'l', 'l', 'o', '\n'}},
        {"empty.png", {}}, {"half.png", truncated}, {"scan.tif", tiff},
        {"bad.gif", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
    };
    for (const auto& c : cases) EXPECT_FALSE(compat::LoadPicture(write(c.name, c.bytes).c_str())) << c.name;
    EXPECT_FALSE(compat::LoadPicture(path("missing.png").c_str()));
    EXPECT_FALSE(compat::LoadPicture(home.root().u16string().c_str())) << "a folder";
    EXPECT_FALSE(compat::LoadPicture(u""));
    EXPECT_FALSE(compat::LoadPictureFromMemory(nullptr, 10));
}

TEST_F(PictureFiles, DeclaredSizesOverTheLimitAreRefusedBeforeAnythingIsDecoded) {
    // 35 bytes declaring a 40000 x 40000 screen: decoding it took gigabytes before it was refused.
    const Bytes hugeScreen = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x40, 0x9c, 0x40, 0x9c, 0x80, 0x00,
                              0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x2c, 0x00, 0x00, 0x00, 0x00,
                              0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
    // A small screen whose second frame is huge, or lies far outside it.
    auto gifWithSecondFrame = [](int left, int width) {
        Bytes b = gifTwoFrames();
        const size_t second = 13 + 6 + 23 + 8 + 1;  // the second frame's left edge
        b[second] = left & 0xFF, b[second + 1] = left >> 8, b[second + 4] = width & 0xFF, b[second + 5] = width >> 8;
        return b;
    };
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                 0, 0, 0x9c, 0x40, 0, 0, 0x9c, 0x40, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    const Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0,
                        0xFF, 0xC0, 0, 17, 8, 0x9c, 0x40, 0x9c, 0x40, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1};
    auto bmpOf = [](int32_t width, int32_t height) {
        Bytes b = bmp2x2();
        for (int i = 0; i < 4; ++i) b[18 + i] = (width >> (8 * i)) & 0xFF, b[22 + i] = (height >> (8 * i)) & 0xFF;
        return b;
    };
    auto icoOf = [](const Bytes& image) {
        Bytes b = {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 22, 0, 0, 0};
        b[14] = image.size() & 0xFF, b[15] = (image.size() >> 8) & 0xFF;
        b.insert(b.end(), image.begin(), image.end());
        return b;
    };
    Bytes dib(40, 0);
    dib[0] = 40, dib[4] = 0x40, dib[5] = 0x9c, dib[8] = 0x80, dib[9] = 0x38, dib[10] = 0x01;  // 40000 x 2*40000

    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"screen.gif", hugeScreen},
        {"frame.gif", gifWithSecondFrame(0, 20000)},
        {"far.gif", gifWithSecondFrame(16384, 1)},
        {"huge.png", png},
        {"huge.jpg", jpeg},
        {"huge.bmp", bmpOf(40000, 40000)},
        {"tall.bmp", bmpOf(2, -40000)},  // rows top-down
        {"png.ico", icoOf(png)},
        {"bitmap.ico", icoOf(dib)},
    };
    for (const auto& c : cases) EXPECT_FALSE(compat::LoadPicture(write(c.name, c.bytes).c_str())) << c.name;
    // The same pictures within the limit still load.
    EXPECT_TRUE(compat::LoadPicture(write("ok.gif", gifWithSecondFrame(0, 1)).c_str()));
    EXPECT_TRUE(compat::LoadPicture(write("topdown.bmp", bmpOf(2, -2)).c_str()));
}

// A picture is kept at most at 2048 pixels a side, read row by row where gdk-pixbuf would hold it
// whole first, so that a small file declaring a large picture costs tens of megabytes, not hundreds.
TEST_F(PictureFiles, LargePicturesAreKeptAtTheSizeTheyAreDrawn) {
    // 35 bytes declaring an 8192 x 8192 screen, as the declared-size test's 40000 x 40000 one.
    const Bytes tinyGif = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x00, 0x20, 0x00, 0x20, 0x80, 0x00,
                           0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x2c, 0x00, 0x00, 0x00, 0x00,
                           0x00, 0x20, 0x00, 0x20, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
    GdkPixbuf* photo = twoBands(4096, 3072);
    const Bytes jpeg = saved(photo, "jpeg");
    g_object_unref(photo);
    const GifFrame tall{0, 0, 1, 9000};
    struct Case {
        const char* name;
        Bytes bytes;
        int width, height;          // the picture's own size
        int keptWidth, keptHeight;  // the size it is kept at
        bool bands;                 // red above blue
        bool measured;              // its cost is measured
    };
    const Case cases[] = {
        {"huge.png", pngBands(8192, 8192), 8192, 8192, 2048, 2048, true, true},
        {"tiny.gif", tinyGif, 8192, 8192, 2048, 2048, false, true},
        {"photo.jpg", jpeg, 4096, 3072, 2048, 1536, true, true},
        {"runs.bmp", bmpRunBands(8192, 8192), 8192, 8192, 2048, 2048, false, true},
        {"tall.gif", gifOf(1, 9000, tall, [](int, int y) { return y < 4500 ? 0 : 7; }), 1, 9000, 1, 2048, false, false},
        {"wide.png", pngBands(9000, 3), 9000, 3, 2048, 1, false, false},
        {"fits.png", pngBands(2048, 600), 2048, 600, 2048, 600, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::u16string file = write(c.name, c.bytes);
        auto picture = compat::LoadPicture(file.c_str());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), MulDiv(c.width, 2540, 96)) << "the picture's own size is reported";
        EXPECT_EQ(picture->Height(), MulDiv(c.height, 2540, 96));
        EXPECT_EQ(picture->KeptWidth(), c.keptWidth);
        EXPECT_EQ(picture->KeptHeight(), c.keptHeight);
        EXPECT_LE(picture->KeptBytes(), size_t(2048) * 2048 * 4);
        if (c.bands) {
            GdiCanvas canvas(40, 40);
            renderWhole(*picture, canvas.dc, 0, 0, 40, 40);
            EXPECT_GT(GetRValue(canvas.pixel(20, 1)), 200);
            EXPECT_LT(GetBValue(canvas.pixel(20, 1)), 60);
            EXPECT_GT(GetBValue(canvas.pixel(20, 38)), 200);
            EXPECT_LT(GetRValue(canvas.pixel(20, 38)), 60);
        }
        if (!c.measured) continue;
        picture.reset();
        const int64_t cost = corvanta::test::peakMemoryGrowthInChild([&file] {
            auto kept = compat::LoadPicture(file.c_str());
            if (!kept) ::_exit(2);
        });
        ASSERT_GT(cost, 0);
        EXPECT_LT(cost, int64_t(48) << 20) << "peak bytes while the picture was read and kept";
    }
}

// Each kept pixel is the pixel of the whole picture nearest its centre, for a frame of a GIF that
// lies inside a larger screen, is interlaced and has a see-through colour, and for an interlaced PNG.
TEST_F(PictureFiles, AReducedPictureKeepsTheNearestPixelsOfTheWholeOne) {
    const GifFrame frame{100, 50, 2150, 2000, true, 3};
    const Bytes gif = gifOf(2300, 2100, frame, [](int x, int y) { return (x * x + 3 * y + x * y / 7) % 8; });
    const Bytes png = pngOf(2300, 2100, true, [](int y, unsigned char* rgba) {
        for (int x = 0; x < 2300; ++x) {
            unsigned char* p = rgba + 4 * x;
            p[0] = x & 0xFF, p[1] = y & 0xFF, p[2] = (x ^ y) & 0xFF, p[3] = (x / 3 + y / 5) % 4 == 0 ? 0 : 255;
        }
    });
    auto pattern = [](int bits) {
        return [bits](int x, int y) { return uint32_t(x * 7 + y * 3 + x * y / 11) & ((1u << bits) - 1); };
    };
    // Indexes that repeat along a row, in runs of the given length.
    auto runs = [](int along, int down, uint32_t mask) {
        return [=](int x, int y) { return uint32_t(x / along + y / down) & mask; };
    };
    auto argb = [](int x, int y) {
        return uint32_t((x / 3 + y) % 4 ? 0xFF : 0) << 24 | uint32_t(x * 131 + y * 7) % 0xFFFFFF;
    };
    struct Case {
        const char* name;
        Bytes bytes;
        const char* type;
        int width, height, keptHeight;
        bool seeThrough;  // parts of it are
    };
    const Case cases[] = {
        {"frame.gif", gif, "gif", 2300, 2100, 1870, true},
        {"interlaced.png", png, "png", 2300, 2100, 1870, true},
        {"stored 24.bmp", bmpOf(2100, 300, {24, 0, false, 40}, pattern(24)), "bmp", 2100, 300, 293, false},
        {"top-down 1.bmp", bmpOf(2100, 300, {1, 0, true, 40}, pattern(1)), "bmp", 2100, 300, 293, false},
        {"stored 4.bmp", bmpOf(2100, 300, {4, 0, false, 40}, pattern(4)), "bmp", 2100, 300, 293, false},
        {"fields 565.bmp", bmpOf(2100, 300, {16, 3, false, 40}, pattern(16)), "bmp", 2100, 300, 293, false},
        {"fields alpha.bmp", bmpOf(2100, 300, {32, 3, false, 108}, argb), "bmp", 2100, 300, 293, true},
        {"runs 8.bmp", bmpOf(2100, 300, {8, 1, false, 40}, runs(9, 1, 0xFF)), "bmp", 2100, 300, 293, true},
        {"runs 4.bmp", bmpOf(2100, 300, {4, 2, false, 40}, runs(5, 2, 15)), "bmp", 2100, 300, 293, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto picture = compat::LoadPictureFromMemory(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(picture);
        const int w = picture->KeptWidth(), h = picture->KeptHeight();
        EXPECT_EQ(w, 2048);
        EXPECT_EQ(h, c.keptHeight);
        GdkPixbuf* whole = decodedWhole(c.bytes, c.type);
        ASSERT_TRUE(whole);
        ASSERT_EQ(gdk_pixbuf_get_width(whole), c.width);
        ASSERT_EQ(gdk_pixbuf_get_height(whole), c.height);
        GdiCanvas canvas(w, h);
        renderWhole(*picture, canvas.dc, 0, 0, w, h);
        const guchar* pixels = gdk_pixbuf_read_pixels(whole);
        const int stride = gdk_pixbuf_get_rowstride(whole), channels = gdk_pixbuf_get_n_channels(whole);
        int differing = 0, seeThrough = 0;
        for (int y = 0; y < h; y += h < 400 ? 1 : 3)
            for (int x = 0; x < w; x += 5) {
                const int sx = (2 * x + 1) * c.width / (2 * w), sy = (2 * y + 1) * c.height / (2 * h);
                const guchar* p = pixels + sy * stride + sx * channels;
                const bool clear = channels == 4 && p[3] == 0;
                seeThrough += clear;
                if (canvas.pixel(x, y) != (clear ? white : RGB(p[0], p[1], p[2])) && differing++ < 3)
                    ADD_FAILURE() << x << "," << y << " from " << sx << "," << sy;
            }
        g_object_unref(whole);
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(seeThrough > 100, c.seeThrough) << "the see-through parts are compared too";
    }
}

TEST_F(PictureFiles, TheShippedPicturesLoadAndTheKeyboardFitsItsSpot) {
    const std::filesystem::path images = std::filesystem::path(CORVANTA_TESTS_DIR).parent_path() / "assets" / "images";
    for (const char* name : {"ok.gif", "cancel.gif", "keyboard.gif"}) {
        auto picture = compat::LoadPicture((images / name).u16string().c_str());
        ASSERT_TRUE(picture) << name;
        // HIMETRIC at 96 pixels per inch back to pixels.
        EXPECT_LE(MulDiv(picture->Width(), 96, 2540), 25) << name;
        EXPECT_LE(MulDiv(picture->Height(), 96, 2540), 30) << name;
    }
    // The keyboard spot of a text field is 25 pixels wide: the picture is drawn there, with dark keys
    // on a light body and its corners see-through.
    auto keyboard = compat::LoadPicture((images / "keyboard.gif").u16string().c_str());
    GdiCanvas canvas(25, 30, white);
    renderWhole(*keyboard, canvas.dc, 2, 9, 21, 12);
    EXPECT_EQ(canvas.pixel(2, 9), white) << "a see-through corner";
    const COLORREF key = canvas.pixel(2 + 2, 9 + 2), body = canvas.pixel(2 + 1, 9 + 1);
    EXPECT_LT(GetRValue(key), 128);
    EXPECT_GT(GetRValue(body), 200);
}

TEST_F(PictureFiles, EveryShippedButtonPictureIsA24PixelPictogramOnASeeThroughGround) {
    // Drawn by scripts/make-button-gifs (and the earlier ok.gif and cancel.gif), with the gift
    // certificate's default logo drawn the same way; the real decoder reads each one, and each shows a
    // drawing with its corners left to the button's face.
    const std::filesystem::path images = std::filesystem::path(CORVANTA_TESTS_DIR).parent_path() / "assets" / "images";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(images)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".gif" || name == "keyboard.gif") continue;
        SCOPED_TRACE(name);
        auto picture = compat::LoadPicture(entry.path().u16string().c_str());
        ASSERT_TRUE(picture);
        EXPECT_EQ(MulDiv(picture->Width(), 96, 2540), 24);
        EXPECT_EQ(MulDiv(picture->Height(), 96, 2540), 24);
        const COLORREF ground = RGB(1, 2, 3);
        GdiCanvas canvas(24, 24, ground);
        renderWhole(*picture, canvas.dc, 0, 0, 24, 24);
        for (POINT corner : {POINT{0, 0}, POINT{23, 0}, POINT{0, 23}, POINT{23, 23}})
            EXPECT_EQ(canvas.pixel(corner.x, corner.y), ground) << "a see-through corner";
        EXPECT_GT(24 * 24 - canvas.count(ground), 40) << "a drawing, not an empty picture";
        ++checked;
    }
    EXPECT_GE(checked, 50);
}
