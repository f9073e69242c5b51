// One recordset of the application database for the length of one record operation: made on
// construction, closed on destruction on every path (values that could not be written are dropped,
// never tried again), so that no recordset outlives the call that made it.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class IDatabase;

class RecordRecordset {
public:
    // On the application database (GetDatabase); IsCreated tells whether there was one to be had.
    RecordRecordset();
    ~RecordRecordset();
    RecordRecordset(const RecordRecordset&) = delete;
    RecordRecordset& operator=(const RecordRecordset&) = delete;

    int32_t IsCreated() const { return database != nullptr && id != 0; }
    IDatabase& Database() const { return *database; }
    int32_t Id() const { return id; }

    // The recordset operations that records use, on this recordset; each 0 when it was not created.
    int32_t AddFilter(const kelString& column, const kelString& op, const kelString& value);
    // The active rows that meet the filters, in the database layer's order: latest update first (date,
    // time of day, then the higher NativeID); or by the order column when one is given (NativeID
    // ascending lists rows in the order they were written).
    int32_t Open(const kelString& table, const kelString& orderColumn = kelString(), int32_t ascending = 1);
    int32_t OpenForAppend(const kelString& table);
    int32_t AddNew();
    int32_t MoveFirst();
    int32_t MoveNext();
    int32_t GetValue(const kelString& column, kelString& value);
    int32_t SetValue(const kelString& column, const kelString& value);
    int32_t Update(kelString& key, kelString& nativeId);
    // The number of rows the open recordset matched.
    int32_t GetRowCount(int64_t& count);
    // Deletes every row that the open recordset matches.
    int32_t DeleteAll();

private:
    IDatabase* database = nullptr;
    int32_t id = 0;
};
