// The order fulfilment reports over orders saved with the fulfilment setting on and shipment records
// saved by their record: the lines not shipped in full, the printed report of all customers grouped by
// customer key, and the one customer's report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/reports/ReportTest.h"
#include "app/reports/fixed/FulfilmentReports.h"
#include "records/OrderFullfilment.h"

using namespace reporttest;

namespace {

// The tests save orders with partly shipped lines, or shipment records, and check which of them
// the three fulfilment reports pick up. The unshipped and the single customer's reports are read
// from run() as rows, while the report of all customers is printed and is checked by the positions
// of its texts. Shipments are stored on their own, with order keys such as ORDER-1 that need no
// saved order.
class FulfilmentReports : public ReportTest {
protected:
    // The base preparation runs first, then the setting is switched on, before a test body saves
    // its first order.
    void prepare() override {
        ReportTest::prepare();
        GetSoftware()->SetOrderFulfillment(1);
    }
    // An order of the customer with one line of the product per (ordered, shipped).
    static kelString order(const kelString& customer, const kelString& product,
                           std::initializer_list<std::pair<double, double>> lines) {
        OrderHeader o;
        o.CustomerID = customer;
        o.OrderType = u"Pickup";
        for (const auto& [ordered, shipped] : lines) {
            // AddLine returns the index of the new line, which is used to reach the line again and
            // set its shipped quantity before the order is saved.
            const int32_t i = o.AddLine(product, u"", kelString(), kelString(), u"line", ordered, 1, u"0", 0, 0, 0, 0,
                                        kelString(), 1, 0, kelString());
            o.lines[size_t(i)].ShippedQuantity = shipped;
        }
        kelString error;
        EXPECT_EQ(o.Save({}, {}, 0, 0, error), 1) << u8(error);
        // The order number is read after Save; it is the text the report shows as OrderNo.
        return o.NativeID;
    }
    // No date is set here. The tests find these records under 20250115 and not from 16 January on.
    static void shipment(const char16_t* customer, const char16_t* order, double quantity) {
        OrderFullfilment s;
        s.CustomerID = customer;
        s.OrderID = order;
        s.ProductID = u"P-1";
        s.Quantity = quantity;
        kelString error;
        EXPECT_EQ(s.Save(error, 0), 1) << u8(error);
    }
};

TEST_F(FulfilmentReports, OnlyLinesShippedShortAreListedWithWhatIsLeft) {
    const kelString ann = addCustomer(u"Ann");
    const kelString widget = addProduct(u"W-1", u"Widget", 1, 50);
    // The first line leaves 5 - 2 = 3 to ship and the second 4 - 4 = 0, so one row with 3
    // remaining is expected from an order of two lines.
    const kelString number = order(ann, widget, {{5, 2}, {4, 4}});
    const Shown shown = run([&] { ShowUnshippedOrdersReport(frame.get(), kelString()); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.header[0], std::vector<std::string>{"Orders that have NOT been shipped"});
    EXPECT_EQ(shown.header[2].back(), "UN-SHIPPED QTY");
    // Has to stop the test on failure, because the checks below read the first row.
    ASSERT_EQ(shown.rows.size(), 1u) << "the fully shipped line is not listed";
    EXPECT_EQ(shown.rows[0].at("Remaining"), "3");
    EXPECT_EQ(shown.rows[0].at("OrderNo"), u8(number));
    EXPECT_EQ(shown.rows[0].at("CustomerName"), "Ann");
    EXPECT_EQ(shown.rows[0].at("ProductName"), "Widget");
}

TEST_F(FulfilmentReports, ThePrintedReportGroupsByCustomerKeyAscendingAndSkipsOtherDays) {
    // CUST-B is saved first, so finding CUST-A ahead of it shows that the report sorts by key and
    // does not follow the order of saving.
    shipment(u"CUST-B", u"ORDER-3", 1);
    shipment(u"CUST-A", u"ORDER-1", 2);
    shipment(u"CUST-A", u"ORDER-2", 7);
    const std::string printout = printedBy([&] { ShowOrderFulfilmentReport(frame.get(), u"20250115", u"20250115"); });
    EXPECT_NE(printout.find("ORDER FULLFILMENT REPORT"), std::string::npos) << printout;
    const size_t a = printout.find("Customer ID: CUST-A"), b = printout.find("Customer ID: CUST-B");
    // Both positions must be real before they are compared: npos is the largest size_t, so a
    // missing CUST-B would pass as coming last, and a + 1 would wrap round to 0.
    ASSERT_NE(a, std::string::npos) << printout;
    ASSERT_NE(b, std::string::npos) << printout;
    EXPECT_LT(a, b);
    EXPECT_EQ(printout.find("Customer ID: CUST-A", a + 1), std::string::npos) << "one line per customer";
    // Each order has to stand under its own customer, so ORDER-2 comes before the CUST-B line and
    // ORDER-3 after it.
    EXPECT_LT(printout.find("ORDER-2"), b);
    EXPECT_GT(printout.find("ORDER-3"), b);
    // Drops the job of the first printout, so that the check for no job covers only the second
    // range.
    compat::ClearPrintJobRecords();
    ShowOrderFulfilmentReport(frame.get(), u"20250116", u"20250131");
    EXPECT_TRUE(compat::PrintJobRecords().empty()) << "no record, no print dialog";
}

TEST_F(FulfilmentReports, TheCustomersReportShowsTheKeyAndOnlyItsRecords) {
    shipment(u"CUST-A", u"ORDER-1", 2);
    // Same day as the other shipment, so only the customer key can keep it out.
    shipment(u"CUST-B", u"ORDER-3", 1);
    const Shown shown = run([&] { ShowOrderFulfilmentByCustomerReport(frame.get(), u"20250115", u"20250115", u"CUST-A"); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.header[0], std::vector<std::string>{"ORDER FULLFILMENT REPORT BY CUSTOMER"});
    EXPECT_EQ(shown.header[3], std::vector<std::string>{"Customer ID: CUST-A"});
    EXPECT_EQ(shown.column("OrderID"), std::vector<std::string>{"ORDER-1"});
    // The call below repeats the one above on the same data; only the edition differs, and in this
    // one the report does not open.
    GetSoftware()->SetEdition(u"VelGasStation");
    EXPECT_FALSE(run([&] { ShowOrderFulfilmentByCustomerReport(frame.get(), u"20250115", u"20250115", u"CUST-A"); })
                     .opened);
}

} // namespace
