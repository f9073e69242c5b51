#include "compat/workbook/BasicExcelCell.h"

namespace YExcel {

void BasicExcelCell::SetInteger(int value) {
    EraseContents();
    type = INT;
    intValue = value;
}

void BasicExcelCell::SetDouble(double value) {
    EraseContents();
    type = DOUBLE;
    doubleValue = value;
}

void BasicExcelCell::SetString(const char* utf8) {
    EraseContents();
    type = STRING;
    text = utf8 ? utf8 : "";
}

void BasicExcelCell::SetWString(const char16_t* utf16) {
    EraseContents();
    type = WSTRING;
    wideText = utf16 ? utf16 : u"";
}

void BasicExcelCell::EraseContents() {
    type = UNDEFINED;
    intValue = 0;
    doubleValue = 0.0;
    text.clear();
    wideText.clear();
}

} // namespace YExcel
