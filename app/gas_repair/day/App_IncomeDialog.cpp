/*
 * Gathers one day's income into a total per income type, shows the totals in a one-column grid and
 * gives the positive ones back for saving. The entries are collected in a list before any grid row
 * is made, because stored income can both add to a type's total and bring in a type that is not
 * active. No cell is computed, so the base class's empty RecomputeRow serves.
 */
#include "app/gas_repair/day/App_IncomeDialog.h"

#include <vector>

#include "app/gas_repair/GasSetupHints.h"
#include "records/CurrencyType.h"
#include "records/DailyIncome.h"
#include "records/GasSheetRows.h"

namespace {

struct IncomeEntry {
    kelString key;
    kelString name;
    double total = 0.0;
};

} // namespace

App_IncomeDialog::App_IncomeDialog(const kelString& day) : App_GasDayEntryDialog(day) { BuildContents(); }

const App_GasDayEntryDialog::DaySheet& App_IncomeDialog::Sheet() const {
    static const DaySheet sheet{u"DailyIncome", u"CurrencyTypeID", 600, 400, u"Error saving the changes"};
    return sheet;
}

int32_t App_IncomeDialog::BuildContents() {
    PrepareContents(u"Daily Income");
    AddColumns({{u"Amount", u"Amount", 1}});
    return ShowStoredDay();
}

int32_t App_IncomeDialog::ShowStoredDay() {
    grid.removeAllRows();
    std::vector<IncomeEntry> entries;
    std::vector<CurrencyType> types;
    LoadActiveRows(types);
    for (const CurrencyType& type : types) entries.push_back({type.keluid, type.Description});
    std::vector<DailyIncome> income;
    LoadDayRows(income);
    for (const DailyIncome& row : income) {
        IncomeEntry* found = nullptr;
        for (IncomeEntry& entry : entries)
            if (entry.key.equalsIgnoreCase(row.CurrencyTypeID)) found = &entry;
        // Income of a type that is not active gets its own entry, with the key as its name. The
        // pointer is taken after push_back, which may move the list's elements, and is not kept
        // beyond this pass of the loop.
        if (found == nullptr) {
            entries.push_back({row.CurrencyTypeID, row.CurrencyTypeID});
            found = &entries.back();
        }
        // Stored rows of 40.25 and 10.50 for one type show as 50.75; saving replaces both with
        // that single row.
        found->total += row.Amount;
    }
    for (const IncomeEntry& entry : entries) {
        const int32_t row = grid.addSheetRow(entry.key, entry.name);
        // A negative answer is no usable row, so there is no cell to fill.
        if (row < 0) continue;
        grid.setCell(row, u"Amount", kelString(entry.total, 2));
    }
    return 1;
}

kelString App_IncomeDialog::NothingToEnterText() {
    // Rows are counted rather than active types: stored income of inactive types alone is enough
    // to keep the dialog open for editing.
    if (grid.getRowCount() > 0) return kelString();
    return WithWhereMade(u"You have not setup the income types yet, please do so before attempting to enter your daily "
                         u"income breakdown",
                         incomeTypesMadeText);
}

void App_IncomeDialog::LayOut(kelTablePanel& pane) {
    pane.setMargins(20, 20, 20, 20);
    // The grid spans all six columns; the stretching fourth one pushes the two buttons to the
    // right edge.
    for (int32_t w : {100, 100, 100, kelTablePanel::stretch, 80, 80}) pane.addColumn(w, -1);
    pane.addRow(kelTablePanel::stretch, -1);
    pane.addRow(10, -1);
    pane.addRow(30, -1);
    pane.add(&grid, 0, 0, 6, 1);
    pane.add(&saveButton, 4, 2, 1, 1);
    pane.add(&cancelButton, 5, 2, 1, 1);
}

int32_t App_IncomeDialog::StoredRow(int32_t rowId, ColumnValueList& values) {
    // A type at 0 or below is not written, and its stored rows for the day go when the sheet is
    // saved.
    if (grid.cellNumber(rowId, u"Amount") <= 0.0) return 0;
    values.push_back({kelString(u"Amount"), grid.storedNumber(rowId, u"Amount")});
    return 1;
}
