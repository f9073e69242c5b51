// The handle registry and the pens, brushes and bitmaps; selecting and deleting objects.
#include <unordered_map>
#include <unordered_set>

#include "compat/win32/GdiInternal.h"
#include "compat/win32/SurfaceDC.h"

namespace compat::gdi {
namespace {

// Tracks which context and object addresses are live and implements creating, selecting and
// deleting on top of that. Register adds an address to one of two process-wide sets, ContextOf and
// ObjectOf accept a handle only while its address is there, and Destroy takes it out before
// freeing the memory. Selection goes through Swap, whose counts make DeleteObject refuse an object
// still selected in some context. Both sets are allocated once and not freed, so handle checks
// still work while other statics are torn down at exit.
std::unordered_set<const void*>& liveContexts() {
    static auto* set = new std::unordered_set<const void*>;
    return *set;
}

std::unordered_set<const void*>& liveObjects() {
    static auto* set = new std::unordered_set<const void*>;
    return *set;
}

// The stock mark makes DeleteObject report success without freeing the object, so the pointers
// kept in statics stay valid.
template <class T>
T* makeStock(T* object) {
    object->stock = true;
    Register(object);
    return object;
}

struct SysColor {
    int index;
    COLORREF color;
};
constexpr SysColor sysColors[] = {
    {COLOR_MENU, RGB(240, 240, 240)},       {COLOR_WINDOW, RGB(255, 255, 255)},
    {COLOR_WINDOWTEXT, RGB(0, 0, 0)},       {COLOR_HIGHLIGHT, RGB(0, 120, 215)},
    {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)}, {COLOR_BTNFACE, RGB(240, 240, 240)},
    {COLOR_BTNSHADOW, RGB(160, 160, 160)},  {COLOR_GRAYTEXT, RGB(109, 109, 109)},
    {COLOR_BTNTEXT, RGB(0, 0, 0)},          {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
    {COLOR_3DDKSHADOW, RGB(105, 105, 105)}, {COLOR_3DLIGHT, RGB(227, 227, 227)},
};

const SysColor* findSysColor(int index) {
    for (const auto& c : sysColors)
        if (c.index == index) return &c;
    return nullptr;
}

} // namespace

Font::~Font() {
    if (description) pango_font_description_free(description);
}

Bitmap::~Bitmap() {
    if (surface) cairo_surface_destroy(surface);
}

Context::~Context() {
    pageText.reset(); // its layouts hold the Pango context
    if (surface) cairo_surface_destroy(surface);
    if (pango) g_object_unref(pango);
}

Context* ContextOf(HDC dc) {
    return liveContexts().count(dc) ? reinterpret_cast<Context*>(dc) : nullptr;
}

Object* ObjectOf(HGDIOBJ object) {
    return liveObjects().count(object) ? static_cast<Object*>(object) : nullptr;
}

// Fills the pen, brush and font slots, so drawing code can use them without a null check. The
// bitmap slot stays null here.
HDC Register(Context* context) {
    liveContexts().insert(context);
    Swap(*context, StockPen());
    Swap(*context, StockBrush());
    Swap(*context, StockFont());
    return reinterpret_cast<HDC>(context);
}

HGDIOBJ Register(Object* object) {
    liveObjects().insert(object);
    return object;
}

// Gives back every selection before the context is freed. Otherwise the counts would stay raised,
// DeleteObject would refuse those objects for good, and a bitmap's selectedIn would dangle.
void Destroy(Context* context) {
    for (Object*& object : context->selected) {
        if (!object) continue;
        --object->selections;
        if (object->kind == Kind::Bitmap && static_cast<Bitmap*>(object)->selectedIn == context)
            static_cast<Bitmap*>(object)->selectedIn = nullptr;
        object = nullptr;
    }
    liveContexts().erase(context);
    delete context;
}

// Checks neither the stock mark nor the selection count; DeleteObject does both before calling.
void Destroy(Object* object) {
    liveObjects().erase(object);
    delete object;
}

Pen* StockPen() {
    static Pen* pen = makeStock(new Pen);
    return pen;
}

Brush* StockBrush() {
    static Brush* brush = makeStock(new Brush);
    return brush;
}

Bitmap* StockBitmap() {
    static Bitmap* bitmap = makeStock(NewBitmap(1, 1));
    return bitmap;
}

Bitmap* NewBitmap(int width, int height) {
    cairo_surface_t* surface = compat::CreatePixelSurface(CAIRO_FORMAT_RGB24, width, height);
    // Cairo reports failure through an error surface rather than null, so the status is what
    // tells.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    auto* bitmap = new Bitmap;
    bitmap->surface = surface;
    return bitmap;
}

Object* Swap(Context& context, Object* object) {
    Object*& slot = context.slot(object->kind);
    Object* previous = slot;
    // Without this early return, reselecting a bitmap would set its selectedIn and then clear it
    // again below, as the old and new object are the same.
    if (previous == object) return previous;
    ++object->selections;
    if (previous) --previous->selections;
    slot = object;
    if (object->kind == Kind::Bitmap) {
        auto* now = static_cast<Bitmap*>(object);
        // The stock bitmap sits in many memory contexts at once, so it records no single holder
        // and SelectObject lets each of them take it.
        if (!now->stock) now->selectedIn = &context;
        if (previous && static_cast<Bitmap*>(previous)->selectedIn == &context)
            static_cast<Bitmap*>(previous)->selectedIn = nullptr;
    }
    return previous;
}

} // namespace compat::gdi

using namespace compat::gdi;

HPEN CreatePen(int style, int width, COLORREF color) {
    if (style != PS_SOLID && style != PS_NULL) return nullptr;
    auto* pen = new Pen;
    pen->style = style;
    // Widths of 0 or less become 1, so CreatePen(PS_SOLID, 0, c) gives a one-pixel pen.
    pen->width = width < 1 ? 1 : width;
    pen->color = color & 0xFFFFFF;
    return static_cast<HPEN>(Register(pen));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto* brush = new Brush;
    brush->color = color & 0xFFFFFF;
    return static_cast<HBRUSH>(Register(brush));
}

DWORD GetSysColor(int index) {
    const SysColor* c = findSysColor(index);
    return c ? c->color : 0;
}

HBRUSH GetSysColorBrush(int index) {
    static auto* brushes = new std::unordered_map<int, Brush*>;
    const SysColor* c = findSysColor(index);
    if (!c) return nullptr;
    // Reached only for listed indexes, so an unknown one adds no entry. Later calls for the same
    // index return the same brush.
    Brush*& brush = (*brushes)[index];
    if (!brush) {
        brush = new Brush;
        brush->color = c->color;
        makeStock(brush);
    }
    return reinterpret_cast<HBRUSH>(brush);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    if (dc && !ContextOf(dc)) return nullptr;
    if (width < 0 || height < 0) return nullptr;
    // One zero side is enough: 0 x 50 gives a 1 x 1 bitmap, not 1 x 50.
    if (width == 0 || height == 0) width = height = 1;
    Bitmap* bitmap = NewBitmap(width, height);
    return bitmap ? static_cast<HBITMAP>(Register(bitmap)) : nullptr;
}

HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset) {
    // Cleared before any check, so a failed call leaves no stale pointer with the caller.
    if (bits) *bits = nullptr;
    if (dc && !ContextOf(dc)) return nullptr;
    if (!info || usage != DIB_RGB_COLORS || section) return nullptr;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biCompression != BI_RGB || h.biPlanes != 1 ||
        (h.biBitCount != 24 && h.biBitCount != 32) || h.biWidth <= 0 || h.biHeight == 0 ||
        h.biHeight == INT32_MIN)
        return nullptr;
    // A negative height means rows run top down: -480 makes 480 rows. INT32_MIN was turned away
    // above because it cannot be negated.
    Bitmap* bitmap = NewBitmap(h.biWidth, h.biHeight < 0 ? -h.biHeight : h.biHeight);
    if (!bitmap) return nullptr;
    // Cairo's rows run top down at 32 bits a pixel, so only that layout gets direct access; for
    // the others the bitmap is made and *bits stays null.
    if (bits && h.biBitCount == 32 && h.biHeight < 0) *bits = cairo_image_surface_get_data(bitmap->surface);
    return static_cast<HBITMAP>(Register(bitmap));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ handle) {
    Context* context = ContextOf(dc);
    Object* object = ObjectOf(handle);
    if (!context || !object) return nullptr;
    if (object->kind == Kind::Bitmap) {
        auto* bitmap = static_cast<Bitmap*>(object);
        if (!context->memory) return nullptr;
        // A bitmap belongs to one context at a time; selecting it again where it already is passes
        // and returns the bitmap itself.
        if (bitmap->selectedIn && bitmap->selectedIn != context) return nullptr;
    }
    return Swap(*context, object);
}

BOOL DeleteObject(HGDIOBJ handle) {
    Object* object = ObjectOf(handle);
    if (!object) return FALSE;
    if (object->stock) return TRUE;
    // The caller must first select something else into each context that holds the object.
    if (object->selections > 0) return FALSE;
    Destroy(object);
    return TRUE;
}
