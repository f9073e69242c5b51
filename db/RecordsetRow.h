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
};
