/*
 * Fills a grid once from a prepared statement and closes on either button. Openers add columns
 * first, because the list of field names drives both the making of the grid's table and the
 * copying of values. When the window opens, the layout is built, the table is created and LoadRows
 * runs the query through a cursor that is closed again before the user sees the rows.
 */
#include "app/shell/search/QueryViewerDialog.h"

#include "db/ReadOnlyCursor.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "records/RecordOperations.h"

QueryViewerDialog::QueryViewerDialog(const SqlStatement& statement) : query(statement) {
    okButton.setText(u"OK");
    okButton.setImage(kelStandardDialog::imagePath(u"ok.gif"), 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(kelStandardDialog::imagePath(u"cancel.gif"), 0);
    okButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
}

void QueryViewerDialog::AddColumn(const kelString& field, const kelString& title, int32_t relativeWidth,
                                  int32_t type) {
    grid.addColumn(field, title, relativeWidth, kelAlignment::centre, 0, type, kelString(), 9, 2,
                   kelColor(255, 255, 255), kelColor(0, 0, 0), 1);
    // LoadRows asks the cursor for exactly these names; with none, no table is made and no query
    // runs.
    fields.push_back(field);
}

void QueryViewerDialog::SetLookupColumn(const kelString& column, const kelString& table,
                                        const kelString& keyColumn, const kelString& displayColumn) {
    grid.setLookupColumn(column, table, keyColumn, displayColumn);
}

void QueryViewerDialog::windowOpening(const WindowEvent&) {
    setSize(width, 400);
    setCentered(1);
    // Clears the outcome of an earlier run, so a former OK is not reported again.
    result = 0;
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {kelTablePanel::stretch, 80, 80})
        pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 10, 30})
        pane->addRow(h, -1);
    pane->add(&grid, 0, 0, 3, 1);
    pane->add(&okButton, 1, 2, 1, 1);
    pane->add(&cancelButton, 2, 2, 1, 1);
    grid.setTitle(getTitle());
    grid.setShowRowNumbers(0);
    if (!fields.empty()) grid.createTable();
    LoadRows();
}

void QueryViewerDialog::LoadRows() {
    grid.removeAllRows();
    if (query.text.isEmpty() || fields.empty()) return;
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query)) return;
    // Painting is off while rows are added. The early returns stand above this line, so the call
    // after the loop turns it on again.
    grid.setPaintEnabled(0);
    while (cursor.FetchNext()) {
        const int64_t row = grid.storeAddRow();
        // A row the grid could not add is skipped and the remaining rows still load.
        if (row < 0) continue;
        for (const kelString& field : fields) {
            const kelString value = cursor.GetValue(field);
            if (!value.isEmpty()) grid.setCellValue(row, field, value);
        }
        // Commits only after the cells are set; empty values were left unset.
        grid.storeCommitRow();
    }
    cursor.Close();
    grid.setPaintEnabled(1);
}

void QueryViewerDialog::Accept() {
    result = 1;
    close();
}

void QueryViewerDialog::Cancel() {
    result = 0;
    close();
}

void QueryViewerDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == okButton.getId())
        Accept();
    else if (event.getSourceId() == cancelButton.getId())
        Cancel();
}
