// The ticket, the order document and the receipt agree: for the same lines, options, taxes, VAT,
// discount, tip, surcharge and returned units, the ticket's totals are OrderHeader::ComputeTotals's
// and the receipt prints them, its item amounts adding up to its subtotal. The ticket's lines also go
// into an order and come back with everything the document keeps about them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TicketPrintingTest.h"
#include "app/sale/ticket/SaleTicketDocument.h"
#include "app/sale/ticket/kelRestaurantSalesReceipt.h"

using saletest::TicketPrintingTest;

namespace {

// fill() hands the price over as text with two decimals, the form addOptionLine takes, so prices
// here stay in whole cents.
struct Option {
    const char16_t* name;
    double price;
};

// The cases fill this by position, so a new field belongs at the end; one put in the middle would
// shift the numbers after it without a compile error. A case may stop early, and the fields it
// leaves out keep their defaults.
struct Line {
    int32_t quantity;
    double price;
    std::vector<Option> options;
    int32_t exempt = 0;
    int32_t vat = 0;
    // Money, not a rate: the VAT held in the price of one unit. With 3 units, 0.5 gives 1.50.
    double vatPerUnit = 0;
    // Percentages, so 8 means 8 %. Each is taken of the line with its options, before the
    // discount: in the first case 8 % of 22.00, not of 19.80.
    double rate1 = 0, rate2 = 0, rate3 = 0;
    // A percentage too, taken of the line with its options: 10 of 22.00 is 2.20.
    double discount = 0;
    int32_t returned = 0;
};

// Filled by position like Line. The zeros after the lines are tip, its percent flag, surcharge and
// its percent flag; the last four numbers are the expected figures, so a case has to spell out all
// eight.
struct Case {
    const char* what;
    std::vector<Line> lines;
    double tip = 0;
    int32_t tipIsPercent = 0;
    double surcharge = 0;
    int32_t surchargeIsPercent = 0;
    // Worked out by hand.
    double subtotal, taxes, discount, total;
};

// Brings a used ticket to the state of one case. The test keeps a single ticket for all cases, so
// whatever the previous case set has to be cleared or overwritten here.
void fill(kelRestaurantSalesReceipt& ticket, const Case& c) {
    ticket.clear();
    int n = 0;
    for (const Line& l : c.lines) {
        // addLine gives the row index, which the setters take. It stays right while the options
        // are added, because they go in below their line and the next product line comes after
        // them.
        const int32_t at = ticket.addLine(l.quantity, kelString::fromUtf8("Item " + std::to_string(++n)), l.price, 0);
        ticket.setTaxes(at, l.exempt, l.vat, l.vatPerUnit, l.rate1, l.rate2, l.rate3);
        ticket.setDiscountRate(at, l.discount);
        ticket.setReturnedQuantity(at, l.returned);
        // Options are tied to the line's id, not to its row index. No quantity goes with them: the
        // ticket counts them once per unit of the line.
        for (const Option& o : l.options)
            ticket.addOptionLine(o.name, kelString(o.price, 2), ticket.getLineId(at), 0);
    }
    // Set for every case, zeros included, so no tip or surcharge of the case before can end up in
    // this total.
    ticket.setTip(c.tip, c.tipIsPercent, kelString());
    ticket.setSurcharge(c.surcharge, c.surchargeIsPercent);
}

// Reads the amount at the end of a printed row. The row must come from rows(), which strips
// trailing blanks; otherwise the last blank would stand after the amount. A row that was not found
// is "" and makes stod throw, which fails the test. stod also stops at the first character that is
// not part of a number, so amounts must be printed without thousands separators.
double money(const std::string& row) {
    const size_t at = row.find_last_of(' ');
    return std::stod(row.substr(at + 1));
}

// In the last case the subtotal is 22 + 30 + 0 = 52, since the line priced -5 counts as nothing.
// The taxes are 1.76 + 1.50 = 3.26, but the 1.50 is VAT already inside the price and is not added
// again: 52 + 1.76 - 2.20 + 2 + 1.50 = 55.06.
const Case cases[] = {
    // 2 x (10.00 + 1.00) = 22.00; tax 8 % 1.76; discount 10 % 2.20.
    {"an option counts per unit", {{2, 10, {{u"Cheese", 1}}, 0, 0, 0, 8, 0, 0, 10}}, 0, 0, 0, 0, 22, 1.76, 2.2, 21.56},
    // 100 + 20 = 120; 6.00 + 2.40 + 1.20; 12.00 off.
    {"three taxes on a line and its options",
     {{1, 100, {{u"Large", 15}, {u"Extra", 5}}, 0, 0, 0, 5, 2, 1, 10}}, 0, 0, 0, 0, 120, 9.6, 12, 117.6},
    // 3 x 10.00 holds 1.50 of VAT; 3.00 off: 27.00.
    {"VAT inside the price", {{3, 10, {}, 0, 1, 0.5, 0, 0, 0, 10}}, 0, 0, 0, 0, 30, 1.5, 3, 27},
    {"tax exempt", {{2, 10, {{u"Cheese", 1}}, 1, 0, 0, 8, 0, 0, 10}}, 0, 0, 0, 0, 22, 0, 2.2, 19.8},
    // Returned units stay in the order's figures: the return has its own record.
    {"returned units", {{3, 10, {}, 0, 0, 0, 0, 0, 0, 10, 1}}, 0, 0, 0, 0, 30, 0, 3, 27},
    // 50.00 + 4.00 tax; tip 2.00, surcharge 10 % of 54.00 = 5.40.
    {"tip as amount, surcharge as percent", {{5, 10, {}, 0, 0, 0, 8}}, 2, 0, 10, 1, 50, 4, 0, 61.4},
    // 100 + 8 = 108; 15 % = 16.20; surcharge 1.50.
    {"tip as percent, surcharge as amount", {{1, 100, {}, 0, 0, 0, 8}}, 15, 1, 1.5, 0, 100, 8, 0, 125.7},
    {"several lines, one left unpriced",
     {{2, 10, {{u"Cheese", 1}}, 0, 0, 0, 8, 0, 0, 10}, {3, 10, {}, 0, 1, 0.5}, {1, -5, {}, 0, 0, 0, 8}},
     2,
     0,
     1.5,
     0,
     52,
     3.26,
     2.2,
     55.06},
};

} // namespace

// Checks each case in a chain: the ticket against the figures worked out by hand, the order built
// from the ticket against the ticket, and the printed receipt against the hand figures again. An
// error shared by ticket and order therefore still shows.
TEST_F(TicketPrintingTest, TicketDocumentAndReceiptGiveTheSameFigures) {
    // lastPrintout() reads the PDF file of a job, so the receipts must go to the PDF printer
    // before the first one is printed.
    usePrinter(PrinterSettings::receiptRole, u"PDF");
    kelRestaurantSalesReceipt ticket;
    for (const Case& c : cases) {
        // All cases run through the same checks, so only this trace tells which one failed. A
        // failed ASSERT ends the whole test and the cases after it do not run.
        SCOPED_TRACE(c.what);
        fill(ticket, c);
        double subtotal, tax, discount, tip, surcharge, total;
        ticket.getTotals(subtotal, tax, discount, tip, surcharge, total);
        // A tolerance is needed against the hand figures, as amounts such as 1.76 have no exact
        // binary form.
        EXPECT_NEAR(subtotal, c.subtotal, 1e-9);
        EXPECT_NEAR(tax, c.taxes, 1e-9);
        EXPECT_NEAR(discount, c.discount, 1e-9);
        EXPECT_NEAR(total, c.total, 1e-9);

        OrderHeader order;
        BuildOrderFromTicket(ticket, order);
        // No case yields -1, so an output that ComputeTotals left unwritten would show. Starting
        // from 0 would hide it, because many cases expect a tip or surcharge of 0.
        double dSubtotal = -1, dTaxes = -1, dDiscount = -1, dGratuity = -1, dSurcharge = -1, dTotal = -1;
        ASSERT_EQ(order.ComputeTotals(dSubtotal, dTaxes, dDiscount, dGratuity, dSurcharge, dTotal), 1);
        // Closer than the checks against the hand figures: only the last few bits may differ, so
        // ticket and order have to do practically the same arithmetic.
        EXPECT_DOUBLE_EQ(dSubtotal, subtotal);
        EXPECT_DOUBLE_EQ(dTaxes, tax);
        EXPECT_DOUBLE_EQ(dDiscount, discount);
        // Both sides give the tip as money even when it was set as a percentage: 15 % of 108.00 is
        // compared as 16.20.
        EXPECT_DOUBLE_EQ(dGratuity, tip);
        EXPECT_DOUBLE_EQ(dSurcharge, surcharge);
        EXPECT_DOUBLE_EQ(dTotal, total);

        const size_t before = jobCount();
        ASSERT_EQ(ticket.printReceipt(), 1);
        // lastPrintout() takes the newest job. Without this count, a receipt that printed nothing
        // would let the previous case's paper be read as this one's.
        ASSERT_EQ(jobCount(), before + 1);
        const std::string paper = lastPrintout();
        EXPECT_NEAR(money(rowStarting(paper, "Subtotal:")), std::round(c.subtotal * 100) / 100, 1e-9);
        // The small addition lets half a cent round up although its binary form falls just short:
        // 1.005 * 100 gives 100.49999999999999, which round() alone would take down to 100.
        EXPECT_NEAR(money(rowStarting(paper, "Total:")), std::round(c.total * 100 + 1e-7) / 100, 1e-9) << paper;
        EXPECT_NEAR(money(rowStarting(paper, "Discount:")), std::round(c.discount * 100) / 100, 1e-9);
        // The AMT column adds up to the subtotal: the item rows are those between the two rules.
        double items = 0;
        bool inItems = false;
        for (const std::string& row : rows(paper)) {
            // rfind with position 0 only tests the beginning of the row. The header has no amount,
            // so it is skipped before money() could throw on it. The match minds the case, which
            // keeps rows such as "Item 1" from being taken for the header.
            if (row.rfind("ITEM", 0) == 0) {
                inItems = true;
                continue;
            }
            // Has to stop before the subtotal row is added, or the sum would come out doubled.
            if (row.rfind("Subtotal:", 0) == 0) break;
            if (inItems) items += money(row);
        }
        EXPECT_NEAR(items, c.subtotal, 1e-6) << paper;
    }
}

TEST(TicketAndDocument, ALoadedOrderGoesBackWithWhatTheDocumentKeeps) {
    OrderHeader stored;
    stored.AddLine(u"P-1", u"CUP", u"", u"CAT-1", u"Cup", 4, 10, u"E-7", 8, 0, 0, 5, u"3", 0, 0, u"");
    stored.AddLineOption(0, u"Lid", 0.25);
    stored.AddLine(u"P-2", u"WINE", u"SN-9", u"CAT-2", u"Wine", 2, 12, u"E-7", 0, 0, 0, 0, u"1", 0, 1,
                   u"20240305120000", 0.8);
    stored.lines[0].keluid = u"LINE-A";
    // The four quantities differ from each other, so two fields swapped on the way would be
    // noticed.
    stored.lines[0].ReturnedQuantity = 1;
    stored.lines[0].ShippedQuantity = 4;
    stored.lines[0].FullfilledQuantity = 2;
    stored.lines[0].OrderQuantityPrintedToKitchen = 3;
    stored.lines[1].keluid = u"LINE-B";
    // Percentage and amount are both stored and do not agree, 5.75 not being 12.5 % of this order.
    // The checks on getTip below show that the percentage wins.
    stored.GratuityPercent = 12.5;
    stored.GratuityAmount = 5.75;
    stored.SurchargeAmount = 2;

    kelRestaurantSalesReceipt ticket;
    LoadTicketFromOrder(stored, ticket);
    ASSERT_EQ(ticket.getLineCount(), 3);
    EXPECT_EQ(ticket.getOrderLineKey(0).toUtf8(), "LINE-A");
    EXPECT_EQ(ticket.getReturnedQuantity(0), 1);
    EXPECT_EQ(ticket.getKitchenPrintedQuantity(0), 3);
    EXPECT_EQ(ticket.isOptionLine(1), 1);
    int32_t exempt, vat;
    double vatPerUnit, r1, r2, r3, taxAmount;
    ticket.getTaxes(2, exempt, vat, vatPerUnit, r1, r2, r3, taxAmount);
    EXPECT_EQ(vat, 1);
    EXPECT_DOUBLE_EQ(vatPerUnit, 0.8);
    // 2 units x 0.80 of VAT each.
    EXPECT_DOUBLE_EQ(taxAmount, 1.6);
    double value, tipAmount;
    int32_t isPercent;
    kelString text;
    ticket.getTip(value, isPercent, text, tipAmount);
    EXPECT_EQ(isPercent, 1);
    EXPECT_DOUBLE_EQ(value, 12.5);

    OrderHeader rebuilt;
    BuildOrderFromTicket(ticket, rebuilt);
    // Three ticket rows become two lines again, the lid folding back into the cup.
    ASSERT_EQ(rebuilt.GetLineCount(), 2);
    const OrderDetail& cup = rebuilt.lines[0];
    EXPECT_EQ(cup.keluid.toUtf8(), "LINE-A");
    EXPECT_EQ(cup.ProductID.toUtf8(), "P-1");
    EXPECT_EQ(cup.CategoryID.toUtf8(), "CAT-1");
    EXPECT_EQ(cup.EmployeeID.toUtf8(), "E-7");
    EXPECT_EQ(cup.SeatOrCheckNo.toUtf8(), "3");
    EXPECT_DOUBLE_EQ(cup.ReturnedQuantity, 1);
    EXPECT_DOUBLE_EQ(cup.ShippedQuantity, 4);
    EXPECT_DOUBLE_EQ(cup.FullfilledQuantity, 2);
    EXPECT_DOUBLE_EQ(cup.OrderQuantityPrintedToKitchen, 3);
    ASSERT_EQ(cup.options.size(), 1u);
    EXPECT_DOUBLE_EQ(cup.OptionsPricePerUnit, 0.25);
    // Taxes of the line with its options: 4 x 10.25 x 8 %.
    EXPECT_NEAR(cup.Tax1Amount, 3.28, 1e-9);
    const OrderDetail& wine = rebuilt.lines[1];
    EXPECT_EQ(wine.SerialNumber.toUtf8(), "SN-9");
    EXPECT_DOUBLE_EQ(wine.VATAmountPerUnit, 0.8);
    EXPECT_EQ(wine.RentalStartDateTime.toUtf8(), "20240305120000");
    EXPECT_DOUBLE_EQ(rebuilt.GratuityPercent, 12.5);
    EXPECT_DOUBLE_EQ(rebuilt.SurchargeAmount, 2);

    double s1, t1, d1, g1, c1, total1, s2, t2, d2, g2, c2, total2;
    ticket.getTotals(s1, t1, d1, g1, c1, total1);
    rebuilt.ComputeTotals(s2, t2, d2, g2, c2, total2);
    // Each side works out its own total, with the percent tip, the surcharge and the VAT line in
    // it, so a value lost on the way would likely move one of them.
    EXPECT_DOUBLE_EQ(total1, total2);
}

// Sends one line through the conversions and compares it field by field. Nearly every field has a
// value of its own, so a mix-up between two of them shows.
TEST(TicketAndDocument, AnOrderLineGoesOntoTheTicketAndBackWithEveryValue) {
    OrderDetail line;
    line.keluid = u"LINE-A";
    line.ProductID = u"P-1";
    line.Sku = u"CUP";
    line.SerialNumber = u"SN-9";
    line.Name = u"Cup";
    line.EmployeeID = u"E-7";
    line.CategoryID = u"CAT-1";
    // Must stay at or above the 3 units printed to the kitchen, which would otherwise be cut down
    // to it and not come back unchanged.
    line.OrderQuantity = 6;
    line.ReturnedQuantity = 1;
    line.ShippedQuantity = 4;
    line.FullfilledQuantity = 2;
    line.OrderQuantityPrintedToKitchen = 3;
    line.UnitPrice = 10.25;
    line.IsTaxExempt = true;
    line.VATIncluded = true;
    line.VATAmountPerUnit = 0.8;
    line.Tax1Rate = 8;
    line.Tax2Rate = 2;
    line.Tax3Rate = 1;
    line.DiscountRate = 5;
    line.SeatOrCheckNo = u"3";
    line.RentalStartDateTime = u"20240305120000";

    auto text = [](const kelString& s) { return s.toUtf8(); };
    // to_string writes six decimals, so numbers are compared to that precision.
    auto number = [](double d) { return std::to_string(d); };
    // Turning each value into text lets one loop compare strings, numbers and flags and name the
    // field that differs. A field added to OrderDetail is only covered once it has a row here.
    struct Field {
        const char* name;
        std::function<std::string(const OrderDetail&)> value;
    } fields[] = {
        {"keluid", [&](const OrderDetail& d) { return text(d.keluid); }},
        {"ProductID", [&](const OrderDetail& d) { return text(d.ProductID); }},
        {"Sku", [&](const OrderDetail& d) { return text(d.Sku); }},
        {"SerialNumber", [&](const OrderDetail& d) { return text(d.SerialNumber); }},
        {"Name", [&](const OrderDetail& d) { return text(d.Name); }},
        {"EmployeeID", [&](const OrderDetail& d) { return text(d.EmployeeID); }},
        {"CategoryID", [&](const OrderDetail& d) { return text(d.CategoryID); }},
        {"OrderQuantity", [&](const OrderDetail& d) { return number(d.OrderQuantity); }},
        {"ReturnedQuantity", [&](const OrderDetail& d) { return number(d.ReturnedQuantity); }},
        {"ShippedQuantity", [&](const OrderDetail& d) { return number(d.ShippedQuantity); }},
        {"FullfilledQuantity", [&](const OrderDetail& d) { return number(d.FullfilledQuantity); }},
        {"OrderQuantityPrintedToKitchen",
         [&](const OrderDetail& d) { return number(d.OrderQuantityPrintedToKitchen); }},
        {"UnitPrice", [&](const OrderDetail& d) { return number(d.UnitPrice); }},
        {"IsTaxExempt", [&](const OrderDetail& d) { return std::to_string(d.IsTaxExempt); }},
        {"VATIncluded", [&](const OrderDetail& d) { return std::to_string(d.VATIncluded); }},
        {"VATAmountPerUnit", [&](const OrderDetail& d) { return number(d.VATAmountPerUnit); }},
        {"Tax1Rate", [&](const OrderDetail& d) { return number(d.Tax1Rate); }},
        {"Tax2Rate", [&](const OrderDetail& d) { return number(d.Tax2Rate); }},
        {"Tax3Rate", [&](const OrderDetail& d) { return number(d.Tax3Rate); }},
        {"DiscountRate", [&](const OrderDetail& d) { return number(d.DiscountRate); }},
        {"SeatOrCheckNo", [&](const OrderDetail& d) { return text(d.SeatOrCheckNo); }},
        {"RentalStartDateTime", [&](const OrderDetail& d) { return text(d.RentalStartDateTime); }},
    };

    // Straight back, and by way of the ticket, which keeps every value of the line it is given.
    kelRestaurantSalesReceipt ticket;
    const int32_t at = ticket.addLine(ReceiptLineFromOrderDetail(line));
    ReceiptLine kept;
    ASSERT_EQ(ticket.getLine(at, kept), 1);
    EXPECT_EQ(kept.kitchenFlag, 0) << "an order's line goes to the kitchen";
    // The order's employee id is what the receipt line holds as employeeName, and the way back
    // reads it from there.
    EXPECT_EQ(kept.employeeName.toUtf8(), "E-7");
    // The first copy is converted directly, the second has also been stored on the ticket. A field
    // that fails twice points to the conversion, one that fails once to the ticket.
    for (const OrderDetail& back :
         {OrderDetailFromReceiptLine(ReceiptLineFromOrderDetail(line)), OrderDetailFromReceiptLine(kept)}) {
        for (const Field& f : fields)
            EXPECT_EQ(f.value(back), f.value(line)) << f.name;
    }

    // More sent to the kitchen than ordered comes back as the order's quantity; an empty seat is the
    // ticket's first seat.
    ReceiptLine over = ReceiptLineFromOrderDetail(line);
    // 9 printed against 6 ordered gives 6.
    over.kitchenPrintedQuantity = 9;
    EXPECT_DOUBLE_EQ(OrderDetailFromReceiptLine(over).OrderQuantityPrintedToKitchen, 6);
    // Changed only after the loop, which needs the line as it was: an empty seat turns into "1"
    // and would not come back equal.
    line.SeatOrCheckNo = kelString();
    EXPECT_EQ(ReceiptLineFromOrderDetail(line).seat.toUtf8(), "1");
}
