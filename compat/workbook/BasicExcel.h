// The workbook kit behind kelExcel: Excel 97-2003 workbooks (BIFF8 in an OLE2 compound file) held in
// memory, read and written by our own bounds-checked code. Files that cannot be read (encrypted, older
// than BIFF8, damaged) do not load, and the kit says why. 8-bit texts of this kit are UTF-8.
// Sheet names: at most 31 characters, none of : \ / ? * [ ], unique ignoring the case of A-Z.
// A loaded sheet gets an 8-bit name when its name is ASCII, else a UTF-16 one.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "compat/workbook/BasicExcelWorksheet.h"

namespace YExcel {

class BasicExcel {
public:
    BasicExcel() = default;
    BasicExcel(const BasicExcel&) = delete;
    BasicExcel& operator=(const BasicExcel&) = delete;

    // Drops everything and starts a workbook of that many empty sheets "Sheet1", "Sheet2" ...
    void New(int sheets = 3);
    // Replaces the workbook with the file's; false (and an empty workbook) when it cannot be read.
    bool Load(const char* utf8Path);
    // Writes the whole workbook into a new file that then replaces the old one; false, with the old file
    // untouched, when it has no sheet, a text is longer than a cell holds (32767) or writing fails.
    bool SaveAs(const char* utf8Path) const;
    // Why the last Load or SaveAs failed, as a sentence for the user; empty after a success.
    const std::string& GetLastError() const { return lastError; }
    void Close();

    size_t GetTotalWorkSheets() const { return sheets.size(); }
    // Null outside the range, or when no sheet has that name in that form.
    BasicExcelWorksheet* GetWorksheet(size_t index);
    BasicExcelWorksheet* GetWorksheet(const char* utf8Name);
    BasicExcelWorksheet* GetWorksheet(const char16_t* name);

    // Appends a sheet (or inserts it before index); null when the name is not allowed or taken.
    BasicExcelWorksheet* AddWorksheet(const char* utf8Name, int index = -1);
    BasicExcelWorksheet* AddWorksheet(const char16_t* name, int index = -1);
    bool RenameWorksheet(size_t index, const char* utf8Name);
    bool RenameWorksheet(size_t index, const char16_t* name);

private:
    bool nameAllowed(const std::u16string& name, const BasicExcelWorksheet* except) const;
    BasicExcelWorksheet* insertSheet(std::u16string name, bool eightBit, int index);
    static void setName(BasicExcelWorksheet& sheet, std::u16string name, bool eightBit);

    std::vector<std::unique_ptr<BasicExcelWorksheet>> sheets;
    mutable std::string lastError;
};

} // namespace YExcel
