// Fonts: CreateFontW as a Pango font description, and the one font map they are resolved in.
// The program asks for the faces of the platform ("Arial", "Courier New", "Times New Roman");
// the Liberation faces have the same metrics, so texts measure and wrap as they do there.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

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
// thread-safe, a Pango font map is not: each map is used by one thread at a time. The helper makes
// the shared map and hands it over as soon as it is made: from then on it touches that map no
// more, and every other thread waits for that moment before it touches the map. Each font made
// ahead is loaded in a map of its own by one loader, and handed over the same way once it is
// loaded, so that the first paint waits only for the fonts it draws with, each as long as its own
// loading takes. A program must not end while the helper works (WaitForFontSetup): HarfBuzz frees
// its own state (its language tags, its tables of functions) in exit handlers that the helper's
// threads register when they first shape, after this object was made, so that they run before its
// destructor could wait. That wait is for a program that ends without WaitForFontSetup.
struct FontSetup {
    // A font made ahead: the description is made before the helper starts and never changes; the
    // map is its loader's until `loaded`, then whoever takes it.
    struct Prepared {
        PangoFontDescription* description = nullptr;
        PangoFontMap* map = nullptr;
        bool loaded = false;
    };
    std::once_flag started;
    std::once_flag finished;
    std::mutex helperGuard; // the join
    std::thread helper;
    bool helperStarted = false; // set once, with `started`
    std::mutex guard; // mapMade and every Prepared's map and loaded
    std::condition_variable handedOver;
    bool mapMade = false;
    PangoFontMap* map = nullptr;
    std::vector<Prepared> prepared;
    ~FontSetup() {
        if (helper.joinable()) helper.join();
        for (Prepared& font : prepared) {
            if (font.description != nullptr) pango_font_description_free(font.description);
            if (font.map != nullptr) g_object_unref(font.map);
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
// that thread touches until it has loaded the font; the screen then lays out that font's text in
// that map. Fontconfig's configuration is made once, first, and shared by all of them.
void prepareFonts() {
    onFontHelper = true;
    FontSetup& setup = fontSetup();
    PangoFontMap* made = makeFontMap();
    {
        std::lock_guard<std::mutex> lock(setup.guard);
        setup.map = made;
        setup.mapMade = true;
    }
    setup.handedOver.notify_all();
    auto prepare = [&setup](size_t index) {
        onFontHelper = true;
        FontSetup::Prepared& font = setup.prepared[index];
        PangoFontMap* own = nullptr;
        if (font.description != nullptr) {
            Font loaded;
            loaded.description = pango_font_description_copy(font.description);
            own = pango_cairo_font_map_new();
            PrepareScreenFont(own, loaded);
        }
        {
            std::lock_guard<std::mutex> lock(setup.guard);
            font.map = own;
            font.loaded = true;
        }
        setup.handedOver.notify_all();
    };
    // The screen draws with them in the order given: the first starts first, the helper loads the
    // last itself.
    std::vector<std::thread> loaders;
    const size_t count = setup.prepared.size();
    for (size_t index = 0; index + 1 < count; ++index) {
        try {
            loaders.emplace_back(prepare, index);
        } catch (const std::system_error&) {
            prepare(index); // no thread to spare: the same work, here
        }
    }
    if (count > 0) prepare(count - 1);
    for (std::thread& loader : loaders)
        loader.join();
}

} // namespace

void StartFontSetup(const std::vector<FontRequest>& fonts) {
    FontSetup& setup = fontSetup();
    std::call_once(setup.started, [&] {
        // Made here, before any thread can look for them. A cell height is fitted in the shared
        // map; only em sizes are made ahead.
        for (const FontRequest& request : fonts) {
            FontSetup::Prepared font;
            if (request.height <= 0) {
                const std::u16string_view face = request.face != nullptr ? request.face : u"";
                const std::unique_ptr<Font> made(
                    makeFont(request.height, 0, request.weight, false, false, false, request.pitchAndFamily, face));
                font.description = pango_font_description_copy(made->description);
            }
            setup.prepared.push_back(font);
        }
        try {
            setup.helper = std::thread(prepareFonts);
            setup.helperStarted = true;
        } catch (const std::system_error&) {
            // No thread to spare: the map is made at first use, and no font ahead.
            for (FontSetup::Prepared& font : setup.prepared)
                if (font.description != nullptr) pango_font_description_free(font.description);
            setup.prepared.clear();
        }
    });
}

void WaitForFontSetup() {
    FontSetup& setup = fontSetup();
    // A helper not started now never starts.
    std::call_once(setup.started, [] {});
    std::lock_guard<std::mutex> lock(setup.helperGuard);
    if (setup.helper.joinable()) setup.helper.join();
}

PangoFontMap* TakePreparedFontMap(const PangoFontDescription* description) {
    FontSetup& setup = fontSetup();
    FontMap(); // no helper starts after this; one that started has made the list
    for (FontSetup::Prepared& font : setup.prepared) {
        if (font.description == nullptr || !pango_font_description_equal(font.description, description)) continue;
        std::unique_lock<std::mutex> lock(setup.guard);
        setup.handedOver.wait(lock, [&font] { return font.loaded; });
        PangoFontMap* taken = font.map;
        font.map = nullptr;
        if (taken != nullptr) return taken;
    }
    return nullptr;
}

PangoFontMap* FontMap() {
    FontSetup& setup = fontSetup();
    if (onFontHelper) return setup.map;
    std::call_once(setup.finished, [&setup] {
        // A helper not started now never starts.
        std::call_once(setup.started, [] {});
        if (setup.helperStarted) {
            std::unique_lock<std::mutex> lock(setup.guard);
            setup.handedOver.wait(lock, [&setup] { return setup.mapMade; });
        } else {
            setup.map = makeFontMap();
        }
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
