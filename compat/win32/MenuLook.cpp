// The look that popup menus and menu bars share: the menu font, mnemonic marks, text drawing, and how
// their windows paint and refuse the activation.
#include <pango/pangocairo.h>

#include "compat/win32/MenuInternal.h"
#include "compat/win32/WindowSystem.h"

namespace compat::detail {

namespace {

// The caller owns the returned layout and must g_object_unref it. Measuring and drawing both come
// through here, so widths are taken from the text without its marks, as it is shown.
PangoLayout* layoutFor(cairo_t* cr, const std::u16string& text) {
    return CreateTextLayout(cr, MenuDisplayText(text));
}

// Measures on a one-pixel scratch surface kept for the run.
cairo_t* scratch() {
    static cairo_t* cr = [] {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* c = cairo_create(s);
        // Drops only this reference; the context holds its own, so the surface lives on with it.
        cairo_surface_destroy(s);
        return c;
    }();
    return cr;
}

} // namespace

// "A&&B&C" gives "A&BC"; a lone mark at the very end vanishes too.
std::u16string MenuDisplayText(const std::u16string& text) {
    std::u16string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                shown += u'&';
                ++i;
            }
            continue; // a single mark is not drawn
        }
        shown += text[i];
    }
    return shown;
}

// The first single mark wins: "Save &As" gives 'a'. The loop stops one short of the end, so a
// trailing mark gives 0. Only A to Z are folded.
char16_t MenuMnemonic(const std::u16string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            // Steps over the second '&' as well, or "&&F" would yield 'f'.
            ++i;
            continue;
        }
        char16_t c = text[i + 1];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        return c;
    }
    return 0;
}

int MenuTextWidth(const std::u16string& text) {
    PangoLayout* layout = layoutFor(scratch(), text);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    return w;
}

int MenuTextHeight() {
    static int height = [] {
        PangoLayout* layout = layoutFor(scratch(), u"Ag");
        int w = 0, h = 0;
        pango_layout_get_pixel_size(layout, &w, &h);
        g_object_unref(layout);
        return h;
    }();
    return height;
}

bool MenuWindowMessage(HWND window, UINT message, const std::function<void()>& draw, LRESULT& result) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // The begin and end pair validates the window; without it WM_PAINT would keep coming back.
        BeginPaint(window, &ps);
        draw();
        EndPaint(window, &ps);
        result = 0;
        return true;
    }
    case WM_ERASEBKGND:
        // Nonzero tells the system that the background is already dealt with.
        result = 1;
        return true;
    case WM_MOUSEACTIVATE:
        result = MA_NOACTIVATE;
        return true;
    default:
        return false;
    }
}

// Takes components from 0 to 255, whereas DrawMenuText expects them from 0 to 1.
void SetSourceRgb(cairo_t* cr, int r, int g, int b) {
    cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0);
}

void DrawMenuText(cairo_t* cr, const std::u16string& text, double x, int top, int height, double r, double g,
                  double b) {
    PangoLayout* layout = layoutFor(cr, text);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    cairo_set_source_rgb(cr, r, g, b);
    // Integer halving: a text 15 high in a height of 22 starts 3 below top, leaving 4 beneath.
    cairo_move_to(cr, x, top + (height - h) / 2);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

} // namespace compat::detail
