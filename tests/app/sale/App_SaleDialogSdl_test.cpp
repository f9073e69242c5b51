// The sale screen as a clerk meets it on a real display: the test starts its own X server (Xvfb), runs
// a small program that opens App_SaleDialog::NewOrder in the retail edition over a window of the SDL
// layer, and works it with real X input from xdotool: it types a Sku and Enter (the look-up) and Enter
// again (the line), takes a cash payment of the balance through the payment dialog's drop-down and
// amount, and presses "Save and Close", answering Yes to "Print receipt now?". The screen dumps show
// the line on the ticket and the red balance line; SQLite holds the settled order with its line, its
// payment and the lower stock; the "PDF" printer has the receipt with the product and its invoice
// number.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "RealDisplayProgram.h"
#include "compat/PdfText.h"
#include "db/SqlStatement.h"
#include "db/kelDatabase.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/RecordOperations.h"
#include "support/ShopFolder.h"
#include "support/StoredValues.h"
#include "support/TempHome.h"

using namespace realdisplay;

namespace {

// The first value of the first row of a query on the database, "<none>" without a row.
// The first value of a query on the shop's database, as text.
std::string scalar(kelDatabase& db, const char16_t* sql) { return corvanta::test::scalar(db, kelString(sql)).toUtf8(); }

} // namespace

// The shop as its setup left it (the schema, cash, and five blue widgets at 10.00), the test's own X
// server (openbox on it when the parameter says so) and the program on it, with the steps' waits.
class SaleScreenOnRealDisplay : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(corvanta::test::MakeShopFolder(data, "sale.db", [] {
            PaymentMethod cash;
            cash.Name = u"Cash";
            cash.PaymentType = u"Cash";
            kelString error;
            ASSERT_EQ(cash.Save(error), 1) << error.toUtf8();
            Product widget;
            widget.Sku = u"WID-7";
            widget.Name = u"Blue Widget";
            widget.Price = 10;
            widget.CurrentInventory = 5;
            widget.IsTaxExempt = true;
            widget.CategoryID = u"CAT-1";
            ASSERT_EQ(widget.Save(error), 1) << error.toUtf8();
        }));
        ASSERT_EQ(xvfb.start("1280x1024x24"), "");
        if (const char* before = std::getenv("DISPLAY")) displayBefore = before;
        setenv("DISPLAY", xvfb.display.c_str(), 1);
        if (GetParam()) {
            ASSERT_EQ(openbox.start(xvfb.display, home.root().string()), "");
        }
        ASSERT_TRUE(program.start({CORVANTA_SALE_PROGRAM, data, layoutFile},
                                  sdlProgramSettings(xvfb.display, home.root().string()), output));
    }
    void TearDown() override {
        if (displayBefore.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", displayBefore.c_str(), 1);
    }

    bool until(const std::function<bool(const Layout&)>& ready, int seconds = 15) {
        return waitForLayout(program, layoutFile, layout, ready, seconds);
    }
    // A click that opens or chooses something, once more when a loaded machine lost the first one.
    bool clickUntil(const std::string& name, const std::function<bool(const Layout&)>& ready) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!clickOn(layout.boxes[name])) return false;
            if (until(ready, 6)) return true;
        }
        return false;
    }
    // What went wrong with the program, for the failure messages.
    std::string state() {
        std::ifstream errors(output + ".err");
        return std::string(program.running() ? "the program runs" : "the program ended") + "; its errors: " +
               std::string((std::istreambuf_iterator<char>(errors)), {});
    }
    static std::string text(const Layout& l, const std::string& name) {
        return l.texts.count(name) ? l.texts.at(name) : std::string();
    }
    // The clerk scans the widget: its Sku and Enter look it up, Enter in the quantity adds it.
    void scanTheWidget(const std::string& lines) {
        ASSERT_TRUE(xdotool({"type", "--delay", "30", "WID-7"}));
        ASSERT_TRUE(xdotool({"key", "Return"}));
        ASSERT_TRUE(until([&](const Layout& l) { return text(l, "sale.focus") == "quantity"; }))
            << "the look-up fills the fields and moves on to the quantity; " << state();
        ASSERT_TRUE(xdotool({"key", "Return"}));
        ASSERT_TRUE(until([&](const Layout& l) { return text(l, "sale.lines") == lines; })) << "the line is added";
    }

    corvanta::test::TempHome home;
    const std::string data = home.root().string() + "/Corvanta";
    const std::string layoutFile = home.root().string() + "/layout.txt";
    const std::string output = home.root().string() + "/output.txt";
    const std::string shot = home.root().string() + "/screen.xwd";
    corvanta::test::XvfbServer xvfb;
    corvanta::test::OpenboxSession openbox;
    std::string displayBefore;
    Program program;
    Layout layout;
};

using SaleScreenSale = SaleScreenOnRealDisplay;

TEST_P(SaleScreenSale, AProductIsRungUpPaidInCashSavedSettledAndItsReceiptPrinted) {
    const auto dark = [](XScreenshot::Rgb c) { return c.r >= 0 && c.r < 90 && c.g < 90 && c.b < 90; };
    const auto darkRed = [](XScreenshot::Rgb c) { return c.r > 90 && c.r < 200 && c.g < 50 && c.b < 50; };

    ASSERT_TRUE(until([&](const Layout& l) { return l.shown("sale.sku") && text(l, "active") == "New Order"; }))
        << "the sale dialog opens; " << state();
    XScreenshot empty;
    ASSERT_TRUE(empty.takeStill(xvfb.display, shot));
    const int emptyTicket = countPixels(empty, layout.boxes["sale.ticket"], dark);

    // The Sku and Enter look the product up; Enter in the quantity field adds it.
    ASSERT_TRUE(clickOn(layout.boxes["sale.sku"]));
    ASSERT_TRUE(xdotool({"type", "--delay", "30", "WID-7"}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(until([&](const Layout& l) { return text(l, "sale.focus") == "quantity"; }))
        << "the look-up fills the fields and moves on to the quantity; " << state();
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(until([&](const Layout& l) { return text(l, "sale.lines") == "1"; })) << "the line is added";
    ASSERT_TRUE(until([&](const Layout& l) { return text(l, "sale.status") == "Balance: 10.00"; }))
        << text(layout, "sale.status") << "; " << state();
    XScreenshot rungUp;
    ASSERT_TRUE(rungUp.takeStill(xvfb.display, shot));
    EXPECT_GT(countPixels(rungUp, layout.boxes["sale.ticket"], dark), emptyTicket + 40)
        << "the ticket shows the line";
    EXPECT_GT(countPixels(rungUp, layout.boxes["sale.statusLine"], darkRed), 20) << "the dark red balance line";

    // Cash for the balance.
    ASSERT_TRUE(clickUntil("sale.paymentsAdd", [](const Layout& l) { return l.has("payment.method"); }))
        << "the payment dialog opens; " << state();
    ASSERT_TRUE(clickUntil("payment.method", [](const Layout& l) { return l.has("menu.Cash"); }))
        << "the list opens; " << state();
    ASSERT_TRUE(clickUntil("menu.Cash", [](const Layout& l) { return l.has("payment.amount") && !l.has("menu.Cash"); }));
    ASSERT_TRUE(clickOn(layout.boxes["payment.amount"]));
    ASSERT_TRUE(xdotool({"type", "--delay", "30", "10.00"}));
    ASSERT_TRUE(clickOn(layout.boxes["payment.save"]));
    ASSERT_TRUE(until([&](const Layout& l) { return text(l, "sale.status") == "Balance: 0.00"; }))
        << text(layout, "sale.status");

    // Save and Close settles the paid order, then asks about the receipt: Yes.
    ASSERT_TRUE(clickUntil("sale.saveAndClose",
                           [&](const Layout& l) { return text(l, "active") == "Confirm printing of Order"; }))
        << text(layout, "active") << "; " << state();
    ASSERT_TRUE(xdotool({"key", "y"}));
    ASSERT_EQ(program.wait(std::chrono::seconds(30)), 0) << state();

    std::ifstream in(output);
    const std::string reported((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(reported.rfind("result=1 order=", 0), 0u) << reported;

    kelDatabase db;
    db.SetConnectionType(connectionTypeSqlite);
    ASSERT_EQ(db.Open(kelString::fromUtf8(data + "/sale.db"), {}, {}, 0, {}, {}, 0), 1);
    EXPECT_EQ(scalar(db, u"SELECT COUNT(*) FROM OrderHeader"), "1");
    EXPECT_EQ(scalar(db, u"SELECT OrderStatus FROM OrderHeader"), "Settled");
    EXPECT_EQ(reported, "result=1 order=" + scalar(db, u"SELECT keluid FROM OrderHeader") + "\n");
    EXPECT_EQ(scalar(db, u"SELECT Sku || ' ' || CAST(OrderQuantity AS INTEGER) FROM OrderDetail"), "WID-7 1");
    EXPECT_EQ(scalar(db, u"SELECT PaymentType || ' ' || printf('%.2f', PaymentAmount) FROM OrderPayment"), "Cash 10.00");
    EXPECT_EQ(scalar(db, u"SELECT CAST(CurrentInventory AS INTEGER) FROM Product"), "4");
    db.Close();

    std::string receipt;
    for (const auto& entry : std::filesystem::directory_iterator(data + "/Printouts"))
        if (entry.path().extension() == ".pdf") receipt = corvanta::test::pdfText(entry.path().string());
    EXPECT_NE(receipt.find("Blue Widget"), std::string::npos) << receipt;
    EXPECT_NE(receipt.find("Invoice#: "), std::string::npos) << receipt;
}

INSTANTIATE_TEST_SUITE_P(WithoutWindowManager, SaleScreenSale, ::testing::Values(false));

using SaleScreenVoid = SaleScreenOnRealDisplay;

// "Void Order" on an order being rung up drops it (its changes not saved); the clerk scans the next
// product without touching the mouse, and it lands on the new, empty order, which shows no customer.
TEST_P(SaleScreenVoid, AfterAVoidTheNextScanReachesTheSkuField) {
    ASSERT_TRUE(until([&](const Layout& l) { return l.shown("sale.sku") && text(l, "active") == "New Order"; }))
        << "the sale dialog opens; " << state();
    ASSERT_TRUE(clickOn(layout.boxes["sale.sku"]));
    scanTheWidget("1");
    ASSERT_TRUE(clickUntil("sale.void", [&](const Layout& l) { return text(l, "active") == "Confirm Save?"; }))
        << text(layout, "active") << "; " << state();
    ASSERT_TRUE(xdotool({"key", "n"}));
    ASSERT_TRUE(until([&](const Layout& l) { return text(l, "active") == "New Order" && text(l, "sale.lines") == "0"; }))
        << "the order is dropped; " << state();
    EXPECT_TRUE(until([&](const Layout& l) { return text(l, "sale.focus") == "sku"; }, 5))
        << "the SKU field has the focus: " << text(layout, "sale.focus");
    EXPECT_EQ(text(layout, "sale.customer"), "");
    scanTheWidget("1");

    // Closing drops that one too.
    ASSERT_TRUE(clickUntil("sale.close", [&](const Layout& l) { return text(l, "active") == "Confirm Save?"; }))
        << state();
    ASSERT_TRUE(xdotool({"key", "n"}));
    ASSERT_EQ(program.wait(std::chrono::seconds(30)), 0) << state();
    std::ifstream in(output);
    const std::string reported((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(reported, "result=0 order=\n");
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, SaleScreenVoid, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "UnderOpenbox" : "WithoutWindowManager";
                         });
