// The names of the font families installed on the machine, for the font dialog: sorted ignoring
// case, each name once, gathered from fontconfig on the first call and kept for the whole run (fonts
// installed meanwhile appear after a restart).
#pragma once

#include <vector>

#include "core/kelString.h"

const std::vector<kelString>& getInstalledFontFamilies();
// The same list under the name the choosers use.
inline const std::vector<kelString>& getFontFamilyNames() {
    return getInstalledFontFamilies();
}

// Inserts a reported name in order, ignoring case: empty names, names of the vertical variants
// (starting with '@') and names already listed (in any case) are left out. 1 when it was added.
int addFontFamilyName(std::vector<kelString>& names, const kelString& name);
