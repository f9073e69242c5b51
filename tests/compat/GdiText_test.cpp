/*
 * Checks text measuring and drawing through the GDI-style calls: extents, the placement, clipping
 * and line rules of DrawTextW, turned text, and the layouts and fonts kept between calls. Small
 * helpers make a font, hold it selected for a scope and measure a string; the tests then draw on a
 * GdiCanvas and judge the ink's box or single pixels, with tolerances where font rounding plays
 * in. Page tests use a 600 dpi context on a PDF surface, and one counts the layouts made through
 * the internals. A SelectedFont must end before its context does, since its destructor still uses
 * it.
 */
#include <gtest/gtest.h>

#include <cairo-pdf.h>

#include <string>
#include <vector>

#include "GdiCanvas.h"
#include "compat/win32/Gdi.h"
#include "compat/win32/GdiInternal.h"
#include "support/FreshProcess.h"

using corvanta::test::GdiCanvas;
using corvanta::test::InkBox;

namespace {

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF red = RGB(255, 0, 0);

// A negative height is the em's size in pixels, a positive one the cell's. Escapement is in tenths
// of a degree, 900 for a quarter turn, and is passed for the orientation too so that letters and
// line turn together. The caller owns the font.
HFONT makeFont(const char16_t* face, int height, int weight = FW_NORMAL, int escapement = 0) {
    return CreateFontW(height, 0, escapement, escapement, weight, 0, 0, 0, ANSI_CHARSET, 0, 0,
                       DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, face);
}

// A font selected into a context for the life of the object.
class SelectedFont {
public:
    SelectedFont(HDC dc, HFONT font) : dc_(dc), font_(font), previous_(SelectObject(dc, font)) {}
    ~SelectedFont() {
        // The old font goes back first, as a selected object is not to be deleted. Locals end in
        // reverse order, so a SelectedFont declared after its canvas still finds the context
        // alive.
        SelectObject(dc_, previous_);
        DeleteObject(font_);
    }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ previous_;
};

SIZE extent(HDC dc, const std::u16string& text) {
    SIZE size{-1, -1};
    EXPECT_TRUE(GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size));
    return size;
}

SIZE extentIn(const char16_t* face, int height, const std::u16string& text, int weight = FW_NORMAL) {
    GdiCanvas canvas(1, 1);
    SelectedFont font(canvas.dc, makeFont(face, height, weight));
    return extent(canvas.dc, text);
}

} // namespace

TEST(GdiText, ArialExtentsArePlausibleAndConsistent) {
    GdiCanvas canvas(1, 1);
    SelectedFont font(canvas.dc, makeFont(u"Arial", -13)); // 10 points at 96 dpi
    const SIZE aaa = extent(canvas.dc, u"AAA");
    EXPECT_GE(aaa.cy, 14);
    EXPECT_LE(aaa.cy, 17);
    EXPECT_GE(aaa.cx, 24);
    EXPECT_LE(aaa.cx, 30);
    EXPECT_EQ(extent(canvas.dc, u"").cx, 0);
    EXPECT_EQ(extent(canvas.dc, u"").cy, aaa.cy) << "the height is the font's, not the text's";
    EXPECT_EQ(extent(canvas.dc, u"g").cy, aaa.cy);
    EXPECT_EQ(extent(canvas.dc, u"AAAAAA").cx, 2 * aaa.cx) << "whole-pixel advances add up";
    SIZE prefix{};
    GetTextExtentPoint32W(canvas.dc, u"AAAAAA", 3, &prefix);
    EXPECT_EQ(prefix.cx, aaa.cx) << "count limits the text";

    const SIZE large = extentIn(u"Arial", -26, u"AAA");
    EXPECT_NEAR(large.cx, 2 * aaa.cx, 3);
    EXPECT_NEAR(large.cy, 2 * aaa.cy, 3);
    EXPECT_GT(extentIn(u"Arial", -13, u"Hello world", FW_BOLD).cx, extentIn(u"Arial", -13, u"Hello world").cx);
    // A positive height asks for the cell, not the em.
    EXPECT_EQ(extentIn(u"Arial", aaa.cy, u"AAA").cy, aaa.cy);
    EXPECT_EQ(extentIn(u"Courier New", -13, u"iiii").cx, extentIn(u"Courier New", -13, u"WWWW").cx);

    EXPECT_FALSE(GetTextExtentPoint32W(canvas.dc, u"A", -1, &prefix));
    EXPECT_FALSE(GetTextExtentPoint32W(canvas.dc, u"A", 1, nullptr));
}

TEST(GdiText, PlatformFacesResolveToTheirMetricCompatibleStandIns) {
    const std::u16string sample = u"The quick brown fox jumps over the lazy dog 0123456789";
    struct Case {
        const char16_t* face;
        const char16_t* standIn;
    };
    const Case cases[] = {
        {u"Arial", u"Liberation Sans"},
        {u"Courier New", u"Liberation Mono"},
        {u"Times New Roman", u"Liberation Serif"},
    };
    for (const auto& c : cases) {
        const SIZE face = extentIn(c.face, -16, sample);
        const SIZE standIn = extentIn(c.standIn, -16, sample);
        EXPECT_EQ(face.cx, standIn.cx) << std::string(c.face, c.face + std::char_traits<char16_t>::length(c.face));
        EXPECT_EQ(face.cy, standIn.cy);
    }
    // If the names all fell back to one and the same font, the pairs above would agree too; this
    // rules that out.
    EXPECT_NE(extentIn(u"Arial", -16, sample).cx, extentIn(u"Courier New", -16, sample).cx);
}

TEST(GdiText, DrawTextPlacesTheLineByTheFormatFlags) {
    struct Case {
        UINT format;
        int left, right;  // where the ink's middle must fall horizontally
        int top, bottom;  // and vertically
    };
    // The rectangle is (10, 5) to (190, 75): middle 100, 40.
    const Case cases[] = {
        {DT_SINGLELINE, 10, 40, 5, 20},
        {DT_SINGLELINE | DT_CENTER, 97, 103, 5, 20},
        {DT_SINGLELINE | DT_RIGHT, 160, 190, 5, 20},
        {DT_SINGLELINE | DT_VCENTER, 10, 40, 37, 43},
        {DT_SINGLELINE | DT_BOTTOM | DT_CENTER, 97, 103, 60, 75},
        {DT_SINGLELINE | DT_CENTER | DT_VCENTER, 97, 103, 37, 43},
        {DT_VCENTER, 10, 40, 5, 20}, // only one-line text is centred vertically
    };
    for (const auto& c : cases) {
        GdiCanvas canvas(200, 80);
        SelectedFont font(canvas.dc, makeFont(u"Arial", -13));
        SetBkMode(canvas.dc, TRANSPARENT);
        RECT rect{10, 5, 190, 75};
        EXPECT_GT(DrawTextW(canvas.dc, u"HHHH", -1, &rect, c.format), 0);
        const InkBox ink = canvas.ink();
        ASSERT_FALSE(ink.empty()) << c.format;
        const int midX = (ink.left + ink.right) / 2, midY = (ink.top + ink.bottom) / 2;
        EXPECT_GE(midX, c.left) << c.format;
        EXPECT_LE(midX, c.right) << c.format;
        EXPECT_GE(midY, c.top) << c.format;
        EXPECT_LE(midY, c.bottom) << c.format;
        if (c.format & DT_RIGHT) {
            // The last column inside is 189, so 186 leaves up to three pixels for the blank margin
            // that belongs to the letter.
            EXPECT_GE(ink.right, 186);
        }
        if (c.format == DT_SINGLELINE) {
            EXPECT_LE(ink.left, 12);
        }
        if (c.format & DT_BOTTOM) {
            EXPECT_LE(ink.bottom, 74);
        }
    }
}

TEST(GdiText, DrawTextClipsToTheRectangleUnlessAskedNotTo) {
    const std::u16string text = u"A line far too long for its box";
    for (UINT extra : {0u, DT_NOCLIP}) {
        GdiCanvas canvas(300, 40);
        SelectedFont font(canvas.dc, makeFont(u"Arial", -20));
        SetBkColor(canvas.dc, red); // the cell shows where the clip ends
        RECT rect{20, 10, 60, 22}; // lower than the font's cell, too
        // Centring a text wider than the 40 pixel box makes it stick out on both sides, so both
        // clip edges are tested. Clipped, ink may cover columns 20 to 59 and rows 10 to 21; the
        // red cell reaches those limits where the letters alone might not.
        DrawTextW(canvas.dc, text.c_str(), -1, &rect, DT_SINGLELINE | DT_CENTER | extra);
        const InkBox ink = canvas.ink();
        ASSERT_FALSE(ink.empty());
        if (extra == DT_NOCLIP) {
            EXPECT_LT(ink.left, 20);
            EXPECT_GT(ink.right, 60);
            EXPECT_GT(ink.bottom, 22);
        } else {
            EXPECT_EQ(ink.left, 20);
            EXPECT_EQ(ink.right, 59) << "the right edge is outside";
            EXPECT_EQ(ink.top, 10);
            EXPECT_EQ(ink.bottom, 21);
        }
    }
}

TEST(GdiText, OpaqueModeFillsTheTextCellAndTransparentModeDoesNot) {
    for (int mode : {OPAQUE, TRANSPARENT}) {
        GdiCanvas canvas(100, 30);
        SelectedFont font(canvas.dc, makeFont(u"Arial", -13));
        SetBkMode(canvas.dc, mode);
        SetBkColor(canvas.dc, red);
        RECT rect{5, 5, 95, 25};
        DrawTextW(canvas.dc, u"Text", -1, &rect, DT_SINGLELINE);
        const SIZE size = extent(canvas.dc, u"Text");
        if (mode == OPAQUE) {
            EXPECT_EQ(canvas.pixel(5, 5), red);
            // The red cell is as large as the measured extent: its last pixel is at 5 + cx - 1, 5
            // + cy - 1, and the next column and row are still white. This holds only if measuring
            // and drawing agree.
            EXPECT_EQ(canvas.pixel(5 + size.cx - 1, 5 + size.cy - 1), red);
            EXPECT_EQ(canvas.pixel(5 + size.cx, 5), white);
            EXPECT_EQ(canvas.pixel(5, 5 + size.cy), white);
        } else {
            EXPECT_EQ(canvas.count(red), 0);
        }
    }
}

TEST(GdiText, TextIsAntialiasedInTheTextColour) {
    GdiCanvas canvas(120, 40);
    SelectedFont font(canvas.dc, makeFont(u"Arial", -20));
    SetBkMode(canvas.dc, TRANSPARENT);
    SetTextColor(canvas.dc, RGB(0, 0, 255));
    RECT rect{0, 0, 120, 40};
    DrawTextW(canvas.dc, u"Wave", -1, &rect, DT_SINGLELINE);
    int solid = 0, blended = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            const COLORREF p = canvas.pixel(x, y);
            // A pixel that is neither the pure text colour nor white is an edge blended with the
            // ground. Text without antialiasing would leave blended at 0.
            if (p == RGB(0, 0, 255)) ++solid;
            else if (p != white) ++blended;
        }
    EXPECT_GT(solid, 20);
    EXPECT_GT(blended, 20);
}

TEST(GdiText, LinesBreakOnlyWithoutSingleLine) {
    GdiCanvas canvas(200, 100);
    SelectedFont font(canvas.dc, makeFont(u"Arial", -13));
    const int cell = extent(canvas.dc, u"x").cy;
    RECT rect{0, 0, 200, 100};
    // The pair \r\n counts as one break, so there are three lines and not four, and the return
    // value is their height together.
    EXPECT_EQ(DrawTextW(canvas.dc, u"one\r\ntwo\nthree", -1, &rect, 0), 3 * cell);
    const InkBox lines = canvas.ink();
    EXPECT_GT(lines.height(), 2 * cell);

    canvas.clear(white);
    EXPECT_EQ(DrawTextW(canvas.dc, u"one\r\ntwo\nthree", -1, &rect, DT_SINGLELINE), cell);
    EXPECT_LE(canvas.ink().height(), cell);
}

TEST(GdiText, PrefixesUnderlineAndDoubleAmpersandsShowOne) {
    auto inkOf = [](const char16_t* text, UINT format) {
        GdiCanvas canvas(200, 30);
        SelectedFont font(canvas.dc, makeFont(u"Arial", -16));
        RECT rect{0, 0, 200, 30};
        DrawTextW(canvas.dc, text, -1, &rect, DT_SINGLELINE | format);
        return canvas.ink();
    };
    const InkBox doubled = inkOf(u"Fish && Chips", 0);
    const InkBox plain = inkOf(u"Fish & Chips", DT_NOPREFIX);
    EXPECT_EQ(doubled.width(), plain.width());
    // Without DT_NOPREFIX the single ampersand is taken as a prefix and not shown, so the line
    // gets narrower.
    EXPECT_LT(inkOf(u"Fish & Chips", 0).width(), plain.width());
    EXPECT_GT(inkOf(u"&Save", 0).bottom, inkOf(u"Save", 0).bottom) << "the S is underlined";
}

TEST(GdiText, EscapementNineHundredReadsUpwardsFromTheBottom) {
    GdiCanvas canvas(60, 200);
    SelectedFont font(canvas.dc, makeFont(u"Arial", -13, FW_NORMAL, 900));
    const SIZE size = extent(canvas.dc, u"Vertical text");
    RECT rect{10, 10, 50, 190};
    DrawTextW(canvas.dc, u"Vertical text", -1, &rect, DT_SINGLELINE | DT_BOTTOM);
    const InkBox ink = canvas.ink();
    ASSERT_FALSE(ink.empty());
    EXPECT_GT(ink.height(), 3 * ink.width());
    EXPECT_LE(ink.width(), size.cy);
    // The extent is measured along the reading direction, so cx, the text's length, shows up as
    // the ink's height, and cy bounds its width.
    EXPECT_NEAR(ink.height(), size.cx, 3);
    // Reading starts at the bottom, so DT_BOTTOM puts the first letter just above the rectangle's
    // last row, 189.
    EXPECT_GE(ink.bottom, 185);
    EXPECT_LE(ink.bottom, 189);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 10 + size.cy);

    // Turned counter-clockwise, an "L" lies with its stem along the bottom (where reading starts)
    // and its foot up the right side (where the baseline went).
    GdiCanvas letter(60, 60);
    SelectedFont large(letter.dc, makeFont(u"Arial", -40, FW_BOLD, 900));
    RECT box{0, 0, 60, 60};
    DrawTextW(letter.dc, u"L", -1, &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    const InkBox l = letter.ink();
    ASSERT_FALSE(l.empty());
    // The letter is black on white, so one channel is enough; an antialiased edge pixel counts as
    // dark when it is nearer to black.
    auto dark = [&](int x, int y) { return GetRValue(letter.pixel(x, y)) < 128; };
    int bestRow = -1, bestRowCount = -1, bestColumn = -1, bestColumnCount = -1;
    for (int y = l.top; y <= l.bottom; ++y) {
        int n = 0;
        for (int x = l.left; x <= l.right; ++x) n += dark(x, y);
        if (n > bestRowCount) bestRowCount = n, bestRow = y;
    }
    for (int x = l.left; x <= l.right; ++x) {
        int n = 0;
        for (int y = l.top; y <= l.bottom; ++y) n += dark(x, y);
        if (n > bestColumnCount) bestColumnCount = n, bestColumn = x;
    }
    EXPECT_GT(bestRow, l.top + 2 * l.height() / 3);
    // The darkest row is the stem and the darkest column the foot. An upright L would pass the row
    // check too, since its foot is at the bottom, but its darkest column is the stem on the left,
    // so this check tells the two apart.
    EXPECT_GT(bestColumn, l.left + l.width() / 2);
}

TEST(GdiText, APageMeasuresAndDrawsInItsOwnDevicePixels) {
    cairo_surface_t* page = cairo_pdf_surface_create(nullptr, 612, 792);
    HDC printer = compat::CreateSurfaceDC(page, 600);
    // Ten points at 600 dpi are 10 * 600 / 72 = 83.33, so the em is -83 here and, at 96 dpi, -13
    // on the screen.
    const int height = -MulDiv(10, GetDeviceCaps(printer, LOGPIXELSY), 72);
    SIZE onPage{}, onScreen = extentIn(u"Arial", -MulDiv(10, 96, 72), u"Total due");
    {
        SelectedFont font(printer, makeFont(u"Arial", height));
        EXPECT_TRUE(GetTextExtentPoint32W(printer, u"Total due", 9, &onPage));
        RECT rect{255, 330, 4845, 6270};
        EXPECT_EQ(DrawTextW(printer, u"Total due", -1, &rect, DT_SINGLELINE | DT_RIGHT), onPage.cy);
    }
    // Ten points are ten points: 600 / 96 times as many pixels, give or take the screen's rounding.
    EXPECT_NEAR(onPage.cx, onScreen.cx * 600.0 / 96, onScreen.cx * 600.0 / 96 * 0.08);
    // The factor is 6.25, but 13 * 6.25 is about 81 and not 83, and screen advances are whole
    // pixels, hence the tolerances of 8 and 10 per cent.
    EXPECT_NEAR(onPage.cy, onScreen.cy * 600.0 / 96, onScreen.cy * 600.0 / 96 * 0.1);
    compat::DeleteSurfaceDC(printer);
    cairo_surface_destroy(page);
}

// A printout measures a line's height ("AAA"), then each cell's text, then draws it, on every line,
// and repeats its headings on every page: each text is laid out once per page context, and the
// calls leave the context's Pango context as it was (a change would lay every kept line out again).
TEST(GdiText, APageLaysOutEachTextOnceHoweverOftenItIsMeasuredAndDrawn) {
    cairo_surface_t* page = cairo_pdf_surface_create(nullptr, 612, 792);
    HDC printer = compat::CreateSurfaceDC(page, 600);
    constexpr int lines = 60;
    std::vector<LONG> widths;
    {
        SelectedFont font(printer, makeFont(u"Arial", -75));
        SIZE probe{};
        // This first measuring makes the "AAA" layout and the font's cell ahead of the count, so
        // that the difference taken later holds the row texts alone.
        ASSERT_TRUE(GetTextExtentPoint32W(printer, u"AAA", 3, &probe));
        // Pango changes a context's serial when the context is modified, and a layout that sees a
        // new serial is laid out again. An unchanged serial at the end therefore shows that the
        // calls did not disturb the kept layouts.
        const unsigned serial = pango_context_get_serial(compat::gdi::ContextOf(printer)->pango);
        const size_t before = compat::gdi::TextLayoutsMade();
        for (int i = 0; i < lines; ++i) {
            // The last digit of i goes before the point and its tens digit after it: i = 0 gives
            // 120.00, i = 59 gives 129.50. No two rows share an amount, so the 60 amounts and
            // "Total" need 61 layouts, although the loop measures and draws 360 times.
            const std::u16string amount = u"12" + std::u16string(1, char16_t(u'0' + i % 10)) + u"." +
                                          std::u16string(1, char16_t(u'0' + i / 10)) + u"0";
            for (const std::u16string& text : {std::u16string(u"Total"), amount}) {
                EXPECT_TRUE(GetTextExtentPoint32W(printer, u"AAA", 3, &probe));
                SIZE size{};
                EXPECT_TRUE(GetTextExtentPoint32W(printer, text.c_str(), int(text.size()), &size));
                RECT rect{255, 330 + 90 * i, 2000, 420 + 90 * i};
                const UINT format = DT_SINGLELINE | DT_RIGHT | DT_NOPREFIX;
                EXPECT_GT(DrawTextW(printer, text.c_str(), int(text.size()), &rect, format), 0);
                // Only the amounts are kept, so that a row's number is its index here and
                // widths[59] is the width of 129.50.
                if (text != u"Total") widths.push_back(size.cx);
            }
        }
        // "Total" and the sixty amounts; "AAA" and the font's cell were made before.
        EXPECT_EQ(compat::gdi::TextLayoutsMade() - before, size_t(1 + lines));
        EXPECT_EQ(pango_context_get_serial(compat::gdi::ContextOf(printer)->pango), serial);
    }
    // What the kept lines answer is what a page laying them out afresh measures.
    HDC fresh = compat::CreateSurfaceDC(page, 600);
    {
        SelectedFont font(fresh, makeFont(u"Arial", -75));
        SIZE size{};
        EXPECT_TRUE(GetTextExtentPoint32W(fresh, u"129.50", 6, &size));
        EXPECT_EQ(size.cx, widths[59]);
    }
    compat::DeleteSurfaceDC(fresh);
    compat::DeleteSurfaceDC(printer);
    cairo_surface_destroy(page);
}

TEST(GdiText, KeptScreenLayoutsAnswerForTheirOwnFontAndTextOnly) {
    // The same face and size, plain and then underlined: the second draws its underline.
    auto inkIn = [](HFONT made) {
        GdiCanvas canvas(200, 30);
        SelectedFont font(canvas.dc, made);
        RECT rect{0, 0, 200, 30};
        DrawTextW(canvas.dc, u"Save", -1, &rect, DT_SINGLELINE | DT_NOPREFIX);
        return canvas.ink();
    };
    const InkBox plain = inkIn(makeFont(u"Arial", -16));
    // The only difference from the font above is the underline argument, 1 instead of 0. If kept
    // layouts were looked up by face and size alone, this one would come back without its line.
    const InkBox underlined = inkIn(CreateFontW(-16, 0, 0, 0, FW_NORMAL, 0, 1, 0, ANSI_CHARSET, 0, 0,
                                                DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, u"Arial"));
    EXPECT_GT(underlined.bottom, plain.bottom);

    // Far more texts than a font keeps: each still measures as it did the first time.
    GdiCanvas canvas(1, 1);
    SelectedFont font(canvas.dc, makeFont(u"Arial", -13));
    std::vector<LONG> first;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 400; ++i) {
            const std::string digits = std::to_string(i);
            const std::u16string text = u"W" + std::u16string(static_cast<size_t>(i % 37), u'i') +
                                        std::u16string(digits.begin(), digits.end());
            const LONG width = extent(canvas.dc, text).cx;
            if (round == 0) {
                first.push_back(width);
            } else {
                EXPECT_EQ(width, first[static_cast<size_t>(i)]) << i;
            }
        }
    // Text 37 is W37 with no filler, as 37 % 37 = 0, and text 73 has 36 letters in between, so
    // equal widths here would mean that one text's answer was given for another.
    EXPECT_LT(first[37], first[73]);
    EXPECT_EQ(extentIn(u"Arial", -13, u"Hello", FW_BOLD).cx, extentIn(u"Arial", -13, u"Hello", FW_BOLD).cx);
    EXPECT_NE(extentIn(u"Arial", -13, u"Hello", FW_BOLD).cx, extentIn(u"Arial", -13, u"Hello").cx);
}

// The start-up makes the first screen's fonts ahead, each in a font map of its own; what they
// measure and draw must be what the same face gives when it is made at first use.
TEST(GdiText, AFontMadeAheadMeasuresAndDrawsAsOneMadeAtFirstUse) {
    // The test needs a process in which nothing has used these fonts yet; otherwise Arial could
    // have been made at first use already and the preparation would not be tested. Where that is
    // not so it returns at once.
    if (!corvanta::test::inFreshProcess()) return;
    const int height = -17;
    compat::gdi::StartFontSetup({{height, FW_BOLD, VARIABLE_PITCH | FF_SWISS, u"Arial"},
                                 {height, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, u"Courier New"}});
    const std::u16string sample = u"Gold Ring 0123456789 & Ünïcödé";
    auto draw = [&](const char16_t* face, GdiCanvas& canvas) {
        SelectedFont font(canvas.dc, makeFont(face, height, FW_BOLD));
        RECT rect{0, 0, 400, 40};
        DrawTextW(canvas.dc, sample.c_str(), -1, &rect, DT_SINGLELINE | DT_LEFT | DT_TOP);
        return extent(canvas.dc, sample);
    };
    GdiCanvas ahead(400, 40), atFirstUse(400, 40);
    // "Arial" is the font made ahead; its stand-in's own name is made at first use.
    const SIZE aheadSize = draw(u"Arial", ahead);
    const SIZE firstUseSize = draw(u"Liberation Sans", atFirstUse);
    EXPECT_EQ(aheadSize.cx, firstUseSize.cx);
    EXPECT_EQ(aheadSize.cy, firstUseSize.cy);
    int differing = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 400; ++x)
            differing += ahead.pixel(x, y) != atFirstUse.pixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(ahead.count(RGB(255, 255, 255)), 0);
    // Two empty canvases would also have no differing pixel; fewer than 400 x 40 = 16000 white
    // ones shows that something was drawn.
    EXPECT_LT(ahead.count(RGB(255, 255, 255)), 400 * 40) << "text was drawn";

    // The screen took the font made ahead that it drew with; the one it never drew with is still there.
    PangoFontDescription* arial = pango_font_description_from_string("Arial,Sans Bold 17px");
    // Drawing in Arial has already taken the prepared font map, so asking for it again finds none.
    EXPECT_EQ(compat::gdi::TakePreparedFontMap(arial), nullptr);
    pango_font_description_free(arial);
    PangoFontDescription* courier = pango_font_description_from_string("Courier New,Sans 17px");
    PangoFontMap* unused = compat::gdi::TakePreparedFontMap(courier);
    EXPECT_NE(unused, nullptr);
    // A map taken this way comes with a reference that the caller has to drop.
    if (unused != nullptr) g_object_unref(unused);
    pango_font_description_free(courier);
}
