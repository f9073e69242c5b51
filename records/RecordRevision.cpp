#include "records/RecordRevision.h"

#include "db/ReadOnlyCursor.h"
#include "db/SqlStatement.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"

namespace {

const char16_t* const activeTerm = u" AND (isactive IS NULL OR isactive <> 'N')";

// The stored revision as a whole number: NULL (a row of an older version) and the empty text that an
// older write-back left in it on SQLite both count as 0, as the load reads them. (The sum is a number on
// either engine; a comparison with '' would refuse every write on a server in strict mode.)
const char16_t* const storedRevision = u"COALESCE(Revision + 0, 0)";

SqlStatement& appendWhole(SqlStatement& statement, int64_t value) {
    statement.append(u"?").appendParameters({SqlParameter::fromInteger(value)});
    return statement;
}

} // namespace

int32_t ClaimLoadedRevision(const kelString& table, const kelString& key, int32_t loaded, const char16_t* goneText,
                            kelString& error) {
    // The count of the conditional update decides, as of the row's last committed state: on a server
    // the update waits for a station that holds the row and then sees what that station stored.
    SqlStatement claim(kelString(u"UPDATE ") + table + u" SET Revision = " + storedRevision + u" + 1 WHERE keluid = ");
    claim.appendText(key).append(activeTerm).append(u" AND ").append(storedRevision).append(u" = ");
    appendWhole(claim, loaded);
    int64_t changed = 0;
    if (!ExecuteRecordStatement(claim, error, changed)) return 0;
    if (changed != 0) return 1;
    int64_t active = 0;
    SqlStatement query(kelString(u"SELECT COUNT(*) FROM ") + table + u" WHERE keluid = ");
    query.appendText(key).append(activeTerm);
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query)) {
        error = DatabaseErrorText(cursor.GetLastError());
        return 0;
    }
    if (cursor.FetchNext()) active = cursor.GetValueAt(0).toInt64();
    if (active == 0) {
        if (goneText != nullptr) error = goneText;
        return 0;
    }
    error = changedElsewhereText;
    return 0;
}

int32_t MoveRecordRevision(const kelString& table, const kelString& key, kelString& error) {
    if (key.isEmpty()) return 1;
    SqlStatement move(kelString(u"UPDATE ") + table + u" SET Revision = " + storedRevision + u" + 1 WHERE keluid = ");
    move.appendText(key);
    return ExecuteRecordStatement(move, error);
}
