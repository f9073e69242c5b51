#include "app/reports/TablePrintout.h"

#include "core/kelDateTime.h"
#include "gui/platform/kelGenericReport.h"

int32_t PrintTable(const TablePrintout& printout) {
    if (printout.rows.empty() || printout.columns.empty()) return 0;
    kelGenericReport report;
    report.setTitles(formatTextDate(textDateToday()), printout.title, kelString());
    report.setHeaderLine(1, printout.headerLine);
    for (const TablePrintout::Column& column : printout.columns)
        report.addColumn(column.caption, column.weight, column.alignment);
    for (const std::vector<kelString>& row : printout.rows) {
        for (size_t c = 0; c < printout.columns.size(); ++c)
            report.setValue(printout.columns[c].caption, c < row.size() ? row[c] : kelString());
        report.print();
        // No page after a row: the print dialog was cancelled (or the printer failed), so the rows
        // after it ask nothing.
        if (report.getPageRect().width <= 0) {
            report.clear();
            return 0;
        }
    }
    return report.endDocument();
}
