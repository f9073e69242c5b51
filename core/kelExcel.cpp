/*
 * Puts one kit workbook behind sheet names and cell positions counted from 0. Calls that name a
 * sheet go through findSheet, which remembers the last sheet it found, and then through a
 * short-lived SheetReader or SheetWriter that holds the bare sheet pointer. A workbook that could
 * not be allocated or a sheet that is not there shows as a null pointer, which those calls turn
 * into 0, false or an empty text.
 */
#include "core/kelExcel.h"

#include <cstddef>
#include <new>

#include "compat/workbook/BasicExcel.h"

namespace {

// Negative numbers stay out of range for the kit, as they would in its unsigned arithmetic.
size_t Index(int value) { return value < 0 ? static_cast<size_t>(-1) : static_cast<size_t>(value); }

} // namespace

// When there is no memory for the kit object this leaves a null workbook instead of throwing,
// which is why the methods below test the pointer before using it.
kelExcel::kelExcel() : workbook(new (std::nothrow) YExcel::BasicExcel) {}

kelExcel::~kelExcel() {
    if (workbook) workbook->Close();
}

int kelExcel::newWorkbook() {
    // The remembered pointer belongs to the sheets about to be replaced, so it is dropped first.
    foundSheet = nullptr;
    if (workbook) workbook->New(1);
    return 1;
}

bool kelExcel::load(const kelString& fileName) {
    // Dropped before the load is tried, so that a load that fails leaves no remembered sheet
    // either.
    foundSheet = nullptr;
    return workbook && workbook->Load(fileName.toUtf8().c_str());
}

bool kelExcel::saveAs(const kelString& fileName) {
    return workbook && workbook->SaveAs(fileName.toUtf8().c_str());
}

kelString kelExcel::getLastError() const {
    return workbook ? kelString::fromUtf8(workbook->GetLastError()) : kelString(u"The workbook could not be created.");
}

YExcel::BasicExcelWorksheet* kelExcel::findSheet(const kelString& name) {
    if (!workbook) return nullptr;
    // foundName counts only while foundSheet is set, so clearing the pointer alone is enough to
    // forget both. The names are compared exactly; one spelled in another case is looked up in the
    // kit again.
    if (foundSheet && name.view() == foundName) return foundSheet;
    YExcel::BasicExcelWorksheet* sheet = workbook->GetWorksheet(name.toUtf8().c_str());
    // The kit is asked by the UTF-8 name first and by the UTF-16 name only when that finds
    // nothing.
    if (!sheet) sheet = workbook->GetWorksheet(name.getBuffer());
    // A name that is not found leaves the earlier sheet remembered, as it still answers to its own
    // name.
    if (sheet) {
        foundName = std::u16string(name.view());
        foundSheet = sheet;
    }
    return sheet;
}

int kelExcel::getRowCount(const kelString& sheetName) {
    YExcel::BasicExcelWorksheet* sheet = findSheet(sheetName);
    return sheet ? static_cast<int>(sheet->GetTotalRows()) : 0;
}

int kelExcel::getColumnCount(const kelString& sheetName) {
    YExcel::BasicExcelWorksheet* sheet = findSheet(sheetName);
    return sheet ? static_cast<int>(sheet->GetTotalCols()) : 0;
}

kelString kelExcel::getSheetName(int index) {
    if (!workbook || index < 0 || static_cast<size_t>(index) >= workbook->GetTotalWorkSheets()) return kelString();
    YExcel::BasicExcelWorksheet* sheet = workbook->GetWorksheet(static_cast<size_t>(index));
    // The narrow name is used unless it is missing or empty; then the UTF-16 name gets the same
    // test.
    const char* eightBit = sheet->GetAnsiSheetName();
    if (eightBit && *eightBit) return kelString::fromUtf8(eightBit);
    const char16_t* wide = sheet->GetUnicodeSheetName();
    return wide && *wide ? kelString(wide) : kelString();
}

kelExcel::SheetWriter kelExcel::writeSheet(const kelString& sheetName) {
    return SheetWriter(findSheet(sheetName));
}

bool kelExcel::SheetWriter::cellText(int row, int column, std::u16string_view text) {
    YExcel::BasicExcelCell* cell = sheet ? sheet->Cell(Index(row), Index(column)) : nullptr;
    if (!cell) return false;
    cell->SetWString(text);
    return true;
}

bool kelExcel::SheetWriter::cellNumber(int row, int column, double value) {
    YExcel::BasicExcelCell* cell = sheet ? sheet->Cell(Index(row), Index(column)) : nullptr;
    if (!cell) return false;
    cell->SetDouble(value);
    return true;
}

void kelExcel::SheetWriter::reserveCells(int64_t count) {
    // The sign is tested before the cast, which would turn -1 into the largest size_t.
    if (sheet && count > 0) sheet->ReserveCells(static_cast<size_t>(count));
}

bool kelExcel::setCellText(const kelString& sheetName, int row, int column, const kelString& text) {
    // The sheet is looked up for every cell; in a run of calls on one sheet the name remembered by
    // findSheet answers.
    return writeSheet(sheetName).cellText(row, column, text.view());
}

bool kelExcel::setCellNumber(const kelString& sheetName, int row, int column, double value) {
    return writeSheet(sheetName).cellNumber(row, column, value);
}

void kelExcel::reserveCells(const kelString& sheetName, int64_t count) {
    writeSheet(sheetName).reserveCells(count);
}

kelExcel::SheetReader kelExcel::readSheet(const kelString& sheetName) { return SheetReader(findSheet(sheetName)); }

int kelExcel::SheetReader::storedRowCount() const { return sheet ? static_cast<int>(sheet->GetStoredRows()) : 0; }

int kelExcel::SheetReader::storedColumnCount() const {
    return sheet ? static_cast<int>(sheet->GetStoredCols()) : 0;
}

kelString kelExcel::SheetReader::cellText(int row, int column) const {
    const YExcel::BasicExcelCell* cell = sheet ? sheet->FindCell(Index(row), Index(column)) : nullptr;
    if (!cell) return kelString();
    // The stored type picks the getter. A floating number is cut to 5 decimals here, so a caller
    // that needs the full value takes cellNumber.
    switch (cell->Type()) {
    case YExcel::BasicExcelCell::INT: return kelString(cell->GetInteger());
    case YExcel::BasicExcelCell::DOUBLE: return kelString(cell->GetDouble(), 5);
    case YExcel::BasicExcelCell::STRING: return kelString::fromUtf8(cell->GetString());
    case YExcel::BasicExcelCell::WSTRING: return kelString(cell->GetWString());
    default: return kelString();
    }
}

bool kelExcel::SheetReader::cellNumber(int row, int column, double& value) const {
    const YExcel::BasicExcelCell* cell = sheet ? sheet->FindCell(Index(row), Index(column)) : nullptr;
    if (!cell) return false;
    // value is written only when the answer is true. A text cell answers false even if its text
    // reads as a number.
    switch (cell->Type()) {
    case YExcel::BasicExcelCell::INT: value = cell->GetInteger(); return true;
    case YExcel::BasicExcelCell::DOUBLE: value = cell->GetDouble(); return true;
    default: return false;
    }
}

kelString kelExcel::getCellText(const kelString& sheetName, int row, int column) {
    return readSheet(sheetName).cellText(row, column);
}

bool kelExcel::getCellNumber(const kelString& sheetName, int row, int column, double& value) {
    return readSheet(sheetName).cellNumber(row, column, value);
}
