// The payments received and paid-outs reports: rows chosen and ordered by the payment's day (so that a
// re-saved order keeps its payments in their range), the walk-in customer's name, the order number, a
// card shown by its last four digits, the amounts with two decimals, and the key filters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/reports/ReportTest.h"
#include "app/reports/TotalsQueries.h"
#include "app/reports/fixed/PaymentReports.h"
#include "records/Expense.h"
#include "records/OrderPayment.h"

using namespace reporttest;

namespace {

// Each test starts from three paid sales in March 2024: a walk-in's cash, a customer's card and
// the same customer's cash. The tests run the payments report over different ranges and keys, and
// two of them first change the data by saving an order again or by voiding the card payment. The
// paid-outs test adds its own expenses. Amounts differ from sale to sale, so a PaymentAmount
// column is enough to tell which payments were chosen.
class PaymentReports : public ReportTest {
protected:
    void prepare() override {
        ReportTest::prepare();
        addMethod(u"Cash", u"Cash");
        // The second argument is the type, which is what paid() names and what is stored as the
        // payment's PaymentType; Visa is only the name of the method.
        addMethod(u"Visa", u"CreditCard");
        ann = addCustomer(u"Ann Lee");
        // Saved without a customer, which the report shows as Walk-in Customer. The order's key is
        // kept so that tests can load the order again.
        walkIn = sale(u"20240305", [](OrderHeader& o) { line(o, u"Cup", 1, 12.5); }, {paid(u"Cash", 12.5)});
        sale(u"20240306", [](OrderHeader& o) { line(o, u"Lamp", 1, 7); },
             {paid(u"CreditCard", 7, u"4111111111111111")}, ann);
        // Inside March but after 6 March, so the two-day range leaves it out and the whole month
        // includes it.
        sale(u"20240310", [](OrderHeader& o) { line(o, u"Book", 1, 3); }, {paid(u"Cash", 3)}, ann);
    }
    // The payee's name and key are stored side by side: the report shows the name and filters by
    // the key.
    static void expense(const char16_t* day, const char16_t* payee, const kelString& payeeKey, double amount) {
        Expense e;
        e.PaidToID = payeeKey;
        e.PaidToName = payee;
        e.PaymentType = u"Cash";
        e.PaymentDate = day;
        e.Description = u"Paid out";
        e.PaymentAmount = amount;
        kelString error;
        EXPECT_EQ(e.Save(error), 1) << u8(error);
    }

    kelString ann, walkIn;
};

} // namespace

TEST_F(PaymentReports, PaymentsOfTheRangeNewestFirstWithCustomerOrderAndMaskedCard) {
    const Shown shown = run([&] { ShowPaymentsReceivedReport(frame.get(), u"20240305", u"20240306", u""); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.header[0], std::vector<std::string>{"RECEIVED PAYMENTS REPORT"});
    EXPECT_EQ(shown.header[4],
              (std::vector<std::string>{"Date", "Customer", "Order", "LayawayItemID", "Reference", "Amount"}));
    EXPECT_EQ(shown.column("PaymentDate"), (std::vector<std::string>{"03/06/2024", "03/05/2024"}));
    EXPECT_EQ(shown.column("CustomerName"), (std::vector<std::string>{"Ann Lee", "Walk-in Customer"}));
    // The card number ends in 1111 and only that part may appear, behind four asterisks. The cash
    // payment has no reference and stays blank.
    EXPECT_EQ(shown.column("ShownReference"), (std::vector<std::string>{"****1111", ""}));
    EXPECT_EQ(shown.column("PaymentAmount"), (std::vector<std::string>{"7.00", "12.50"}));
    OrderHeader order;
    ASSERT_EQ(order.FindByKeluid(walkIn), 1);
    EXPECT_EQ(shown.column("OrderNumber")[1], u8(order.NativeID));
    // The comparison above would also hold if both numbers were empty, so this asks for a real
    // one.
    EXPECT_FALSE(shown.column("OrderNumber")[1].empty());
}

TEST_F(PaymentReports, APaymentStaysInTheRangeOfItsDayWhenItsOrderIsSavedAgain) {
    OrderHeader order;
    ASSERT_EQ(order.FindByKeluid(walkIn), 1);
    std::vector<OrderPayment> payments;
    OrderPayment::LoadForOrder(walkIn, payments);
    kelString error;
    // The loaded payments are handed back to Save, so the order keeps them. The range constructor
    // turns each OrderPayment into the PaymentInfo that Save takes.
    ASSERT_EQ(order.Save(std::vector<PaymentInfo>(payments.begin(), payments.end()), {}, 1, 1, error), 1) << u8(error);
    // Written today (2025-01-15), taken on 2024-03-05.
    EXPECT_EQ(run([&] { ShowPaymentsReceivedReport(frame.get(), u"20240305", u"20240305", u""); }).column("PaymentAmount"),
              std::vector<std::string>{"12.50"});
    // The day of the second save must show nothing, which proves that rows are chosen by the
    // payment's own day.
    EXPECT_TRUE(run([&] { ShowPaymentsReceivedReport(frame.get(), u"20250115", u"20250115", u""); }).rows.empty());
}

TEST_F(PaymentReports, OneCustomersPayments) {
    const Shown shown = run([&] { ShowPaymentsReceivedReport(frame.get(), u"20240301", u"20240331", ann); });
    // The walk-in's 12.50 falls in the same month and is left out by the key. The payment of 10
    // March comes before the one of 6 March.
    EXPECT_EQ(shown.column("PaymentAmount"), (std::vector<std::string>{"3.00", "7.00"}));
}

// The card payment voided at the card gateway but kept (its removal failed) paid nothing: it is out of
// the report, the payments total and the totals by method.
TEST_F(PaymentReports, ACardPaymentVoidedAtTheGatewayAndKeptIsInNoReport) {
    // The prepared sales hold one card payment, so the query can mean only that row.
    const kelString lamp = scalar(u"SELECT keluid FROM OrderPayment WHERE PaymentType = 'CreditCard'");
    kelString error;
    ASSERT_EQ(OrderPayment::VoidWithBalance(lamp, error), 1) << u8(error);
    EXPECT_EQ(run([&] { ShowPaymentsReceivedReport(frame.get(), u"20240301", u"20240331", u""); }).column("PaymentAmount"),
              (std::vector<std::string>{"3.00", "12.50"}));
    // 12.50 + 3.00 = 15.50; with the voided 7.00 it would be 22.50.
    EXPECT_DOUBLE_EQ(QueryPaymentsTotal(u"20240301", u"20240331", kelString(), kelString()), 15.5);
    std::vector<kelProperty> byMethod;
    ASSERT_EQ(QueryPaymentsByMethod(byMethod, u"20240301", u"20240331", kelString(), kelString()), 1);
    std::vector<std::string> methods;
    // Each method becomes a text of its name and its amount with two decimals. The card method
    // must be missing altogether, not listed with zero.
    for (const kelProperty& method : byMethod) methods.push_back(u8(method.name) + " " + u8(kelString(method.number, 2)));
    EXPECT_EQ(methods, std::vector<std::string>{"Cash 15.50"});
}

TEST_F(PaymentReports, PaidOutsOfTheRangeNewestFirstAndOfOnePayee) {
    expense(u"20240305", u"Window cleaner", u"S-1", 20);
    expense(u"20240306", u"Baker", u"S-2", 12.5);
    expense(u"20240320", u"Baker", u"S-2", 99);
    const Shown shown = run([&] { ShowExpensesReport(frame.get(), u"20240305", u"20240306", u""); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.header[0], std::vector<std::string>{"PAID-OUTS/EXPENSES REPORT"});
    EXPECT_EQ(shown.header[4], (std::vector<std::string>{"Date", "Paid To", "Description", "Amount"}));
    EXPECT_EQ(shown.column("PaidToName"), (std::vector<std::string>{"Baker", "Window cleaner"}));
    EXPECT_EQ(shown.column("PaymentAmount"), (std::vector<std::string>{"12.50", "20.00"}));
    // The wider range takes in the 99.00 of 20 March, and the key S-2 drops the window cleaner's
    // 20.00.
    const Shown baker = run([&] { ShowExpensesReport(frame.get(), u"20240301", u"20240331", u"S-2"); });
    EXPECT_EQ(baker.column("PaymentAmount"), (std::vector<std::string>{"99.00", "12.50"}));
}
