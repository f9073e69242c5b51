// Fonts: CreateFontW as a Pango font description, and the one font map they are resolved in.
// The program asks for the faces of the platform ("Arial", "Courier New", "Times New Roman");
// the Liberation faces have the same metrics, so texts measure and wrap as they do there.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "compat/win32/GdiInternal.h"

namespace compat::gdi {
namespace {

// Each face gets its metric-compatible stand-in right after it, as strong as the face itself, so
// that the stand-in wins over generic fallbacks even where the system lacks such aliases.
constexpr const char* metricAliases = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test name="family"><string>Arial</string></test>
    <edit name="family" mode="append" binding="same"><string>Liberation Sans</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>Courier New</string></test>
    <edit name="family" mode="append" binding="same"><string>Liberation Mono</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>Times New Roman</string></test>
    <edit name="family" mode="append" binding="same"><string>Liberation Serif</string></edit>
  </match>
</fontconfig>
)";

constexpr double defaultEmPixels = 13;

const char* genericFamily(DWORD pitchAndFamily) {
    switch (pitchAndFamily & 0xF0) {
    case FF_ROMAN: return "Serif";
    case FF_MODERN: return "Monospace";
    case FF_SWISS: return "Sans";
    default: return (pitchAndFamily & 0x3) == FIXED_PITCH ? "Monospace" : "Sans";
    }
}

double cellAt(PangoContext* context, PangoFontDescription* description, double em) {
    pango_font_description_set_absolute_size(description, em * PANGO_SCALE);
    PangoFontMetrics* metrics = pango_context_get_metrics(context, description, nullptr);
    const int ascent = pango_font_metrics_get_ascent(metrics);
    const int descent = pango_font_metrics_get_descent(metrics);
    pango_font_metrics_unref(metrics);
    return PANGO_PIXELS(ascent) + PANGO_PIXELS(descent);
}

// The largest em size whose cell (ascent plus descent, in whole screen pixels) fits the height.
double emForCell(PangoFontDescription* description, int cell) {
    constexpr double probe = 1000;
    PangoContext* context = pango_font_map_create_context(FontMap());
    pango_cairo_context_set_font_options(context, FontOptions(false));
    const double probeCell = cellAt(context, description, probe);
    double em = probeCell > 0 ? cell * probe / probeCell : cell;
    while (em > 1 && cellAt(context, description, em) > cell) em -= 0.25;
    g_object_unref(context);
    return em;
}

Font* makeFont(int height, int escapement, int weight, bool italic, bool underline, bool strikeOut,
               DWORD pitchAndFamily, std::u16string_view face) {
    std::string families = Utf8(face);
    // A comma would start another family name.
    std::replace(families.begin(), families.end(), ',', ' ');
    if (!families.empty()) families += ",";
    families += genericFamily(pitchAndFamily);

    auto* font = new Font;
    font->description = pango_font_description_new();
    pango_font_description_set_family(font->description, families.c_str());
    pango_font_description_set_weight(
        font->description, static_cast<PangoWeight>(weight <= 0 ? FW_NORMAL : std::clamp(weight, 100, 1000)));
    pango_font_description_set_style(font->description, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    double em = defaultEmPixels;
    if (height < 0)
        em = -static_cast<double>(height);
    else if (height > 0)
        em = emForCell(font->description, height);
    pango_font_description_set_absolute_size(font->description, em * PANGO_SCALE);
    font->underline = underline;
    font->strikeOut = strikeOut;
    font->escapement = escapement;
    return font;
}

void addMetricAliases(FcConfig* config) {
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(metricAliases), FcFalse);
}

// The system's configuration (the file FcInit reads, with everything it includes) and its fonts,
// made the current configuration with the aliases added. FcInit would also parse every template of
// the configuration folder, enabled or not, only to describe them to configuration tools: half of
// its time, and nothing that matching uses. Anything unusual (no configuration file, no cache
// folder) is left to FcInit and its own fallbacks.
bool loadSystemConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) return false;
    bool loaded = FcConfigParseAndLoad(config, nullptr, FcTrue) != FcFalse;
    if (loaded) {
        FcStrList* cacheFolders = FcConfigGetCacheDirs(config);
        loaded = cacheFolders != nullptr && FcStrListNext(cacheFolders) != nullptr;
        if (cacheFolders != nullptr) FcStrListDone(cacheFolders);
    }
    if (loaded) loaded = FcConfigBuildFonts(config) != FcFalse;
    if (loaded) {
        addMetricAliases(config);
        loaded = FcConfigSetCurrent(config) != FcFalse;
    }
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
    return loaded;
}

PangoFontMap* makeFontMap() {
    if (!loadSystemConfiguration()) {
        FcInit();
        addMetricAliases(FcConfigGetCurrent());
    }
    return pango_cairo_font_map_new();
}

// The font map, made at first use or by the start-up's helper thread. Fontconfig is
// thread-safe, a Pango font map is not: the helper has the map to itself, and every other thread
// waits for the helper to end before it touches the map. A program must not end while the helper
// works (WaitForFontSetup): HarfBuzz frees its own state (its language tags, its tables of
// functions) in exit handlers that the helper's threads register when they first shape, after this
// object was made, so that they run before its destructor could wait. That wait is for a program
// that ends without WaitForFontSetup.
struct FontSetup {
    std::once_flag started;
    std::once_flag finished;
    std::thread helper;
    PangoFontMap* map = nullptr;
    // The fonts made ahead, each loaded in a font map of its own (see prepareFonts); taken by the
    // screen's text once the helper has ended.
    std::vector<std::pair<PangoFontDescription*, PangoFontMap*>> prepared;
    ~FontSetup() {
        if (helper.joinable()) helper.join();
        for (auto& [description, map] : prepared) {
            pango_font_description_free(description);
            if (map != nullptr) g_object_unref(map);
        }
    }
};

FontSetup& fontSetup() {
    static FontSetup setup;
    return setup;
}

thread_local bool onFontHelper = false;

// Loading a font costs milliseconds (fontconfig walks every rule of the configuration, sorts the
// installed faces, FreeType reads the face), and one font map loads one font at a time. So each
// font of the first screen is loaded on a thread of its own, in a font map of its own that only
// that thread touches until the helper has ended; the screen then lays out that font's text in
// that map. Fontconfig's configuration is made once, first, and shared by all of them.
void prepareFonts(const std::vector<FontRequest>& fonts) {
    onFontHelper = true;
    FontSetup& setup = fontSetup();
    setup.map = makeFontMap();
    setup.prepared.assign(fonts.size(), {nullptr, nullptr});
    auto prepare = [&setup, &fonts](size_t index) {
        onFontHelper = true;
        const FontRequest& request = fonts[index];
        // A cell height is fitted in the shared map; only em sizes are made ahead.
        if (request.height > 0) return;
        const std::u16string_view face = request.face != nullptr ? request.face : u"";
        const std::unique_ptr<Font> font(
            makeFont(request.height, 0, request.weight, false, false, false, request.pitchAndFamily, face));
        PangoFontMap* own = pango_cairo_font_map_new();
        PrepareScreenFont(own, *font);
        setup.prepared[index] = {pango_font_description_copy(font->description), own};
    };
    std::vector<std::thread> loaders;
    for (size_t index = 1; index < fonts.size(); ++index) {
        try {
            loaders.emplace_back(prepare, index);
        } catch (const std::system_error&) {
            prepare(index); // no thread to spare: the same work, here
        }
    }
    if (!fonts.empty()) prepare(0);
    for (std::thread& loader : loaders)
        loader.join();
}

} // namespace

void StartFontSetup(const std::vector<FontRequest>& fonts) {
    FontSetup& setup = fontSetup();
    std::call_once(setup.started, [&] {
        try {
            setup.helper = std::thread(prepareFonts, fonts);
        } catch (const std::system_error&) {
            // No thread to spare: the map is made at first use.
        }
    });
}

void WaitForFontSetup() {
    FontSetup& setup = fontSetup();
    // A helper not started now never starts; one that ran leaves the map made.
    std::call_once(setup.started, [] {});
    if (setup.helper.joinable()) FontMap();
}

PangoFontMap* TakePreparedFontMap(const PangoFontDescription* description) {
    FontMap(); // the helper has ended
    for (auto& [made, map] : fontSetup().prepared) {
        if (map == nullptr || !pango_font_description_equal(made, description)) continue;
        PangoFontMap* taken = map;
        map = nullptr;
        return taken;
    }
    return nullptr;
}

PangoFontMap* FontMap() {
    FontSetup& setup = fontSetup();
    if (onFontHelper) return setup.map;
    std::call_once(setup.finished, [&setup] {
        // A helper not started now never starts.
        std::call_once(setup.started, [] {});
        if (setup.helper.joinable())
            setup.helper.join();
        else
            setup.map = makeFontMap();
    });
    return setup.map;
}

Font* StockFont() {
    static Font* font = [] {
        Font* f = makeFont(0, 0, FW_NORMAL, false, false, false, FF_SWISS, u"");
        f->stock = true;
        Register(f);
        return f;
    }();
    return font;
}

} // namespace compat::gdi

// Fontconfig keeps the patterns it matches in caches that live as long as the process and that
// the leak checker of sanitized builds cannot trace; every program that draws text links this.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

using namespace compat::gdi;

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCWSTR face) {
    if (height == INT32_MIN) return nullptr;
    Font* font = makeFont(height, escapement, weight, italic != 0, underline != 0, strikeOut != 0,
                          pitchAndFamily, face ? std::u16string_view(face) : std::u16string_view());
    return static_cast<HFONT>(Register(font));
}
