// The entry of one receipt of stock for the received-stock list: the supplier, the quantity and the
// cost per unit. The opener sets the three in/out texts, runs it, and reads them back when result is
// 1. The supplier list's own button adds a supplier (the supplier setup), so that a new shop can book
// its first stock. Enter is OK, Escape Cancel. The form is its own record of a record-screen table
// (app/shell/setup/RecordScreen.h).
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "core/kelString.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelListHandler.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"

class ProductInventoryItemDialog : public kelDialog, public kelListHandler {
public:
    explicit ProductInventoryItemDialog(const kelString& productKey);
    ~ProductInventoryItemDialog() override = default;

    static const RecordScreenTable<ProductInventoryItemDialog, ProductInventoryItemDialog>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;
    // The supplier list's button: the supplier setup, then the list again with the supplier chosen
    // there.
    void editListRequested(kelComboBox* comboBox) override;

    // The suppliers by name, each with its key as value.
    void LoadSuppliers();

    kelString productId;
    kelButton okButton;
    kelButton cancelButton;
    kelLabel supplierLabel;
    kelLabel quantityLabel;
    kelLabel costLabel;
    kelComboBox supplierCombo;
    kelTextField quantityField;
    kelTextField costField;
    int32_t result = 0;
    kelString supplierId;
    kelString quantityText;
    kelString costText;
};
