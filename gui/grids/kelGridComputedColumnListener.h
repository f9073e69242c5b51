// Supplies the texts of a grid's computed columns (type 10); the screen that shows such a column
// implements it and registers itself with kelGrid::setComputedColumnListener.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelGridComputedColumnListener {
public:
    virtual ~kelGridComputedColumnListener() = default;
    virtual kelString computeColumnValue(int gridId, int64_t row, const kelString& columnName) = 0;
};
