// The operations that every record class shares, written once over the class's column table
// (records/RecordTable.h). A record class stays a plain class: its own operations keep their names and
// signatures and call these, and its particular rules (validations, defaults from elsewhere, repairs
// after loading, extra finds) stay in the class:
//
//     int32_t GenericType::Reset() { return ResetRecord(*this); }
//     int32_t GenericType::Save(kelString& error) {
//         if (TypeName.isEmpty()) { error = u"TypeName cannot be null"; return 0; }
//         return SaveRecord(*this, error);
//     }
//
// A template reaches the class T through T::TableName(), T::ColumnTable(), the members keluid and
// NativeID, and for loads and finds through the class's own Reset and Load, so that what a class adds
// there applies everywhere. Every operation but CreateRecordTable works on the application database
// (GetDatabase) at each call and closes the recordset it opens before it returns.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <variant>
#include <vector>

#include "core/kelString.h"
#include "db/ColumnValue.h"
#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "db/SqlStatement.h"
#include "records/RecordRecordset.h"
#include "records/RecordTable.h"
#include "records/RecordValue.h"

// One condition of a find: the column equals the value, ignoring letter case; or, with the operator
// "<>", differs from it (an empty or NULL column differs from every value).
struct RecordMatch {
    const char16_t* column;
    kelString value;
    const char16_t* op = u"=";
};

// The columns that a write sets; an empty list means every declared column (on an update, every one
// but those written on insert only).
using RecordColumnNames = std::initializer_list<const char16_t*>;

// Which write the values are for: an update leaves out the columns written on insert only.
enum class RecordWrite { Insert, Update };

// ---- The non-template halves (records/RecordOperations.cpp).

// The text of a failure of the application database, never empty, so that no refused save shows an
// empty box: the given text (a cursor's error) when there is one, else the database's last error, else
// "The database could not be reached".
kelString DatabaseErrorText(const kelString& given = kelString());

// Inserts a row of the values; gives the new key and number. 1 when written; else 0 with
// DatabaseErrorText (no recordset could be had, or the write failed).
int32_t InsertRecordRow(const kelString& table, const ColumnValueList& values, kelString& key,
                        kelString& nativeId, kelString& error);
// The same through a recordset that the caller opened for appending (RecordRecordset::OpenForAppend),
// so that the rows of one document (an order's lines) share one prepared insert.
int32_t InsertRecordRow(RecordRecordset& appendTo, const ColumnValueList& values, kelString& key,
                        kelString& nativeId, kelString& error);
// Writes the values into the active row with the key; gives its number. 0 with removedElsewhereText
// (records/RecordClaim.h) when no active row has the key (removed or retired at another station
// meanwhile: nothing is written, so a retired row stays retired); else 0 with DatabaseErrorText.
int32_t UpdateRecordRow(const kelString& table, const kelString& key, const ColumnValueList& values,
                        kelString& nativeId, kelString& error);
// One statement on the rows with the key, the key bound as a parameter; the statement's result.
int32_t DeleteRecordRows(const kelString& table, const kelString& key);
int32_t DeactivateRecordRows(const kelString& table, const kelString& key);

// A statement of a record's own (a flag or count update, a delete by other columns) on the application
// database, its values bound. 1 when it ran, also when it matched no row; 0 without a database or
// when the database refused it, and then the error text becomes DatabaseErrorText.
int32_t ExecuteRecordStatement(const SqlStatement& statement);
int32_t ExecuteRecordStatement(const SqlStatement& statement, kelString& error);

// Opens the cursor on the application database over a query of a record's own, which sees every row
// (deactivated ones too) unless its condition says otherwise. 0 without a database or when the query
// cannot run.
int32_t OpenRecordCursor(ReadOnlyCursor& cursor, const SqlStatement& query);

// ---- One column's value.

// The text that a write stores for the column's member.
template <class T> kelString StoredText(const T& record, const RecordColumn<T>& column) {
    return std::visit(
        [&](auto member) -> kelString {
            if constexpr (std::is_same_v<decltype(member), std::monostate>)
                return kelString();
            else
                return RecordValue::Stored(record.*member, column.form);
        },
        column.member);
}

// Sets the column's member from a stored text (form Plain for a Reset default).
template <class T>
void ReadStoredText(T& record, const RecordColumn<T>& column, const kelString& text, ColumnForm form) {
    std::visit(
        [&](auto member) {
            if constexpr (!std::is_same_v<decltype(member), std::monostate>)
                RecordValue::Read(record.*member, text, form);
        },
        column.member);
}

// ---- The shared operations.

// keluid and NativeID empty, every column's member its default. Result 1.
template <class T> int32_t ResetRecord(T& record) {
    record.keluid = kelString();
    record.NativeID = kelString();
    for (const RecordColumn<T>& column : T::ColumnTable().columns) {
        ReadStoredText(record, column, kelString(column.defaultValue), ColumnForm::Plain);
    }
    return 1;
}

// keluid, NativeID and every column from the current row of the recordset, by name, over what the
// record holds: a column that the row lacks (a table not yet upgraded) leaves its member as it was.
// Does not move the recordset. Result 1.
template <class T> int32_t LoadRecordColumns(T& record, int32_t recordsetId) {
    IDatabase* database = GetDatabase();
    if (database == nullptr) return 1;
    kelString value;
    if (database->RecordsetGetValue(recordsetId, kelString(u"keluid"), value)) record.keluid = value;
    if (database->RecordsetGetValue(recordsetId, kelString(u"NativeID"), value)) record.NativeID = value;
    for (const RecordColumn<T>& column : T::ColumnTable().columns) {
        if (database->RecordsetGetValue(recordsetId, kelString(column.name), value)) {
            ReadStoredText(record, column, value, column.form);
        }
    }
    return 1;
}

// The class's Reset, then LoadRecordColumns: a column that the row lacks leaves its member at the
// default.
template <class T> int32_t LoadRecord(T& record, int32_t recordsetId) {
    record.Reset();
    return LoadRecordColumns(record, recordsetId);
}

// Every active row whose column equals the value (ignoring letter case), each through the class's Load
// into a record appended to the list, in the order column's order (NativeID: the order they were
// written). 1 when the rows could be read, also none; 0 without a recordset or when the query failed,
// and then the list is empty.
template <class T>
int32_t LoadRecords(const char16_t* column, const kelString& value, std::vector<T>& out,
                    const kelString& orderColumn = kelString(u"NativeID")) {
    out.clear();
    RecordRecordset recordset;
    if (!recordset.AddFilter(kelString(column), kelString(u"="), value)) return 0;
    if (!recordset.Open(T::TableName(), orderColumn, 1)) return 0;
    for (int32_t row = recordset.MoveFirst(); row; row = recordset.MoveNext()) {
        T record;
        record.Load(recordset.Id());
        out.push_back(record);
    }
    return 1;
}

// The stored texts of the columns a write sets, in column order (never a load-only column). A column
// written on insert only is left out of an update unless it is named.
template <class T>
ColumnValueList RecordValues(const T& record, RecordColumnNames only = {}, RecordWrite write = RecordWrite::Insert) {
    ColumnValueList values;
    for (const RecordColumn<T>& column : T::ColumnTable().columns) {
        if (std::holds_alternative<std::monostate>(column.member) || column.form == ColumnForm::LoadOnly) continue;
        bool chosen = only.size() == 0 && (write == RecordWrite::Insert || column.write == ColumnWrite::Always);
        for (const char16_t* name : only) chosen = chosen || kelString(name).equalsIgnoreCase(column.name);
        if (chosen) values.push_back({kelString(column.name), StoredText(record, column)});
    }
    return values;
}

// Leaves the column out of the values, for a column that a class writes only when it is set (an update
// then keeps what the row holds).
inline void DropColumnValue(ColumnValueList& values, const char16_t* column) {
    std::erase_if(values, [column](const ColumnValue& value) { return value.column.equalsIgnoreCase(column); });
}

// A new row of the record; on success the record takes its keluid and NativeID.
template <class T> int32_t InsertRecord(T& record, kelString& error, RecordColumnNames only = {}) {
    kelString key, nativeId;
    if (!InsertRecordRow(T::TableName(), RecordValues(record, only), key, nativeId, error)) return 0;
    record.keluid = key;
    record.NativeID = nativeId;
    return 1;
}

// The record written into its active row; on success the record takes the row's NativeID.
template <class T> int32_t UpdateRecord(T& record, kelString& error, RecordColumnNames only = {}) {
    kelString nativeId;
    if (!UpdateRecordRow(T::TableName(), record.keluid, RecordValues(record, only, RecordWrite::Update), nativeId,
                         error)) {
        return 0;
    }
    record.NativeID = nativeId;
    return 1;
}

// The common save after the class's validations: insert when keluid is empty, else update (a row
// removed or retired meanwhile gives removedElsewhereText and stays as it is).
template <class T> int32_t SaveRecord(T& record, kelString& error) {
    return record.keluid.isEmpty() ? InsertRecord(record, error) : UpdateRecord(record, error);
}

// Deletes the rows with the key for good (also deactivated ones); 1 when the statement ran.
template <class T> int32_t RemoveRecord(const kelString& key) {
    return DeleteRecordRows(T::TableName(), key);
}

// Marks the rows with the key deactivated; only isactive changes. 1 when the statement ran.
template <class T> int32_t DeactivateRecord(const kelString& key) {
    return DeactivateRecordRows(T::TableName(), key);
}

// The class's Reset, then the first active row that meets every condition (ignoring letter case),
// latest update first, through the class's Load. 1 when a row was loaded; else 0 and the defaults.
template <class T> int32_t FindRecord(T& record, std::initializer_list<RecordMatch> matches) {
    record.Reset();
    RecordRecordset recordset;
    if (!recordset.IsCreated()) return 0;
    for (const RecordMatch& match : matches) {
        if (!recordset.AddFilter(kelString(match.column), kelString(match.op), match.value)) return 0;
    }
    if (!recordset.Open(T::TableName()) || !recordset.MoveFirst()) return 0;
    record.Load(recordset.Id());
    return 1;
}

template <class T> int32_t FindRecordByKeluid(T& record, const kelString& key) {
    return FindRecord(record, {{u"keluid", key}});
}

// For tables of one row: the class's Reset, then the latest active row. 1 when a row was loaded.
template <class T> int32_t LoadActiveRecord(T& record) {
    record.Reset();
    RecordRecordset recordset;
    if (!recordset.AddFilter(kelString(u"isactive"), kelString(u"<>"), kelString(u"N"))) return 0;
    if (!recordset.Open(T::TableName()) || !recordset.MoveFirst()) return 0;
    record.Load(recordset.Id());
    return 1;
}

// Whether the index of the column is one that compares texts ignoring letter case.
template <class T> bool IsFoldedIndex(const char16_t* column) {
    for (const char16_t* folded : T::ColumnTable().foldedIndexes)
        if (kelString(folded).equalsIgnoreCase(column)) return true;
    return false;
}

// The table's declared indexes and its substring index, each made where it is missing (a plain index
// made by an older build where a folded one is declared is made again so). What the database refuses
// (the index exists) is skipped. Result 1.
template <class T> int32_t CreateRecordIndexes(IDatabase& database) {
    const kelString table = T::TableName();
    for (const char16_t* index : T::ColumnTable().indexes) {
        if (IsFoldedIndex<T>(index))
            database.CreateFoldedIndex(table, kelString(index));
        else
            database.CreateIndex(table, kelString(index), 0);
    }
    if (!T::ColumnTable().substringIndex.empty()) {
        std::vector<kelString> columns;
        for (const char16_t* column : T::ColumnTable().substringIndex) columns.emplace_back(column);
        database.CreateSubstringIndex(table, columns);
    }
    for (const auto& partial : T::ColumnTable().partialIndexes)
        database.CreatePartialIndex(table, kelString(partial.name), kelString(partial.columns),
                                    kelString(partial.condition), kelString(partial.serverCondition),
                                    partial.unique ? 1 : 0);
    return 1;
}

// Creates the table, or upgrades an older one: each declared column and index that it lacks is added;
// what it has stays as it is, and nothing is dropped or narrowed. What the database refuses (the
// table, column or index exists) is skipped. Result 1.
template <class T> int32_t CreateRecordTable(IDatabase& database) {
    const kelString table = T::TableName();
    database.CreateTable(table);
    for (const RecordColumn<T>& column : T::ColumnTable().columns) {
        const int32_t length = column.type == ColumnType::Varchar ? column.length : 0;
        database.AddColumn(table, kelString(column.name), RecordValue::TypeText(column.type), 80, length, 0,
                           0, 0, 0, 0, kelString());
    }
    return CreateRecordIndexes<T>(database);
}
