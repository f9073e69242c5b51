// The version of the program that last built the schema, as decimal text, and whether that build left
// every declared column and index in place (UpgradeComplete "Y"), so that a start on a database of its
// own version reads no catalogue. No record objects: the version check reads the table and the
// database rebuild writes it.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class DatabaseVersion {
public:
    static kelString TableName() { return kelString(u"DatabaseVersion"); }
    static const RecordTable<DatabaseVersion>& ColumnTable();
    static int32_t CreateTable(IDatabase& database);
};
