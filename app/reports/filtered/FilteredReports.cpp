#include "app/reports/filtered/FilteredReports.h"

#include "app/reports/TablePrintout.h"
#include "app/reports/viewer/ReportCellText.h"
#include "app/sale/payments/PaymentReferenceText.h"
#include "core/kelCipher.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelPopupMenu.h"

namespace {

struct Operator {
    const char16_t* text;
    const char16_t* value;
};

constexpr Operator operators[] = {
    {u"EXACT MATCH", u"="}, {u"<=", u"<="}, {u">=", u">="}, {u"<", u"<"}, {u">", u">"},
    {u"CONTAINS (LIKE %-%)", u"contains"}, {u"ENDS WITH", u"endsWith"}, {u"STARTS WITH", u"startsWith"},
};

} // namespace

FilteredReports::FilteredReports() {
    struct Named {
        kelButton& button;
        const char16_t* caption;
        const char16_t* image;
    };
    for (const Named& b : {Named{showReportButton, u"Show Report", u"report.gif"},
                           Named{exportButton, u"Export", u"export.gif"}, Named{printButton, u"Print", u"print.gif"},
                           Named{closeButton, u"Close", u"cancel.gif"}}) {
        b.button.setText(b.caption);
        b.button.setImage(kelStandardDialog::imagePath(b.image), 0);
        b.button.setActionHandler(this);
    }
    reportTypeCaption.setText(u"Report Type:");
    filterByCaption.setText(u"Filter By:");
    for (const Operator& op : operators)
        operatorList.addItem(op.text, op.value, 0);
    operatorList.selectValue(u"contains");
    grid.setShowRowNumbers(0);
    grid.setComputedColumnListener(this);
    for (const FilteredReportType& type : FilteredReportTypes())
        reportTypeList.addItem(type.text, type.text, 1);
    reportTypeList.setSelectionHandler(this);
}

void FilteredReports::windowOpening(const WindowEvent&) {
    setTitle(u"Filtered Reports");
    setSize(1800, 1000);
    setCentered(1);
    result = 0;
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t width : {120, kelTablePanel::stretch, kelTablePanel::stretch, 120, 120})
        pane->addColumn(width, -1);
    for (int32_t height : {30, 10, 30, 10, kelTablePanel::stretch, 10, 30})
        pane->addRow(height, -1);
    pane->add(&reportTypeCaption, 0, 0, 1, 1);
    pane->add(&reportTypeList, 1, 0, 1, 1);
    pane->add(&showReportButton, 3, 0, 2, 1);
    pane->add(&filterByCaption, 0, 2, 1, 1);
    pane->add(&filterByList, 1, 2, 1, 1);
    pane->add(&operatorList, 2, 2, 1, 1);
    pane->add(&filterValue, 3, 2, 2, 1);
    pane->add(&grid, 0, 4, 5, 1);
    pane->add(&exportButton, 0, 6, 1, 1);
    pane->add(&printButton, 3, 6, 1, 1);
    pane->add(&closeButton, 4, 6, 1, 1);
}

void FilteredReports::okPressed() {
    result = 1;
    close();
}

void FilteredReports::cancelPressed() {
    result = 0;
    close();
}

void FilteredReports::selectionChanged(const SelectionEvent& event) {
    if (event.getSourceId() == reportTypeList.getId()) ChooseReportType(event.firstText);
}

void FilteredReports::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == closeButton.getId())
        cancelPressed();
    else if (source == showReportButton.getId())
        ShowReport();
    else if (source == exportButton.getId())
        ExportReport();
    else if (source == printButton.getId())
        PrintReport();
}

void FilteredReports::ChooseReportType(const kelString& text) {
    const FilteredReportType* type = FindFilteredReportType(text);
    if (type == nullptr) return;
    reportType = type;
    tableName = type->table;
    // The rows of the type before go with it.
    grid.closeTable();
    grid.reset();
    for (const FilteredReportType::Column& column : type->columns)
        grid.addColumn(column.name, column.title, column.width, column.alignment, 0, column.kind, kelString());
    filterByList.removeAllItems();
    for (const FilteredReportType::FilterColumn& filter : type->filterColumns)
        filterByList.addItem(filter.text, filter.column, 0);
}

void FilteredReports::ShowReport() {
    grid.clearFilters();
    if (reportType != nullptr)
        for (const RecordMatch& kept : reportType->listed) grid.addFilter(kept.column, kept.op, kept.value, 0, 0);
    const kelString column = filterByList.getSelectedValue();
    const kelString op = operatorList.getSelectedValue();
    const kelString value = filterValue.getText();
    // Only a column of the type's own list filters; the value is bound by the database layer.
    if (!column.isEmpty() && !op.isEmpty() && !value.isEmpty() && reportType != nullptr &&
        reportType->filtersBy(column)) {
        grid.addFilter(column, op, value, 0, 0);
        shownFilter = filterByList.getSelectedText() + u" " + operatorList.getSelectedText() + u" " + value;
    } else {
        shownFilter = kelString();
    }
    grid.open(tableName, orderColumn, ascending);
}

void FilteredReports::ExportReport() {
    kelPopupMenu menu;
    menu.addItem(u"Export to Excel", exportToExcelItem);
    menu.addItem(u"Export to Text (Pipe Delimited Text File)", exportToTextItem);
    kelPoint corner(exportButton.getX(), exportButton.getY() + exportButton.getHeight());
    exportButton.clientToScreen(corner);
    const int32_t choice = menu.show(corner.x, corner.y, this);
    if (choice == exportToExcelItem)
        grid.exportToExcel();
    else if (choice == exportToTextItem)
        grid.exportToPipedText();
}

kelString FilteredReports::computeColumnValue(int, int64_t row, const kelString& columnName) {
    if (!columnName.equalsIgnoreCase(shownReferenceColumn)) return kelString();
    kelString type, reference;
    grid.getCellValue(row, u"PaymentType", type);
    grid.getCellValue(row, u"PaymentReferenceNo", reference);
    DecryptField(reference);
    return ShownPaymentReference(type, reference);
}

void FilteredReports::PrintReport() {
    const int64_t rows = grid.storeRowCount();
    if (rows <= 0 || grid.getColumnCount() == 0) {
        showError(u"No data to print", u"Nothing to print");
        return;
    }
    TablePrintout printout;
    printout.title = reportType != nullptr ? kelString(reportType->text) : getTitle();
    printout.headerLine = shownFilter;
    for (int32_t c = 0; c < grid.getColumnCount(); ++c) {
        const kelGridColumn& column = grid.getColumn(c);
        printout.columns.push_back({column.title, column.relativeWidth, column.alignment});
    }
    for (int64_t row = 0; row < rows; ++row) {
        std::vector<kelString> texts;
        for (int32_t c = 0; c < grid.getColumnCount(); ++c) {
            const kelGridColumn& column = grid.getColumn(c);
            kelString value;
            grid.getCellValue(row, column.name, value);
            texts.push_back(column.type == kelGridColumn::typeComputed ? value : ReportCellText(value, column.type));
        }
        printout.rows.push_back(std::move(texts));
    }
    PrintTable(printout);
}
