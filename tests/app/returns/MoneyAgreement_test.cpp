// One rounding rule gives every money figure: each case is rung up on the sale screen, paid through
// the payment dialog, stored and its receipt printed to the "PDF" printer, and then counted by the
// reports of its day. The ticket, the stored order, the receipt and the reports agree to the cent; the
// printed rows add up (Subtotal + Tax - Discount = Total; Total - Returned - Payment + Refund =
// Balance); what the till took less what it gave back is what the reports sold less what came back.
// A return with its refund leaves the order owing nothing on the screen, on the receipt and on its
// payment buttons.
#include <gtest/gtest.h>

#include <cmath>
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
#include "gui/controls/kelGetStringDialog.h"
#include "records/TaxRate.h"
#include "support/HookGuard.h"

using saletest::u8;
namespace hl = compat::headless;

namespace {

std::string money(double amount) { return u8(kelString(amount, 2)); }

int64_t cents(const std::string& amount) { return std::llround(std::stod(amount) * 100); }

class MoneyAgreement : public saletest::SaleScreenFixture<reporttest::ReportTest> {
protected:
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
        kelTablePanel* pane = frame->getContentPane();
        pane->add(&returns, 0, 0, 1, 1);
        frame->repaint();
        compat::DispatchPendingMessages();
        returns.LoadOrder(orderKey);
        typeAnswer(u"1");
        returns.orderLinesGrid.setSelectedRow(0);
        ActionEvent event;
        event.setSourceId(returns.orderLinesGrid.getId());
        event.commandText = u"returnaction";
        returns.actionPerformed(event);
        answerRefund(refund);
        returns.AddRefund();
        steps.clear();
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
        ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
        for (const auto& [sku, quantity] : c.items)
            ASSERT_EQ(sale().AddProductBySku(sku, quantity), 1);
        if (!c.discountPercent.empty()) {
            answerYes();
            typeAnswer(c.discountPercent);
            command(App_Sale::discountCommand);
        }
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
            compat::ClearPrintJobRecords();
            command(App_Sale::printCommand);
            jobs = printouts();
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

} // namespace
