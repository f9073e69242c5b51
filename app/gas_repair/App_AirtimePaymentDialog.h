// "Airtime Payment Entry" of the cell-phone edition: money a customer pays at the counter towards
// the airtime of a phone (its IMEI and telephone number) with a carrier (a supplier). The shop passes
// the payment on to the carrier later and records the carrier's confirmation number on it; until
// then the payment is one requiring processing. It creates and edits rows of AirtimePayment and
// offers the "Airtime Payment Receipt" after every save.
//
// Modes: new (no payment number given: every field editable, "Print" off) and stored (a payment
// loaded by its number when the dialog opened, or by "Find Payment": carrier, customer, IMEI,
// telephone, date and amount locked; the note and the confirmation number stay open, so that the
// carrier's number is entered on the stored payment; "Print" on). A save asks about the receipt,
// then closes with result 1 and the saved flag set. Close leaves result 0.
// The dispatch and the save's tail are NumberedEntryDialog's.
#pragma once

#include <cstdint>

#include "app/gas_repair/NumberedEntryDialog.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelDateSelector.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextArea.h"
#include "gui/controls/kelTextField.h"
#include "records/AirtimePayment.h"

class App_AirtimePaymentDialog : public NumberedEntryDialog<App_AirtimePaymentDialog, AirtimePayment> {
public:
    // The payment number to show; "" for a new payment.
    explicit App_AirtimePaymentDialog(const kelString& nativeId);
    ~App_AirtimePaymentDialog() override = default;

    static const RecordScreenTable<App_AirtimePaymentDialog, AirtimePayment>& ScreenTable();
    static const NumberedEntry<App_AirtimePaymentDialog, AirtimePayment>& EntryTable();

    void windowOpening(const WindowEvent& event) override;

    int32_t BuildContents();
    // 1 when the payment was found and shown; the enabled states are left to the caller.
    int32_t LoadAirtimePayment(const kelString& nativeId) { return LoadEntry(nativeId); }
    // Locks (0) or unlocks (1) what a stored payment fixes; "Print" follows whether one is shown.
    void SetEntryEnabled(int32_t flag);
    void SaveAirtimePayment() { SaveEntry(); }

    // The controls, for the screen's tests.
    kelTextField paymentIdField;
    kelTextField carrierNameField;
    kelTextField imeiField;
    kelTextField telephoneField;
    kelTextField confirmationField;
    kelTextArea noteArea;
    kelMaskedField amountField;
    kelDateSelector paymentDateSelector;
    kelButton selectCarrierButton;

private:
    kelLabel labels[10];
};
