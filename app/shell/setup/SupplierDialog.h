// The setup screen of suppliers ("Supplier Setup"; "Supplier and Carriers Setup" in the cell-phone
// edition, where suppliers also stand for the phone carriers): creates a supplier, finds and edits
// one, and with its "Select" button hands the chosen supplier back to its opener.
//
// Life: the cycle of a record screen (app/shell/setup/RecordScreen.h) without Delete, Find Supplier in the
// place of Edit; besides, Select hands back the loaded supplier (result 1) without reading the fields.
// The opener reads GetSelection: the supplier saved, found or selected last.
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextField.h"
#include "records/Supplier.h"

class SupplierDialog : public RecordScreenDialog<SupplierDialog> {
public:
    explicit SupplierDialog(int32_t selectFlag);
    ~SupplierDialog() override = default;

    static const RecordScreenTable<SupplierDialog, Supplier>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;

    // 0 while no supplier was saved, found or selected; else its key and name and 1.
    int32_t GetSelection(kelString& key, kelString& name) const;
    void SaveSupplier(int32_t closing);
    void Cancel();
    void ShowSupplier();
    void ReadSupplier();

    const Supplier& GetSupplier() const { return supplier; }
    int32_t GetResult() const { return result; }

    // The controls, for the screen's tests.
    kelButton findButton;
    kelButton saveButton;
    kelButton saveAndCloseButton;
    kelButton closeButton;
    kelButton selectButton;
    kelTextField nameField;
    kelTextField contactNameField;
    kelTextField contactEmailField;
    kelTextField addressLine1Field;
    kelTextField addressLine2Field;
    kelTextField websiteField;
    kelTextField accountNumberField;
    kelMaskedField contactTelephoneField;
    kelComboBox paymentTermList;

private:
    void PrepareFields();
    int32_t FindSupplier(Supplier& found);
    void SelectLoaded();
    // The loaded supplier, once it has a key, is the one handed back.
    void TakeSelection();
    void TakeSavedSupplier(int32_t) { TakeSelection(); }

    Supplier supplier;
    int32_t selectFlag = 0;
    // The captions of the fields, in the order of the screen.
    kelLabel labels[9];
    int32_t result = 0;
    kelString selectedKey;
    kelString selectedName;
};
