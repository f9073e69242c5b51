// One index of a database as its catalogue lists it: its name and table, and what kind of index it is beyond a
// plain one (comparing texts ignoring letter case; answering parts of texts).
#pragma once

#include <cstdint>

#include "core/kelString.h"

struct DatabaseIndex {
    kelString name;
    kelString table;
    int32_t ignoresCase = 0;
    int32_t substrings = 0;
};
