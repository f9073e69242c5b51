#include "db/Recordset.h"

int32_t Recordset::columnIndex(const kelString& name) const {
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.equalsIgnoreCase(name)) return static_cast<int32_t>(i);
    }
    return -1;
}
