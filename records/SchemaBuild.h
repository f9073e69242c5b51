// The program's own schema: the build that creates every table of the database or upgrades an older
// one (missing tables created, missing columns and indexes added, nothing dropped or narrowed), the
// stamp of the schema version it built, and the check at start-up of the version a database carries.
//
// A database's schema is current (its VersionNo within 0.009 of the program's), outdated (older, or
// without a version row) or newer:
//   outdated --the warning, BuildAllTables succeeded, then StampDatabaseVersion--> current
//   current, UpgradeComplete not "Y" (an index the build could not make: a unique one over rows that
//     break it) --a start that finds nothing lacking any more--> current, UpgradeComplete "Y"
//   current, UpgradeComplete "Y": a start reads no catalogue.
//   newer: this program writes nothing into it; the check says which release to install and the
//     program ends (an older program's saves would undo what the newer ones store).
#pragma once

#include <cstdint>

#include "core/kelString.h"

class IDatabase;
class kelComponent;

// The schema version of this program, held for the whole run; the shell hands it to the check and
// the rebuild stamps it.
inline const kelString& ProgramSchemaVersion() {
    static const kelString version(u"2.1");
    return version;
}

// Runs the create operation of every record class, in one fixed order, on the given (open) database:
// on SQLite inside one transaction, committed at the end; on ODBC each statement stands alone. A step
// that the database refuses does not stop the others. 1 when the build was committed and every
// table now has every declared column; 0 otherwise (then the version must not be stamped). Adds no
// row; of the rows there it mends only the empty texts that an older write-back left in number columns
// whose NULL means something (a document's Revision, a line's DiscountAmount), back to NULL.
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
// none, with UpgradeComplete "Y" when the database has every declared index (read from its catalogue)
// and "N" when not. 1 when written.
int32_t StampDatabaseVersion(IDatabase& database, const kelString& version);

// The rebuild of the shell: BuildAllTables, and only when it succeeded the program's version stamped.
// 1 when both succeeded.
int32_t BuildAndStampSchema(IDatabase& database);

// What CheckDatabaseVersion found.
constexpr int32_t databaseOutdated = 0;
constexpr int32_t databaseUsable = 1;
constexpr int32_t databaseNewer = 2;

// Compares the version stored in the application database with the program's version, as numbers
// with a tolerance of 0.009. An older database (or none stored, or an unreadable one): the warning
// "Your database is outdated. ..." over the owner (the main frame; none for null) and databaseOutdated,
// so that the caller rebuilds the schema. A newer database: the warning that the program is older,
// naming the product's web address and then the database's version and that the release of the other
// stations is to be installed here, and databaseNewer: the caller ends the program without writing.
// Otherwise databaseUsable and nothing shown; a database of this version whose upgrade was left
// unfinished first gets the columns (UpgradeColumns), then the indexes (UpgradeIndexes) it lacks, and is
// marked complete once it lacks none, while one marked complete is not looked at.
int32_t CheckDatabaseVersion(const kelString& programVersion, kelComponent* owner = nullptr);

// 1 when the database's stored version is newer than the program's (by more than 0.009): a build that
// a settings file asks for is then not run, so that the version is not stamped lower.
int32_t IsNewerDatabase(IDatabase& database, const kelString& programVersion);
