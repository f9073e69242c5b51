// The commit of one preview row: a new record of the import type, filled column by column as the type's
// table says and saved through the record's own Save, which applies its checks and defaults. A record
// column is found by name in the record's column table, so the fill never names a member twice.
#pragma once

#include <cstdint>
#include <vector>

#include "app/admin/import/ImportTargetColumn.h"
#include "core/kelString.h"

// One mapped target column of the row and the text of its preview cell.
struct ImportedCell {
    const ImportTargetColumn* column = nullptr;
    kelString text;
};

// Saves the row as a new record of the type ("CUSTOMERS" ... "PRODUCTPARTS"); 1 when it was saved,
// else 0 with the reason (the save's own error text, or why a product part names no product).
// Two cells of one text column (a customer's two notes) reach it joined by a line break.
int32_t SaveImportedRow(const kelString& type, const std::vector<ImportedCell>& cells, kelString& error);
