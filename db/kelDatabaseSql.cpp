// The statements that kelDatabase builds for recordsets and single rows: count, select and paged
// fetch, row load, insert with key and audit columns, update, delete, page delete, and the text dump.
// Every value is bound to a "?" marker; names are checked to be plain identifiers first.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "core/kelDateTime.h"
#include "db/ODBCConnection.h"
#include "db/ReadOnlyCursor.h"
#include "db/SqlNames.h"
#include "db/SqlColumns.h"
#include "db/kelDatabase.h"

using namespace sqlcolumns;

namespace {

// Today as YYYYMMDD and now as HHMMSSmmm, from one clock reading so that the audit texts of one
// statement agree (also across midnight).
void readAuditClock(kelString& date, kelString& time) {
    char stamp[17];
    textTimestampNowMs(stamp);
    const std::u16string units(stamp, stamp + 17);
    date = kelString(units.data(), 8);
    time = kelString(units.data() + 8, 9);
}

}  // namespace

kelString kelDatabase::QuoteLiteral(const kelString& value) const {
    kelString inner = value;
    inner.replaceAll(kelString(u"'"), kelString(u"''"));
    return kelString(dialect == dialectSqlServer ? u"N'" : u"'") + inner + u'\'';
}

void kelDatabase::readServerCaseRule() {
    serverIgnoresCase = 0;
    ODBCConnection::Handle statement = native.odbc->ExecuteQuery(
        kelString(u"SELECT @@collation_database UNION SELECT DISTINCT COLLATION_NAME FROM information_schema.COLUMNS "
                  u"WHERE TABLE_SCHEMA = DATABASE() AND COLLATION_NAME IS NOT NULL"));
    if (!statement) return;
    // The server's collations that ignore case, and only those, are named "..._ci".
    bool all = true, any = false;
    kelString name;
    bool isNull = false;
    while (native.odbc->FetchNext(statement)) {
        if (!native.odbc->GetText(statement, 0, name, isNull)) {
            all = false;
        } else if (!isNull) {
            any = true;
            all = all && name.endsWith(kelString(u"_ci"), false);
        }
    }
    native.odbc->CloseStatement(statement);
    serverIgnoresCase = any && all ? 1 : 0;
}

kelString kelDatabase::BuildWhereClause(const std::vector<RecordsetFilter>& filters,
                                        std::vector<SqlParameter>& parameters) {
    return BuildWhereClause(filters, parameters, {});
}

kelString kelDatabase::BuildWhereClause(const std::vector<RecordsetFilter>& filters,
                                        std::vector<SqlParameter>& parameters,
                                        const std::vector<RecordsetColumn>& tableColumns) {
    return buildWhere(filters, parameters, tableColumns, CandidateUse{});
}

kelString kelDatabase::buildWhere(const std::vector<RecordsetFilter>& filters, std::vector<SqlParameter>& parameters,
                                  const std::vector<RecordsetColumn>& tableColumns, const CandidateUse& use) {
    auto known = [&tableColumns](const kelString& column) -> const RecordsetColumn* {
        for (const RecordsetColumn& entry : tableColumns) {
            if (entry.name.equalsIgnoreCase(column)) return &entry;
        }
        return nullptr;
    };
    kelString text;
    for (size_t i = 0; i < filters.size(); ++i) {
        const RecordsetFilter& filter = filters[i];
        if (i > 0) text.append(u" and ");
        if (!filter.isValid()) {
            text.append(u"1=0");
            continue;
        }
        if (filter.hidesDeletedRows && sqliteForms()) {
            // UPPER(isActive)<>'N', with NULL counted as active, without a call and a new text per
            // row (SQLite folds A-Z only, so 'n' is the one other value it folds to 'N').
            text.append(u"isActive IS NOT ? AND isActive IS NOT ?");
            parameters.push_back(SqlParameter::fromText(kelString(u"N")));
            parameters.push_back(SqlParameter::fromText(kelString(u"n")));
            continue;
        }
        const RecordsetColumn* column = known(filter.column);
        // Case is folded for texts only: UPPER() turns a number into text, and "10" < "9" as text.
        const bool folded = !filter.column.equalsIgnoreCase(u"NativeID") && !(column && column->numeric == 1) &&
                            !(filter.rawValue && isSqlNumber(filter.value));
        if (folded && !filter.rawValue && sqliteForms() && appendFoldedTerm(text, parameters, filter, column, use)) continue;
        // MariaDB's text columns ignore case as they are made (utf8mb4's default collation), and so do
        // its comparisons and LIKE on them: the column as it stands finds what UPPER() on both sides
        // finds, and a plain index answers it. Where a column of the database compares case by case
        // (serverIgnoresCase 0, read at connect) only a case-free value is compared so, on any
        // collation; the order comparisons of other values keep UPPER everywhere, as on SQLite.
        const bool foldedByColumn =
            folded && !filter.rawValue && dialect == dialectMariaDb &&
            (filter.hasCaseFreeValue() ||
             (serverIgnoresCase && (filter.isPattern() || filter.op.compareTo(u"=") == 0 ||
                                    filter.op.compareTo(u"<>") == 0 || filter.op.compareTo(u"!=") == 0)));
        const bool upperColumn = folded && !foldedByColumn;
        const kelString columnText = upperColumn ? kelString(u"UPPER(") + filter.column + u')' : filter.column;
        // The value is folded by the rule that folds the column, the engine's own UPPER: a server's
        // folds every letter ("smíth" is "SMÍTH"), where kelString::toUpper would fold A to Z alone.
        const kelString value = filter.value;
        const kelString placeholder = upperColumn ? kelString(u"UPPER(?)") : kelString(u"?");
        const kelString raw = folded ? kelString(u"UPPER(") + value + u')' : value;
        if (filter.isPattern()) {
            text.append(columnText + u" LIKE ");
            if (filter.rawValue) {
                text.append(raw);
                continue;
            }
            // Wildcards typed by the user are matched as themselves (UPPER leaves "%", "_" and "\" be).
            text.append(placeholder).append(RecordsetFilter::likeEscape);
            parameters.push_back(
                SqlParameter::fromText(RecordsetFilter::likePattern(filter.op, value, dialect == dialectSqlServer)));
            continue;
        }
        if (filter.rawValue && filter.matchKind == RecordsetFilter::numericMatch) {
            const kelString type = dialect == dialectSqlServer ? u" AS FLOAT)" : dialect == dialectSqlite ? u" AS REAL)"
                                                                                                          : u" AS DOUBLE)";
            text.append(kelString(u"CAST(") + filter.column + type + filter.op + u"CAST(" + filter.value + type);
            continue;
        }
        kelString term = columnText + filter.op;
        if (filter.rawValue) {
            term.append(raw);
        } else {
            term.append(placeholder);
            parameters.push_back(SqlParameter::fromText(value));
        }
        // Rows whose column is NULL also differ from the value.
        if (filter.op.compareTo(u"<>") == 0) term = kelString(u"(") + term + u" or " + filter.column + u" IS NULL " + u" )";
        text.append(term);
    }
    return text;
}

// SQLite's own ways to compare ignoring case, which its indexes can answer. LIKE and the collation
// NOCASE fold A-Z alone, as UPPER does on both sides, so each form matches exactly the rows that
// UPPER(column) <op> UPPER(value) matches; a value without letters A-Z is folded by nothing and
// compares as it stands.
//   =, <>, !=   column = ? COLLATE NOCASE (an index made COLLATE NOCASE answers it), or column = ?
//               for a value without letters when an index comparing as stored has the column and none
//               ignoring case (the keys: they hold no letters)
//   <, <=, >, >=  with a case-free value (RecordsetFilter::hasCaseFreeValue: a date, a stamp) column
//               <op> ? as stored, or COLLATE NOCASE where only an index ignoring case has the column;
//               other values keep UPPER: NOCASE orders by lower case, and "_" lies between the two
//   patterns    column LIKE ? ESCAPE '\', with the substring index's candidates when the table has
//               one on the column and the value holds three characters or more; a start that is
//               case-free is the range column >= start AND column < the start's last character
//               moved on by one, which an index comparing as stored answers (LIKE ignores case, and
//               SQLite's LIKE reads only an index that does too)
bool kelDatabase::appendFoldedTerm(kelString& text, std::vector<SqlParameter>& parameters,
                                   const RecordsetFilter& filter, const RecordsetColumn* column,
                                   const CandidateUse& use) const {
    // Only a column known to hold text: with another affinity SQLite would compare numbers.
    if (column == nullptr || column->typeName.isEmpty() || RecordsetColumn::isNumericType(column->typeName)) return false;
    const bool equals = filter.op.compareTo(u"=") == 0;
    const bool differs = filter.op.compareTo(u"<>") == 0 || filter.op.compareTo(u"!=") == 0;
    // Through ODBC the catalogue tells nothing of the indexes; the keys' own compare as stored.
    const bool indexesKnown = connectionType == connectionTypeSqlite;
    const bool foldedIndexOnly = indexesKnown && column->foldedIndex && !column->plainIndex;
    if (filter.isOrderComparison()) {
        if (!filter.hasCaseFreeValue()) return false;
        text.append(filter.column + filter.op + u'?' + (foldedIndexOnly ? u" COLLATE NOCASE" : u""));
        parameters.push_back(SqlParameter::fromText(filter.value));
        return true;
    }
    if (filter.isPrefixPattern() && filter.hasCaseFreeValue() && !foldedIndexOnly) {
        // Every text is at least the empty one.
        parameters.push_back(SqlParameter::fromText(filter.value));
        if (filter.value.isEmpty()) {
            text.append(filter.column + u">=?");
            return true;
        }
        kelString after = filter.value;
        after.setCharAt(after.length() - 1, static_cast<char16_t>(after.charAt(after.length() - 1) + 1));
        text.append(filter.column + u">=? AND " + filter.column + u"<?");
        parameters.push_back(SqlParameter::fromText(after));
        return true;
    }
    if (equals || differs) {
        bool letters = false;
        for (int32_t k = 0; k < filter.value.length() && !letters; ++k) {
            const char16_t c = filter.value.charAt(k);
            letters = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        }
        const bool asStored = !letters && (!indexesKnown || (column->plainIndex && !column->foldedIndex));
        const kelString compare = kelString(equals ? u" = ?" : u" <> ?") + (asStored ? u"" : u" COLLATE NOCASE");
        // Rows whose column is NULL also differ from the value, for "<>" (as the UPPER form writes it).
        if (filter.op.compareTo(u"<>") == 0)
            text.append(kelString(u"(") + filter.column + compare + u" or " + filter.column + u" IS NULL  )");
        else
            text.append(filter.column + compare);
        parameters.push_back(SqlParameter::fromText(filter.value));
        return true;
    }
    if (!filter.isPattern()) return false;
    text.append(filter.column + u" LIKE ?" + RecordsetFilter::likeEscape);
    parameters.push_back(SqlParameter::fromText(RecordsetFilter::likePattern(filter.op, filter.value)));
    // The substring index needs three characters in a row to look anything up: a value of fewer is
    // left to the term above alone. Asked for the value as a phrase, it finds the rows holding its
    // characters one after another in the column from its trigrams alone (its LIKE would read each
    // row's text as well); those are a wider set than the term's rows (it folds more than A-Z, and
    // finds the value wherever it lies), so the term decides.
    int32_t characters = 0;
    for (int32_t k = 0; k < filter.value.length(); ++k)
        if (filter.value.charAt(k) < 0xDC00 || filter.value.charAt(k) > 0xDFFF) ++characters;
    if (column->substringIndex.isEmpty() || characters < 3 || !use.written) return true;
    kelString phrase = filter.value;
    phrase.replaceAll(kelString(u"\""), kelString(u"\"\""));
    const kelString candidates =
        kelString(u"SELECT rowid FROM ") + column->substringIndex + u" WHERE " + filter.column + u" MATCH ?";
    const SqlParameter quoted = SqlParameter::fromText(kelString(u"\"") + phrase + u'"');
    text.append(kelString(u" AND NativeID IN (") + candidates + u')');
    parameters.push_back(quoted);
    if (use.probes) {
        use.probes->emplace_back(candidates);
        use.probes->back().parameters.push_back(quoted);
    }
    return true;
}

kelString kelDatabase::BuildOrderPart(const Recordset& recordset) const {
    if (!recordset.distinctClause.isEmpty()) {
        // Distinct rows are unique in the clause itself, so it orders them completely.
        return kelString(u" ORDER BY ") + recordset.distinctClause + u" DESC";
    }
    // NativeID follows the order columns in the same direction, so that equal order values keep one
    // fixed order and no row repeats or drops out between pages.
    if (recordset.orderColumn.isEmpty()) {
        kelString text(u" ORDER BY lastupdatedate DESC, lastupdatetime DESC");
        if (recordset.hasNativeId) text.append(u", NativeID DESC");
        return text;
    }
    const kelString direction(recordset.ascending ? u" ASC" : u" DESC");
    kelString text = kelString(u" ORDER BY ") + recordset.orderColumn + direction;
    if (recordset.hasNativeId && !recordset.orderColumn.equalsIgnoreCase(u"NativeID")) {
        text.append(kelString(u", NativeID") + direction);
    }
    return text;
}

kelString kelDatabase::BuildPagingPart(int64_t firstRow, int64_t count) const {
    if (reachedThroughOdbc(connectionType) && dialect == dialectSqlServer) {
        return kelString(u" OFFSET ") + kelString(static_cast<long long>(firstRow)) + u" ROWS FETCH NEXT " +
               kelString(static_cast<long long>(count)) + u" ROWS ONLY";
    }
    return kelString(u" LIMIT ") + kelString(static_cast<long long>(count)) + u" OFFSET " +
           kelString(static_cast<long long>(firstRow));
}

int32_t kelDatabase::PrepareAppendRecordset(int32_t id, const kelString& table) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !admitStatement() || !checkName(table)) return 0;
    std::vector<RecordsetColumn> columns = GetTableColumns(table);
    if (columns.empty()) {
        noColumnsText(table, lastError);
        return 0;
    }
    recordset->open = 1;
    recordset->readOnly = 0;
    recordset->distinctClause = kelString();
    recordset->rowCount = 0;
    recordset->currentRow = 0;
    recordset->tableName = table;
    recordset->selectText = kelString(Recordset::newRecordsetText);
    recordset->selectParameters.clear();
    recordset->columns = std::move(columns);
    recordset->insertPlan.reset();
    recordset->keys.active = 0;
    return 1;
}

int32_t kelDatabase::LoadRow(const kelString& table, int32_t, int32_t, const kelString& key, ColumnValueList& pairs) {
    if (pairs.empty() || !admitStatement() || !checkName(table)) return 0;
    SqlStatement statement(kelString(u"select * from ") + table + u" where keluid=");
    statement.appendText(key);
    ReadOnlyCursor cursor;
    if (!openCursor(cursor, statement.text, statement.parameters)) {
        lastError = cursor.GetLastError();
        return 0;
    }
    if (!cursor.FetchNext()) return 0;
    for (ColumnValue& pair : pairs) pair.value = cursor.GetValue(pair.column);
    return 1;
}

int32_t kelDatabase::UpdateRow(int32_t id, const kelString& table, int32_t, const kelString& key,
                               const ColumnValueList& pairs) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || !checkName(table)) return 0;
    for (const ColumnValue& pair : pairs) {
        if (!isAuditColumnOnUpdate(pair.column) && !checkName(pair.column)) return 0;
    }
    kelString date, time;
    readAuditClock(date, time);
    SqlStatement statement(kelString(u"UPDATE ") + table + u" SET lastupdatedate=");
    statement.appendText(date).append(u",lastupdatetime=").appendText(time).append(u",updatedatetime=");
    statement.appendText(date + time);
    for (const ColumnValue& pair : pairs) {
        if (isAuditColumnOnUpdate(pair.column)) continue;
        statement.append(kelString(u",") + pair.column + u'=');
        if (isNumericColumn(*recordset, pair.column)) statement.appendNumber(pair.value);
        else statement.appendText(pair.value);
    }
    statement.append(u" WHERE keluid=").appendText(key);
    return Execute(statement);
}

int32_t kelDatabase::FindHeldValues(int32_t id, const kelString& table, const kelString& key,
                                   const ColumnValueList& pairs, std::vector<uint8_t>& held) {
    held.assign(pairs.size(), 0);
    Recordset* recordset = findRecordset(id);
    // An equality that is exact as stored: SQLite's IS with the column's type applied to the value as
    // on a write; MariaDB's <=> on the bytes of a text (its own text comparisons ignore case and
    // trailing spaces). Elsewhere nothing is known to be held.
    const bool sqlite = dialect == dialectSqlite;
    if (!recordset || !checkName(table) || (!sqlite && dialect != dialectMariaDb)) return 1;
    SqlStatement statement(kelString(u"SELECT "));
    std::vector<size_t> asked;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const ColumnValue& pair = pairs[i];
        // Stamped by every write, or never written by one.
        if (isAuditColumnOnUpdate(pair.column)) {
            held[i] = 1;
            continue;
        }
        if (!checkName(pair.column)) continue;
        if (!asked.empty()) statement.append(u",");
        const bool numeric = isNumericColumn(*recordset, pair.column);
        if (sqlite) statement.append(pair.column + u" IS ");
        else if (numeric) statement.append(pair.column + u" <=> ");
        else statement.append(kelString(u"BINARY ") + pair.column + u" <=> ");
        if (numeric) {
            statement.appendNumber(pair.value);
        } else {
            statement.appendText(pair.value);
            // Exact even where a column was declared to ignore case.
            if (sqlite) statement.append(u" COLLATE BINARY");
        }
        asked.push_back(i);
    }
    if (asked.empty()) return 1;
    statement.append(kelString(u" FROM ") + table + u" WHERE keluid=").appendText(key);
    ReadOnlyCursor cursor;
    if (!openCursor(cursor, statement.text, statement.parameters) || !cursor.FetchNext()) return 0;
    for (size_t i = 0; i < asked.size(); ++i) {
        held[asked[i]] = cursor.GetValueAt(static_cast<int32_t>(i)).toLong() == 1 ? 1 : 0;
    }
    return 1;
}

int32_t kelDatabase::DeleteRow(int32_t, const kelString& table, int32_t, int32_t, const kelString& key) {
    if (!checkName(table)) return 0;
    SqlStatement statement(kelString(u"DELETE FROM ") + table + u" WHERE keluid=");
    statement.appendText(key);
    return Execute(statement);
}

int32_t kelDatabase::DeletePage(int32_t id, int64_t firstRow, int64_t count) {
    Recordset* recordset = findRecordset(id);
    if (!recordset || firstRow < 0) return 0;
    if (count <= 0 || recordset->isNewRecordset()) return 1;
    if (!checkName(recordset->tableName)) return 0;
    if (!recordset->orderColumn.isEmpty() && !checkName(recordset->orderColumn)) return 0;
    return Execute(BuildDeletePageStatement(*recordset, firstRow, count), recordset->selectParameters);
}

kelString kelDatabase::BuildDeletePageStatement(const Recordset& recordset, int64_t firstRow, int64_t count) const {
    // The page is the one the select shows: same order (SQL Server also needs one for OFFSET).
    return kelString(u"DELETE FROM ") + recordset.tableName + u" WHERE keluid IN ( SELECT keluid FROM (" +
           recordset.selectText + BuildOrderPart(recordset) + BuildPagingPart(firstRow, count) + u") foo );";
}

int32_t kelDatabase::ExportToTextFile(const kelString& fileName) {
    if (!openFlag) return 0;
    // Created here and only here (never over an existing file), readable by the user alone: the dump
    // holds every table.
    const int descriptor = ::open(fileName.toUtf8().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) return 0;
    FILE* file = fdopen(descriptor, "wb");
    if (!file) {
        ::close(descriptor);
        return 0;
    }
    bool written = true;
    auto writeText = [&](const kelString& text) {
        kelString lines = text;
        lines.replaceAll(kelString(u"\n"), kelString(u"\r\n"));
        const std::string bytes = lines.toUtf8();
        if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) written = false;
    };
    for (const kelString& table : GetTableNames()) {
        writeText(kelString(u"{Type:Table,TableName:") + table + u"}\n");
        const std::vector<RecordsetColumn> columns = GetTableColumns(table);
        if (columns.empty()) continue;
        kelString header = kelString(u"{Type:Columns,TableName:") + table;
        kelString select(u"SELECT ");
        bool plainNames = isSqlIdentifier(table);
        for (size_t i = 0; i < columns.size(); ++i) {
            header.append(kelString(u",ColumnName:") + columns[i].name);
            if (i > 0) select.append(u',');
            select.append(columns[i].name);
            plainNames = plainNames && isSqlIdentifier(columns[i].name);
        }
        writeText(header + u"}\n");
        select.append(kelString(u" FROM ") + table);
        ReadOnlyCursor cursor;
        if (!plainNames) {
            lastError = kelString(u"Invalid SQL name: ") + table;
        } else if (!openCursor(cursor, select)) {
            lastError = cursor.GetLastError();
        } else {
            while (cursor.FetchNext()) {
                kelString line = kelString(u"{Type:RowValues,TableName:") + table;
                for (size_t i = 0; i < columns.size(); ++i) {
                    line.append(kelString(u",") + columns[i].name + u':' + cursor.GetValueAt(static_cast<int32_t>(i)));
                }
                writeText(line + u"}\n");
            }
        }
        writeText(kelString(u"\n\n"));
    }
    if (std::fclose(file) != 0) written = false;
    return written ? 1 : 0;
}

