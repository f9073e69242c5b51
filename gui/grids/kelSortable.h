// Something whose items can be compared two at a time for sorting. The table carries it for the
// screens that hold it as a sortable thing; it sorts through its recordset instead and answers 0.
#pragma once

#include <cstdint>

class kelSortable {
public:
    virtual ~kelSortable() = default;
    // Negative, 0 or positive as the first item sorts before, with or after the second.
    virtual int32_t compareItems(int64_t first, int64_t second) = 0;
};
