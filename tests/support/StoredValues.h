// What a test reads back from a database: the first value of a query and the rows of a table, on a
// database the test holds or on the application's (the one the database layer's hooks give, as the
// record classes and the screens use it).
#pragma once

#include <cstdint>
#include <vector>

#include "db/DatabaseHooks.h"
#include "db/ReadOnlyCursor.h"
#include "db/SqlStatement.h"
#include "db/kelDatabase.h"

namespace corvanta::test {

// The first value of the first row of the query, or "<none>" when it gives no row or does not run.
inline kelString scalar(kelDatabase& database, const SqlStatement& query) {
    ReadOnlyCursor cursor;
    if (!cursor.Open(database.GetNativeConnection(), database.GetConnectionType(), query) || !cursor.FetchNext())
        return kelString(u"<none>");
    return cursor.GetValueAt(0);
}
inline kelString scalar(kelDatabase& database, const kelString& sql, const std::vector<SqlParameter>& parameters = {}) {
    SqlStatement query(sql);
    query.parameters = parameters;
    return scalar(database, query);
}
// The same on the application's database; "<none>" without one.
inline kelString scalar(const SqlStatement& query) {
    auto* database = dynamic_cast<kelDatabase*>(GetDatabase());
    return database == nullptr ? kelString(u"<none>") : scalar(*database, query);
}
inline kelString scalar(const kelString& sql, const std::vector<SqlParameter>& parameters = {}) {
    SqlStatement query(sql);
    query.parameters = parameters;
    return scalar(query);
}

// The rows of "SELECT COUNT(*) FROM <from>": a table, or a table and its condition ("Product WHERE
// Sku = ?"); 0 when the count does not run.
inline int64_t count(kelDatabase& database, const kelString& from, const std::vector<SqlParameter>& parameters = {}) {
    return scalar(database, kelString(u"SELECT COUNT(*) FROM ") + from, parameters).toInt64();
}
inline int64_t count(const kelString& from, const std::vector<SqlParameter>& parameters = {}) {
    return scalar(kelString(u"SELECT COUNT(*) FROM ") + from, parameters).toInt64();
}

} // namespace corvanta::test
