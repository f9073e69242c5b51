// The classic check box and radio button marks of DrawFrameControl, in the system colours: a
// two-pixel sunken frame (shadow and dark shadow above and left, highlight and light below and
// right), a window-coloured inside (button face when inactive or pushed) and a mark in window
// text (grey text when inactive).
#include <algorithm>
#include <cmath>

#include "compat/win32/GdiInternal.h"

namespace {

using compat::gdi::Canvas;

// The tick of a 13-pixel check box, seven by seven, scaled up for larger boxes.
constexpr const char* tick[7] = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};

void fillPixel(const Canvas& canvas, double x, double y, double size, COLORREF color) {
    canvas.setColor(color);
    cairo_rectangle(canvas.get(), x, y, size, size);
    cairo_fill(canvas.get());
}

void drawCheck(const Canvas& canvas, int x, int y, int side, UINT state) {
    cairo_t* cr = canvas.get();
    auto line = [&](COLORREF color, int x1, int y1, int x2, int y2) {
        canvas.setColor(color);
        compat::gdi::AddLinePixels(canvas, x1, y1, x2, y2);
        cairo_fill(cr);
    };
    // Last column and row that still belong to the box: x = 0 and side = 13 give r = 12.
    const int r = x + side - 1, b = y + side - 1;
    line(GetSysColor(COLOR_BTNSHADOW), x, b, x, y);
    line(GetSysColor(COLOR_BTNSHADOW), x, y, r, y);
    line(GetSysColor(COLOR_BTNHIGHLIGHT), r, y, r, b);
    // Lines leave out their end point, so this one runs to x - 1 to reach column x. It repaints
    // the bottom left corner, which the first shadow line had coloured; the order of the lines
    // decides that corner.
    line(GetSysColor(COLOR_BTNHIGHLIGHT), r, b, x - 1, b);
    // With a side of 4 the inside would be 0 wide, so smaller boxes get the outer frame only.
    if (side < 5) return;
    line(GetSysColor(COLOR_3DDKSHADOW), x + 1, b - 1, x + 1, y + 1);
    line(GetSysColor(COLOR_3DDKSHADOW), x + 1, y + 1, r - 1, y + 1);
    line(GetSysColor(COLOR_3DLIGHT), r - 1, y + 1, r - 1, b - 1);
    line(GetSysColor(COLOR_3DLIGHT), r - 1, b - 1, x, b - 1);

    const int inside = side - 4;
    const bool plain = (state & (DFCS_INACTIVE | DFCS_PUSHED)) == 0;
    canvas.setColor(GetSysColor(plain ? COLOR_WINDOW : COLOR_BTNFACE));
    cairo_rectangle(cr, x + 2, y + 2, inside, inside);
    cairo_fill(cr);
    if (!(state & DFCS_CHECKED)) return;

    // Size of one tick cell, at least 1 and otherwise small enough for seven cells to fit. Side 13
    // gives inside 9 and unit 1, with a margin of 1; side 26 gives inside 22 and unit 2, with a
    // margin of 4.
    const int unit = std::max(1, std::min(static_cast<int>(std::lround(inside / 9.0)), inside / 7));
    const int tx = x + 2 + (inside - 7 * unit) / 2;
    const int ty = y + 2 + (inside - 7 * unit) / 2;
    const COLORREF mark = GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    // When inside is below 7 the tick is larger than its space: side 9 gives inside 5 and a start
    // at x + 1, on the frame. The clip keeps the frame intact.
    cairo_rectangle(cr, x + 2, y + 2, inside, inside);
    cairo_clip(cr);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col)
            if (tick[row][col] == '#') fillPixel(canvas, tx + col * unit, ty + row * unit, unit, mark);
    cairo_reset_clip(cr);
}

// Each pixel has exactly one kind, which is also its index in colors. Each pass gathers the pixels
// of one kind into a single path and fills them together.
void drawRadio(const Canvas& canvas, int x, int y, int side, UINT state) {
    // Every pixel is coloured by its distance from the centre and the side of the circle it is on.
    const double c = side / 2.0;
    const double outer = side / 2.0;
    const double dotRadius = side / 5.0;
    const bool plain = (state & (DFCS_INACTIVE | DFCS_PUSHED)) == 0;
    const COLORREF colors[] = {
        GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW),
        GetSysColor(COLOR_3DLIGHT),   GetSysColor(plain ? COLOR_WINDOW : COLOR_BTNFACE),
        GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT),
    };
    // Limits the loops to pixels on the canvas: y = -3 with side 13 starts at row 3. A mark wholly
    // outside gives empty loops.
    const int fromRow = std::max(0, -y), toRow = std::min(side, canvas.height() - y);
    const int fromCol = std::max(0, -x), toCol = std::min(side, canvas.width() - x);
    for (int pass = 0; pass < 6; ++pass) {
        for (int row = fromRow; row < toRow; ++row) {
            for (int col = fromCol; col < toCol; ++col) {
                // Measured from the pixel's middle: with side 13, column 6 lies exactly on the
                // centre.
                const double px = col + 0.5 - c, py = row + 0.5 - c;
                const double d = std::sqrt(px * px + py * py);
                if (d > outer) continue;
                const bool upperLeft = px + py < 0;
                int kind;
                // With side 13 the outer ring is d above 5.5, the inner ring above 4.5, and the
                // dot of a checked button reaches 2.6.
                if (d > outer - 1)
                    kind = upperLeft ? 0 : 1;
                else if (d > outer - 2)
                    kind = upperLeft ? 2 : 3;
                else
                    kind = (state & DFCS_CHECKED) && d <= dotRadius ? 5 : 4;
                if (kind == pass) cairo_rectangle(canvas.get(), x + col, y + row, 1, 1);
            }
        }
        canvas.setColor(colors[pass]);
        cairo_fill(canvas.get());
    }
}

} // namespace

using namespace compat::gdi;

BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state) {
    Context* context = ContextOf(dc);
    if (!context || !rect || type != DFC_BUTTON) return FALSE;
    // The low byte holds the kind of button and the flags lie above it: 0x0404 is a checked radio
    // button of kind 4.
    const UINT kind = state & 0xFF;
    if (kind != DFCS_BUTTONCHECK && kind != DFCS_BUTTONRADIO) return FALSE;
    const LONG width = rect->right - rect->left, height = rect->bottom - rect->top;
    const int side = static_cast<int>(std::min(width, height));
    // An empty rectangle succeeds before a Canvas exists, so no window is told of a change.
    if (side <= 0) return TRUE;
    Canvas canvas(*context, true);
    if (!canvas.ok()) return FALSE;
    // A 20 x 13 rectangle gives side 13 and an offset of 3; the odd pixel is left over on the
    // right.
    const int x = rect->left + (width - side) / 2;
    const int y = rect->top + (height - side) / 2;
    if (kind == DFCS_BUTTONCHECK)
        drawCheck(canvas, x, y, side, state);
    else
        drawRadio(canvas, x, y, side, state);
    return TRUE;
}
