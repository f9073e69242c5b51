/*
 * Edits the consignment of a whole product or of one serial-numbered piece and applies the outcome
 * to the database. EditProductConsignment finds the stored row, copies it into the dialog's
 * members, runs the dialog and then saves or removes the row according to the check box. The
 * dialog stores nothing itself: it moves values between its controls and members through
 * ScreenTable, and accepted tells the caller whether to use them.
 */
#include "app/inventory/product/ProductConsignmentDialog.h"

#include "gui/controls/kelNumberEntry.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelMessageBox.h"
#include "records/Consignment.h"
#include "records/ProductPart.h"
#include "records/RecordTransaction.h"

ProductConsignmentDialog::ProductConsignmentDialog() {
    // The captions are taken by position, so the entries in ScreenTable must keep their order: 0
    // is the check box, 3 the minimum price.
    const auto& fields = ScreenTable().fields;
    consignmentBox.setText(fields[0].caption);
    ownerNameLabel.setText(fields[1].caption);
    ownerIdentificationLabel.setText(fields[2].caption);
    minimumPriceLabel.setText(fields[3].caption);
    minimumPriceField.setDecimalPlaces(2);
}

const RecordScreenTable<ProductConsignmentDialog, ProductConsignmentDialog>&
ProductConsignmentDialog::ScreenTable() {
    using D = ProductConsignmentDialog;
    static const RecordScreenTable<D, D> table{
        .fields = {{u"Consignment", &D::consignmentBox, &D::isConsignment, FieldKind::Flag},
                   {u"Owner Name:", &D::ownerNameField, &D::ownerName},
                   {u"Owner Identification:", &D::ownerIdentificationField, &D::ownerIdentification},
                   {u"Minimum Selling Price:", &D::minimumPriceField, &D::minimumSellingPrice,
                    FieldKind::Amount}},
    };
    return table;
}

void ProductConsignmentDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = beginContents(500, 240, 20, 10, 20, 10);
    for (int32_t width : {200, kelTablePanel::stretch, 80, 80}) pane->addColumn(width, -1);
    for (int32_t height : {25, 25, 25, 25, 15, 25}) pane->addRow(height, -1);
    pane->add(&consignmentBox, 1, 0, 3, 1);
    pane->add(&ownerNameLabel, 0, 1, 1, 1);
    pane->add(&ownerNameField, 1, 1, 3, 1);
    pane->add(&ownerIdentificationLabel, 0, 2, 1, 1);
    pane->add(&ownerIdentificationField, 1, 2, 3, 1);
    pane->add(&minimumPriceLabel, 0, 3, 1, 1);
    pane->add(&minimumPriceField, 1, 3, 1, 1);
    pane->add(&okButton, 2, 5, 1, 1);
    pane->add(&cancelButton, 3, 5, 1, 1);
    ShowRecordFields(*this, *this);
}

void ProductConsignmentDialog::Accept() {
    if (!kelNumberEntry::checkFields(*this)) return;
    // The owner name is required only while the box is checked, so a consignment can be cleared
    // without one. Both checks come before ReadRecordFields, and a refusal leaves the members as
    // they were.
    if (consignmentBox.isChecked() && ownerNameField.getText().isEmpty()) {
        showError(u"Please enter the owner name", kelString());
        return;
    }
    ReadRecordFields(*this, *this);
    accept();
}

void ProductConsignmentDialog::Cancel() {
    accepted = 0;
    close();
}

int32_t EditProductConsignment(kelComponent* owner, const kelString& productId, const kelString& partId,
                               int32_t& isConsignment) {
    ProductPart piece;
    // The piece is needed before the dialog opens, because its serial number and the product key
    // together find the consignment row. The product as a whole is looked up with an empty serial
    // number.
    if (!partId.isEmpty() && !piece.FindByKeluid(partId)) {
        showErrorMessage(owner, u"Error retrieving the selected part record from the database", kelString());
        return 0;
    }
    const bool forPiece = !partId.isEmpty();
    Consignment consignment;
    const int32_t found = consignment.FindByProductIDAndSerialNumber(productId, forPiece ? piece.SerialNumber
                                                                                        : kelString());
    ProductConsignmentDialog dialog;
    dialog.setTitle(forPiece ? u"Part Consignment Detail" : u"Product Consignment Detail");
    dialog.isConsignment = found ? 1 : 0;
    dialog.ownerName = consignment.OwnerName;
    dialog.ownerIdentification = consignment.OwnerIdentification;
    dialog.minimumSellingPrice = consignment.MinimumSellingPrice;
    dialog.doModal(owner);
    if (dialog.accepted != 1) return 0;
    // The box was left clear and there was no row, so there is nothing to save or remove and no
    // transaction is begun.
    if (!dialog.isConsignment && !found) return 0;

    // The row and the piece's flag change together, or neither does.
    kelString error;
    RecordTransaction transaction;
    // done carries the success from step to step: after a failure the remaining steps are skipped
    // and Commit is not reached.
    int32_t done = transaction.IsBegun(error);
    if (done && dialog.isConsignment) {
        // Both keys are set each time, since a row that was not found does not have them yet.
        consignment.ProductID = productId;
        consignment.SerialNumber = forPiece ? piece.SerialNumber : kelString();
        consignment.OwnerName = dialog.ownerName;
        consignment.OwnerIdentification = dialog.ownerIdentification;
        consignment.MinimumSellingPrice = dialog.minimumSellingPrice;
        done = consignment.Save(error);
    } else if (done) {
        done = Consignment::Remove(consignment.keluid);
        if (!done) error = kelString();
    }
    if (done && forPiece) {
        piece.IsConsignment = dialog.isConsignment != 0;
        done = piece.Save(error);
    }
    if (done) done = transaction.Commit(error);
    if (!done) {
        if (!error.isEmpty()) showErrorMessage(owner, error, kelString());
        return 0;
    }
    // Set only after the commit, so the caller's value stays as it was whenever 0 is returned.
    isConsignment = dialog.isConsignment;
    return 1;
}
