// Rectangles, lines, polygons and the focus rectangle, with the platform's pixel rules: fills take
// the pixels whose centres lie inside (so a rectangle leaves out its right column and bottom row),
// 1-pixel lines are rasterised here and leave out their end point.
#include <cstdlib>

#include "compat/win32/GdiInternal.h"

namespace compat::gdi {
namespace {

// a / n rounded half away from zero, n > 0.
long long roundedDivision(long long a, long long n) {
    return a >= 0 ? (2 * a + n) / (2 * n) : -((-2 * a + n) / (2 * n));
}

void strokeWide(cairo_t* cr, int width, int x1, int y1, int x2, int y2) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
    cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
    cairo_stroke(cr);
}

} // namespace

void AddLinePixels(cairo_t* cr, int x1, int y1, int x2, int y2) {
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    if (dx == 0 && dy == 0) return;
    if (dy == 0) {
        cairo_rectangle(cr, dx > 0 ? x1 : x2 + 1, y1, static_cast<double>(std::llabs(dx)), 1);
        return;
    }
    if (dx == 0) {
        cairo_rectangle(cr, x1, dy > 0 ? y1 : y2 + 1, 1, static_cast<double>(std::llabs(dy)));
        return;
    }
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    // Runs of pixels on one row are added as one rectangle.
    long long runX = 0, runY = 0, runLength = 0;
    for (long long i = 0; i < steps; ++i) {
        long long x = x1 + (xMajor ? (dx > 0 ? i : -i) : roundedDivision(i * dx, steps));
        long long y = y1 + (xMajor ? roundedDivision(i * dy, steps) : (dy > 0 ? i : -i));
        if (runLength > 0 && y == runY && (x == runX + runLength || x == runX - 1)) {
            if (x < runX) runX = x;
            ++runLength;
            continue;
        }
        if (runLength > 0) cairo_rectangle(cr, runX, runY, runLength, 1);
        runX = x;
        runY = y;
        runLength = 1;
    }
    if (runLength > 0) cairo_rectangle(cr, runX, runY, runLength, 1);
}

} // namespace compat::gdi

using namespace compat::gdi;

int FillRect(HDC dc, const RECT* rect, HBRUSH handle) {
    Context* context = ContextOf(dc);
    auto* brush = ObjectAs<Brush>(handle, Kind::Brush);
    if (!context || !rect || !brush) return 0;
    if (rect->right <= rect->left || rect->bottom <= rect->top) return 1;
    Canvas canvas(*context, true);
    if (!canvas.ok()) return 0;
    cairo_rectangle(canvas.get(), rect->left, rect->top,
                    static_cast<double>(rect->right) - rect->left,
                    static_cast<double>(rect->bottom) - rect->top);
    canvas.setColor(brush->color);
    cairo_fill(canvas.get());
    return 1;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    Context* context = ContextOf(dc);
    if (!context) return FALSE;
    if (previous) *previous = context->position;
    context->position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    Context* context = ContextOf(dc);
    if (!context) return FALSE;
    const POINT from = context->position;
    context->position = POINT{x, y};
    const Pen* pen = context->pen();
    if (pen->style == PS_NULL) return TRUE;
    Canvas canvas(*context, true);
    if (!canvas.ok()) return FALSE;
    canvas.setColor(pen->color);
    if (pen->width > 1) {
        strokeWide(canvas.get(), pen->width, from.x, from.y, x, y);
    } else {
        AddLinePixels(canvas.get(), from.x, from.y, x, y);
        cairo_fill(canvas.get());
    }
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    Context* context = ContextOf(dc);
    if (!context || !points || count < 2) return FALSE;
    Canvas canvas(*context, true);
    if (!canvas.ok()) return FALSE;
    cairo_t* cr = canvas.get();

    cairo_move_to(cr, points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, context->polyFillMode == WINDING ? CAIRO_FILL_RULE_WINDING
                                                             : CAIRO_FILL_RULE_EVEN_ODD);
    canvas.setColor(context->brush()->color);
    cairo_fill(cr);

    const Pen* pen = context->pen();
    if (pen->style == PS_NULL) return TRUE;
    canvas.setColor(pen->color);
    for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        const POINT& b = points[(i + 1) % count];
        if (pen->width > 1)
            strokeWide(cr, pen->width, a.x, a.y, b.x, b.y);
        else
            AddLinePixels(cr, a.x, a.y, b.x, b.y);
    }
    if (pen->width <= 1) {
        // Overlapping edge pixels must not cancel each other out.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
    }
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    Context* context = ContextOf(dc);
    if (!context || !rect) return FALSE;
    if (rect->right <= rect->left || rect->bottom <= rect->top) return TRUE;
    Canvas canvas(*context, true);
    if (!canvas.ok()) return FALSE;

    // The border's pixels on the even squares of the checkerboard.
    std::vector<POINT> dots;
    auto add = [&](LONG x, LONG y) {
        if (((x + y) & 1) == 0) dots.push_back(POINT{x, y});
    };
    for (LONG x = rect->left; x < rect->right; ++x) {
        add(x, rect->top);
        if (rect->bottom - 1 != rect->top) add(x, rect->bottom - 1);
    }
    for (LONG y = rect->top + 1; y < rect->bottom - 1; ++y) {
        add(rect->left, y);
        if (rect->right - 1 != rect->left) add(rect->right - 1, y);
    }

    cairo_surface_t* target = cairo_get_target(canvas.get());
    if (canvas.vector()) {
        // A page cannot be inverted; the dots are drawn in black.
        for (const POINT& p : dots) cairo_rectangle(canvas.get(), p.x, p.y, 1, 1);
        canvas.setColor(0);
        cairo_fill(canvas.get());
        return TRUE;
    }
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    const int stride = cairo_image_surface_get_stride(target);
    const cairo_format_t format = cairo_image_surface_get_format(target);
    if (!data || (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32)) return FALSE;
    for (const POINT& p : dots) {
        if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height) continue;
        auto* pixel = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(p.y) * stride) + p.x;
        *pixel ^= 0x00FFFFFF;
    }
    cairo_surface_mark_dirty(target);
    return TRUE;
}
