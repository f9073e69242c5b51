// The printed receipt of a return without a receipt: the returned items that count (a whole unit or
// more), each serialised piece with its serial number, the refunds and the two totals, under the
// receipt number.
#include "app/returns/ReturnScreenParts.h"
#include "app/returns/noreceipt/App_ReturnsNoReceipt.h"
#include "app/returns/printing/ReturnReceiptPrinter.h"

void App_ReturnsNoReceipt::PrintReceipt() {
    using P = ReturnReceiptPrinter;
    // Counts stored rows, not units: a grid whose rows all hold less than one unit passes here and
    // prints a receipt without item lines.
    if (returnItemsGrid.storeRowCount() < 1) {
        showError(u"No returns to print", kelString());
        return;
    }
    if (customerId.isEmpty()) {
        showError(u"A customer must be selected", kelString());
        return;
    }
    P printer(kelString(u"RECEIPT# ") + returnsBatchId, customerId);
    // Nothing has been printed yet, so a cancelled printer choice needs no Close.
    if (!printer.Open()) return;
    printer.PrintLine({P::Bold(u"Returned Items", 100, 0)});
    printer.PrintRule();
    printer.PrintLine({P::Bold(u"Product", 25, 0), P::Bold(u"Quantity", 15, 2), P::Bold(u"Price", 15, 2),
                       P::Bold(u"Total", 15, 2)});
    printer.PrintBlankLines(1);
    // Has to run before returnsTotal is printed below the item lines.
    UpdateTotals();
    for (int64_t row = 0; row < returnItemsGrid.storeRowCount(); ++row) {
        if (ItemUnits(row) < 1) continue;
        kelString productKey, serialNumber, quantity;
        returnItemsGrid.getCellValue(row, u"productid", productKey);
        returnItemsGrid.getCellValue(row, u"serialnumber", serialNumber);
        returnItemsGrid.getCellValue(row, u"ReturnedQuantity", quantity);
        Product returned;
        // A row whose product is not found still prints: the name stays blank, while quantity,
        // price and total come from the grid.
        if (productKey.isEmpty() || !returned.FindByKeluid(productKey)) returned.Reset();
        kelString text = returned.Name;
        // A product "Drill" with serial number "A17" prints as "Drill (A17)".
        if (!serialNumber.isEmpty()) text = text + u" (" + serialNumber + u")";
        printer.PrintLine({P::Text(text, 25, 0), P::Text(quantity, 15, 2),
                           P::Amount(CellNumber(returnItemsGrid, row, u"unitprice"), 15),
                           P::Amount(CellNumber(returnItemsGrid, row, u"total"), 15)});
    }
    printer.PrintRule();
    printer.PrintTotal(u"RETURNS TOTAL: ", returnsTotal);
    printer.PrintBlankLines(4);
    printer.PrintLine({P::Bold(u"Refunds", 100, 0)});
    printer.PrintRule();
    printer.PrintLine({P::Bold(u"Refund Amount", 100, 2)});
    printer.PrintBlankLines(1);
    double refunded = 0;
    for (int64_t row = 0; row < refundsGrid.storeRowCount(); ++row) {
        const double amount = CellNumber(refundsGrid, row, u"RefundAmount");
        // Skipped rows add nothing to the sum either, so the total matches the printed lines: rows
        // of 20.00, 0 and 5.50 give two lines and a total of 25.50. A negative amount is skipped
        // as well.
        if (amount < 0.01) continue;
        refunded += amount;
        printer.PrintLine({P::Amount(amount, 100)});
    }
    printer.PrintRule();
    printer.PrintTotal(u"REFUNDS TOTAL: ", refunded);
    printer.Close();
}
