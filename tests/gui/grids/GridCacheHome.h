// The process-wide grid cache that every cache grid keeps its table in. Its row files go to the
// temporary folder of the data root in use when a recordset opens, so each test's go under the
// test's own data root and leave with it.
#pragma once

#include "gui/grids/kelDatabaseCache.h"

namespace gridtest {

inline kelDatabaseCache& gridCache() { return getGridCacheDatabase(); }

} // namespace gridtest
