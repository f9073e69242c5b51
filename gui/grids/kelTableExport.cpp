// The table menu's exports and printout. The exports write the visible columns of every row through
// the grid's shared export (kelRowExport), reading each cell as getCellValue gives it; they change
// nothing in the table. The printout walks the rows with moveFirst and moveNext (each step moves the
// current cell and fires its SelectionEvent) and prints every column, formatted, on the report printer.
#include "core/kelDateTime.h"
#include "gui/grids/kelRowExport.h"
#include "gui/grids/kelTable.h"
#include "gui/platform/kelGenericReport.h"

namespace {

// The table's visible columns as the export's columns.
class TableRows : public kelRowExport::Source {
public:
    TableRows(kelTable& table, std::vector<int32_t> exported) : table(table), exported(std::move(exported)) {}
    int64_t rowCount() override { return table.getRowCount(); }
    int32_t columnCount() override { return static_cast<int32_t>(exported.size()); }
    kelString columnTitle(int32_t c) override { return column(c).title; }
    int32_t isNumberColumn(int32_t c) override {
        return column(c).type == kelTable::ListBaseColumn::typeDecimal ? 1 : 0;
    }
    kelString cellText(int64_t row, int32_t c) override {
        kelString value;
        if (!table.getCellValue(row, column(c).name, value)) return kelString();
        if (column(c).type == kelRowExport::hiddenTextType) return kelRowExport::maskedText(value);
        return value;
    }

private:
    const kelTable::ListBaseColumn& column(int32_t c) const {
        return table.getColumn(exported[static_cast<size_t>(c)]);
    }

    kelTable& table;
    std::vector<int32_t> exported;
};

} // namespace

std::vector<int32_t> kelTable::exportedColumns() const {
    std::vector<int32_t> exported;
    for (int32_t c = 0; c < visibleColumnCount(); ++c)
        exported.push_back(c);
    return exported;
}

void kelTable::exportToExcel() {
    TableRows rows(*this, exportedColumns());
    kelRowExport::exportToExcel(*this, rows);
}

void kelTable::exportToPipeText() {
    TableRows rows(*this, exportedColumns());
    kelRowExport::exportToPipedText(*this, rows);
}

kelString kelTable::printedValue(const ListBaseColumn& column, int64_t row) {
    if (column.showTotal) return kelString();
    kelString value;
    getCellValue(row, column.name, value);
    switch (column.type) {
    case ListBaseColumn::typeLookup: {
        kelString text;
        return getLookupText(column.name, value, text) ? text : value;
    }
    case ListBaseColumn::typeDate:
    case ListBaseColumn::typeTime:
    case ListBaseColumn::typeDateOrStamp:
    case kelRowExport::hiddenTextType:
        return displayText(column, value);
    default:
        return value;
    }
}

void kelTable::print(int32_t, int32_t) {
    int64_t row = 0;
    if (!moveFirst(row)) return;
    kelGenericReport report;
    report.setTitles(formatTextDate(textDateToday()), title, kelString());
    for (int32_t line = 1; line <= 4; ++line)
        report.setHeaderLine(line, kelString());
    for (const ListBaseColumn& column : columns)
        report.addColumn(column.title, column.relativeWidth, 4);
    do {
        for (const ListBaseColumn& column : columns)
            report.setValue(column.title, printedValue(column, currentRow));
        report.print();
        // No page after the first row: the print dialog was cancelled (or the printer failed), so the
        // printout ends here instead of asking again for every row.
        if (report.getPageRect().width <= 0) break;
    } while (moveNext(row));
    report.clear();
}
