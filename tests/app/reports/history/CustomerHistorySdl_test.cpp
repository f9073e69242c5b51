// The customer history as the owner meets it on a real display: the test starts its own X server
// (Xvfb), with and without a window manager, and runs a small program that opens the history without
// a customer over a window of the SDL layer, on a shop where Alice bought a ring of 100.00 and paid
// 60.00 of it. With real X input from xdotool it presses "Customer", finds Alice in the picker by her
// last name and selects her (her name, her purchase and the balance of 40.00 show, and the purchase
// is drawn), double-clicks the purchase (the sale screen opens that order), closes the order and then
// the history.
#include <gtest/gtest.h>

#include <string>

#include "app/reports/ReportsOnX.h"
#include "records/Customer.h"
#include "records/OrderHeader.h"

using namespace reportsonx;

namespace {

void saveAlicesRing() {
    kelString alice;
    for (auto [first, last] : {std::pair{u"Alice", u"Archer"}, {u"Bob", u"Baker"}}) {
        Customer customer;
        customer.FirstName = first;
        customer.LastName = last;
        kelString error;
        EXPECT_EQ(customer.Save(error), 1) << error.toUtf8();
        if (alice.isEmpty()) alice = customer.keluid;
    }
    OrderHeader order;
    order.OrderDate = u"20250110";
    order.CustomerID = alice;
    order.AddLine(kelString(), u"RING", kelString(), kelString(), u"Ring", 1, 100, kelString(), 0, 0, 0, 0, kelString(),
                  0, 0, kelString());
    PaymentInfo cash;
    cash.PaymentType = u"Cash";
    cash.PaymentAmount = 60;
    cash.CustomerID = alice;
    kelString error;
    EXPECT_EQ(order.Save({cash}, {}, 1, 1, error), 1) << error.toUtf8();
}

class CustomerHistoryOnX : public ::testing::TestWithParam<bool> {};

} // namespace

TEST_P(CustomerHistoryOnX, TheOwnerPicksACustomerAndOpensHerPurchase) {
    corvanta::test::TempHome home;
    const std::string data = MakeShop(home, saveAlicesRing);
    if (HasFailure()) return;
    ReportProgramOnX run;
    ASSERT_EQ(run.start(home, CORVANTA_CUSTOMER_HISTORY_PROGRAM, data, GetParam()), "");
    const auto text = [&](const std::string& name) { return run.text(name); };
    const auto active = [](const std::string& title) {
        return [title](const Layout& l) { return ReportProgramOnX::text(l, "active") == title; };
    };

    ASSERT_TRUE(run.until([](const Layout& l) {
        return ReportProgramOnX::text(l, "active") == "Customer History" && l.shown("customer");
    })) << "the history opens; " << run.state();
    EXPECT_EQ(text("title"), "10 Most Recent transactions/type");
    EXPECT_EQ(text("purchases"), "0");
    ASSERT_TRUE(run.settle()) << run.state();
    XScreenshot empty;
    ASSERT_TRUE(run.shoot(empty));

    // "Customer": Alice found by her last name and selected.
    ASSERT_TRUE(clickOn(run.layout.boxes["customer"]));
    ASSERT_TRUE(run.until([](const Layout& l) {
        return l.shown("picker.select") && ReportProgramOnX::text(l, "picker.rows") == "2";
    })) << text("active") << "; " << run.state();
    ASSERT_TRUE(run.settle()) << run.state();
    ASSERT_TRUE(clickOn(run.layout.boxes["picker.value"]));
    ASSERT_TRUE(xdotool({"type", "--delay", "40", "archer"}));
    ASSERT_TRUE(clickOn(run.layout.boxes["picker.find"]));
    ASSERT_TRUE(run.until([](const Layout& l) { return ReportProgramOnX::text(l, "picker.rows") == "1"; }))
        << run.state();
    ASSERT_TRUE(clickOn(run.layout.boxes["picker.row"]));
    ASSERT_TRUE(clickOn(run.layout.boxes["picker.select"]));
    ASSERT_TRUE(run.until([](const Layout& l) {
        return ReportProgramOnX::text(l, "active") == "Customer History" && ReportProgramOnX::text(l, "purchases") == "1";
    })) << text("active") << "; " << run.state();
    EXPECT_EQ(text("field"), "Alice Archer");
    EXPECT_NE(text("title").find("Customer Name: "), std::string::npos) << text("title");
    EXPECT_NE(text("title").find("Alice"), std::string::npos) << text("title");
    EXPECT_EQ(text("purchase0.ProductName"), "Ring");
    EXPECT_EQ(text("balance"), "40.00");
    const std::string orderNumber = text("purchase0.OrderNumber");
    ASSERT_FALSE(orderNumber.empty());
    ASSERT_TRUE(run.settle()) << run.state();
    XScreenshot filled;
    ASSERT_TRUE(run.shoot(filled));
    ASSERT_TRUE(run.layout.shown("purchase0"));
    const Box purchase = run.layout.boxes["purchase0"];
    EXPECT_GT(countPixels(filled, purchase, ReportProgramOnX::dark), 20) << "the purchase is drawn";
    EXPECT_GT(ReportProgramOnX::differing(filled, empty, purchase), 20);

    // A double click on the purchase opens its order in the sale screen; Close goes back.
    ASSERT_TRUE(xdotool({"mousemove", std::to_string(purchase.x + purchase.width / 4), purchase.y0()}));
    ASSERT_TRUE(xdotool({"click", "--repeat", "2", "--delay", "80", "1"}));
    ASSERT_TRUE(run.until(active("Order Number: " + orderNumber), 30)) << text("active") << "; " << run.state();
    ASSERT_TRUE(run.until([](const Layout& l) { return l.shown("sale.close"); })) << run.state();
    ASSERT_TRUE(run.settle()) << run.state();
    ASSERT_TRUE(clickOn(run.layout.boxes["sale.close"]));
    ASSERT_TRUE(run.until(active("Customer History"))) << text("active") << "; " << run.state();
    EXPECT_EQ(text("balance"), "40.00") << "shown again after the order closed";

    ASSERT_TRUE(clickOn(run.layout.boxes["close"]));
    ASSERT_EQ(run.program.wait(std::chrono::seconds(30)), 0) << run.state();
    EXPECT_EQ(run.printed(), "done\n");
}

INSTANTIATE_TEST_SUITE_P(Desktop, CustomerHistoryOnX, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WithOpenbox") : std::string("WithoutWindowManager");
                         });
