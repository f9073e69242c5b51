/*
 * Runs the shared life of a day sheet: preparing the controls, laying out the window, passing
 * edits on and saving or cancelling. Derived classes supply the differences through virtual
 * methods, and their constructors must have filled the grid before the window opens. The version
 * taken by LoadDayRows links loading to saving, since SaveDay hands it over for comparison with
 * the stored rows.
 */
#include "app/gas_repair/day/App_GasDayEntryDialog.h"

#include "app/shell/ChangedElsewherePrompt.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "gui/platform/ChangeEvent.h"

App_GasDayEntryDialog::App_GasDayEntryDialog(const kelString& entryDay) : day(entryDay) {}

void App_GasDayEntryDialog::PrepareContents(const kelString& title) {
    setTitle(title);
    PrepareSetupButtons(this, {{&saveButton, u"Save", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    grid.setTitle(title);
    grid.setDataChangeHandler(this);
}

void App_GasDayEntryDialog::AddColumns(std::initializer_list<DayColumn> columns) {
    for (const DayColumn& c : columns) grid.addSheetColumn(c.name, c.title, c.editable);
}

// Loading and saving both take their rows from this one selection, so the version read and the
// version checked cover the same table and day.
GasSheetRows App_GasDayEntryDialog::DayRows() const {
    return GasSheetRows{Sheet().table, {{u"EntryDate", day}}, Sheet().keyColumn};
}

void App_GasDayEntryDialog::windowOpening(const WindowEvent&) {
    const DaySheet& sheet = Sheet();
    setSize(sheet.width, sheet.height);
    setCentered(1);
    result = 0;
    if (kelTablePanel* pane = getContentPane()) LayOut(*pane);
    // Asked after the rows were loaded, since derived classes answer from what they loaded. A text
    // is shown first, then the dialog closes with result 0.
    const kelString nothing = NothingToEnterText();
    if (nothing.isEmpty()) return;
    showError(nothing, u"");
    Cancel();
}

void App_GasDayEntryDialog::LayOut(kelTablePanel& pane) {
    pane.setMargins(20, 20, 20, 20);
    pane.addColumn(kelTablePanel::stretch, -1);
    pane.addColumn(120, -1);
    pane.addColumn(120, -1);
    pane.addRow(kelTablePanel::stretch, -1);
    pane.addRow(15, -1);
    pane.addRow(30, -1);
    pane.add(&grid, 0, 0, 3, 1);
    pane.add(&saveButton, 1, 2, 1, 1);
    pane.add(&cancelButton, 2, 2, 1, 1);
}

void App_GasDayEntryDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == saveButton.getId())
        SaveDay();
    else if (event.getSourceId() == cancelButton.getId())
        Cancel();
}

void App_GasDayEntryDialog::dataChanged(const ChangeEvent& event) {
    if (event.getSourceId() == grid.getId()) RecomputeRow(static_cast<int32_t>(event.rowValue));
}

int32_t App_GasDayEntryDialog::SaveDay() {
    const DaySheet& sheet = Sheet();
    std::vector<int32_t> ids;
    grid.getDataRows(ids);
    std::vector<kelString> shownKeys;
    std::vector<ColumnValueList> rows;
    for (int32_t id : ids) {
        const kelString key = grid.rowKey(id);
        // Noted before StoredRow decides: a row it declines still has its stored record deleted,
        // with nothing written in its place. That is how clearing an entry removes it.
        shownKeys.push_back(key);
        ColumnValueList values{{kelString(sheet.keyColumn), key}, {kelString(u"EntryDate"), day}};
        if (StoredRow(id, values)) rows.push_back(values);
    }
    kelString error;
    switch (RewriteSheetRows(DayRows(), shownKeys, {}, rows, error, SheetClaims{{}, {}, &shownVersion})) {
    case SheetWrite::Saved:
        result = 1;
        close();
        return 1;
    case SheetWrite::NotOpened:
        showError(error, sheet.saveErrorTitle);
        return 0;
    case SheetWrite::Taken:
        if (OfferToLoadAgain(*this, error, sheet.saveErrorTitle, u"entries")) {
            // Painting is off while the rows are removed and made again. ShowStoredDay also renews
            // shownVersion through LoadDayRows, so the next save is compared with the rows now
            // shown. If the offer is declined, the old version stays.
            grid.setPaintEnabled(0);
            ShowStoredDay();
            grid.setPaintEnabled(1);
        }
        return 0;
    case SheetWrite::WriteFailed:
        showError(sheet.saveErrorMessage, sheet.saveErrorTitle);
        return 0;
    }
    return 0;
}

void App_GasDayEntryDialog::Cancel() {
    result = 0;
    close();
}
