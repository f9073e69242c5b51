/*
 * Carries out the reads and writes of the record templates that need no knowledge of the record
 * class. Row writes go through a RecordRecordset: values are set by column name, then Update
 * stores them and gives back the row's identifiers. Deletes, deactivations and a record's own
 * statements go straight to the database as SQL. The database is fetched anew at each call, and
 * failures that carry a text pass through one function, so the wording stays the same.
 */
#include "records/RecordOperations.h"

#include "db/DatabaseHooks.h"
#include "db/SqlStatement.h"
#include "db/kelDatabase.h"
#include "records/RecordClaim.h"

namespace {

int32_t setValues(RecordRecordset& recordset, const ColumnValueList& values) {
    // A column that the table lacks is refused by the recordset and left out; the rest is written.
    for (const ColumnValue& value : values)
        recordset.SetValue(value.column, value.value);
    return 1;
}

// The statement text up to its condition, then "WHERE keluid = ?" with the key bound.
int32_t executeOnKey(const kelString& head, const kelString& key) {
    IDatabase* database = GetDatabase();
    if (database == nullptr) return 0;
    // Only the key is bound. The head, table name included, becomes statement text as it stands,
    // so it must come from code and not from input.
    SqlStatement statement(head + u" WHERE keluid = ");
    statement.appendText(key);
    return database->Execute(statement);
}

// 0 with the database's failure as the error text.
int32_t databaseFailure(kelString& error) {
    error = DatabaseErrorText();
    return 0;
}

} // namespace

kelString DatabaseErrorText(const kelString& given) {
    kelString error = given;
    // A text given by the caller wins; the database's last error is read only when there is none.
    if (error.isEmpty())
        if (IDatabase* database = GetDatabase()) error = database->GetLastError();
    if (error.isEmpty()) error = u"The database could not be reached";
    return error;
}

int32_t InsertRecordRow(const kelString& table, const ColumnValueList& values, kelString& key,
                        kelString& nativeId, kelString& error) {
    RecordRecordset recordset;
    // The error text is taken before the recordset's destructor closes it.
    if (!recordset.OpenForAppend(table)) return databaseFailure(error);
    return InsertRecordRow(recordset, values, key, nativeId, error);
}

int32_t InsertRecordRow(RecordRecordset& appendTo, const ColumnValueList& values, kelString& key,
                        kelString& nativeId, kelString& error) {
    // AddNew must come first, as the values go into the row it starts, and Update ends it; a
    // caller can repeat the three steps for each line on one open recordset.
    if (!appendTo.AddNew()) return databaseFailure(error);
    setValues(appendTo, values);
    if (!appendTo.Update(key, nativeId)) return databaseFailure(error);
    return 1;
}

int32_t UpdateRecordRow(const kelString& table, const kelString& key, const ColumnValueList& values,
                        kelString& nativeId, kelString& error) {
    RecordRecordset recordset;
    // The filter has to be in place before Open. A recordset that could not be created fails at
    // AddFilter, so it needs no test of its own.
    if (!recordset.AddFilter(kelString(u"keluid"), kelString(u"="), key) || !recordset.Open(table))
        return databaseFailure(error);
    // No active row with the key: deleted or deactivated meanwhile, or never stored. Writing nothing
    // keeps a retired row retired.
    if (!recordset.MoveFirst()) {
        error = removedElsewhereText;
        return 0;
    }
    setValues(recordset, values);
    // Update needs somewhere to put the key; the caller already has it, so this copy is dropped.
    kelString writtenKey;
    if (!recordset.Update(writtenKey, nativeId)) return databaseFailure(error);
    return 1;
}

int32_t DeleteRecordRows(const kelString& table, const kelString& key) {
    return executeOnKey(kelString(u"DELETE FROM ") + table, key);
}

int32_t DeactivateRecordRows(const kelString& table, const kelString& key) {
    return executeOnKey(kelString(u"UPDATE ") + table + u" SET isactive = 'N'", key);
}

int32_t ExecuteRecordStatement(const SqlStatement& statement) {
    IDatabase* database = GetDatabase();
    return database != nullptr ? database->Execute(statement) : 0;
}

int32_t ExecuteRecordStatement(const SqlStatement& statement, kelString& error) {
    IDatabase* database = GetDatabase();
    if (database != nullptr && database->Execute(statement)) return 1;
    // Reached without a database too; the text is then the fixed one.
    return databaseFailure(error);
}

int32_t OpenRecordCursor(ReadOnlyCursor& cursor, const SqlStatement& query) {
    // OpenCursor is called on kelDatabase, not on the interface. The cast gives null for no
    // database and for another implementation alike, and both end in 0.
    auto* database = dynamic_cast<kelDatabase*>(GetDatabase());
    if (database == nullptr) return 0;
    return database->OpenCursor(cursor, query);
}
