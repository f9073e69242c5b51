/*
 * Builds one list of font family names for the whole process from what fontconfig reports. Each
 * name is inserted at its sorted place, so no later sorting or removal of duplicates is needed.
 */
#include "gui/controls/kelFontFamilies.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

int addFontFamilyName(std::vector<kelString>& names, const kelString& name) {
    if (name.isEmpty() || name.charAt(0) == u'@') return 0;
    // The search relies on the list already being in this same order. It stops at the first name
    // not below the new one, the only place a duplicate can be: with Arial listed, ARIAL stops
    // there and is dropped.
    const auto at = std::lower_bound(names.begin(), names.end(), name, kelString::LessIgnoreCase());
    if (at != names.end() && at->compareToIgnoreCase(name) == 0) return 0;
    names.insert(at, name);
    return 1;
}

const std::vector<kelString>& getInstalledFontFamilies() {
    static std::vector<kelString> names;
    // An empty list means not gathered yet, so after a failed FcInit the next call tries again.
    if (!names.empty()) return names;
    if (FcInit() == FcFalse) return names;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts =
        pattern != nullptr && objects != nullptr ? FcFontList(nullptr, pattern, objects) : nullptr;
    if (fonts != nullptr) {
        for (int i = 0; i < fonts->nfont; ++i) {
            // Points into memory of the font set, so the name has to be read before the set is
            // destroyed.
            FcChar8* family = nullptr;
            // The first family value is the font's own name; later ones are translations of it.
            if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch &&
                family != nullptr)
                addFontFamilyName(names, kelString::fromUtf8(reinterpret_cast<const char*>(family)));
        }
        FcFontSetDestroy(fonts);
    }
    if (objects != nullptr) FcObjectSetDestroy(objects);
    if (pattern != nullptr) FcPatternDestroy(pattern);
    return names;
}
