// Where a component sits inside a table panel: the cell as the layout uses it (corrected to fit the
// table on every layout), and the cell as it was asked for when the component was added.
#pragma once

#include <cstdint>

struct kelTablePlacement {
    int32_t column = 0;
    int32_t row = 0;
    int32_t columnSpan = 1;
    int32_t rowSpan = 1;
    int32_t requestedColumn = 0;
    int32_t requestedRow = 0;
    int32_t requestedColumnSpan = 1;
    int32_t requestedRowSpan = 1;
};
