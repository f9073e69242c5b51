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
        return exported(c, value);
    }
    // The stored columns through the store in one pass; a computed column's text from its listener,
    // row by row, as getCellValue gives it. When every column is stored and shown as it is stored,
    // the store's texts go out as they are read, without a copy.
    int32_t readRows(const std::function<int32_t(const std::vector<kelString>&)>& take) override {
        const int32_t count = columnCount();
        std::vector<kelString> stored;
        std::vector<int32_t> storedAt(static_cast<size_t>(count), -1);
        bool asStored = true;
        for (int32_t c = 0; c < count; ++c) {
            const int32_t type = grid.getColumn(c).type;
            asStored = asStored && type != kelGridColumn::typeComputed && type != kelGridColumn::typeHidden;
            if (type == kelGridColumn::typeComputed) continue;
            storedAt[static_cast<size_t>(c)] = static_cast<int32_t>(stored.size());
            stored.push_back(grid.getColumn(c).name);
        }
        if (asStored)
            return grid.storeReadRows(stored, [&](int64_t, const std::vector<kelString>& cells) { return take(cells); });
        std::vector<kelString> texts(static_cast<size_t>(count));
        return grid.storeReadRows(stored, [&](int64_t row, const std::vector<kelString>& cells) {
            for (int32_t c = 0; c < count; ++c) {
                const int32_t at = storedAt[static_cast<size_t>(c)];
                kelString& text = texts[static_cast<size_t>(c)];
                if (at < 0) text = cellText(row, c);
                else if (grid.getColumn(c).type == kelGridColumn::typeHidden) text = kelRowExport::maskedText(cells[static_cast<size_t>(at)]);
                else text = cells[static_cast<size_t>(at)];  // into the room the column's text had
            }
            return take(texts);
        });
    }

private:
    // A hidden text leaves the program as the grid shows it.
    kelString exported(int32_t c, const kelString& value) {
        return grid.getColumn(c).type == kelGridColumn::typeHidden ? kelRowExport::maskedText(value) : value;
    }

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

std::vector<kelString> kelGrid::writeWorkbooks(const kelString& folder, kelString& failed) {
    GridRows rows(*this);
    return kelRowExport::writeWorkbooks(rows, folder, failed);
}

int32_t kelGrid::writePipedText(const kelString& path, int32_t& created, kelString& error) {
    GridRows rows(*this);
    return kelRowExport::writePipedText(rows, path, created, error);
}
