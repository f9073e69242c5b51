#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compat/win32/Gdi.h"
#include "compat/win32/GdiInternal.h"

namespace {

// The first fonts a configuration sorts for a request, each with the settings it is drawn with.
std::vector<std::string> sorted(FcConfig* config, const char* request, size_t count) {
    std::vector<std::string> fonts;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, 13);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* set = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    for (int i = 0; set != nullptr && i < set->nfont && fonts.size() < count; ++i) {
        FcPattern* prepared = FcFontRenderPrepare(config, pattern, set->fonts[i]);
        FcChar8* text = FcPatternFormat(
            prepared, reinterpret_cast<const FcChar8*>("%{file}|%{index}|%{hintstyle}|%{hinting}|%{antialias}|"
                                                       "%{embolden}|%{matrix}|%{autohint}|%{lcdfilter}"));
        fonts.emplace_back(reinterpret_cast<const char*>(text));
        FcStrFree(text);
        FcPatternDestroy(prepared);
    }
    if (set != nullptr) FcFontSetDestroy(set);
    FcPatternDestroy(pattern);
    return fonts;
}

// Where the system is the one the lean configuration was checked on, the program matches with it
// instead of the system's own; either way every request must find the fonts the system's own
// configuration finds, fallbacks and rendering settings included.
TEST(LeanFontConfiguration, TheProgramFindsTheFontsTheSystemsConfigurationFinds) {
    // Measuring with a font given by its cell height makes the program's font map.
    HFONT font = CreateFontW(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, DEFAULT_QUALITY,
                             VARIABLE_PITCH | FF_SWISS, u"Arial");
    ASSERT_NE(font, nullptr);
    DeleteObject(font);
    FcConfig* program = FcConfigGetCurrent();
    FcConfig* system = FcConfigCreate();
    ASSERT_TRUE(FcConfigParseAndLoad(system, nullptr, FcTrue));
    ASSERT_TRUE(FcConfigBuildFonts(system));
    // With the program's own aliases for the platform's faces, as the program has them either way.
    compat::gdi::AddMetricAliases(system);

    for (const char* request :
         {"Arial,Sans", "Arial,Sans:weight=bold", "Courier New,Sans", "Courier New,Monospace:slant=italic",
          "Times New Roman,Serif", "Sans", "Serif", "Monospace", "Sans:weight=bold:slant=italic", "Tahoma,Sans", "Verdana,Sans:weight=bold",
          "MS Sans Serif,Sans", "Segoe UI,Sans", "Helvetica,Sans", "Courier,Monospace", "Times,Serif:slant=italic",
          "Liberation Sans,Sans", "Liberation Mono,Sans:weight=bold", "DejaVu Sans,Sans:slant=italic",
          "Nimbus Sans,Sans", "Symbol,Sans", "Sans:lang=ru", "Sans:lang=el", "Sans:lang=he", "Sans:lang=ar",
          "Serif:lang=hi", "Sans:lang=zh-cn", "Monospace:lang=ja", "Sans:pixelsize=6"})
        EXPECT_EQ(sorted(program, request, 6), sorted(system, request, 6)) << request;
    FcConfigDestroy(system);
}

} // namespace
