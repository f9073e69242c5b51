// "Repair Order Entry": an item a customer leaves for repair in the editions without phones (the
// jewelry edition's repairs): the customer and telephone, the estimate and the deposit, a note, the
// repair status and whether and when it went back to its owner. It creates and edits rows of
// RepairOrder and offers the "Repair Order Receipt" after every save.
//
// Modes: new (no order number given: every field editable, "Print" off) and stored (an order loaded
// by its number when the dialog opened, or by "Find Repair Order": telephone, entry date, amounts and
// the customer are locked, "Print" on). A save of a new order stores it and moves to stored; every
// successful save asks about the receipt, then closes with result 1. Close leaves result 0.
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

class App_GeneralRepair : public NumberedEntryDialog<App_GeneralRepair, RepairOrder> {
public:
    // The order number to show ("" for a new order) and the customer's key ("" for none).
    App_GeneralRepair(const kelString& nativeId, const kelString& customerId);
    ~App_GeneralRepair() override = default;

    static const RecordScreenTable<App_GeneralRepair, RepairOrder>& ScreenTable();
    static const NumberedEntry<App_GeneralRepair, RepairOrder>& EntryTable();

    void windowOpening(const WindowEvent& event) override;

    int32_t BuildContents();
    // 1 when the order was found and shown; the enabled states are left to the caller.
    int32_t LoadRepairOrder(const kelString& nativeId) { return LoadEntry(nativeId); }
    // Locks (0) or unlocks (1) what a stored order fixes; "Print" follows whether an order is shown.
    void SetEntryEnabled(int32_t flag);
    void SaveRepairOrder() { SaveEntry(); }

    // The controls, for the screen's tests.
    kelTextField orderIdField;
    kelTextField telephoneField;
    kelTextArea noteArea;
    kelCheckBox returnedBox;
    kelMaskedField estimatedField;
    kelMaskedField depositField;
    kelComboBox statusList;
    kelDateSelector entryDateSelector;
    kelDateSelector returnedDateSelector;

private:
    void ShowNewOrder();
    // A returned item is "Returned To Owner".
    void CompleteOrder(RepairOrder& order);

    kelLabel labels[9];
};
