/*
 * Takes back items of an existing order and pays refunds against it. LoadOrder fills the line and
 * refund grids and starts a new batch id, which ties together the returns and refunds entered
 * until the next order is loaded. Each return, refund and deletion is booked at once, without a
 * closing save step; only then is the grid changed and UpdateTotals run. The loaded order is the
 * shared state: while its key is empty, no refund can be added and the order's totals stay zero.
 */
#include "app/returns/withreceipt/App_ReturnsWithReceipt.h"

#include <cmath>

#include "app/returns/ReturnScreenParts.h"
#include "app/shell/UserRights.h"
#include "app/shell/search/OrderSearchDialog.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "db/DatabaseHooks.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/RecordClaim.h"
#include "records/Refund.h"
#include "records/Returns.h"

namespace {

// Cuts toward zero, so 2.75 shows as 2. A NaN or infinite quantity becomes 0, since casting it to
// an integer would be undefined.
kelString wholeUnits(double quantity) {
    return kelString(static_cast<long long>(std::isfinite(quantity) ? std::trunc(quantity) : 0));
}

} // namespace

App_ReturnsWithReceipt::App_ReturnsWithReceipt() {
    BuildControls();
    LayOut();
    returnsBatchId = NewReturnsBatchId();
}

void App_ReturnsWithReceipt::BuildControls() {
    using C = kelGridColumn;
    const kelColor white(255, 255, 255), black(0, 0, 0);
    orderLinesGrid.setTitle(u"ORDER RETURN");
    orderLinesGrid.setShowRowNumbers(0);
    const struct {
        const char16_t* name;
        const char16_t* title;
        int32_t width, alignment, type, visible;
    } lineColumns[] = {
        {u"Sku", u"Sku", 2, kelAlignment::left, C::typeText, 1},
        {u"Name", u"Name", 3, kelAlignment::left, C::typeText, 1},
        {u"Quantity", u"Quantity", 1, kelAlignment::left, C::typeText, 1},
        {u"ReturnedQuantity", u"Returned<br>Quantity", 1, kelAlignment::left, C::typeText, 1},
        {u"unitprice", u"Price<br>Per Unit", 1, kelAlignment::right, C::typeAmount, 1},
        {u"returnaction", u"Return Item", 1, kelAlignment::centre, C::typeButton, 1},
        {u"taxrate", u"Tax%", 1, kelAlignment::right, C::typeAmount, 0},
        {u"discountrate", u"Discount%", 1, kelAlignment::right, C::typeAmount, 0},
        {u"itemid", u"itemid", 30, kelAlignment::left, C::typeText, 0},
    };
    // The last three columns are hidden. itemid carries the order line's key, which
    // ReturnSelectedItem needs to book a return.
    for (const auto& c : lineColumns)
        orderLinesGrid.addColumn(c.name, c.title, c.width, c.alignment, 0, c.type, kelString(), 9, 2, white, black,
                                 c.visible);
    orderLinesGrid.setActionHandler(this);

    refundsGrid.setTitle(u"Refunds");
    refundsGrid.setShowRowNumbers(0);
    refundsGrid.setShowPaging(0);
    AddRefundColumns(refundsGrid);

    PrepareSetupButtons(this, {{&selectOrderButton, u"Select Order", u"select.gif"},
                               {&addRefundButton, u"Add Refund", u"add.gif"},
                               {&deleteRefundButton, u"Delete Refund", u"delete.gif"}});
    const char16_t* captions[] = {u"Order Total:", u"Returns Total:", u"Payments:", u"Refunds:", u"Balance:"};
    // Captions and values pair up by index, and UpdateTotals fills the values in this same order.
    // Index 4 must stay the balance, because its caption is set again there.
    for (int32_t i = 0; i < 5; ++i) {
        captionLabels[i].setText(captions[i]);
        valueLabels[i].setBorderFlags(1);
        valueLabels[i].setAlignment(kelAlignment::right);
    }
}

void App_ReturnsWithReceipt::LayOut() {
    for (int32_t w : {stretch, 150, 10, 120, 100, 10, 250})
        addColumn(w, -1);
    for (int32_t h : {30, 5, 130, stretch, 5, 30, 30, 30, 30, 30})
        addRow(h, -1);
    add(&orderLinesGrid, 0, 0, 5, 4);
    add(&selectOrderButton, 6, 0, 1, 1);
    add(&customerPanel, 6, 2, 1, 1);
    add(&refundsGrid, 0, 5, 1, 5);
    add(&addRefundButton, 1, 5, 2, 2);
    add(&deleteRefundButton, 1, 7, 2, 2);
    // The five totals take rows 5 to 9, beside the refunds grid that spans the same rows.
    for (int32_t i = 0; i < 5; ++i) {
        add(&captionLabels[i], 3, 5 + i, 1, 1);
        add(&valueLabels[i], 4, 5 + i, 1, 1);
    }
}

void App_ReturnsWithReceipt::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == selectOrderButton.getId())
        SelectOrder();
    else if (source == orderLinesGrid.getId()) {
        // The grid can report other commands as well; only the button column "returnaction" starts
        // a return.
        if (event.commandText.equalsIgnoreCase(u"returnaction")) ReturnSelectedItem();
    } else if (source == addRefundButton.getId())
        AddRefund();
    else if (source == deleteRefundButton.getId())
        DeleteRefund();
}

void App_ReturnsWithReceipt::SelectOrder() {
    OrderSearchDialog picker;
    picker.doModal(this);
    kelString key, display;
    if (picker.GetSelection(key, display)) LoadOrder(key);
}

void App_ReturnsWithReceipt::LoadOrder(const kelString& orderKey) {
    if (orderKey.isEmpty()) return;
    // Both grids are emptied before the lookup, so a failed load cannot leave the previous order's
    // rows beside an order that has been reset.
    orderLinesGrid.removeAllRows();
    refundsGrid.removeAllRows();
    if (!order.FindByKeluid(orderKey)) {
        order.Reset();
        UpdateTotals();
        showError(u"Error loading selected order", kelString());
        return;
    }
    customerPanel.Clear();
    customerPanel.ShowCustomer(order.CustomerID);

    // Painting is held back while the rows go in, so the grid is not redrawn for each line.
    orderLinesGrid.setPaintEnabled(0);
    for (const OrderDetail& line : order.lines)
        AddLineRow(line);
    orderLinesGrid.setPaintEnabled(1);

    // Refunds made earlier against this order are listed too, so they count in the refunds total
    // and can be deleted here.
    std::vector<Refund> refunds;
    Refund::LoadForOrder(order.keluid, refunds);
    refundsGrid.setPaintEnabled(0);
    for (const Refund& refund : refunds)
        AddRefundRow(refundsGrid, refund);
    refundsGrid.setPaintEnabled(1);

    // A new id for each loaded order keeps its returns and refunds apart from those of the order
    // before.
    returnsBatchId = NewReturnsBatchId();
    UpdateTotals();
}

void App_ReturnsWithReceipt::AddLineRow(const OrderDetail& line) {
    const int64_t row = orderLinesGrid.storeAddRow();
    // A negative row means that the grid added none, so there is nothing to fill.
    if (row < 0) return;
    orderLinesGrid.setCellValue(row, u"Sku", line.Sku);
    orderLinesGrid.setCellValue(row, u"Name", line.Name);
    orderLinesGrid.setCellValue(row, u"Quantity", wholeUnits(line.OrderQuantity));
    orderLinesGrid.setCellValue(row, u"ReturnedQuantity", wholeUnits(line.ReturnedQuantity));
    orderLinesGrid.setCellValue(row, u"unitprice", kelString(line.UnitPrice, 2));
    // The three tax rates are shown as one sum: 5, 2.5 and 0 give 7.50.
    orderLinesGrid.setCellValue(row, u"taxrate", kelString(line.Tax1Rate + line.Tax2Rate + line.Tax3Rate, 2));
    orderLinesGrid.setCellValue(row, u"discountrate", kelString(line.DiscountRate, 2));
    orderLinesGrid.setCellValue(row, u"itemid", line.keluid);
}

// Returns part or all of one order line. The limit comes from the row's two quantities: with 5
// ordered and 2 returned, 3 are allowed and an entry of 4 is refused. The employee's right is
// checked only once something is left to return, so a fully returned line gives its warning first.
void App_ReturnsWithReceipt::ReturnSelectedItem() {
    const int64_t row = orderLinesGrid.getSelectedRow();
    if (row < 0) return;
    kelString lineKey;
    orderLinesGrid.getCellValue(row, u"itemid", lineKey);
    const int32_t ordered = CellUnits(orderLinesGrid, row, u"Quantity");
    const int32_t returned = CellUnits(orderLinesGrid, row, u"ReturnedQuantity");
    if (returned >= ordered) {
        showWarning(u"This item appears to have been fully returned", kelString());
        return;
    }
    if (!CheckRight(this, &EmployeePermissions::IssueCredits, u"issue credits")) return;
    const int32_t maximum = ordered - returned;
    kelString answer;
    // Whole units: a point is refused as it is typed, never cut off.
    if (!askCount(this, kelString(u"Quantity to return (Max Allowed: ") + kelString(static_cast<long>(maximum)) + u")",
                  answer, u"Please enter the quantity to return"))
        return;
    const int32_t quantity = answer.toLong();
    if (quantity < 1) {
        showError(u"Nothing returned", kelString());
        return;
    }
    if (quantity > maximum) {
        showError(u"The quantity you have entered exceeds the maximum quantity allowed to be returned for this item",
                  u"Nothing saved");
        return;
    }
    kelString error;
    // On a refusal the row keeps its old quantity, so the grid shows only what was booked.
    if (!Returns::ReturnOrderLine(lineKey, returnsBatchId, quantity, error)) {
        showError(error, u"Error");
        return;
    }
    // With 2 returned before and 3 now the cell becomes 5, and the next attempt on a line of 5
    // stops at the warning above. UpdateTotals follows the booking because it asks for the order's
    // returns total again.
    orderLinesGrid.setCellValue(row, u"ReturnedQuantity", kelString(static_cast<long>(returned + quantity)));
    UpdateTotals();
}

void App_ReturnsWithReceipt::AddRefund() {
    if (order.keluid.isEmpty()) {
        showError(u"Please select an order first!", kelString());
        return;
    }
    if (!CheckRight(this, &EmployeePermissions::IssueRefunds, u"issue refunds")) return;
    Refund refund;
    if (!EnterReturnRefund(this, order.CustomerID, refund)) return;
    // The dialog supplies what the user enters; the batch, customer, employee and order are
    // stamped here, before the save.
    refund.ReturnsBatchID = returnsBatchId;
    refund.CustomerID = order.CustomerID;
    refund.EmployeeID = CurrentEmployeeKey();
    refund.OrderID = order.keluid;
    kelString error;
    if (!refund.Save(error)) {
        showError(error, u"Error saving the refund you entered");
        return;
    }
    // Added after the save, so the grid lists stored refunds only. DeleteRefund later finds the
    // record through the row's itemid cell.
    AddRefundRow(refundsGrid, refund);
    UpdateTotals();
}

void App_ReturnsWithReceipt::DeleteRefund() {
    const int64_t row = refundsGrid.getSelectedRow();
    if (row < 0) {
        showError(u"Please select the refund you want to delete", kelString());
        return;
    }
    kelString key;
    refundsGrid.getCellValue(row, u"itemid", key);
    if (key.isEmpty()) {
        showError(u"Error retrieving the selected refund information", kelString());
        return;
    }
    // Deleting needs the same right as issuing a refund, and it is checked before the user is
    // asked to confirm.
    if (!CheckRight(this, &EmployeePermissions::IssueRefunds, u"issue refunds")) return;
    if (askQuestion(u"Are you sure you want to delete the selected refund?", u"Confirm Deletion", askYesNo) !=
        answeredYes)
        return;
    kelString error;
    // Any failure but one leaves the row in place. If the refund is already gone, the message is
    // shown and the code goes on to remove the row and refresh the totals.
    if (!Refund::RemoveWithBalance(key, error)) {
        showError(error, u"Refund not deleted");
        // Gone at another station: the grid lets go of it as well.
        if (error.compareTo(removedElsewhereText) != 0) return;
    }
    refundsGrid.removeRow(row);
    UpdateTotals();
}

// Recomputes every figure from zero, so it can be called after any change. Without a loaded order,
// the order, returns and payments figures stay 0.
void App_ReturnsWithReceipt::UpdateTotals() {
    orderSubtotal = orderTax = orderDiscount = orderTotal = returnsTotal = paymentsTotal = refundsTotal = 0;
    double gratuity = 0, surcharge = 0;
    if (!order.keluid.isEmpty()) {
        // Gratuity and surcharge are received only because the call returns them; they have no
        // label of their own.
        order.ComputeTotals(orderSubtotal, orderTax, orderDiscount, gratuity, surcharge, orderTotal);
        // What the order save charged the customer: its total to the cent.
        orderTotal = kelString(orderTotal, 2).toDouble();
        paymentsTotal = order.PaymentsTotal;
    }
    // What the order's returns credited, as their rows booked it on the customer's balance.
    if (!order.keluid.isEmpty()) OrderHeader::GetReturnsTotal(order.keluid, returnsTotal);
    // Summed from the grid, so rows must be added or removed before this runs.
    refundsTotal = ColumnSum(refundsGrid, u"RefundAmount");
    // Returns and payments lower what the customer owes, refunds raise it again. An order of
    // 100.00 paid in full, with 30.00 returned and 10.00 refunded, gives 100 - 30 - 100 + 10 =
    // -20: the customer still has 20.00 to come. Refunding that 20.00 too brings it to 0.
    const double balance = ShownBalance(orderTotal - returnsTotal - paymentsTotal + refundsTotal);
    const double shown[] = {orderTotal, returnsTotal, paymentsTotal, refundsTotal, balance};
    for (int32_t i = 0; i < 5; ++i)
        valueLabels[i].setText(kelString(shown[i], 2));
    // The caption follows the balance, so it is set again whenever the figures change.
    ShowBalanceCaption(captionLabels[4], balance);
    repaint();
}
