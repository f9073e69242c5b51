#include "gui/grids/kelGridColumn.h"

#include <algorithm>

#include "db/ReadOnlyCursor.h"
#include "db/SqlNames.h"
#include "db/SqlStatement.h"
#include "db/kelDatabase.h"
#include "gui/platform/kelApplication.h"

namespace {

bool holdsLetters(const kelString& text) {
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
    }
    return false;
}

// The text of the row: the display columns' values, one space between (a column the row lacks adds
// nothing).
kelString displayText(ReadOnlyCursor& cursor, const std::vector<kelString>& parts) {
    kelString text;
    for (const kelString& part : parts) {
        kelString value;
        if (!cursor.GetValue(value, part)) continue;
        if (!text.isEmpty()) text.append(u' ');
        text.append(value);
    }
    return text;
}

// The active rows of the table, as a recordset shows them, with the key compared as the condition
// says (the marker bound to the key).
bool openRows(ReadOnlyCursor& cursor, const kelString& table, const kelString& condition, const kelString& key) {
    auto* database = dynamic_cast<kelDatabase*>(getApplication().getDatabase());
    if (database == nullptr || !database->IsOpen()) return false;
    SqlStatement query(kelString(u"SELECT * FROM ") + table + u" WHERE ");
    if (!condition.isEmpty()) {
        query.append(condition);
        query.parameters.push_back(SqlParameter::fromText(key));
        query.append(u" AND ");
    }
    query.append(u"(isActive IS NULL OR UPPER(isActive) <> 'N')");
    return cursor.Open(database->GetNativeConnection(), database->GetConnectionType(), query) != 0;
}

} // namespace

const kelString* kelGridColumn::lookupText(const kelString& key) const {
    for (size_t i = 0; i < lookupValues.size(); ++i) {
        if (i == lookupPairsBeforeTable) {
            if (const kelString* text = tableText(key)) return text;
        }
        if (lookupValues[i].name.equalsIgnoreCase(key)) return &lookupValues[i].value;
    }
    return lookupPairsBeforeTable >= lookupValues.size() ? tableText(key) : nullptr;
}

const kelString* kelGridColumn::tableText(const kelString& key) const {
    if (lookupTable.isEmpty() || key.isEmpty() || !isSqlIdentifier(lookupTable) || !isSqlIdentifier(lookupKeyColumn))
        return nullptr;
    kelString folded = key;
    folded.toUpper();
    const std::u16string asked(folded.view());
    if (auto known = lookupRows.find(asked); known != lookupRows.end()) return known->second ? &*known->second : nullptr;
    std::optional<kelString>& answer = lookupRows[asked];
    std::vector<kelString> parts;
    lookupDisplayColumns.tokenize(parts, kelString(u"+"));
    // The key as stored, through the key column's index; a key with letters in another case as SQLite
    // compares ignoring case (a server's comparison ignores it already).
    std::vector<kelString> conditions{lookupKeyColumn + u" = ?"};
    auto* database = dynamic_cast<kelDatabase*>(getApplication().getDatabase());
    if (holdsLetters(key) && database && database->GetDialect() == dialectSqlite)
        conditions.push_back(lookupKeyColumn + u" = ? COLLATE NOCASE");
    for (const kelString& condition : conditions) {
        ReadOnlyCursor cursor;
        if (!openRows(cursor, lookupTable, condition, key)) return nullptr;
        if (cursor.FetchNext()) {
            answer = displayText(cursor, parts);
            return &*answer;
        }
    }
    return nullptr;
}

std::vector<kelProperty> kelGridColumn::allLookupPairs() const {
    const auto before = static_cast<std::ptrdiff_t>(std::min(lookupPairsBeforeTable, lookupValues.size()));
    std::vector<kelProperty> pairs(lookupValues.begin(), lookupValues.begin() + before);
    IDatabase* database = getApplication().getDatabase();
    int32_t handle = 0;
    if (!lookupTable.isEmpty() && database && database->RecordsetNew(handle)) {
        if (database->RecordsetOpen(handle, lookupTable, kelString(), 1) && database->RecordsetMoveFirst(handle)) {
            std::vector<kelString> parts;
            lookupDisplayColumns.tokenize(parts, kelString(u"+"));
            do {
                kelProperty pair;
                if (!database->RecordsetGetValue(handle, lookupKeyColumn, pair.name) || pair.name.isEmpty()) continue;
                for (const kelString& part : parts) {
                    kelString value;
                    if (!database->RecordsetGetValue(handle, part, value)) continue;
                    if (!pair.value.isEmpty()) pair.value.append(u' ');
                    pair.value.append(value);
                }
                pairs.push_back(pair);
            } while (database->RecordsetMoveNext(handle));
        }
        database->RecordsetClose(handle);
    }
    pairs.insert(pairs.end(), lookupValues.begin() + before, lookupValues.end());
    return pairs;
}
