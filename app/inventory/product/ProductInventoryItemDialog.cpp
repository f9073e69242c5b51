/*
 * Runs a small modal form that is both the screen and its own record, which is why the field
 * helpers get this object twice. On opening, the supplier list is filled and the opener's texts go
 * into the controls; on OK the entries are checked and then read back into the same texts. A
 * cancelled form therefore leaves the texts as the opener set them.
 */
#include "app/inventory/product/ProductInventoryItemDialog.h"

#include "app/shell/setup/SetupDialogParts.h"
#include "app/shell/setup/SupplierDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "records/RecordRecordset.h"
#include "records/Supplier.h"

ProductInventoryItemDialog::ProductInventoryItemDialog(const kelString& productKey) : productId(productKey) {
    setOkOnEnter(1);
    setCancelOnEscape(1);
    // The labels stand in the order of the fields in ScreenTable and must stay in step with it.
    CaptionFieldLabels<ProductInventoryItemDialog>({&supplierLabel, &quantityLabel, &costLabel});
    supplierCombo.setShowListButton(1);
    supplierCombo.setListHandler(this);
    // The texts stay as typed (the list shows them so); what they take is a count of whole units and
    // an amount.
    quantityField.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = 0, .whole = true});
    costField.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = 2});
}

const RecordScreenTable<ProductInventoryItemDialog, ProductInventoryItemDialog>&
ProductInventoryItemDialog::ScreenTable() {
    using D = ProductInventoryItemDialog;
    // Only the supplier has a message for a missing entry here; the quantity has its own test in
    // okPressed.
    static const RecordScreenTable<D, D> table{
        .fields = {{u"Supplier:", &D::supplierCombo, &D::supplierId, FieldKind::Text, true,
                    FieldAccess::Editable, {u"Please enter a supplier"}},
                   {u"Quantity:", &D::quantityField, &D::quantityText},
                   {u"Cost Per Unit:", &D::costField, &D::costText}},
    };
    return table;
}

void ProductInventoryItemDialog::windowOpening(const WindowEvent&) {
    // Named like the list it adds to, so that a clerk and a window manager can tell it apart.
    setTitle(u"Product Inventory Item");
    setSize(500, 210);
    setCentered(1);
    // Reset at each opening, so only a passed OK leaves a 1 for the opener.
    result = 0;
    PrepareSetupButtons(this, {{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 10, 20, 10);
    for (int32_t width : {200, kelTablePanel::stretch, 80, 80}) pane->addColumn(width, -1);
    // The fourth row, 15 high, is left empty as a gap between the fields and the buttons.
    for (int32_t height : {25, 25, 25, 15, 25}) pane->addRow(height, -1);
    pane->add(&supplierLabel, 0, 0, 1, 1);
    pane->add(&supplierCombo, 1, 0, 3, 1);
    pane->add(&quantityLabel, 0, 1, 1, 1);
    pane->add(&quantityField, 1, 1, 3, 1);
    pane->add(&costLabel, 0, 2, 1, 1);
    pane->add(&costField, 1, 2, 3, 1);
    pane->add(&okButton, 2, 4, 1, 1);
    pane->add(&cancelButton, 3, 4, 1, 1);
    // The list must be filled before the fields are shown, because the supplier is selected by a
    // key that has to be among its items.
    LoadSuppliers();
    ShowRecordFields(*this, *this);
    // A new receipt has no supplier yet and starts there; an edited one starts at the quantity.
    kelComponent::setFocus(supplierId.isEmpty() ? static_cast<kelComponent*>(&supplierCombo) : &quantityField);
}

void ProductInventoryItemDialog::LoadSuppliers() {
    // Cleared first because the list is loaded again after each visit to the supplier setup; if
    // the table can't be opened, it stays empty.
    supplierCombo.removeAllItems();
    RecordRecordset recordset;
    if (!recordset.IsCreated() || !recordset.Open(Supplier::TableName())) return;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        kelString name, key;
        recordset.GetValue(u"name", name);
        recordset.GetValue(u"keluid", key);
        supplierCombo.addItem(name, key, 1);
    }
}

void ProductInventoryItemDialog::editListRequested(kelComboBox*) {
    SupplierDialog suppliers(1);
    suppliers.doModal(this);
    // Read before the reload empties the list. If the setup returns no selection, this earlier
    // choice is selected again.
    const kelString chosen = supplierCombo.getSelectedValue();
    LoadSuppliers();
    kelString key, name;
    supplierCombo.selectValue(suppliers.GetSelection(key, name) ? key : chosen);
}

void ProductInventoryItemDialog::okPressed() {
    if (!CheckRequiredEntries(*this)) return;
    // Tested before the fields are read back, so a refused quantity such as "0" keeps the form
    // open and the opener's texts unchanged.
    if (quantityField.getText().toLong() <= 0) {
        showError(u"Please enter a quantity", kelString());
        return;
    }
    ReadRecordFields(*this, *this);
    result = 1;
    close();
}

void ProductInventoryItemDialog::cancelPressed() {
    result = 0;
    close();
}

void ProductInventoryItemDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == okButton.getId())
        okPressed();
    else if (event.getSourceId() == cancelButton.getId())
        cancelPressed();
}
