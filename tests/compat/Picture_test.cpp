#include "compat/win32/Picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "GdiCanvas.h"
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
