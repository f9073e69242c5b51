// One column of a kelGrid: its key in the store, its header title, how its cells are shown and typed
// into (the type code), and for lookup columns the key-to-text pairs that stand for the stored keys.
// A plain value, copied when the grid's column list grows.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/kelString.h"
#include "gui/platform/kelProperty.h"
#include "gui/platform/kelRect.h"

class kelGridColumn {
public:
    // Column type codes (the same numbers as the table's where both know a type).
    static constexpr int32_t typeText = 1;
    static constexpr int32_t typeLookup = 2;
    static constexpr int32_t typeMasked = 3;
    static constexpr int32_t typeCheck = 4;
    static constexpr int32_t typeDecimal = 6;
    static constexpr int32_t typeDate = 7;
    static constexpr int32_t typeComputed = 10;
    static constexpr int32_t typeAddress = 14;
    static constexpr int32_t typeHidden = 15;
    static constexpr int32_t typeButton = 17;
    static constexpr int32_t typeAmount = 18;
    static constexpr int32_t typeTime = 19;
    static constexpr int32_t typePicture = 22;

    // The store's column name; every look-up by name ignores case and takes the first match.
    kelString name;
    // "<br>" splits it into header lines (at most 3 are shown).
    kelString title;
    int32_t type = typeText;
    // The mask of a masked column.
    kelString format;
    int32_t editable = 0;
    // A number column of counts of whole things (units to order or ship): its cells take digits
    // alone, up to the bound of a count, and show no decimals.
    int32_t wholeCount = 0;
    // Invisible columns only carry data; they always stand after the visible ones.
    int32_t visible = 1;
    // 0 left, 2 right, 4 centred; anything else draws as left.
    int32_t alignment = 0;
    // Share of the grid's width; the pixels are worked out at paint time.
    int32_t relativeWidth = 0;
    int32_t x = 0;
    int32_t pixelWidth = 0;
    // The title as it stands when the last paint could not show it whole, else empty.
    kelString cutTitle;
    // Lookup columns: the table whose rows give the texts, its key column and its display columns
    // joined by "+", and the pairs given besides (property name: the key, property value: the text):
    // the first lookupPairsBeforeTable of them come before the table's rows, the rest after them.
    kelString lookupKeyColumn;
    kelString lookupDisplayColumns;
    kelString lookupTable;
    std::vector<kelProperty> lookupValues;
    size_t lookupPairsBeforeTable = 0;
    // Editable lookup columns: where the selected cell's drop-down button was last drawn.
    kelRect dropButton;

    // The text of the first pair whose key equals the key ignoring case, a row of the table coming
    // between the pairs before it and those after it; null when none. The table is asked only for
    // the keys asked for, each once (what it answered is kept until the column is set again).
    const kelString* lookupText(const kelString& key) const;
    // Every pair in that order, the table's keyed active rows read whole: for the list a user picks from.
    std::vector<kelProperty> allLookupPairs() const;
    // Forgets what the table answered.
    void clearLookupRows() const { lookupRows.clear(); }

private:
    // The table's answers by the key as asked, folded to upper case; no text where no row has it.
    mutable std::map<std::u16string, std::optional<kelString>> lookupRows;
    const kelString* tableText(const kelString& key) const;
};
