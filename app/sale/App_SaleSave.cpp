// The life of an order on the sale screen once it is stored: the status rule behind the three edit
// flags, the order document built from the screen and checked against its payments, the save (with a
// new customer on the way), the settle, the void and the receipt, and the offer to save pending
// changes before the screen moves on.
#include <cmath>
#include <vector>

#include "app/sale/App_Sale.h"
#include "app/sale/payments/GatewayTransactionTypes.h"
#include "app/sale/ticket/PrintOrderReceipt.h"
#include "app/sale/payments/SalePaymentVoids.h"
#include "app/sale/ticket/SaleTicketDocument.h"
#include "app/shell/ChangedElsewherePrompt.h"
#include "app/shell/search/SearchDialog.h"
#include "app/shell/UserRights.h"
#include "core/App_Software.h"
#include "db/SqlStatement.h"
#include "gui/platform/kelApplication.h"
#include "records/Customer.h"
#include "records/FloorLayoutItem.h"
#include "records/OrderPayment.h"
#include "records/RecordOperations.h"

namespace {

// A balance of at most a cent either way counts as settled.
bool isZeroBalance(double balance) { return std::fabs(balance) <= 0.01 + 1e-9; }

// The customers who share the typed name, to pick one of them instead of making another.
class NamesakeSearch : public SearchDialog {
public:
    explicit NamesakeSearch(const kelString& name) {
        width = 700;
        setTitle(u"Select an existing customer, or click Cancel to add as a new customer...");
        SetSearchTable(Customer::TableName(), u"Name", 1);
        AddSearchColumn(u"Name", u"Name", 200, 1);
        AddSearchColumn(u"AddressLine1", u"Address", 300, 1);
        AddSearchColumn(u"Telephone", u"Telephone", 100, 1);
        AddPresetFilter(u"Name", u"=", name, 0);
        SetResultFields(u"keluid", u"Name");
    }
};

} // namespace

// ---- The status rule.

int32_t App_Sale::SettlesOnSave() const {
    const App_Software* software = GetSoftware();
    return software->IsWholesale() || software->IsRestaurant() || software->IsJewelry() ? 0 : 1;
}

double App_Sale::StoredOrderBalance() {
    double subtotal = 0, taxes = 0, discount = 0, gratuity = 0, surcharge = 0, total = 0;
    order.ComputeTotals(subtotal, taxes, discount, gratuity, surcharge, total);
    return BalanceAt(total);
}

void App_Sale::UpdateEditState() {
    linesEditable = paymentsAllowed = refundsAllowed = 1;
    if (!order.keluid.isEmpty()) {
        if (order.OrderStatus.equalsIgnoreCase(u"Voided")) {
            linesEditable = paymentsAllowed = refundsAllowed = 0;
        } else if (!GetSoftware()->IsWholesale() && order.OrderStatus.equalsIgnoreCase(u"Settled")) {
            linesEditable = 0;
            // A settled order that is still owed money, or owes a refund, keeps its grids open.
            if (isZeroBalance(StoredOrderBalance())) paymentsAllowed = refundsAllowed = 0;
        }
    }
    for (kelComponent* control : std::initializer_list<kelComponent*>{
             &categoriesMenu, &ticket, &skuField, &nameField, &priceField, &quantityField, &addButton})
        control->setEnabled(linesEditable);
    actionsMenu.setAllItemsEnabled(linesEditable);
    actionsMenu.setItemEnabled(kelString(static_cast<int32_t>(lookupOrderCommand)), 1);
    actionsMenu.setItemEnabled(kelString(static_cast<int32_t>(selectOrderCommand)), 1);
    actionsMenu.setItemEnabled(kelString(static_cast<int32_t>(printCommand)), linesEditable ? 0 : 1);
    actionsMenu.setItemEnabled(kelString(static_cast<int32_t>(voidCommand)), order.keluid.isEmpty() ? 0 : 1);
    actionsMenu.setItemEnabled(kelString(static_cast<int32_t>(settleCommand)),
                               !order.keluid.isEmpty() && !order.OrderStatus.equalsIgnoreCase(u"Settled") ? 1 : 0);
}

// ---- The document.

int32_t App_Sale::BuildOrderAndCheckBalance(int32_t showMessages) {
    std::vector<PaymentInfo> payments;
    std::vector<Refund> refunds;
    return BuildOrderAndCheckBalance(showMessages, payments, refunds);
}

int32_t App_Sale::BuildOrderAndCheckBalance(int32_t showMessages, std::vector<PaymentInfo>& payments,
                                            std::vector<Refund>& refunds) {
    CollectPayments(payments);
    CollectRefunds(refunds);
    order.CustomerID = customerKey;
    // Every line keeps what the stored order knows of it: its key, its returned, shipped and fulfilled
    // units, its VAT per unit and what the kitchen has had.
    BuildOrderFromTicket(ticket, order);
    double subtotal = 0, taxes = 0, discount = 0, gratuity = 0, surcharge = 0, total = 0;
    if (!order.ComputeTotals(subtotal, taxes, discount, gratuity, surcharge, total)) {
        if (showMessages) showError(u"Error calculating this order total", kelString());
        return 0;
    }
    const double balance = BalanceAt(total);
    if (isZeroBalance(balance)) return 1;
    if (showMessages) {
        if (balance > 0)
            showError(kelString(u"You must pay the balance of ") + kelString(balance, 2) +
                          u" before you may settle this order",
                      kelString());
        else
            showError(kelString(u"You must refund the amount of ") + kelString(-balance, 2) +
                          u" before you may settle this order",
                      kelString());
    }
    return 0;
}

// ---- Saving.

int32_t App_Sale::ResolveNewCustomer() {
    kelString name = customerNameField.getText();
    name.trim();
    if (name.isEmpty()) {
        showError(u"Please select or enter a new customer information in order to save this order", kelString());
        return 0;
    }
    Customer namesake;
    int64_t count = 0;
    if (namesake.FindByName(name, count) && count > 0) {
        showWarning(kelString(static_cast<long long>(count)) +
                        u" customer(s) with a matching customer name is already in the database, please select an "
                        u"existing customer record if it belongs to this same customer, or click Cancel in the next "
                        u"popup to go ahead and save this as a new customer",
                    u"Duplicate customer name found");
        NamesakeSearch search(name);
        search.doModal(this);
        kelString key, display;
        if (search.GetSelection(key, display) && !key.isEmpty()) {
            customerKey = key;
            return 1;
        }
    }
    Customer customer;
    customer.Reset();
    customer.Name = name;
    customer.AddressLine1 = addressLine1Field.getText();
    customer.AddressLine2 = addressLine2Field.getText();
    customer.Telephone = telephoneField.getText();
    kelString error;
    if (!customer.Save(error)) {
        showError(u"Error saving the entered customer information", kelString());
        return 0;
    }
    customerKey = customer.keluid;
    return 1;
}

void App_Sale::PrintKitchenTicket() {
    // The save has just given a new order its number, which the ticket on screen does not hold yet.
    ticket.setOrderNumber(order.NativeID);
    std::vector<int32_t> before;
    for (int32_t i = 0; i < ticket.getLineCount(); ++i)
        if (!ticket.isOptionLine(i)) before.push_back(ticket.getKitchenPrintedQuantity(i));
    if (!ticket.printOrderTicket()) return;
    // The document's lines stand in the ticket's order of product lines, now with their stored keys.
    size_t k = 0;
    for (int32_t i = 0; i < ticket.getLineCount() && k < order.lines.size(); ++i) {
        if (ticket.isOptionLine(i)) continue;
        const int32_t printed = ticket.getKitchenPrintedQuantity(i);
        if (printed != before[k]) {
            SqlStatement update(u"UPDATE OrderDetail SET OrderQuantityPrintedToKitchen = ");
            update.appendNumber(kelString(printed)).append(u" WHERE keluid = ").appendText(order.lines[k].keluid);
            // The held document follows, as the screen shows it next.
            if (ExecuteRecordStatement(update)) order.lines[k].OrderQuantityPrintedToKitchen = printed;
        }
        ++k;
    }
}

int32_t App_Sale::StoreOrder(int32_t) {
    if (!linesEditable && !paymentsAllowed && !refundsAllowed) {
        showWarning(u"This order is read-only, you cannot make or save any changes to it",
                    u"Cannot modify an existing order");
        return 0;
    }
    if (!order.keluid.isEmpty() &&
        !CheckRight(this, &EmployeePermissions::EditOrders, u"change stored orders"))
        return 0;
    if (customerKey.isEmpty() && !ResolveNewCustomer()) return 0;
    if (customerKey.equalsIgnoreCase(WalkInKey())) {
        for (int32_t i = 0; i < ticket.getLineCount(); ++i) {
            kelString rental;
            if (!ticket.isOptionLine(i) && ticket.getProperty(i, u"IsRentalProduct", rental) &&
                rental.equalsIgnoreCase(u"Y")) {
                showError(u"This order cannot be saved because you have added rental product(s) which require a "
                          u"non-walkin customer in order to rent",
                          u"Order not saved");
                return 0;
            }
        }
    }
    setCursor(4);
    const int32_t settles = SettlesOnSave();
    std::vector<PaymentInfo> payments;
    std::vector<Refund> refunds;
    const int32_t balanced = BuildOrderAndCheckBalance(settles, payments, refunds);
    if (settles && !balanced) {
        setCursor(1);
        return 0;
    }
    if (order.EmployeeID.isEmpty()) order.EmployeeID = CurrentEmployeeKey();
    // The restaurant marks what its kitchen ticket printed once the order is stored; elsewhere there
    // is no kitchen, and every line counts as sent.
    const bool kitchen = GetSoftware()->IsRestaurant();
    if (!kitchen) order.MarkAllPrintedToKitchen();
    // A sale that settles is stored settled, in the save's one transaction: a failure leaves neither a
    // stored order that is not settled nor a status without its order, and is told.
    const kelString status = order.OrderStatus;
    if (settles && balanced) order.OrderStatus = u"Settled";
    kelString error;
    if (!order.Save(payments, refunds, 1, 1, error)) {
        order.OrderStatus = status;
        setCursor(1);
        if (OfferToLoadAgain(*this, error, u"Error Saving the Order", u"order")) LoadStoredOrderAgain();
        return 0;
    }
    if (kitchen) PrintKitchenTicket();
    changed = 0;
    ShowSavedOrder();
    setCursor(1);
    return 1;
}

int32_t App_Sale::SaveOrder(int32_t flag) {
    const int32_t stored = StoreOrder(flag);
    if (stored && order.OrderStatus.equalsIgnoreCase(u"Settled") &&
        askQuestion(u"Print receipt now?", u"Confirm printing of Order", askYesNo) == answeredYes)
        PrintOrderReceipt(this, order.keluid);
    return stored;
}

void App_Sale::VoidUnsavedCardPayments() {
    std::vector<PaymentInfo> payments;
    CollectPayments(payments);
    for (size_t row = 0; row < payments.size(); ++row) {
        const PaymentInfo& payment = payments[row];
        kelString isNew;
        paymentsGrid.getCellValue(static_cast<int64_t>(row), u"IsNewPayment", isNew);
        if (!isNew.equalsIgnoreCase(u"Y") || !IsReversibleTransactionType(payment.GatewayAuthorizationType)) continue;
        const kelString amount(payment.PaymentAmount, 2);
        kelString reason;
        if (VoidPaymentAtGateway(payment, reason)) {
            paymentsGrid.setCellValue(static_cast<int64_t>(row), u"GatewayAuthorizationType", TransactionTypeVoid());
            paymentsGrid.setCellValue(static_cast<int64_t>(row), u"Status", TransactionStatusText(TransactionTypeVoid()));
            showInformation(kelString(u"The card payment of ") + amount +
                                u" was voided at the card gateway, because the order was not saved.",
                            u"Card Payment Voided");
        } else {
            showError(kelString(u"The card payment of ") + amount + u" could not be voided at the card gateway" +
                          (reason.isEmpty() ? kelString() : kelString(u" (") + reason + u")") +
                          u". Please refund that payment to the card.",
                      u"Card Payment Not Voided");
        }
    }
}

void App_Sale::LoadStoredOrderAgain() {
    const kelString key = order.keluid;
    // What the screen held is dropped, as when the clerk declines to save it.
    VoidUnsavedCardPayments();
    changed = 0;
    LoadOrderByNumber(key);
}

int32_t App_Sale::ConfirmSaveChanges() {
    if (!changed || (!linesEditable && !paymentsAllowed && !refundsAllowed)) return 1;
    if (askQuestion(u"Save changes to the current order?", u"Confirm Save?", askYesNo) == answeredYes)
        return SaveOrder(1);
    // The changes are dropped: asked once, and their card payments taken back once.
    VoidUnsavedCardPayments();
    changed = 0;
    return 1;
}

// ---- Settling, voiding.

void App_Sale::SettleOrder() {
    if (order.keluid.isEmpty() || changed) {
        if (askQuestion(u"Order must be saved before it may be settled, would you like to save it now?",
                        u"Confirm saving", askYesNo) != answeredYes)
            return;
        if (!StoreOrder(1)) return;
    }
    if (!BuildOrderAndCheckBalance(1)) return;
    const kelString key = order.keluid;
    // Settled as the screen shows it: an order another station changed, voided or removed meanwhile
    // is not, and the clerk is told why.
    kelString error;
    if (!order.StoreStatus(u"Settled", error)) {
        if (OfferToLoadAgain(*this, error, u"Order not settled", u"order")) LoadStoredOrderAgain();
        return;
    }
    if (GetSoftware()->IsRestaurant()) {
        FloorLayoutItem table;
        if (table.FindByOrderID(key)) {
            table.GuestName = kelString();
            table.OrderID = kelString();
            table.GuestCount = 0;
            table.Status = u"Available";
            kelString error;
            table.Save(error);
        }
    }
    LoadOrderByNumber(key);
    if (dialogListener) dialogListener->dialogResult(1, key);
}

void App_Sale::VoidOrder(const kelString& orderKey) {
    if (!CheckRight(this, &EmployeePermissions::VoidOrders, u"void orders")) return;
    if (askQuestion(u"Are you sure you want to void this order?", u"Confirm Void", askYesNo) != answeredYes) return;
    // The card payments go back to the cards first; one the gateway declines stops the void, so that
    // no voided order keeps money taken from a card.
    std::vector<OrderPayment> stored;
    OrderPayment::LoadForOrder(orderKey, stored);
    for (const OrderPayment& payment : stored) {
        if (!IsReversibleTransactionType(payment.GatewayAuthorizationType)) continue;
        kelString reason;
        const PaymentTakeBack taken = TakeBackPayment(payment, payment.keluid, reason);
        if (taken == PaymentTakeBack::declined) {
            showError(kelString(u"The card payment of ") + kelString(payment.PaymentAmount, 2) +
                          u" could not be voided at the card gateway" +
                          (reason.isEmpty() ? kelString() : kelString(u" (") + reason + u")") +
                          u". Please refund that payment to the card, then void the order again.",
                      u"Order not voided");
            return;
        }
        if (taken != PaymentTakeBack::takenBack) {
            // Voided in the books all the same: this screen's own change to the order.
            if (taken == PaymentTakeBack::voidedButStored && orderKey.equalsIgnoreCase(order.keluid))
                order.FollowOwnChange();
            showError(taken == PaymentTakeBack::voidedButStored
                          ? kelString(u"The payment was voided at the gateway but could not be deleted: ") + reason
                          : StillCountedText(reason),
                      u"Database Error");
            return;
        }
        if (orderKey.equalsIgnoreCase(order.keluid)) order.FollowOwnChange();
        // The screen no longer holds it either, so that no later save writes it back.
        for (int64_t row = 0; row < paymentsGrid.storeRowCount(); ++row) {
            kelString key;
            paymentsGrid.getCellValue(row, u"keluid", key);
            if (key.equalsIgnoreCase(payment.keluid)) {
                paymentsGrid.removeRow(row);
                break;
            }
        }
        UpdateBalanceLabel();
    }
    kelString error;
    if (!OrderHeader::Void(orderKey, error)) {
        showError(kelString(u"The order could not be voided: ") + error, u"Database Error");
        return;
    }
    // What the screen still held of the voided order is dropped: saving it would bring the order back.
    VoidUnsavedCardPayments();
    changed = 0;
    ClearOrder();
}
