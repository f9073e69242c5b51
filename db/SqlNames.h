// The checks that keep names and raw values out of the statement text unless they are plainly what
// they claim to be. Names (tables, columns, indexes) are written into SQL as they stand, so each must
// be a plain identifier.
#pragma once

#include "core/kelString.h"

// [A-Za-z_][A-Za-z0-9_]*
bool isSqlIdentifier(const kelString& name);
// An optional minus sign, digits, and an optional fraction: what a raw filter value may be besides a
// column name.
bool isSqlNumber(const kelString& value);
