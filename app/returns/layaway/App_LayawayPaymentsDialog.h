// "Layway": the payments made on one layaway item, a new payment taken through the payment dialog and
// a payment deleted. A layaway payment is an OrderPayment row whose LayawayItemID names the item and
// whose OrderID is empty; it pays off the item and leaves the customer's balance alone. The dialog
// keeps the item's PaymentsTotal equal to the sum of its payments and tells its opener
// (App_Layaway) whether anything changed.
//
// Life: constructed with the item's key (the item and its payments loaded; a stored PaymentsTotal
// that has drifted from the payments by more than 0.01 is saved right) -> doModal: windowOpening,
// paymentsChanged 0 (a missing item is told once the dialog shows) -> adding (below the remaining
// balance only; a card is charged by the payment dialog and taken back at the gateway when the
// payment cannot be stored) and deleting (with the right to edit payments; a card payment only once
// the gateway approved its void) each store at once, with the item's total in the same transaction
// (Layaway::TakePayment, OrderPayment::RemoveWithBalance), and set paymentsChanged -> OK, Cancel, Escape or Close: result 0, closed.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDialog.h"
#include "records/Layaway.h"

struct PaymentInfo;

class App_LayawayPaymentsDialog : public kelDialog {
public:
    // A payment may exceed the remaining balance by this much: what rounding to cents leaves.
    static constexpr double overpaymentTolerance = Layaway::overpaymentTolerance;

    explicit App_LayawayPaymentsDialog(const kelString& layawayItemKey);
    ~App_LayawayPaymentsDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void windowOpened(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void okPressed() override { Cancel(); }
    void cancelPressed() override { Cancel(); }

    void Init();
    int32_t LoadPayments();
    int32_t UpdatePaymentsTotal();
    void AddPayment();
    void DeletePayment();
    void Cancel();

    // What is left to pay on the item.
    double RemainingBalance() const { return layawayItem.ItemTotal - layawayItem.PaymentsTotal; }

    Layaway layawayItem;
    // Emptied when the item is not found.
    kelString layawayItemId;
    kelGridMemory paymentsGrid;
    kelButton closeButton;
    int32_t result = 0;
    int32_t paymentsChanged = 0;

private:
    // A card payment charged at the gateway that is not kept: its charge is voided, and the clerk told.
    void TakeBackCharge(const PaymentInfo& payment);

    // The item as stored now, when it is still there.
    void ReloadItem();

    // The item was not found when the dialog was made.
    int32_t itemMissing = 0;
};
