/*
 * Shows the receipts of one product in the base dialog's grid and writes each add, edit or delete
 * as it is made. AddItem and EditItem run the entry form, turn its texts into a receipt and hand
 * it to SaveReceipt; the grid row changes only after that has succeeded. A deletion goes from the
 * base's DeleteSelected through RemoveRow to RemoveReceipt, which the screen table names.
 */
#include "app/inventory/product/ProductInventoryDialog.h"

#include "app/inventory/product/ProductInventoryItemDialog.h"
#include "records/RecordRecordset.h"
#include "records/RecordClaim.h"
#include "records/RecordTransaction.h"
#include "records/Supplier.h"

ProductInventoryDialog::ProductInventoryDialog(const kelString& productKey) : ProductRowsDialog(productKey) {}

const RecordScreenTable<ProductInventoryDialog, ProductInventory>& ProductInventoryDialog::ScreenTable() {
    using D = ProductInventoryDialog;
    // The field list is empty because the values are typed in the item dialog, not in controls of
    // this screen.
    static const RecordScreenTable<D, ProductInventory> table{
        .fields = {},
        .addErrorPrefix = u"Error adding item: ",
        .updateErrorPrefix = u"Error updating selected item: ",
        .deleteQuestion = u"Are you sure you want to delete the selected item?",
        .deleteTitle = u"Confirm deletion",
        .removeFailedMessage = u"Error deleting selected item",
        .removeRecord = &D::RemoveReceipt,
    };
    return table;
}

void ProductInventoryDialog::windowOpening(const WindowEvent&) {
    LayOut(u"Product Inventory", u"Product Inventory", u"SupplierID", u"Supplier", kelGridColumn::typeLookup);
    // The lookup goes onto the SupplierID column that LayOut has just added.
    ShowSupplierNames();
    Load();
}

void ProductInventoryDialog::ShowSupplierNames() {
    inventoryGrid.setLookupColumn(u"SupplierID", Supplier::TableName(), u"keluid", u"Name");
}

void ProductInventoryDialog::Load() {
    RecordRecordset recordset;
    // A filter that fails must end the load, since opening without it would list the receipts of
    // other products too.
    if (!recordset.AddFilter(u"ProductID", u"=", productId) || !recordset.Open(ProductInventory::TableName()))
        return;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        ProductInventory receipt;
        receipt.Load(recordset.Id());
        AddRow(receipt.keluid, receipt.SupplierID, WholeCountText(receipt.Quantity), kelString(receipt.Cost, 2));
    }
}

int32_t ProductInventoryDialog::SaveReceipt(ProductInventory& receipt) {
    // The prefix is picked before the save, while an empty keluid still tells a new receipt from a
    // listed one.
    const kelString prefix(receipt.keluid.isEmpty() ? ScreenTable().addErrorPrefix : ScreenTable().updateErrorPrefix);
    kelString error;
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) {
        showError(prefix + error, kelString());
        return 0;
    }
    // Written on a copy: a save rolled back (its stock move refused) leaves the receipt as it was.
    ProductInventory written = receipt;
    if (!SaveScreenRecord(*this, written)) return 0;
    if (!transaction.Commit(error)) {
        showError(prefix + error, kelString());
        return 0;
    }
    // Copied back only after the commit, so the caller's receipt then has the keluid that the new
    // grid row needs.
    receipt = written;
    return 1;
}

void ProductInventoryDialog::AddItem() {
    if (!HasProduct()) return;
    ProductInventoryItemDialog entry(productId);
    entry.doModal(this);
    if (entry.result != 1) return;
    ProductInventory receipt;
    receipt.ProductID = productId;
    receipt.SupplierID = entry.supplierId;
    receipt.Quantity = entry.quantityText.toLong();
    receipt.Cost = entry.costText.toDouble();
    if (!SaveReceipt(receipt)) return;
    // The entry may have added the supplier it chose.
    ShowSupplierNames();
    // The cells are made from the stored numbers, not from the typed texts, so the row shows what
    // was booked.
    AddRow(receipt.keluid, receipt.SupplierID, WholeCountText(receipt.Quantity), kelString(receipt.Cost, 2));
}

void ProductInventoryDialog::EditItem() {
    if (!HasProduct()) return;
    const int64_t row = SelectedRow(u"Please select the item you wish to edit");
    if (row < 0) return;
    ProductInventoryItemDialog entry(productId);
    inventoryGrid.getCellValue(row, u"SupplierID", entry.supplierId);
    inventoryGrid.getCellValue(row, u"Quantity", entry.quantityText);
    inventoryGrid.getCellValue(row, u"Cost", entry.costText);
    const kelString key = RowKey(row);
    if (key.isEmpty()) return;
    ProductInventory receipt;
    // Looked up before the form opens, so a receipt that is gone is reported before anything is
    // typed.
    if (!receipt.FindByKeluid(key)) {
        showError(u"Error retrieving the selected item information from the database", kelString());
        return;
    }
    entry.doModal(this);
    if (entry.result != 1) return;
    receipt.ProductID = productId;
    receipt.SupplierID = entry.supplierId;
    receipt.Quantity = entry.quantityText.toLong();
    receipt.Cost = entry.costText.toDouble();
    if (!SaveReceipt(receipt)) return;
    // The form's supplier button can change the suppliers during an edit too, so the names are
    // read again before the row is set.
    ShowSupplierNames();
    SetRow(row, receipt.keluid, receipt.SupplierID, WholeCountText(receipt.Quantity), kelString(receipt.Cost, 2));
}

int32_t ProductInventoryDialog::RemoveRow(const kelString& key) {
    return RemoveOnScreen<ProductInventoryDialog, ProductInventory>(*this, key);
}

int32_t ProductInventoryDialog::RemoveReceipt(const kelString& key) {
    kelString error;
    if (ProductInventory::RemoveWithStock(key, error)) return 1;
    // Any other failure returns 0, which keeps the row in the grid.
    if (error.compareTo(removedElsewhereText) != 0) return 0;
    // Gone already: said so, and the list lets go of it as of a removal.
    showWarning(error, kelString());
    return 1;
}
