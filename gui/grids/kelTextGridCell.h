// One cell of the text grid: the text and how it is drawn (font, alignment, outline, colours).
// A plain value; a cell the screen never set keeps these defaults.
#pragma once

#include <cstdint>

#include "core/kelColor.h"
#include "core/kelObject.h"
#include "core/kelString.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"

class kelTextGridCell : public kelObject {
public:
    kelTextGridCell() = default;
    kelTextGridCell(const kelTextGridCell&) = default;
    kelTextGridCell& operator=(const kelTextGridCell&) = default;
    ~kelTextGridCell() override = default;

    kelString text;
    kelString fontFace = kelString(u"Arial");
    int32_t fontSize = 12;
    // The alignment codes of kelDrawable::drawText.
    int32_t alignment = 0;
    int32_t bold = 0;
    int32_t italic = 0;
    // Non-zero: the cell is outlined in grey.
    int32_t border = 0;
    kelColor background = getThemeBackgroundColor();
    kelColor textColor = kelDrawable::getThemeTextColor();
};
