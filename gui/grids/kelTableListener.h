// What a table tells the screen that holds it. The table calls only buttonColumnClicked: a click on a
// cell of a button column (type 17), such as "Select" of the customer search; the other three are
// there for screens that keep one listener for several tables and are never called by the table.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelTable;

class kelTableListener {
public:
    virtual ~kelTableListener() = default;
    virtual void tableOpened(kelTable* table) {}
    virtual void rowAdded(kelTable* table, int64_t row) {}
    virtual void rowRemoved(kelTable* table, int64_t row) {}
    virtual void buttonColumnClicked(kelTable* table, int64_t row, const kelString& columnName) = 0;
};
