/*
 * Declares two text columns bound to no member (std::monostate), because no object holds a row,
 * and leaves creating the table to CreateRecordTable.
 */
#include "records/DatabaseVersion.h"

#include "records/RecordOperations.h"

const RecordTable<DatabaseVersion>& DatabaseVersion::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<DatabaseVersion> table{{{u"VersionNo", std::monostate{}, Varchar, 20},
                                                    {u"UpgradeComplete", std::monostate{}, Varchar, 1}},
                                                   {}};
    return table;
}

int32_t DatabaseVersion::CreateTable(IDatabase& database) {
    return CreateRecordTable<DatabaseVersion>(database);
}
