// The entries of the button grid and the button menu: each is known by a key compared ignoring
// case, and a click fires it like a menu command (the key as the command text and, read as a
// number, the command id). Both controls find, measure and fire their entries through these.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/kelRect.h"

namespace kelKeyedItems {

// The first entry with the key, or -1.
template <typename Item> int32_t find(const std::vector<Item>& items, const kelString& key) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].key.equalsIgnoreCase(key)) return static_cast<int32_t>(i);
    }
    return -1;
}

// Where the entry was last painted; empty for an index outside the entries.
template <typename Item> kelRect boundsAt(const std::vector<Item>& items, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(items.size())) return kelRect();
    return items[static_cast<size_t>(index)].bounds;
}

ActionEvent commandEvent(const kelString& key, const kelString& caption, int32_t sourceId);

} // namespace kelKeyedItems
