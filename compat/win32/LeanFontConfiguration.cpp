// The lean font configuration: on a system set up as the one it was checked on (the same
// configuration files and installed families), the system's font and cache folders with only
// those of its rule files that change how an installed face is found or drawn. Matching walks
// every rule of the configuration for each font asked for, and the system's several hundred rules
// made the first screen's fonts cost a third more and took half as long again to read; the rules
// left out name faces that are not installed or repeat what the kept ones do, so every request
// the check covered (each family the rules or the installed fonts name, regular and bold italic,
// the generic families in many languages) sorts the same fonts with the same rendering settings.
// Anywhere else (other files, other fonts, a configuration chosen by the environment) the
// program keeps the system's own configuration.
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <set>
#include <string>
#include <system_error>
#include <thread>

#include "compat/win32/GdiInternal.h"

namespace compat::gdi {
namespace {

constexpr const char* systemFile = "/etc/fonts/fonts.conf";
constexpr const char* systemFolder = "/etc/fonts/conf.d";

// Every rule file of the checked system's configuration folder.
constexpr const char* checkedFiles[] = {"10-hinting-slight.conf",
                                        "10-scale-bitmap-fonts.conf",
                                        "10-yes-antialias.conf",
                                        "11-lcdfilter-default.conf",
                                        "20-unhint-small-dejavu-lgc-sans-mono.conf",
                                        "20-unhint-small-dejavu-lgc-sans.conf",
                                        "20-unhint-small-dejavu-lgc-serif.conf",
                                        "20-unhint-small-dejavu-sans-mono.conf",
                                        "20-unhint-small-dejavu-sans.conf",
                                        "20-unhint-small-dejavu-serif.conf",
                                        "20-unhint-small-vera.conf",
                                        "30-metric-aliases.conf",
                                        "40-nonlatin.conf",
                                        "45-generic.conf",
                                        "45-latin.conf",
                                        "48-spacing.conf",
                                        "49-sansserif.conf",
                                        "50-user.conf",
                                        "51-local.conf",
                                        "57-dejavu-sans-mono.conf",
                                        "57-dejavu-sans.conf",
                                        "57-dejavu-serif.conf",
                                        "58-dejavu-lgc-sans-mono.conf",
                                        "58-dejavu-lgc-sans.conf",
                                        "58-dejavu-lgc-serif.conf",
                                        "60-generic.conf",
                                        "60-latin.conf",
                                        "61-urw-bookman.conf",
                                        "61-urw-c059.conf",
                                        "61-urw-d050000l.conf",
                                        "61-urw-fallback-backwards.conf",
                                        "61-urw-fallback-generics.conf",
                                        "61-urw-gothic.conf",
                                        "61-urw-nimbus-mono-ps.conf",
                                        "61-urw-nimbus-roman.conf",
                                        "61-urw-nimbus-sans.conf",
                                        "61-urw-p052.conf",
                                        "61-urw-standard-symbols-ps.conf",
                                        "61-urw-z003.conf",
                                        "65-fonts-persian.conf",
                                        "65-nonlatin.conf",
                                        "69-unifont.conf",
                                        "70-no-bitmaps.conf",
                                        "80-delicious.conf",
                                        "90-synthetic.conf"};

// Of those, the ones the lean configuration reads.
constexpr const char* leanFiles[] = {"10-hinting-slight.conf",
                                     "10-yes-antialias.conf",
                                     "11-lcdfilter-default.conf",
                                     "20-unhint-small-dejavu-sans.conf",
                                     "30-metric-aliases.conf",
                                     "45-generic.conf",
                                     "45-latin.conf",
                                     "49-sansserif.conf",
                                     "57-dejavu-sans-mono.conf",
                                     "57-dejavu-serif.conf",
                                     "60-latin.conf",
                                     "61-urw-bookman.conf",
                                     "61-urw-c059.conf",
                                     "61-urw-d050000l.conf",
                                     "61-urw-fallback-backwards.conf",
                                     "61-urw-gothic.conf",
                                     "61-urw-nimbus-mono-ps.conf",
                                     "61-urw-nimbus-roman.conf",
                                     "61-urw-nimbus-sans.conf",
                                     "61-urw-p052.conf",
                                     "61-urw-standard-symbols-ps.conf",
                                     "61-urw-z003.conf",
                                     "90-synthetic.conf"};

// Every family name of the fonts installed on the checked system.
constexpr const char* checkedFamilies[] = {"C059",
                                           "D050000L",
                                           "DejaVu Math TeX Gyre",
                                           "DejaVu Sans",
                                           "DejaVu Sans Condensed",
                                           "DejaVu Sans Light",
                                           "DejaVu Sans Mono",
                                           "DejaVu Serif",
                                           "DejaVu Serif Condensed",
                                           "Liberation Mono",
                                           "Liberation Sans",
                                           "Liberation Serif",
                                           "Nimbus Mono PS",
                                           "Nimbus Roman",
                                           "Nimbus Sans",
                                           "Nimbus Sans Narrow",
                                           "P052",
                                           "Standard Symbols PS",
                                           "URW Bookman",
                                           "URW Gothic",
                                           "Z003"};

// The folders and the few rules of the system's main file, then the kept rule files.
std::string leanText() {
    std::string text = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <match target="pattern">
    <test qual="any" name="family"><string>mono</string></test>
    <edit name="family" mode="assign" binding="same"><string>monospace</string></edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family"><string>sans serif</string></test>
    <edit name="family" mode="assign" binding="same"><string>sans-serif</string></edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family"><string>sans</string></test>
    <edit name="family" mode="assign" binding="same"><string>sans-serif</string></edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family"><string>system ui</string></test>
    <edit name="family" mode="assign" binding="same"><string>system-ui</string></edit>
  </match>
  <selectfont><rejectfont><glob>*.dpkg-tmp</glob></rejectfont></selectfont>
  <selectfont><rejectfont><glob>*.dpkg-new</glob></rejectfont></selectfont>
)";
    for (const char* file : leanFiles)
        text += std::string("  <include>") + systemFolder + "/" + file + "</include>\n";
    text += R"(  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
</fontconfig>
)";
    return text;
}

std::set<std::string> textsOf(FcStrList* list) {
    std::set<std::string> texts;
    if (list == nullptr) return texts;
    while (FcChar8* text = FcStrListNext(list))
        texts.insert(reinterpret_cast<const char*>(text));
    FcStrListDone(list);
    return texts;
}

struct Folders {
    std::set<std::string> fonts;
    std::set<std::string> caches;
};

Folders foldersOf(FcConfig* config) {
    return {textsOf(FcConfigGetFontDirs(config)), textsOf(FcConfigGetCacheDirs(config))};
}

// Whether the system's configuration reads exactly the checked files and names the given folders.
bool systemIsTheChecked(const Folders& lean) {
    FcConfig* system = FcConfigCreate();
    if (system == nullptr) return false;
    bool same = FcConfigParseAndLoad(system, nullptr, FcFalse) != FcFalse;
    if (same) {
        std::set<std::string> expected{systemFile, systemFolder};
        for (const char* file : checkedFiles)
            expected.insert(std::string(systemFolder) + "/" + file);
        const Folders folders = foldersOf(system);
        same = textsOf(FcConfigGetConfigFiles(system)) == expected && folders.fonts == lean.fonts &&
               folders.caches == lean.caches;
    }
    FcConfigDestroy(system);
    return same;
}

bool familiesAreTheChecked(FcConfig* config) {
    FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    if (fonts == nullptr) return false;
    std::set<std::string> families;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
            families.insert(reinterpret_cast<const char*>(family));
    }
    return families == std::set<std::string>(std::begin(checkedFamilies), std::end(checkedFamilies));
}

} // namespace

LeanFontConfiguration::LeanFontConfiguration() {
    for (const char* chosen : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
        if (std::getenv(chosen) != nullptr) return;
    lean = FcConfigCreate();
    if (lean == nullptr) return;
    const std::string text = leanText();
    if (FcConfigParseAndLoadFromMemory(lean, reinterpret_cast<const FcChar8*>(text.c_str()), FcFalse) ==
        FcFalse) {
        drop();
        return;
    }
    // Reading the system's configuration, only to compare, takes longer than making the lean one
    // with its fonts: a thread of its own does it meanwhile.
    const Folders folders = foldersOf(lean);
    try {
        reader = std::thread([this, folders] { checked = systemIsTheChecked(folders); });
    } catch (const std::system_error&) {
        checked = systemIsTheChecked(folders);
    }
    if (FcConfigBuildFonts(lean) == FcFalse || !familiesAreTheChecked(lean)) drop();
}

LeanFontConfiguration::~LeanFontConfiguration() {
    if (reader.joinable()) reader.join();
    drop();
}

bool LeanFontConfiguration::systemChecked() {
    if (reader.joinable()) reader.join();
    return lean != nullptr && checked;
}

void LeanFontConfiguration::drop() {
    if (lean != nullptr) FcConfigDestroy(lean);
    lean = nullptr;
}

} // namespace compat::gdi
