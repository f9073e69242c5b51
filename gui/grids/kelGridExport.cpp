// The grid's exports of every row and every column, visible or not, into a folder the user chooses:
// Excel 97-2003 workbooks of at most 5000 rows each, or one pipe-delimited UTF-16LE text file. The
// writing is the export that the table shares (kelRowExport); the grid gives its cells as the store
// gives them (a lookup its key, a date its eight digits), except hidden texts, which go out masked as
// the grid shows them. Neither export changes the grid.
#include "gui/grids/kelGrid.h"
#include "gui/grids/kelRowExport.h"

namespace {

// Every column of the grid as the export's columns.
class GridRows : public kelRowExport::Source {
public:
    explicit GridRows(kelGrid& grid) : grid(grid) {}
    int64_t rowCount() override { return grid.storeRowCount(); }
    int32_t columnCount() override { return grid.getColumnCount(); }
    kelString columnTitle(int32_t c) override { return grid.getColumn(c).title; }
    int32_t isNumberColumn(int32_t c) override {
        return grid.getColumn(c).type == kelGridColumn::typeDecimal ? 1 : 0;
    }
    kelString cellText(int64_t row, int32_t c) override {
        kelString value;
        if (!grid.getCellValue(row, grid.getColumn(c).name, value)) return kelString();
        // A hidden text leaves the program as the grid shows it.
        if (grid.getColumn(c).type == kelGridColumn::typeHidden) return kelRowExport::maskedText(value);
        return value;
    }

private:
    kelGrid& grid;
};

} // namespace

kelString kelGrid::escapePipedField(const kelString& text) {
    return kelRowExport::escapePipedField(text);
}

kelString kelGrid::unescapePipedField(const kelString& field) {
    return kelRowExport::unescapePipedField(field);
}

void kelGrid::exportToExcel() {
    GridRows rows(*this);
    kelRowExport::exportToExcel(*this, rows);
}

void kelGrid::exportToPipedText() {
    GridRows rows(*this);
    kelRowExport::exportToPipedText(*this, rows);
}
