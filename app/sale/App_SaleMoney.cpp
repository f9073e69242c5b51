// The sale screen's money: the balance and its line, the payments and refunds grids with the dialogs
// that fill them, and the discount, gratuity and surcharge commands. Payments and refunds stay on the
// screen until the order is saved, but for one thing: a stored card payment deleted here leaves the
// database as soon as the gateway has voided it, since its money is back with the customer.
#include <cmath>
#include <vector>

#include "app/sale/App_GratuityDialog.h"
#include "app/sale/App_Sale.h"
#include "app/sale/SaleHooks.h"
#include "app/sale/payments/App_PaymentDialog.h"
#include "app/sale/payments/GatewayTransactionTypes.h"
#include "app/sale/payments/SalePaymentVoids.h"
#include "app/shell/UserRights.h"
#include "core/kelUserRights.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/kelApplication.h"
#include "records/OrderPayment.h"

namespace {

double cellNumber(kelGrid& grid, int64_t row, const char16_t* column) {
    kelString text;
    grid.getCellValue(row, column, text);
    return text.toDouble();
}

double columnSum(kelGrid& grid, const char16_t* column) {
    double sum = 0;
    for (int64_t row = 0; row < grid.storeRowCount(); ++row)
        sum += cellNumber(grid, row, column);
    return sum;
}

} // namespace

// ---- The balance.

double App_Sale::BalanceAt(double total) {
    // The returned units stay in the total, as the customer was charged for them; their returns
    // credited them back.
    const double returned = ticket.getReturnsTotal().toDouble();
    return total - returned + GetRefundsGridTotal() - GetPaymentsGridTotal();
}

int32_t App_Sale::ComputeBalance(double& balance) {
    balance = 0;
    if (!paymentsAllowed) return 0;
    double subtotal = 0, tax = 0, discount = 0, tip = 0, surcharge = 0, total = 0;
    ticket.getTotals(subtotal, tax, discount, tip, surcharge, total);
    balance = BalanceAt(total);
    return 1;
}

void App_Sale::UpdateBalanceLabel() {
    ticket.setPaymentsTotal(kelString(GetPaymentsGridTotal(), 2));
    ticket.setRefundsTotal(kelString(GetRefundsGridTotal(), 2));
    ticket.repaint();
    double balance = 0;
    if (dialogListener && ComputeBalance(balance))
        dialogListener->setStatusText(kelString(u"Balance: ") + kelString(balance, 2));
}

double App_Sale::CollectPayments(std::vector<PaymentInfo>& payments) {
    payments.clear();
    double sum = 0;
    for (int64_t row = 0; row < paymentsGrid.storeRowCount(); ++row) {
        PaymentInfo payment;
        const struct {
            const char16_t* column;
            kelString* field;
        } cells[] = {{u"PaymentType", &payment.PaymentType},
                     {u"PaymentReferenceNo", &payment.PaymentReferenceNo},
                     {u"PaymentMethodName", &payment.PaymentMethodName},
                     {u"PaymentDate", &payment.PaymentDate},
                     {u"CreditCardExpirationDate", &payment.CreditCardExpirationDate},
                     {u"NameOnCreditCard", &payment.NameOnCreditCard},
                     {u"GatewayTransactionID", &payment.GatewayTransactionID},
                     {u"GatewayAuthorizationCode", &payment.GatewayAuthorizationCode},
                     {u"GatewayCancelAuthorizationCode", &payment.GatewayCancelAuthorizationCode},
                     {u"GatewayStatusCode", &payment.GatewayStatusCode},
                     {u"GatewayErrorText", &payment.GatewayErrorText},
                     {u"GatewayAuthorizationType", &payment.GatewayAuthorizationType},
                     {u"GatewayID", &payment.GatewayID}};
        for (const auto& cell : cells)
            paymentsGrid.getCellValue(row, cell.column, *cell.field);
        payment.PaymentAmount = cellNumber(paymentsGrid, row, u"PaymentAmount");
        // One voided at the card gateway stays listed as voided and pays nothing.
        if (OrderPayment::Counts(payment)) sum += payment.PaymentAmount;
        payments.push_back(payment);
    }
    return sum;
}

double App_Sale::CollectRefunds(std::vector<Refund>& refunds) {
    refunds.clear();
    double sum = 0;
    for (int64_t row = 0; row < refundsGrid.storeRowCount(); ++row) {
        Refund refund;
        refund.RefundAmount = cellNumber(refundsGrid, row, u"RefundAmount");
        refundsGrid.getCellValue(row, u"Note", refund.Note);
        refundsGrid.getCellValue(row, u"PaymentType", refund.PaymentType);
        sum += refund.RefundAmount;
        refunds.push_back(refund);
    }
    return sum;
}

double App_Sale::GetPaymentsGridTotal() {
    std::vector<PaymentInfo> payments;
    return CollectPayments(payments);
}

double App_Sale::GetRefundsGridTotal() { return columnSum(refundsGrid, u"RefundAmount"); }

std::vector<PaymentInfo> App_Sale::UnsavedPayments() {
    std::vector<PaymentInfo> all, unsaved;
    CollectPayments(all);
    for (int64_t row = 0; row < static_cast<int64_t>(all.size()); ++row) {
        kelString isNew;
        paymentsGrid.getCellValue(row, u"IsNewPayment", isNew);
        if (isNew.equalsIgnoreCase(u"Y")) unsaved.push_back(all[static_cast<size_t>(row)]);
    }
    return unsaved;
}

// ---- Payments.

void App_Sale::AddPayment() {
    double balance = 0;
    ComputeBalance(balance);
    OrderPayment payment;
    if (RunPaymentDialog(this, balance, payment, UnsavedPayments()) == 1) {
        // The dialog offered the methods as they are now, one added since the screen showed too.
        ReadPaymentMethodNames();
        AddPaymentRow(payment, kelString(), 1);
        changed = 1;
    }
    UpdateBalanceLabel();
}

void App_Sale::DeletePayment() {
    const int64_t row = paymentsGrid.getSelectedRow();
    if (row < 0) {
        showError(u"Please select the payment you wish to delete", kelString());
        return;
    }
    std::vector<PaymentInfo> payments;
    CollectPayments(payments);
    kelString storedKey, isNew;
    if (row >= static_cast<int64_t>(payments.size()) || !paymentsGrid.getCellValue(row, u"keluid", storedKey) ||
        !paymentsGrid.getCellValue(row, u"IsNewPayment", isNew)) {
        showError(u"Error retrieving the selected payment info", kelString());
        return;
    }
    if (!CheckRight(this, &EmployeePermissions::EditPayments, u"delete payments")) return;
    if (askQuestion(u"Are you sure you want to delete the selected payment?", u"Confirm Deletion", askYesNo) !=
        answeredYes)
        return;
    const PaymentInfo& payment = payments[static_cast<size_t>(row)];
    const bool wasAtGateway = IsReversibleTransactionType(payment.GatewayAuthorizationType);
    // A card's money is back with the customer once voided: its stored payment goes now, whatever
    // becomes of the screen's other changes. Any other stored payment goes with the screen's save.
    kelString reason;
    const PaymentTakeBack taken = TakeBackPayment(payment, wasAtGateway ? storedKey : kelString(), reason);
    switch (taken) {
    case PaymentTakeBack::takenBack:
        // This screen's own change to the stored order: its next save is still over what it holds.
        if (wasAtGateway && !storedKey.isEmpty()) order.FollowOwnChange();
        break;
    case PaymentTakeBack::declined:
        if (!reason.isEmpty())
            showError(kelString(u"The payment could not be voided at the card gateway: ") + reason,
                      u"Payment Processing Error");
        return;
    case PaymentTakeBack::notRemoved:
        showError(reason, u"Database Error");
        return;
    case PaymentTakeBack::voidedButStored:
    case PaymentTakeBack::voidedStillCounted: {
        // Listed as voided, it pays nothing on this screen, and the order's next save writes it so.
        const bool booked = taken == PaymentTakeBack::voidedButStored;
        if (booked) order.FollowOwnChange();
        paymentsGrid.setCellValue(row, u"GatewayAuthorizationType", TransactionTypeVoid());
        paymentsGrid.setCellValue(row, u"Status", TransactionStatusText(TransactionTypeVoid()));
        if (!booked) changed = 1;
        UpdateBalanceLabel();
        showError(booked ? kelString(u"The payment was voided at the gateway but could not be deleted: ") + reason
                         : StillCountedText(reason),
                  u"Database Error");
        return;
    }
    }
    paymentsGrid.removeRow(row);
    changed = 1;
    UpdateBalanceLabel();
    if (wasAtGateway)
        showInformation(kelString(u"The card payment of ") + kelString(payment.PaymentAmount, 2) +
                            u" was voided at the card gateway.",
                        u"Card Payment Voided");
}

// ---- Refunds.

void App_Sale::AddRefund() {
    if (!CheckRight(this, &EmployeePermissions::IssueRefunds, u"issue refunds")) return;
    SaleRefundEntry refund;
    if (!saleHooks().refundEntry || !saleHooks().refundEntry(this, customerKey, refund)) return;
    if (refund.amount <= 0) return;
    ReadPaymentMethodNames();
    AddRefundRow(refund.amount, refund.note, refund.paymentType, 1);
    changed = 1;
    UpdateBalanceLabel();
}

void App_Sale::EditRefund() {
    const int64_t row = refundsGrid.getSelectedRow();
    if (row < 0) {
        showError(u"Please select the refund you wish to edit", kelString());
        return;
    }
    kelString amount;
    if (!refundsGrid.getCellValue(row, u"RefundAmount", amount)) {
        showError(u"Error retrieving the selected refund info", kelString());
        return;
    }
    if (!CheckRight(this, &EmployeePermissions::IssueRefunds, u"issue refunds")) return;
    if (!askNumber(this, 0, 999999, 2, u"Refund Amount", amount, kelString())) return;
    // A refund under one cent would drop out of the saved order while the screen still counts it.
    const double value = amount.toDouble();
    if (!IsPayableAmount(value)) {
        showError(u"Refund amount is not set", kelString());
        return;
    }
    refundsGrid.setCellValue(row, u"RefundAmount", kelString(value, 2));
    changed = 1;
    UpdateBalanceLabel();
}

void App_Sale::DeleteRefund() {
    const int64_t row = refundsGrid.getSelectedRow();
    if (row < 0) {
        showError(u"Please select the refund you wish to delete", kelString());
        return;
    }
    kelString isNew;
    if (!refundsGrid.getCellValue(row, u"IsNewRefund", isNew)) {
        showError(u"Error retrieving the selected refund info", kelString());
        return;
    }
    if (!CheckRight(this, &EmployeePermissions::IssueRefunds, u"issue refunds")) return;
    if (askQuestion(u"Are you sure you want to delete the selected refund?", u"Confirm Deletion", askYesNo) !=
        answeredYes)
        return;
    refundsGrid.removeRow(row);
    changed = 1;
    UpdateBalanceLabel();
}

// ---- Discount, gratuity, surcharge.

void App_Sale::DiscountOrder() {
    if (ticket.getLineCount() == 0) {
        showError(u"Order does not contain any items", kelString());
        setFocus(&skuField);
        return;
    }
    kelString text;
    int32_t masked = 0;
    if (!askString(this, u"Discount Percent:", text, masked, u"Please enter the discount rate...", 1)) {
        setFocus(&skuField);
        return;
    }
    const double rate = text.toDouble();
    // Without the right to discount, the limit is nothing at all.
    const double limit =
        HasRight(&EmployeePermissions::DiscountOrders) ? getApplication().userRights.maxDiscountPercent : 0.0;
    if (rate > 100) {
        showError(u"Discount percentage cannot exceed 100%!", u"Invalid discount rate.");
    } else if (rate < 0) {
        showError(u"Discount percentage cannot be below 0%!", u"Invalid discount rate.");
    } else if (limit >= 0 && limit <= 100 && rate > limit) {
        showError(kelString(u"You are only authorized to discount up to ") +
                      kelString(static_cast<int32_t>(std::trunc(limit))) + u" percent.",
                  kelString());
    } else if (askQuestion(kelString(u"Are you sure you want to discount the order by ") + text + u"% ?",
                           u"Confirm Discount", askYesNo) == answeredYes) {
        ticket.setDiscountRateForAll(rate);
        LinesChanged();
    }
    setFocus(&skuField);
}

void App_Sale::SetGratuity() {
    double value = 0, amount = 0;
    int32_t isPercent = 0;
    kelString employee;
    ticket.getTip(value, isPercent, employee, amount);
    App_GratuityDialog dialog;
    dialog.setRange(0, 9999999, 2);
    // The tip's employee is chosen again, so that accepting an unchanged tip keeps whom it is paid to.
    dialog.presetTip(value, isPercent, employee);
    dialog.setTitle(u"Set Gratuity");
    dialog.doModal(this);
    if (dialog.getResult() != 1) return;
    dialog.getTip(value, isPercent, employee);
    ticket.setTip(value, isPercent, employee);
    LinesChanged();
}

void App_Sale::AddSurcharge() {
    double value = 0, amount = 0;
    int32_t isPercent = 0;
    ticket.getSurcharge(value, isPercent, amount);
    if (!askAmountOrPercentage(this, 0, 100, 2, u"Amount:", value, isPercent, u"Surcharge")) return;
    ticket.setSurcharge(value, isPercent);
    LinesChanged();
}
