/*
 * Fills a row from the current SQLite result and widens its ASCII values later, one column at a
 * time. readSqlite puts their trimmed bytes one after another into bytes and notes each place in
 * unread; value() calls convert while a span is still open. Other values become texts at once.
 */
#include "db/RecordsetRow.h"

#include <sqlite3.h>

#include "db/SqliteBind.h"

void RecordsetRow::readSqlite(sqlite3_stmt* statement, int count) {
    values.assign(static_cast<size_t>(count), kelString());
    unread.assign(static_cast<size_t>(count), Span{});
    bytes.clear();
    set.clear();
    asRead.clear();
    for (int i = 0; i < count; ++i) {
        sqlite3_value* stored = sqlite3_column_value(statement, i);
        const int type = stored != nullptr ? sqlite3_value_type(stored) : SQLITE_NULL;
        // A NULL keeps its empty text and a span marked done, so value() does not convert it.
        if (type == SQLITE_NULL) continue;
        if (type != SQLITE_BLOB) {
            const auto* utf8 = sqlite3_value_text(stored);
            const int length = sqlite3_value_bytes(stored);
            bool ascii = utf8 != nullptr;
            for (int j = 0; ascii && j < length; ++j) ascii = utf8[j] < 0x80;
            if (ascii) {
                // Trimmed of spaces as sqliteColumnValue trims them.
                int first = 0, end = length;
                while (first < end && utf8[first] == ' ') ++first;
                while (end > first && utf8[end - 1] == ' ') --end;
                // An offset, not a pointer, since the append may move the buffer: " ab " read
                // after 10 bytes gives offset 10, length 2.
                unread[static_cast<size_t>(i)] = Span{static_cast<uint32_t>(bytes.size()), static_cast<uint32_t>(end - first)};
                bytes.append(reinterpret_cast<const char*>(utf8) + first, static_cast<size_t>(end - first));
                continue;
            }
        }
        values[static_cast<size_t>(i)] = sqliteColumnValue(statement, i);
    }
}

// Must run only while the span is open: done (UINT32_MAX) would be taken for a length.
void RecordsetRow::convert(size_t column) {
    Span& span = unread[column];
    const char* from = bytes.data() + span.offset;
    char16_t shortText[256];
    std::u16string longText;
    char16_t* wide = shortText;
    if (span.length > 256) {
        longText.resize(span.length);
        wide = longText.data();
    }
    for (uint32_t i = 0; i < span.length; ++i) wide[i] = static_cast<char16_t>(static_cast<unsigned char>(from[i]));
    if (span.length > 0) values[column] = kelString(wide, static_cast<int32_t>(span.length));
    span.length = done;
}
