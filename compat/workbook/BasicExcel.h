// The workbook kit behind kelExcel: Excel 97-2003 workbooks (BIFF8 in an OLE2 compound file) held in
// memory. Saving is our own writer; loading reads the file through FreeXL. Files that FreeXL cannot
// read (encrypted, not BIFF, broken) do not load. 8-bit texts of this kit are UTF-8.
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
    // Writes the whole workbook; false when it has no sheet or the file cannot be written.
    bool SaveAs(const char* utf8Path) const;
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
};

} // namespace YExcel
