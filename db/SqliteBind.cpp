/*
 * Moves values between the layer and SQLite: parameters go in by kind, column values come out as
 * trimmed text. Reading widens ASCII bytes itself and leaves the rest to SQLite's UTF-16
 * conversion. RecordsetRow::readSqlite repeats the ASCII test and the trimming, so a change to
 * either belongs in both places, or a value would depend on the way it was read.
 */
#include "db/SqliteBind.h"

#include <sqlite3.h>

int bindSqliteParameters(sqlite3_stmt* statement, const std::vector<SqlParameter>& parameters) {
    for (size_t i = 0; i < parameters.size(); ++i) {
        const SqlParameter& parameter = parameters[i];
        const int position = static_cast<int>(i + 1);
        int result = SQLITE_OK;
        if (parameter.kind == SqlParameter::Kind::Number) {
            result = sqlite3_bind_double(statement, position, parameter.number);
        } else if (parameter.kind == SqlParameter::Kind::Integer) {
            result = sqlite3_bind_int64(statement, position, parameter.integer);
        } else {
            // The length is in bytes, not characters: "abc" passes 6.
            result = sqlite3_bind_text16(statement, position, parameter.text.getBuffer(),
                                         parameter.text.length() * static_cast<int>(sizeof(char16_t)), SQLITE_TRANSIENT);
        }
        // The markers before the failed one keep their new values, so the caller must not step the
        // statement then.
        if (result != SQLITE_OK) return result;
    }
    return SQLITE_OK;
}

kelString sqliteColumnValue(sqlite3_stmt* statement, int column) {
    kelString value;
    readSqliteColumnValue(statement, column, value);
    return value;
}

void readSqliteColumnValue(sqlite3_stmt* statement, int column, kelString& value) {
    // Most stored texts are ASCII, which widens as it is; SQLite's own conversion takes the rest
    // (and a blob, whose bytes it reads as UTF-16 text).
    // The value itself, read without the statement's checks on every call (one connection, one
    // thread).
    sqlite3_value* stored = sqlite3_column_value(statement, column);
    if (stored != nullptr && sqlite3_value_type(stored) != SQLITE_BLOB) {
        const auto* utf8 = sqlite3_value_text(stored);
        // Asked after the text, since that call may convert the value and so change its length.
        const int bytes = sqlite3_value_bytes(stored);
        bool ascii = utf8 != nullptr;
        for (int i = 0; ascii && i < bytes; ++i) ascii = utf8[i] < 0x80;
        if (ascii) {
            // Only spaces go, tabs stay; a text of spaces alone ends with first equal to end and
            // gives an empty value.
            int first = 0, end = bytes;
            while (first < end && utf8[first] == ' ') ++first;
            while (end > first && utf8[end - 1] == ' ') --end;
            char16_t shortText[256];
            std::u16string longText;
            char16_t* wide = shortText;
            if (end - first > 256) {
                longText.resize(static_cast<size_t>(end - first));
                wide = longText.data();
            }
            for (int i = first; i < end; ++i) wide[i - first] = static_cast<char16_t>(utf8[i]);
            value.assign(std::u16string_view(wide, static_cast<size_t>(end - first)));
            return;
        }
        // A NULL has no text and ends here; a text with a byte of 0x80 or above goes on below.
        if (utf8 == nullptr) {
            value.assign(std::u16string_view());
            return;
        }
    }
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, column));
    // Bytes to UTF-16 units: é takes 2 bytes, so 1 unit.
    const int units = text ? sqlite3_column_bytes16(statement, column) / static_cast<int>(sizeof(char16_t)) : 0;
    value.assign(std::u16string_view(text ? text : u"", static_cast<size_t>(units)));
    value.trim();
}
