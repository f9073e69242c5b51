// kelExcel: the program's only access to Excel 97-2003 workbooks, over the workbook kit. The exports
// make a workbook, fill the first sheet by name and save it; the import loads a file and reads every
// cell of a sheet as text. Texts are UTF-16 on this side; every failure answers 0, false or "", and a
// failed load or save leaves its reason in getLastError for the caller's message.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/kelString.h"

namespace YExcel {
class BasicExcel;
class BasicExcelWorksheet;
}

class kelExcel {
public:
    kelExcel();
    virtual ~kelExcel();
    kelExcel(const kelExcel&) = delete;
    kelExcel& operator=(const kelExcel&) = delete;

    // One empty sheet, named "Sheet1". Always 1.
    int newWorkbook();
    bool load(const kelString& fileName);
    // False, with the file as it was, when a text is over 32767 characters or writing fails.
    bool saveAs(const kelString& fileName);
    // Why the last load or saveAs failed; empty after a success.
    kelString getLastError() const;

    int getRowCount(const kelString& sheetName);
    int getColumnCount(const kelString& sheetName);
    kelString getSheetName(int index);

    // One sheet looked up once, for a read that visits many of its cells (the import), with the extent
    // of what it stores. Valid while the workbook is neither loaded again nor changed in its sheets.
    class SheetReader {
    public:
        bool exists() const { return sheet != nullptr; }
        // One past the last row and the last column that hold a value, whatever the file declared;
        // 0 without the sheet.
        int storedRowCount() const;
        int storedColumnCount() const;
        // As kelExcel::getCellText and kelExcel::getCellNumber.
        kelString cellText(int row, int column) const;
        bool cellNumber(int row, int column, double& value) const;

    private:
        friend class kelExcel;
        explicit SheetReader(const YExcel::BasicExcelWorksheet* sheet) : sheet(sheet) {}
        const YExcel::BasicExcelWorksheet* sheet = nullptr;
    };
    SheetReader readSheet(const kelString& sheetName);

    // One sheet looked up once, for an export that fills many of its cells; the texts are copied in.
    // Valid while the workbook is neither loaded again nor changed in its sheets.
    class SheetWriter {
    public:
        bool exists() const { return sheet != nullptr; }
        // As kelExcel::setCellText and kelExcel::setCellNumber.
        bool cellText(int row, int column, std::u16string_view text);
        bool cellNumber(int row, int column, double value);
        // As kelExcel::reserveCells.
        void reserveCells(int64_t count);

    private:
        friend class kelExcel;
        explicit SheetWriter(YExcel::BasicExcelWorksheet* sheet) : sheet(sheet) {}
        YExcel::BasicExcelWorksheet* sheet = nullptr;
    };
    SheetWriter writeSheet(const kelString& sheetName);

    // Rows and columns count from 0 (at most 65536 rows and 256 columns).
    bool setCellText(const kelString& sheetName, int row, int column, const kelString& text);
    bool setCellNumber(const kelString& sheetName, int row, int column, double value);
    // Room in the sheet for that many cells, before it is filled with them; a hint only.
    void reserveCells(const kelString& sheetName, int64_t count);
    // Integers as their digits, other numbers with 5 decimals, texts as they are; "" for anything else.
    kelString getCellText(const kelString& sheetName, int row, int column);
    // True with the value for a number cell (integer or floating); false for any other cell.
    bool getCellNumber(const kelString& sheetName, int row, int column, double& value);

private:
    YExcel::BasicExcelWorksheet* findSheet(const kelString& name);

    std::unique_ptr<YExcel::BasicExcel> workbook;
    // The sheet found last and the name it was asked by: an export fills one sheet cell by cell.
    // Forgotten whenever the workbook's sheets change (a new workbook, a load).
    std::u16string foundName;
    YExcel::BasicExcelWorksheet* foundSheet = nullptr;
};
