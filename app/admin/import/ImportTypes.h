// The five kinds of data the import brings in, each with the record it fills and its target columns in
// the order of the mapping grid, the preview's checks and the filling of a record. One table serves
// the dialog (captions, required columns) and the commit (how each cell reaches its record column).
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"

// How the commit turns a preview cell into its record column.
enum class ImportFill {
    // The text as it stands.
    Text,
    // A typed date ("1/2/1990", "19900102") as YYYYMMDD; a text that is no date gives "".
    Date,
    // A decimal number into a money or quantity column.
    Number,
    // A whole number.
    WholeNumber,
    // Set for "Y" or "TRUE" in any letter case, cleared for anything else.
    Flag,
    // "M" or "F" by the first letter, "" otherwise.
    Gender,
    // Spaces removed from both ends; blank gives the default category "1".
    Category,
    // Spaces removed from both ends; blank gives "--".
    Department,
    // A product's imported id, which names the product the record belongs to.
    ProductLookup,
};

struct ImportColumnSpec {
    // Shown in the mapping grid and the preview's header; unique within a type.
    const char16_t* caption;
    // The name of the preview column's field; also the record column unless recordColumn names one.
    const char16_t* fieldName;
    int32_t required;
    ImportFill fill;
    const char16_t* recordColumn = nullptr;

    kelString RecordColumn() const { return kelString(recordColumn != nullptr ? recordColumn : fieldName); }
};

struct ImportTypeSpec {
    // The type list's value: "CUSTOMERS", "EMPLOYEES", "SUPPLIERS", "PRODUCTS" or "PRODUCTPARTS".
    const char16_t* value;
    // The mapping grid's title while the type is chosen.
    const char16_t* title;
    std::vector<ImportColumnSpec> columns;
};

// The five types in the order of the type list.
const std::vector<ImportTypeSpec>& ImportTypes();
// The type of that value (letter case ignored); null for any other ("Select...").
const ImportTypeSpec* FindImportType(const kelString& value);
