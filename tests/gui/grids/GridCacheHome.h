// The process-wide grid cache reads its temporary folder once, when it is made. The grid tests make it
// under a data root of their own that lives as long as the test program, so the per-test data roots
// that come and go never take the cache's row files with them.
#pragma once

#include "gui/grids/kelDatabaseCache.h"
#include "support/TempHome.h"

namespace gridtest {

inline kelDatabaseCache& gridCache() {
    static corvanta::test::TempHome home;
    static kelDatabaseCache& cache = getGridCacheDatabase();
    return cache;
}

} // namespace gridtest
