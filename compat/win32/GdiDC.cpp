// Device contexts: surface, memory and window contexts, their colours and modes, device caps, and
// the Cairo context every drawing call works through.
#include <cmath>

#include "compat/win32/GdiInternal.h"

namespace compat::gdi {

// The window is tested first, so once a context is bound, the surface it was created with is no
// longer its target. The window is asked again on each call because its surface can be replaced by
// a resize; do not cache the result. The pointer is borrowed, and null means there is nothing to
// draw on.
cairo_surface_t* TargetOf(const Context& context) {
    if (context.window) return context.windowSurface ? context.windowSurface(context.window) : nullptr;
    if (context.memory) return context.bitmap() ? context.bitmap()->surface : nullptr;
    return context.surface;
}

// Gives 0 x 0 when the target is missing or in an error state.
void SizeOf(const Context& context, int& width, int& height) {
    width = height = 0;
    cairo_surface_t* target = TargetOf(context);
    if (!target || cairo_surface_status(target) != CAIRO_STATUS_SUCCESS) return;
    if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
        width = cairo_image_surface_get_width(target);
        height = cairo_image_surface_get_height(target);
        return;
    }
    // A page surface is measured in points.
    double points[2] = {context.pageWidthPoints, context.pageHeightPoints};
    // Without a page size from SetSurfaceDCPageSize, the clip extents of a fresh Cairo context
    // stand in for it.
    if (points[0] <= 0 || points[1] <= 0) {
        cairo_t* cr = cairo_create(target);
        double x1, y1, x2, y2;
        cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
        cairo_destroy(cr);
        points[0] = x2 - x1;
        points[1] = y2 - y1;
    }
    // A point is 1/72 inch: 612 points at 600 dpi give 5100 pixels, and 595 points at 96 dpi give
    // 793.33, rounded to 793.
    width = static_cast<int>(std::lround(points[0] * context.dpi / 72.0));
    height = static_cast<int>(std::lround(points[1] * context.dpi / 72.0));
}

// A drawing canvas without a usable target returns early and gets no Cairo context, so callers
// must check ok() before they use get().
Canvas::Canvas(Context& context, bool drawing) : dc(context), isDrawing(drawing) {
    cairo_surface_t* target = TargetOf(context);
    if (!target || cairo_surface_status(target) != CAIRO_STATUS_SUCCESS) {
        if (drawing) return;
        // Measuring needs no pixels: a context whose window is gone still measures text.
        static cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        target = scratch;
    }
    cr = cairo_create(target);
    isVector = cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE;
    if (isVector) {
        SizeOf(context, targetWidth, targetHeight);
        // Makes one user unit one device pixel on a page measured in points: at 96 dpi the factor
        // is 0.75, so 96 units cover 72 points. Callers can then use pixel coordinates on both
        // kinds of surface.
        cairo_scale(cr, 72.0 / context.dpi, 72.0 / context.dpi);
    } else {
        targetWidth = cairo_image_surface_get_width(target);
        targetHeight = cairo_image_surface_get_height(target);
    }
    // Applies to shapes only; Cairo takes the antialiasing of text from the font options.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
}

// The Cairo context is released before the window is told, so the callback runs when this canvas
// has finished with the surface. A measuring canvas announces nothing.
Canvas::~Canvas() {
    if (!cr) return;
    cairo_destroy(cr);
    if (isDrawing && dc.window && dc.windowChanged) dc.windowChanged(dc.window);
}

void Canvas::setColor(COLORREF color) const {
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0,
                         GetBValue(color) / 255.0);
}

} // namespace compat::gdi

using namespace compat::gdi;

namespace compat {

// The context takes its own reference, so the caller still has to release the one it holds. A dpi
// of 0 or less becomes 96.
HDC CreateSurfaceDC(cairo_surface_t* surface, int dpi) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    auto* context = new Context;
    context->surface = cairo_surface_reference(surface);
    context->dpi = dpi > 0 ? dpi : 96;
    return Register(context);
}

cairo_surface_t* SurfaceOfDC(HDC dc) {
    Context* context = ContextOf(dc);
    return context ? TargetOf(*context) : nullptr;
}

void DeleteSurfaceDC(HDC dc) {
    if (Context* context = ContextOf(dc)) Destroy(context);
}

// Memory contexts are refused because TargetOf looks at the window first, and a binding would hide
// the selected bitmap.
void BindSurfaceDCToWindow(HDC dc, HWND window, cairo_surface_t* (*surfaceOf)(HWND),
                           void (*changed)(HWND)) {
    Context* context = ContextOf(dc);
    if (!context || context->memory) return;
    context->window = window;
    context->windowSurface = surfaceOf;
    context->windowChanged = changed;
}

HWND WindowFromDC(HDC dc) {
    Context* context = ContextOf(dc);
    return context ? context->window : nullptr;
}

void SetSurfaceDCDeleteHook(HDC dc, std::function<void(HDC)> hook) {
    Context* context = ContextOf(dc);
    if (context && !context->memory) context->onDelete = std::move(hook);
}

// A value of 0 or less in either direction sends SizeOf back to the clip extents. Image surfaces
// ignore the page size, since SizeOf reads their own dimensions.
void SetSurfaceDCPageSize(HDC dc, double widthPoints, double heightPoints) {
    Context* context = ContextOf(dc);
    if (!context || context->memory) return;
    context->pageWidthPoints = widthPoints;
    context->pageHeightPoints = heightPoints;
}

} // namespace compat

HDC CreateCompatibleDC(HDC dc) {
    int dpi = 96;
    if (dc) {
        Context* other = ContextOf(dc);
        // A handle that is not null but unknown fails; it does not fall back to the screen's 96
        // dpi.
        if (!other) return nullptr;
        dpi = other->dpi;
    }
    auto* context = new Context;
    context->memory = true;
    context->dpi = dpi;
    HDC handle = Register(context);
    // TargetOf draws a memory context on its selected bitmap, so the stock one goes in before the
    // caller gets the handle.
    Swap(*context, StockBitmap());
    return handle;
}

BOOL DeleteDC(HDC dc) {
    Context* context = ContextOf(dc);
    if (!context) return FALSE;
    if (context->onDelete) {
        // The hook is moved to a local so that it outlives the context if it deletes the context
        // itself, and the member is cleared so that a nested DeleteDC does not run it again.
        auto hook = std::move(context->onDelete);
        context->onDelete = nullptr;
        hook(dc);
        context = ContextOf(dc); // the hook may have released it itself
        if (!context) return TRUE;
    }
    Destroy(context);
    return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
    Context* context = ContextOf(dc);
    if (!context) return 0;
    int width = 0, height = 0;
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return context->dpi;
    case HORZRES:
    case PHYSICALWIDTH: SizeOf(*context, width, height); return width;
    case VERTRES:
    case PHYSICALHEIGHT: SizeOf(*context, width, height); return height;
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY: return 0;
    default: return 0;
    }
}

namespace {

// The background and the text colour are kept alike: without the top byte, with CLR_INVALID for
// a context that does not exist.
COLORREF setColor(HDC dc, COLORREF Context::*slot, COLORREF color) {
    Context* context = ContextOf(dc);
    if (!context) return CLR_INVALID;
    COLORREF previous = context->*slot;
    // Dropping the top byte also keeps a stored colour from ever equalling CLR_INVALID: 0xFFFFFFFF
    // is kept as 0x00FFFFFF.
    context->*slot = color & 0xFFFFFF;
    return previous;
}

COLORREF colorOf(HDC dc, COLORREF Context::*slot) {
    Context* context = ContextOf(dc);
    return context ? context->*slot : CLR_INVALID;
}

// The modes are swapped alike: 0 for a context that does not exist or a mode this layer does not
// draw with.
int setMode(HDC dc, int Context::*slot, int mode, bool known) {
    Context* context = ContextOf(dc);
    // A refused mode leaves the slot as it was.
    if (!context || !known) return 0;
    int previous = context->*slot;
    context->*slot = mode;
    return previous;
}

} // namespace

int SetMapMode(HDC dc, int mode) {
    return setMode(dc, &Context::mapMode, mode, mode == MM_TEXT);
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    return setColor(dc, &Context::bkColor, color);
}

COLORREF GetBkColor(HDC dc) {
    return colorOf(dc, &Context::bkColor);
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    return setColor(dc, &Context::textColor, color);
}

COLORREF GetTextColor(HDC dc) {
    return colorOf(dc, &Context::textColor);
}

int SetBkMode(HDC dc, int mode) {
    return setMode(dc, &Context::bkMode, mode, mode == TRANSPARENT || mode == OPAQUE);
}

int GetBkMode(HDC dc) {
    Context* context = ContextOf(dc);
    return context ? context->bkMode : 0;
}

int SetPolyFillMode(HDC dc, int mode) {
    return setMode(dc, &Context::polyFillMode, mode, mode == ALTERNATE || mode == WINDING);
}
