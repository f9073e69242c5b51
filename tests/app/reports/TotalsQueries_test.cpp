// The totals queries over one fixture of stored sales written through the record classes' saves:
// what counts (by the order's day, active rows, orders not voided), the document's line money with
// options and VAT, the filters, the payments, refunds and paid-outs, the cashier shifts, the gas
// station and repair tables, and the two query builders agreeing with the totals.
#include "app/reports/TotalsQueries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/ReadOnlyCursor.h"
#include "records/AirtimePayment.h"
#include "records/CashierShift.h"
#include "records/DailyIncome.h"
#include "records/Expense.h"
#include "records/FuelPurchase.h"
#include "records/FuelSale.h"
#include "records/GasStationStorePurchase.h"
#include "records/GasStationStoreSale.h"
#include "records/OrderDatabaseTest.h"
#include "records/PriceAdjustment.h"
#include "records/RepairOrder.h"

namespace {

// The range the tests ask for, as yyyymmdd text. Both ends count: the lines of the 5th and the 6th
// are in the totals, the order of the 7th is not.
const kelString from = u"20240305";
const kelString to = u"20240306";
// Both keys are numeric text. The employee filter treats "0" as everyone, so no employee here may
// have that key.
const kelString seller = u"101";
const kelString otherSeller = u"102";

// Six orders are stored and three of their lines count: 22.00, 20.00 and 30.00, which make the
// 72.00 that the tests start from. Each of the other three is left out for one reason of its own:
// a voided order, a later day, a retired line. A new sale within the range changes the expected
// figures of nearly every test here.
class Totals : public recordtest::OrderDatabaseTest {
protected:
    void SetUp() override {
        OrderDatabaseTest::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function, so without this check
        // the code below would go on with a database that is not ready.
        if (HasFatalFailure()) return;
        ASSERT_EQ(1, db.BeginTransaction());
        // The braced list has to deduce one pointer type, so a record class can join it only if
        // its CreateTable has the same signature as the others.
        for (auto create : {&Expense::CreateTable, &CashierShift::CreateTable, &DailyIncome::CreateTable,
                            &GasStationStoreSale::CreateTable, &GasStationStorePurchase::CreateTable,
                            &FuelSale::CreateTable, &FuelPurchase::CreateTable, &PriceAdjustment::CreateTable,
                            &AirtimePayment::CreateTable, &RepairOrder::CreateTable})
            create(db);
        // The payments store a type and the totals by method are looked up by name. The card row
        // has different words for the two, so the payments test can tell the name "Visa" from the
        // type "CreditCard".
        insertRow(u"PaymentMethod", {{u"PaymentType", u"Cash"}, {u"Name", u"Cash"}});
        insertRow(u"PaymentMethod", {{u"PaymentType", u"CreditCard"}, {u"Name", u"Visa"}});
        ASSERT_EQ(1, db.CommitTransaction());

        at(2024, 3, 5);
        // 2 x (10.00 + 1.00) = 22.00, 8 % tax 1.76, 10 % off 2.20; 2 x 4.00 cost. Paid 20.00 cash, 1.56 card.
        optionsOrder = sale(u"20240305", seller, ann, [this](OrderHeader& o) {
            // The tax is taken before the discount: 8 % of 22.00 is 1.76, where 8 % of the
            // discounted 19.80 would be 1.58. The line comes to 22.00 - 2.20 + 1.76 = 21.56, which
            // is what the two payments add up to.
            addCups(o, 2, 10, 8, 10, counted);
            // Index 0 is the line just added, so this has to follow addCups. The option's 1.00 is
            // charged for each unit and adds 2.00 to the line.
            o.AddLineOption(0, u"Gift wrap", 1);
        }, {payment(u"Cash", 20), payment(u"CreditCard", 1.56)});
        // 2 x 10.00 with 1.60 VAT a unit inside the price.
        vatOrder = sale(u"20240305", otherSeller, bob, [](OrderHeader& o) {
            // There is no product key, so the line brings no cost, and all three tax rates are 0.
            // Its only tax is the VAT of 2 x 1.60 = 3.20, which is already part of the 20.00.
            o.AddLine(kelString(), u"WINE", kelString(), kelString(), u"Wine", 2, 10, kelString(), 0, 0, 0, 0,
                      kelString(), 0, 1, kelString(), 1.6);
        }, {payment(u"Cash", 20)});
        // Voided: counts in no sale, but its payment is a payment.
        const kelString voided = sale(u"20240305", seller, ann, [](OrderHeader& o) { addCups(o, 10, 10); },
                                      {payment(u"Cash", 5)});
        // The order is voided after it was saved with its payment. Its 100.00 must stay out of the
        // sales, while its 5.00 stays in the payments total of 46.56.
        ASSERT_EQ(OrderHeader::Void(voided), 1);
        // An order of the range's last day whose line was written again days later.
        at(2024, 3, 6);
        // The one counted sale of the range's last day. Without it the sales would be 42.00, so it
        // shows that the end of the range is included.
        lastDayOrder = sale(u"20240306", seller, bob, [this](OrderHeader& o) { addCups(o, 1, 30, 0, 0, counted); });
        at(2024, 3, 9);
        // If the queries went by the day a line was last written, this save would move the 30.00
        // out of the range and the sales would fall to 42.00.
        resave(lastDayOrder);
        // Written within the range for a later day: not the range's.
        at(2024, 3, 5);
        // The 500.00 here and the 700.00 of the next sale are far above the counted amounts, so a
        // wrong total shows at once which order got in.
        sale(u"20240307", seller, bob, [](OrderHeader& o) { addCups(o, 1, 500); });
        // A line retired behind the order's back.
        const kelString retired = sale(u"20240305", seller, bob, [](OrderHeader& o) { addCups(o, 1, 700); });
        // Only the line is retired and its order stays active, so a query that checked the order's
        // state alone would still count the 700.00.
        db.Execute(kelString(u"UPDATE OrderDetail SET isactive = 'N' WHERE OrderID = '") + retired + u"'");
    }

    // Saves one order with its lines and payments and returns its key. The employee goes on the
    // order, its lines and its payments alike, so sales and payments can both be filtered by the
    // same key.
    kelString sale(const char16_t* day, const kelString& employee, const kelString& customer,
                   const std::function<void(OrderHeader&)>& lines, const std::vector<PaymentInfo>& payments = {}) {
        // A sale's payments are taken by the logged-in employee.
        loggedInKey = employee;
        OrderHeader order;
        order.OrderDate = day;
        order.EmployeeID = employee;
        order.CustomerID = customer;
        lines(order);
        // This has to run after the callback, which is what creates the lines.
        for (OrderDetail& line : order.lines)
            line.EmployeeID = employee;
        std::vector<PaymentInfo> paid = payments;
        for (PaymentInfo& p : paid) {
            // Payments are totalled by their own date, so each one gets the order's day to fall
            // into the same range as the sale.
            p.PaymentDate = day;
            p.EmployeeID = employee;
        }
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. It also lets
        // the line below put the usual employee back after a failed save.
        EXPECT_EQ(save(order, paid).toUtf8(), "saved");
        loggedInKey = u"EMPLOYEE-1";
        return order.keluid;
    }
    // Loads the stored order and saves it unchanged, so that nothing but the time of writing can
    // differ.
    void resave(const kelString& key) {
        OrderHeader order;
        ASSERT_EQ(order.FindByKeluid(key), 1);
        EXPECT_EQ(save(order).toUtf8(), "saved");
    }
    static PaymentInfo payment(const char16_t* type, double amount) {
        PaymentInfo p = cash(amount);
        p.PaymentType = type;
        if (kelString(type).equalsIgnoreCase(u"CreditCard")) p.PaymentReferenceNo = u"4111111111111111";
        return p;
    }

    // Every figure starts at -1, which none of the expected totals is, so a figure that the query
    // never wrote cannot pass for a real 0.
    struct Sales {
        double sales = -1, returns = -1, discount = -1, tax = -1, cost = -1, commissions = -1;
    };
    // Gathers the query's output arguments into one value. A filter left empty does not narrow the
    // result.
    static Sales salesTotals(const kelString& a, const kelString& b, const kelString& product = kelString(),
                             const kelString& customer = kelString(), const kelString& employee = kelString()) {
        Sales s;
        QuerySalesTotals(a, b, s.sales, s.returns, s.discount, s.tax, s.cost, s.commissions, product, customer,
                         employee);
        return s;
    }
    // The sums of a built query's money columns, run as the query viewer runs it.
    std::vector<double> sumsOf(const SqlStatement& query, int64_t& rows) {
        // The sums keep the order of the column list below, and callers read them by index: 0
        // sales, 1 discount, 2 tax, 3 line total, 4 cost, 5 commissions.
        std::vector<double> sums(6, 0);
        rows = 0;
        ReadOnlyCursor cursor;
        EXPECT_EQ(cursor.Open(db.GetNativeConnection(), db.GetConnectionType(), query), 1) << cursor.GetLastError();
        const char16_t* columns[] = {u"SalesTotal", u"DiscountTotal", u"TaxTotal",
                                     u"LineTotal",  u"CostTotal",     u"CommissionsTotal"};
        while (cursor.FetchNext()) {
            // The row count shows the grouping, which the sums cannot: the same money comes back
            // as three rows by line and as two by product.
            ++rows;
            for (size_t i = 0; i < 6; ++i)
                sums[i] += cursor.GetValue(kelString(columns[i])).toDouble();
        }
        return sums;
    }

    kelString optionsOrder, vatOrder, lastDayOrder;
};

} // namespace

TEST_F(Totals, SalesCountByTheOrdersDayWithTheDocumentsLineMoney) {
    const Sales all = salesTotals(from, to);
    // 22.00 (options in) + 20.00 (VAT inside) + 30.00 (the last day's order).
    EXPECT_NEAR(all.sales, 72, 1e-9);
    // 10 % of the first order's 22.00, options included. No other counted line has a discount.
    EXPECT_NEAR(all.discount, 2.2, 1e-9);
    // 1.76 + the VAT 3.20 (a VAT line's tax 1).
    EXPECT_NEAR(all.tax, 4.96, 1e-9);
    EXPECT_NEAR(all.cost, 2 * 4 + 1 * 4, 1e-9) << "the cups' cost; the wine has none";
    EXPECT_DOUBLE_EQ(all.returns, 0);

    double tax1 = -1, tax2 = -1, tax3 = -1, vat = -1;
    ASSERT_EQ(QueryTaxTotals(from, to, tax1, tax2, tax3, vat), 1);
    // The VAT is reported on its own and is also part of tax 1, so adding the two figures would
    // count the 3.20 twice.
    EXPECT_NEAR(vat, 3.2, 1e-9) << "2 units at 1.60";
    EXPECT_NEAR(tax1, 4.96, 1e-9);
    EXPECT_DOUBLE_EQ(tax2, 0);

    // The range's first day alone: the last day's order and the later one are out.
    EXPECT_NEAR(salesTotals(from, from).sales, 42, 1e-9);
    // A longer stamp counts by its day.
    EXPECT_NEAR(salesTotals(u"20240305000000", u"20240306235959").sales, 72, 1e-9);
    // No rows: every figure 0.
    const Sales none = salesTotals(u"20200101", u"20200102");
    // One comparison is enough for six figures: any of them left at its start of -1 would pull the
    // sum below 0.
    EXPECT_EQ(none.sales + none.returns + none.discount + none.tax + none.cost + none.commissions, 0);
}

TEST_F(Totals, FiltersByProductCustomerAndEmployeeWithZeroForEveryone) {
    EXPECT_NEAR(salesTotals(from, to, kelString(), kelString(), u"0").sales, 72, 1e-9) << "0 is everyone";
    // The seller's two counted orders, 22.00 + 30.00. The same employee's voided, retired and
    // later sales stay out under the filter too.
    EXPECT_NEAR(salesTotals(from, to, kelString(), kelString(), seller).sales, 52, 1e-9);
    EXPECT_NEAR(salesTotals(from, to, kelString(), kelString(), otherSeller).sales, 20, 1e-9);
    // A key that was read as a number and came out as 0 would mean everyone and give 72.00. The
    // expected 0 shows that it is compared as a key.
    EXPECT_NEAR(salesTotals(from, to, kelString(), kelString(), u"NOT-A-NUMBER").sales, 0, 1e-9)
        << "a key of another form still filters";
    // The voided order is this customer's as well, so the result would be 122.00 if the filter let
    // it back in.
    EXPECT_NEAR(salesTotals(from, to, kelString(), ann).sales, 22, 1e-9);

    // A return of one cup, filtered as the sales are.
    at(2024, 3, 6);
    kelString error;
    // No date is set on the return. It counts on the day it is saved, so the day has to be set
    // before Save.
    Returns cup;
    cup.ProductID = counted;
    cup.CustomerID = ann;
    cup.Quantity = 1;
    cup.UnitPrice = 10;
    cup.OptionsPricePerUnit = 1;
    ASSERT_EQ(cup.Save(error), 1) << error.toUtf8();
    // 1 x (10.00 + 1.00): the option's price is given back with the cup.
    EXPECT_NEAR(salesTotals(from, to).returns, 11, 1e-9);
    EXPECT_NEAR(salesTotals(from, to, kelString(), ann).returns, 11, 1e-9);
    EXPECT_NEAR(salesTotals(from, to, kelString(), bob).returns, 0, 1e-9);
}

TEST_F(Totals, AReturnCountsWhatItsCustomerWasCreditedAndBeforeTaxesItsBaseLessItsDiscount) {
    // The cases fill this struct by position, so a new field belongs at the end, or every row of
    // the table has to change with it.
    struct Return {
        double quantity, price, options, tax1Rate, discountRate;
        bool vatIncluded, taxExempt;
        double vatPerUnit;
    };
    // Both figures start from quantity x (price + options). Credited adds the tax and takes off
    // the discount, before taxes takes off the discount only. With options: 22.00 + 1.76 - 2.20 =
    // 21.56 and 22.00 - 2.20 = 19.80. VAT inside the price is in both figures, and an exempt
    // return ignores its rate.
    const struct Case {
        const char* name;
        std::vector<Return> returns;
        double credited, beforeTaxes;
    } cases[] = {
        {"at its list price", {{1, 10, 0, 0, 0, false, false, 0}}, 10, 10},
        // 12.50 + 8.25 % (1.03125) - 10 % (1.25) = 12.28125: the customer got 12.28, not 12.50.
        {"taxed and discounted", {{1, 12.5, 0, 8.25, 10, false, false, 0}}, 12.28, 11.25},
        {"with its options", {{2, 10, 1, 8, 10, false, false, 0}}, 21.56, 19.8},
        {"its VAT inside the price", {{2, 10, 0, 0, 0, true, false, 1.6}}, 20, 20},
        {"tax exempt", {{1, 10, 0, 8, 0, false, true, 0}}, 10, 10},
        // 10.825 each: each credit is booked to the cent.
        {"two of half a cent", {{1, 10, 0, 8.25, 0, false, false, 0}, {1, 10, 0, 8.25, 0, false, false, 0}}, 21.66,
         20},
    };
    // The returns of all cases pile up in one database. A day of its own for each case, asked for
    // as a one-day range, keeps the earlier ones out.
    int day = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(2024, 4, day);
        // The day is padded to two digits, as in 20240401, to match the stored yyyymmdd form.
        const kelString date = kelString(u"202404") + (day < 10 ? u"0" : u"") + kelString(day);
        ++day;
        // Each return is saved as a row of its own, which the last case depends on: 10.825 is
        // booked as 10.83 twice and gives 21.66, where rounding the sum would give 21.65.
        for (const Return& r : c.returns) {
            Returns item;
            item.ProductID = counted;
            item.CustomerID = ann;
            item.Quantity = r.quantity;
            item.UnitPrice = r.price;
            item.OptionsPricePerUnit = r.options;
            item.Tax1Rate = r.tax1Rate;
            item.DiscountRate = r.discountRate;
            item.VATIncluded = r.vatIncluded;
            item.IsTaxExempt = r.taxExempt;
            item.VATAmountPerUnit = r.vatPerUnit;
            kelString error;
            ASSERT_EQ(item.Save(error), 1) << error.toUtf8();
        }
        EXPECT_NEAR(salesTotals(date, date).returns, c.credited, 1e-9);
        const SalesFigures figures = QuerySalesFigures(date, date, kelString(), kelString(), kelString());
        // The two queries have to agree on the credited amount, so a change to the rule in one of
        // them needs the same change in the other.
        EXPECT_NEAR(figures.returns, c.credited, 1e-9);
        EXPECT_NEAR(figures.returnsBeforeTaxes, c.beforeTaxes, 1e-9);
        EXPECT_NEAR(QuerySalesFigures(date, date, kelString(), bob, kelString()).returns, 0, 1e-9)
            << "another customer's";
    }
}

TEST_F(Totals, TheQueryBuildersGiveTheTotalsFiguresWithBoundValues) {
    SqlStatement lines;
    QueryProductSalesLines(lines, from, to, kelString(), kelString(), kelString());
    EXPECT_EQ(lines.text.indexOf(u"20240305", 0, true), -1) << "dates are bound, not written into the text";
    // At least the two ends of the range have to be bound. The filters are empty here, so the test
    // does not fix an exact number.
    EXPECT_GE(lines.parameters.size(), 2u);
    int64_t rows = 0;
    const std::vector<double> perLine = sumsOf(lines, rows);
    EXPECT_EQ(rows, 3);
    SqlStatement byProduct;
    QueryProductSalesByProduct(byProduct, from, to, kelString(), kelString(), kelString());
    int64_t products = 0;
    const std::vector<double> perProduct = sumsOf(byProduct, products);
    // The cups of the first and the last order are the same product and fall into one row, 22.00 +
    // 30.00, beside the wine's 20.00.
    EXPECT_EQ(products, 2) << "cups and wine";
    const Sales totals = salesTotals(from, to);
    // The same checks run on both listings, so grouping by product may neither lose nor double any
    // money.
    for (const auto& sums : {perLine, perProduct}) {
        EXPECT_NEAR(sums[0], totals.sales, 1e-9);
        EXPECT_NEAR(sums[1], totals.discount, 1e-9);
        EXPECT_NEAR(sums[2], totals.tax, 1e-9);
        // sales - discount + taxes - the VAT inside the price: 21.56 + 20.00 + 30.00.
        EXPECT_NEAR(sums[3], 71.56, 1e-9);
        EXPECT_NEAR(sums[4], totals.cost, 1e-9);
        EXPECT_NEAR(sums[5], totals.commissions, 1e-9);
    }
    // A hostile id is a value like any other.
    SqlStatement hostile;
    QueryProductSalesLines(hostile, from, to, u"x' OR '1'='1", kelString(), kelString());
    // No product has this key, so as a bound value it matches no row and the sum stays 0.
    EXPECT_EQ(sumsOf(hostile, rows)[0], 0);
}

TEST_F(Totals, TheTaxAndEmployeeListingsCountWhatTheTotalsCount) {
    double tax1 = -1, tax2 = -1, tax3 = -1, vat = -1;
    ASSERT_EQ(QueryTaxTotals(from, to, tax1, tax2, tax3, vat), 1);
    // The tax columns of a listing summed, and its rows by the day of their order.
    auto taxSums = [&](const SqlStatement& query, std::vector<std::string>& days) {
        // In the order of the columns read below: tax 1, tax 2, tax 3, VAT.
        std::vector<double> sums(4, 0);
        ReadOnlyCursor cursor;
        EXPECT_EQ(cursor.Open(db.GetNativeConnection(), db.GetConnectionType(), query), 1) << cursor.GetLastError();
        while (cursor.FetchNext()) {
            days.push_back(cursor.GetValue(u"OrderDate").toUtf8());
            int i = 0;
            for (const char16_t* column : {u"Tax1", u"Tax2", u"Tax3", u"VAT"})
                sums[size_t(i++)] += cursor.GetValue(kelString(column)).toDouble();
        }
        return sums;
    };
    SqlStatement lines, byDay;
    QueryTaxLines(lines, from, to);
    QueryTaxByDay(byDay, from, to);
    EXPECT_EQ(lines.text.indexOf(u"20240305", 0, true), -1) << "dates are bound";
    std::vector<std::string> lineDays, days;
    const std::vector<double> perLine = taxSums(lines, lineDays), perDay = taxSums(byDay, days);
    // Comparing whole vectors fixes the order of the rows as well as their number, so the listing
    // has to come sorted by day.
    EXPECT_EQ(lineDays, (std::vector<std::string>{"20240305", "20240305", "20240306"}))
        << "the counted lines by their order's day: not the voided, the retired or the later day's";
    // The two lines of the 5th become one row here, while the sums below have to stay the same.
    EXPECT_EQ(days, (std::vector<std::string>{"20240305", "20240306"}));
    for (const auto& sums : {perLine, perDay}) {
        EXPECT_NEAR(sums[0], tax1, 1e-9);
        EXPECT_NEAR(sums[1], tax2, 1e-9);
        EXPECT_NEAR(sums[2], tax3, 1e-9);
        EXPECT_NEAR(sums[3], vat, 1e-9);
    }

    SqlStatement byEmployee;
    QuerySalesByEmployee(byEmployee, from, to);
    int64_t employees = 0;
    EXPECT_NEAR(sumsOf(byEmployee, employees)[0], salesTotals(from, to).sales, 1e-9);
    // The two orders of the first seller share a row, so three counted lines give two employees.
    EXPECT_EQ(employees, 2);
    // Stays at -1 when no row has the seller's key, so a missing row fails the comparison with
    // 52.00 below.
    double sellerSales = -1;
    ReadOnlyCursor cursor;
    ASSERT_EQ(cursor.Open(db.GetNativeConnection(), db.GetConnectionType(), byEmployee), 1);
    while (cursor.FetchNext())
        if (cursor.GetValue(u"EmployeeID").equalsIgnoreCase(seller)) sellerSales = cursor.GetValue(u"SalesTotal").toDouble();
    EXPECT_NEAR(sellerSales, salesTotals(from, to, kelString(), kelString(), seller).sales, 1e-9);
}

TEST_F(Totals, PaymentsRefundsAndPaidOutsByTheirOwnDays) {
    // Payments of the voided order count; they do not look at the order.
    EXPECT_NEAR(QueryPaymentsTotal(from, to, kelString(), kelString()), 46.56, 1e-9);
    // 20.00 + 1.56 from the first order and 5.00 from the voided one. Bob's 20.00 is left out.
    EXPECT_NEAR(QueryPaymentsTotal(from, to, ann, kelString()), 26.56, 1e-9);
    EXPECT_NEAR(QueryPaymentsTotal(from, to, kelString(), otherSeller), 20, 1e-9);

    std::vector<kelProperty> byMethod;
    ASSERT_EQ(QueryPaymentsByMethod(byMethod, from, to, kelString(), u"0"), 1);
    // One entry for each method, not for each payment: the three cash payments share the first
    // seller's and the other seller's sales but come back as one.
    ASSERT_EQ(byMethod.size(), 2u);
    double cashTotal = 0, visaTotal = 0;
    for (const kelProperty& entry : byMethod) {
        if (entry.name.equalsIgnoreCase(u"Cash")) cashTotal = entry.number;
        if (entry.name.equalsIgnoreCase(u"Visa")) visaTotal = entry.number;
    }
    // 20.00 + 20.00 + the voided order's 5.00.
    EXPECT_NEAR(cashTotal, 45, 1e-9);
    EXPECT_NEAR(visaTotal, 1.56, 1e-9);

    kelString error;
    Refund refund;
    refund.CustomerID = recordtest::walkInCustomer;
    refund.RefundDate = u"20240306";
    refund.RefundAmount = 3;
    refund.PaymentType = u"Cash";
    ASSERT_EQ(refund.Save(error), 1) << error.toUtf8();
    EXPECT_NEAR(QueryRefundsTotal(from, to, kelString(), kelString()), 3, 1e-9);
    // The refund is dated the 6th, so a range that starts on the 7th must not find it.
    EXPECT_NEAR(QueryRefundsTotal(u"20240307", u"20240308", kelString(), kelString()), 0, 1e-9);

    // A paid-out of the 6th entered on the 9th counts on the 6th.
    at(2024, 3, 9);
    Expense paidOut;
    paidOut.PaidToID = u"SUPPLIER-1";
    paidOut.PaidByID = seller;
    paidOut.PaymentDate = u"20240306";
    paidOut.PaymentType = u"Cash";
    paidOut.PaymentAmount = 12.5;
    ASSERT_EQ(paidOut.Save(error), 1) << error.toUtf8();
    EXPECT_NEAR(QueryExpensesTotal(from, to, kelString(), kelString()), 12.5, 1e-9);
    // The third argument filters by who was paid and the fourth by who paid. This line and the
    // next change one of them at a time.
    EXPECT_NEAR(QueryExpensesTotal(from, to, u"SUPPLIER-2", kelString()), 0, 1e-9);
    EXPECT_NEAR(QueryExpensesTotal(from, to, kelString(), otherSeller), 0, 1e-9);
    // The day of entry finds nothing, so the paid-out is counted once, on its payment date.
    EXPECT_NEAR(QueryExpensesTotal(u"20240309", u"20240309", kelString(), kelString()), 0, 1e-9);
}

TEST_F(Totals, CashierIncomeCountsClosedShiftsOnly) {
    // Both shifts start with the same 5 x 10.00 in the drawer and differ in whether they are
    // checked out, in the count at the end and in the additional amount.
    auto shift = [&](bool closed, const char16_t* outFace, const char16_t* outCount, double additional) {
        CashierShift s;
        s.EntryDate = u"20240305";
        s.EmployeeID = seller;
        s.IsCheckedOut = closed;
        s.InDenomination1 = u"10.00";
        s.InDenomination1Count = u"5";
        s.InAdditionalAmount = additional;
        s.OutDenomination1 = outFace;
        s.OutDenomination1Count = outCount;
        kelString error;
        EXPECT_EQ(s.Save(error), 1) << error.toUtf8();
    };
    // Counted 8 x 20.00 = 160.00 at the check-out; started with 5 x 10.00 + 7.50.
    shift(true, u"20.00", u"8", 7.5);
    // The open shift holds 50 x 20.00 = 1000.00. Counting it would add 950.00 to the income.
    shift(false, u"20.00", u"50", 0);
    // This local hides the fixture's product key of the same name for the rest of the test.
    const double counted = QueryCashierIncomeTotal(from, to, u"0");
    // The other faces of a fresh shift hold their defaults with a count of 0.
    EXPECT_NEAR(counted, 160 - 50 - 7.5, 1e-9);
    EXPECT_NEAR(QueryCashierIncomeTotal(from, to, otherSeller), 0, 1e-9);
    // The income total reads the daily income rows, of which there are none here, so a shift's
    // 102.50 does not show up in it.
    EXPECT_NEAR(QueryIncomeTotal(from, to), 0, 1e-9);
}

TEST_F(Totals, GasStationAirtimeAndRepairTablesByTheirDays) {
    // The daily gas-station tables are written by their grids' recordsets.
    insertRow(u"GasStationStoreSale", {{u"EntryDate", u"20240305"}, {u"Amount", u"40"}});
    insertRow(u"GasStationStorePurchase", {{u"InvoiceDate", u"20240306"}, {u"Amount", u"25"}});
    insertRow(u"FuelSale", {{u"EntryDate", u"20240305"}, {u"Amount", u"300"}});
    // The row stores no amount: the total has to multiply 2.50 by 1000 to reach the expected
    // 2500.00.
    insertRow(u"FuelPurchase", {{u"InvoiceDate", u"20240305"}, {u"TotalCostPerGallon", u"2.5"}, {u"Volume", u"1000"}});
    // Dated one day after the range, which is why the price adjustments are expected to be 0
    // although a row exists.
    insertRow(u"PriceAdjustment", {{u"EntryDate", u"20240307"}, {u"AdjustmentAmount", u"9"}});
    insertRow(u"DailyIncome", {{u"EntryDate", u"20240306"}, {u"Amount", u"15"}});
    // A retired store sale counts nowhere.
    const kelString retired = insertRow(u"GasStationStoreSale", {{u"EntryDate", u"20240305"}, {u"Amount", u"1000"}});
    // With this row still counted the store sales would be 1040.00 instead of 40.00.
    db.Execute(kelString(u"UPDATE GasStationStoreSale SET isactive = 'N' WHERE keluid = '") + retired + u"'");
    kelString error;
    AirtimePayment airtime;
    airtime.CarrierID = u"CARRIER-1";
    airtime.CustomerID = ann;
    airtime.IMEI = u"356938035643809";
    airtime.Telephone = u"5551234";
    airtime.EntryDate = u"20240305";
    airtime.EmployeeID = seller;
    airtime.PaymentAmount = 10;
    ASSERT_EQ(airtime.Save(error), 1) << error.toUtf8();
    RepairOrder repair;
    repair.CarrierID = u"CARRIER-1";
    repair.CustomerID = bob;
    repair.IMEI = u"356938035643810";
    repair.Telephone = u"5554321";
    repair.EntryDate = u"20240306";
    repair.EmployeeID = otherSeller;
    repair.PaymentAmount = 35;
    ASSERT_EQ(repair.Save(error), 1) << error.toUtf8();

    struct Case {
        const char* what;
        // Only queries with this exact signature fit the table. Airtime and repair totals also
        // take an employee and are checked after the loop.
        int32_t (*query)(const kelString&, const kelString&, double&);
        double expected;
    } cases[] = {
        {"store sales", &QueryGasStoreSalesTotal, 40},   {"store purchases", &QueryGasStorePurchasesTotal, 25},
        {"fuel sales", &QueryFuelSalesTotal, 300},       {"fuel purchases", &QueryFuelPurchasesTotal, 2500},
        {"price adjustments", &QueryPriceAdjustmentsTotal, 0},
    };
    for (const Case& c : cases) {
        // Reset for each case, so a query that succeeds without writing its total fails instead of
        // passing with the previous figure.
        double total = -1;
        EXPECT_EQ(c.query(from, to, total), 1) << c.what;
        EXPECT_NEAR(total, c.expected, 1e-9) << c.what;
    }
    EXPECT_NEAR(QueryIncomeTotal(from, to), 15, 1e-9);
    double total = -1;
    ASSERT_EQ(QueryAirtimePaymentsTotal(from, to, total, u"0"), 1);
    EXPECT_NEAR(total, 10, 1e-9);
    // The same variable still holds the airtime's 10.00, so the query has to write a 0 of its own
    // when the employee has no repair orders.
    ASSERT_EQ(QueryRepairDepositsTotal(from, to, total, seller), 1);
    EXPECT_NEAR(total, 0, 1e-9);
    ASSERT_EQ(QueryRepairDepositsTotal(from, to, total, otherSeller), 1);
    EXPECT_NEAR(total, 35, 1e-9);
}
