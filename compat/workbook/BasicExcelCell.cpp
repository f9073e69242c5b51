/*
 * Sets a cell's text; a null pointer counts as an empty text, and a value of another type held
 * before is dropped.
 */
#include "compat/workbook/BasicExcelCell.h"

namespace YExcel {

void BasicExcelCell::SetString(const char* utf8) { value.emplace<STRING>(utf8 ? utf8 : ""); }

void BasicExcelCell::SetWString(const char16_t* utf16) { SetWString(std::u16string_view(utf16 ? utf16 : u"")); }

void BasicExcelCell::SetWString(std::u16string_view utf16) {
    // A text cell overwritten keeps its room.
    if (Type() == WSTRING) std::get<WSTRING>(value).assign(utf16);
    else value.emplace<WSTRING>(utf16);
}

} // namespace YExcel
