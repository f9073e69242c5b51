// The version of the program that last built the schema, as decimal text in one column. No record
// objects: the version check reads the table and the database rebuild writes it.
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
