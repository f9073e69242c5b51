// One rounding rule gives every money figure: each case is rung up on the sale screen, paid through
// the payment dialog, stored and its receipt printed to the "PDF" printer, and then counted by the
// reports of its day. The ticket, the stored order, the receipt and the reports agree to the cent; the
// printed rows add up (Subtotal + Tax - Discount = Total; Total - Returned - Payment + Refund =
// Balance); what the till took less what it gave back is what the reports sold less what came back.
// A return with its refund leaves the order owing nothing on the screen, on the receipt and on its
// payment buttons; an order returned whole, in whatever returns, gives back to the cent what it charged
// (each return its units' share of what their line charged), also over a seeded day of returns; an
// order the previous release stored keeps its figures. On SQLite and on the MariaDB server.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/reports/ReportTest.h"
#include "app/reports/TotalsQueries.h"
#include "app/reports/fixed/TaxReports.h"
#include "app/reports/summary/DailySummaryFigures.h"
#include "app/returns/App_RefundEntryDialog.h"
#include "app/returns/ReturnsLayer.h"
#include "app/returns/withreceipt/App_ReturnsWithReceipt.h"
#include "app/sale/SaleHooks.h"
#include "app/sale/SaleScreenTest.h"
#include "db/ReadOnlyCursor.h"
#include "gui/controls/kelGetStringDialog.h"
#include "records/RecordOperations.h"
#include "records/Refund.h"
#include "records/Returns.h"
#include "records/PreviousReleaseOrder.h"
#include "records/TaxRate.h"
#include "support/HookGuard.h"

using saletest::scalar;
using saletest::u8;
namespace hl = compat::headless;

namespace {

std::string money(double amount) { return u8(kelString(amount, 2)); }

int64_t cents(const std::string& amount) { return std::llround(std::stod(amount) * 100); }

class MoneyAgreement : public saletest::SaleScreenFixture<reporttest::ReportTest> {
protected:
    // The sale screen's order printed again: the text of every job that print made.
    std::vector<std::string> printAgain() {
        compat::ClearPrintJobRecords();
        command(App_Sale::printCommand);
        return printouts();
    }
    void prepare() override {
        ReportTest::prepare();
        installReturnsLayer();
        usePdfPrinters();
        addMethod(u"Cash", u"Cash");
        addMethod(u"Check", u"Check");
        ann = addCustomer(u"Ann");
        TaxRate rates;
        rates.Tax1Rate = u"8.25";
        kelString error;
        ASSERT_EQ(rates.Save(error), 1) << u8(error);
        auto taxed = [](Product& p) { p.IsTaxExempt = false; };
        addProduct(u"GUM", u"Gum", 0.99, 100, taxed);
        addProduct(u"BOOK", u"Book", 9.99, 100, taxed);
        addProduct(u"PIN", u"Pin", 0.05, 100, taxed);
        // 1.90 of VAT inside each 11.90.
        addProduct(u"WINE", u"Wine", 11.90, 100, [](Product& p) {
            p.IsTaxExempt = false;
            p.VATIncluded = true;
            p.VATAmount = 1.90;
        });
    }

    // Answers the next question boxes Yes.
    static void answerYes() {
        hl::ScriptMessageBoxAnswer([](const hl::MessageBoxRecord& box) {
            return (box.type & 0xF) == MB_YESNO ? IDYES : box.defaultButton;
        });
    }
    // A refund through the refund entry of the returns area, in cash.
    void answerRefund(const std::u16string& amount) {
        then([amount] {
            auto* d = open<App_RefundEntryDialog>();
            ASSERT_NE(d, nullptr);
            d->methodBox.selectIndex(0);
            typeInto(d->amountField, amount);
            typeInto(d->noteField, u"change");
            click(d->getOkButton());
        });
    }
    // One unit of the order's first line brought back on the return screen and refunded there.
    void returnOneUnitAndRefund(const kelString& orderKey, const std::u16string& refund) {
        returnAndRefund(orderKey, {{0, 1}}, refund);
    }
    // Units of the order's lines (by row) brought back one return after another on the return screen,
    // and then the refund given there.
    void returnAndRefund(const kelString& orderKey, const std::vector<std::pair<int64_t, int32_t>>& units,
                         const std::u16string& refund) {
        if (!returnsShown) {
            frame->getContentPane()->add(&returns, 0, 0, 1, 1);
            frame->repaint();
            compat::DispatchPendingMessages();
            returnsShown = true;
        }
        returns.LoadOrder(orderKey);
        for (const auto& [row, count] : units) {
            std::u16string typed;
            for (const char digit : std::to_string(count)) typed.push_back(static_cast<char16_t>(digit));
            typeAnswer(typed);
            returns.orderLinesGrid.setSelectedRow(row);
            ActionEvent event;
            event.setSourceId(returns.orderLinesGrid.getId());
            event.commandText = u"returnaction";
            returns.actionPerformed(event);
            steps.clear();
        }
        answerRefund(refund);
        returns.AddRefund();
        steps.clear();
    }
    // A new order of Ann's rung up on the sale screen, discounted by the percent when one is given.
    void ringUp(const std::vector<std::pair<const char16_t*, int32_t>>& items, const std::u16string& discountPercent) {
        ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
        for (const auto& [sku, quantity] : items)
            ASSERT_EQ(sale().AddProductBySku(sku, quantity), 1);
        if (!discountPercent.empty()) {
            answerYes();
            typeAnswer(discountPercent);
            command(App_Sale::discountCommand);
        }
    }
    // The tax rates in force from today.
    static void ratesFromToday(const char16_t* tax1, const char16_t* tax2) {
        TaxRate rates;
        rates.LoadCurrent();
        rates.Tax1Rate = tax1;
        rates.Tax2Rate = tax2;
        kelString error;
        ASSERT_EQ(rates.Save(error), 1) << u8(error);
    }
    // The values of the first row of a query.
    static std::vector<kelString> firstRow(const SqlStatement& query) {
        std::vector<kelString> values;
        ReadOnlyCursor cursor;
        if (OpenRecordCursor(cursor, query) && cursor.FetchNext()) cursor.GetRowValues(values);
        values.resize(8);
        return values;
    }
    // What each return of the batch credited, in the order they were taken.
    static std::string creditsOf(const kelString& batch) {
        SqlStatement rows(u"SELECT * FROM Returns WHERE ReturnsBatchID = ");
        rows.appendText(batch).append(u" ORDER BY NativeID");
        std::vector<ReturnCredit> credits;
        EXPECT_EQ(Returns::CreditRows(rows, credits), 1);
        std::string out;
        for (const ReturnCredit& credit : credits)
            out += (out.empty() ? "" : " ") + money(credit.worth.total);
        return out;
    }

    // The sum of an expression over the rows of the order, to the cent.
    static std::string storedSum(const char16_t* expression, const char16_t* table, const char16_t* keyColumn,
                                 const kelString& orderKey) {
        SqlStatement query(kelString(u"SELECT SUM(") + expression + u") FROM " + table + u" WHERE " + keyColumn +
                           u" = ");
        query.appendText(orderKey);
        return money(saletest::scalar(query).toDouble());
    }
    // The rows of a printout, runs of blanks made single: label -> what follows it.
    static std::string printed(const std::string& text, const std::string& label) {
        std::string row;
        for (size_t start = 0; start <= text.size();) {
            size_t end = text.find_first_of("\n\f", start);
            if (end == std::string::npos) end = text.size();
            row.clear();
            for (size_t i = start; i < end; ++i)
                if (text[i] != ' ' || (!row.empty() && row.back() != ' ')) row.push_back(text[i]);
            while (!row.empty() && row.back() == ' ')
                row.pop_back();
            if (row.rfind(label + " ", 0) == 0) return row.substr(label.size() + 1);
            start = end + 1;
        }
        return "0.00";
    }

    corvanta::test::HookGuard<SaleHooks> hooks{saleHooks()};
    App_ReturnsWithReceipt returns;
    bool returnsShown = false;
    kelString ann;
};

// Each case on a day of its own, so that the day's reports count it alone.
TEST_F(MoneyAgreement, TheTicketTheStoredOrderTheReceiptAndTheReportsAgreeToTheCent) {
    struct Tender {
        const char16_t* method;
        std::u16string amount;
    };
    struct Case {
        const char* what;
        std::vector<std::pair<const char16_t*, int32_t>> items;
        std::u16string discountPercent;
        std::vector<Tender> tenders;
        // Given back at the till as a refund.
        std::u16string change;
        // One unit of the first line returned with its receipt and this much refunded for it.
        std::u16string returnRefund;
        // As the receipt prints them.
        std::string subtotal, tax, vat, discount, total;
    };
    const Case cases[] = {
        // 3 x 0.081675 of tax: 0.25 for the order, three lines of 0.08 would make 0.24.
        {"three lines of 0.99 at 8.25 %", {{u"GUM", 1}, {u"GUM", 1}, {u"GUM", 1}}, u"", {{u"Cash", u"3.22"}}, u"",
         u"", "2.97", "0.25", "0.00", "0.00", "3.22"},
        // Tax 0.824175, discount 0.999: 9.99 + 0.82 - 1.00.
        {"9.99 at 8.25 % less 10 %", {{u"BOOK", 1}}, u"10", {{u"Cash", u"9.81"}}, u"", u"", "9.99", "0.82", "0.00",
         "1.00", "9.81"},
        // 2 x 1.90 of VAT inside 23.80, beside 0.99 at 8.25 %.
        {"a VAT-included line beside a taxed one", {{u"WINE", 2}, {u"GUM", 1}}, u"", {{u"Cash", u"24.87"}}, u"", u"",
         "24.79", "0.08", "3.80", "0.00", "24.87"},
        // 19.98 + 1.64835 of tax; 30.00 tendered in a check and cash, 8.37 given back.
        {"a split tender with change", {{u"BOOK", 2}}, u"", {{u"Check", u"10.00"}, {u"Cash", u"20.00"}}, u"8.37", u"",
         "19.98", "1.65", "0.00", "0.00", "21.63"},
        // 29.97 + 2.472525 of tax, paid; one unit (9.99 + 0.824175) comes back and 10.81 is refunded.
        {"a return with its refund", {{u"BOOK", 3}}, u"", {{u"Cash", u"32.44"}}, u"", u"10.81", "29.97", "2.47",
         "0.00", "0.00", "32.44"},
    };
    int32_t day = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controltest::stopClock(2025, 1, day);
        const kelString today = kelString(u"202501") + kelString(day);
        ++day;
        const std::string returned = c.returnRefund.empty() ? "0.00" : u8(kelString(c.returnRefund.c_str()));

        // Rung up, discounted and paid on the sale screen.
        ringUp(c.items, c.discountPercent);
        if (HasFatalFailure()) return;
        const kelOrderAmounts ticket = sale().ticket.getOrderAmounts();
        EXPECT_EQ(money(ticket.subtotal), c.subtotal);
        EXPECT_EQ(money(ticket.taxes - ticket.includedVat), c.tax);
        EXPECT_EQ(money(ticket.includedVat), c.vat);
        EXPECT_EQ(money(ticket.discount), c.discount);
        EXPECT_EQ(money(ticket.total), c.total);
        for (const Tender& tender : c.tenders)
            pay(tender.method, tender.amount);
        if (!c.change.empty()) {
            answerRefund(c.change);
            gridAction(sale().refundsGrid, u"ADDROW");
            steps.clear();
        }
        EXPECT_EQ(status, "Balance: 0.00");

        // Stored settled, its receipt printed.
        compat::ClearPrintJobRecords();
        answerYes();
        ASSERT_EQ(sale().SaveOrder(1), 1) << boxes();
        const kelString key = sale().GetOrderKeluid();
        const std::string taxes = money(std::stod(c.tax) + std::stod(c.vat));
        EXPECT_EQ(storedSum(u"OrderTotal", u"OrderHeader", u"keluid", key), c.total);
        EXPECT_EQ(storedSum(u"Tax1Amount + Tax2Amount + Tax3Amount", u"OrderDetail", u"OrderID", key), taxes);
        EXPECT_EQ(storedSum(u"DiscountAmount", u"OrderDetail", u"OrderID", key), c.discount);

        std::vector<std::string> jobs = printouts();
        ASSERT_EQ(jobs.size(), 1u);
        std::string receipt = jobs.back();
        EXPECT_EQ(printed(receipt, "Subtotal:"), c.subtotal);
        EXPECT_EQ(printed(receipt, "Tax:"), c.tax);
        EXPECT_EQ(printed(receipt, "VAT Included:"), c.vat);
        EXPECT_EQ(printed(receipt, "Discount:"), c.discount);
        EXPECT_EQ(printed(receipt, "Total:"), c.total);
        EXPECT_EQ(cents(printed(receipt, "Subtotal:")) + cents(printed(receipt, "Tax:")) -
                      cents(printed(receipt, "Discount:")),
                  cents(printed(receipt, "Total:")))
            << receipt;

        if (!c.returnRefund.empty()) {
            returnOneUnitAndRefund(key, c.returnRefund);
            // Back on the sale screen: nothing owed, nothing more to take.
            ASSERT_EQ(sale().LoadOrderByNumber(key), 1);
            EXPECT_EQ(status, "Balance: 0.00");
            EXPECT_EQ(sale().PaymentsAllowed(), 0);
            jobs = printAgain();
            ASSERT_EQ(jobs.size(), 1u);
            receipt = jobs.back();
            EXPECT_EQ(printed(receipt, "Total:"), c.total);
            EXPECT_EQ(printed(receipt, "Returned:"), returned);
            EXPECT_EQ(printed(receipt, "Refund:"), returned);
        }
        EXPECT_EQ(printed(receipt, "Balance:"), "0.00") << receipt;
        EXPECT_EQ(cents(printed(receipt, "Total:")) - cents(printed(receipt, "Returned:")) -
                      cents(printed(receipt, "Payment:")) + cents(printed(receipt, "Refund:")),
                  cents(printed(receipt, "Balance:")))
            << receipt;

        // The reports of the day count what the till did.
        const SalesFigures sales = QuerySalesFigures(today, today, kelString(), kelString(), kelString());
        EXPECT_EQ(money(sales.sales), c.subtotal);
        EXPECT_EQ(money(sales.tax - sales.vat), c.tax);
        EXPECT_EQ(money(sales.vat), c.vat);
        EXPECT_EQ(money(sales.discount), c.discount);
        EXPECT_EQ(money(sales.withTaxes()), c.total);
        const reporttest::Shown taxReport = run([&] { ShowTaxTotalsReport(frame.get(), today, today); });
        EXPECT_EQ(taxReport.amount("Total Collected Taxes: "), taxes);
        EXPECT_EQ(taxReport.amount("VAT Total: "), c.vat);
        const DailySummaryFigures summary = QueryDailySummaryFigures(today);
        EXPECT_EQ(money(summary[DailySummaryLine::Sales]), c.total);
        EXPECT_EQ(money(summary[DailySummaryLine::Returns]), returned);
        const double tillTook = QueryPaymentsTotal(today, today, kelString(), kelString()) -
                                QueryRefundsTotal(today, today, kelString(), kelString());
        EXPECT_EQ(money(tillTook), money(std::stod(c.total) - std::stod(returned)));
        EXPECT_EQ(money(summary[DailySummaryLine::ShouldHave]), money(tillTook));
    }
}

// The order rung up, paid, then every unit brought back in the returns given and refunded what was
// paid: each return credits its units' share of what their line charged, the returns together what the
// order charged, and the order nets 0.00 on every screen, printout and report. A cent more is refused.
TEST_F(MoneyAgreement, AnOrderReturnedWholeGivesBackWhatItChargedToTheCent) {
    struct Case {
        const char* what;
        const char16_t *tax1, *tax2;
        std::vector<std::pair<const char16_t*, int32_t>> items;
        std::u16string discountPercent;
        // Units of each line (by row) in the order they come back, each a return of its own.
        std::vector<std::pair<int64_t, int32_t>> units;
        std::u16string total;
        // What each return credited.
        std::string credits;
    };
    auto pins = [] { return std::vector<std::pair<const char16_t*, int32_t>>(10, {u"PIN", 1}); };
    auto eachOfTen = [] {
        std::vector<std::pair<int64_t, int32_t>> rows;
        for (int64_t row = 0; row < 10; ++row) rows.push_back({row, 1});
        return rows;
    };
    const Case cases[] = {
        // 0.50 and 0.05 of tax: each pin's share of it is 0.01 or 0.00, and the ten credit 0.55.
        {"ten lines of 0.05 at 10 %", u"10", u"0", pins(), u"", eachOfTen(), u"0.55",
         "0.06 0.05 0.06 0.05 0.06 0.05 0.06 0.05 0.06 0.05"},
        // 2.97 + 0.25: the three lines' shares of the tax are 0.08, 0.08 and 0.09.
        {"three lines of 0.99 at 8.25 %", u"8.25", u"0", {{u"GUM", 1}, {u"GUM", 1}, {u"GUM", 1}}, u"",
         {{0, 1}, {1, 1}, {2, 1}}, u"3.22", "1.07 1.07 1.08"},
        // 29.97 + 2.47 - 3.00 = 29.44, the unit's share of the 2.47 0.82, 0.83, 0.82.
        {"3 x 9.99 at 8.25 % less 10 %, one unit at a time", u"8.25", u"0", {{u"BOOK", 3}}, u"10",
         {{0, 1}, {0, 1}, {0, 1}}, u"29.44", "9.81 9.82 9.81"},
        {"the same line back whole", u"8.25", u"0", {{u"BOOK", 3}}, u"10", {{0, 3}}, u"29.44", "29.44"},
        // 19.98 + 1.65 at 8.25 % + 0.30 at 1.5 %.
        {"two rates", u"8.25", u"1.5", {{u"BOOK", 2}}, u"", {{0, 1}, {0, 1}}, u"21.93", "10.97 10.96"},
        // 23.80 holds 3.80 of VAT; the gum beside it 0.99 + 0.08.
        {"VAT inside the price", u"8.25", u"0", {{u"WINE", 2}, {u"GUM", 1}}, u"", {{0, 1}, {1, 1}, {0, 1}},
         u"24.87", "11.90 1.07 11.90"},
    };
    int32_t day = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controltest::stopClock(2025, 2, day);
        const kelString today = kelString(u"202502") + kelString(day < 10 ? u"0" : u"") + kelString(day);
        ++day;
        ratesFromToday(c.tax1, c.tax2);
        const std::string total = u8(kelString(c.total.c_str()));

        ringUp(c.items, c.discountPercent);
        if (HasFatalFailure()) return;
        EXPECT_EQ(money(sale().ticket.getOrderAmounts().total), total);
        pay(u"Cash", c.total);
        answerYes();
        ASSERT_EQ(sale().SaveOrder(1), 1) << boxes();
        const kelString key = sale().GetOrderKeluid();
        EXPECT_EQ(storedSum(u"OrderTotal", u"OrderHeader", u"keluid", key), total);
        const double owed = balanceOf(ann);

        // Back in returns of their own, and what was paid refunded.
        returnAndRefund(key, c.units, c.total);
        EXPECT_EQ(creditsOf(returns.returnsBatchId), c.credits);
        EXPECT_EQ(storedSum(u"RefundAmount", u"Refund", u"OrderID", key), total);
        EXPECT_EQ(u8(returns.valueLabels[1].getText()), total);
        EXPECT_EQ(u8(returns.valueLabels[4].getText()), "0.00");
        EXPECT_NEAR(balanceOf(ann), owed, 0.001);
        double credited = 0;
        ASSERT_EQ(OrderHeader::GetReturnsTotal(key, credited), 1);
        EXPECT_EQ(money(credited), total);
        // Not a cent more may be refunded, against the receipt or the order.
        Refund more;
        more.CustomerID = ann;
        more.OrderID = key;
        more.ReturnsBatchID = returns.returnsBatchId;
        more.PaymentType = u"Cash";
        more.RefundAmount = 0.01;
        kelString refused;
        EXPECT_EQ(more.Save(refused), 0);
        EXPECT_NE(u8(refused).find("the most that can be refunded is 0.00"), std::string::npos) << u8(refused);

        // The sale screen and its receipt: the order owes nothing.
        ASSERT_EQ(sale().LoadOrderByNumber(key), 1);
        EXPECT_EQ(status, "Balance: 0.00");
        const std::vector<std::string> jobs = printAgain();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(printed(jobs.back(), "Total:"), total);
        EXPECT_EQ(printed(jobs.back(), "Returned:"), total);
        EXPECT_EQ(printed(jobs.back(), "Refund:"), total);
        EXPECT_EQ(printed(jobs.back(), "Balance:"), "0.00") << jobs.back();

        // The reports and the day's summary: returns equal to sales, nothing left of either.
        const SalesFigures figures = QuerySalesFigures(today, today, kelString(), kelString(), kelString());
        EXPECT_EQ(money(figures.returns), total);
        EXPECT_EQ(money(figures.withTaxes()), total);
        EXPECT_EQ(money(figures.netRevenue()), "0.00");
        const DailySummaryFigures summary = QueryDailySummaryFigures(today);
        EXPECT_EQ(money(summary[DailySummaryLine::Sales]), total);
        EXPECT_EQ(money(summary[DailySummaryLine::Returns]), total);
        EXPECT_EQ(money(summary[DailySummaryLine::ShouldHave]), "0.00");
    }
}

// An order the previous release stored (records/PreviousReleaseOrder.h), shown, reprinted and saved
// again unchanged: it keeps its figures, which add up, and owes nothing.
TEST_F(MoneyAgreement, AnOrderOfThePreviousReleaseKeepsItsStoredFigures) {
    const kelString book = scalar(SqlStatement(u"SELECT keluid FROM Product WHERE Sku = 'BOOK'"));
    const kelString key = recordtest::writePreviousReleaseOrder(ann, book, u"BOOK", u"Book", u"20250115").order;
    ASSERT_EQ(sale().LoadOrderByNumber(key), 1);
    EXPECT_EQ(status, "Balance: 0.00");
    const std::vector<std::string> jobs = printAgain();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(printed(jobs.back(), "Subtotal:"), "9.99");
    EXPECT_EQ(printed(jobs.back(), "Tax:"), "0.82");
    EXPECT_EQ(printed(jobs.back(), "Discount:"), "0.99");
    EXPECT_EQ(printed(jobs.back(), "Total:"), "9.82");
    EXPECT_EQ(printed(jobs.back(), "Balance:"), "0.00") << jobs.back();

    answerYes();
    ASSERT_EQ(sale().SaveOrder(0), 1) << boxes();
    EXPECT_EQ(storedSum(u"OrderTotal", u"OrderHeader", u"keluid", key), "9.82");
    EXPECT_EQ(storedSum(u"DiscountAmount", u"OrderDetail", u"OrderID", key), "0.99");
    EXPECT_NEAR(balanceOf(ann), 0, 0.001);
    const DailySummaryFigures summary = QueryDailySummaryFigures(u"20250115");
    EXPECT_EQ(money(summary[DailySummaryLine::Sales]), "9.82");
}

// A day at the till, seeded: orders of one to three lines (two rates, VAT inside, discounts, several
// units), paid, then units returned with their receipts in returns of one to three units until some
// lines are back whole, and a few of those returns removed again. Every line's returns credit its
// units' share of what the line stored as charged: a line back whole exactly its charge, one back in
// part within a cent a figure of its units' proportion; and the day's summary and the customers'
// balances count those credits.
TEST_F(MoneyAgreement, ASeededDayOfReturnsCreditsTheLinesStoredShares) {
    controltest::stopClock(2025, 3, 3);
    ratesFromToday(u"8.25", u"1.5");
    struct Sold {
        const char16_t* sku;
        double price;
        bool vat;
    };
    const Sold goods[] = {{u"GUM", 0.99, false}, {u"BOOK", 9.99, false}, {u"WINE", 11.90, true},
                          {u"PIN", 0.05, false}};
    std::map<std::u16string, kelString> products;
    for (const Sold& sold : goods)
        products[sold.sku] = scalar(SqlStatement(kelString(u"SELECT keluid FROM Product WHERE Sku = '") + sold.sku + u"'"));
    std::mt19937 random(20250303);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<kelString> lines;
    double charged = 0;
    for (int n = 0; n < 40; ++n) {
        OrderHeader order;
        order.CustomerID = ann;
        const double discount = below(3) == 0 ? 10 : 0;
        for (int l = below(3); l >= 0; --l) {
            const Sold& sold = goods[below(4)];
            order.AddLine(products[sold.sku], sold.sku, kelString(), kelString(), sold.sku, 1 + below(4), sold.price,
                          kelString(), sold.vat ? 0 : 8.25, sold.vat ? 0 : 1.5, 0, discount, kelString(), 0,
                          sold.vat ? 1 : 0, kelString(), sold.vat ? 1.90 : 0);
        }
        double subtotal, taxes, off, tip, surcharge, total;
        order.ComputeTotals(subtotal, taxes, off, tip, surcharge, total);
        PaymentInfo paid;
        paid.PaymentType = u"Cash";
        paid.PaymentAmount = total;
        kelString error;
        ASSERT_EQ(order.Save({paid}, {}, 1, 1, error), 1) << u8(error);
        charged += total;
        for (const OrderDetail& line : order.lines)
            lines.push_back(line.keluid);
    }
    // Returns: a line at random, one to three of its units left, on a receipt of their own.
    std::vector<kelString> taken;
    for (int r = 0; r < 60; ++r) {
        const kelString line = lines[static_cast<size_t>(below(static_cast<int>(lines.size())))];
        SqlStatement left(u"SELECT OrderQuantity - COALESCE(ReturnedQuantity, 0) FROM OrderDetail WHERE keluid = ");
        left.appendText(line);
        const int32_t units = std::min(scalar(left).toInt(), 1 + below(3));
        if (units < 1) continue;
        kelString error;
        const kelString batch = kelString(u"DAY-") + kelString(static_cast<long>(r));
        ASSERT_EQ(Returns::ReturnOrderLine(line, batch, units, error), 1) << u8(error);
        taken.push_back(scalar(SqlStatement(kelString(u"SELECT keluid FROM Returns WHERE ReturnsBatchID = '") + batch +
                                            u"'")));
    }
    for (int k = 0; k < 6; ++k) {
        kelString error;
        ASSERT_EQ(Returns::Remove(taken[static_cast<size_t>(below(static_cast<int>(taken.size())))], error) ||
                      u8(error).find("already removed") != std::string::npos,
                  true)
            << u8(error);
    }

    // Each line's returns against the figures it stored.
    std::vector<ReturnCredit> credits;
    ASSERT_EQ(Returns::CreditRows(SqlStatement(u"SELECT * FROM Returns WHERE COALESCE(isactive, '') <> 'N'"), credits),
              1);
    std::map<std::string, int64_t> creditedCents;
    std::map<std::string, double> returnedUnits;
    double credited = 0;
    for (const ReturnCredit& credit : credits) {
        creditedCents[u8(credit.row.InvoiceItemID)] += ToCents(credit.worth.total);
        returnedUnits[u8(credit.row.InvoiceItemID)] += credit.row.Quantity;
        credited += credit.worth.total;
    }
    int32_t wholeLines = 0;
    for (const auto& [line, cents] : creditedCents) {
        SCOPED_TRACE(line);
        SqlStatement stored(u"SELECT OrderQuantity, OrderQuantity * UnitPrice + Tax1Amount + Tax2Amount + Tax3Amount - "
                            u"DiscountAmount - (CASE WHEN VATIncluded = 'Y' THEN Tax1Amount ELSE 0 END), "
                            u"ReturnedQuantity FROM OrderDetail WHERE keluid = ");
        stored.appendText(kelString::fromUtf8(line));
        const double quantity = firstRow(stored)[0].toDouble();
        const double lineCharge = firstRow(stored)[1].toDouble();
        EXPECT_DOUBLE_EQ(firstRow(stored)[2].toDouble(), returnedUnits[line]);
        if (returnedUnits[line] == quantity) {
            ++wholeLines;
            EXPECT_EQ(cents, ToCents(lineCharge));
        } else {
            EXPECT_NEAR(static_cast<double>(cents) / 100, lineCharge * returnedUnits[line] / quantity, 0.03);
        }
    }
    EXPECT_GT(wholeLines, 0);
    const DailySummaryFigures summary = QueryDailySummaryFigures(u"20250303");
    EXPECT_EQ(money(summary[DailySummaryLine::Sales]), money(charged));
    EXPECT_EQ(money(summary[DailySummaryLine::Returns]), money(credited));
    // The balance carries the orders, less their payments, less what the returns credited.
    EXPECT_EQ(money(balanceOf(ann)), money(-credited));
}

} // namespace
