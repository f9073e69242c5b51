#include "db/Recordset.h"

int32_t Recordset::columnIndex(const kelString& name) const {
    // A record reads its columns in the table's order, which is the recordset's: the column after
    // the one found last is looked at first.
    const size_t next = static_cast<size_t>(columnHint);
    if (next < columns.size() && columns[next].name.equalsIgnoreCase(name)) {
        columnHint = static_cast<int32_t>(next) + 1;
        return static_cast<int32_t>(next);
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.equalsIgnoreCase(name)) {
            columnHint = static_cast<int32_t>(i) + 1;
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}
