// "Repair Order Entry" of the cell-phone edition: a phone a customer leaves for repair, known by its
// IMEI and telephone number, with its carrier (a supplier), the telephone password that unlocks it,
// the estimate and the deposit, a note, the repair status and whether and when it went back to its
// owner. It creates and edits rows of RepairOrder and offers the "Repair Order Receipt" after every
// save.
//
// Modes: new (no order number given: every field editable, "Print" off) and stored (an order loaded
// by its number when the dialog opened, or by "Find Repair Order": carrier, customer, IMEI,
// telephone, password, entry date and amounts locked; note, status, the returned box and date stay
// open; "Print" on). A save asks about the receipt, then closes with result 1 and the saved flag set.
// Close leaves result 0.
//
// A new order's returned date starts blank, so a phone still in the shop never shows a day it went
// back; a tick with the date left blank takes today.
//
// The telephone password is typed hidden and never shown again: a stored order opens with the field
// empty, and a save with the field left empty keeps the password the order has.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelDateSelector.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextArea.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"

class App_RepairOrderDialog : public kelDialog {
public:
    // The order number to show; "" for a new order.
    explicit App_RepairOrderDialog(const kelString& nativeId);
    ~App_RepairOrderDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { SaveRepairOrder(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;

    int32_t BuildContents();
    // 1 when the order was found and shown; the enabled states are left to the caller.
    int32_t LoadRepairOrder(const kelString& nativeId);
    // Locks (0) or unlocks (1) what a stored order fixes; "Print" follows whether an order is shown.
    void SetEntryEnabled(int32_t flag);
    void SaveRepairOrder();
    void Cancel();

    int32_t GetResult() const { return result; }
    // 1 once an order was saved in this run; the home panel then lists its repairs again.
    int32_t GetSavedFlag() const { return savedFlag; }
    const kelString& GetKeluid() const { return keluid; }
    const kelString& GetCarrierId() const { return carrierId; }
    const kelString& GetCustomerId() const { return customerId; }

    // The controls, for the screen's tests.
    kelTextField orderIdField;
    kelTextField carrierNameField;
    kelTextField customerNameField;
    kelTextField imeiField;
    kelTextField telephoneField;
    kelTextField passwordField;
    kelTextArea noteArea;
    kelCheckBox returnedBox;
    kelMaskedField estimatedField;
    kelMaskedField depositField;
    kelComboBox statusList;
    kelDateSelector entryDateSelector;
    kelDateSelector returnedDateSelector;
    kelButton findButton;
    kelButton selectCarrierButton;
    kelButton selectCustomerButton;
    kelButton saveButton;
    kelButton closeButton;
    kelButton printButton;

private:
    void FindRepairOrder();
    void PrintShownOrder();

    kelString recordId;
    kelString keluid;
    kelString carrierId;
    kelString customerId;
    kelLabel labels[12];
    int32_t result = 0;
    int32_t savedFlag = 0;
};
