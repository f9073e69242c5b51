// Pictures drawn from files: placement without and with fit, squeezing, and the failures that
// leave the rectangle as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MemorySurface.h"
#include "support/TempHome.h"

namespace {

// A bitmap file of one colour, w x h pixels, 24 bits, bottom-up rows, 96 dots per inch.
void writeBmp(const std::filesystem::path& path, int w, int h) {
    // Bitmap rows are padded to a multiple of 4 bytes: 10 pixels take 30 bytes and are stored as
    // 32.
    const int stride = (w * 3 + 3) & ~3;
    const int size = 54 + stride * h;
    // Starts as zeros, so the header fields not set below and the green and blue bytes need no
    // writing.
    std::string data(size, '\0');
    // Writes the low byte first, as the format wants, whatever the byte order of the machine.
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            data[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    data[0] = 'B';
    data[1] = 'M';
    put32(2, size);
    // The pixels begin after the 14-byte file header and the 40-byte information header.
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    data[26] = 1;
    data[28] = 24;
    // The resolution is stored in pixels per metre: 96 / 0.0254 is about 3780.
    put32(38, 3780);
    put32(42, 3780);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data[54 + y * stride + x * 3 + 2] = char(255); // red
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // caller opens it.
    std::ofstream(path, std::ios::binary) << data;
}

kelRect redBox(const MemorySurface& s) {
    // The limits start inside out, so the first red pixel sets all four, and a right edge of -1
    // still means that none was found.
    int left = s.width(), top = s.height(), right = -1, bottom = -1;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.is(x, y, 255, 0, 0)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return kelRect();
    // Both edges are pixels that were found, so the size needs the extra 1.
    return kelRect(left, top, right - left + 1, bottom - top + 1);
}

class Pictures : public ::testing::Test {
protected:
    kelString picture(int w, int h) {
        // The size is the file name, so cases with the same size share one file.
        const auto path = home.root() / ("p" + std::to_string(w) + "x" + std::to_string(h) + ".bmp");
        if (!std::filesystem::exists(path)) writeBmp(path, w, h);
        return kelString::fromUtf8(path.string());
    }
    corvanta::test::TempHome home;
};

} // namespace

TEST_F(Pictures, PlacementByFitAndAlignment) {
    struct Case {
        const char* name;
        int pw, ph;
        kelRect area;
        int fit, alignment;
        // Unaligned sizes follow from the area: a 16-pixel picture in a height of 30 starts at 10
        // + (30 - 16) / 2 = 17. With fit, 100 x 50 grows to 200 x 100 and is centred at 50,
        // whatever the alignment. When the height allows just 60, the width stays 200, so the
        // proportions are not kept.
        kelRect drawn;
    } cases[] = {
        // W and H are the distances between the edges: 40 x 30 here.
        {"left", 16, 16, {10, 10, 41, 31}, 0, 0, {10, 17, 16, 16}},
        {"right", 16, 16, {10, 10, 41, 31}, 0, 2, {35, 17, 16, 16}},
        {"centred", 16, 16, {10, 10, 41, 31}, 0, 4, {22, 17, 16, 16}},
        {"other codes centre", 16, 16, {10, 10, 41, 31}, 0, 7, {22, 17, 16, 16}},
        {"too large is squeezed", 100, 50, {0, 0, 41, 31}, 0, 4, {0, 0, 40, 30}},
        {"wide with fit", 100, 50, {0, 0, 201, 201}, 1, 0, {0, 50, 200, 100}},
        {"tall with fit", 50, 100, {0, 0, 101, 101}, 1, 2, {25, 0, 50, 100}},
        {"fit limited by the height", 100, 50, {0, 0, 201, 61}, 1, 0, {0, 0, 200, 60}},
        {"small picture with fit grows", 10, 5, {0, 0, 101, 101}, 1, 0, {0, 25, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySurface s(220, 220);
        kelRect drawn;
        ASSERT_EQ(s->drawImage(picture(c.pw, c.ph), c.area, c.fit, drawn, c.alignment), 1);
        EXPECT_EQ(drawn.x, c.drawn.x);
        EXPECT_EQ(drawn.y, c.drawn.y);
        EXPECT_EQ(drawn.width, c.drawn.width);
        EXPECT_EQ(drawn.height, c.drawn.height);
        // The reported rectangle is compared with the pixels as well, so a right answer with a
        // wrong drawing still fails.
        const kelRect red = redBox(s);
        EXPECT_EQ(red.x, c.drawn.x);
        EXPECT_EQ(red.y, c.drawn.y);
        EXPECT_EQ(red.width, c.drawn.width);
        EXPECT_EQ(red.height, c.drawn.height);
    }
}

TEST_F(Pictures, FailuresDrawNothingAndLeaveTheArea) {
    const auto text = home.root() / "notes.txt";
    std::ofstream(text) << "not a picture\n";
    const auto empty = home.root() / "empty.bmp";
    // Creates an empty file and closes it at once. Braces are needed here: with parentheses the
    // line would declare a stream named empty.
    std::ofstream{empty};
    for (const kelString& path : {kelString::fromUtf8(text.string()), kelString::fromUtf8(empty.string()),
                                  kelString::fromUtf8((home.root() / "missing.gif").string()), kelString()}) {
        MemorySurface s(50, 50);
        // Starts with values unlike the area, so the checks can tell that a failed call wrote the
        // area here.
        kelRect drawn(1, 1, 1, 1);
        EXPECT_EQ(s->drawImage(path, kelRect(5, 6, 30, 20), 1, drawn, 0), 0) << path;
        EXPECT_EQ(drawn.x, 5);
        EXPECT_EQ(drawn.y, 6);
        EXPECT_EQ(drawn.width, 30);
        EXPECT_EQ(drawn.height, 20);
        EXPECT_EQ(s.ink().width, 0);
    }
}

TEST_F(Pictures, ThePathIsUsedAsGiven) {
    // Called for its effect: it writes p4x4.bmp, so both failures below happen although the
    // picture exists.
    picture(4, 4);
    MemorySurface s(50, 50);
    kelRect drawn;
    // No extension is added and no folder searched.
    EXPECT_EQ(s->drawImage(kelString::fromUtf8((home.root() / "p4x4").string()), kelRect(0, 0, 20, 20), 0,
                           drawn, 0),
              0);
    // The bare name has its extension but not its folder, and the call must not go looking for it.
    EXPECT_EQ(s->drawImage(u"p4x4.bmp", kelRect(0, 0, 20, 20), 0, drawn, 0), 0);
}
