/*
 * Gives the dialogs that list rows of a product their common frame: a grid with a first column of
 * their choice, quantity, cost and the record's key, with buttons beside it. A derived dialog
 * calls LayOut when its window opens and only then adds rows, since SetRow needs the column name
 * kept there. The buttons lead to the derived AddItem, EditItem and DeleteItem, which can use the
 * checks and row helpers here. The itemid cell ties a grid row to its record.
 */
#include "app/inventory/product/ProductRowsDialog.h"

#include "app/shell/setup/SetupDialogParts.h"
#include "gui/controls/kelTablePanel.h"

ProductRowsDialog::ProductRowsDialog(const kelString& productKey) : productId(productKey) {}

void ProductRowsDialog::LayOut(const kelString& title, const kelString& gridTitle, const kelString& firstColumn,
                               const kelString& firstHeading, int32_t firstKind) {
    setTitle(title);
    setSize(800, 500);
    setCentered(1);
    result = 0;
    PrepareSetupButtons(this, {{&closeButton, u"Close", u"close.gif"},
                               {&addItemButton, u"Add Item", u"add.gif"},
                               {&editItemButton, u"Edit Item", u"edit.gif"},
                               {&deleteItemButton, u"Delete Item", u"delete.gif"}});
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t width : {kelTablePanel::stretch, 10, 120}) pane->addColumn(width, -1);
    // The stretching fourth row takes up spare height, so Close stays at the bottom while the
    // other buttons stay at the top.
    for (int32_t height : {30, 30, 30, kelTablePanel::stretch, 30, 30}) pane->addRow(height, -1);
    pane->add(&rowsGrid, 0, 0, 1, 6);
    pane->add(&addItemButton, 2, 0, 1, 1);
    pane->add(&editItemButton, 2, 1, 1, 1);
    pane->add(&deleteItemButton, 2, 2, 1, 1);
    pane->add(&closeButton, 2, 5, 1, 1);

    // Kept because SetRow addresses cells by column name, and this name differs between the
    // dialogs.
    firstColumnName = firstColumn;
    rowsGrid.setTitle(gridTitle);
    rowsGrid.setShowRowNumbers(0);
    // The kind is the caller's choice; the received-stock list passes a lookup, so its cells hold
    // supplier keys while names are shown.
    rowsGrid.addColumn(firstColumn, firstHeading, 60, 0, 0, firstKind, kelString());
    rowsGrid.addColumn(u"Quantity", u"Quantity", 20, 0, 0, kelGridColumn::typeText, kelString());
    rowsGrid.addColumn(u"Cost", u"Cost", 20, 0, 0, kelGridColumn::typeText, kelString());
    rowsGrid.addColumn(u"itemid", u"itemid", 30, 0, 0, kelGridColumn::typeText, kelString(), 9, 2,
                       kelColor(255, 255, 255), kelColor(0, 0, 0), 0);
}

// Differs from cancelPressed only in the result that the opener can read.
void ProductRowsDialog::okPressed() {
    result = 1;
    close();
}

void ProductRowsDialog::cancelPressed() {
    result = 0;
    close();
}

void ProductRowsDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == addItemButton.getId())
        AddItem();
    else if (source == editItemButton.getId())
        EditItem();
    else if (source == deleteItemButton.getId())
        DeleteItem();
    else if (source == closeButton.getId())
        cancelPressed();
}

int32_t ProductRowsDialog::HasProduct() {
    if (!productId.isEmpty()) return 1;
    showError(u"Product ID not set", kelString());
    return 0;
}

// Shows the given text when no row is selected and still returns the negative index, so the caller
// must stop on a value below 0.
int64_t ProductRowsDialog::SelectedRow(const char16_t* missing) {
    const int64_t row = rowsGrid.getSelectedRow();
    if (row < 0) showError(missing, kelString());
    return row;
}

kelString ProductRowsDialog::RowKey(int64_t row) {
    kelString key;
    rowsGrid.getCellValue(row, u"itemid", key);
    // The box is shown here, so a caller that gets an empty key just returns and adds no message
    // of its own.
    if (key.isEmpty()) showError(u"Error retrieving the selected item information from the database", kelString());
    return key;
}

void ProductRowsDialog::AddRow(const kelString& key, const kelString& first, const kelString& quantity,
                               const kelString& cost) {
    const int64_t row = rowsGrid.storeAddRow();
    // A negative index means that the grid added no row, so no cells are written.
    if (row >= 0) SetRow(row, key, first, quantity, cost);
}

// Serves new and edited rows alike; it writes all four cells, so the key and the shown values stay
// together.
void ProductRowsDialog::SetRow(int64_t row, const kelString& key, const kelString& first,
                               const kelString& quantity, const kelString& cost) {
    rowsGrid.setCellValue(row, u"itemid", key);
    rowsGrid.setCellValue(row, firstColumnName, first);
    rowsGrid.setCellValue(row, u"Quantity", quantity);
    rowsGrid.setCellValue(row, u"Cost", cost);
}

void ProductRowsDialog::DeleteSelected() {
    if (!HasProduct()) return;
    const int64_t row = SelectedRow(u"Please select the item you wish to delete");
    if (row < 0) return;
    const kelString key = RowKey(row);
    // The row leaves the grid only after RemoveRow has returned nonzero, so a refused or failed
    // deletion keeps it in view. An empty key never reaches RemoveRow.
    if (key.isEmpty() || !RemoveRow(key)) return;
    rowsGrid.removeRow(row);
}
