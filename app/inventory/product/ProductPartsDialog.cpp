#include "app/inventory/product/ProductPartsDialog.h"

#include "app/inventory/product/ProductConsignmentDialog.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelTablePanel.h"
#include "records/ProductPart.h"
#include "records/RecordRecordset.h"

namespace {

kelString flagText(bool flag) { return kelString(flag ? u"Y" : u"N"); }

} // namespace

ProductPartsDialog::ProductPartsDialog(const kelString& productKey) : productId(productKey) {}

void ProductPartsDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Product Parts");
    setSize(700, 500);
    setCentered(1);
    result = 0;
    PrepareSetupButtons(this, {{&closeButton, u"Close", u"close.gif"},
                               {&addPartButton, u"Add Part", u"add.gif"},
                               {&editPartButton, u"Edit Part", u"edit.gif"},
                               {&deletePartButton, u"Delete Part", u"delete.gif"},
                               {&consignmentButton, u"Consignment", u"associate.gif"}});
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t width : {kelTablePanel::stretch, 10, 140}) pane->addColumn(width, -1);
    for (int32_t height : {30, 30, 30, 30, kelTablePanel::stretch, 30, 30}) pane->addRow(height, -1);
    pane->add(&partsGrid, 0, 0, 1, 7);
    pane->add(&addPartButton, 2, 0, 1, 1);
    pane->add(&editPartButton, 2, 1, 1, 1);
    pane->add(&deletePartButton, 2, 2, 1, 1);
    pane->add(&consignmentButton, 2, 3, 1, 1);
    pane->add(&closeButton, 2, 6, 1, 1);

    partsGrid.setTitle(u"Product Parts");
    partsGrid.setShowRowNumbers(0);
    partsGrid.addColumn(u"SerialNumber", u"Serial#", 50, 0, 0, kelGridColumn::typeText, kelString());
    partsGrid.addColumn(u"IsInStock", u"In Stock", 25, 4, 0, kelGridColumn::typeCheck, kelString());
    partsGrid.addColumn(u"IsConsignment", u"Consignment", 25, 4, 0, kelGridColumn::typeCheck, kelString());
    partsGrid.addColumn(u"itemid", u"itemid", 30, 0, 0, kelGridColumn::typeText, kelString());
    Load();
}

void ProductPartsDialog::Load() {
    RecordRecordset recordset;
    if (!recordset.AddFilter(u"ProductID", u"=", productId) || !recordset.AddFilter(u"IsInStock", u"<>", u"N") ||
        !recordset.Open(ProductPart::TableName()))
        return;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        ProductPart piece;
        piece.Load(recordset.Id());
        AddRow(piece);
    }
}

void ProductPartsDialog::AddRow(const ProductPart& piece) {
    const int64_t row = partsGrid.storeAddRow();
    if (row < 0) return;
    partsGrid.setCellValue(row, u"itemid", piece.keluid);
    partsGrid.setCellValue(row, u"SerialNumber", piece.SerialNumber);
    partsGrid.setCellValue(row, u"IsInStock", flagText(piece.IsInStock));
    partsGrid.setCellValue(row, u"IsConsignment", flagText(piece.IsConsignment));
}

void ProductPartsDialog::Accept() {
    result = 1;
    close();
}

void ProductPartsDialog::cancelPressed() {
    result = 0;
    close();
}

void ProductPartsDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == closeButton.getId())
        cancelPressed();
    else if (source == addPartButton.getId())
        AddPart();
    else if (source == editPartButton.getId())
        EditPart();
    else if (source == deletePartButton.getId())
        DeletePart();
    else if (source == consignmentButton.getId())
        EditConsignment();
}

int32_t ProductPartsDialog::IsNewNumber(const kelString& serialNumber) {
    ProductPart same;
    if (!same.FindByProductIDAndSerialNumber(productId, serialNumber)) return 1;
    showError(u"The serial number you have entered already exists for this product", u"Duplicate serial number");
    return 0;
}

void ProductPartsDialog::AddPart() {
    if (productId.isEmpty()) {
        showError(u"Product ID not set", kelString());
        return;
    }
    kelString number;
    int32_t hidden = 0;
    if (!askString(this, u"Enter the new part serial number:", number, hidden, u"Part Serial Number") ||
        number.isEmpty() || !IsNewNumber(number))
        return;
    ProductPart piece;
    piece.ProductID = productId;
    piece.SerialNumber = number;
    kelString error;
    if (!piece.Save(error)) {
        showError(error, kelString());
        return;
    }
    AddRow(piece);
}

int64_t ProductPartsDialog::SelectedPiece(const char16_t* noProduct, const char16_t* noRow, ProductPart& piece) {
    if (productId.isEmpty()) {
        showWarning(noProduct, u"No product is currently selected");
        return -1;
    }
    const int64_t row = partsGrid.getSelectedRow();
    if (row < 0) {
        showWarning(noRow, kelString());
        return -1;
    }
    kelString key;
    partsGrid.getCellValue(row, u"itemid", key);
    if (key.isEmpty() || !piece.FindByKeluid(key)) {
        showError(u"Error retrieving the selected part record from the database", kelString());
        return -1;
    }
    return row;
}

void ProductPartsDialog::EditPart() {
    ProductPart piece;
    const int64_t row = SelectedPiece(u"You must select an existing product in order to edit a part",
                                      u"Please select the part you wish to edit", piece);
    if (row < 0) return;
    kelString number;
    int32_t hidden = 0;
    if (!askString(this, u"Enter the part new serial number:", number, hidden, u"New Serial Number") ||
        number.isEmpty() || number.equalsIgnoreCase(piece.SerialNumber))
        return;
    if (askQuestion(kelString(u"Are you sure you want to rename the serial number of this part to ") + number +
                        u"? This action cannot be reversed!",
                    u"Confirm renaming of the part serial number", askYesNo) != answeredYes)
        return;
    if (!IsNewNumber(number)) return;
    kelString error;
    if (!piece.Rename(number, error)) {
        showError(error, kelString());
        return;
    }
    partsGrid.setCellValue(row, u"SerialNumber", piece.SerialNumber);
}

void ProductPartsDialog::DeletePart() {
    ProductPart piece;
    const int64_t row = SelectedPiece(u"You must select an existing product in order to delete a part",
                                      u"Please select the part you wish to delete", piece);
    if (row < 0) return;
    // A piece that the sales history names stays, and so does that history.
    if (ProductPart::IsNamedBySales(productId, piece.SerialNumber)) {
        showError(u"This serial number appears on sales records and cannot be deleted", kelString());
        return;
    }
    // No sale, return or shipment names the piece, so the first answer changes nothing that stays.
    askQuestion(u"Do you want to delete all sales, returns, and fullfillment records associated with this part",
                u"Confirm deletion", askYesNo);
    if (askQuestion(u"Are you sure you want to delete this part? This action cannot be reversed!",
                    u"Confirm deletion", askYesNo) != answeredYes)
        return;
    kelString error;
    if (!piece.RemoveWithConsignment(error)) {
        showError(error, kelString());
        return;
    }
    partsGrid.removeRow(row);
}

void ProductPartsDialog::EditConsignment() {
    ProductPart piece;
    const int64_t row = SelectedPiece(u"You must select an existing product in order to edit a part",
                                      u"Please select a part first", piece);
    if (row < 0) return;
    int32_t consigned = 0;
    if (EditProductConsignment(this, productId, piece.keluid, consigned))
        partsGrid.setCellValue(row, u"IsConsignment", flagText(consigned != 0));
}

