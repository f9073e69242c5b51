/*
 * Edits the parts of one combo product in a grid that serves as the working copy; the stored parts
 * change only at Save. Adding and deleting go through the list engine, which works with the
 * callbacks named in ListTable: PickPart, IsTheComboItself and AddPickedPart for an addition,
 * KeepRemoval and DropPart for a deletion. partsChanged records added and deleted rows, the grid's
 * own mark records typed quantities, and Cancel looks at both.
 */
#include "app/inventory/product/ProductComboItemsDialog.h"

#include <vector>

#include "app/shell/search/ProductSearchDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelDrawable.h"

const ListScreenTable<ProductComboItemsDialog, ProductComboItem>& ProductComboItemsDialog::ListTable() {
    using D = ProductComboItemsDialog;
    static const ListScreenTable<D, ProductComboItem> table{
        .grid = &D::comboGrid,
        .keyColumn = nullptr,
        .deleteNothingSelected = {u"Please select the item you wish to delete.", u"Item selection missing"},
        .entryStores = true,
        .enterRecord = &D::PickPart,
        .refuseEntry = &D::IsTheComboItself,
        .rowAdded = &D::AddPickedPart,
        .rowRemoved = &D::DropPart,
    };
    return table;
}

const RecordScreenTable<ProductComboItemsDialog, ProductComboItem>& ProductComboItemsDialog::ScreenTable() {
    static const RecordScreenTable<ProductComboItemsDialog, ProductComboItem> table{
        .deleteQuestion = u"Are you sure you want to delete the selected item from this combo?",
        .deleteTitle = u"Confirm Deletion",
        .removeRecord = &ProductComboItemsDialog::KeepRemoval,
    };
    return table;
}

ProductComboItemsDialog::ProductComboItemsDialog(const kelString& productKey, const kelString& name)
    : productId(productKey), productName(name) {}

void ProductComboItemsDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Combo Items");
    setSize(800, 400);
    setCentered(1);
    result = 0;
    PrepareSetupButtons(this, {{&saveButton, u"Save", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t width : {kelTablePanel::stretch, 10, 120, 120}) pane->addColumn(width, -1);
    for (int32_t height : {kelTablePanel::stretch, 10, 30}) pane->addRow(height, -1);
    pane->add(&comboGrid, 0, 0, 3, 1);
    pane->add(&comboMenu, 3, 0, 1, 1);
    pane->add(&saveButton, 2, 2, 1, 1);
    pane->add(&cancelButton, 3, 2, 1, 1);

    comboGrid.setTitle(kelString(u"[") + productName + u"] Combo Items");
    comboGrid.addColumn(u"SubProductID", u"Item ID", 2, 0, 0, kelGridColumn::typeText, kelString());
    comboGrid.addColumn(u"Quantity", u"Quantity", 1, 4, 1, kelGridColumn::typeDecimal, kelString());
    comboMenu.setActionHandler(this);
    comboMenu.addItem(kelString(), u"Add Item", u"AddItem", 0, kelDrawable::getMenuButtonColor(),
                      kelDrawable::getMenuButtonTextColor());
    comboMenu.addItem(kelString(), u"Delete Item", u"DeleteItem", 0, kelColor(158, 0, 0), kelColor(255, 255, 255));
    Load();
}

void ProductComboItemsDialog::Load() {
    std::vector<ProductComboItem> parts;
    ProductComboItem::LoadForProduct(productId, parts);
    // Quantities go into the grid as text with two decimals, and Save turns that text back into a
    // number.
    for (const ProductComboItem& part : parts) AddPart(part.SubProductID, kelString(part.Quantity, 2));
    // Both marks are cleared after the rows are filled in, so that loading does not count as a
    // change and an untouched dialog closes without a question.
    comboGrid.clearModified();
    partsChanged = 0;
}

void ProductComboItemsDialog::AddPart(const kelString& partKey, const kelString& quantity) {
    const int64_t row = comboGrid.storeAddRow();
    // A negative index means that no row was added, so there is no cell to fill.
    if (row < 0) return;
    comboGrid.setCellValue(row, u"SubProductID", partKey);
    comboGrid.setCellValue(row, u"Quantity", quantity);
}

void ProductComboItemsDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == comboMenu.getId()) {
        if (event.commandText.equalsIgnoreCase(u"AddItem"))
            AddItem();
        else if (event.commandText.equalsIgnoreCase(u"DeleteItem"))
            DeleteItem();
    } else if (source == saveButton.getId()) {
        Save();
    } else if (source == cancelButton.getId()) {
        Cancel();
    }
}

ListEntry ProductComboItemsDialog::PickPart(ProductComboItem& part, const ListRow&) {
    ProductSearchDialog picker;
    picker.setTitle(u"Select the item you wish to add to this combo");
    picker.doModal(this);
    kelString key, name;
    // Leaving the search without a choice, or with a choice that has no key, ends the addition
    // without a message.
    if (!picker.GetSelection(key, name) || key.isEmpty()) return ListEntry::Dropped;
    part.SubProductID = key;
    return ListEntry::Entered;
}

int32_t ProductComboItemsDialog::IsTheComboItself(const ProductComboItem& part) {
    // The keys are compared without regard to case, so the combo is recognised however its key is
    // written.
    if (!part.SubProductID.equalsIgnoreCase(productId)) return 0;
    showError(u"You cannot add the same product as a combo item of itself", kelString());
    return 1;
}

void ProductComboItemsDialog::AddPickedPart(const ProductComboItem& part) {
    // A picked part starts with a quantity of 1, which can then be changed in the grid.
    AddPart(part.SubProductID, u"1");
    partsChanged = 1;
}

// Reports success without touching the table, so that the deletion goes on to DropPart; the stored
// part goes when Save replaces the list.
int32_t ProductComboItemsDialog::KeepRemoval(const kelString&) {
    return 1;
}

void ProductComboItemsDialog::DropPart(const ListRow& row) {
    comboGrid.removeRow(row.index);
    partsChanged = 1;
}

// Rebuilds the list from all grid rows in their order, so deleted parts are simply absent from it
// and an emptied grid hands over an empty list.
int32_t ProductComboItemsDialog::Save() {
    std::vector<ProductComboItem> parts;
    for (int64_t row = 0; row < comboGrid.storeRowCount(); ++row) {
        ProductComboItem part;
        kelString quantity;
        comboGrid.getCellValue(row, u"SubProductID", part.SubProductID);
        comboGrid.getCellValue(row, u"Quantity", quantity);
        part.Quantity = quantity.toDouble();
        parts.push_back(part);
    }
    kelString error;
    if (!ProductComboItem::ReplaceForProduct(productId, parts, error)) {
        // The dialog stays open with its grid as it was, so the user can try again or cancel.
        showError(kelString(u"Error saving the combo items: ") + error, kelString());
        return 0;
    }
    result = 1;
    close();
    return 1;
}

void ProductComboItemsDialog::Cancel() {
    // The question comes up only when something changed. Yes leaves the closing to Save, so a
    // failed save keeps the dialog open; another answer closes without storing.
    if ((partsChanged || comboGrid.isModified()) &&
        askQuestion(u"Save the changes before existing?", u"Confirm Saving", askYesNo) == answeredYes) {
        Save();
        return;
    }
    result = 0;
    close();
}
