// One printed line of the line printer and the report viewer: a row of text cells that share the
// line's width by weight, each with its own font, colours and alignment, and the line's own rule.
// Of the line's three flags only the first one set takes effect (boxed, ruledBelow, ruledThrough).
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelColor.h"
#include "core/kelString.h"

struct kelPrintItem {
    kelString fieldName; // the query column the report viewer fills in; empty in the line printer's own
    kelString text;      // the stored value, shown through the value kind
    int32_t weight = 0;
    int32_t alignment = 0; // the drawText codes: 0 left, 2 right, 4 centred
    int32_t valueKind = 1; // the input kind of formatFieldValue; 1 plain text
    kelColor background = kelColor(255, 255, 255);
    kelColor foreground = kelColor(0, 0, 0);
    kelString fontName = kelString(u"Arial");
    int32_t fontSize = 9;
    int32_t bold = 0;
    int32_t italic = 0;
    int32_t boxed = 0;      // a grey outline around the cell
    int32_t underlined = 0; // a grey line along the cell's bottom (not with boxed)
};

struct kelPrintLine {
    int32_t boxed = 0;        // a grey outline around the whole line
    int32_t ruledBelow = 0;   // a grey rule under the line
    int32_t ruledThrough = 0; // a grey rule through the middle: a separator
    std::vector<kelPrintItem> items;
};
