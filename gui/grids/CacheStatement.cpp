/*
 * Steps through a prepared SQLite statement and hands out its values as trimmed UTF-16 text.
 * Without a statement, stepping gives 0 and reading gives "".
 */
#include "gui/grids/CacheStatement.h"

#include <sqlite3.h>

#include <utility>

CacheStatement::~CacheStatement() { reset(); }

// The source is left with null, so that just one of the two objects finalizes the statement.
CacheStatement::CacheStatement(CacheStatement&& other) noexcept
    : columns(std::move(other.columns)), statement(std::exchange(other.statement, nullptr)) {}

CacheStatement& CacheStatement::operator=(CacheStatement&& other) noexcept {
    if (this != &other) {
        reset(std::exchange(other.statement, nullptr));
        columns = std::move(other.columns);
    }
    return *this;
}

// The statement already held must not be passed in: it would be finalized and then kept.
void CacheStatement::reset(sqlite3_stmt* prepared) {
    if (statement) sqlite3_finalize(statement);
    statement = prepared;
}

int32_t CacheStatement::step() { return statement && sqlite3_step(statement) == SQLITE_ROW ? 1 : 0; }

kelString CacheStatement::getText(int32_t column) const {
    kelString out;
    if (!statement || column < 0 || column >= sqlite3_column_count(statement)) return out;
    const void* text = sqlite3_column_text16(statement, column);
    if (!text) return out;
    // Asked after sqlite3_column_text16, because that call may convert the value; 10 bytes make 5
    // units.
    const int bytes = sqlite3_column_bytes16(statement, column);
    out = kelString(static_cast<const char16_t*>(text), bytes / static_cast<int>(sizeof(char16_t)));
    out.trim();
    return out;
}

kelString CacheStatement::getTextByName(const kelString& name) const {
    if (!statement) return kelString();
    const int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i) {
        if (kelString::fromUtf8(sqlite3_column_name(statement, i)).equalsIgnoreCase(name)) return getText(i);
    }
    return kelString();
}
