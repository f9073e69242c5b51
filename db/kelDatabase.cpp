// Connections, transactions and statements of kelDatabase.
#include "db/kelDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>

#include "db/ReadOnlyCursor.h"
#include "db/SqliteBind.h"
#include "db/SqlNames.h"

namespace {

// SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX: the connection is used by the user-interface thread
// only, so SQLite's own mutex is left out. An open never creates the file: a settings file cut inside
// the database name must not make the shop sell into a new, empty database. Only CreateDatabase adds
// SQLITE_OPEN_CREATE.
constexpr int sqliteOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;

// The database holds customers and sales: its file (and so SQLite's journal, which takes the file's
// mode) is its owner's alone. A file made before is narrowed when it is open to others.
void restrictDatabaseFile(const std::string& path, bool create) {
    if (create) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) ::close(fd);
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0)
        ::chmod(path.c_str(), 0600);
}

// SQLite's memory statistics take a global mutex for every allocation; nothing here reads them. It
// must be said before SQLite starts, so it is said while the program loads.
const int memoryStatisticsOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

bool isBusy(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

kelString withoutBraces(const kelString& text) {
    kelString value = text;
    value.trim();
    if (value.length() >= 2 && value.charAt(0) == u'{' && value.charAt(value.length() - 1) == u'}') {
        value = value.substring(1, value.length() - 2);
    }
    return value;
}

kelString braced(const kelString& value) {
    kelString inner = value;
    inner.replaceAll(kelString(u"}"), kelString(u"}}"));
    return kelString(u"{") + inner + u'}';
}

// A connection-string value that could end the attribute early or be misread gets braces.
kelString connectionValue(const kelString& value) {
    const bool misreadable = value.contains(kelString(u";"), true) || value.contains(kelString(u"{"), true) ||
                             value.contains(kelString(u"}"), true) || value.startsWith(kelString(u" "), true) ||
                             value.endsWith(kelString(u" "), true);
    return misreadable ? braced(value) : value;
}

// The attributes of a connection string, in order, with braces removed from their values.
std::vector<std::pair<kelString, kelString>> connectionAttributes(const kelString& text) {
    std::vector<std::pair<kelString, kelString>> attributes;
    const int32_t n = text.length();
    int32_t i = 0;
    while (i < n) {
        kelString key;
        while (i < n && text.charAt(i) != u'=' && text.charAt(i) != u';') key.append(text.charAt(i++));
        kelString value;
        if (i < n && text.charAt(i) == u'=') {
            ++i;
            if (i < n && text.charAt(i) == u'{') {
                ++i;
                while (i < n) {
                    if (text.charAt(i) == u'}') {
                        if (i + 1 < n && text.charAt(i + 1) == u'}') {
                            value.append(u'}');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    value.append(text.charAt(i++));
                }
            }
            while (i < n && text.charAt(i) != u';') value.append(text.charAt(i++));
        }
        if (i < n) ++i;  // the ';'
        key.trim();
        if (!key.isEmpty()) attributes.emplace_back(key, value);
    }
    return attributes;
}

// A statement that reads or writes rows (no schema statement), which may be kept prepared.
bool isRowStatement(const std::string& text) {
    size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == '\r' || text[start] == '\n'))
        ++start;
    static const char* const words[] = {"INSERT", "UPDATE", "DELETE", "SELECT", "REPLACE"};
    for (const char* word : words) {
        const size_t length = std::strlen(word);
        if (text.size() < start + length) continue;
        bool same = true;
        for (size_t i = 0; i < length && same; ++i)
            same = std::toupper(static_cast<unsigned char>(text[start + i])) == word[i];
        if (same) return true;
    }
    return false;
}

}  // namespace

kelDatabase::kelDatabase() = default;

kelDatabase::~kelDatabase() {
    // Pending values are written while the connection is still there.
    closeAllRecordsets(true);
    Close();
}

int32_t kelDatabase::checkName(const kelString& name) {
    if (isSqlIdentifier(name)) return 1;
    lastError = kelString(u"Invalid SQL name: ") + name;
    return 0;
}

int32_t kelDatabase::IsKnownDriver(const kelString& driver) {
    const kelString name = withoutBraces(driver);
    if (name.isEmpty() || name.contains(kelString(u"/"), true) || name.contains(kelString(u"\\"), true)) return 0;
    for (const kelString& known : native.odbc->GetDriverNames()) {
        if (known.equalsIgnoreCase(name)) return 1;
    }
    return 0;
}

int32_t kelDatabase::checkDriverInConnectionString(const kelString& text) {
    // The driver manager reads the last of several equal attributes, a check of the first would let
    // a second one through: a string naming the library (or a file DSN) twice is refused outright.
    static const char16_t* const single[] = {u"DRIVER", u"FILEDSN", u"SAVEFILE"};
    kelString driver;
    for (const char16_t* name : single) {
        int32_t seen = 0;
        for (const auto& attribute : connectionAttributes(text)) {
            if (!attribute.first.equalsIgnoreCase(name)) continue;
            if (++seen > 1) {
                lastError = kelString(u"Invalid ODBC connection string: more than one ") + name + u" attribute";
                return 0;
            }
            if (kelString(name).equalsIgnoreCase(u"DRIVER")) driver = attribute.second;
        }
    }
    if (driver.isEmpty() || IsKnownDriver(driver)) return 1;
    lastError = kelString(u"Unknown ODBC driver: ") + driver;
    return 0;
}

kelString kelDatabase::BuildConnectionString(const kelString& driver, const kelString& server,
                                             const kelString& database, int32_t port, const kelString& user,
                                             const kelString& password, int32_t windowsAuthentication) const {
    kelString text = kelString(u"Driver=") + braced(withoutBraces(driver)) + u';';
    const kelString credentials =
        kelString(u"Uid=") + connectionValue(user) + u";Pwd=" + connectionValue(password) + u';';
    if (dialect == dialectSqlServer) {
        text.append(kelString(u"Server=") + connectionValue(server) + u";Database=" + connectionValue(database) + u';');
        text.append(windowsAuthentication ? kelString(u"Trusted_Connection=1;") : credentials);
    } else if (dialect == dialectDb2) {
        text.append(kelString(u"Hostname=") + connectionValue(server) + u";Database=" + connectionValue(database) +
                    u";Protocol=TCPIP;Port=" + kelString(port) + u';' + credentials);
    } else if (dialect == dialectSqlite) {
        text.append(kelString(u"Database=") + connectionValue(database) + u';');
    } else if (dialect == dialectMariaDb) {
        // The MariaDB driver is the one Debian installs, whatever the settings name as provider.
        text = kelString(u"Driver=") + braced(kelString(mariaDbDriverName)) + u";Server=" + connectionValue(server) +
               u';';
        if (port > 0) text.append(kelString(u"Port=") + kelString(port) + u';');
        if (!database.isEmpty()) text.append(kelString(u"Database=") + connectionValue(database) + u';');
        text.append(credentials + u"CHARSET=utf8mb4;");
    } else {
        return kelString();
    }
    return text;
}

int32_t kelDatabase::Open(const kelString& name, const kelString& driver, const kelString& server, int32_t port,
                          const kelString& user, const kelString& password, int32_t windowsAuthentication) {
    if (connectionType == connectionTypeSqlite) return OpenConnectionString(name);
    if (!reachedThroughOdbc(connectionType)) return 0;
    // A server database is reached by its name; an empty name would reach the server without one.
    if (connectionType == connectionTypeMariaDb && !checkName(name)) return 0;
    kelString text = BuildConnectionString(driver, server, name, port, user, password, windowsAuthentication);
    if (text.isEmpty()) return 0;
    // An SQLite driver would create a missing file; an open is for an existing database only.
    if (dialect == dialectSqlite) text.append(u"NoCreat=1;");
    if (!OpenConnectionString(text)) return 0;
    connectionText = name;
    return 1;
}

int32_t kelDatabase::OpenConnectionString(const kelString& text) { return openConnection(text, false); }

int32_t kelDatabase::openConnection(const kelString& text, bool create) {
    if (text.isEmpty()) return 0;
    if (connectionType == connectionTypeSqlite) {
        // A connection left open would otherwise be lost with its handle.
        if (native.sqlite) Close();
        connectionText = text;
        const std::string path = text.toUtf8();
        restrictDatabaseFile(path, create);
        sqlite3* handle = nullptr;
        int result = sqlite3_open_v2(path.c_str(), &handle, sqliteOpenFlags | (create ? SQLITE_OPEN_CREATE : 0),
                                     nullptr);
        // Another station or a backup may hold the write lock for a moment: waiting for it is better
        // than failing the sale at once.
        if (handle) sqlite3_busy_timeout(handle, busyTimeoutMs);
        // SQLite opens the file lazily: reading the schema shows at once whether it is a database.
        if (result == SQLITE_OK) result = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) {
            lastError = kelString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result));
            if ((result & 0xFF) == SQLITE_CANTOPEN) lastError.append(kelString(u": ") + text);
            sqlite3_close(handle);
            return 0;
        }
        native.sqlite = handle;
        char* message = nullptr;
        sqlite3_exec(handle, "PRAGMA encoding = \"UTF-8\"", nullptr, nullptr, &message);
        sqlite3_free(message);
        if (unsharedBuild && create) {
            message = nullptr;
            sqlite3_exec(handle, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, &message);
            sqlite3_free(message);
        }
        openFlag = 1;
        EnsureSystemLocationTable();
        return 1;
    }
    if (reachedThroughOdbc(connectionType)) {
        if (!checkDriverInConnectionString(text)) return 0;
        columnCache.clear();
        native.odbc->SetKeepsPrepared(connectionType == connectionTypeMariaDb);
        if (!native.odbc->DriverConnect(text)) {
            lastError = native.odbc->GetLastError();
            return 0;
        }
        if (connectionType == connectionTypeMariaDb && !setMariaDbSession()) {
            native.odbc->Disconnect();
            return 0;
        }
        if (connectionType == connectionTypeMariaDb) readServerCaseRule();
        openFlag = 1;
        EnsureSystemLocationTable();
        return 1;
    }
    return openFlag;
}

std::vector<SqlStatement> kelDatabase::BuildSqlServerCreateStatements(const kelString& name) const {
    std::vector<SqlStatement> statements;
    statements.emplace_back(kelString(u"USE master;"));
    statements.emplace_back(kelString(u"CREATE DATABASE [") + name + u']');
    statements.emplace_back(kelString(u"USE [") + name + u']');
    if (!databaseUserPassword.isEmpty()) {
        SqlStatement login(kelString(u"EXEC sp_addlogin N'keluser', "));
        login.appendText(databaseUserPassword);
        statements.push_back(login);
    }
    statements.emplace_back(kelString(u"sp_grantdbaccess 'keluser' , 'keluser';"));
    statements.emplace_back(kelString(u"sp_addrolemember 'db_owner', 'keluser';"));
    statements.emplace_back(kelString(u"sp_defaultdb 'keluser' , ") + QuoteLiteral(name) + u';');
    return statements;
}

int32_t kelDatabase::CreateDatabase(const kelString& name, const kelString& driver, const kelString& server,
                                    int32_t port, const kelString& user, const kelString& password,
                                    int32_t windowsAuthentication) {
    if (name.isEmpty()) return 0;
    connectionText = name;
    if (connectionType == connectionTypeSqlite) return openConnection(name, true);
    if (!reachedThroughOdbc(connectionType)) return 0;
    kelString text;
    if (dialect == dialectMariaDb) {
        // The name is written into CREATE DATABASE and USE as it stands.
        if (!checkName(name)) return 0;
        text = BuildConnectionString(driver, server, kelString(), port, user, password, 0);
        if (!checkDriverInConnectionString(text)) return 0;
        if (!native.odbc->DriverConnect(text)) {
            lastError = native.odbc->GetLastError();
            return 0;
        }
        const bool created =
            native.odbc->Execute(kelString(u"CREATE DATABASE IF NOT EXISTS ") + name + u" CHARACTER SET utf8mb4");
        if (!created) lastError = native.odbc->GetLastError();
        native.odbc->Disconnect();
        // Connected anew with the database named, so that the driver's catalogue calls see its tables.
        return created ? Open(name, driver, server, port, user, password, 0) : 0;
    }
    if (dialect == dialectSqlServer || dialect == dialectDb2) {
        // The name is written into CREATE DATABASE and USE as it stands.
        if (!checkName(name)) return 0;
        text = BuildConnectionString(driver, server, kelString(dialect == dialectSqlServer ? u"master" : u"SAMPLE"),
                                     port, user, password, windowsAuthentication);
    } else if (dialect == dialectSqlite) {
        // An SQLite driver creates the file when it connects.
        text = BuildConnectionString(driver, server, name, port, user, password, windowsAuthentication);
    } else {
        return 0;
    }
    if (!checkDriverInConnectionString(text)) return 0;
    if (!native.odbc->DriverConnect(text)) {
        lastError = native.odbc->GetLastError();
        return 0;
    }
    if (dialect == dialectDb2) {
        openFlag = native.odbc->Execute(kelString(u"CREATE DATABASE ") + name) ? 1 : 0;
        if (openFlag) EnsureSystemLocationTable();
        return openFlag;
    }
    if (dialect == dialectSqlServer) {
        for (const SqlStatement& statement : BuildSqlServerCreateStatements(name)) {
            native.odbc->Execute(statement.text, statement.parameters);
        }
    }
    openFlag = 1;
    EnsureSystemLocationTable();
    return 1;
}

int32_t kelDatabase::Close() {
    if (!openFlag) return 1;
    clearPreparedStatements();
    columnCache.clear();
    columnCacheSchema = -1;
    if (connectionType == connectionTypeSqlite) {
        native.clearStatements();
        sqlite3_close_v2(native.sqlite);
        native.sqlite = nullptr;
        openFlag = 0;
        transactionBegun = transactionEnded = 0;
        transactionEndedText = kelString();
        return 1;
    }
    if (reachedThroughOdbc(connectionType)) {
        native.odbc->Disconnect();
        openFlag = 0;
        transactionBegun = transactionEnded = 0;
        transactionEndedText = kelString();
        return 1;
    }
    return 0;
}

void* kelDatabase::GetNativeHandle() {
    if (connectionType == connectionTypeSqlite) return native.sqlite;
    if (reachedThroughOdbc(connectionType)) return native.odbc.get();
    return nullptr;
}

void kelDatabase::SetBusyTimeout(int32_t milliseconds) {
    busyTimeoutMs = milliseconds < 0 ? 0 : milliseconds;
    if (native.sqlite) sqlite3_busy_timeout(native.sqlite, busyTimeoutMs);
    if (openFlag && connectionType == connectionTypeMariaDb) setMariaDbLockWait();
}

int32_t kelDatabase::setMariaDbLockWait() {
    // The server counts whole seconds: a wait shorter than one second waits one, none waits none.
    const int32_t seconds = (busyTimeoutMs + 999) / 1000;
    return native.odbc->Execute(kelString(u"SET SESSION innodb_lock_wait_timeout = ") + kelString(seconds)) ? 1 : 0;
}

void kelDatabase::recordSqliteError(int result, const char* message) {
    const kelString engine = kelString::fromUtf8(message ? message : sqlite3_errmsg(native.sqlite));
    // The lock outlasted the wait: the user is told what happened and that trying again may work.
    lastError = isBusy(result) ? kelString(busyText) + u" (" + engine + u")" : engine;
    checkTransactionAfterFailure(true);
}

int32_t kelDatabase::sqliteExec(const kelString& statement) {
    char* message = nullptr;
    const int result = sqlite3_exec(native.sqlite, statement.toUtf8().c_str(), nullptr, nullptr, &message);
    if (result == SQLITE_OK) return 1;
    recordSqliteError(result, message);
    sqlite3_free(message);
    return 0;
}

int32_t kelDatabase::setMariaDbSession() {
    // The layer writes standard SQL: a backslash in a literal is itself (the LIKE escape '\' above all),
    // "||" joins texts, and a value the column cannot hold is an error rather than cut in silence.
    if (!native.odbc->Execute(kelString(u"SET SESSION sql_mode = 'STRICT_TRANS_TABLES,NO_BACKSLASH_ESCAPES,"
                                        u"PIPES_AS_CONCAT,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION'"))) {
        lastError = native.odbc->GetLastError();
        return 0;
    }
    // Table names are written in more than one letter case ("customer" and "Customer"), as SQLite
    // takes them. A server that keeps the case it is given would fail a screen here and there long
    // after the start; so the connection is refused at once, saying what the server needs.
    kelString folding;
    bool isNull = true;
    ODBCConnection::Handle statement = native.odbc->ExecuteQuery(kelString(u"SELECT @@lower_case_table_names"));
    const bool read = statement && native.odbc->FetchNext(statement) && native.odbc->GetText(statement, 0, folding, isNull);
    if (statement) native.odbc->CloseStatement(statement);
    if (!read) {
        lastError = native.odbc->GetLastError();
        return 0;
    }
    if (folding.toInt() == 0) {
        lastError = u"The database server keeps table names in the letter case they are written in "
                    u"(lower_case_table_names=0), which this program cannot work with. Set lower_case_table_names=1 "
                    u"in the [mysqld] section of the server's settings before its databases are made, and restart "
                    u"the server.";
        return 0;
    }
    if (!setMariaDbLockWait()) {
        lastError = native.odbc->GetLastError();
        return 0;
    }
    // Inside a transaction a plain read sees what the other stations have committed by the time it runs,
    // not what stood at the transaction's first read, and no read locks the gaps between rows. A server
    // that writes its binary log as statements cannot log the writes of such transactions; it keeps
    // its default, REPEATABLE READ, where the claims hold as well: what an operation reads to decide
    // its writes after claiming its rows is a locking read (records/RecordClaim.h).
    kelString logged, format;
    ODBCConnection::Handle logging = native.odbc->ExecuteQuery(kelString(u"SELECT @@log_bin, @@binlog_format"));
    const bool known = logging && native.odbc->FetchNext(logging) && native.odbc->GetText(logging, 0, logged, isNull) &&
                       native.odbc->GetText(logging, 1, format, isNull);
    if (logging) native.odbc->CloseStatement(logging);
    if (known && (logged.toInt() == 0 || !format.equalsIgnoreCase(u"STATEMENT")) &&
        !native.odbc->Execute(kelString(u"SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"))) {
        lastError = native.odbc->GetLastError();
        return 0;
    }
    return 1;
}

int32_t kelDatabase::odbcExecute(const kelString& statement, const std::vector<SqlParameter>& parameters) {
    kelString head = statement;
    head.trimLeft();
    // A statement that is not a row's may change the schema: the kept column lists and prepared
    // statements go. Marking or releasing a savepoint changes nothing (a batch of rows marks one
    // before each row).
    const bool marksSavepoint =
        head.startsWith(kelString(u"SAVEPOINT "), false) || head.startsWith(kelString(u"RELEASE SAVEPOINT "), false);
    if (!isRowStatement(head.substring(0, 8).toUtf8()) && !marksSavepoint) {
        forgetColumnCache();
        native.odbc->FreeKeptStatements();
    }
    if (native.odbc->Execute(statement, parameters)) return 1;
    const kelString message = native.odbc->GetLastError();
    forgetColumnCache();
    // A schema build repeated on a server: the index or column is there already, which is what the
    // statement wanted.
    if (head.startsWith(kelString(u"CREATE"), false) && message.contains(kelString(u"already exists on table"), false)) {
        return 1;
    }
    if (head.startsWith(kelString(u"ALTER TABLE"), false) &&
        message.contains(kelString(u"Column names in each table must be unique"), false)) {
        return 1;
    }
    // MariaDB's words for the same.
    if (dialect == dialectMariaDb && head.startsWith(kelString(u"CREATE"), false) &&
        message.contains(kelString(u"Duplicate key name"), true)) {
        return 1;
    }
    if (dialect == dialectMariaDb && head.startsWith(kelString(u"ALTER TABLE"), false) &&
        message.contains(kelString(u"Duplicate column name"), true)) {
        return 1;
    }
    lastError = message;
    checkTransactionAfterFailure(isRowStatement(head.substring(0, 8).toUtf8()));
    return 0;
}

int32_t kelDatabase::Execute(const kelString& statement) { return Execute(statement, {}); }

int32_t kelDatabase::Execute(const kelString& statement, const std::vector<SqlParameter>& parameters) {
    changedRows = -1;
    if (!openFlag || !admitStatement()) return 0;
    if (reachedThroughOdbc(connectionType)) {
        if (!odbcExecute(statement, parameters)) return 0;
        changedRows = native.odbc->GetRowCount();
        return 1;
    }
    if (connectionType != connectionTypeSqlite) return 0;
    if (parameters.empty()) {
        if (!sqliteExec(statement)) return 0;
        changedRows = sqlite3_changes64(native.sqlite);
        // The caller's own COMMIT or ROLLBACK ended the transaction that BeginTransaction began.
        if (transactionBegun && sqlite3_get_autocommit(native.sqlite)) transactionBegun = 0;
        return 1;
    }
    // With values only the first statement of the text runs: it is prepared, bound and stepped. The
    // writes of the records come again and again with other values (a line's update, a stock move):
    // their statements are kept prepared, as the cursors' are; a schema statement is not.
    const std::string text = statement.toUtf8();
    const bool keep = isRowStatement(text);
    sqlite3_stmt* prepared = keep ? native.takeStatement(text) : nullptr;
    int result = prepared ? SQLITE_OK : sqlite3_prepare_v2(native.sqlite, text.c_str(), -1, &prepared, nullptr);
    if (result == SQLITE_OK && prepared) {
        result = bindSqliteParameters(prepared, parameters);
        while (result == SQLITE_OK || result == SQLITE_ROW) result = sqlite3_step(prepared);
    }
    const bool ok = result == SQLITE_DONE || (result == SQLITE_OK && !prepared);
    if (!ok) recordSqliteError(result, nullptr);
    if (ok) changedRows = sqlite3_changes64(native.sqlite);
    if (keep && ok) native.keepStatement(text, prepared);
    else sqlite3_finalize(prepared);
    return ok ? 1 : 0;
}

int32_t kelDatabase::openCursor(ReadOnlyCursor& cursor, const kelString& statement,
                                const std::vector<SqlParameter>& parameters) {
    return cursor.Open(&native, connectionType, statement, parameters);
}
