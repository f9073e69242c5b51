/*
 * Builds column descriptions for SQLite and ODBC results; only the ODBC one derives its number
 * flag, by searching the type name.
 */
#include "db/RecordsetColumn.h"

int32_t RecordsetColumn::isNumericType(const kelString& typeName) {
    // "int" also covers tinyint, smallint and bigint; they are listed for the reader.
    static const char16_t* const words[] = {u"int",    u"double",  u"tinyint", u"smallint",
                                            u"bigint", u"numeric", u"decimal"};
    for (const char16_t* word : words) {
        // The word may stand anywhere, in either case: "BIGINT UNSIGNED" already matches at "int".
        if (typeName.contains(kelString(word), false)) return 1;
    }
    return 0;
}

RecordsetColumn RecordsetColumn::sqliteResult(const kelString& name) {
    RecordsetColumn column;
    column.name = name;
    column.typeName = kelString(u"varchar");
    column.nullable = 1;
    return column;
}

RecordsetColumn RecordsetColumn::ofOdbc(const ODBCColumn& described) {
    RecordsetColumn column;
    column.name = described.name;
    column.typeName = described.typeName;
    column.size = described.size;
    // Judged by the name alone, so a "float" column gets 0 and is handled as not numeric.
    column.numeric = isNumericType(described.typeName);
    column.nullable = 1;
    return column;
}
