#include "records/GasSheetRows.h"

#include <algorithm>

#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "db/SqlStatement.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"

namespace {

// Keys per delete statement, well inside every database's limit of bound values.
constexpr size_t keysPerStatement = 200;

// " WHERE m1 = ? AND m2 = ? AND the row is active".
void appendSheetCondition(SqlStatement& statement, const GasSheetRows& sheet) {
    statement.append(u" WHERE COALESCE(isactive, '') <> 'N'");
    for (const SheetMatch& m : sheet.match)
        statement.append(u" AND ").append(m.column).append(u" = ").appendText(m.value);
}

int32_t deleteShownRows(const GasSheetRows& sheet, const std::vector<kelString>& keys, kelString& error) {
    for (size_t from = 0; from < keys.size(); from += keysPerStatement) {
        SqlStatement statement(kelString(u"DELETE FROM ") + sheet.table);
        appendSheetCondition(statement, sheet);
        statement.append(u" AND ").append(sheet.keyColumn).append(u" IN (");
        const size_t to = std::min(keys.size(), from + keysPerStatement);
        for (size_t i = from; i < to; ++i) {
            if (i > from) statement.append(u", ");
            statement.appendText(keys[i]);
        }
        statement.append(u")");
        if (!ExecuteRecordStatement(statement, error)) return 0;
    }
    return 1;
}

int32_t moveOtherRows(const GasSheetRows& sheet, const ColumnValueList& moveTo, kelString& error) {
    if (moveTo.empty()) return 1;
    SqlStatement statement(kelString(u"UPDATE ") + sheet.table + u" SET ");
    for (size_t i = 0; i < moveTo.size(); ++i) {
        if (i > 0) statement.append(u", ");
        statement.append(moveTo[i].column).append(u" = ").appendText(moveTo[i].value);
    }
    appendSheetCondition(statement, sheet);
    return ExecuteRecordStatement(statement, error);
}

// The active rows of the sheet, claimed; -1 when they cannot be read.
int64_t claimSheet(const GasSheetRows& sheet, kelString& error) {
    SqlStatement query(kelString(u"SELECT NativeID FROM ") + sheet.table);
    appendSheetCondition(query, sheet);
    query.append(LockingReadClause());
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query)) {
        error = cursor.GetLastError();
        return -1;
    }
    int64_t rows = 0;
    while (cursor.FetchNext()) ++rows;
    return rows;
}

} // namespace

kelString SheetDatabaseError() {
    kelString error;
    if (IDatabase* database = GetDatabase()) error = database->GetLastError();
    if (error.isEmpty()) error = u"The database could not be reached";
    return error;
}

SheetWrite RewriteSheetRows(const GasSheetRows& sheet, const std::vector<kelString>& shownKeys,
                            const ColumnValueList& moveTo, const std::vector<ColumnValueList>& newRows,
                            kelString& error, const SheetClaims& claims) {
    // The table is opened before anything is deleted, so that a sheet that cannot be written loses nothing.
    RecordRecordset appended;
    if (!appended.OpenForAppend(sheet.table)) {
        error = SheetDatabaseError();
        return SheetWrite::NotOpened;
    }
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return SheetWrite::NotOpened;
    for (const kelString& owner : claims.ownerKeys) {
        int64_t found = 0;
        if (!ClaimRecordRows(claims.ownerTable, {{u"keluid", owner}}, found, error)) return SheetWrite::WriteFailed;
    }
    if (claims.stored) {
        const int64_t rows = claimSheet(sheet, error);
        if (rows < 0) return SheetWrite::WriteFailed;
        if (rows == 0) {
            error = u"This invoice was changed or removed at another station meanwhile; nothing was saved";
            return SheetWrite::Taken;
        }
    }
    if (claims.free != nullptr) {
        const int64_t rows = claimSheet(*claims.free, error);
        if (rows < 0) return SheetWrite::WriteFailed;
        if (rows > 0) {
            error = u"Another invoice with the same invoice number and vendor has been entered meanwhile; nothing "
                    u"was saved";
            return SheetWrite::Taken;
        }
    }
    if (!deleteShownRows(sheet, shownKeys, error) || !moveOtherRows(sheet, moveTo, error)) return SheetWrite::WriteFailed;
    for (const ColumnValueList& values : newRows) {
        kelString key, nativeId;
        if (!InsertRecordRow(appended, values, key, nativeId, error)) return SheetWrite::WriteFailed;
    }
    return transaction.Commit(error) ? SheetWrite::Saved : SheetWrite::WriteFailed;
}
