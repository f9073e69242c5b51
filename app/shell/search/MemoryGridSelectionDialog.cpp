/*
 * Shows rows held in memory and remembers which one the user took. Columns and rows go straight
 * into the grid, so they can be filled before the dialog opens. The button, the OK key and a
 * double click all meet in SelectRow, which stores the row index and sets the result;
 * GetSelectedRow needs both before it reports a row.
 */
#include "app/shell/search/MemoryGridSelectionDialog.h"

#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"

MemoryGridSelectionDialog::MemoryGridSelectionDialog() {
    selectButton.setText(u"Select");
    selectButton.setImage(kelStandardDialog::imagePath(u"select.gif"), 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(kelStandardDialog::imagePath(u"cancel.gif"), 0);
    selectButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    InitGrid();
}

void MemoryGridSelectionDialog::InitGrid() {
    // Set at construction and not in windowOpening, so a size the opener sets before doModal
    // stays.
    setSize(800, 400);
    grid.setShowRowNumbers(0);
    grid.setMouseHandler(this);
}

void MemoryGridSelectionDialog::AddColumn(const kelString& field, const kelString& title,
                                          int32_t relativeWidth, int32_t type, int32_t alignment,
                                          int32_t keepAhead) {
    grid.addColumn(field, title, relativeWidth, alignment, 0, type, kelString(), 9, 2,
                   kelColor(255, 255, 255), kelColor(0, 0, 0), keepAhead);
}

int64_t MemoryGridSelectionDialog::AddRow() {
    const int64_t row = grid.storeAddRow();
    // Folds every negative answer of the grid into -1, so callers have one failure value to test.
    return row < 0 ? -1 : row;
}

void MemoryGridSelectionDialog::SetValue(int64_t row, const kelString& field, const kelString& text) {
    grid.setCellValue(row, field, text);
}

kelString MemoryGridSelectionDialog::GetValue(int64_t row, const kelString& field) {
    kelString value;
    if (!grid.getCellValue(row, field, value)) return kelString();
    return value;
}

int32_t MemoryGridSelectionDialog::GetSelectedRow(int64_t& row) const {
    // Cancel leaves selectedRow alone, so the result has to be tested too. On 0 the caller's row
    // is not written.
    if (result == 0 || selectedRow < 0) return 0;
    row = selectedRow;
    return 1;
}

void MemoryGridSelectionDialog::windowOpening(const WindowEvent&) {
    setCentered(1);
    // Both are reset at each opening, so a choice from an earlier opening is not reported again.
    // The grid's rows are not cleared here.
    result = 0;
    selectedRow = -1;
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // The stretching first column pushes the buttons in columns 1 and 3 to the right, with column
    // 2 as a gap of 2 between them; the grid spans all four.
    for (int32_t w : {kelTablePanel::stretch, 80, 2, 80})
        pane->addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 10, 30})
        pane->addRow(h, -1);
    pane->add(&grid, 0, 0, 4, 1);
    pane->add(&selectButton, 1, 2, 1, 1);
    pane->add(&cancelButton, 3, 2, 1, 1);
    kelComponent::setFocus(&grid);
}

void MemoryGridSelectionDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == selectButton.getId())
        SelectRow();
    else if (event.getSourceId() == cancelButton.getId())
        Cancel();
}

void MemoryGridSelectionDialog::mouseClicked(const MouseEvent& event) {
    // A single click passes without closing; from the second click on it counts as a choice.
    if (event.clickCount > 1) SelectRow();
}

void MemoryGridSelectionDialog::SelectRow() {
    const int64_t row = grid.getSelectedRow();
    // With no row selected the dialog stays open and the result stays 0.
    if (row < 0) {
        showError(u"Nothing selected", u"Please select an item first!");
        return;
    }
    selectedRow = row;
    result = 1;
    close();
}

void MemoryGridSelectionDialog::Cancel() {
    result = 0;
    close();
}
