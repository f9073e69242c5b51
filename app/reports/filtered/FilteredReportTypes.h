// The nine report types of the filtered reports: for each, the table it lists, the grid's columns and
// the columns it may be narrowed by. The table and column names are those of the record classes; a
// filter names a column of its type's own list or nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "records/RecordOperations.h"

struct FilteredReportType {
    struct Column {
        const char16_t* name;
        const char16_t* title;
        int32_t width;
        // 0 left, 2 right, 4 centred.
        int32_t alignment;
        // The kelGrid column kind: 1 text as stored, 7 a stored date shown month/day/year, 18 an amount
        // with two decimals, 10 computed by the dialog.
        int32_t kind;
    };
    struct FilterColumn {
        const char16_t* text;
        const char16_t* column;
    };
    const char16_t* text;
    const char16_t* table;
    std::vector<Column> columns;
    std::vector<FilterColumn> filterColumns;
    // The rows the type lists at all, whatever the filter (none: every active row).
    std::vector<RecordMatch> listed = {};

    // Whether the column is one of this type's filter columns (ignoring case).
    bool filtersBy(const kelString& column) const;
};

// In the order of the type table (not the order the list shows them in).
const std::vector<FilteredReportType>& FilteredReportTypes();
// The type of that text (ignoring case); null when none.
const FilteredReportType* FindFilteredReportType(const kelString& text);

// The column of the Payments report that shows a payment's reference as every screen shows it (a card
// by its last four digits); computed from the stored, enciphered reference.
constexpr const char16_t* shownReferenceColumn = u"ShownReference";
