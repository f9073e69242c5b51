// A prepared statement of the local cache database together with the descriptions of its result
// columns. It owns the statement and finalizes it when it goes, so no path can leak one; it is moved,
// never copied.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "db/RecordsetColumn.h"

struct sqlite3_stmt;

class CacheStatement {
public:
    CacheStatement() = default;
    ~CacheStatement();
    CacheStatement(const CacheStatement&) = delete;
    CacheStatement& operator=(const CacheStatement&) = delete;
    CacheStatement(CacheStatement&& other) noexcept;
    CacheStatement& operator=(CacheStatement&& other) noexcept;

    // Takes the statement over; an earlier one is finalized first.
    void reset(sqlite3_stmt* prepared = nullptr);
    sqlite3_stmt* get() const { return statement; }
    // 1 while a row is current (SQLITE_ROW), 0 at the end or on an error.
    int32_t step();

    // The value of a result column of the current row, spaces trimmed at both ends; "" for NULL or a
    // column that is not there.
    kelString getText(int32_t column) const;
    // The first result column of that name, ignoring case.
    kelString getTextByName(const kelString& name) const;

    std::vector<RecordsetColumn> columns;

private:
    sqlite3_stmt* statement = nullptr;
};
