// One cached row of a recordset page: its key and its values in the order of the recordset's columns.
// A page read from SQLite keeps its ASCII values as the bytes read and makes texts of them when they
// are first asked for: a list shows a few columns of rows that have dozens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/kelString.h"

struct sqlite3_stmt;

class RecordsetRow {
public:
    // 1 after a value was set and not yet written.
    int32_t changed = 0;
    kelString key;

    size_t size() const { return values.size(); }
    const kelString& value(size_t column) {
        if (column < unread.size() && unread[column].length != done) convert(column);
        return values[column];
    }
    // A value the caller sets; the row keeps the one it read beside it until the write.
    void setValue(size_t column, const kelString& value) {
        if (set.size() < values.size()) {
            set.resize(values.size(), 0);
            asRead.resize(values.size());
        }
        if (!set[column]) {
            asRead[column] = this->value(column);
            set[column] = 1;
        }
        if (column < unread.size()) unread[column].length = done;
        values[column] = value;
    }
    // Whether the caller set the column to a text other than the one the row read: only such a value
    // is the caller's change, and a write sends no other (a NULL read as an empty text, a column
    // another station changed since the read, stay as stored).
    bool changedByCaller(size_t column) const {
        return column < set.size() && set[column] && asRead[column].compareTo(values[column]) != 0;
    }
    // After a write: the values set are the row's as read.
    void written() {
        changed = 0;
        set.clear();
        asRead.clear();
    }
    // Every value given, in column order (rows made outside a page read).
    void assign(std::vector<kelString> all) {
        values = std::move(all);
        unread.clear();
        bytes.clear();
        set.clear();
        asRead.clear();
    }
    // The current row of the statement, each value as sqliteColumnValue gives it.
    void readSqlite(sqlite3_stmt* statement, int count);

private:
    static constexpr uint32_t done = UINT32_MAX;
    struct Span {
        uint32_t offset = 0;
        uint32_t length = done;
    };
    std::vector<kelString> values;
    std::vector<Span> unread;
    std::string bytes;
    // Per column, 1 once the caller set it, with the value the row read (empty until the first set).
    std::vector<uint8_t> set;
    std::vector<kelString> asRead;

    void convert(size_t column);
};
