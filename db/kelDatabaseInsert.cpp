// IDatabase::InsertRow of kelDatabase: a new row with its key and audit columns. A recordset keeps its
// insert prepared (RecordsetInsertPlan), so that a row costs what the engine's own insert costs: the
// statement text and the way each value is bound are worked out once, for the first row; every row
// after it only binds its values and runs. The statement, the values written, the key, the NativeID
// given back and every error text are those of building and running the statement afresh.
#include <sqlite3.h>

#include <cmath>

#include "core/kelDateTime.h"
#include "db/ReadOnlyCursor.h"
#include "db/SqlColumns.h"
#include "db/kelDatabase.h"

using namespace sqlcolumns;

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The number a value of a numeric column is bound as: the text read as a double, printed with six
// decimals and read back (SqlParameter::fromNumberText). For plain decimals that a double holds to six
// places (at most 9 digits before the point and 6 after it, or an integer of at most 15 digits) that
// round trip gives the double of the text itself, which is far cheaper to get; anything else takes
// the round trip.
double boundNumber(const kelString& value) {
    const std::u16string_view text = value.view();
    size_t i = 0;
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
    size_t whole = 0, fraction = 0, leadingZeros = 0;
    bool point = false, plain = true;
    double magnitude = 0.0, scale = 1.0;
    for (; i < text.size() && plain; ++i) {
        const char16_t c = text[i];
        if (c == u'.' && !point) {
            point = true;
        } else if (isDigit(c)) {
            if (point) {
                ++fraction;
                scale *= 10.0;
            } else if (whole == 0 && c == u'0') {
                ++leadingZeros;
            } else {
                ++whole;
            }
            magnitude = magnitude * 10.0 + double(c - u'0');
        } else {
            plain = false;
        }
    }
    const bool fits = (whole <= 9 && fraction <= 6) || (fraction == 0 && whole <= 15);
    if (!plain || !fits || (whole + fraction + leadingZeros) == 0) return SqlParameter::fromNumberText(value).number;
    // magnitude holds at most 15 significant digits exactly, and one division by a power of ten of
    // at most 10^6 rounds correctly: the result is the double nearest to the decimal text.
    const double result = magnitude / scale;
    if (result == 0.0) return 0.0;  // "-0" is stored as 0, as its six-decimal text shows it
    return negative ? -result : result;
}

// UTF-8 of a value as SQLite would make it from the UTF-16 text. False for a text holding surrogates,
// which is then bound as UTF-16 so that SQLite's own conversion stays the one that counts.
bool toUtf8(const kelString& value, std::string& out) {
    out.clear();
    for (char16_t c : value.view()) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            return false;
        } else {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return true;
}

// The empty text, never a null pointer: SQLite binds a null pointer as NULL.
constexpr const char* emptyText = "";

// The 17-digit stamp and the key: stamp + the insert counter's low 32 bits as a signed number.
void makeKey(RecordsetInsertPlan& plan, int64_t insertCounter) {
    textTimestampNowMs(plan.stamp);
    std::copy(plan.stamp, plan.stamp + 17, plan.key);
    int32_t counter = static_cast<int32_t>(static_cast<uint32_t>(insertCounter));
    char digits[12];
    int n = 0;
    const bool negative = counter < 0;
    uint32_t magnitude = negative ? uint32_t(0) - uint32_t(counter) : uint32_t(counter);
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    int length = 17;
    if (negative) plan.key[length++] = '-';
    while (n > 0) plan.key[length++] = digits[--n];
    plan.keyLength = length;
}

kelString asciiText(const char* bytes, int32_t count) {
    std::u16string units(bytes, bytes + count);
    return kelString(std::u16string_view(units));
}

}  // namespace

RecordsetInsertPlan* kelDatabase::insertPlanFor(Recordset& recordset, const kelString& table,
                                                const ColumnValueList& pairs) {
    RecordsetInsertPlan* plan = recordset.insertPlan.get();
    if (plan && plan->pairColumns.size() == pairs.size() && plan->table.view() == table.view()) {
        bool same = true;
        for (size_t i = 0; i < pairs.size() && same; ++i) same = plan->pairColumns[i].view() == pairs[i].column.view();
        if (same) return plan;
    }
    recordset.insertPlan.reset();
    for (auto kept = keptInsertPlans.rbegin(); kept != keptInsertPlans.rend(); ++kept) {
        const RecordsetInsertPlan& candidate = **kept;
        if (candidate.pairColumns.size() != pairs.size() || candidate.table.view() != table.view()) continue;
        bool same = true;
        for (size_t i = 0; i < pairs.size() && same; ++i) same = candidate.pairColumns[i].view() == pairs[i].column.view();
        if (!same) continue;
        recordset.insertPlan = std::move(*kept);
        keptInsertPlans.erase(std::next(kept).base());
        return recordset.insertPlan.get();
    }
    if (!checkName(table)) return nullptr;
    for (const ColumnValue& pair : pairs) {
        if (!isAuditColumnOnInsert(pair.column) && !checkName(pair.column)) return nullptr;
    }
    auto made = std::make_unique<RecordsetInsertPlan>();
    made->table = table;
    made->texts.resize(pairs.size());
    for (const ColumnValue& pair : pairs) {
        made->pairColumns.push_back(pair.column);
        if (isAuditColumnOnInsert(pair.column)) made->bindings.push_back(RecordsetInsertPlan::skipped);
        else if (isNumericColumn(recordset, pair.column)) made->bindings.push_back(RecordsetInsertPlan::number);
        else made->bindings.push_back(RecordsetInsertPlan::text);
    }
    recordset.insertPlan = std::move(made);
    return recordset.insertPlan.get();
}

kelString kelDatabase::buildInsertText(const RecordsetInsertPlan& plan, const ColumnValueList& pairs) const {
    kelString text = kelString(u"INSERT INTO ") + plan.table +
                     u"(keluid, lastupdatedate,lastupdatetime,updatedatetime,locationid,isactive,createddate";
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (plan.bindings[i] != RecordsetInsertPlan::skipped) text.append(kelString(u",") + pairs[i].column);
    }
    if (plan.nativeId == RecordsetInsertPlan::returned && dialect == dialectSqlServer) text.append(u") OUTPUT INSERTED.NativeID");
    else text.append(u")");
    text.append(u" VALUES(?,?,?,?,?,?,?");
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (plan.bindings[i] != RecordsetInsertPlan::skipped) text.append(u",?");
    }
    text.append(u")");
    if (plan.nativeId == RecordsetInsertPlan::returned) {
        if (dialect == dialectDb2) text = kelString(u"SELECT NativeID FROM FINAL TABLE (") + text + u")";
        else if (dialect == dialectSqlite) text.append(u" RETURNING NativeID");
    }
    return text;
}

int32_t kelDatabase::prepareInsert(RecordsetInsertPlan& plan, const ColumnValueList& pairs) {
    if (plan.insert.isPrepared()) return 1;
    // How the new row's NativeID is learnt: on SQLite an INTEGER PRIMARY KEY NativeID is the rowid; a
    // NativeID of another kind is read back by key. On ODBC the insert gives it back itself where the
    // server can (OUTPUT, FINAL TABLE), else it is read back by key too. (MariaDB's INSERT ... RETURNING
    // is not used: its driver waits without end for the answer to one that a trigger refuses.)
    plan.nativeId = RecordsetInsertPlan::none;
    for (const RecordsetColumn& column : GetTableColumns(plan.table)) {
        if (!column.name.equalsIgnoreCase(u"NativeID")) continue;
        if (connectionType == connectionTypeSqlite) {
            plan.nativeId = column.primaryKey && column.typeName.equalsIgnoreCase(u"INTEGER")
                                ? RecordsetInsertPlan::rowid
                                : RecordsetInsertPlan::readBack;
        } else if (dialect == dialectSqlServer || dialect == dialectDb2) {
            plan.nativeId = RecordsetInsertPlan::returned;
        } else {
            // An SQLite driver runs an insert as no query, RETURNING or not; the connection's last
            // rowid is the new row's NativeID.
            // (Only for a number column: the layer's tables make NativeID the integer key, the rowid.)
            plan.nativeId = dialect == dialectSqlite && column.numeric == 1 ? RecordsetInsertPlan::lastRowid
                                                                            : RecordsetInsertPlan::readBack;
        }
    }
    if (!plan.insert.prepare(&native, connectionType, buildInsertText(plan, pairs))) {
        if (connectionType == connectionTypeSqlite) {
            recordSqliteError(sqlite3_errcode(native.sqlite), nullptr);
        } else {
            lastError = native.odbc->GetLastError();
            checkTransactionAfterFailure(true);
        }
        return 0;
    }
    if (plan.nativeId == RecordsetInsertPlan::readBack) {
        // A failed read-back only leaves the NativeID empty, as the statement's missing row would.
        plan.readBackStatement.prepare(&native, connectionType,
                                       kelString(u"SELECT NativeID FROM ") + plan.table + u" WHERE keluid=?");
    } else if (plan.nativeId == RecordsetInsertPlan::lastRowid) {
        plan.readBackStatement.prepare(&native, connectionType, kelString(u"SELECT last_insert_rowid()"));
    }
    return 1;
}

int32_t kelDatabase::InsertRow(int32_t id, const kelString& table, const ColumnValueList& pairs, int64_t& outValue,
                               kelString& outKey, kelString& outNativeId) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !admitStatement()) return 0;
    RecordsetInsertPlan* plan = insertPlanFor(*recordset, table, pairs);
    if (!plan) return 0;
    ++insertCounter;
    if (!openFlag || (connectionType != connectionTypeSqlite && !reachedThroughOdbc(connectionType))) return 0;
    if (!prepareInsert(*plan, pairs)) return 0;
    // Another station's connection counts its inserts too: in the same millisecond both may make the
    // same key, and the second insert then meets the first one's row. That key is taken; the counter
    // moves on and the row is inserted under the next (a few times at most).
    int32_t ok = 0;
    for (int attempt = 0;; ++attempt) {
        makeKey(*plan, insertCounter);
        ok = connectionType == connectionTypeSqlite ? insertSqlite(*plan, pairs, outNativeId)
                                                    : insertOdbc(*plan, pairs, outNativeId);
        if (ok || attempt == 4 || !lastError.contains(kelString(u"keluid"), false) ||
            !(lastError.contains(kelString(u"UNIQUE constraint failed"), false) ||
              lastError.contains(kelString(u"Duplicate entry"), false)))
            break;
        ++insertCounter;
    }
    if (!ok) return 0;
    outValue = -1;
    outKey = asciiText(plan->key, plan->keyLength);
    return 1;
}

int32_t kelDatabase::insertSqlite(RecordsetInsertPlan& plan, const ColumnValueList& pairs, kelString& outNativeId) {
    sqlite3_stmt* statement = plan.insert.sqlite();
    // key, date, time, stamp, "1", "Y", date: all bound from the plan's own bytes.
    sqlite3_bind_text(statement, 1, plan.key, plan.keyLength, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, plan.stamp, 8, SQLITE_STATIC);
    sqlite3_bind_text(statement, 3, plan.stamp + 8, 9, SQLITE_STATIC);
    sqlite3_bind_text(statement, 4, plan.stamp, 17, SQLITE_STATIC);
    sqlite3_bind_text(statement, 5, "1", 1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 6, "Y", 1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 7, plan.stamp, 8, SQLITE_STATIC);
    int position = 8;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (plan.bindings[i] == RecordsetInsertPlan::skipped) continue;
        if (plan.bindings[i] == RecordsetInsertPlan::number) {
            sqlite3_bind_double(statement, position++, boundNumber(pairs[i].value));
        } else if (toUtf8(pairs[i].value, plan.texts[i])) {
            const std::string& bytes = plan.texts[i];
            sqlite3_bind_text(statement, position++, bytes.empty() ? emptyText : bytes.data(), int(bytes.size()),
                              SQLITE_STATIC);
        } else {
            const kelString& value = pairs[i].value;
            sqlite3_bind_text16(statement, position++, value.getBuffer(), value.length() * int(sizeof(char16_t)),
                                SQLITE_TRANSIENT);
        }
    }
    const int result = sqlite3_step(statement);
    if (result != SQLITE_DONE) {
        // The error is taken before the reset, which would report it once more.
        recordSqliteError(result, nullptr);
        sqlite3_reset(statement);
        return 0;
    }
    sqlite3_reset(statement);
    if (plan.nativeId == RecordsetInsertPlan::rowid) {
        outNativeId = kelString(static_cast<long long>(sqlite3_last_insert_rowid(native.sqlite)));
    } else if (plan.nativeId == RecordsetInsertPlan::readBack && plan.readBackStatement.isPrepared()) {
        sqlite3_stmt* readBack = plan.readBackStatement.sqlite();
        sqlite3_bind_text(readBack, 1, plan.key, plan.keyLength, SQLITE_STATIC);
        if (sqlite3_step(readBack) == SQLITE_ROW) {
            const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(readBack, 0));
            kelString value = text ? kelString(text, sqlite3_column_bytes16(readBack, 0) / int(sizeof(char16_t)))
                                   : kelString();
            value.trim();
            outNativeId = value;
        }
        sqlite3_reset(readBack);
    }
    return 1;
}

int32_t kelDatabase::insertOdbc(RecordsetInsertPlan& plan, const ColumnValueList& pairs, kelString& outNativeId) {
    std::vector<SqlParameter> values;
    values.reserve(pairs.size() + 7);
    const kelString key = asciiText(plan.key, plan.keyLength), date = asciiText(plan.stamp, 8);
    for (const kelString& fixed : {key, date, asciiText(plan.stamp + 8, 9), asciiText(plan.stamp, 17),
                                   kelString(u"1"), kelString(u"Y"), date}) {
        values.push_back(SqlParameter::fromText(fixed));
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (plan.bindings[i] == RecordsetInsertPlan::number) values.push_back(SqlParameter::fromNumberText(pairs[i].value));
        else if (plan.bindings[i] == RecordsetInsertPlan::text) values.push_back(SqlParameter::fromText(pairs[i].value));
    }
    ODBCConnection& odbc = *native.odbc;
    if (!odbc.ExecutePrepared(plan.insert.odbc(), values)) {
        lastError = odbc.GetLastError();
        forgetColumnCache();
        checkTransactionAfterFailure(true);
        return 0;
    }
    if (plan.nativeId == RecordsetInsertPlan::returned) {
        bool isNull = false;
        kelString value;
        if (odbc.FetchNext(plan.insert.odbc()) && odbc.GetText(plan.insert.odbc(), 0, value, isNull)) {
            value.trim();
            outNativeId = value;
        }
        // An insert whose result stays open would count as a statement still running.
        odbc.CloseCursor(plan.insert.odbc());
    } else if (plan.nativeId != RecordsetInsertPlan::none && plan.readBackStatement.isPrepared()) {
        bool isNull = false;
        kelString value;
        std::vector<SqlParameter> byKey;
        if (plan.nativeId == RecordsetInsertPlan::readBack) byKey.push_back(SqlParameter::fromText(key));
        if (odbc.ExecutePrepared(plan.readBackStatement.odbc(), byKey) &&
            odbc.FetchNext(plan.readBackStatement.odbc()) &&
            odbc.GetText(plan.readBackStatement.odbc(), 0, value, isNull)) {
            value.trim();
            outNativeId = value;
        }
        odbc.CloseCursor(plan.readBackStatement.odbc());
    }
    return 1;
}

void kelDatabase::recordsetClosing(Recordset& recordset) {
    constexpr size_t keptPlans = 8;
    if (!recordset.insertPlan || !recordset.insertPlan->insert.isPrepared()) return;
    if (keptInsertPlans.size() >= keptPlans) keptInsertPlans.erase(keptInsertPlans.begin());
    keptInsertPlans.push_back(std::move(recordset.insertPlan));
}

void kelDatabase::clearPreparedStatements() {
    keptInsertPlans.clear();
    for (auto& recordset : recordsets) {
        recordset->insertPlan.reset();
        recordset->keys.page.clear();
        recordset->keys.pageMarkers = 0;
    }
}
