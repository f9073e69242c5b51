// STAND-IN until the records' schema builder (BuildAllTables, CheckDatabaseVersion) is merged: the
// two operations over the record classes that exist so far. Its only callers are BuildDatabaseTables
// (App_Startup.cpp) and the main frame's version check (TavrinMainFrame.cpp); when the real ones
// arrive, those two call sites call them and this pair of files goes.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class IDatabase;

// Every table of the record classes, in one transaction on SQLite; 1 when all of them exist afterwards,
// else 0 with the database's error text as its last error.
int32_t BuildAllTablesStandIn(IDatabase& database);
// 0 (after the "outdated" warning) when the stored schema version is older than the program's by more
// than 0.009; 1 otherwise (after a warning when it is newer).
int32_t CheckDatabaseVersionStandIn(const kelString& programVersion);
