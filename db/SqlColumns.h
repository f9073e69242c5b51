// The column rules that the statements kelDatabase builds share: which columns the layer fills itself
// on insert and update, and which recordset columns hold numbers.
#pragma once

#include "core/kelString.h"
#include "db/Recordset.h"

namespace sqlcolumns {

inline bool isAuditColumnOnInsert(const kelString& column) {
    static const char16_t* const names[] = {u"keluid",         u"NativeID",   u"lastupdatedate", u"lastupdatetime",
                                            u"updatedatetime", u"locationid", u"isactive",       u"createddate"};
    for (const char16_t* name : names) {
        if (column.equalsIgnoreCase(name)) return true;
    }
    return false;
}

inline bool isAuditColumnOnUpdate(const kelString& column) {
    static const char16_t* const names[] = {u"keluid", u"NativeID", u"lastupdatetime", u"updatedatetime",
                                            u"lastupdatedate"};
    for (const char16_t* name : names) {
        if (column.equalsIgnoreCase(name)) return true;
    }
    return false;
}

inline bool isNumericColumn(const Recordset& recordset, const kelString& column) {
    const int32_t index = recordset.columnIndex(column);
    return index >= 0 && recordset.columns[static_cast<size_t>(index)].numeric == 1;
}

inline const kelString& noColumnsText(const kelString& table, kelString& out) {
    out = kelString(u"Table ") + table + u" does not contain any columns - Invalid table";
    return out;
}

}  // namespace sqlcolumns
