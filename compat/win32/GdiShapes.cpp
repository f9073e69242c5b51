// Rectangles, lines, polygons and the focus rectangle, with the platform's pixel rules: fills take
// the pixels whose centres lie inside (so a rectangle leaves out its right column and bottom row),
// 1-pixel lines are rasterised here and leave out their end point.
#include <algorithm>
#include <cstdint>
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

// The pixels of a one-pixel line from (x1, y1) up to, not including, (x2, y2), as runs handed to
// `run(x, y, width, height)`; only the stretch over a `width` x `height` target is walked.
template <typename Run>
void walkLinePixels(long long width, long long height, int x1, int y1, int x2, int y2, Run run) {
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    if (dx == 0 && dy == 0) return;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    const long long start = xMajor ? x1 : y1;
    const int direction = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const long long size = xMajor ? width : height;

    // The steps i whose major coordinate start + direction * i lies on the target.
    long long first = direction > 0 ? -start : start - (size - 1);
    long long last = direction > 0 ? size - 1 - start : start;
    first = std::max(first, 0ll);
    last = std::min(last, steps - 1);
    if (first > last) return;

    if (dy == 0 || dx == 0) {
        const long long a = start + direction * first, b = start + direction * last;
        const long long from = std::min(a, b), length = last - first + 1;
        if (dy == 0)
            run(from, y1, length, 1);
        else
            run(x1, from, 1, length);
        return;
    }
    // Runs of pixels on one row are handed on as one.
    long long runX = 0, runY = 0, runLength = 0;
    for (long long i = first; i <= last; ++i) {
        const long long major = start + direction * i;
        const long long minor = (xMajor ? y1 : x1) + roundedDivision(i * (xMajor ? dy : dx), steps);
        const long long x = xMajor ? major : minor, y = xMajor ? minor : major;
        if (runLength > 0 && y == runY && (x == runX + runLength || x == runX - 1)) {
            if (x < runX) runX = x;
            ++runLength;
            continue;
        }
        if (runLength > 0) run(runX, runY, runLength, 1);
        runX = x;
        runY = y;
        runLength = 1;
    }
    if (runLength > 0) run(runX, runY, runLength, 1);
}

// The pixels of an image target that drawing on the canvas reaches one for one: 32 bits a pixel
// (an opaque colour is stored alike with or without alpha, the top byte all ones), neither offset
// nor scaled, drawn on without a clip; else null.
uint32_t* directPixels(const Canvas& canvas, int& stride) {
    if (canvas.vector()) return nullptr;
    cairo_t* cr = canvas.get();
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
    const cairo_format_t format = cairo_image_surface_get_format(target);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return nullptr;
    double offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    const bool identity = matrix.xx == 1 && matrix.yy == 1 && matrix.xy == 0 && matrix.yx == 0 &&
                          matrix.x0 == 0 && matrix.y0 == 0;
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    // A context without a clip reports a single rectangle over the whole target.
    const bool unclipped = clip->status == CAIRO_STATUS_SUCCESS && clip->num_rectangles == 1 &&
                           clip->rectangles[0].x <= 0 && clip->rectangles[0].y <= 0 &&
                           clip->rectangles[0].width >= canvas.width() && clip->rectangles[0].height >= canvas.height();
    cairo_rectangle_list_destroy(clip);
    if (offsetX != 0 || offsetY != 0 || scaleX != 1 || scaleY != 1 || !identity || !unclipped ||
        cairo_get_operator(cr) != CAIRO_OPERATOR_OVER)
        return nullptr;
    cairo_surface_flush(target);
    stride = cairo_image_surface_get_stride(target);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(target));
}

} // namespace

void AddLinePixels(const Canvas& canvas, int x1, int y1, int x2, int y2) {
    cairo_t* cr = canvas.get();
    walkLinePixels(canvas.width(), canvas.height(), x1, y1, x2, y2,
                   [cr](long long x, long long y, long long width, long long height) {
                       cairo_rectangle(cr, static_cast<double>(x), static_cast<double>(y),
                                       static_cast<double>(width), static_cast<double>(height));
                   });
}

void FillLinePixels(const Canvas& canvas, COLORREF color, const POINT* points, int count, bool closed) {
    const int segments = closed ? count : count - 1;
    int stride = 0;
    uint32_t* pixels = directPixels(canvas, stride);
    if (pixels == nullptr) {
        // Overlapping pixels of two segments must not cancel each other out.
        cairo_set_fill_rule(canvas.get(), CAIRO_FILL_RULE_WINDING);
        canvas.setColor(color);
        for (int i = 0; i < segments; ++i) {
            const POINT& a = points[i];
            const POINT& b = points[(i + 1) % count];
            AddLinePixels(canvas, a.x, a.y, b.x, b.y);
        }
        cairo_fill(canvas.get());
        return;
    }
    // Filling their unit squares with no antialiasing sets exactly these pixels to this opaque colour;
    // Cairo would first join hundreds of one-pixel boxes for a slanting line.
    const uint32_t value = 0xFF000000u | static_cast<uint32_t>(GetRValue(color)) << 16 |
                           static_cast<uint32_t>(GetGValue(color)) << 8 | GetBValue(color);
    const long long width = canvas.width(), height = canvas.height();
    long long left = width, top = height, right = 0, bottom = 0;
    for (int i = 0; i < segments; ++i) {
        const POINT& a = points[i];
        const POINT& b = points[(i + 1) % count];
        walkLinePixels(width, height, a.x, a.y, b.x, b.y, [&](long long x, long long y, long long w, long long h) {
            const long long x0 = std::max(x, 0ll), y0 = std::max(y, 0ll);
            const long long x1 = std::min(x + w, width), y1 = std::min(y + h, height);
            if (x0 >= x1 || y0 >= y1) return;
            for (long long row = y0; row < y1; ++row) {
                uint32_t* line = reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(pixels) + row * stride);
                std::fill(line + x0, line + x1, value);
            }
            left = std::min(left, x0);
            top = std::min(top, y0);
            right = std::max(right, x1);
            bottom = std::max(bottom, y1);
        });
    }
    if (left < right && top < bottom)
        cairo_surface_mark_dirty_rectangle(cairo_get_target(canvas.get()), static_cast<int>(left), static_cast<int>(top),
                                           static_cast<int>(right - left), static_cast<int>(bottom - top));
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
    // Cut to the target first: Cairo's fixed-point coordinates do not reach the whole LONG range.
    const double left = std::max<double>(rect->left, -1), top = std::max<double>(rect->top, -1);
    const double right = std::min<double>(rect->right, canvas.width() + 1.0);
    const double bottom = std::min<double>(rect->bottom, canvas.height() + 1.0);
    if (right <= left || bottom <= top) return 1;
    cairo_rectangle(canvas.get(), left, top, right - left, bottom - top);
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
        AddLinePixels(canvas, from.x, from.y, x, y);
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
    if (pen->width <= 1) {
        FillLinePixels(canvas, pen->color, points, count, true);
        return TRUE;
    }
    canvas.setColor(pen->color);
    for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        const POINT& b = points[(i + 1) % count];
        strokeWide(cr, pen->width, a.x, a.y, b.x, b.y);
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
    // The border's pixels on the even squares of the checkerboard, walked over the target only.
    std::vector<POINT> dots;
    auto add = [&](LONG x, LONG y) {
        if (((x + y) & 1) == 0) dots.push_back(POINT{x, y});
    };
    const LONG fromX = std::max<LONG>(rect->left, -1), toX = std::min<LONG>(rect->right, canvas.width() + 1);
    const LONG fromY = std::max<LONG>(rect->top + 1, -1), toY = std::min<LONG>(rect->bottom - 1, canvas.height() + 1);
    for (LONG x = fromX; x < toX; ++x) {
        add(x, rect->top);
        if (rect->bottom - 1 != rect->top) add(x, rect->bottom - 1);
    }
    for (LONG y = fromY; y < toY; ++y) {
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
