// The receiver of the rows that kelDataImport reads: one call per row, in file order, with its own
// copy of the row's fields (element 0 is source column 1). An answer of 0 stops the reading.
#pragma once

#include <vector>

#include "core/kelString.h"

class kelDataImportListener {
public:
    virtual ~kelDataImportListener() = default;
    virtual int rowRead(std::vector<kelString> row) = 0;
};
