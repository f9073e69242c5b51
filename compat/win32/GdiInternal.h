// The objects behind the GDI handles, shared by the Gdi*.cpp files of the stand-in layer only.
// A handle is the address of its object; every call checks it against the live objects first, so
// a stale or foreign handle fails the call instead of touching freed memory.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compat/win32/Display.h"
#include "compat/win32/Gdi.h"

namespace compat::gdi {

struct Context;
struct KeptText;

enum class Kind { Pen, Brush, Font, Bitmap };

struct Object {
    explicit Object(Kind k) : kind(k) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Kind kind;
    bool stock = false;
    int selections = 0; // contexts that hold this object selected
};

struct Pen : Object {
    Pen() : Object(Kind::Pen) {}
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct Brush : Object {
    Brush() : Object(Kind::Brush) {}
    COLORREF color = 0xFFFFFF;
};

struct Font : Object {
    Font() : Object(Kind::Font) {}
    ~Font() override;
    PangoFontDescription* description = nullptr; // family, weight, style and absolute size
    bool underline = false;
    bool strikeOut = false;
    int escapement = 0; // tenths of a degree
};

struct Bitmap : Object {
    Bitmap() : Object(Kind::Bitmap) {}
    ~Bitmap() override;
    cairo_surface_t* surface = nullptr; // owned
    Context* selectedIn = nullptr;
};

struct Context {
    ~Context();

    cairo_surface_t* surface = nullptr; // referenced; unused by memory contexts
    bool memory = false;
    int dpi = 96;
    Object* selected[4] = {}; // one object per Kind
    COLORREF bkColor = 0xFFFFFF;
    COLORREF textColor = 0;
    int bkMode = OPAQUE;
    int polyFillMode = ALTERNATE;
    int mapMode = MM_TEXT;
    POINT position;
    HWND window = nullptr;
    cairo_surface_t* (*windowSurface)(HWND) = nullptr;
    void (*windowChanged)(HWND) = nullptr;
    std::function<void(HDC)> onDelete;
    // A page's exact size in points (a printer's media), when its surface cannot say: Cairo's
    // extents of a page surface are rounded up to whole points.
    double pageWidthPoints = 0;
    double pageHeightPoints = 0;
    PangoContext* pango = nullptr; // made on first use of text
    // A page's fonts and laid-out lines (GdiText.cpp), and the Pango context's serial they are of.
    std::shared_ptr<KeptText> pageText;
    unsigned pageTextSerial = 0;

    Object*& slot(Kind kind) { return selected[static_cast<int>(kind)]; }
    Pen* pen() const { return static_cast<Pen*>(selected[static_cast<int>(Kind::Pen)]); }
    Brush* brush() const { return static_cast<Brush*>(selected[static_cast<int>(Kind::Brush)]); }
    Font* font() const { return static_cast<Font*>(selected[static_cast<int>(Kind::Font)]); }
    Bitmap* bitmap() const { return static_cast<Bitmap*>(selected[static_cast<int>(Kind::Bitmap)]); }
};

// Handle checks: null when the handle is not a live object of that kind.
Context* ContextOf(HDC dc);
Object* ObjectOf(HGDIOBJ object);
template <class T>
T* ObjectAs(HGDIOBJ handle, Kind kind) {
    Object* object = ObjectOf(handle);
    return object && object->kind == kind ? static_cast<T*>(object) : nullptr;
}

// Registration of live objects; Register takes ownership until Destroy.
HDC Register(Context* context);
HGDIOBJ Register(Object* object);
void Destroy(Context* context);
void Destroy(Object* object);

// The objects a new context starts with.
Pen* StockPen();
Brush* StockBrush();
Font* StockFont();
Bitmap* StockBitmap(); // the 1 x 1 bitmap of a new memory context
Bitmap* NewBitmap(int width, int height); // null when the surface cannot be made

// Puts an object into one of the context's slots, keeping selection counts; returns the old one.
Object* Swap(Context& context, Object* object);

// The surface a context draws on now (a window's current one, the selected bitmap's, or its own).
cairo_surface_t* TargetOf(const Context& context);
// Its size in device pixels.
void SizeOf(const Context& context, int& width, int& height);

// A Cairo context on the surface of a device context, in device pixels, not antialiased, with a
// whole-pixel pen position. When it was made for drawing, a window is told of the change at the
// end. ok() is false when there is nothing to draw on.
class Canvas {
public:
    Canvas(Context& context, bool drawing);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool ok() const { return cr != nullptr; }
    cairo_t* get() const { return cr; }
    bool vector() const { return isVector; }
    // The target's size in device pixels.
    int width() const { return targetWidth; }
    int height() const { return targetHeight; }
    void setColor(COLORREF color) const;

private:
    Context& dc;
    cairo_t* cr = nullptr;
    bool isDrawing;
    bool isVector = false;
    int targetWidth = 0;
    int targetHeight = 0;
};

// Pixel rasterising of the platform's lines: the pixels from (x1, y1) up to, not including,
// (x2, y2), added to the canvas's path as unit squares. Only the stretch over the target is
// walked, so a line of any length costs no more than one across the target.
void AddLinePixels(const Canvas& canvas, int x1, int y1, int x2, int y2);
// The pixels of the one-pixel lines from each point to the next (and from the last back to the
// first when closed) set to the colour, as filling what AddLinePixels adds would set them.
void FillLinePixels(const Canvas& canvas, COLORREF color, const POINT* points, int count, bool closed);

// The process's font map, with the metric-compatible aliases of the common faces loaded. When the
// start-up's helper thread makes it (StartFontSetup), the first call elsewhere waits for it.
PangoFontMap* FontMap();
// Starts the helper thread that makes the font map, then loads each of the given fonts on a thread
// and in a font map of its own, so that a program's first paint finds them made (the screen's text
// takes each map over, TakePreparedFontMap). Only the first call does anything.
void StartFontSetup(const std::vector<FontRequest>& fonts);
// Waits for the helper that StartFontSetup started, if any; none starts after it.
void WaitForFontSetup();
// Loads a font into the map as drawing text on screen in it the first time would.
void PrepareScreenFont(PangoFontMap* map, const Font& font);
// The font map in which the start-up's helper loaded a font of this description, handed over to
// the caller (who unrefs it); null when none was made ahead or it was taken already.
PangoFontMap* TakePreparedFontMap(const PangoFontDescription* description);
// Text rendering options: whole-pixel metrics on screen, unhinted outlines on pages.
const cairo_font_options_t* FontOptions(bool vector);
// The Pango context of a device context, brought up to date with the Cairo context when made.
PangoContext* PangoFor(Context& context, cairo_t* cr, bool vector);
// How many texts (and font cells) have been laid out with Pango so far: kept lines are not
// counted again. For the tests that bound the work of a printout.
size_t TextLayoutsMade();

// UTF-16 to UTF-8; offsets (when given) receives the byte offset of every UTF-16 unit and one
// past the end. Unpaired surrogates become U+FFFD.
std::string Utf8(std::u16string_view text, std::vector<int>* offsets = nullptr);
std::u16string_view TextOf(LPCWSTR text, int count);

} // namespace compat::gdi
