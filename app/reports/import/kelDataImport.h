// The reader of import files: a delimited text file or one sheet of an Excel 97-2003 workbook, read
// once for its first line (how many source columns the file has, a sample value of each) and once row
// by row to a kelDataImportListener. Import files come from outside the program, so every read is
// bounded: a text line of up to maxLineBytes bytes is read whole, a longer one stops the reading, and
// workbooks go through kelExcel's bounds-checked reader.
//
// The file format:
// - Text: one row per line; "\n" and "\r\n" end a line and are not part of it. A file that is UTF-8
//   throughout (with or without its byte-order mark) is read as UTF-8, any other as Windows-1252. A
//   zero byte ends the text of its line. Every delimiter ends a field (no quoting, no escapes); a line
//   with n delimiters gives n + 1 fields, an empty line one empty field. Fields stand as typed, spaces
//   included, but the last field of a line loses its leading spaces, and its trailing ones too when it
//   ends the file without a line end.
// - Workbook: rows 0 to rows - 1 of the named sheet, each with one text per column (blank cells
//   included), spaces removed from both ends, where rows and columns reach the last row and column
//   that hold a value (a sheet may declare far more than it stores). The sheet is looked up once. A number whose value is whole reads as its integer
//   digits ("7", "5551234567"), any other as the shortest text that reads back to it ("12.5"), in
//   fixed notation.
// - The first line or row is both the one that counts the source columns and the first data row.
//
// Results: the header reads give the number of fields read (0 on failure), the row reads 1 when the
// file was read to its end or until the listener stopped it, 0 otherwise. After a 0, getLastError says
// why, for the caller's message (a workbook that kelExcel refused gives kelExcel's reason).
#pragma once

#include <cstdint>
#include <vector>

#include "app/reports/import/kelDataImportListener.h"
#include "core/kelString.h"

class kelDataImport {
public:
    kelDataImport() = default;
    virtual ~kelDataImport() = default;
    kelDataImport(const kelDataImport&) = delete;
    kelDataImport& operator=(const kelDataImport&) = delete;

    int readTextHeader(const kelString& path, char16_t delimiter, std::vector<kelString>& out);
    int readExcelHeader(const kelString& path, const kelString& sheetName, std::vector<kelString>& out);
    int importTextRows(const kelString& path, char16_t delimiter, kelDataImportListener* listener);
    int importExcelRows(const kelString& path, const kelString& sheetName, kelDataImportListener* listener);

    // Why the last operation answered 0; empty after a success.
    kelString getLastError() const { return lastError; }

    static constexpr int64_t maxLineBytes = 4 * 1024 * 1024;

    // The fields of one line, its line end already cut off; atFileEnd when no line end followed it.
    static std::vector<kelString> splitLine(const kelString& line, char16_t delimiter, bool atFileEnd);
    // A workbook number as the import shows it.
    static kelString numberText(double value);

private:
    kelString lastError;
};
