// The copies of the application database that the login screen and the main frame make: the
// consistent file copy of an SQLite database (backup API), the export into a new SQLite or MariaDB
// database, and the SQL script that rebuilds the same rows in an empty SQLite database. SQL Server
// and DB2 have no ODBC driver in Debian, so those exports report that.
//
// A copy is read table by table: the tables' columns (kind and width), their indexes, and the rows in
// key order with each value's own type (text, number or NULL), so that the copy holds the same rows.
// Nothing is written over what exists: a target file or server database that is there already is
// refused, and a copy that fails half-way is removed again where it is a file of its own.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include "core/App_Software.h"
#include "core/kelAtomicFile.h"
#include "core/kelDateTime.h"
#include "core/kelFile.h"
#include "db/ReadOnlyCursor.h"
#include "db/SqlNames.h"
#include "db/kelDatabase.h"

namespace {

// ---- What is read from the source.

struct ExportColumn {
    enum Kind { Key, Text, Decimal, Integer, Real, Other };
    kelString name;
    Kind kind = Other;
    int32_t size = 0;
    // Fixed-width text (CHAR, NCHAR) comes back padded with blanks, which are not part of the value.
    bool fixedWidth = false;
};

struct ExportTable {
    kelString name;
    std::vector<ExportColumn> columns;
    // CREATE [UNIQUE] INDEX statements, in the forms that both SQLite and MariaDB read.
    std::vector<kelString> indexStatements;
};

struct ExportValue {
    bool null = false;
    // An integer or a real, written without quotes.
    bool number = false;
    kelString text;
};

using RowSink = std::function<bool(const std::vector<ExportValue>&)>;

ExportColumn::Kind kindOf(const RecordsetColumn& column, bool odbc) {
    kelString type = column.typeName;
    type.toUpper();
    if (column.name.equalsIgnoreCase(u"NativeID") && (column.primaryKey || (odbc && column.numeric == 1)))
        return ExportColumn::Key;
    if (type.contains(kelString(u"CHAR"), true) || type.contains(kelString(u"TEXT"), true) ||
        type.contains(kelString(u"CLOB"), true))
        return ExportColumn::Text;
    if (type.contains(kelString(u"DEC"), true) || type.contains(kelString(u"NUM"), true) ||
        type.contains(kelString(u"MONEY"), true))
        return ExportColumn::Decimal;
    if (type.contains(kelString(u"INT"), true)) return ExportColumn::Integer;
    if (type.contains(kelString(u"REAL"), true) || type.contains(kelString(u"FLOA"), true) ||
        type.contains(kelString(u"DOUB"), true))
        return ExportColumn::Real;
    return ExportColumn::Other;
}

bool isFixedWidth(const RecordsetColumn& column) {
    kelString type = column.typeName;
    type.toUpper();
    return type.contains(kelString(u"CHAR"), true) && !type.contains(kelString(u"VAR"), true);
}

// The indexes of a table that the layer makes itself, for a source that cannot list its own.
std::vector<kelString> layerIndexes(const kelString& table, const std::vector<ExportColumn>& columns) {
    auto has = [&columns](const char16_t* name) {
        for (const ExportColumn& column : columns)
            if (column.name.equalsIgnoreCase(name)) return true;
        return false;
    };
    std::vector<kelString> statements;
    if (has(u"keluid"))
        statements.push_back(kelString(u"CREATE UNIQUE INDEX ") + table + u"_keluid ON " + table + u"(keluid)");
    if (has(u"lastupdatedate"))
        statements.push_back(kelString(u"CREATE INDEX ") + table + u"_lastupdatedate ON " + table +
                             u"(lastupdatedate)");
    return statements;
}

// Every table of the source with plain names, its columns and its indexes. SQLite's own tables stay.
bool readTables(kelDatabase& source, std::vector<ExportTable>& tables, kelString& error) {
    const bool odbc = reachedThroughOdbc(source.GetConnectionType());
    for (const kelString& name : source.GetTableNames()) {
        if (name.startsWith(kelString(u"sqlite_"), false)) continue;
        if (!isSqlIdentifier(name)) {
            error = kelString(u"Invalid SQL name: ") + name;
            return false;
        }
        ExportTable table;
        table.name = name;
        for (const RecordsetColumn& column : source.GetTableColumns(name)) {
            if (!isSqlIdentifier(column.name)) {
                error = kelString(u"Invalid SQL name: ") + name + u"." + column.name;
                return false;
            }
            table.columns.push_back({column.name, kindOf(column, odbc), column.size, isFixedWidth(column)});
        }
        if (table.columns.empty()) continue;
        if (odbc) {
            table.indexStatements = layerIndexes(name, table.columns);
        } else {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(source.GetNativeConnection()->sqlite,
                               "SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND "
                               "tbl_name = ?1 ORDER BY rowid",
                               -1, &statement, nullptr);
            const std::string utf8 = name.toUtf8();
            sqlite3_bind_text(statement, 1, utf8.c_str(), -1, SQLITE_TRANSIENT);
            while (statement && sqlite3_step(statement) == SQLITE_ROW)
                table.indexStatements.push_back(
                    kelString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
            sqlite3_finalize(statement);
        }
        tables.push_back(std::move(table));
    }
    if (tables.empty()) error = kelString(u"The database holds no tables to export");
    return !tables.empty();
}

kelString selectText(const ExportTable& table, bool sqlite) {
    kelString text(u"SELECT ");
    bool hasKey = false;
    for (size_t i = 0; i < table.columns.size(); ++i) {
        if (i > 0) text.append(u',');
        text.append(table.columns[i].name);
        hasKey = hasKey || table.columns[i].kind == ExportColumn::Key;
    }
    text.append(kelString(u" FROM ") + table.name);
    if (hasKey) text.append(u" ORDER BY NativeID");
    else if (sqlite) text.append(u" ORDER BY rowid");
    return text;
}

kelString hexText(const unsigned char* bytes, int count) {
    static const char16_t digits[] = u"0123456789ABCDEF";
    kelString text;
    for (int i = 0; i < count; ++i) {
        text.append(digits[bytes[i] >> 4]);
        text.append(digits[bytes[i] & 15]);
    }
    return text;
}

// The rows of the table in key order, each value as the engine holds it.
bool readRows(kelDatabase& source, const ExportTable& table, const RowSink& sink, kelString& error) {
    std::vector<ExportValue> row(table.columns.size());
    NativeConnection& native = *source.GetNativeConnection();
    if (source.GetConnectionType() == connectionTypeSqlite) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(native.sqlite, selectText(table, true).toUtf8().c_str(), -1, &statement, nullptr) !=
            SQLITE_OK) {
            error = kelString::fromUtf8(sqlite3_errmsg(native.sqlite));
            sqlite3_finalize(statement);
            return false;
        }
        int result = SQLITE_OK;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            for (size_t i = 0; i < row.size(); ++i) {
                const int index = static_cast<int>(i);
                ExportValue& value = row[i];
                value = ExportValue();
                switch (sqlite3_column_type(statement, index)) {
                case SQLITE_NULL:
                    value.null = true;
                    break;
                case SQLITE_INTEGER:
                    value.number = true;
                    value.text = kelString(static_cast<long long>(sqlite3_column_int64(statement, index)));
                    break;
                case SQLITE_FLOAT: {
                    char buffer[40];
                    std::snprintf(buffer, sizeof buffer, "%.17g", sqlite3_column_double(statement, index));
                    value.number = true;
                    value.text = kelString::fromUtf8(buffer);
                    break;
                }
                case SQLITE_BLOB:
                    // Only the script can carry bytes as they are; the others take their hex text.
                    value.number = true;
                    value.text = kelString(u"X'") +
                                 hexText(static_cast<const unsigned char*>(sqlite3_column_blob(statement, index)),
                                         sqlite3_column_bytes(statement, index)) +
                                 u"'";
                    break;
                default:
                    value.text = kelString::fromUtf8(std::string_view(
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, index)),
                        static_cast<size_t>(sqlite3_column_bytes(statement, index))));
                }
            }
            if (!sink(row)) {
                sqlite3_finalize(statement);
                return false;
            }
        }
        if (result != SQLITE_DONE) error = kelString::fromUtf8(sqlite3_errmsg(native.sqlite));
        sqlite3_finalize(statement);
        return result == SQLITE_DONE;
    }
    ODBCConnection& odbc = *native.odbc;
    void* statement = odbc.ExecuteQuery(selectText(table, false));
    if (!statement) {
        error = odbc.GetLastError();
        return false;
    }
    bool ok = true;
    while (ok && odbc.FetchNext(statement)) {
        for (size_t i = 0; i < row.size(); ++i) {
            ExportValue& value = row[i];
            value = ExportValue();
            if (!odbc.GetText(statement, static_cast<int32_t>(i), value.text, value.null)) {
                error = odbc.GetLastError();
                ok = false;
                break;
            }
            while (table.columns[i].fixedWidth && value.text.endsWith(kelString(u" "), true))
                value.text.deleteCharAt(value.text.length() - 1);
            const ExportColumn::Kind kind = table.columns[i].kind;
            value.number = !value.null && (kind == ExportColumn::Key || kind == ExportColumn::Integer ||
                                           kind == ExportColumn::Decimal || kind == ExportColumn::Real);
        }
        if (ok && !sink(row)) ok = false;
    }
    odbc.CloseStatement(statement);
    return ok;
}

// ---- Where it is written.

// A target writes in the forms of one dialect: SQLite (a file or the script) or MariaDB.
class ExportTarget {
public:
    virtual ~ExportTarget() = default;
    virtual bool begin() = 0;
    virtual bool commit() = 0;
    virtual bool createTable(const ExportTable& table) = 0;
    virtual bool createIndex(const kelString& statement) = 0;
    virtual bool insertRow(const ExportTable& table, const std::vector<ExportValue>& row) = 0;
    kelString error;
};

kelString columnDefinition(const ExportColumn& column, bool mariaDb, bool longTexts) {
    switch (column.kind) {
    case ExportColumn::Key:
        return mariaDb ? kelString(u"INT AUTO_INCREMENT PRIMARY KEY NOT NULL")
                       : kelString(u"INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL");
    case ExportColumn::Text:
        if (column.size <= 0 || longTexts) return kelString(mariaDb ? u"LONGTEXT" : u"TEXT");
        return kelString(u"VARCHAR(") + kelString(column.size) + u")";
    case ExportColumn::Decimal:
        return kelString(u"decimal(30,2)");
    case ExportColumn::Integer:
        return kelString(mariaDb ? u"BIGINT" : u"INTEGER");
    case ExportColumn::Real:
        return kelString(mariaDb ? u"DOUBLE" : u"REAL");
    default:
        return kelString(mariaDb ? u"LONGTEXT" : u"TEXT");
    }
}

// The CREATE TABLE text. On MariaDB every text column that no index names is unbounded, as SQLite's
// texts are: a server row cannot be as wide as the declared widths add up to, and stored texts (the
// enciphered ones above all) may be longer than their declared width.
kelString createTableText(const ExportTable& table, bool mariaDb) {
    const bool longTexts = mariaDb;
    kelString text = kelString(u"CREATE TABLE ") + table.name + u"(";
    for (size_t i = 0; i < table.columns.size(); ++i) {
        const ExportColumn& column = table.columns[i];
        bool indexed = false;
        for (const kelString& index : table.indexStatements) {
            const int open = index.indexOf(u"(", 0, true);
            if (open < 0) continue;
            // The indexed columns alone, not those of the condition of an index of some rows.
            const int close = index.indexOf(u")", open, true);
            std::vector<kelString> names;
            index.substring(open, (close < 0 ? index.length() : close) - open).tokenize(names, kelString(u"(), \t\r\n"));
            for (const kelString& name : names) indexed = indexed || name.equalsIgnoreCase(column.name);
        }
        if (i > 0) text.append(u", ");
        text.append(column.name + u" " + columnDefinition(column, mariaDb, longTexts && !indexed));
    }
    text.append(u")");
    if (mariaDb) text.append(u" CHARACTER SET utf8mb4");
    return text;
}

// An index statement of SQLite's catalogue as a server takes it: the server's text columns compare
// ignoring case as they are made (utf8mb4's default collation), so an index that SQLite makes
// COLLATE NOCASE is a plain one there; the server knows no such collation.
kelString serverIndexText(const kelString& statement) {
    kelString text = statement;
    const kelString collation(u" COLLATE NOCASE");
    for (int32_t at = text.indexOf(collation, 0, false); at >= 0; at = text.indexOf(collation, at, false))
        text = text.left(at) + text.substring(at + collation.length(), -1);
    return text;
}

kelString insertHead(const ExportTable& table) {
    kelString text = kelString(u"INSERT INTO ") + table.name + u"(";
    for (size_t i = 0; i < table.columns.size(); ++i) {
        if (i > 0) text.append(u',');
        text.append(table.columns[i].name);
    }
    return text + u") VALUES(";
}

// Another kelDatabase, open on the new database.
class DatabaseTarget : public ExportTarget {
public:
    explicit DatabaseTarget(kelDatabase& database) : target(database) {}
    bool begin() override { return run(target.BeginTransaction()); }
    bool commit() override { return run(target.CommitTransaction()); }
    bool createTable(const ExportTable& table) override {
        return run(target.Execute(createTableText(table, target.GetConnectionType() == connectionTypeMariaDb)));
    }
    bool createIndex(const kelString& statement) override {
        // A server has no index of some rows only (SQLite's WHERE after the columns): its lists read the table.
        if (target.GetConnectionType() == connectionTypeMariaDb && statement.indexOf(u") WHERE ", 0, false) >= 0)
            return true;
        return run(target.Execute(target.GetConnectionType() == connectionTypeMariaDb ? serverIndexText(statement)
                                                                                      : statement));
    }
    bool insertRow(const ExportTable& table, const std::vector<ExportValue>& row) override {
        const bool mariaDb = target.GetConnectionType() == connectionTypeMariaDb;
        kelString text = insertHead(table);
        std::vector<SqlParameter> parameters;
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text.append(u',');
            const ExportColumn::Kind kind = table.columns[i].kind;
            // A server number column cannot hold an empty text; it holds no value instead.
            const bool emptyNumber = mariaDb && row[i].text.isEmpty() && kind != ExportColumn::Text &&
                                     kind != ExportColumn::Other;
            if (row[i].null || emptyNumber) {
                text.append(u"NULL");
            } else {
                text.append(u'?');
                parameters.push_back(SqlParameter::fromText(row[i].text));
            }
        }
        return run(target.Execute(text + u")", parameters));
    }

private:
    bool run(bool ok) {
        if (!ok) error = target.GetLastError();
        return ok;
    }
    kelDatabase& target;
};

kelString literal(const ExportValue& value) {
    if (value.null) return kelString(u"NULL");
    if (value.number) return value.text;
    kelString inner = value.text;
    inner.replaceAll(kelString(u"'"), kelString(u"''"));
    return kelString(u"'") + inner + u"'";
}

// The statements as SQLite text, one per line.
class ScriptTarget : public ExportTarget {
public:
    bool begin() override { return line(kelString(u"BEGIN TRANSACTION")); }
    bool commit() override { return line(kelString(u"COMMIT")); }
    bool createTable(const ExportTable& table) override { return line(createTableText(table, false)); }
    bool createIndex(const kelString& statement) override { return line(statement); }
    bool insertRow(const ExportTable& table, const std::vector<ExportValue>& row) override {
        kelString text = insertHead(table);
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text.append(u',');
            text.append(literal(row[i]));
        }
        return line(text + u")");
    }
    std::string bytes;

private:
    bool line(const kelString& statement) {
        bytes += statement.toUtf8();
        bytes += ";\r\n";
        return true;
    }
};

bool copyTables(kelDatabase& source, ExportTarget& target, kelString& error) {
    std::vector<ExportTable> tables;
    if (!readTables(source, tables, error)) return false;
    bool ok = target.begin();
    for (const ExportTable& table : tables) {
        ok = ok && target.createTable(table);
        for (const kelString& index : table.indexStatements) ok = ok && target.createIndex(index);
        ok = ok && readRows(
                       source, table,
                       [&target, &table](const std::vector<ExportValue>& row) { return target.insertRow(table, row); },
                       error);
        if (!ok) break;
    }
    ok = ok && target.commit();
    if (!ok && error.isEmpty()) error = target.error;
    return ok;
}

// A new file of the owner's alone: 1 when it was made here, so that it is the caller's to fill.
int32_t createNewFile(const kelString& path, kelString& error) {
    const int descriptor =
        ::open(path.toUtf8().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        error = kelString::fromUtf8(std::string("Cannot create ") + path.toUtf8() + ": " + std::strerror(errno));
        return 0;
    }
    ::close(descriptor);
    return 1;
}

// A consistent copy of the open SQLite database into a file made for it.
int32_t backupSqlite(sqlite3* source, const kelString& path, kelString& error) {
    if (!createNewFile(path, error)) return 0;
    sqlite3* copy = nullptr;
    int result = sqlite3_open_v2(path.toUtf8().c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        if (backup) {
            // Another station's write lock is waited for, five seconds at most.
            int waits = 0;
            do {
                result = sqlite3_backup_step(backup, -1);
                if (result == SQLITE_BUSY || result == SQLITE_LOCKED) sqlite3_sleep(50);
            } while (result == SQLITE_OK || ((result == SQLITE_BUSY || result == SQLITE_LOCKED) && ++waits < 100));
            sqlite3_backup_finish(backup);
        }
        result = sqlite3_errcode(copy);
    }
    if (result != SQLITE_OK) error = kelString::fromUtf8(copy ? sqlite3_errmsg(copy) : sqlite3_errstr(result));
    sqlite3_close(copy);
    if (result != SQLITE_OK) ::unlink(path.toUtf8().c_str());
    return result == SQLITE_OK ? 1 : 0;
}

}  // namespace

int32_t kelDatabase::ExportToSqlite(const kelString& databaseName) {
    lastError = kelString();
    if (!openFlag) {
        lastError = kelString(u"The database is not open");
        return 0;
    }
    kelString path = databaseName;
    path.trim();
    if (path.isEmpty()) {
        lastError = kelString(u"No file name given for the SQLite database");
        return 0;
    }
    if (connectionType == connectionTypeSqlite) return backupSqlite(native.sqlite, path, lastError);
    // A server database is copied table by table into a new file.
    kelString error;
    if (!createNewFile(path, error)) {
        lastError = error;
        return 0;
    }
    int32_t ok = 0;
    {
        kelDatabase copy;
        copy.SetConnectionType(connectionTypeSqlite);
        if (copy.CreateDatabase(path, {}, {}, 0, {}, {}, 0)) {
            // The new file has the layer's company-profile table already; the copy brings its own.
            copy.Execute(kelString(u"DROP TABLE ") + systemLocationTable);
            DatabaseTarget target(copy);
            ok = copyTables(*this, target, error) ? 1 : 0;
        } else {
            copy.GetLastError(error);
        }
    }
    if (!ok) {
        lastError = error;
        ::unlink(path.toUtf8().c_str());
    }
    return ok;
}

int32_t kelDatabase::ExportToSqlScript(const kelString& fileName) {
    lastError = kelString();
    if (!openFlag) {
        lastError = kelString(u"The database is not open");
        return 0;
    }
    ScriptTarget script;
    kelString error;
    if (!copyTables(*this, script, error)) {
        lastError = error;
        return 0;
    }
    // Written whole and put in place by a rename (mode 0600): a link standing at the name is replaced,
    // never followed, and a failed write keeps the file that was there.
    if (!kelAtomicFile::writeFile(fileName, script.bytes)) {
        lastError = kelString::fromUtf8(std::string("Cannot write ") + fileName.toUtf8() + ": " + std::strerror(errno));
        return 0;
    }
    return 1;
}

int32_t kelDatabase::ExportToMariaDB(const kelString& host, int32_t port, const kelString& databaseName,
                                     const kelString& user, const kelString& password) {
    lastError = kelString();
    if (!openFlag) {
        lastError = kelString(u"The database is not open");
        return 0;
    }
    if (!checkName(databaseName)) return 0;
    kelDatabase target;
    target.SetConnectionType(connectionTypeMariaDb);
    if (!target.IsKnownDriver(kelString(mariaDbDriverName))) {
        lastError = kelString(u"The MariaDB ODBC driver \"") + mariaDbDriverName +
                    u"\" is not installed (Debian package odbc-mariadb)";
        return 0;
    }
    if (!target.CreateDatabase(databaseName, {}, host, port, user, password, 0)) {
        target.GetLastError(lastError);
        return 0;
    }
    // Only a new database is filled: rows of a database that is there already are never mixed with ours.
    // (Opening it made the layer's empty company-profile table.)
    bool used = false;
    for (const kelString& table : target.GetTableNames()) used = used || !table.equalsIgnoreCase(systemLocationTable);
    ReadOnlyCursor cursor;
    if (!used && cursor.Open(target.GetNativeConnection(), connectionTypeMariaDb,
                             kelString(u"SELECT COUNT(*) FROM ") + systemLocationTable) &&
        cursor.FetchNext())
        used = cursor.GetValueAt(0).toInt64() != 0;
    cursor.Close();
    if (used) {
        lastError = kelString(u"The database ") + databaseName +
                    u" on the server holds tables already; please export into a new database";
        return 0;
    }
    target.Execute(kelString(u"DROP TABLE ") + systemLocationTable);
    DatabaseTarget writer(target);
    kelString error;
    if (!copyTables(*this, writer, error)) {
        lastError = error;
        return 0;
    }
    return 1;
}

int32_t kelDatabase::ExportToSqlServer(const kelString&, const kelString& databaseName) {
    if (!checkName(databaseName)) return 0;
    lastError = kelString(
        u"Exporting to SQL Server needs Microsoft's ODBC driver for SQL Server, which Debian does not ship; "
        u"no such driver is installed");
    return 0;
}

int32_t kelDatabase::ExportToDB2(const kelString&, const kelString& databaseName) {
    if (!checkName(databaseName)) return 0;
    lastError = kelString(
        u"Exporting to DB2 needs IBM's DB2 ODBC driver (CLI driver), which Debian does not ship; no such "
        u"driver is installed");
    return 0;
}

int32_t kelDatabase::BackupToDrive(const kelString& drive) {
    lastError = kelString();
    if (!openFlag) {
        lastError = kelString(u"The database is not open");
        return 0;
    }
    if (connectionType != connectionTypeSqlite) {
        lastError = kelString(u"A server database is backed up by its server; please use the server's own backup");
        return 0;
    }
    kelString folder = drive;
    folder.trim();
    if (folder.isEmpty()) {
        lastError = kelString(u"No folder chosen for the backup");
        return 0;
    }
    if (!folder.endsWith(getPathSeparator(), true)) folder.append(getPathSeparator());
    backupPath = folder + GetSoftware()->GetEdition() + u"_" + textTimestampNow() + u".db";
    return backupSqlite(native.sqlite, backupPath, lastError);
}
