// The state behind one recordset handle, kept in the recordset table of its database object: what the
// caller asked for, the statement that answers it, and the page of rows cached from its result.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/kelString.h"
#include "db/ColumnValue.h"
#include "db/RecordsetColumn.h"
#include "db/RecordsetFilter.h"
#include "db/RecordsetPlans.h"
#include "db/RecordsetRow.h"
#include "db/SqlParameter.h"

class Recordset {
public:
    // The select text of a recordset that was opened for adding rows only.
    static constexpr const char16_t* newRecordsetText = u"NEWRECORDSET";

    int32_t id = 0;
    int32_t open = 0;
    // 1 when the recordset has a distinct clause.
    int32_t readOnly = 0;
    int64_t rowCount = 0;
    // 1 while rowCount holds only the rows found so far, more may follow: an open reads the rows its
    // first page shows and no further; the engine finds the others, or counts them, when they are
    // asked for (IDatabase::FindRowsUpTo, CountRows).
    int32_t rowCountPending = 0;
    int64_t currentRow = 0;
    int64_t pageStart = 0;
    kelString tableName;
    kelString orderColumn;
    int32_t ascending = 1;
    kelString distinctClause;
    std::vector<RecordsetFilter> filters;
    std::vector<RecordsetColumn> columns;
    std::vector<RecordsetRow> pageCache;
    ColumnValueList pendingValues;
    int32_t newRow = 0;
    // 1 when the last write of pending values failed (and was reported), with the engine's reason:
    // they wait for the caller to write them again or cancel them, and are never written without it
    // (IDatabase.h, invariant 4).
    int32_t writeFailed = 0;
    kelString writeFailure;
    // SELECT ... FROM ... WHERE ... without order and paging, with the values bound to its markers.
    kelString selectText;
    std::vector<SqlParameter> selectParameters;
    // The count statement of the last query, run again when deletes change the rows.
    kelString countText;
    // What ends each of its selects: IDatabase::LockingReadClause when it was opened under a hold of
    // locking reads, else empty.
    kelString lockingClause;
    // 1 when the table has the NativeID column, which then breaks ties between equal order values.
    int32_t hasNativeId = 0;
    // Prepared statements and the ordered row keys, kept by the database object.
    std::unique_ptr<RecordsetInsertPlan> insertPlan;
    RecordsetKeys keys;

    bool isNewRecordset() const { return selectText.compareTo(newRecordsetText) == 0; }
    // Index of the column in the column list (names ignoring case), or -1.
    int32_t columnIndex(const kelString& name) const;

private:
    mutable int32_t columnHint = 0;
};
