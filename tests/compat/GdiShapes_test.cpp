/*
 * Checks the GDI-style drawing calls by painting on small in-memory canvases and reading the
 * pixels back, so that rules about edges, end points and overlaps are pinned to exact pixels and
 * counts. A typical test makes a GdiCanvas, creates and selects pens or brushes, draws through
 * canvas.dc, then compares pixel(), count() and ink(). Objects have to be deselected before they
 * are deleted, and the order of calls follows from that. Later tests build contexts on Cairo
 * surfaces, a PDF page and a pretend window, to check resolution and change notices; the last one
 * checks MulDiv's arithmetic alone.
 */
#include <gtest/gtest.h>

#include <cairo-pdf.h>

#include <cmath>
#include <vector>

#include "GdiCanvas.h"
#include "compat/win32/Gdi.h"

using corvanta::test::GdiCanvas;
using corvanta::test::InkBox;

namespace {

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);

// An InkBox includes all four of its sides while a RECT leaves out its right and bottom: a fill of
// {10, 10, 14, 14} is expected as 10, 10, 13, 13.
void expectBox(const InkBox& box, int left, int top, int right, int bottom) {
    EXPECT_EQ(box.left, left);
    EXPECT_EQ(box.top, top);
    EXPECT_EQ(box.right, right);
    EXPECT_EQ(box.bottom, bottom);
}

} // namespace

TEST(GdiShapes, FillRectLeavesOutTheLastColumnAndRow) {
    struct Case {
        RECT rect;
        int filled; // pixels
        InkBox box;
    };
    // The third case is cut to columns 0 and 1 of row 0, hence 2 pixels. The last one keeps
    // columns 0 to 31 of rows 30 and 31, 32 x 2 = 64; its width of 4000000000 does not fit a
    // 32-bit int, so a fill that computed right - left before clipping would go wrong.
    const Case cases[] = {
        {{10, 10, 14, 14}, 16, {10, 10, 13, 13}},
        {{5, 7, 6, 8}, 1, {5, 7, 5, 7}},
        {{-3, -3, 2, 1}, 2, {0, 0, 1, 0}}, // cut at the bitmap's edge
        {{10, 10, 10, 20}, 0, {}}, // no width
        {{20, 20, 10, 30}, 0, {}}, // reversed
        {{-2000000000, 30, 2000000000, 2000000000}, 64, {0, 30, 31, 31}},
    };
    for (const auto& c : cases) {
        GdiCanvas canvas(32, 32);
        HBRUSH brush = CreateSolidBrush(red);
        EXPECT_EQ(FillRect(canvas.dc, &c.rect, brush), 1);
        DeleteObject(brush);
        InkBox box = canvas.ink();
        EXPECT_EQ(canvas.count(red), c.filled) << c.rect.left << "," << c.rect.top;
        if (c.filled) expectBox(box, c.box.left, c.box.top, c.box.right, c.box.bottom);
    }
}

TEST(GdiShapes, LinesLeaveOutTheirEndPoint) {
    struct Case {
        POINT from, to;
        std::vector<POINT> drawn;
    };
    // Direction matters: from 2 to 6 the line covers columns 2 to 5, from 6 to 2 it covers 6 to 3.
    // When both ends coincide, dropping the end point leaves nothing to draw.
    const Case cases[] = {
        {{2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {{6, 5}, {2, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        {{4, 1}, {4, 4}, {{4, 1}, {4, 2}, {4, 3}}},
        {{1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
        {{4, 1}, {1, 4}, {{4, 1}, {3, 2}, {2, 3}}},
        {{3, 3}, {3, 3}, {}},
    };
    for (const auto& c : cases) {
        GdiCanvas canvas(10, 10);
        MoveToEx(canvas.dc, c.from.x, c.from.y, nullptr);
        EXPECT_TRUE(LineTo(canvas.dc, c.to.x, c.to.y));
        EXPECT_EQ(canvas.count(black), static_cast<int>(c.drawn.size()))
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
        for (const POINT& p : c.drawn) EXPECT_EQ(canvas.pixel(p.x, p.y), black) << p.x << "," << p.y;
    }

    // A long shallow line steps once per row and stays connected.
    GdiCanvas canvas(40, 10);
    MoveToEx(canvas.dc, 0, 0, nullptr);
    // There is one pixel per column, 0 to 29, because x is the longer axis. At column 29 the
    // height is 29 * 3 / 30 = 2.9, which rounds to 3, so the box reaches row 3 although the end
    // point (30, 3) is left out.
    LineTo(canvas.dc, 30, 3);
    EXPECT_EQ(canvas.count(black), 30);
    expectBox(canvas.ink(), 0, 0, 29, 3);

    // Far-off end points: only the stretch across the bitmap is drawn, on the rows it passes.
    canvas.clear(white);
    MoveToEx(canvas.dc, -2000000000, 2, nullptr);
    // Column 0 lies halfway between the ends, so the line is at row 2 + 4 / 2 = 4 there, and 40
    // columns change that by far less than a pixel. The distance of 4000000000 exceeds a 32-bit
    // int, and stepping from the start would take billions of steps.
    LineTo(canvas.dc, 2000000000, 6);
    EXPECT_EQ(canvas.count(black), 40);
    expectBox(canvas.ink(), 0, 4, 39, 4);
    RECT huge{-2000000000, 1, 2000000000, 9};
    EXPECT_TRUE(DrawFocusRect(canvas.dc, &huge));
    EXPECT_EQ(canvas.pixel(1, 1), black);
}

TEST(GdiShapes, AnOutlineThroughTheCornersCoversWhatTheFillLeavesOut) {
    GdiCanvas canvas(20, 20);
    HBRUSH brush = CreateSolidBrush(red);
    RECT rect{5, 5, 10, 10};
    FillRect(canvas.dc, &rect, brush);
    DeleteObject(brush);

    POINT position;
    // Each stroke leaves out its end, which the next stroke draws as its start, and the last one
    // ends where the first began. So each corner is set once and the loop has 4 x 5 = 20 pixels
    // without a gap.
    MoveToEx(canvas.dc, 5, 5, nullptr);
    LineTo(canvas.dc, 10, 5);
    LineTo(canvas.dc, 10, 10);
    LineTo(canvas.dc, 5, 10);
    LineTo(canvas.dc, 5, 5);
    MoveToEx(canvas.dc, 0, 0, &position);
    EXPECT_EQ(position.x, 5);
    EXPECT_EQ(position.y, 5);

    expectBox(canvas.ink(), 5, 5, 10, 10);
    EXPECT_EQ(canvas.count(black), 20); // the border of a 6 x 6 square
    EXPECT_EQ(canvas.count(red), 16);   // the fill's inside
    EXPECT_EQ(canvas.pixel(10, 10), black);
}

TEST(GdiShapes, PolygonFillsByTheSelectedRuleAndOutlinesWithThePen) {
    // A five-pointed star drawn through every second corner: its middle winds twice.
    std::vector<POINT> star;
    // Going round the corners in the order 0, 2, 4, 1, 3 makes the edges cross. Corner 0 is at -90
    // degrees, which is the top since y grows downwards: (50, 10).
    for (int k : {0, 2, 4, 1, 3}) {
        const double angle = -M_PI / 2 + k * 2 * M_PI / 5;
        star.push_back(POINT{static_cast<LONG>(std::lround(50 + 40 * std::cos(angle))),
                             static_cast<LONG>(std::lround(50 + 40 * std::sin(angle)))});
    }
    struct Case {
        int mode;
        COLORREF middle;
    };
    // The centre is wound twice: WINDING fills it as the number is not zero, ALTERNATE leaves it
    // white as the number is even. The star's points are wound once and are red under both rules.
    for (const Case& c : {Case{WINDING, red}, Case{ALTERNATE, white}}) {
        GdiCanvas canvas(100, 100);
        HBRUSH brush = CreateSolidBrush(red);
        HPEN pen = CreatePen(PS_SOLID, 1, blue);
        HGDIOBJ oldBrush = SelectObject(canvas.dc, brush);
        HGDIOBJ oldPen = SelectObject(canvas.dc, pen);
        SetPolyFillMode(canvas.dc, c.mode);
        EXPECT_TRUE(Polygon(canvas.dc, star.data(), static_cast<int>(star.size())));
        EXPECT_EQ(canvas.pixel(50, 52), c.middle) << c.mode;
        EXPECT_EQ(canvas.pixel(50, 15), red) << c.mode; // a point, winding once
        EXPECT_EQ(canvas.pixel(star[0].x, star[0].y), blue);
        // The old objects go back first, because a pen that is still selected cannot be deleted.
        SelectObject(canvas.dc, oldBrush);
        SelectObject(canvas.dc, oldPen);
        DeleteObject(brush);
        DeleteObject(pen);
    }

    GdiCanvas canvas(30, 30);
    HBRUSH brush = CreateSolidBrush(red);
    HPEN pen = CreatePen(PS_SOLID, 1, blue);
    HGDIOBJ oldBrush = SelectObject(canvas.dc, brush);
    HGDIOBJ oldPen = SelectObject(canvas.dc, pen);
    const POINT square[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    Polygon(canvas.dc, square, 4);
    expectBox(canvas.ink(), 10, 10, 20, 20);
    EXPECT_EQ(canvas.count(blue), 40);
    EXPECT_EQ(canvas.count(red), 81);
    EXPECT_FALSE(Polygon(canvas.dc, square, 1));
    SelectObject(canvas.dc, oldBrush);
    SelectObject(canvas.dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

// A polygon's outline sets the very pixels that its edges drawn as lines set, whichever way it
// reaches the pixels: steep and flat slants, edges running off the bitmap, a corner outside it.
TEST(GdiShapes, PolygonOutlineIsItsEdgesDrawnAsLines) {
    const std::vector<std::vector<POINT>> shapes = {
        {{5, 12}, {62, 2}, {72, 58}, {14, 69}},    // tilted square, as behind a framed card
        {{40, -15}, {90, 40}, {40, 95}, {-12, 40}}, // every corner off the bitmap
        {{3, 3}, {70, 5}, {4, 6}},                  // a flat sliver whose edges share pixels
    };
    for (size_t index = 0; index < shapes.size(); ++index) {
        const std::vector<POINT>& shape = shapes[index];
        const int count = static_cast<int>(shape.size());
        GdiCanvas outlined(80, 80), lined(80, 80);
        HBRUSH brush = CreateSolidBrush(red);
        HPEN pen = CreatePen(PS_SOLID, 1, blue);
        HPEN none = CreatePen(PS_NULL, 1, blue);
        HGDIOBJ oldBrush = SelectObject(outlined.dc, brush);
        HGDIOBJ oldPen = SelectObject(outlined.dc, pen);
        EXPECT_TRUE(Polygon(outlined.dc, shape.data(), count));
        HGDIOBJ oldLinedBrush = SelectObject(lined.dc, brush);
        // The null pen gives this canvas the same fill without an outline, so that its edges come
        // from LineTo alone. Brush and pen end up selected in both contexts, and both have to let
        // go before the deletions below.
        HGDIOBJ oldLinedPen = SelectObject(lined.dc, none);
        EXPECT_TRUE(Polygon(lined.dc, shape.data(), count));
        SelectObject(lined.dc, pen);
        for (int i = 0; i < count; ++i) {
            MoveToEx(lined.dc, shape[i].x, shape[i].y, nullptr);
            // The modulo closes the figure: for the last of four corners, (3 + 1) % 4 = 0 leads
            // back to the first.
            LineTo(lined.dc, shape[(i + 1) % count].x, shape[(i + 1) % count].y);
        }
        int differing = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                differing += outlined.pixel(x, y) != lined.pixel(x, y);
        EXPECT_EQ(differing, 0) << index;
        // Two canvases without any outline would also agree, so this makes sure that a real one
        // was compared.
        EXPECT_GT(outlined.count(blue), 60) << index;
        SelectObject(outlined.dc, oldBrush);
        SelectObject(outlined.dc, oldPen);
        SelectObject(lined.dc, oldLinedBrush);
        SelectObject(lined.dc, oldLinedPen);
        DeleteObject(brush);
        DeleteObject(pen);
        DeleteObject(none);
    }
}

TEST(GdiShapes, SelectObjectSwapsAndRestoresPensBrushesAndBitmaps) {
    GdiCanvas canvas(10, 10);
    HPEN redPen = CreatePen(PS_SOLID, 1, red);
    HGDIOBJ stockPen = SelectObject(canvas.dc, redPen);
    ASSERT_NE(stockPen, nullptr);
    MoveToEx(canvas.dc, 0, 1, nullptr);
    LineTo(canvas.dc, 5, 1);
    EXPECT_EQ(canvas.pixel(0, 1), red);

    EXPECT_FALSE(DeleteObject(redPen)) << "a selected pen stays";
    EXPECT_EQ(SelectObject(canvas.dc, stockPen), redPen);
    MoveToEx(canvas.dc, 0, 2, nullptr);
    LineTo(canvas.dc, 5, 2);
    EXPECT_EQ(canvas.pixel(0, 2), black);
    EXPECT_TRUE(DeleteObject(redPen));

    // A deleted handle is refused and the current pen stays.
    EXPECT_EQ(SelectObject(canvas.dc, redPen), nullptr);
    EXPECT_FALSE(DeleteObject(redPen));
    MoveToEx(canvas.dc, 0, 3, nullptr);
    LineTo(canvas.dc, 5, 3);
    EXPECT_EQ(canvas.pixel(0, 3), black);

    HPEN none = CreatePen(PS_NULL, 1, red);
    HGDIOBJ before = SelectObject(canvas.dc, none);
    MoveToEx(canvas.dc, 0, 4, nullptr);
    LineTo(canvas.dc, 5, 4);
    EXPECT_EQ(canvas.pixel(0, 4), white);
    SelectObject(canvas.dc, before);
    DeleteObject(none);

    // A bitmap lives in one memory context at a time, never in a surface context.
    HDC other = CreateCompatibleDC(canvas.dc);
    HBITMAP bitmap = CreateCompatibleBitmap(canvas.dc, 4, 4);
    HGDIOBJ otherDefault = SelectObject(other, bitmap);
    ASSERT_NE(otherDefault, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(compat::SurfaceOfDC(other)), 4);
    EXPECT_EQ(SelectObject(canvas.dc, bitmap), nullptr);
    EXPECT_FALSE(DeleteObject(bitmap));
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    HDC surfaceDC = compat::CreateSurfaceDC(image);
    // otherDefault was displaced from its context above and is held by none, so it is the surface
    // context itself that makes this selection fail.
    EXPECT_EQ(SelectObject(surfaceDC, otherDefault), nullptr);
    compat::DeleteSurfaceDC(surfaceDC);
    cairo_surface_destroy(image);
    EXPECT_EQ(SelectObject(other, otherDefault), bitmap);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(other));
    EXPECT_FALSE(DeleteDC(other));
}

TEST(GdiShapes, DibSectionsAreBitmapsAndShowTheirRowsOnlyInTheirOwnLayout) {
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 3;
    info.bmiHeader.biHeight = 2; // bottom-up rows: not the layout underneath
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // bits starts out non-null so that the null found after the call proves the call wrote it. The
    // bitmap is made all the same, but without giving out a pointer to rows that are not stored
    // this way.
    void* bits = &info;
    HBITMAP rows = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(bits, nullptr);

    info.bmiHeader.biBitCount = 32;
    // A negative height means top-down rows. With 32 bits a pixel this matches the layout
    // underneath, so the call now gives out the pixels themselves.
    info.bmiHeader.biHeight = -2;
    HBITMAP topDown = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bits, nullptr);
    // Three pixels a row without padding put row 1, column 1 at index 3 + 1 = 4. The value is
    // 0x00RRGGBB, whereas a COLORREF keeps red in its lowest byte.
    static_cast<uint32_t*>(bits)[3 + 1] = 0x00FF0000; // row 1, column 1: red
    HGDIOBJ original = SelectObject(dc, topDown);
    cairo_surface_t* surface = compat::SurfaceOfDC(dc);
    // Cairo has to be told of pixels written behind its back, or it may go on using what it had
    // cached of the surface.
    cairo_surface_mark_dirty(surface);
    GdiCanvas copy(3, 2);
    StretchBlt(copy.dc, 0, 0, 3, 2, dc, 0, 0, 3, 2, SRCCOPY);
    EXPECT_EQ(copy.pixel(1, 1), red);
    EXPECT_EQ(copy.pixel(0, 0), black) << "a new bitmap is black";

    info.bmiHeader.biBitCount = 8;
    EXPECT_EQ(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_NE(CreateCompatibleBitmap(dc, 0, 0), nullptr) << "a 1 x 1 bitmap, as on the platform";

    // Deleting the context lets go of its bitmap.
    EXPECT_FALSE(DeleteObject(topDown));
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_TRUE(DeleteObject(topDown));
    EXPECT_TRUE(DeleteObject(rows));
    EXPECT_TRUE(DeleteObject(original)) << "stock objects stay";
}

TEST(GdiShapes, ColourAndModeSettersReturnWhatTheyReplaced) {
    GdiCanvas canvas(2, 2);
    EXPECT_EQ(SetBkColor(canvas.dc, red), white);
    EXPECT_EQ(GetBkColor(canvas.dc), red);
    EXPECT_EQ(SetTextColor(canvas.dc, blue), black);
    EXPECT_EQ(GetTextColor(canvas.dc), blue);
    EXPECT_EQ(SetBkMode(canvas.dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(GetBkMode(canvas.dc), TRANSPARENT);
    EXPECT_EQ(SetPolyFillMode(canvas.dc, WINDING), ALTERNATE);
    EXPECT_EQ(SetMapMode(canvas.dc, MM_TEXT), MM_TEXT);

    HDC stale = canvas.dc;
    // bogus is the address of an object that is no context, and is refused. stale holds the
    // canvas's live handle, so the last check is about the mode 7. The 0 returned for failure is
    // neither TRANSPARENT nor OPAQUE, so it cannot be mistaken for an old mode.
    HDC bogus = reinterpret_cast<HDC>(&canvas);
    EXPECT_EQ(GetBkColor(bogus), CLR_INVALID);
    EXPECT_EQ(SetBkMode(bogus, OPAQUE), 0);
    EXPECT_EQ(SetBkMode(stale, 7), 0);
}

TEST(GdiShapes, StretchBltCopiesAndScalesByTheNearestPixel) {
    GdiCanvas source(2, 2);
    const COLORREF colours[2][2] = {{red, blue}, {black, RGB(0, 255, 0)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            HBRUSH brush = CreateSolidBrush(colours[y][x]);
            RECT r{x, y, x + 1, y + 1};
            FillRect(source.dc, &r, brush);
            DeleteObject(brush);
        }

    GdiCanvas target(12, 12);
    EXPECT_TRUE(StretchBlt(target.dc, 1, 1, 2, 2, source.dc, 0, 0, 2, 2, SRCCOPY));
    EXPECT_TRUE(StretchBlt(target.dc, 4, 4, 6, 6, source.dc, 0, 0, 2, 2, SRCCOPY));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(target.pixel(1 + x, 1 + y), colours[y][x]);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(target.pixel(4 + x, 4 + y), colours[y / 3][x / 3]) << x << "," << y;
    EXPECT_EQ(target.pixel(10, 10), white);
    EXPECT_EQ(target.pixel(3, 3), white);

    // Shrinking the 6 x 6 block back takes one pixel of each 3 x 3 cell.
    GdiCanvas small(2, 2);
    EXPECT_TRUE(StretchBlt(small.dc, 0, 0, 2, 2, target.dc, 4, 4, 6, 6, SRCCOPY));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(small.pixel(x, y), colours[y][x]);

    // Copying within one surface reads the pixels as they were before the copy.
    EXPECT_TRUE(StretchBlt(target.dc, 5, 4, 6, 6, target.dc, 4, 4, 6, 6, SRCCOPY));
    // The block moved right by one, columns 4 to 9 onto 5 to 10. Column 8 gets the blue of the old
    // column 7; copying left to right in place would have carried column 4's red across instead.
    EXPECT_EQ(target.pixel(5, 4), red);
    EXPECT_EQ(target.pixel(7, 4), red);
    EXPECT_EQ(target.pixel(8, 4), blue);
    EXPECT_EQ(target.pixel(10, 9), RGB(0, 255, 0));

    EXPECT_FALSE(StretchBlt(target.dc, 0, 0, 2, 2, source.dc, 0, 0, 2, 2, 0x00EE0086));
}

TEST(GdiShapes, DeviceCapsFollowTheSurfaceAndItsResolution) {
    GdiCanvas memory(30, 20);
    EXPECT_EQ(GetDeviceCaps(memory.dc, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(memory.dc, HORZRES), 30);
    EXPECT_EQ(GetDeviceCaps(memory.dc, VERTRES), 20);

    // A letter page at 600 dpi, as a printer context draws it.
    cairo_surface_t* page = cairo_pdf_surface_create(nullptr, 612, 792);
    // A PDF surface is sized in points, 72 to the inch, and the context turns that into device
    // pixels: 612 * 600 / 72 = 5100 and 792 * 600 / 72 = 6600. With a null file name no file is
    // written.
    HDC printer = compat::CreateSurfaceDC(page, 600);
    struct Case {
        int index, value;
    };
    const Case cases[] = {{LOGPIXELSX, 600},    {LOGPIXELSY, 600},     {PHYSICALWIDTH, 5100},
                          {PHYSICALHEIGHT, 6600}, {HORZRES, 5100},      {VERTRES, 6600},
                          {PHYSICALOFFSETX, 0}, {PHYSICALOFFSETY, 0}, {12345, 0}};
    for (const auto& c : cases) EXPECT_EQ(GetDeviceCaps(printer, c.index), c.value) << c.index;
    HBRUSH brush = CreateSolidBrush(red);
    RECT rect{255, 330, 4845, 6270};
    EXPECT_EQ(FillRect(printer, &rect, brush), 1);
    DeleteObject(brush);
    EXPECT_EQ(compat::SurfaceOfDC(printer), page);
    compat::DeleteSurfaceDC(printer);
    cairo_surface_destroy(page);
}

namespace {

// The two callbacks receive a window handle but ignore it and work on one global, which lets the
// test swap the surface and count the change notices. The test resets that global when it is done.
struct FakeWindow {
    cairo_surface_t* surface = nullptr;
    int changes = 0;
};
FakeWindow fakeWindow;

cairo_surface_t* fakeSurface(HWND) { return fakeWindow.surface; }
void fakeChanged(HWND) { ++fakeWindow.changes; }

} // namespace

TEST(GdiShapes, AWindowContextDrawsOnTheWindowsCurrentSurfaceAndAnnouncesIt) {
    fakeWindow.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
    HWND window = reinterpret_cast<HWND>(&fakeWindow);
    HDC dc = compat::CreateSurfaceDC(fakeWindow.surface);
    compat::BindSurfaceDCToWindow(dc, window, fakeSurface, fakeChanged);
    EXPECT_EQ(compat::WindowFromDC(dc), window);

    SIZE size;
    GetTextExtentPoint32W(dc, u"x", 1, &size);
    EXPECT_EQ(fakeWindow.changes, 0) << "measuring is not drawing";
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 5, 0);
    EXPECT_EQ(fakeWindow.changes, 1);

    // The window was resized: the context follows its new surface.
    cairo_surface_t* old = fakeWindow.surface;
    fakeWindow.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 40);
    EXPECT_EQ(compat::SurfaceOfDC(dc), fakeWindow.surface);
    HBRUSH brush = CreateSolidBrush(red);
    RECT rect{0, 0, 40, 30};
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
    EXPECT_EQ(fakeWindow.changes, 2);
    cairo_surface_destroy(old);

    int deletions = 0;
    // The hook runs inside DeleteDC while the handle can still be queried. It runs once, within
    // the call below, so the locals it captures by reference are still alive.
    compat::SetSurfaceDCDeleteHook(dc, [&](HDC d) {
        EXPECT_EQ(d, dc);
        EXPECT_EQ(GetDeviceCaps(d, HORZRES), 40) << "still valid during the hook";
        ++deletions;
    });
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(compat::WindowFromDC(dc), nullptr);
    cairo_surface_destroy(fakeWindow.surface);
    fakeWindow = FakeWindow{};
}

// The border of {2, 2, 10, 8} lies on columns 2 to 9 and rows 2 to 7: 2 * (8 + 6) - 4 = 24 pixels,
// of which the 12 with an even x + y are inverted. Inverting them again leaves all 12 x 12 = 144
// pixels white.
TEST(GdiShapes, FocusRectInvertsEveryOtherBorderPixelAndUndoesItself) {
    GdiCanvas canvas(12, 12);
    RECT rect{2, 2, 10, 8};
    EXPECT_TRUE(DrawFocusRect(canvas.dc, &rect));
    EXPECT_EQ(canvas.pixel(2, 2), black);
    EXPECT_EQ(canvas.pixel(3, 2), white);
    EXPECT_EQ(canvas.pixel(4, 2), black);
    EXPECT_EQ(canvas.pixel(8, 7), white);  // 8 + 7 odd
    EXPECT_EQ(canvas.pixel(9, 5), black);  // right column
    EXPECT_EQ(canvas.pixel(10, 6), white); // past the right edge
    EXPECT_EQ(canvas.pixel(5, 5), white);  // inside
    EXPECT_EQ(canvas.count(black), 12);
    DrawFocusRect(canvas.dc, &rect);
    EXPECT_EQ(canvas.count(white), 144);
}

TEST(GdiShapes, FrameControlMarksShowTheirStates) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    struct Case {
        UINT state;
        COLORREF inside;  // the inside's colour away from the mark
        COLORREF mark;    // the mark's colour, white when none is drawn
    };
    const Case cases[] = {
        {DFCS_BUTTONCHECK, white, white},
        {DFCS_BUTTONCHECK | DFCS_CHECKED, white, black},
        {DFCS_BUTTONCHECK | DFCS_INACTIVE, face, white},
        {DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE, face, grey},
        {DFCS_BUTTONRADIO, white, white},
        {DFCS_BUTTONRADIO | DFCS_CHECKED, white, black},
        {DFCS_BUTTONRADIO | DFCS_INACTIVE, face, white},
        {DFCS_BUTTONRADIO | DFCS_CHECKED | DFCS_INACTIVE, face, grey},
    };
    for (const auto& c : cases) {
        // The ground is neither white nor black, so ink() measured against it finds the whole
        // control, its white inside included. The background and text colours set next have to
        // survive the call.
        GdiCanvas canvas(20, 20, RGB(10, 20, 30));
        SetBkColor(canvas.dc, RGB(1, 2, 3));
        SetTextColor(canvas.dc, RGB(4, 5, 6));
        RECT rect{0, 0, 13, 13};
        EXPECT_TRUE(DrawFrameControl(canvas.dc, &rect, DFC_BUTTON, c.state));
        EXPECT_EQ(GetBkColor(canvas.dc), RGB(1, 2, 3));
        EXPECT_EQ(GetTextColor(canvas.dc), RGB(4, 5, 6));
        const bool radio = (c.state & DFCS_BUTTONRADIO) != 0;
        EXPECT_EQ(canvas.pixel(radio ? 4 : 3, 3), c.inside) << std::hex << c.state;
        // Both sides are true or false together: the centre shows the inside's colour exactly when
        // no mark is expected. For a checked active box the centre is not white and mark is black,
        // so false equals false.
        EXPECT_EQ(canvas.pixel(6, 6) == c.inside, c.mark == white) << std::hex << c.state;
        if (c.mark != white) {
            EXPECT_GT(canvas.count(c.mark), 4) << std::hex << c.state;
        }
        expectBox(canvas.ink(RGB(10, 20, 30)), 0, 0, 12, 12);
    }

    GdiCanvas canvas(4, 4);
    RECT rect{0, 0, 4, 4};
    EXPECT_FALSE(DrawFrameControl(canvas.dc, &rect, 3, 0));
}

TEST(GdiShapes, MulDivRoundsHalfAwayFromZero) {
    struct Case {
        int a, b, c, result;
    };
    // 10 * 96 / 72 = 13.33 gives 13, 3 / -2 = -1.5 goes away from zero to -2. Dividing by zero and
    // a result too large for an int both give -1, which is also the proper answer for -1 / 2, so a
    // caller cannot tell them apart. The last row's product needs 64 bits although its result
    // fits.
    const Case cases[] = {
        {10, 96, 72, 13}, {9, 96, 72, 12},   {1, 1, 2, 1},      {-1, 1, 2, -1},   {3, 1, -2, -2},
        {100, 2540, 96, 2646}, {2646, 96, 2540, 100}, {5, 5, 0, -1}, {0x7FFFFFFF, 2, 1, -1},
        {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF},
    };
    for (const auto& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}
