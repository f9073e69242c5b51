// The ticket's two printouts: the receipt (the customer's invoice) on the receipt printer and the
// kitchen ticket of what the kitchen has not been sent yet on the kitchen printer. Both are the
// ticket's own contents on paper, in the role's font in bold, one text line per row.
#include <vector>

#include "app/sale/ticket/kelRestaurantSalesReceipt.h"
#include "app/sale/ticket/kelTicketPage.h"
#include "core/kelDateTime.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"

namespace {

kelString money(double value) {
    return kelString(value, 2);
}

kelString extraLabel(const char16_t* name, double value, int32_t isPercent) {
    kelString label(name);
    if (isPercent) return label + u" (" + kelString(static_cast<long long>(value)) + u"%):";
    return label + u":";
}

} // namespace

// ---- The receipt
//
// Row 0 empty; the header lines; customer, employee, "Invoice#: " and the date centred; a rule; the
// ITEM / QTY / AMT heading between two rules; the lines; a rule; the totals and the payments; a rule;
// the footer lines from the last added to the first.
//
// The amounts of the item rows are the lines' amounts before discount and taxes, each for the whole
// quantity the order counts (returned units included, as the document counts them), an option for
// every unit of its product line: the AMT column adds up to "Subtotal:".

int32_t kelRestaurantSalesReceipt::printReceipt() {
    if (lines.empty()) return 1;
    recomputeTotals();
    PrinterSettings settings;
    getApplication().getReceiptPrinterSettings(settings);
    kelTicketPage page;
    if (!page.open(settings)) return 0;
    if (!page.begin()) return 0;
    const kelRect& r = page.area();
    const int32_t q = r.width / 5;
    const int32_t itemWidth = r.width - 2 * q;
    const int32_t qtyX = r.x + itemWidth - 1;
    const int32_t amtX = qtyX + q - 1;
    auto cell = [](const kelRect& row, int32_t x, int32_t width) { return kelRect(x, row.y, width, row.height); };

    for (const ReceiptTextLine& line : headerLines) {
        if (!page.nextRowFits()) break;
        page.text(line.text, page.takeRow(), line.alignment);
    }
    for (const kelString& head : {customer[1], employeeName, kelString(u"Invoice#: ") + orderNumber,
                                  formatTicketTimestamp(textTimestampNow())}) {
        page.text(head, page.takeRow(), kelAlignment::centre);
    }
    page.skipRows(1);
    page.rule();
    page.skipRows(1);
    const kelRect heading = page.takeRow();
    page.text(kelString(u"ITEM"), cell(heading, r.x, itemWidth), kelAlignment::left);
    page.text(kelString(u"QTY"), cell(heading, qtyX, q), kelAlignment::right);
    page.text(kelString(u"AMT"), cell(heading, amtX, q), kelAlignment::right);
    page.rule();
    page.skipRows(1);

    for (const ReceiptLine& line : lines) {
        const kelRect row = page.takeRow();
        if (line.isOption) {
            const int32_t parent = indexOfLineId(line.parentId);
            const ReceiptLine* product = parent >= 0 ? &lines[static_cast<size_t>(parent)] : nullptr;
            const double amount = product && product->lineBase > 0 ? product->quantity * line.unitPrice : 0;
            page.text(kelString(u"          > ") + line.description, row, kelAlignment::left);
            page.text(money(amount), row, kelAlignment::right);
            continue;
        }
        kelString text = line.description;
        if (line.employeeId.toLong() > 0 && !line.employeeName.isEmpty())
            text += kelString(u" (") + line.employeeName + u")";
        page.text(text, cell(row, r.x, itemWidth), kelAlignment::left);
        page.text(kelString(static_cast<long long>(line.quantity)), cell(row, qtyX, q), kelAlignment::right);
        const double amount = line.lineBase > 0 ? line.quantity * line.unitPrice : 0;
        page.text(money(amount), cell(row, amtX, q), kelAlignment::right);
    }
    page.skipRows(1);
    page.rule();
    page.skipRows(1);

    const int32_t labelWidth = qtyX + q - r.x;
    auto total = [&](const kelString& label, double value) {
        const kelRect row = page.takeRow();
        page.text(label, cell(row, r.x, labelWidth), kelAlignment::right);
        page.text(money(value), cell(row, amtX, q), kelAlignment::right);
    };
    // Every figure is whole cents (core/kelLineAmounts), so the rows printed add up to the total and
    // the balance as printed: a tax of a cent is printed too.
    const double taxOnTop = amounts.taxes - amounts.includedVat;
    total(kelString(u"Subtotal:"), amounts.subtotal);
    if (taxOnTop >= 0.005) total(kelString(u"Tax:"), taxOnTop);
    // The VAT is inside the prices: shown, not added again.
    if (amounts.includedVat >= 0.005) total(kelString(u"VAT Included:"), amounts.includedVat);
    total(kelString(u"Discount:"), amounts.discount);
    if (tipValue > 0) total(extraLabel(u"Tip Amount", tipValue, tipIsPercent), tipAmount);
    if (surchargeValue > 0) total(extraLabel(u"Surcharge", surchargeValue, surchargeIsPercent), surchargeAmount);
    total(kelString(u"Total:"), amounts.total);
    // The returned units stay in the total; what their returns credited comes off the balance.
    if (returnsTotal.toDouble() >= 0.005) total(kelString(u"Returned:"), returnsTotal.toDouble());
    total(kelString(u"Payment:"), paymentsTotal.toDouble());
    for (const ReceiptPaymentLine& payment : paymentLines) {
        kelString label = payment.method;
        if (!payment.cardLastFour.isEmpty()) label += kelString(u" ****") + payment.cardLastFour;
        total(label, payment.amount);
    }
    total(kelString(u"Refund:"), refundsTotal.toDouble());
    total(kelString(u"Balance:"), getBalance());
    if (lastChangeAmount.toDouble() >= 0.01) total(kelString(u"Last Change Amount:"), lastChangeAmount.toDouble());

    page.skipRows(1);
    page.rule();
    page.skipRows(1);
    for (auto it = footerLines.rbegin(); it != footerLines.rend(); ++it)
        page.text(it->text, page.takeRow(), it->alignment);
    return page.finish();
}

// ---- The kitchen ticket
//
// Row 0 empty; the header lines, or "Table: ", "Order Number: " and "Customer: " centred; the date
// centred; a rule; then each product line that goes to the kitchen and has units not yet sent: those
// units and its description, and under it, in dark red, each of its options. Options go with their
// product line only: an option never makes a ticket or a row of its own.

int32_t kelRestaurantSalesReceipt::printOrderTicket() {
    auto pending = [](const ReceiptLine& line) {
        return !line.isOption && line.kitchenFlag == 0 && line.kitchenPrintedQuantity < line.quantity;
    };
    std::vector<size_t> carried;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (pending(lines[i])) carried.push_back(i);
    }
    if (carried.empty()) return 1;

    PrinterSettings settings;
    getApplication().getKitchenPrinterSettings(settings);
    kelTicketPage page;
    if (!page.open(settings)) return 0;
    if (!page.begin()) return 0;
    const kelRect& r = page.area();
    const int32_t w = page.textWidth(kelString(u"8888"));
    auto cell = [](const kelRect& row, int32_t x, int32_t width) { return kelRect(x, row.y, width, row.height); };

    if (!headerLines.empty()) {
        for (const ReceiptTextLine& line : headerLines) {
            if (!page.nextRowFits()) break;
            page.text(line.text, page.takeRow(), line.alignment);
        }
    } else {
        page.text(kelString(u"Table: ") + tableText, page.takeRow(), kelAlignment::centre);
        page.text(kelString(u"Order Number: ") + orderNumber, page.takeRow(), kelAlignment::centre);
        page.text(kelString(u"Customer: ") + customer[1], page.takeRow(), kelAlignment::centre);
    }
    page.text(formatTicketTimestamp(textTimestampNow()), page.takeRow(), kelAlignment::centre);
    page.skipRows(1);
    page.rule();
    page.skipRows(1);

    const kelColor black(0, 0, 0);
    const kelColor darkRed(178, 0, 0);
    std::vector<size_t> carriedOptions;
    for (size_t index : carried) {
        const ReceiptLine& line = lines[index];
        page.setTextColor(black);
        const kelRect row = page.takeRow();
        page.text(kelString(static_cast<long long>(line.quantity - line.kitchenPrintedQuantity)), cell(row, r.x, w),
                  kelAlignment::centre);
        const int32_t descriptionX = r.x + w - 1;
        page.text(line.description, cell(row, descriptionX, r.x + r.width - descriptionX), kelAlignment::left);
        page.setTextColor(darkRed);
        for (size_t i = 0; i < lines.size(); ++i) {
            const ReceiptLine& option = lines[i];
            if (!option.isOption || option.parentId != line.id) continue;
            const kelRect optionRow = page.takeRow();
            page.text(kelString(u"       > ") + option.description,
                      cell(optionRow, descriptionX, r.x + r.width - descriptionX), kelAlignment::left);
            carriedOptions.push_back(i);
        }
    }
    page.setTextColor(black);
    // Only what the printer took counts as sent; a refused job leaves everything pending.
    if (!page.finish()) return 0;
    for (size_t index : carried)
        lines[index].kitchenPrintedQuantity = lines[index].quantity;
    for (size_t index : carriedOptions)
        lines[index].kitchenPrintedQuantity = lines[index].quantity;
    repaint();
    return 1;
}
