// One cell of the workbook kit: empty, an integer, a floating-point number, an 8-bit text (UTF-8 in
// this kit) or a UTF-16 text. It holds one of them at a time, so that a sheet of many cells keeps
// one text per cell, not two.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace YExcel {

class BasicExcelCell {
public:
    // In the order of the alternatives of value.
    enum { UNDEFINED, INT, DOUBLE, STRING, WSTRING };

    int Type() const { return static_cast<int>(value.index()); }
    // Each answers 0 or an empty text unless the cell is of its type.
    int GetInteger() const { return Type() == INT ? std::get<INT>(value) : 0; }
    double GetDouble() const { return Type() == DOUBLE ? std::get<DOUBLE>(value) : 0.0; }
    const char* GetString() const { return Type() == STRING ? std::get<STRING>(value).c_str() : ""; }
    const char16_t* GetWString() const { return Type() == WSTRING ? std::get<WSTRING>(value).c_str() : u""; }
    // The UTF-16 text without a copy; empty unless the cell is of that type.
    std::u16string_view GetWStringView() const {
        return Type() == WSTRING ? std::u16string_view(std::get<WSTRING>(value)) : std::u16string_view();
    }

    void SetInteger(int number) { value.emplace<INT>(number); }
    void SetDouble(double number) { value.emplace<DOUBLE>(number); }
    void SetString(const char* utf8);
    void SetWString(const char16_t* utf16);
    // The text as it is given, without looking for its end.
    void SetWString(std::u16string_view utf16);
    void EraseContents() { value.emplace<UNDEFINED>(); }

private:
    std::variant<std::monostate, int, double, std::string, std::u16string> value;
};

} // namespace YExcel
