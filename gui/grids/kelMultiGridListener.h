// How a multigrid tells its screen of the Add and Edit buttons of a table's title line and of a
// double click on a row of a table that shows Edit.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelMultiGridListener {
public:
    virtual ~kelMultiGridListener() = default;
    // gridId: the multigrid's component id; command: "Add" or "Edit"; row: the line position of the
    // row to edit, -1 for "Add" and for "Edit" of a table that needs no selection.
    virtual void commandClicked(int32_t gridId, const kelString& command, const kelString& tableTitle,
                                int32_t tableId, int32_t row) = 0;
};
