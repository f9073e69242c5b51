// One cell of the workbook kit: empty, an integer, a floating-point number, an 8-bit text (UTF-8 in
// this kit) or a UTF-16 text.
#pragma once

#include <string>
#include <string_view>

namespace YExcel {

class BasicExcelCell {
public:
    enum { UNDEFINED, INT, DOUBLE, STRING, WSTRING };

    int Type() const { return type; }
    // Each answers 0 or an empty text unless the cell is of its type.
    int GetInteger() const { return type == INT ? intValue : 0; }
    double GetDouble() const { return type == DOUBLE ? doubleValue : 0.0; }
    const char* GetString() const { return type == STRING ? text.c_str() : ""; }
    const char16_t* GetWString() const { return type == WSTRING ? wideText.c_str() : u""; }
    // The UTF-16 text without a copy; empty unless the cell is of that type.
    std::u16string_view GetWStringView() const { return type == WSTRING ? std::u16string_view(wideText) : std::u16string_view(); }

    void SetInteger(int value);
    void SetDouble(double value);
    void SetString(const char* utf8);
    void SetWString(const char16_t* utf16);
    void EraseContents();

private:
    int type = UNDEFINED;
    int intValue = 0;
    double doubleValue = 0.0;
    std::string text;
    std::u16string wideText;
};

} // namespace YExcel
