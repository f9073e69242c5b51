// The consignment of a product as a whole or of one serial-numbered piece of it: whether the goods
// belong to an outside owner, who the owner is and how identified, and the lowest price the owner
// accepts. EditProductConsignment shows the stored row in the dialog and saves, creates or removes it;
// the product editor calls it for the product, the serial-number list for one piece.
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "core/kelString.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextField.h"

class kelComponent;

// The dialog over the four in/out members; the caller sets the title and the members, runs it, and
// reads the members when accepted is 1. Enter is OK, Escape Cancel. The form is its own record of a
// record-screen table.
class ProductConsignmentDialog : public kelStandardDialog {
public:
    ProductConsignmentDialog();
    ~ProductConsignmentDialog() override = default;

    static const RecordScreenTable<ProductConsignmentDialog, ProductConsignmentDialog>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    // OK: the entries into the members; a checked box without an owner name stays open.
    void Accept();
    void Cancel();
    void okPressed() override { Accept(); }
    void cancelPressed() override { Cancel(); }

    int32_t isConsignment = 0;
    kelString ownerName;
    kelString ownerIdentification;
    double minimumSellingPrice = 0;
    using kelStandardDialog::accepted;

    kelCheckBox consignmentBox;
    kelLabel ownerNameLabel;
    kelLabel ownerIdentificationLabel;
    kelLabel minimumPriceLabel;
    kelTextField ownerNameField;
    kelTextField ownerIdentificationField;
    kelMaskedField minimumPriceField;
};

// Edits the consignment of the product (partId empty) or of its piece with that key over the owner.
// 1 when a consignment row was saved or removed, and then isConsignment holds whether the goods are
// on consignment; for a piece its IsConsignment is written in the same transaction as the row. 0
// when nothing changed (cancelled, cleared on goods that were not on consignment, or refused with a
// box).
int32_t EditProductConsignment(kelComponent* owner, const kelString& productId, const kelString& partId,
                               int32_t& isConsignment);
