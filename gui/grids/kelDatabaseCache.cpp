// The connection, the tables and the row statements of the local cache database. The recordsets are
// in kelDatabaseCacheRecordsets.cpp.
#include "gui/grids/kelDatabaseCache.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>

#include "compat/win32/Files.h"
#include "core/kelDateTime.h"
#include "db/SqlNames.h"
#include "db/SqliteBind.h"

namespace {

// SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX: the user-interface thread is the
// only one that uses a cache connection.
constexpr int cacheOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;

// The columns that the cache fills itself on every insert, in the order of the column list.
const char16_t* const auditColumns = u"keluid, lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,"
                                     u"createddate";

// Adds the quotes and nothing else, so names are checked with isSqlIdentifier before they reach
// the SQL text.
kelString quotedName(const kelString& name) { return kelString(u"\"") + name + u'"'; }

bool isOneOf(const kelString& name, std::initializer_list<const char16_t*> names) {
    for (const char16_t* candidate : names) {
        if (name.equalsIgnoreCase(candidate)) return true;
    }
    return false;
}

} // namespace

kelDatabaseCache::kelDatabaseCache() { Open(); }

kelString kelDatabaseCache::getTempFolder() {
    WCHAR buffer[256] = {};
    const DWORD length = GetTempPathW(255, buffer);
    // GetTempPathW returns 0 on failure and the size it needs when the buffer is too small, so a
    // length above 255 means the buffer holds no path.
    return length >= 1 && length <= 255 ? kelString(buffer) : kelString();
}

// The order matters. RecordsetClose has to take its entry out of recordsets or the loop would not
// end. The kept statements go before sqlite3_close, which refuses to close a connection that still
// has unfinalized statements. The rollback comes while openFlag is still set, because Execute does
// nothing without it.
kelDatabaseCache::~kelDatabaseCache() {
    // Closing deletes the row files; the rows themselves go with the transaction.
    while (!recordsets.empty()) RecordsetClose(recordsets.back()->handle);
    finalizeKept();
    RollbackTransaction();
    if (connection) sqlite3_close(connection);
    connection = nullptr;
    openFlag = 0;
}

int32_t kelDatabaseCache::Open() {
    // A second call keeps the open database and its rows.
    if (openFlag) return 1;
    sqlite3* handle = nullptr;
    // A ":memory:" database belongs to this one connection: it starts empty and disappears when
    // the connection closes.
    if (sqlite3_open_v2(":memory:", &handle, cacheOpenFlags, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and that handle still has to be
        // closed.
        if (handle) sqlite3_close(handle);
        return 0;
    }
    connection = handle;
    char* message = nullptr;
    // The encoding can be chosen only before the database has content, so this runs ahead of the
    // first table. The result is not checked; sqlite3_free accepts the null message of a success.
    sqlite3_exec(connection, "PRAGMA encoding = \"UTF-8\"", nullptr, nullptr, &message);
    sqlite3_free(message);
    // Set before BeginTransaction, because Execute returns 0 while the flag is clear.
    openFlag = 1;
    BeginTransaction();
    return openFlag;
}

int32_t kelDatabaseCache::BeginTransaction() { return Execute(kelString(u"BEGIN TRANSACTION")); }

int32_t kelDatabaseCache::RollbackTransaction() { return Execute(kelString(u"ROLLBACK TRANSACTION")); }

// Returns 0 so that a caller can record the message and report failure in one return statement.
int32_t kelDatabaseCache::fail(const kelString& message) {
    lastError = message;
    return 0;
}

// sqlite3_errmsg describes the connection's most recent failure, so the text has to be fetched
// before further calls replace it. The fallback with the SQL text serves the case without a
// connection or message.
int32_t kelDatabaseCache::failFromConnection(const kelString& sql) {
    const char* message = connection ? sqlite3_errmsg(connection) : nullptr;
    if (message && *message) return fail(kelString::fromUtf8(message));
    return fail(kelString(u"Error executing ") + sql);
}

// For SQL without parameters, such as table definitions and transaction commands. sqlite3_exec
// runs every statement in the text and rows it produces are dropped. When the database is not open
// the result is 0 and lastError stays as it was.
int32_t kelDatabaseCache::Execute(const kelString& sql) {
    if (!openFlag || !connection) return 0;
    char* message = nullptr;
    if (sqlite3_exec(connection, sql.toUtf8().c_str(), nullptr, nullptr, &message) == SQLITE_OK) {
        sqlite3_free(message);
        return 1;
    }
    lastError = kelString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    return 0;
}

// Returns a statement that is bound and ready to step, prepared once per SQL text: calls that
// differ only in their parameters share it. The `kept` list owns it, so the caller gives it back
// with releaseKept and does not finalize it. Finish with it before asking for another: the same
// text would rebind it, and a new text may push it out of the list.
sqlite3_stmt* kelDatabaseCache::keptStatement(const SqlStatement& statement) {
    if (!connection) return nullptr;
    std::string text = statement.text.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->first != text) continue;
        prepared = it->second;
        // The one found last is looked at first next time.
        std::rotate(kept.begin(), it, it + 1);
        break;
    }
    if (!prepared) {
        // A blank text prepares with SQLITE_OK but yields no statement, so both the result and the
        // pointer are tested.
        if (sqlite3_prepare_v2(connection, text.c_str(), -1, &prepared, nullptr) != SQLITE_OK || !prepared) {
            if (prepared) sqlite3_finalize(prepared);
            failFromConnection(statement.text);
            return nullptr;
        }
        // The list runs from most to least recently used, so the one at the back is dropped. With
        // A, B, C kept, using C gives C, A, B, and B would go next.
        if (kept.size() >= keptStatements) {
            sqlite3_finalize(kept.back().second);
            kept.pop_back();
        }
        kept.emplace(kept.begin(), std::move(text), prepared);
    }
    // Binding needs a statement that is not in the middle of a run, which releaseKept ensures
    // after each use.
    if (bindSqliteParameters(prepared, statement.parameters) != SQLITE_OK) {
        // The error text is read before releaseKept makes further calls on the statement.
        failFromConnection(statement.text);
        releaseKept(prepared);
        return nullptr;
    }
    return prepared;
}

void kelDatabaseCache::releaseKept(sqlite3_stmt* statement) {
    // The reset ends the run and lets the statement be bound again, but it keeps the bound values;
    // those need the separate clearing.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void kelDatabaseCache::finalizeKept() {
    // Pointers handed out by keptStatement are invalid from here on.
    for (auto& [text, statement] : kept) sqlite3_finalize(statement);
    kept.clear();
}

int32_t kelDatabaseCache::Execute(const SqlStatement& statement) {
    sqlite3_stmt* prepared = keptStatement(statement);
    if (!prepared) return 0;
    // Starting with SQLITE_ROW makes the loop step at least once. Result rows are skipped, and
    // only SQLITE_DONE counts as success.
    int result = SQLITE_ROW;
    while (result == SQLITE_ROW) result = sqlite3_step(prepared);
    const int32_t done = result == SQLITE_DONE ? 1 : failFromConnection(statement.text);
    releaseKept(prepared);
    return done;
}

// A successful call does not clear the message, so it may stem from an earlier failure. Some
// refusals, such as an unsupported column type in AddColumn, return 0 without setting one.
int32_t kelDatabaseCache::GetLastError(kelString& out) const {
    out = lastError;
    return 1;
}

int32_t kelDatabaseCache::CreateTable(const kelString& table) {
    if (!openFlag) return 0;
    if (!isSqlIdentifier(table)) return fail(kelString(u"Invalid table name: ") + table);
    kelString sql(u"CREATE TABLE ");
    sql.append(quotedName(table));
    // InsertRow fills these seven columns through auditColumns, so a change here has to be made
    // there too. The different case of CreatedDate does not matter, as SQLite ignores case in
    // column names.
    sql.append(u"(keluid VARCHAR(40), lastupdatedate VARCHAR(20),lastupdatetime VARCHAR(20), updatedatetime "
               u"VARCHAR(17), locationid VARCHAR(20), isactive VARCHAR(1), CreatedDate VARCHAR(10))");
    if (!Execute(sql)) return 0;
    // The unique index makes an insert with an existing key fail and speeds up the lookups by
    // keluid in UpdateRow and LoadRowValues. The index results are not checked: the table counts
    // as created without them.
    CreateIndex(table, kelString(u"keluid"), 1);
    CreateIndex(table, kelString(u"lastupdatedate"), 0);
    return 1;
}

// Of the numbers only `size` is used, and only for varchar; a decimal is declared as (30,2)
// whatever the caller asks for. ParseColumnSize later reads the declared size back from the
// table's SQL.
int32_t kelDatabaseCache::AddColumn(const kelString& table, const kelString& column, const kelString& type, int32_t,
                                    int32_t size, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
    kelString declared;
    if (type.equalsIgnoreCase(u"decimal")) {
        declared = kelString(u"decimal(30,2)");
    } else if (type.equalsIgnoreCase(u"varchar")) {
        if (size <= 0) return 0;
        declared.format(u"varchar(%d)", size);
    } else {
        return 0;
    }
    if (!openFlag) return 0;
    if (!isSqlIdentifier(table) || !isSqlIdentifier(column)) {
        return fail(kelString(u"Invalid SQL name: ") + table + u'.' + column);
    }
    return Execute(kelString(u"ALTER TABLE ") + quotedName(table) + u" add " + quotedName(column) + u' ' + declared);
}

int32_t kelDatabaseCache::CreateIndex(const kelString& table, const kelString& columns, int32_t unique) {
    if (table.isEmpty() || columns.isEmpty()) return 0;
    std::vector<kelString> names;
    columns.split(names, kelString(u","));
    // The index is named after the table and its columns: table T with "a, b" gives T_a_b.
    // Indexing the same columns again therefore fails, since the name is taken.
    kelString indexName = table, columnList;
    // Taken by value, because the spaces after the commas are trimmed from the copy.
    for (kelString name : names) {
        name.trim();
        if (!isSqlIdentifier(name)) return fail(kelString(u"Invalid SQL name: ") + name);
        indexName.append(u'_');
        indexName.append(name);
        if (!columnList.isEmpty()) columnList.append(u',');
        columnList.append(quotedName(name));
    }
    if (!isSqlIdentifier(table)) return fail(kelString(u"Invalid table name: ") + table);
    kelString sql(u"CREATE");
    sql.append(unique ? u" UNIQUE INDEX " : u" INDEX ");
    sql.append(quotedName(indexName));
    sql.append(u" ON ");
    sql.append(quotedName(table));
    sql.append(u'(');
    sql.append(columnList);
    sql.append(u')');
    return Execute(sql);
}

std::vector<RecordsetColumn> kelDatabaseCache::GetTableColumns(const kelString& table) {
    std::vector<RecordsetColumn> columns;
    if (!openFlag || !isSqlIdentifier(table)) return columns;
    kelString createText;
    {
        SqlStatement query(kelString(u"SELECT sql FROM sqlite_master WHERE tbl_name = "));
        query.appendText(table);
        // SQLite ignores case in table names, but a plain comparison of the stored name would not.
        query.append(u" COLLATE NOCASE AND type = 'table'");
        CacheStatement statement;
        if (Prepare(statement, query) && !statement.columns.empty() && statement.step()) {
            createText = statement.getText(0);
        }
    }
    CacheStatement info;
    if (!Prepare(info, kelString(u"PRAGMA table_info(") + quotedName(table) + u')')) return columns;
    while (info.step()) {
        const kelString name = info.getTextByName(kelString(u"name"));
        if (name.isEmpty()) continue;
        RecordsetColumn column;
        column.name = name;
        column.typeName = info.getTextByName(kelString(u"type"));
        column.numeric = RecordsetColumn::isNumericType(column.typeName);
        int32_t size = 100;
        if (!ParseColumnSize(createText, name, size)) size = 100;
        column.size = size;
        // The flags arrive as text: "0" under notnull means that the column accepts NULL.
        column.nullable = info.getTextByName(kelString(u"notnull")).compareTo(u"0") == 0 ? 1 : 0;
        column.primaryKey = info.getTextByName(kelString(u"pk")).compareTo(u"1") == 0 ? 1 : 0;
        columns.push_back(column);
    }
    return columns;
}

int32_t kelDatabaseCache::Prepare(CacheStatement& out, const kelString& sql) {
    return Prepare(out, SqlStatement(sql));
}

// Unlike keptStatement, this gives the caller a statement of its own, which stays valid while
// other SQL runs. `out` is emptied first, so a failure leaves neither an old statement nor old
// columns behind.
int32_t kelDatabaseCache::Prepare(CacheStatement& out, const SqlStatement& statement) {
    out.reset();
    out.columns.clear();
    if (!connection) return 0;
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(connection, statement.text.toUtf8().c_str(), -1, &prepared, nullptr);
    if (result != SQLITE_OK || !prepared) {
        if (prepared) sqlite3_finalize(prepared);
        return failFromConnection(statement.text);
    }
    // Handed over before binding, so that `out` owns the statement on the failure path as well.
    out.reset(prepared);
    if (bindSqliteParameters(prepared, statement.parameters) != SQLITE_OK) {
        out.reset();
        return failFromConnection(statement.text);
    }
    DescribeColumns(prepared, out.columns);
    return 1;
}

int32_t kelDatabaseCache::DescribeColumns(sqlite3_stmt* statement, std::vector<RecordsetColumn>& columns) {
    columns.clear();
    if (!statement) return 0;
    const int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i) {
        RecordsetColumn column;
        column.name = kelString::fromUtf8(sqlite3_column_name(statement, i));
        // Described before the first step, every column reads as text here.
        switch (sqlite3_column_type(statement, i)) {
        case SQLITE_INTEGER:
            column.typeName = kelString(u"integer");
            column.numeric = 1;
            break;
        case SQLITE_FLOAT:
            column.typeName = kelString(u"decimal");
            column.numeric = 1;
            break;
        default: column.typeName = kelString(u"varchar"); break;
        }
        column.size = sqlite3_column_bytes(statement, i);
        column.nullable = 1;
        columns.push_back(column);
    }
    // A statement without result columns, such as an INSERT, gives 0; Prepare ignores this and
    // still succeeds.
    return columns.empty() ? 0 : 1;
}

// Finds the column's name among the words of the CREATE TABLE text and takes the second word after
// it as the size. "qty decimal(30,2)" splits into qty, decimal, 30, 2 and gives 30. On failure the
// result is 0 and `size` is 100.
int32_t kelDatabaseCache::ParseColumnSize(const kelString& createText, const kelString& column, int32_t& size) {
    size = 100;
    std::vector<kelString> tokens;
    // The quotes of quoted names are separators too, so a name reads the same quoted or not.
    createText.tokenize(tokens, kelString(u" \t,()\""));
    int64_t found = -1;
    for (size_t i = 0; i < tokens.size(); ++i) {
        // The last match wins, so a table that has the same name as the column is not mistaken for
        // it.
        if (tokens[i].equalsIgnoreCase(column)) found = static_cast<int64_t>(i);
    }
    if (found < 0 || found + 2 >= static_cast<int64_t>(tokens.size())) return 0;
    const int32_t value = tokens[static_cast<size_t>(found + 2)].toInt();
    if (value < 1) return 0;
    size = value;
    return 1;
}

// Appends the conditions without a leading WHERE, and nothing at all for an empty list. On 0,
// `out` may already hold the conditions before the refused one, so the caller has to discard it.
int32_t kelDatabaseCache::BuildFilterClause(const kelString&, const std::vector<RecordsetFilter>& filters,
                                            SqlStatement& out) {
    for (size_t i = 0; i < filters.size(); ++i) {
        const RecordsetFilter& filter = filters[i];
        // Column and operator become part of the SQL text, so both are checked first; the value is
        // passed separately through appendText.
        if (!isSqlIdentifier(filter.column) || !RecordsetFilter::isKnownOperator(filter.op)) return 0;
        if (i > 0) out.append(u" and ");
        const kelString column = quotedName(filter.column);
        if (filter.isPattern()) {
            // "%" and "_" typed by the user match themselves, as they do in the application database.
            out.append(column).append(u" LIKE ").appendText(RecordsetFilter::likePattern(filter.op, filter.value));
            out.append(RecordsetFilter::likeEscape);
        } else if (filter.op.compareTo(u"<>") == 0) {
            // Rows without a value differ from any value too.
            out.append(u"(").append(column).append(u"<>").appendText(filter.value);
            // The parentheses hold the "or" together when further conditions are joined with
            // "and", which binds more tightly.
            out.append(u" or ").append(column).append(u" IS NULL  )");
        } else {
            out.append(column).append(filter.op).appendText(filter.value);
        }
    }
    return 1;
}

int32_t kelDatabaseCache::InsertRow(int32_t handle, const kelString& table, const ColumnValueList& pairs,
                                    int64_t& nativeId, kelString& key) {
    if (!findRecordset(handle) || !openFlag) return 0;
    if (!isSqlIdentifier(table)) return fail(kelString(u"Invalid table name: ") + table);
    ++insertCounter;
    const kelString date = textDateToday();
    const kelString time = textTimeNowMs();
    // The counter tells apart two rows inserted within the same millisecond. It advances before
    // the insert runs, so a failed attempt uses up a number as well.
    const kelString newKey = date + time + kelString(static_cast<int32_t>(static_cast<uint32_t>(insertCounter)));
    SqlStatement insert(kelString(u"INSERT INTO ") + quotedName(table) + u'(' + auditColumns);
    // Remembers which pairs were accepted, so the values below follow in the same order as the
    // column names. The pointers refer to the caller's list, which does not change during the
    // call.
    std::vector<const ColumnValue*> listed;
    for (const ColumnValue& pair : pairs) {
        // The cache writes the key and the audit columns itself.
        if (isOneOf(pair.column, {u"keluid", u"lastupdatedate", u"lastupdatetime", u"updatedatetime",
                                  u"createddate", u"locationid", u"isactive"})) {
            continue;
        }
        if (!isSqlIdentifier(pair.column)) return fail(kelString(u"Invalid column name: ") + pair.column);
        insert.append(u",").append(quotedName(pair.column));
        listed.push_back(&pair);
    }
    insert.append(u") VALUES(");
    // One value for each name in auditColumns, in the same order: key, date, time, date with time,
    // location, active flag and creation date. Adding or moving a name there requires the same
    // change here.
    const kelString fixedValues[] = {newKey, date, time, date + time, kelString(u"1"), kelString(u"Y"), date};
    for (size_t i = 0; i < std::size(fixedValues); ++i) {
        if (i > 0) insert.append(u",");
        insert.appendText(fixedValues[i]);
    }
    for (const ColumnValue* pair : listed) insert.append(u",").appendText(pair->value);
    insert.append(u")");
    // Inserts into the same table with the same columns produce the same text and so reuse one
    // kept statement.
    if (!Execute(insert)) return 0;
    // The outputs are written only after success; on failure the caller's values stay untouched.
    nativeId = -1;
    key = newKey;
    return 1;
}

int32_t kelDatabaseCache::UpdateRow(int32_t handle, const kelString& table, const kelString& key,
                                    const ColumnValueList& pairs) {
    if (!findRecordset(handle) || !openFlag) return 0;
    if (!isSqlIdentifier(table)) return fail(kelString(u"Invalid table name: ") + table);
    const kelString date = textDateToday();
    const kelString time = textTimeNowMs();
    // The three update stamps are written even when `pairs` is empty.
    SqlStatement update(kelString(u"UPDATE ") + quotedName(table) + u" SET lastupdatedate=");
    update.appendText(date).append(u",lastupdatetime=").appendText(time);
    update.append(u",updatedatetime=").appendText(date + time);
    for (const ColumnValue& pair : pairs) {
        // The stamps set above and the key cannot be overwritten by a pair. Unlike in InsertRow,
        // locationid, isactive and createddate are accepted here.
        if (isOneOf(pair.column, {u"keluid", u"lastupdatetime", u"updatedatetime", u"lastupdatedate"})) continue;
        if (!isSqlIdentifier(pair.column)) return fail(kelString(u"Invalid column name: ") + pair.column);
        update.append(u",").append(quotedName(pair.column)).append(u"=").appendText(pair.value);
    }
    update.append(u" WHERE keluid= ").appendText(key);
    // An UPDATE that matches no row also finishes normally, so 1 does not prove that the key
    // exists.
    return Execute(update);
}

// The caller names the wanted columns in `pairs` and gets their values in place. Without a
// matching row the result is 0 and the old values remain.
int32_t kelDatabaseCache::LoadRowValues(const kelString& table, const kelString& key, ColumnValueList& pairs) {
    if (pairs.empty() || !isSqlIdentifier(table)) return 0;
    SqlStatement select(kelString(u"select * from ") + quotedName(table) + u" where keluid=");
    select.appendText(key);
    sqlite3_stmt* statement = keptStatement(select);
    if (!statement) return 0;
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    if (found) {
        const int count = sqlite3_column_count(statement);
        for (ColumnValue& pair : pairs) {
            // Cleared first, so a NULL or a column that the table lacks reads as "".
            pair.value = kelString();
            for (int i = 0; i < count; ++i) {
                if (!kelString::fromUtf8(sqlite3_column_name(statement, i)).equalsIgnoreCase(pair.column)) continue;
                if (const void* text = sqlite3_column_text16(statement, i)) {
                    pair.value = kelString(static_cast<const char16_t*>(text),
                                           sqlite3_column_bytes16(statement, i) / static_cast<int>(sizeof(char16_t)));
                    pair.value.trim();
                }
                break;
            }
        }
    }
    // Released after the copying, because a reset invalidates the text pointers that SQLite
    // returned.
    releaseKept(statement);
    return found ? 1 : 0;
}

kelDatabaseCache& getGridCacheDatabase() {
    // Created and opened on the first call and destroyed at program exit; every caller shares this
    // connection and its open transaction.
    static kelDatabaseCache cache;
    return cache;
}
