// "Filtered Reports": the rows of one table in a paged grid. The user picks one of nine report types
// (FilteredReportTypes), may narrow the list by one of the type's columns, an operator and a value,
// presses "Show Report", and may export what the grid holds to Excel 97-2003 workbooks or a
// pipe-delimited text file (the grid's own exports), or print it. Nothing is written to the database.
//
// The reports menu constructs it on its stack, runs doModal over its window and destroys it.
//
// Life: constructed (no type, an empty grid without columns, an empty filter-by list) -> a type
// chosen: its columns and filter-by list, the grid empty -> "Show Report": the type's table with the
// one filter when column, operator and value are all given -> another type: back to its empty grid
// -> "Export" (a menu), "Print" -> Close or Escape: result 0 | okPressed: result 1; the dialog closes.
//
// The filter's value reaches the database bound; "<", ">", "<=" and ">=" on a number column (a
// balance, a stock count) compare numbers, on a text column (dates among them) texts, ignoring case;
// the pattern operators match a typed "%", "_" or "\" as itself.
#pragma once

#include <cstdint>

#include "app/reports/filtered/FilteredReportTypes.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridComputedColumnListener.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelSelectionHandler.h"

class FilteredReports : public kelDialog, public kelSelectionHandler, public kelGridComputedColumnListener {
public:
    // The ids of the export menu's two entries.
    static constexpr int32_t exportToExcelItem = 1;
    static constexpr int32_t exportToTextItem = 2;

    FilteredReports();
    ~FilteredReports() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;
    void selectionChanged(const SelectionEvent& event) override;
    // The Payments report's reference, as every screen shows it.
    kelString computeColumnValue(int gridId, int64_t row, const kelString& columnName) override;

    // Sets the dialog up for the type of that text; a text of no type changes nothing.
    void ChooseReportType(const kelString& text);
    void ShowReport();
    // The export menu at the lower-left corner of the Export button; the chosen entry exports.
    void ExportReport();
    // Every row the grid holds, as it shows them, on the printer chosen in the print dialog.
    void PrintReport();

    int32_t GetResult() const { return result; }
    const kelString& GetTableName() const { return tableName; }

    kelGridDatabase& GetGrid() { return grid; }
    kelComboBox& GetReportTypeList() { return reportTypeList; }
    kelComboBox& GetFilterByList() { return filterByList; }
    kelComboBox& GetOperatorList() { return operatorList; }
    kelTextField& GetFilterValue() { return filterValue; }
    kelButton& GetShowReportButton() { return showReportButton; }
    kelButton& GetExportButton() { return exportButton; }
    kelButton& GetPrintButton() { return printButton; }
    kelButton& GetCloseButton() { return closeButton; }

private:
    kelGridDatabase grid;
    kelLabel reportTypeCaption;
    kelLabel filterByCaption;
    kelComboBox reportTypeList;
    kelComboBox filterByList;
    kelComboBox operatorList;
    kelTextField filterValue;
    kelButton showReportButton;
    kelButton exportButton;
    kelButton printButton;
    kelButton closeButton;
    const FilteredReportType* reportType = nullptr;
    kelString tableName;
    // The filter of the last "Show Report" as its lists showed it, for the printout; empty for none.
    kelString shownFilter;
    kelString orderColumn;
    int32_t ascending = 1;
    int32_t result = 0;
};
