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
// Close leaves result 0, asking first when it would drop what was typed.
//
// A new order's returned date starts blank, so a phone still in the shop never shows a day it went
// back; a tick with the date left blank takes today.
//
// The telephone password is typed hidden and never shown again: a stored order opens with the field
// empty, and a save with the field left empty keeps the password the order has.
// The dispatch and the save's tail are NumberedEntryDialog's.
#pragma once

#include <cstdint>

#include "app/gas_repair/NumberedEntryDialog.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelDateSelector.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextArea.h"
#include "gui/controls/kelTextField.h"
#include "records/RepairOrder.h"

class App_RepairOrderDialog : public NumberedEntryDialog<App_RepairOrderDialog, RepairOrder> {
public:
    // The order number to show; "" for a new order.
    explicit App_RepairOrderDialog(const kelString& nativeId);
    ~App_RepairOrderDialog() override = default;

    static const RecordScreenTable<App_RepairOrderDialog, RepairOrder>& ScreenTable();
    static const NumberedEntry<App_RepairOrderDialog, RepairOrder>& EntryTable();

    void windowOpening(const WindowEvent& event) override;

    int32_t BuildContents();
    // 1 when the order was found and shown; the enabled states are left to the caller.
    int32_t LoadRepairOrder(const kelString& nativeId) { return LoadEntry(nativeId); }
    // Locks (0) or unlocks (1) what a stored order fixes; "Print" follows whether an order is shown.
    void SetEntryEnabled(int32_t flag);
    void SaveRepairOrder() { SaveEntry(); }

    // The controls, for the screen's tests.
    kelTextField orderIdField;
    kelTextField carrierNameField;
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
    kelButton selectCarrierButton;

private:
    void ShowNewOrder();
    void ForgetPassword();
    void ForgetShownPassword(const RepairOrder&) { ForgetPassword(); }
    // The password typed replaces the stored one; a returned phone is "Returned To Owner", today
    // when no day was given.
    void CompleteOrder(RepairOrder& order);

    kelLabel labels[12];
};
