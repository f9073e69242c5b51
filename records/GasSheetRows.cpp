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

// deleted: the rows the deletes removed, -1 where the engine cannot tell.
int32_t deleteShownRows(const GasSheetRows& sheet, const std::vector<kelString>& keys, int64_t& deleted,
                        kelString& error) {
    deleted = 0;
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
        int64_t changed = 0;
        if (!ExecuteRecordStatement(statement, error, changed)) return 0;
        deleted = changed < 0 || deleted < 0 ? -1 : deleted + changed;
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

// Keys are compared exactly, as the database stores them.
bool before(const kelString& a, const kelString& b) { return a.compareTo(b) < 0; }
void sortKeys(std::vector<kelString>& keys) { std::sort(keys.begin(), keys.end(), before); }

// The keys of the sheet's active rows, claimed, sorted; 0 with the database's error when they cannot
// be read.
int32_t claimSheet(const GasSheetRows& sheet, std::vector<kelString>& keys, kelString& error) {
    keys.clear();
    SqlStatement query(kelString(u"SELECT keluid FROM ") + sheet.table);
    appendSheetCondition(query, sheet);
    query.append(LockingReadClause());
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query)) {
        error = DatabaseErrorText(cursor.GetLastError());
        return 0;
    }
    while (cursor.FetchNext()) keys.push_back(cursor.GetValueAt(0));
    sortKeys(keys);
    return 1;
}

bool holds(const std::vector<kelString>& sorted, const kelString& key) {
    return std::binary_search(sorted.begin(), sorted.end(), key, before);
}

// The sheet where the move puts its rows: its match with the values that moveTo gives its columns.
GasSheetRows movedSheet(const GasSheetRows& sheet, const ColumnValueList& moveTo) {
    GasSheetRows moved = sheet;
    for (SheetMatch& m : moved.match)
        for (const ColumnValue& value : moveTo)
            if (value.column.equalsIgnoreCase(m.column)) m.value = value.value;
    return moved;
}

} // namespace

SheetWrite RewriteSheetRows(const GasSheetRows& sheet, const std::vector<kelString>& shownKeys,
                            const ColumnValueList& moveTo, const std::vector<ColumnValueList>& newRows,
                            kelString& error, const SheetClaims& claims) {
    // The table is opened before anything is deleted, so that a sheet that cannot be written loses nothing.
    RecordRecordset appended;
    if (!appended.OpenForAppend(sheet.table)) {
        error = DatabaseErrorText();
        return SheetWrite::NotOpened;
    }
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return SheetWrite::NotOpened;
    for (const kelString& owner : claims.ownerKeys) {
        int64_t claimed = 0;
        if (!ClaimRecordRows(claims.ownerTable, {{u"keluid", owner}}, claimed, error)) return SheetWrite::WriteFailed;
    }
    // The rows as this save found them once claimed.
    std::vector<kelString> found;
    if (claims.loaded != nullptr) {
        if (!claimSheet(sheet, found, error)) return SheetWrite::WriteFailed;
        std::vector<kelString> loaded = claims.loaded->rowKeys;
        sortKeys(loaded);
        if (found.size() != loaded.size() ||
            !std::equal(found.begin(), found.end(), loaded.begin(),
                        [](const kelString& a, const kelString& b) { return a.compareTo(b) == 0; })) {
            error = found.empty() && !loaded.empty() && claims.goneText != nullptr ? claims.goneText
                                                                                    : changedElsewhereText;
            return SheetWrite::Taken;
        }
    }
    if (claims.free != nullptr) {
        std::vector<kelString> taken;
        if (!claimSheet(*claims.free, taken, error)) return SheetWrite::WriteFailed;
        if (!taken.empty()) {
            error = u"Another invoice with the same invoice number and vendor has been entered meanwhile; nothing "
                    u"was saved";
            return SheetWrite::Taken;
        }
    }
    int64_t deleted = 0;
    if (!deleteShownRows(sheet, shownKeys, deleted, error) || !moveOtherRows(sheet, moveTo, error))
        return SheetWrite::WriteFailed;
    // More rows deleted than the claim found: the delete met a row that another station stored after
    // the claim (on a server, where a claim that found no row holds nothing), which would be lost.
    if (claims.loaded != nullptr && deleted > static_cast<int64_t>(found.size())) {
        error = changedElsewhereText;
        return SheetWrite::Taken;
    }
    std::vector<kelString> written;
    for (const ColumnValueList& values : newRows) {
        kelString key, nativeId;
        if (!InsertRecordRow(appended, values, key, nativeId, error)) return SheetWrite::WriteFailed;
        written.push_back(key);
    }
    if (claims.loaded != nullptr) {
        // A row of another station's save: on a server a station whose claim above found no row to
        // hold may have written beside this one; this read waits for it and sees what it stored.
        // (A claim that found rows holds them, so that a second station's claim waits for the first's
        // commit and then finds the version changed.)
        sortKeys(written);
        std::vector<kelString> now;
        if (!claimSheet(movedSheet(sheet, moveTo), now, error)) return SheetWrite::WriteFailed;
        for (const kelString& key : now) {
            if (holds(found, key) || holds(written, key)) continue;
            error = changedElsewhereText;
            return SheetWrite::Taken;
        }
    }
    return transaction.Commit(error) ? SheetWrite::Saved : SheetWrite::WriteFailed;
}
