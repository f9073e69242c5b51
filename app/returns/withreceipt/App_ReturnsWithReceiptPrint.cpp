// The printed receipt of a return with a receipt: the order's lines with what came back of each, the
// refunds, and the totals as the screen shows them.
#include "app/returns/ReturnScreenParts.h"
#include "app/returns/printing/ReturnReceiptPrinter.h"
#include "app/returns/withreceipt/App_ReturnsWithReceipt.h"

// Both checks come before the printer is opened, so a refusal starts no receipt. A printer that
// does not open ends the method without a message from here.
void App_ReturnsWithReceipt::PrintReceipt() {
    using P = ReturnReceiptPrinter;
    if (order.keluid.isEmpty()) {
        showError(u"No order selected", kelString());
        return;
    }
    if (orderLinesGrid.storeRowCount() < 1) {
        showError(u"Nothing to print", kelString());
        return;
    }
    P printer(kelString(u"ORDER NUMBER: ") + order.NativeID, order.CustomerID);
    if (!printer.Open()) return;
    // The widths 25, 15, 15 and 15 are repeated for the rows below; change them together or the
    // headings no longer stand over their columns.
    printer.PrintLine({P::Bold(u"Product", 25, 0), P::Bold(u"Quantity", 15, 2), P::Bold(u"Returned Quantity", 15, 2),
                       P::Bold(u"Unit Price", 15, 2)});
    printer.PrintBlankLines(1);
    // The total lines at the end read the panel's fields, so these are brought up to date first.
    UpdateTotals();
    for (int64_t row = 0; row < orderLinesGrid.storeRowCount(); ++row) {
        kelString name, ordered, returned;
        orderLinesGrid.getCellValue(row, u"Name", name);
        orderLinesGrid.getCellValue(row, u"Quantity", ordered);
        orderLinesGrid.getCellValue(row, u"ReturnedQuantity", returned);
        printer.PrintLine({P::Text(name, 25, 0), P::Text(ordered, 15, 2), P::Text(returned, 15, 2),
                           P::Amount(CellNumber(orderLinesGrid, row, u"unitprice"), 15)});
    }
    printer.PrintBlankLines(4);
    printer.PrintLine({P::Bold(u"Refunds:", 100, 0)});
    printer.PrintRule();
    printer.PrintLine({P::Bold(u"Refund Amount", 100, 2)});
    printer.PrintBlankLines(1);
    for (int64_t row = 0; row < refundsGrid.storeRowCount(); ++row) {
        const double amount = CellNumber(refundsGrid, row, u"RefundAmount");
        // Refund rows below one cent get no line; the refunds total is printed from its own field,
        // not summed here.
        if (amount >= 0.01) printer.PrintLine({P::Amount(amount, 100)});
    }
    printer.PrintRule();
    printer.PrintBlankLines(3);
    printer.PrintTotal(u"Order Total: ", orderTotal);
    printer.PrintTotal(u"Returns Total: ", returnsTotal);
    printer.PrintTotal(u"Payments Total: ", paymentsTotal);
    printer.PrintTotal(u"Refunds Total: ", refundsTotal);
    // Returns and payments lower the balance, refunds raise it: an order of 100 paid in full with
    // 30 returned gives 100 - 30 - 100 = -30, a customer credit, and paying out the 30 brings it
    // to 0.
    const double balance = ShownBalance(orderTotal - returnsTotal - paymentsTotal + refundsTotal);
    // Nothing due is a balance due of 0.00: the line never stands without its caption.
    printer.PrintTotal(balance < 0 ? kelString(u"Customer Credit: ") : kelString(u"Balance Due: "), balance);
    printer.Close();
}
