// One column description as the ODBC catalogue and result-description calls give it.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class ODBCColumn {
public:
    kelString name;
    kelString typeName;
    int32_t size = 0;
    uint8_t nullable = 0;
};
