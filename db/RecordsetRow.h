// One cached row of a recordset page: its key and its values in the order of the recordset's columns.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"

class RecordsetRow {
public:
    // 1 after a value was set and not yet written.
    int32_t changed = 0;
    kelString key;
    std::vector<kelString> values;
    // Per column, 1 when a value different from the one read was set (empty while none was): the
    // write of the row sends those, and of the others only what the database does not already hold.
    std::vector<uint8_t> changedColumns;

    void markChanged(size_t column) {
        if (changedColumns.size() < values.size()) changedColumns.resize(values.size(), 0);
        changedColumns[column] = 1;
    }
    bool columnChanged(size_t column) const { return column < changedColumns.size() && changedColumns[column] != 0; }
};
