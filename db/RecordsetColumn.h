// The description of one column as the database layer hands it around: a table's catalogue entry, a
// cursor's result column, or a recordset column with its current value.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "db/ODBCColumn.h"

class RecordsetColumn {
public:
    kelString name;
    kelString value;
    int32_t size = 0;
    int32_t numeric = 0;
    kelString typeName;
    int32_t nullable = 0;
    int32_t primaryKey = 0;
    // What the table's indexes answer for the column, as an SQLite catalogue entry knows it (left 0
    // elsewhere): an index that begins with the column comparing texts as stored (plainIndex) or
    // ignoring letter case (foldedIndex), and the table's substring index holding the column (its
    // name; empty when none does).
    int32_t plainIndex = 0;
    int32_t foldedIndex = 0;
    kelString substringIndex;

    // 1 when the type name marks a number column ("int", "decimal", "numeric"... anywhere in it,
    // ignoring case); "float", "real" and "bit" do not.
    static int32_t isNumericType(const kelString& typeName);

    // An SQLite result column before the first row: text of no size, as SQLite then knows neither
    // value types nor sizes.
    static RecordsetColumn sqliteResult(const kelString& name);
    // A column as ODBC describes it (its catalogue or a result): its type and size, a number column by
    // the type name, and nullable, whatever the driver says.
    static RecordsetColumn ofOdbc(const ODBCColumn& described);
};
