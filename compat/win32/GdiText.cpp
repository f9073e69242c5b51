// Text measuring and drawing with Pango. Like the platform, a line's cell is the selected font's
// ascent plus descent whatever the text holds, advances are whole pixels on screen, and glyphs
// are antialiased while the rest of the drawing is not. Line metrics and recently laid-out lines
// are kept per font, for the screen and for each page, so measuring a text and then drawing it, or
// painting the same texts again, shapes each once.
#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <numbers>
#include <unordered_map>

#include "compat/win32/GdiInternal.h"

namespace compat::gdi {
namespace {

size_t layoutsMade = 0;

// One line as it is shown: control characters take no room; with prefixes, "&x" shows x
// underlined and "&&" one "&".
struct VisibleLine {
    std::u16string text;
    std::vector<size_t> underlined;
};

VisibleLine visibleLine(std::u16string_view text, bool prefixes) {
    VisibleLine line;
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (prefixes && c == u'&') {
            if (++i == text.size()) break;
            c = text[i];
            if (c != u'&' && (c >= 0x20 || c == u'\t')) line.underlined.push_back(line.text.size());
        }
        if (c < 0x20 && c != u'\t') continue;
        line.text += c;
    }
    return line;
}

std::vector<std::u16string_view> splitLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

struct Cell {
    int ascent = 0;
    int height = 0;
};

// The cell of a line holding one space is the selected font's own, in the context's user space
// (the metrics of a font, and the line of an empty layout, come in device units when the context
// is scaled).
Cell cellOf(PangoContext* pango, const Font& font) {
    ++layoutsMade;
    PangoLayout* layout = pango_layout_new(pango);
    pango_layout_set_font_description(layout, font.description);
    pango_layout_set_text(layout, " ", 1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    Cell cell;
    cell.ascent = PANGO_PIXELS(pango_layout_get_baseline(layout));
    cell.height = cell.ascent + PANGO_PIXELS(logical.height - pango_layout_get_baseline(layout));
    g_object_unref(layout);
    return cell;
}

// A Pango context for the screen's text in the given map, brought up to date once with an image
// surface, as every screen context is.
PangoContext* screenContext(PangoFontMap* map) {
    PangoContext* pango = pango_font_map_create_context(map);
    pango_cairo_context_set_font_options(pango, FontOptions(false));
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    pango_cairo_update_context(cr, pango);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return pango;
}

// A laid-out line; owns its Pango layout.
class LineLayout {
public:
    LineLayout(PangoContext* pango, const Font& font, const VisibleLine& line) {
        ++layoutsMade;
        layout = pango_layout_new(pango);
        pango_layout_set_font_description(layout, font.description);
        pango_layout_set_single_paragraph_mode(layout, TRUE);
        std::vector<int> offsets;
        const std::string utf8 = Utf8(line.text, &offsets);
        pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));

        PangoAttrList* attributes = pango_attr_list_new();
        if (font.underline) pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (font.strikeOut) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
        for (size_t index : line.underlined) {
            PangoAttribute* attribute = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
            attribute->start_index = offsets[index];
            size_t end = index + 1;
            while (end + 1 < offsets.size() && offsets[end] == offsets[index]) ++end;
            attribute->end_index = offsets[end];
            pango_attr_list_insert(attributes, attribute);
        }
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);

        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        width = PANGO_PIXELS(logical.width);
        baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
    }
    ~LineLayout() { g_object_unref(layout); }
    LineLayout(const LineLayout&) = delete;
    LineLayout& operator=(const LineLayout&) = delete;

    // Draws with the top of the font's cell at (x, y) of the current user space.
    void show(cairo_t* cr, double x, double y, const Cell& cell) const {
        cairo_move_to(cr, x, y + cell.ascent - baseline);
        pango_cairo_show_layout(cr, layout);
    }

    PangoLayout* layout = nullptr;
    int width = 0;
    double baseline = 0;
};

} // namespace

// Laid-out lines kept per font: the font's cell and its last laid-out lines, the least recently used
// going first. A font is found by its description and the decorations its layouts carry.
struct KeptText {
    static constexpr size_t linesPerFont = 128;
    static constexpr size_t fontsKept = 32;

    struct Lines {
        Cell cell;
        // The context of the font map the start-up's helper loaded this font in (owned), else
        // null: the keeper's context.
        PangoContext* own = nullptr;
        // Most recently used first; the map finds a line by its text and prefix handling.
        std::list<std::pair<std::u16string, std::shared_ptr<const LineLayout>>> recent;
        std::unordered_map<std::u16string, decltype(recent)::iterator> index;
    };

    KeptText() = default;
    KeptText(const KeptText&) = delete;
    KeptText& operator=(const KeptText&) = delete;
    ~KeptText() { forget(); }

    // The font's entry; made tells whether it is new (its cell not measured yet).
    Lines& of(const Font& font, bool& made) {
        made = false;
        const Key probe{font.description, font.underline, font.strikeOut};
        if (auto found = fonts.find(probe); found != fonts.end()) return found->second;
        if (fonts.size() >= fontsKept) forget();
        Key key{pango_font_description_copy(font.description), font.underline, font.strikeOut};
        made = true;
        return fonts.try_emplace(std::move(key)).first->second;
    }

    std::shared_ptr<const LineLayout> line(Lines& lines, PangoContext* pango, const Font& font,
                                           std::u16string_view text, bool prefixes) {
        std::u16string key(text);
        key += prefixes ? u'\1' : u'\0';
        if (auto found = lines.index.find(key); found != lines.index.end()) {
            lines.recent.splice(lines.recent.begin(), lines.recent, found->second);
            return found->second->second;
        }
        auto layout = std::make_shared<const LineLayout>(pango, font, visibleLine(text, prefixes));
        lines.recent.emplace_front(key, layout);
        lines.index[std::move(key)] = lines.recent.begin();
        if (lines.recent.size() > linesPerFont) {
            lines.index.erase(lines.recent.back().first);
            lines.recent.pop_back();
        }
        return layout;
    }

    void forget() {
        for (auto& [key, lines] : fonts) {
            pango_font_description_free(key.description);
            if (lines.own != nullptr) g_object_unref(lines.own);
        }
        fonts.clear();
    }

private:
    struct Key {
        PangoFontDescription* description = nullptr; // owned once stored
        bool underline = false;
        bool strikeOut = false;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            return pango_font_description_hash(key.description) ^ (key.underline ? 0x9e3779b9u : 0u) ^
                   (key.strikeOut ? 0x7f4a7c15u : 0u);
        }
    };
    struct KeyEqual {
        bool operator()(const Key& a, const Key& b) const {
            return a.underline == b.underline && a.strikeOut == b.strikeOut &&
                   pango_font_description_equal(a.description, b.description);
        }
    };

    std::unordered_map<Key, Lines, KeyHash, KeyEqual> fonts;
};

namespace {

// The screen's text: one Pango context for every screen surface (their Cairo contexts are
// unscaled, and Pango ignores the translation) and the kept text of every font. Used on the
// user-interface thread only, like every drawing call.
class ScreenText {
public:
    using Lines = KeptText::Lines;

    static ScreenText& get() {
        static ScreenText text;
        return text;
    }

    Lines& of(const Font& font) {
        bool made = false;
        Lines& lines = kept.of(font, made);
        if (!made) return lines;
        if (!font.underline && !font.strikeOut) {
            if (PangoFontMap* map = TakePreparedFontMap(font.description)) {
                lines.own = screenContext(map);
                g_object_unref(map); // the context holds it
            }
        }
        lines.cell = cellOf(contextOf(lines), font);
        return lines;
    }

    std::shared_ptr<const LineLayout> line(Lines& lines, const Font& font, std::u16string_view text,
                                           bool prefixes) {
        return kept.line(lines, contextOf(lines), font, text, prefixes);
    }

private:
    ScreenText() : pango(screenContext(FontMap())) {}
    ~ScreenText() {
        kept.forget();
        g_object_unref(pango);
    }

    PangoContext* contextOf(const Lines& lines) const { return lines.own != nullptr ? lines.own : pango; }

    PangoContext* pango = nullptr;
    KeptText kept;
};

// A page's text (vector surfaces, scaled to their resolution): kept per font like the screen's, in
// the page's own Pango context. A printout measures each cell before it draws it and draws the
// same few texts on every page (headings, totals, the height probe of a line), so each is laid out
// once. Kept anew should the context ever change (its layouts would be of other metrics).
KeptText& pageText(Context& context, PangoContext* pango) {
    const unsigned serial = pango_context_get_serial(pango);
    if (!context.pageText || context.pageTextSerial != serial) {
        context.pageText = std::make_shared<KeptText>();
        context.pageTextSerial = serial;
    }
    return *context.pageText;
}

// What one call measures and draws with: the screen's kept text, or the page's.
class TextSource {
public:
    TextSource(Context& context, cairo_t* cr, bool vector, const Font& font) : font(font) {
        if (!vector) {
            lines = &ScreenText::get().of(font);
        } else {
            pango = PangoFor(context, cr, vector);
            page = &pageText(context, pango);
            bool made = false;
            lines = &page->of(font, made);
            if (made) lines->cell = cellOf(pango, font);
        }
        cell_ = lines->cell;
    }
    const Cell& cell() const { return cell_; }
    std::shared_ptr<const LineLayout> line(std::u16string_view text, bool prefixes) const {
        if (!page) return ScreenText::get().line(*lines, font, text, prefixes);
        return page->line(*lines, pango, font, text, prefixes);
    }

private:
    const Font& font;
    KeptText::Lines* lines = nullptr;
    KeptText* page = nullptr;
    PangoContext* pango = nullptr;
    Cell cell_;
};

// Screen contexts draw on image surfaces (or, with no window left, on none).
bool onScreen(const Context& context) {
    cairo_surface_t* target = TargetOf(context);
    return !target || cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE;
}

bool turned(const Font& font) {
    return ((font.escapement % 3600) + 3600) % 3600 == 900;
}

// Where a run `width` wide starts between `left` and `right` under the horizontal alignment flags.
LONG alignedLeft(LONG left, LONG right, LONG width, UINT format) {
    if (format & DT_CENTER) return left + (right - left - width) / 2;
    if (format & DT_RIGHT) return right - width;
    return left;
}

} // namespace

void PrepareScreenFont(PangoFontMap* map, const Font& font) {
    // The font map keeps what this loads; the screen's own context finds it there.
    PangoContext* pango = screenContext(map);
    cellOf(pango, font);
    g_object_unref(pango);
}

const cairo_font_options_t* FontOptions(bool vector) {
    static cairo_font_options_t* screen = [] {
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
        return o;
    }();
    static cairo_font_options_t* page = [] {
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        return o;
    }();
    return vector ? page : screen;
}

PangoContext* PangoFor(Context& context, cairo_t* cr, bool vector) {
    // Every canvas of a context has the same target and scale, so the context is brought up to
    // date once: each update counts as a change, after which every layout made in it would be
    // laid out again.
    if (!context.pango) {
        context.pango = pango_font_map_create_context(FontMap());
        pango_cairo_context_set_font_options(context.pango, FontOptions(vector));
        pango_cairo_update_context(cr, context.pango);
    }
    return context.pango;
}

size_t TextLayoutsMade() {
    return layoutsMade;
}

} // namespace compat::gdi

using namespace compat::gdi;

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size) {
    Context* context = ContextOf(dc);
    if (!context || !size || count < 0 || (!text && count > 0)) return FALSE;
    const Font& font = *context->font();
    if (onScreen(*context)) {
        ScreenText& screen = ScreenText::get();
        ScreenText::Lines& lines = screen.of(font);
        size->cx = screen.line(lines, font, TextOf(text, count), false)->width;
        size->cy = lines.cell.height;
        return TRUE;
    }
    Canvas canvas(*context, false);
    const TextSource source(*context, canvas.get(), canvas.vector(), font);
    size->cx = source.line(TextOf(text, count), false)->width;
    size->cy = source.cell().height;
    return TRUE;
}

int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format) {
    Context* context = ContextOf(dc);
    if (!context || !rect || (!text && count != 0)) return 0;
    Canvas canvas(*context, true);
    if (!canvas.ok()) return 0;
    cairo_t* cr = canvas.get();
    const Font& font = *context->font();
    const TextSource source(*context, cr, canvas.vector(), font);
    const Cell cell = source.cell();
    const bool prefixes = !(format & DT_NOPREFIX);
    const bool upwards = turned(font);
    const bool single = (format & DT_SINGLELINE) || upwards;
    const std::u16string_view all = TextOf(text, count);
    const std::vector<std::u16string_view> lines =
        single ? std::vector<std::u16string_view>{all} : splitLines(all);
    const LONG left = rect->left, top = rect->top, right = rect->right, bottom = rect->bottom;

    if (!(format & DT_NOCLIP)) {
        cairo_rectangle(cr, left, top, std::max<double>(0, static_cast<double>(right) - left),
                        std::max<double>(0, static_cast<double>(bottom) - top));
        cairo_clip(cr);
    }

    if (upwards) {
        const std::shared_ptr<const LineLayout> kept = source.line(all, prefixes);
        const LineLayout& line = *kept;
        // The turned cell is cell.height wide and runs line.width upwards from (x, y).
        const LONG x = alignedLeft(left, right, cell.height, format);
        LONG y = top + line.width;
        if (format & DT_VCENTER)
            y = top + (bottom - top - line.width) / 2 + line.width;
        else if (format & DT_BOTTOM)
            y = bottom;
        if (context->bkMode == OPAQUE) {
            canvas.setColor(context->bkColor);
            cairo_rectangle(cr, x, y - line.width, cell.height, line.width);
            cairo_fill(cr);
        }
        canvas.setColor(context->textColor);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -std::numbers::pi / 2);
        line.show(cr, 0, 0, cell);
        cairo_restore(cr);
        return cell.height;
    }

    LONG y = top;
    if (single && (format & DT_VCENTER))
        y = top + (bottom - top - cell.height) / 2;
    else if (single && (format & DT_BOTTOM))
        y = bottom - cell.height;
    const LONG firstTop = y;
    for (std::u16string_view text : lines) {
        const std::shared_ptr<const LineLayout> kept = source.line(text, prefixes);
        const LineLayout& line = *kept;
        const LONG x = alignedLeft(left, right, line.width, format);
        if (context->bkMode == OPAQUE && line.width > 0) {
            canvas.setColor(context->bkColor);
            cairo_rectangle(cr, x, y, line.width, cell.height);
            cairo_fill(cr);
        }
        canvas.setColor(context->textColor);
        line.show(cr, x, y, cell);
        y += cell.height;
    }
    if (single && (format & (DT_VCENTER | DT_BOTTOM))) return y - top;
    return y - firstTop;
}
