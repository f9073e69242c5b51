// The GDI back end: attaching devices, back buffers and copies, and the platform calls it makes,
// checked against the same GDI calls made directly.
#include <gtest/gtest.h>

#include "MemorySurface.h"

namespace {

// A context on its own image surface, for drawing the expected picture with GDI directly.
class Canvas {
public:
    // The surface starts out white because blank() and the comparisons need a known background.
    // FillRect leaves out the right and bottom edges, so {0, 0, w, h} covers exactly the w by h
    // pixels.
    Canvas(int w, int h, int dpi = 96) : w(w), h(h) {
        pixels = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        dc = compat::CreateSurfaceDC(pixels, dpi);
        RECT all{0, 0, w, h};
        HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
        FillRect(dc, &all, white);
        DeleteObject(white);
    }
    // The device context draws on the surface, so it goes first and the surface after it.
    ~Canvas() {
        compat::DeleteSurfaceDC(dc);
        cairo_surface_destroy(pixels);
    }
    // Both handles are freed in the destructor, so a copy would free them twice.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Walks this canvas's own size and reads the other at the same coordinates, so the other must
    // be at least as large. Both surfaces are flushed first because at() reads their memory
    // directly.
    bool samePixels(const Canvas& other) const {
        cairo_surface_flush(pixels);
        cairo_surface_flush(other.pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (at(x, y) != other.at(x, y)) return false;
        return true;
    }
    // Guards the comparisons: two canvases on which nothing was drawn would also count as equal.
    bool blank() const {
        cairo_surface_flush(pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (at(x, y) != 0xFFFFFF) return false;
        return true;
    }
    uint32_t at(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(pixels);
        // Rows are found by the stride, which may be larger than w * 4. The mask drops the top
        // byte, which RGB24 leaves undefined.
        return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(pixels) + x * 4) &
               0xFFFFFF;
    }
    HDC dc = nullptr;

private:
    int w, h;
    cairo_surface_t* pixels = nullptr;
};

} // namespace

TEST(Win32Graphic, AttachingAndBackBuffers) {
    Win32Graphic detached;
    Win32Graphic g;
    EXPECT_EQ(g.getDC(), nullptr);
    // Without a source device there is nothing to make a compatible buffer from: the call returns
    // 0 and g stays without a device.
    EXPECT_EQ(g.createBackBuffer(&detached, 10, 10), 0);
    EXPECT_EQ(g.createBackBuffer(nullptr, 10, 10), 0);
    EXPECT_EQ(g.getDC(), nullptr);
    g.attachDC(nullptr);
    EXPECT_EQ(g.getDC(), nullptr);

    Canvas screen(40, 30);
    Win32Graphic window;
    window.attachDC(screen.dc);
    window.attachDC(nullptr); // keeps the device
    EXPECT_EQ(window.getDC(), screen.dc);

    ASSERT_EQ(g.createBackBuffer(&window, 40, 30), 1);
    // The raw handle is kept so that its fate can be checked once g has let go of it.
    HDC memory = g.getDC();
    ASSERT_NE(memory, nullptr);
    EXPECT_NE(memory, screen.dc);
    EXPECT_EQ(g.getWidth(), 40);
    EXPECT_EQ(g.getHeight(), 30);
    // A second buffer replaces the first.
    ASSERT_EQ(g.createBackBuffer(&window, 20, 10), 1);
    EXPECT_EQ(g.getWidth(), 20);
    // Attaching an outside device frees the memory context first.
    g.attachDC(screen.dc);
    EXPECT_EQ(g.getDC(), screen.dc);
    EXPECT_EQ(DeleteDC(memory), FALSE); // already gone
    // Releasing an outside device only forgets it.
    g.releaseBackBuffer();
    EXPECT_EQ(g.getDC(), nullptr);
    // The canvas still owns this context, and it must go on answering. GetBkMode returns 0 only
    // when it fails.
    EXPECT_EQ(GetBkMode(screen.dc) != 0, true);
    EXPECT_NE(GetDeviceCaps(screen.dc, LOGPIXELSY), 0);
}

TEST(Win32Graphic, CopyFromMovesABlockPixelForPixel) {
    MemorySurface source(40, 40);
    source->fillRectWithColor(kelRect(10, 10, 6, 5), kelColor(0, 0, 255));
    MemorySurface target(40, 40);
    // The 5 by 4 block from (10, 10) lands at (20, 25), so its last pixel is (20 + 5 - 1, 25 + 4 -
    // 1) = (24, 28). One column or row further must still be white.
    target->copyFrom(&*source, 20, 25, 5, 4, 10, 10);
    EXPECT_TRUE(target.is(20, 25, 0, 0, 255));
    EXPECT_TRUE(target.is(24, 28, 0, 0, 255));
    EXPECT_TRUE(target.isWhite(25, 28));
    EXPECT_TRUE(target.isWhite(24, 29));
    // The block's place in the source stays untouched in the target.
    EXPECT_TRUE(target.isWhite(10, 10));
    kelGraphics detached;
    // A source without a device and a null source are both ignored. Either copy would cover the
    // whole 40 by 40 target, so the blue pixel surviving shows that nothing was drawn.
    target->copyFrom(&detached, 0, 0, 40, 40, 0, 0);
    target->copyFrom(nullptr, 0, 0, 40, 40, 0, 0);
    EXPECT_TRUE(target.is(20, 25, 0, 0, 255));
}

TEST(Win32Graphic, FillsRefuseRectanglesWithoutInside) {
    MemorySurface s(20, 20);
    Win32Graphic& g = *s->getGraphic();
    // The right edge is x + width - 1 and GDI leaves that edge out, so a width of 1 gives 0 to 0,
    // which is empty. A width and height of 2 is the smallest that leaves a pixel to fill.
    EXPECT_EQ(g.fillRect(kelRect(0, 0, 1, 5)), 0);
    EXPECT_EQ(g.fillRectWithColor(kelRect(0, 0, 5, 1), kelColor(1, 1, 1)), 0);
    EXPECT_EQ(g.drawRect(kelRect(0, 0, 0, 5)), 0);
    EXPECT_EQ(g.fillRect(kelRect(0, 0, 2, 2)), 1);
    EXPECT_EQ(g.drawFocusRect(kelRect(0, 0, 10, 10)), 0); // always 0
    EXPECT_GT(s.ink().width, 0);                          // but drawn
}

TEST(Win32Graphic, LineHeightIsTheExtentOfAAAPlusThree) {
    MemorySurface s(20, 20);
    for (int size : {8, 10, 16, 30}) {
        s->setFont(u"Arial", size, 0, 0, 0);
        SIZE extent;
        // Measured on the surface's own context, where setFont has just selected the font, so both
        // sides measure the same one.
        ASSERT_TRUE(GetTextExtentPoint32W(s->getGraphic()->getDC(), u"AAA", 3, &extent));
        // Several sizes are tried to show that the 3 is a fixed addition and does not grow with
        // the font.
        EXPECT_EQ(s->getLineHeight(), extent.cy + 3) << size;
        EXPECT_EQ(s->getTextWidth(u"AAA"), extent.cx) << size;
    }
}

TEST(Win32Graphic, FontSizeFollowsTheDevicesPixelsPerInch) {
    Canvas screen(10, 10, 96);
    Canvas printer(10, 10, 192);
    kelGraphics a, b;
    a.getGraphic()->attachDC(screen.dc);
    b.getGraphic()->attachDC(printer.dc);
    a.setFont(u"Arial", 12, 0, 0, 0);
    b.setFont(u"Arial", 12, 0, 0, 0);
    const int wa = a.getTextWidth(u"Receipt total"), wb = b.getTextWidth(u"Receipt total");
    // 12 points are 12 * 96 / 72 = 16 pixels on the first device and 32 on the second. The text is
    // twice as wide only up to the rounding of the character widths, hence the tolerance.
    EXPECT_NEAR(wb, 2 * wa, 3);
    a.releaseBackBuffer();
    b.releaseBackBuffer();
}

TEST(Win32Graphic, SingleLineTextMakesTheFlagsAndBandOfItsAlignment) {
    struct Case {
        int alignment, verticalCentre;
        UINT flags;
        // wholeHeight and atBottom choose the rectangle for the direct call; with neither, the
        // text gets a band at the top. Alignments 1 and 3 keep to their band even when vertical
        // centring is asked for, and the unlisted value 9 acts like 0.
        bool wholeHeight, atBottom;
    } cases[] = {
        {0, 0, DT_SINGLELINE, false, false},
        {0, 1, DT_SINGLELINE | DT_VCENTER, true, false},
        {1, 1, DT_SINGLELINE | DT_CENTER, false, false},
        {2, 1, DT_SINGLELINE | DT_RIGHT | DT_VCENTER, true, false},
        {3, 1, DT_SINGLELINE | DT_CENTER, false, true},
        {4, 0, DT_SINGLELINE | DT_CENTER, false, false},
        {4, 1, DT_SINGLELINE | DT_CENTER | DT_VCENTER, true, false},
        {9, 1, DT_SINGLELINE | DT_VCENTER, true, false},
    };
    const kelRect area(5, 4, 150, 60);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alignment << "/" << c.verticalCentre);
        Canvas ours(170, 70), direct(170, 70);
        kelGraphics g;
        g.getGraphic()->attachDC(ours.dc);
        g.setFont(u"Arial", 10, 0, 0, 0);
        g.drawText(u"A & B", area, c.alignment, 1, c.verticalCentre);

        // 10 points at 96 pixels per inch are 960 / 72, rounded to 13. The minus sign asks for the
        // character height rather than the cell height.
        HFONT font = CreateFontW(-MulDiv(10, 96, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                                 VARIABLE_PITCH | FF_SWISS, u"Arial");
        HGDIOBJ old = SelectObject(direct.dc, font);
        SetBkMode(direct.dc, TRANSPARENT);
        const int band = g.getLineHeight() + 2;
        // Both far edges are one less than start plus size. With a band of 20, the top band runs
        // from 4 to 23; at the bottom of the area it runs from 63 - 20 + 1 = 44 to 63.
        RECT r{area.x, area.y, area.x + area.width - 1, area.y + band - 1};
        if (c.wholeHeight) r.bottom = area.y + area.height - 1;
        if (c.atBottom) {
            r.bottom = area.y + area.height - 1;
            r.top = r.bottom - band + 1;
        }
        // An "&" is a character of the text, not a mnemonic mark.
        DrawTextW(direct.dc, u"A & B", -1, &r, c.flags | DT_NOPREFIX);
        // A font can't be deleted properly while it is selected, so the old one goes back first.
        SelectObject(direct.dc, old);
        DeleteObject(font);
        EXPECT_FALSE(ours.blank());
        EXPECT_TRUE(ours.samePixels(direct));
        EXPECT_EQ(GetBkMode(ours.dc), OPAQUE); // the caller's mode comes back
        g.releaseBackBuffer();
    }
}

TEST(Win32Graphic, AnAmpersandIsDrawnAsItselfUnlessMnemonicMarksAreAskedFor) {
    // A shop's name and a caption written with marks ("&&" for one "&"), as the two modes draw them.
    const struct {
        const char16_t* text;
        int marks;
        UINT flags;
    } cases[] = {
        {u"Salon & Spa", 0, DT_NOPREFIX}, {u"Salon & Spa", 1, 0}, {u"&&", 1, 0}, {u"&&", 0, DT_NOPREFIX}};
    Canvas plain(200, 30), marked(200, 30);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << kelString(c.text).toUtf8() << " " << c.marks);
        Canvas ours(200, 30), direct(200, 30);
        kelGraphics g;
        g.getGraphic()->attachDC(ours.dc);
        g.setFont(u"Arial", 10, 0, 0, 0);
        // The setting belongs to the kelGraphics object, so each case starts with a new one and
        // sets it before drawing.
        g.setMnemonicMarks(c.marks);
        g.drawText(c.text, kelRect(2, 2, 190, 24), 0, 1, 1);
        HFONT font = CreateFontW(-MulDiv(10, 96, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                                 VARIABLE_PITCH | FF_SWISS, u"Arial");
        HGDIOBJ old = SelectObject(direct.dc, font);
        SetBkMode(direct.dc, TRANSPARENT);
        // The area (2, 2, 190, 24) with the one-pixel rule: 2 + 190 - 1 = 191 and 2 + 24 - 1 = 25.
        RECT r{2, 2, 191, 25};
        DrawTextW(direct.dc, c.text, -1, &r, DT_SINGLELINE | DT_VCENTER | c.flags);
        SelectObject(direct.dc, old);
        DeleteObject(font);
        EXPECT_TRUE(ours.samePixels(direct));
        g.releaseBackBuffer();
    }
    // The two modes differ where the text has a mark.
    kelGraphics a, b;
    a.getGraphic()->attachDC(plain.dc);
    b.getGraphic()->attachDC(marked.dc);
    for (kelGraphics* g : {&a, &b})
        g->setFont(u"Arial", 10, 0, 0, 0);
    // Only b is switched; a keeps the state a new object starts with.
    b.setMnemonicMarks(1);
    a.drawText(u"Salon & Spa", kelRect(2, 2, 190, 24), 0, 1, 1);
    b.drawText(u"Salon & Spa", kelRect(2, 2, 190, 24), 0, 1, 1);
    EXPECT_FALSE(plain.samePixels(marked));
    a.releaseBackBuffer();
    b.releaseBackBuffer();
}

TEST(Win32Graphic, MarksUseTheFrameControlStatesOfTheirFlags) {
    struct Case {
        bool radio;
        int checked, enabled;
        // The rows add up: a checked mark adds 0x400, a disabled one 0x100 and a radio mark 0x004,
        // so a checked, disabled radio mark is 0x504.
        UINT state;
    } cases[] = {
        {false, 0, 1, 0x000}, {false, 1, 1, 0x400}, {false, 0, 0, 0x100}, {false, 1, 0, 0x500},
        {true, 0, 1, 0x004},  {true, 1, 1, 0x404},  {true, 0, 0, 0x104},  {true, 1, 0, 0x504},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.state);
        Canvas ours(30, 30), direct(30, 30);
        Win32Graphic g;
        g.attachDC(ours.dc);
        const kelRect mark(3, 4, 17, 17);
        if (c.radio)
            EXPECT_EQ(g.drawRadioMark(mark, c.checked, c.enabled), 1);
        else
            EXPECT_EQ(g.drawCheckMark(mark, c.checked, c.enabled), 1);
        RECT r{3, 4, 19, 20};
        DrawFrameControl(direct.dc, &r, DFC_BUTTON, c.state);
        EXPECT_FALSE(ours.blank());
        EXPECT_TRUE(ours.samePixels(direct));
        g.releaseBackBuffer();
    }
    Canvas flat(30, 30);
    Win32Graphic g;
    g.attachDC(flat.dc);
    // A height of 0 puts the bottom at 3 + 0 - 1 = 2, above the top at 3, so the mark is refused.
    EXPECT_EQ(g.drawRadioMark(kelRect(3, 3, 10, 0), 1, 1), 0);
    g.releaseBackBuffer();
}

TEST(Win32Graphic, SettingAFontAgainFreesTheOneBefore) {
    MemorySurface s(20, 20);
    HDC dc = s->getGraphic()->getDC();
    s->setFont(u"Arial", 10, 0, 0, 0);
    // Swapping a probe font in and out tells which font is selected now: the one setFont made.
    HFONT probe = CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0x22, u"Arial");
    // SelectObject returns the font it replaces, which is how the test gets a handle it was never
    // given. The next call puts that font back, so the probe is free to be deleted.
    const HGDIOBJ ours = SelectObject(dc, probe);
    SelectObject(dc, ours);
    DeleteObject(probe);
    s->setFont(u"Arial", 12, 0, 0, 0);
    EXPECT_EQ(DeleteObject(ours), FALSE); // freed (a live, unselected font would be deleted here)
}
