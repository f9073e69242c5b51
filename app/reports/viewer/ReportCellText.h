// How the report viewer shows a cell's stored text by its value kind, on screen and on paper. The
// viewer's own rules stand before the entry fields' formatting (formatFieldValue), which cuts amounts
// and shows a missing date as today:
//   - money (kinds 6 and 18) is rounded half away from zero to two decimals, as the report footers
//     are, so that a row never differs from its total by a cut cent; a text with two decimals or
//     fewer is only padded, its sign kept as written ("-0.00" stays);
//   - a date (kind 7) that is empty or "19000101" (no date) shows blank;
//   - every other kind as the entry fields show it.
#pragma once

#include <cstdint>

#include "core/kelString.h"

kelString ReportCellText(const kelString& value, int32_t valueKind);
