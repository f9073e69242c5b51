// One column of a kelTable: the recordset column it shows, its header title, its type code and how
// its cells are drawn and edited, its share of the width, its total, and for lookup columns (type 2)
// where the choices come from and the choices themselves. A plain value, copied when the column list
// grows; painting writes the pixel width and the two rectangles.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "gui/platform/kelProperty.h"
#include "gui/platform/kelRect.h"

class kelTableListBaseColumn {
public:
    // Column type codes; a code the table does not know draws the cell text as it stands.
    static constexpr int32_t typeText = 1;
    static constexpr int32_t typeLookup = 2;
    static constexpr int32_t typeMasked = 3;
    static constexpr int32_t typeCheck = 4;
    static constexpr int32_t typeStoredAsPlain = 5;
    static constexpr int32_t typeDecimal = 6;
    static constexpr int32_t typeDate = 7;
    static constexpr int32_t typePlain = 11;
    static constexpr int32_t typePhone = 16;
    static constexpr int32_t typeButton = 17;
    static constexpr int32_t typeTime = 19;
    static constexpr int32_t typeDateOrStamp = 20;

    kelTableListBaseColumn() = default;
    kelTableListBaseColumn(const kelTableListBaseColumn&) = default;
    kelTableListBaseColumn& operator=(const kelTableListBaseColumn&) = default;
    virtual ~kelTableListBaseColumn() = default;

    // The key: look-ups by name ignore case and take the first match.
    kelString name;
    // A line feed in it makes the whole header two lines high.
    kelString title;
    int32_t type = typeText;
    int32_t editable = 0;
    // Type 7 only: a calendar button at the right of the cell opens the date dialog.
    int32_t datePicker = 0;
    // Invisible columns only carry data; they stand after every visible one.
    int32_t visible = 1;
    // 0 left, 2 right, 4 centred; anything else draws as left.
    int32_t alignment = 0;
    int32_t relativeWidth = 0;
    int32_t pixelWidth = 0;
    int32_t showTotal = 0;
    double total = 0.0;
    // The mask of types 3 and 16.
    kelString format;
    kelString checkedText{u"Y"};
    kelString uncheckedText{u"N"};
    // Type 2: the lookup table, its key column and its display columns joined by "+", and a fourth
    // setting kept and handed back when the choices are loaded again.
    kelString lookupTable;
    kelString lookupKeyColumn;
    kelString lookupDisplayColumns;
    int32_t lookupFlag = 0;
    // Type 2: pairs of key (the property's name) and display text (its value).
    std::vector<kelProperty> choices;
    // Type 2, rows from the application database: keys no choice matched, each with itself as text.
    std::vector<kelProperty> extraKeys;
    kelRect headerRect;
    kelRect sortArrowRect;
    // Given to addColumn and kept; the table itself never reads them.
    kelColor background{255, 255, 255};
    kelColor textColor{0, 0, 0};
    int32_t maxLength = 255;
};
