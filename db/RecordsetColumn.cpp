#include "db/RecordsetColumn.h"

int32_t RecordsetColumn::isNumericType(const kelString& typeName) {
    // "int" also covers tinyint, smallint and bigint; they are listed for the reader.
    static const char16_t* const words[] = {u"int",    u"double",  u"tinyint", u"smallint",
                                            u"bigint", u"numeric", u"decimal"};
    for (const char16_t* word : words) {
        if (typeName.contains(kelString(word), false)) return 1;
    }
    return 0;
}
