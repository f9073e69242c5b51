// Tables, columns and indexes of kelDatabase, the catalogue reads, and the one table the layer keeps
// for itself: the company profile in system_locations_table1234.
#include <sqlite3.h>

#include <cstring>
#include <string>

#include "db/ReadOnlyCursor.h"
#include "db/SqlNames.h"
#include "db/kelDatabase.h"

namespace {

struct LocationColumn {
    const char16_t* name;
    int32_t size;
};

constexpr LocationColumn locationColumns[] = {
    {u"locationname", 100},   {u"companyname", 200},      {u"companyaddress", 200}, {u"companyaddress2", 200},
    {u"companycity", 60},     {u"companystate", 30},      {u"companyzipcode", 30},  {u"companytelephone", 30},
    {u"companyfax", 30},      {u"companyemail", 200},     {u"companywebsite", 200},
};

// The words of a table's CREATE TABLE text, split once for all its columns.
std::vector<kelString> createWords(const kelString& createText) {
    std::vector<kelString> words;
    std::vector<kelString> tokens;
    createText.tokenize(tokens, kelString(u" \t\r\n,()"));
    for (const kelString& token : tokens) {
        if (!token.isEmpty()) words.push_back(token);
    }
    return words;
}

// The declared length of a column in its table's CREATE TABLE words: the number two words after the
// last mention of the column, or 100 when there is none.
int32_t declaredSize(const std::vector<kelString>& words, const kelString& column) {
    int32_t size = 100;
    for (size_t i = 0; i < words.size(); ++i) {
        if (!words[i].equalsIgnoreCase(column)) continue;
        size = 100;
        if (i + 2 >= words.size()) continue;
        const kelString& word = words[i + 2];
        bool digits = !word.isEmpty();
        for (int32_t k = 0; k < word.length(); ++k) digits = digits && word.charAt(k) >= u'0' && word.charAt(k) <= u'9';
        if (digits && word.toInt() >= 1) size = word.toInt();
    }
    return size;
}

// The column an index statement of SQLite's catalogue begins with, and whether it compares that column
// ignoring letter case: "CREATE INDEX T_c ON T(c COLLATE NOCASE, ...)".
bool leadingIndexColumn(const kelString& createText, kelString& column, bool& ignoresCase) {
    const int32_t open = createText.indexOf(u"(", 0, true);
    if (open < 0) return false;
    int32_t end = open + 1;
    while (end < createText.length() && createText.charAt(end) != u',' && createText.charAt(end) != u')') ++end;
    const kelString first = createText.substring(open + 1, end - open - 1);
    std::vector<kelString> words;
    first.tokenize(words, kelString(u" \t\r\n"));
    std::erase_if(words, [](const kelString& word) { return word.isEmpty(); });
    if (words.empty()) return false;
    column = words[0];
    column.replaceAll(kelString(u"\""), kelString());
    ignoresCase = words.size() >= 3 && words[1].equalsIgnoreCase(u"COLLATE") && words[2].equalsIgnoreCase(u"NOCASE");
    return true;
}

// The columns of a substring index's statement: "CREATE VIRTUAL TABLE T_substrings USING fts5(a, b,
// content='T', ...)" holds a and b.
std::vector<kelString> substringColumns(const kelString& createText) {
    std::vector<kelString> columns;
    const int32_t open = createText.indexOf(u"(", 0, true);
    int32_t close = createText.length() - 1;
    while (close >= 0 && createText.charAt(close) != u')') --close;
    if (open < 0 || close <= open) return columns;
    std::vector<kelString> parts;
    createText.substring(open + 1, close - open - 1).tokenize(parts, kelString(u","));
    for (kelString part : parts) {
        part.trim();
        if (!part.isEmpty() && part.indexOf(u"=", 0, true) < 0) columns.push_back(part);
    }
    return columns;
}

kelString addressLine2(const LocationRecord& record) {
    kelString line = record.companyAddress2;
    line.trim();
    if (!line.isEmpty()) return record.companyAddress2;
    return record.companyCity + u", " + record.companyState + u" " + record.companyZipCode;
}

}  // namespace

int32_t kelDatabase::runSchemaStatement(const kelString& statement) {
    if (!openFlag || !admitStatement()) return 0;
    if (connectionType == connectionTypeSqlite) return sqliteExec(statement);
    if (reachedThroughOdbc(connectionType)) return odbcExecute(statement, {});
    return 0;
}

kelString kelDatabase::BuildCreateTableStatement(const kelString& table) const {
    if (!isSqlIdentifier(table)) return kelString();
    const kelString type(dialect == dialectSqlServer ? u"NCHAR" : u"VARCHAR");
    const kelString key(sqliteForms()                 ? u" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL"
                        : dialect == dialectMariaDb ? u" INT AUTO_INCREMENT PRIMARY KEY NOT NULL"
                                                      : u" INT IDENTITY(1,1) NOT NULL");
    return kelString(u"CREATE TABLE ") + table + u"(NativeID" + key + u",keluid " + type + u"(40), lastupdatedate " +
           type + u"(20), lastupdatetime " + type + u"(20),updatedatetime " + type + u"(17), locationid " + type +
           u"(20), isactive " + type + u"(1), CreatedDate " + type + u"(10))";
}

int32_t kelDatabase::CreateTable(const kelString& table) {
    if (!openFlag) return 0;
    if (!checkName(table)) return 0;
    clearPreparedStatements();
    if (!runSchemaStatement(BuildCreateTableStatement(table))) return 0;
    CreateIndex(table, kelString(u"keluid"), 1);
    CreateIndex(table, kelString(u"lastupdatedate"), 0);
    // The recordsets' default order (BuildOrderPart), with the deleted-row flag, so that a recordset's
    // keys are read from the index in order, without sorting the table.
    Execute(kelString(u"CREATE INDEX ") + table + u"_order ON " + table + u"(lastupdatedate, lastupdatetime, NativeID, isactive)");
    return 1;
}

kelString kelDatabase::BuildAddColumnStatement(const kelString& table, const kelString& column, const kelString& type,
                                               int32_t size) const {
    if (!isSqlIdentifier(table) || !isSqlIdentifier(column)) return kelString();
    kelString statement;
    if (type.equalsIgnoreCase(u"decimal")) {
        statement.format(u"ALTER TABLE %s add %s %s", table, column, u"decimal(30,2)");
    } else if (type.equalsIgnoreCase(u"varchar") && size > 0) {
        statement.format(u"ALTER TABLE %s add %s %s(%d)", table, column,
                         dialect == dialectSqlServer ? u"NVARCHAR" : u"varchar", size);
    }
    return statement;
}

int32_t kelDatabase::AddColumn(const kelString& table, const kelString& column, const kelString& type, int32_t,
                               int32_t size, int32_t, int32_t, int32_t, int32_t, int32_t, const kelString&) {
    if (!openFlag) return 0;
    if (!type.equalsIgnoreCase(u"varchar") && !type.equalsIgnoreCase(u"decimal")) return 0;
    if (type.equalsIgnoreCase(u"varchar") && size <= 0) return 0;
    if (!checkName(table) || !checkName(column)) return 0;
    clearPreparedStatements();
    return runSchemaStatement(BuildAddColumnStatement(table, column, type, size));
}

int32_t kelDatabase::CreateIndex(const kelString& table, const kelString& column, int32_t unique) {
    if (!openFlag || table.isEmpty() || column.isEmpty()) return 0;
    if (!checkName(table)) return 0;
    // Several columns, joined by ",", make one index over them in that order, named after all of them.
    std::vector<kelString> columns;
    column.tokenize(columns, kelString(u","));
    kelString name = table, list;
    for (kelString& part : columns) {
        part.trim();
        if (!checkName(part)) return 0;
        name.append(u'_').append(part);
        if (!list.isEmpty()) list.append(u", ");
        list.append(part);
    }
    if (columns.empty()) return 0;
    return Execute(kelString(u"CREATE") + (unique ? u" UNIQUE INDEX " : u" INDEX ") + name + u" ON " + table + u'(' +
                   list + u')');
}

int32_t kelDatabase::DropIndex(const kelString& table, const kelString& index) {
    if (!openFlag || !checkName(table) || !checkName(index)) return 0;
    if (sqliteForms()) return Execute(kelString(u"DROP INDEX IF EXISTS ") + index);
    return Execute(kelString(u"DROP INDEX IF EXISTS ") + index + u" ON " + table);
}

kelString kelDatabase::sqliteCatalogueText(const kelString& name) {
    SqlStatement statement(kelString(u"SELECT sql FROM sqlite_master WHERE name = "));
    statement.appendText(name).append(u" COLLATE NOCASE AND sql IS NOT NULL");
    ReadOnlyCursor cursor;
    if (!openCursor(cursor, statement.text, statement.parameters) || !cursor.FetchNext()) return kelString();
    return cursor.GetValueAt(0);
}

int32_t kelDatabase::CreateFoldedIndex(const kelString& table, const kelString& column) {
    if (!openFlag || table.isEmpty() || column.isEmpty()) return 0;
    if (!checkName(table) || !checkName(column)) return 0;
    // A server's text columns compare ignoring case as they are made (MariaDB's utf8mb4 and SQL
    // Server's default collations), so its plain index answers the same finds.
    if (!sqliteForms()) return CreateIndex(table, column, 0);
    const kelString name = table + u'_' + column;
    const kelString create = kelString(u"CREATE INDEX ") + name + u" ON " + table + u'(' + column + u" COLLATE NOCASE)";
    const kelString existing = sqliteCatalogueText(name);
    kelString leading;
    bool ignoresCase = false;
    // One made by an older build compares as stored: it is made again under its name, in one step.
    if (existing.isEmpty()) return Execute(create);
    // Already as asked: nothing to make.
    if (leadingIndexColumn(existing, leading, ignoresCase) && ignoresCase) return 1;
    if (!Execute(kelString(u"SAVEPOINT foldedindex"))) return 0;
    const bool made = Execute(kelString(u"DROP INDEX ") + name) && Execute(create);
    const kelString error = lastError;
    if (!made) Execute(kelString(u"ROLLBACK TO foldedindex"));
    Execute(kelString(u"RELEASE foldedindex"));
    lastError = error;
    return made ? 1 : 0;
}

int32_t kelDatabase::CreatePartialIndex(const kelString& table, const kelString& name, const kelString& columns,
                                       const kelString& condition, const kelString& serverCondition, int32_t unique) {
    if (!openFlag || !MakesPartialIndexes() || !checkName(table) || !checkName(name) || condition.isEmpty()) return 0;
    std::vector<kelString> parts;
    columns.tokenize(parts, kelString(u","));
    kelString list;
    for (kelString& part : parts) {
        part.trim();
        if (!checkName(part)) return 0;
        if (!list.isEmpty()) list.append(u", ");
        list.append(part);
    }
    if (list.isEmpty()) return 0;
    const kelString kind = unique ? kelString(u"UNIQUE INDEX") : kelString(u"INDEX");
    if (sqliteForms())
        return Execute(kelString(u"CREATE ") + kind + u" IF NOT EXISTS " + table + u'_' + name + u" ON " + table + u'(' +
                       list + u") WHERE " + condition);
    if (serverCondition.isEmpty()) return 0;
    // One statement: the column never stands without its index. Adding it rewrites the table once. The
    // rows outside the condition hold NULL in it, which a unique index never counts as equal.
    const kelString column = name + partialIndexColumnSuffix;
    clearPreparedStatements();
    return Execute(kelString(u"ALTER TABLE ") + table + u" ADD COLUMN IF NOT EXISTS " + column + u" TINYINT AS (IF(" +
                   serverCondition + u", 1, NULL)) PERSISTENT INVISIBLE, ADD " + kind + u" IF NOT EXISTS " + table +
                   u'_' + name + u" (" + column + u", " + list + u")");
}

kelString kelDatabase::PartialIndexHint(const kelString& table, const kelString& name) {
    if (!openFlag || sqliteForms() || dialect != dialectMariaDb) return kelString();
    return kelString(u" FORCE INDEX (") + table + u'_' + name + u")";
}

kelString kelDatabase::PartialIndexTerm(const kelString& table, const kelString& name, const kelString& condition) {
    if (!openFlag || sqliteForms() || dialect != dialectMariaDb) return condition;
    return kelString(u"(") + table + u'.' + name + partialIndexColumnSuffix + u" = 1)";
}

int32_t kelDatabase::CreateSubstringIndex(const kelString& table, const std::vector<kelString>& columns) {
    if (!openFlag || table.isEmpty() || columns.empty() || !checkName(table)) return 0;
    for (const kelString& column : columns) {
        if (!checkName(column)) return 0;
    }
    // SQLite's full-text engine with its trigram tokenizer; the servers have no such index.
    if (!sqliteForms()) return 0;
    const kelString index = table + substringIndexSuffix;
    kelString names, newValues, oldValues;
    for (const kelString& column : columns) {
        names.append(kelString(u", ") + column);
        newValues.append(kelString(u", new.") + column);
        oldValues.append(kelString(u", old.") + column);
    }
    // The index holds no copy of the texts (its content is the table's), so it must hear of every
    // change: the triggers below, made with it in one step, and the rebuild of what is there already.
    const kelString insertNew = kelString(u"INSERT INTO ") + index + u"(rowid" + names + u") VALUES (new.NativeID" +
                                newValues + u");";
    const kelString deleteOld = kelString(u"INSERT INTO ") + index + u"(" + index + u", rowid" + names +
                                u") VALUES ('delete', old.NativeID" + oldValues + u");";
    const kelString statements[] = {
        kelString(u"CREATE VIRTUAL TABLE ") + index + u" USING fts5(" + names.substring(2, -1) + u", content='" + table +
            u"', content_rowid='NativeID', tokenize='trigram')",
        kelString(u"CREATE TRIGGER ") + index + u"_insert AFTER INSERT ON " + table + u" BEGIN " + insertNew + u" END",
        kelString(u"CREATE TRIGGER ") + index + u"_delete AFTER DELETE ON " + table + u" BEGIN " + deleteOld + u" END",
        kelString(u"CREATE TRIGGER ") + index + u"_update AFTER UPDATE OF " + names.substring(2, -1) + u" ON " + table +
            u" BEGIN " + deleteOld + u" " + insertNew + u" END",
        kelString(u"INSERT INTO ") + index + u"(" + index + u") VALUES ('rebuild')",
    };
    if (!Execute(kelString(u"SAVEPOINT substringindex"))) return 0;
    bool made = true;
    for (const kelString& statement : statements) made = made && Execute(statement);
    const kelString error = lastError;
    if (!made) Execute(kelString(u"ROLLBACK TO substringindex"));
    Execute(kelString(u"RELEASE substringindex"));
    lastError = error;
    return made ? 1 : 0;
}

int32_t kelDatabase::GetIndexes(std::vector<DatabaseIndex>& out) {
    out.clear();
    if (!openFlag) return 0;
    ReadOnlyCursor cursor;
    if (sqliteForms()) {
        if (!openCursor(cursor, kelString(u"SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                                          u"AND (type = 'index' OR sql LIKE 'CREATE VIRTUAL TABLE%')")))
            return 0;
        const kelString suffix(substringIndexSuffix);
        while (cursor.FetchNext()) {
            DatabaseIndex index;
            index.name = cursor.GetValueAt(1);
            index.table = cursor.GetValueAt(2);
            kelString leading;
            bool ignoresCase = false;
            if (cursor.GetValueAt(0).equalsIgnoreCase(u"table")) {
                if (!index.name.endsWith(suffix, false)) continue;
                index.substrings = 1;
                index.table = index.name.left(index.name.length() - suffix.length());
            } else if (leadingIndexColumn(cursor.GetValueAt(3), leading, ignoresCase) && ignoresCase) {
                index.ignoresCase = 1;
            }
            out.push_back(index);
        }
        return 1;
    }
    // A server's plain indexes ignore case already (CreateFoldedIndex).
    if (dialect != dialectMariaDb) return 0;
    if (!openCursor(cursor, kelString(u"SELECT DISTINCT INDEX_NAME, TABLE_NAME FROM information_schema.STATISTICS "
                                      u"WHERE TABLE_SCHEMA = DATABASE()")))
        return 0;
    while (cursor.FetchNext()) {
        DatabaseIndex index;
        index.name = cursor.GetValueAt(0);
        index.table = cursor.GetValueAt(1);
        index.ignoresCase = 1;
        out.push_back(index);
    }
    return 1;
}

bool kelDatabase::isSubstringIndexTable(const kelString& name) {
    // The index's own table and the tables the full-text engine keeps for it (<index>_data, ...).
    return name.contains(kelString(substringIndexSuffix), false);
}

std::vector<kelString> kelDatabase::GetTableNames() {
    std::vector<kelString> names;
    if (!openFlag) return names;
    if (connectionType == connectionTypeSqlite) {
        ReadOnlyCursor cursor;
        if (openCursor(cursor, kelString(u"SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))) {
            while (cursor.FetchNext()) {
                const kelString name = cursor.GetValueAt(0);
                if (!name.isEmpty()) names.push_back(name);
            }
        }
    } else if (reachedThroughOdbc(connectionType)) {
        names = native.odbc->GetTables();
    }
    // A substring index is no table of the program's: it is made again from its table where needed.
    std::erase_if(names, [](const kelString& name) { return isSubstringIndexTable(name); });
    return names;
}

int64_t kelDatabase::sqliteSchemaVersion() {
    // Asked before every open and write inside a transaction: kept prepared (it reads the version
    // when it runs).
    static const std::string text = "PRAGMA schema_version";
    sqlite3_stmt* statement = native.takeStatement(text);
    if (statement == nullptr && sqlite3_prepare_v2(native.sqlite, text.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    int64_t version = -1;
    if (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) version = sqlite3_column_int64(statement, 0);
    native.keepStatement(text, statement);
    return version;
}

int64_t kelDatabase::fileSchemaVersion() {
    // Outside a transaction, and for a file in rollback-journal form, the file's header holds the
    // committed schema version (bytes 40 to 43). Read there it costs no statement and no file lock;
    // a read that meets a commit half-way gives a version that differs, and the columns are read
    // again. Otherwise (in a transaction, a write-ahead log, a database in memory) -1.
    if (sqlite3_get_autocommit(native.sqlite) == 0) return -1;
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(native.sqlite, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr ||
        file->pMethods == nullptr)
        return -1;
    unsigned char header[44];
    if (file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK) return -1;
    if (std::memcmp(header, "SQLite format 3", 16) != 0 || header[18] != 1 || header[19] != 1) return -1;
    return (int64_t(header[40]) << 24) | (int64_t(header[41]) << 16) | (int64_t(header[42]) << 8) | header[43];
}

bool kelDatabase::columnCacheIsCurrent() {
    // Any change of the schema, by any connection, moves its version on.
    int64_t schema = fileSchemaVersion();
    if (schema < 0) schema = sqliteSchemaVersion();
    const bool current = schema >= 0 && schema == columnCacheSchema;
    if (!current) {
        columnCache.clear();
        // The kept statements would be prepared again by the engine itself; dropped, they are
        // prepared on the new schema at once.
        native.clearStatements();
    }
    columnCacheSchema = schema;
    return current;
}

void kelDatabase::forgetColumnCache() {
    columnCacheSchema = -1;
    // A server's lists have no version to be checked against: they go at once, and so do the result
    // columns kept with its prepared statements.
    if (connectionType != connectionTypeSqlite) columnCache.clear();
    if (reachedThroughOdbc(connectionType) && native.odbc) native.odbc->ForgetResultDescriptions();
}

const std::vector<RecordsetColumn>& kelDatabase::tableColumns(const kelString& table,
                                                              std::vector<RecordsetColumn>& holder) {
    if (connectionType == connectionTypeSqlite && openFlag && checkName(table)) {
        if (columnCacheIsCurrent()) {
            if (auto known = columnCache.find(table); known != columnCache.end()) return known->second;
        }
        holder = GetTableColumns(table);
        if (auto known = columnCache.find(table); known != columnCache.end()) return known->second;
        return holder;
    }
    holder = GetTableColumns(table);
    return holder;
}

std::vector<RecordsetColumn> kelDatabase::GetTableColumns(const kelString& table) {
    std::vector<RecordsetColumn> columns;
    if (!openFlag) return columns;
    if (connectionType == connectionTypeSqlite) {
        // The table name goes into the PRAGMA as it stands.
        if (!checkName(table)) return columns;
        // Every recordset open and insert asks for its table's columns; while the schema is as it was,
        // the list read last time is the list.
        const bool current = columnCacheIsCurrent();
        const int64_t schema = columnCacheSchema;
        if (current) {
            if (auto known = columnCache.find(table); known != columnCache.end()) return known->second;
        }
        kelString createText;
        {
            SqlStatement statement(kelString(u"SELECT sql FROM sqlite_master WHERE tbl_name = "));
            statement.appendText(table).append(u" COLLATE NOCASE AND type = 'table'");
            ReadOnlyCursor cursor;
            if (openCursor(cursor, statement.text, statement.parameters) && cursor.FetchNext()) {
                createText = cursor.GetValueAt(0);
            }
        }
        const std::vector<kelString> words = createWords(createText);
        ReadOnlyCursor cursor;
        if (!openCursor(cursor, kelString(u"PRAGMA table_info(") + table + u')')) return columns;
        while (cursor.FetchNext()) {
            RecordsetColumn column;
            column.name = cursor.GetValue(kelString(u"name"));
            column.typeName = cursor.GetValue(kelString(u"type"));
            column.nullable = cursor.GetValue(kelString(u"notnull")).compareTo(u"0") == 0 ? 1 : 0;
            column.primaryKey = cursor.GetValue(kelString(u"pk")).compareTo(u"1") == 0 ? 1 : 0;
            column.numeric = RecordsetColumn::isNumericType(column.typeName);
            column.size = declaredSize(words, column.name);
            columns.push_back(column);
        }
        readIndexFacts(table, columns);
        if (schema >= 0 && !columns.empty()) columnCache[table] = columns;
    } else if (reachedThroughOdbc(connectionType)) {
        // MariaDB's catalogue is slow to ask (it reads every table's definition), and a save asks for
        // the columns of each table it writes. Its stations change the schema only when one builds it at
        // start-up, and a column added then by a newer program is one that this program does not know,
        // so the lists are kept until this connection changes the schema itself, rolls back or meets a
        // failure (forgetColumnCache). Other drivers are asked each time.
        const bool keep = connectionType == connectionTypeMariaDb;
        if (keep)
            if (auto known = columnCache.find(table); known != columnCache.end()) return known->second;
        // A partial index's stand-in column is the server's, not the program's: no copy or write
        // names it.
        for (const ODBCColumn& described : native.odbc->GetColumns(table)) {
            RecordsetColumn column = RecordsetColumn::ofOdbc(described);
            if (!keep || !column.name.endsWith(kelString(partialIndexColumnSuffix), false)) columns.push_back(column);
        }
        if (keep && !columns.empty()) columnCache[table] = columns;
    }
    return columns;
}

void kelDatabase::readIndexFacts(const kelString& table, std::vector<RecordsetColumn>& columns) {
    auto named = [&columns](const kelString& name) -> RecordsetColumn* {
        for (RecordsetColumn& column : columns)
            if (column.name.equalsIgnoreCase(name)) return &column;
        return nullptr;
    };
    SqlStatement statement(kelString(u"SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND ((type = "
                                     u"'index' AND tbl_name = "));
    statement.appendText(table).append(u" COLLATE NOCASE) OR (type = 'table' AND name = ");
    statement.appendText(table + substringIndexSuffix).append(u" COLLATE NOCASE))");
    ReadOnlyCursor cursor;
    if (!openCursor(cursor, statement.text, statement.parameters)) return;
    while (cursor.FetchNext()) {
        const kelString createText = cursor.GetValueAt(2);
        if (cursor.GetValueAt(0).equalsIgnoreCase(u"table")) {
            for (const kelString& name : substringColumns(createText))
                if (RecordsetColumn* column = named(name)) column->substringIndex = cursor.GetValueAt(1);
            continue;
        }
        kelString leading;
        bool ignoresCase = false;
        if (!leadingIndexColumn(createText, leading, ignoresCase)) continue;
        if (RecordsetColumn* column = named(leading)) (ignoresCase ? column->foldedIndex : column->plainIndex) = 1;
    }
}

void kelDatabase::EnsureSystemLocationTable() {
    // Only what is missing is made, and a new table is made in one transaction (one write to the disk,
    // not one per column); an existing complete table costs no write at all, so an open never waits
    // for another station's write lock. Failures here are no error of the open.
    const kelString previousError = lastError;
    const kelString table(systemLocationTable);
    const std::vector<RecordsetColumn> existing = GetTableColumns(table);
    auto exists = [&existing](const char16_t* name) {
        for (const RecordsetColumn& column : existing) {
            if (column.name.equalsIgnoreCase(name)) return true;
        }
        return false;
    };
    bool complete = !existing.empty();
    for (const LocationColumn& column : locationColumns) complete = complete && exists(column.name);
    if (!complete) {
        const bool own = !InTransaction() && BeginTransaction();
        if (existing.empty()) CreateTable(table);
        for (const LocationColumn& column : locationColumns) {
            if (!exists(column.name)) AddColumn(table, kelString(column.name), kelString(u"varchar"), 100, column.size);
        }
        if (own && !CommitTransaction()) RollbackTransaction();
    }
    lastError = previousError;
}

int32_t kelDatabase::SaveSystemLocation(const LocationRecord& record) {
    int32_t id = 0;
    if (!RecordsetNew(id)) return 0;
    if (!RecordsetOpen(id, kelString(systemLocationTable), kelString(u"NativeID"), 1)) {
        RecordsetClose(id);
        return 0;
    }
    if (!RecordsetMoveFirst(id) && !RecordsetAddNew(id)) {
        RecordsetClose(id);
        return 0;
    }
    const kelString values[] = {record.locationName,    record.companyName,      record.companyAddress,
                                addressLine2(record),   record.companyCity,      record.companyState,
                                record.companyZipCode,  record.companyTelephone, record.companyFax,
                                record.companyEmail,    record.companyWebsite};
    for (size_t i = 0; i < std::size(locationColumns); ++i) {
        RecordsetSetValue(id, kelString(locationColumns[i].name), values[i]);
    }
    kelString key, nativeId;
    const int32_t result = RecordsetUpdate(id, key, nativeId);
    // A refused row is not tried again by the close.
    if (!result) RecordsetCancelUpdate(id);
    RecordsetClose(id);
    return result;
}

int32_t kelDatabase::LoadSystemLocation(LocationRecord& record) {
    record = LocationRecord();
    int32_t id = 0;
    if (!RecordsetNew(id)) return 1;
    if (RecordsetOpen(id, kelString(systemLocationTable), kelString(u"NativeID"), 1) && RecordsetMoveFirst(id)) {
        record.locationId = kelString(u"1");
        kelString* fields[] = {&record.locationName,    &record.companyName,      &record.companyAddress,
                               &record.companyAddress2, &record.companyCity,      &record.companyState,
                               &record.companyZipCode,  &record.companyTelephone, &record.companyFax,
                               &record.companyEmail,    &record.companyWebsite};
        for (size_t i = 0; i < std::size(locationColumns); ++i) {
            RecordsetGetValue(id, kelString(locationColumns[i].name), *fields[i]);
        }
        record.companyAddress2 = addressLine2(record);
    }
    RecordsetClose(id);
    return 1;
}
