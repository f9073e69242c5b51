// StretchBlt: a block of one context's surface copied onto another's, pixel for pixel at equal
// sizes and by the nearest source pixel otherwise.
#include <algorithm>
#include <cmath>

#include "compat/win32/GdiInternal.h"

using namespace compat::gdi;

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy,
                int sourceWidth, int sourceHeight, DWORD rop) {
    Context* to = ContextOf(dest);
    Context* from = ContextOf(source);
    if (!to || !from || rop != SRCCOPY) return FALSE;
    if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0) return TRUE;
    cairo_surface_t* sourceSurface = TargetOf(*from);
    if (!sourceSurface || cairo_surface_status(sourceSurface) != CAIRO_STATUS_SUCCESS) return FALSE;
    int sourceW = 0, sourceH = 0;
    SizeOf(*from, sourceW, sourceH);

    // Only the part of the block that lies on the source is copied; the rest of the target stays.
    const double left = std::max(0, std::min(sx, sx + sourceWidth));
    const double right = std::min(sourceW, std::max(sx, sx + sourceWidth));
    const double top = std::max(0, std::min(sy, sy + sourceHeight));
    const double bottom = std::min(sourceH, std::max(sy, sy + sourceHeight));
    if (right <= left || bottom <= top) return TRUE;

    Canvas canvas(*to, true);
    if (!canvas.ok()) return FALSE;
    cairo_t* cr = canvas.get();

    cairo_surface_t* copy = nullptr;
    if (sourceSurface == cairo_get_target(cr)) {
        // Reading and writing the same pixels needs a snapshot of the source block.
        copy = cairo_surface_create_similar_image(sourceSurface, CAIRO_FORMAT_ARGB32, sourceW, sourceH);
        cairo_t* snap = cairo_create(copy);
        cairo_set_source_surface(snap, sourceSurface, 0, 0);
        cairo_set_operator(snap, CAIRO_OPERATOR_SOURCE);
        cairo_paint(snap);
        cairo_destroy(snap);
        sourceSurface = copy;
    }

    const double scaleX = static_cast<double>(width) / sourceWidth;
    const double scaleY = static_cast<double>(height) / sourceHeight;
    const double x1 = x + (left - sx) * scaleX, x2 = x + (right - sx) * scaleX;
    const double y1 = y + (top - sy) * scaleY, y2 = y + (bottom - sy) * scaleY;
    const double clipLeft = std::round(std::min(x1, x2)), clipTop = std::round(std::min(y1, y2));
    cairo_rectangle(cr, clipLeft, clipTop, std::round(std::max(x1, x2)) - clipLeft,
                    std::round(std::max(y1, y2)) - clipTop);
    cairo_clip(cr);

    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(sourceSurface);
    cairo_matrix_t matrix;
    // Pattern space is source pixels; user space is target pixels.
    cairo_matrix_init(&matrix, 1.0 / scaleX, 0, 0, 1.0 / scaleY, sx - x / scaleX, sy - y / scaleY);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    if (copy) cairo_surface_destroy(copy);
    return TRUE;
}
