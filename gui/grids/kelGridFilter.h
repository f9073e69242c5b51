// One row filter of a grid, handed to the database and cache stores when they open their recordset:
// a column, an operator of the recordset filter's fixed list and a value. With both flags 0 the value
// is a text, always bound as a value. With both flags 1 it is written as it stands, for a comparison
// of the column with another column of the same row or with a number; the database store lets that
// through only for the name of one of the table's columns or a number. A match kind of
// RecordsetFilter::numericMatch (2) with the raw flag compares the two sides as numbers.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelGridFilter {
public:
    kelGridFilter() = default;
    kelGridFilter(const kelString& column, const kelString& op, const kelString& value, int32_t matchKind,
                  int32_t rawValue)
        : column(column), op(op), value(value), matchKind(matchKind), rawValue(rawValue) {}
    kelGridFilter(const kelGridFilter&) = default;
    kelGridFilter& operator=(const kelGridFilter&) = default;
    virtual ~kelGridFilter() = default;

    kelString column;
    kelString op;
    kelString value;
    int32_t matchKind = 0;
    int32_t rawValue = 0;
};
