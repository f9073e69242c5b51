// One section of a settings file: its name and its key/value entries in file order. Duplicate keys stay
// side by side; lookups take the first.
#pragma once

#include <utility>
#include <vector>

#include "core/kelString.h"

class kelIniSection {
public:
    kelString name;
    std::vector<std::pair<kelString, kelString>> entries;
};
