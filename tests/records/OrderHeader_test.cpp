// The order document: its lines and options, the totals worked out by hand, a line filled from a
// product, the load of a stored order, and the operations on stored orders that do not load them.
#include <gtest/gtest.h>

#include "OrderDatabaseTest.h"
#include "records/RecordClaim.h"

namespace recordtest {
namespace {

// The plain TEST cases build orders and lines in memory and compare the computed amounts with
// figures worked out by hand. The OrderDocumentTest cases work on the fixture's database: they
// save an order, sometimes change its rows directly through SQL or a helper, then read the result
// back through a second object or a column lookup. Options are attached by line index, so a line
// has to be added before its options. Several checks pin down what a call leaves behind when it
// finds nothing, since some calls keep the old contents and others clear them.
class OrderDocumentTest : public OrderDatabaseTest {};

// Filled by position, so the field order matters: {2, 10, 1, 0, 0, 0, 8, 0, 0, 10} is 2 units at
// 10.00 with a 1.00 option, neither exempt nor VAT, 8 % first tax and 10 % discount. Swapping two
// fields can still compile and silently change the cases below.
struct LineSpec {
    double quantity, price, optionsPerUnit;
    int32_t exempt, vat;
    double vatPerUnit, rate1, rate2, rate3, discount;
};

void addLine(OrderHeader& order, const LineSpec& spec) {
    const int32_t index =
        order.AddLine(u"P", u"SKU", kelString(), kelString(), u"Item", spec.quantity, spec.price, kelString(),
                      spec.rate1, spec.rate2, spec.rate3, spec.discount, kelString(), spec.exempt, spec.vat,
                      kelString(), spec.vatPerUnit);
    // Zero means that the line gets no option row at all, not an option priced at zero.
    if (spec.optionsPerUnit != 0) order.AddLineOption(index, u"Option", spec.optionsPerUnit);
}

TEST(OrderTotals, WorkedOutByHand) {
    struct Case {
        const char* what;
        std::vector<LineSpec> lines;
        double gratuity, surcharge;
        double subtotal, taxes, discount, total;
    };
    const Case cases[] = {
        // 2 x (10.00 + 1.00) = 22.00; 8 % 1.76; 10 % 2.20.
        {"options, a tax and a discount", {{2, 10, 1, 0, 0, 0, 8, 0, 0, 10}}, 0, 0, 22, 1.76, 2.2, 21.56},
        {"tax exempt", {{2, 10, 1, 1, 0, 0, 8, 0, 0, 10}}, 0, 0, 22, 0, 2.2, 19.8},
        // 3 x 10.00 holds 1.50 of VAT: shown as tax, not added.
        {"VAT inside the price", {{3, 10, 0, 0, 1, 0.5, 8, 2, 0, 0}}, 0, 0, 30, 1.5, 0, 30},
        // Taxes and discount on 1.5 units, not 1.
        {"a fraction of a unit", {{1.5, 10, 0, 0, 0, 0, 10, 0, 0, 0}}, 0, 0, 15, 1.5, 0, 16.5},
        // 100 + 20 = 120; 6.00 + 2.40 + 1.20; 12.00 off.
        {"three taxes", {{1, 100, 20, 0, 0, 0, 5, 2, 1, 10}}, 0, 0, 120, 9.6, 12, 117.6},
        {"a line that is not priced adds nothing",
         {{2, 10, 1, 0, 0, 0, 8, 0, 0, 10}, {1, -5, 0, 0, 0, 0, 8, 0, 0, 0}, {0, 10, 0, 0, 0, 0, 8, 0, 0, 0}},
         0,
         0,
         22,
         1.76,
         2.2,
         21.56},
        {"gratuity and surcharge", {{2, 10, 1, 0, 0, 0, 8, 0, 0, 10}}, 2, 1.5, 22, 1.76, 2.2, 25.06},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrderHeader order;
        for (const LineSpec& line : c.lines)
            addLine(order, line);
        order.GratuityAmount = c.gratuity;
        order.SurchargeAmount = c.surcharge;
        // Starting at -1 shows that an expected zero, such as the taxes of the exempt case, was
        // really written.
        double subtotal = -1, taxes = -1, discount = -1, gratuity = -1, surcharge = -1, total = -1;
        ASSERT_EQ(1, order.ComputeTotals(subtotal, taxes, discount, gratuity, surcharge, total));
        // The sums go through percentages in binary floating point, so they are compared within
        // 1e-9.
        EXPECT_NEAR(subtotal, c.subtotal, 1e-9);
        EXPECT_NEAR(taxes, c.taxes, 1e-9);
        EXPECT_NEAR(discount, c.discount, 1e-9);
        EXPECT_DOUBLE_EQ(gratuity, c.gratuity);
        EXPECT_DOUBLE_EQ(surcharge, c.surcharge);
        // Gratuity and surcharge come on top, untaxed and undiscounted: 22.00 + 1.76 - 2.20 + 2.00
        // + 1.50 = 25.06.
        EXPECT_NEAR(total, c.total, 1e-9);
    }

    // Without lines only gratuity and surcharge are written.
    OrderHeader empty;
    empty.GratuityAmount = 3;
    double subtotal = -1, taxes = -1, discount = -1, gratuity = -1, surcharge = -1, total = -1;
    EXPECT_EQ(0, empty.ComputeTotals(subtotal, taxes, discount, gratuity, surcharge, total));
    EXPECT_EQ(subtotal, -1);
    EXPECT_EQ(total, -1);
    EXPECT_EQ(gratuity, 3);
    // The surcharge was never set on this order, so 0 in place of the initial -1 shows it was
    // written.
    EXPECT_EQ(surcharge, 0);
}

TEST(OrderTotals, ALineIsTaxedAndDiscountedOnItsRealQuantity) {
    OrderDetail line;
    line.OrderQuantity = 2.7;
    line.UnitPrice = 10;
    line.OptionsPricePerUnit = 1.5;
    line.Tax1Rate = 8.25;
    double t1, t2, t3, discount;
    // base 2.7 x 11.50 = 31.05
    line.ComputeAmounts(10, t1, t2, t3, discount);
    // 8.25 % of 31.05, not rounded to cents: ComputeAmounts leaves the full fraction in place.
    EXPECT_NEAR(t1, 2.561625, 1e-9);
    EXPECT_EQ(t2, 0);
    EXPECT_NEAR(discount, 3.105, 1e-9);
    // With VAT inside the price the 8.25 % rate, though still set, no longer counts: the tax is
    // 2.7 x 1.60 = 4.32, and the option price adds none to it.
    line.VATIncluded = true;
    line.VATAmountPerUnit = 1.6;
    line.ComputeAmounts(10, t1, t2, t3, discount);
    EXPECT_NEAR(t1, 4.32, 1e-9);
    // The exemption wins over the VAT flag, which is still set, and leaves the discount as it was.
    line.IsTaxExempt = true;
    line.ComputeAmounts(10, t1, t2, t3, discount);
    EXPECT_EQ(t1, 0);
    EXPECT_NEAR(discount, 3.105, 1e-9);
    // A line without quantity writes zero, so the 3.105 of the previous call does not linger in
    // the caller's variable.
    line.OrderQuantity = 0;
    line.ComputeAmounts(10, t1, t2, t3, discount);
    EXPECT_EQ(discount, 0);
}

TEST(OrderDocument, LinesOptionsAndKitchenQuantities) {
    OrderHeader order;
    EXPECT_EQ(order.OrderType.toUtf8(), "DineIn");
    EXPECT_EQ(order.OrderStatus.toUtf8(), "New");
    EXPECT_EQ(order.OrderDate.length(), 8);
    EXPECT_EQ(order.GetLineCount(), 0);

    // AddLine returns the new line's index, so 0 here is the first position and not a failure. The
    // calls below that return 1 or 0 report success or refusal instead.
    EXPECT_EQ(0, order.AddLine(u"P", u"A", kelString(), kelString(), u"A", 3, 10, kelString(), 8, 0, 0, 0,
                               kelString(), 0, 0, kelString()));
    EXPECT_EQ(1, order.AddLine(u"P", u"B", kelString(), kelString(), u"B", 1, 5, kelString(), 0, 0, 0, 0,
                               kelString(), 0, 0, kelString()));
    EXPECT_DOUBLE_EQ(order.lines[0].Tax1Amount, 2.4);
    // Index 2 is one past the last of the two lines.
    EXPECT_EQ(0, order.AddLineOption(2, u"Lid", 1.5));
    EXPECT_EQ(1, order.AddLineOption(0, u"Lid", 1.5));
    EXPECT_EQ(1, order.AddLineOption(0, u"Straw", 1.5));
    OrderDetail line;
    ASSERT_EQ(1, order.GetLine(0, line));
    EXPECT_DOUBLE_EQ(line.OptionsPricePerUnit, 3);
    EXPECT_EQ(line.options.size(), 2u);
    // GetLine hands out a copy, so changing it leaves the order's own line alone.
    line.Name = u"changed";
    EXPECT_EQ(order.lines[0].Name.toUtf8(), "A");
    EXPECT_EQ(0, order.GetLine(-1, line));

    // More than was ordered is accepted but capped: 5 becomes the 3 units of the line.
    EXPECT_EQ(1, order.SetPrintedToKitchenQuantity(0, 5));
    EXPECT_DOUBLE_EQ(order.lines[0].OrderQuantityPrintedToKitchen, 3);
    EXPECT_EQ(0, order.SetPrintedToKitchenQuantity(2, 1));
    order.MarkAllPrintedToKitchen();
    EXPECT_DOUBLE_EQ(order.lines[1].OrderQuantityPrintedToKitchen, 1);
    double t1, t2, t3, d;
    EXPECT_EQ(0, order.ComputeLineAmounts(2, t1, t2, t3, d));
    EXPECT_EQ(1, order.ComputeLineAmounts(0, t1, t2, t3, d));
    EXPECT_DOUBLE_EQ(t1, 3.12); // 8 % of 3 x 13.00, the options counted
    EXPECT_EQ(0, order.SetLineKey(2, u"K"));
    order.ClearLines();
    EXPECT_EQ(order.GetLineCount(), 0);
}

TEST_F(OrderDocumentTest, ALineFromAProductTakesItsTaxSettings) {
    Product vat;
    vat.keluid = u"VAT-PRODUCT";
    vat.Sku = u"WINE";
    vat.Price = 10;
    vat.VATIncluded = true;
    vat.VATAmount = 0.5;
    OrderDetail line;
    line.SeatOrCheckNo = u"2";
    line.SetFromProduct(vat, 3, 0, 0);
    EXPECT_EQ(line.ProductID.toUtf8(), "VAT-PRODUCT");
    EXPECT_DOUBLE_EQ(line.ShippedQuantity, 3);
    // The seat set before the fill survives it, as checked below, while price and tax fields come
    // from the product: 3 x 0.50 gives 1.50 of VAT.
    EXPECT_DOUBLE_EQ(line.VATAmountPerUnit, 0.5);
    EXPECT_DOUBLE_EQ(line.Tax1Amount, 1.5);
    EXPECT_EQ(line.SeatOrCheckNo.toUtf8(), "2");

    Product taxable;
    taxable.Price = 10;
    line.SetFromProduct(taxable, 2, 0, 0);
    EXPECT_EQ(line.Tax1Rate, 0); // no rates in force yet
    TaxRate rates;
    rates.Tax1Rate = u"8.00";
    rates.Tax2Rate = u"1.00";
    kelString error;
    // Rates are looked up when a line is filled, so the same call that gave 0 % before this save
    // gives 8 % and 1 % after it.
    ASSERT_EQ(1, rates.Save(error)) << error;
    line.SetFromProduct(taxable, 2, 0, 0);
    EXPECT_DOUBLE_EQ(line.Tax1Rate, 8);
    EXPECT_DOUBLE_EQ(line.Tax1Amount, 1.6);
    EXPECT_DOUBLE_EQ(line.Tax2Amount, 0.2);

    // For an exempt product the rate itself is set to zero, not just the amount, replacing the 8 %
    // left from the fill before.
    taxable.IsTaxExempt = true;
    line.SetFromProduct(taxable, 2, 0, 10);
    EXPECT_EQ(line.Tax1Rate, 0);
    EXPECT_EQ(line.Tax1Amount, 0);
}

TEST_F(OrderDocumentTest, AStoredOrderLoadsWithItsLinesInOrderAndOnlyTheirOptions) {
    OrderHeader order;
    order.CustomerID = ann;
    // Quantities 1, 2 and 3 mark the positions, so the loop after the load can check the line
    // order by i + 1.
    addCups(order, 1, 10, 0, 0, counted);
    addCups(order, 2, 10, 0, 0, counted);
    addCups(order, 3, 10, 0, 0, counted);
    order.AddLineOption(1, u"Lid", 1);
    ASSERT_EQ(save(order).toUtf8(), "saved");
    // This option names the order but none of its lines. The load must not hang it on a line,
    // which the option counts below check.
    insertRow(u"OrderDetailOption",
              {{u"OrderID", order.keluid}, {u"OrderDetailID", u"no such line"}, {u"Description", u"Stray"}});
    // Written past the document to test how stored values are read: a lower-case 'y' counts as
    // yes, and a discount of 120 % loads as 0, not as 100.
    ASSERT_EQ(
        1, db.Execute(
               kelString(u"UPDATE OrderDetail SET IsTaxExempt = 'y', DiscountRate = 120 WHERE keluid = '") +
               order.lines[2].keluid + u"'"));

    OrderHeader loaded;
    ASSERT_EQ(1, loaded.FindByNativeID(order.NativeID));
    EXPECT_EQ(loaded.keluid.toUtf8(), order.keluid.toUtf8());
    ASSERT_EQ(loaded.GetLineCount(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(loaded.lines[i].OrderQuantity, i + 1);
    EXPECT_TRUE(loaded.lines[0].options.empty());
    ASSERT_EQ(loaded.lines[1].options.size(), 1u);
    EXPECT_TRUE(loaded.lines[2].IsTaxExempt);
    EXPECT_EQ(loaded.lines[2].DiscountRate, 0);

    // Unknown numbers and keys.
    EXPECT_EQ(0, loaded.FindByNativeID(u"999"));
    // A missed lookup by NativeID keeps the loaded order, whereas a missed one by keluid, just
    // below, empties the document.
    EXPECT_EQ(loaded.GetLineCount(), 3);
    EXPECT_EQ(0, loaded.FindByKeluid(u"no such order"));
    EXPECT_EQ(loaded.GetLineCount(), 0);
    EXPECT_TRUE(loaded.keluid.isEmpty());

    OrderHeader empty;
    empty.CustomerID = ann;
    ASSERT_EQ(save(empty).toUtf8(), "saved");
    // An order without lines is still found: the return value tells of the order, not of its
    // lines.
    EXPECT_EQ(1, loaded.FindByKeluid(empty.keluid));
    EXPECT_EQ(loaded.GetLineCount(), 0);

    OrderDetail line;
    line.Name = u"kept";
    // A line that is not found leaves the object as it was, unlike the order's lookup by keluid.
    EXPECT_EQ(0, line.FindByKeluid(u"no such line"));
    EXPECT_EQ(line.Name.toUtf8(), "kept");
    EXPECT_EQ(1, line.FindByKeluid(order.lines[1].keluid));
    EXPECT_EQ(line.Name.toUtf8(), "Cup");
}

TEST_F(OrderDocumentTest, StoredOrdersWithoutLoadingThem) {
    OrderHeader order;
    order.CustomerID = ann;
    addCups(order, 1, 10, 0, 0, counted);
    addCups(order, 2, 10, 0, 0, counted);
    addCups(order, 3, 10, 0, 0, counted);
    ASSERT_EQ(save(order, {cash(10), cash(5.25), cash(3)}).toUtf8(), "saved");
    std::vector<OrderPayment> payments;
    OrderPayment::LoadForOrder(order.keluid, payments);
    ASSERT_EQ(payments.size(), 3u);
    // The deactivated payment of 3.00 drops out of the total: 10.00 + 5.25 = 15.25, not 18.25.
    ASSERT_EQ(1, DeactivateRecordRows(u"OrderPayment", payments[2].keluid));

    double total = -1;
    EXPECT_EQ(1, OrderHeader::GetPaymentsTotal(order.keluid, total));
    EXPECT_DOUBLE_EQ(total, 15.25);
    // An order without payments is not an error: the call succeeds and overwrites the 15.25 with
    // 0.
    EXPECT_EQ(1, OrderHeader::GetPaymentsTotal(u"no such order", total));
    EXPECT_EQ(total, 0);
    EXPECT_EQ(1, OrderHeader::UpdatePaymentsTotal(order.keluid));
    EXPECT_DOUBLE_EQ(number(u"OrderHeader", order.keluid, u"PaymentsTotal"), 15.25);
    EXPECT_EQ(0, OrderHeader::UpdatePaymentsTotal(u"no such order"));

    EXPECT_EQ(1, OrderHeader::Void(order.keluid));
    EXPECT_EQ(stored(u"OrderHeader", order.keluid, u"OrderStatus").toUtf8(), "Voided");
    // Returns 1 even though no order has this key, so the result does not tell that an order was
    // changed. UpdatePaymentsTotal above returns 0 in the same situation.
    EXPECT_EQ(1, OrderHeader::SetOrderStatus(u"no such order", u"Settled"));

    // All three lines or none.
    kelString error;
    // The trigger refuses only the second line and only for EMPLOYEE-7, so the update fails
    // partway through, and the later one with EMPLOYEE-8 passes while the trigger is still there.
    ASSERT_EQ(1, refuseWhen(u"no_second", u"BEFORE UPDATE", u"OrderDetail",
                            kelString(u"OLD.keluid = '") + order.lines[1].keluid + u"' AND NEW.EmployeeID = 'EMPLOYEE-7'",
                            u"refused"))
        << db.GetLastError();
    EXPECT_EQ(0, OrderDetail::SetEmployeeForOrder(order.keluid, u"EMPLOYEE-7", error));
    EXPECT_NE(error.toUtf8().find("refused"), std::string::npos);
    // No line keeps the new employee, so nothing of the failed update remains on the other two
    // lines either.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderDetail WHERE EmployeeID = 'EMPLOYEE-7'").toUtf8(), "0");
    EXPECT_EQ(1, OrderDetail::SetEmployeeForOrder(order.keluid, u"EMPLOYEE-8", error)) << error;
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderDetail WHERE EmployeeID = 'EMPLOYEE-8'").toUtf8(), "3");
    // Lines that are gone say so.
    EXPECT_EQ(0, OrderDetail::SetEmployeeForOrder(u"no such order", u"EMPLOYEE-8", error));
    EXPECT_EQ(error.toUtf8(), kelString(removedElsewhereText).toUtf8());
    EXPECT_EQ(1, OrderDetail::SetEmployee(order.lines[0].keluid, u"EMPLOYEE-9", error));
    EXPECT_EQ(stored(u"OrderDetail", order.lines[0].keluid, u"EmployeeID").toUtf8(), "EMPLOYEE-9");
    // Cleared because the earlier refusal left the same text here, and the check below could
    // otherwise pass on it.
    error = kelString();
    EXPECT_EQ(0, OrderDetail::SetEmployee(u"no such line", u"EMPLOYEE-9", error));
    EXPECT_EQ(error.toUtf8(), kelString(removedElsewhereText).toUtf8());

    // The order is stored and has its own key, yet the empty key passed in is what counts, and the
    // call is refused.
    EXPECT_EQ(order.SaveOptions(kelString(), error), 0);
    EXPECT_EQ(error.toUtf8(), "saveOrderDetailOptions: Order ID not set");
}

}  // namespace
}  // namespace recordtest
