// A (column, value) pair and the pair list that carries the values of one row into and out of the
// row operations of the database object.
#pragma once

#include <vector>

#include "core/kelString.h"

class ColumnValue {
public:
    kelString column;
    kelString value;
};

using ColumnValueList = std::vector<ColumnValue>;
