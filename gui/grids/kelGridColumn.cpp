#include "gui/grids/kelGridColumn.h"

const kelString* kelGridColumn::lookupText(const kelString& key) const {
    for (const kelProperty& pair : lookupValues) {
        if (pair.name.equalsIgnoreCase(key)) return &pair.value;
    }
    return nullptr;
}
