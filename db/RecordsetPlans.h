// What a recordset keeps between its rows and pages so that neither costs more than the engine's own
// work: the prepared insert with its binding plan (kelDatabase::InsertRow), and the ordered keys of
// its rows with the prepared page read (kelDatabase::QueryRecordset and FetchPage).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/kelString.h"
#include "db/PreparedStatement.h"
#include "db/SqlStatement.h"

class RecordsetInsertPlan {
public:
    // How a pair's value is bound: not at all (a column the layer fills itself), as text, as a number.
    enum Binding : uint8_t { skipped, text, number };
    // How the new row's NativeID is learnt: not at all (no such column), from the engine's rowid, by
    // reading it back by key, from the insert statement itself (SQL Server, DB2), or from the ODBC
    // connection's last rowid (an SQLite driver).
    enum NativeIdSource : uint8_t { none, rowid, readBack, returned, lastRowid };

    // The table and pair columns the plan was made for; a row with others needs a new plan.
    kelString table;
    std::vector<kelString> pairColumns;
    std::vector<Binding> bindings;
    NativeIdSource nativeId = none;
    PreparedStatement insert;
    PreparedStatement readBackStatement;
    // The bound bytes of the row being written (SQLite reads them while the statement runs).
    char stamp[17] = {};
    char key[40] = {};
    int32_t keyLength = 0;
    std::vector<std::string> texts;
};

class RecordsetKeys {
public:
    // 1 when the pages are read by key: a plain (not distinct) recordset on a table whose NativeID is
    // its integer key.
    int32_t active = 0;
    // The NativeIDs of the matching rows in the recordset's order, and the order part they were read in:
    // those of the open's first page and one more, or (complete) all of them.
    std::vector<int64_t> keys;
    kelString order;
    int32_t complete = 0;
    // The highest NativeID of the table at the open: keys read later are those of rows that were there.
    int64_t lastNativeId = 0;
    // 1 when the recordset has conditions that none of the table's indexes answers, so that reading
    // its rows along the index of its order would read the table row by row.
    int32_t unindexed = 0;
    // Where terms are answered by a substring index's candidates on the column of the order: the
    // select without them (the same rows), and each term's query of its candidates. A term that many
    // rows meet finds its first page sooner along the index of the order than through all its
    // candidates (kelDatabasePages.cpp).
    kelString walkSelectText;
    std::vector<SqlParameter> walkParameters;
    std::vector<SqlStatement> candidateQueries;
    // SELECT ... WHERE <filters> AND NativeID IN (?, ...) with one marker per row of a page.
    PreparedStatement page;
    int32_t pageMarkers = 0;
};
