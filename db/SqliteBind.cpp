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
            result = sqlite3_bind_text16(statement, position, parameter.text.getBuffer(),
                                         parameter.text.length() * static_cast<int>(sizeof(char16_t)), SQLITE_TRANSIENT);
        }
        if (result != SQLITE_OK) return result;
    }
    return SQLITE_OK;
}
