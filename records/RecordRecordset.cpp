/*
 * Owns one recordset of the application database from construction to destruction and forwards
 * each call with its id. Without a recordset the calls return 0, so callers can chain them and
 * test the results alone. The document's callers use two orders: AddFilter, Open, MoveFirst, then
 * reading or setting values; or OpenForAppend, AddNew, SetValue, Update.
 */
#include "records/RecordRecordset.h"

#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"

// The database is fetched once here, so the later calls and the close go to the one that made the
// id.
RecordRecordset::RecordRecordset() : database(GetDatabase()) {
    // Replaces whatever a refused creation left in id.
    if (database != nullptr && !database->RecordsetNew(id)) id = 0;
}

RecordRecordset::~RecordRecordset() {
    // The close never writes values whose write failed: the operation has reported that failure, and
    // its transaction may be gone, so that a second try would be stored on its own.
    if (IsCreated()) database->RecordsetClose(id);
}

int32_t RecordRecordset::AddFilter(const kelString& column, const kelString& op, const kelString& value) {
    return IsCreated() ? database->RecordsetAddFilterColumn(id, column, op, value, 0, 0) : 0;
}

int32_t RecordRecordset::Open(const kelString& table, const kelString& orderColumn, int32_t ascending) {
    return IsCreated() ? database->RecordsetOpen(id, table, orderColumn, ascending) : 0;
}

int32_t RecordRecordset::OpenForAppend(const kelString& table) {
    return IsCreated() ? database->RecordsetOpenForAppend(id, table) : 0;
}

int32_t RecordRecordset::AddNew() {
    return IsCreated() ? database->RecordsetAddNew(id) : 0;
}

int32_t RecordRecordset::MoveFirst() {
    return IsCreated() ? database->RecordsetMoveFirst(id) : 0;
}

int32_t RecordRecordset::MoveNext() {
    return IsCreated() ? database->RecordsetMoveNext(id) : 0;
}

int32_t RecordRecordset::GetValue(const kelString& column, kelString& value) {
    // Without a recordset, value keeps what the caller passed in.
    return IsCreated() ? database->RecordsetGetValue(id, column, value) : 0;
}

int32_t RecordRecordset::SetValue(const kelString& column, const kelString& value) {
    return IsCreated() ? database->RecordsetSetValue(id, column, value) : 0;
}

int32_t RecordRecordset::Update(kelString& key, kelString& nativeId) {
    return IsCreated() ? database->RecordsetUpdate(id, key, nativeId) : 0;
}

int32_t RecordRecordset::GetRowCount(int64_t& count) {
    // Test the result before using count, which is not set when there is no recordset.
    return IsCreated() ? database->RecordsetGetRowCount(id, count) : 0;
}

int32_t RecordRecordset::DeleteAll() { return IsCreated() ? database->RecordsetDeleteAll(id) : 0; }
