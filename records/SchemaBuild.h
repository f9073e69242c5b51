// The program's own schema: the build that creates every table of the database or upgrades an older
// one (missing tables created, missing columns and indexes added, nothing dropped or narrowed), the
// stamp of the schema version it built, and the check at start-up of the version a database carries.
//
// A database's schema is current (its VersionNo within 0.009 of the program's), outdated (older, or
// without a version row) or newer. Outdated --BuildAllTables succeeded, then StampDatabaseVersion-->
// current; a newer one is used as it is after a warning.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class IDatabase;
class kelComponent;

// The schema version of this program, held for the whole run; the shell hands it to the check and
// the rebuild stamps it.
inline const kelString& ProgramSchemaVersion() {
    static const kelString version(u"2.0");
    return version;
}

// Runs the create operation of every record class, in one fixed order, on the given (open) database:
// on SQLite inside one transaction, committed at the end; on ODBC each statement stands alone. A step
// that the database refuses does not stop the others. 1 when the build was committed and every
// table now has every declared column; 0 otherwise (then the version must not be stamped). Writes
// no row.
int32_t BuildAllTables(IDatabase& database);


// Adds the indexes that the record classes declare and the database lacks (a plain index where a
// folded one is declared counts as lacking), reading its catalogue once; on SQLite in one
// transaction. Nothing is written when none lacks. 1 when the catalogue could be read and what
// lacked was committed.
int32_t UpgradeIndexes(IDatabase& database);

// Adds the columns that tables of a database of this version lack because they were declared after
// its version was fixed (a short list kept beside the build); only those tables' catalogue is read, on
// SQLite in one transaction. A missing table stays missing, for the rebuild to make; rows are kept.
// 1 when none lacked or all were added.
int32_t UpgradeColumns(IDatabase& database);

// Writes the version into VersionNo of the active DatabaseVersion row, adding a row when there is
// none. 1 when written.
int32_t StampDatabaseVersion(IDatabase& database, const kelString& version);

// The rebuild of the shell: BuildAllTables, and only when it succeeded the program's version stamped.
// 1 when both succeeded.
int32_t BuildAndStampSchema(IDatabase& database);

// Compares the version stored in the application database with the program's version, as numbers
// with a tolerance of 0.009. An older database (or none stored, or an unreadable one): the warning
// "Your database is outdated. ..." over the owner (the main frame; none for null) and 0, so that the
// caller rebuilds the schema. A newer database: a warning that the program is older, naming the
// product's web address, and 1. Otherwise 1 and nothing shown. Unless it is older, the database
// first gets the columns (UpgradeColumns), then the indexes (UpgradeIndexes) it lacks.
int32_t CheckDatabaseVersion(const kelString& programVersion, kelComponent* owner = nullptr);
