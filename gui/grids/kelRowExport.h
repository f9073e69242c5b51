// The exports that the grid and the table share: every row of a list of columns into a folder the user
// chooses, as Excel 97-2003 workbooks of at most 5000 rows each ("output_1.xls", "output_2.xls" ...)
// or as one pipe-delimited UTF-16LE text file ("TableData_Piped.txt"), both read from the owner in one
// pass and offered to the desktop's opener once the export is written (one question per export). The owner (the grid or the table) says which columns go out and gives each cell
// as it is exported; all feedback is by message boxes over the owner.
//
// Rules both keep: cells go out as stored (a lookup its key, a date its digits), a number column as a
// workbook number; a hidden text (column type 15) goes out masked, as it is shown; in the text file a
// "|", a line break or a backslash inside a field is written as an escape (escapePipedField) that the
// data import reads back, so the columns never shift; the opener is started without a shell.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/kelString.h"

class kelComponent;

class kelRowExport {
public:
    static constexpr int32_t rowsPerWorkbook = 5000;
    // The column type whose texts are never written out as they are stored.
    static constexpr int32_t hiddenTextType = 15;

    // What an export reads from its owner. Columns are counted from 0 in export order.
    class Source {
    public:
        virtual ~Source() = default;
        virtual int64_t rowCount() = 0;
        virtual int32_t columnCount() = 0;
        virtual kelString columnTitle(int32_t column) = 0;
        // 1: the column's cells are written to a workbook as numbers.
        virtual int32_t isNumberColumn(int32_t column) = 0;
        // The exported text of a cell; empty when it cannot be read.
        virtual kelString cellText(int64_t row, int32_t column) = 0;
        // Every row's exported texts in column order, one row at a time, to take; take answers 0 to
        // stop. 1 when the rows were read. This reads cellText cell by cell; an owner that can read
        // its rows in one pass does so.
        virtual int32_t readRows(const std::function<int32_t(const std::vector<kelString>& texts)>& take);
    };

    // "No data to export" when there are no rows; else asks for the folder, writes the workbooks and,
    // once they are all written, asks whether to open the first.
    static void exportToExcel(kelComponent& owner, Source& source);
    // The source's rows, read in one pass, into workbooks "output_1.xls" ... of rowsPerWorkbook rows
    // each in the folder (ending in the path separator): the names written. A workbook that cannot be
    // saved ends the export, its name in failed; those written before it stay. The source is read on
    // the calling thread only; the workbooks are filled and saved on threads of their own meanwhile.
    static std::vector<kelString> writeWorkbooks(Source& source, const kelString& folder, kelString& failed);
    // "No data to export" when there are no rows or no columns; else asks for the folder and writes
    // the text file, replacing an older one.
    static void exportToPipedText(kelComponent& owner, Source& source);
    // The text file of the source's columns and rows under the path: written beside it and renamed
    // over it once every byte is on the disk, so that a full disk or a failed write leaves the older
    // file as it was (or no file), never a part of the export. 1 when written; 0 with the reason in
    // error, and created 0 when not even the file beside it could be made.
    static int32_t writePipedText(Source& source, const kelString& path, int32_t& created, kelString& error);

    // "\\" for a backslash, "\p" for "|", "\r" and "\n" for the line breaks; every other character as
    // it is. unescapePipedField gives the text back; a backslash before any other character stays.
    static kelString escapePipedField(const kelString& text);
    static kelString unescapePipedField(const kelString& field);
    // A hidden text as it is shown: one "*" per character.
    static kelString maskedText(const kelString& text);

    // The folder dialog in folder mode; the chosen folder ending in the path separator, empty when
    // the user cancelled or chose nothing.
    static kelString chooseFolder(kelComponent& owner);
    // The desktop's "open" of the file; a box over the owner when it cannot be started.
    static void openExportedFile(kelComponent& owner, const kelString& path);
};
