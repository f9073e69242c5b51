// The setup screen of suppliers ("Supplier Setup"; "Supplier and Carriers Setup" in the cell-phone
// edition, where suppliers also stand for the phone carriers): creates a supplier, finds and edits
// one, and with its "Select" button hands the chosen supplier back to its opener.
//
// Life: constructed (an empty new supplier) -> doModal: windowOpening lays it out and shows the
// supplier -> Save keeps it open with an empty new supplier, Save and Close closes with result 1;
// either one refused keeps every entry | Find Supplier shows the picked one | Select hands back the
// loaded supplier (result 1) | Close: result 0 -> the opener reads GetSelection (the supplier saved,
// found or selected last).
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"
#include "records/Supplier.h"

class SupplierDialog : public kelDialog {
public:
    explicit SupplierDialog(int32_t selectFlag);
    ~SupplierDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { SaveSupplier(1); }
    void cancelPressed() override { Cancel(); }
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
    void FindSupplier();
    void SelectLoaded();

    Supplier supplier;
    int32_t selectFlag = 0;
    kelLabel labels[9];
    int32_t result = 0;
    kelString selectedKey;
    kelString selectedName;
};
