// The main road on the real program: corvanta under an X server of the test's own (Xvfb) with input
// from xdotool, in the retail and in the jewelry edition, on a shop its administrator set up on the
// administration card's screens (a product, a tax rate, a cash method, the "PDF" receipt printer and,
// for the jewelry order, a customer).
// QWOLT logs in, the home panel starts a sale, the product is taken by its SKU, the balance is paid
// in cash, the order is stored settled and its receipt printed: the database holds the settled order
// and the receipt's PDF shows the product and "Invoice#: 1". The points clicked are those of the
// 1280 x 800 screen's layout; each step waits for the screen to show what the step needs.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CorvantaOnXTest.h"
#include "db/ReadOnlyCursor.h"

namespace {

using namespace dashboardtest;

// Where the 1280 x 800 screen has what the steps click.
namespace at {
// Retail home panel.
constexpr Point checkout{185, 330};
// Jewelry home panel.
constexpr Point selectCustomer{133, 164};
constexpr Point order{133, 254};
// The customer search: its first row and "Select".
constexpr Point firstCustomerRow{860, 282};
constexpr Point selectButton{965, 544};
// The sale screen, which stands below the menu bar with its title band in sight.
constexpr Point skuField{136, 142};
constexpr Point firstLine{600, 137};
constexpr Point addPayment{1224, 79};
constexpr Point walkInCustomer{137, 679};
constexpr Point newCustomer{137, 507};
constexpr Point customerTelephone{137, 622};
constexpr Point saveAndClose{1048, 727};
constexpr Point closeSale{1199, 727};
constexpr Point lookupOrder{349, 532};
constexpr Point printOrder{518, 658};
constexpr Point settleOrder{856, 658};
// The payment dialog: a point of its face over the ticket, its amount field and its Save.
constexpr Point paymentFace{640, 230};
constexpr Point paymentAmount{693, 295};
constexpr Point paymentSave{693, 461};
// Just below the amount field, where a refused key is told.
constexpr Point paymentAmountHint{650, 332};
// The first line's "+" on the ticket.
constexpr Point firstLinePlus{868, 137};
// The order number question's OK.
constexpr Point orderNumberOk{718, 383};
} // namespace at

// The background of the hint that tells a refused key.
constexpr Rgb hintBackground{255, 255, 225};

class SaleOnXTest : public CorvantaOnXTest {
protected:
    // On the sale screen that the step opens: the product by its SKU (Enter finds it, Enter in the
    // quantity adds it), then the balance of 26.25 paid in cash.
    void sellTheRingForCash(const std::function<void()>& openSale) {
        ASSERT_TRUE(opens(openSale)) << "the sale screen opens";
        ASSERT_TRUE(waitForPixel(at::skuField, white)) << "the sale screen opens";
        sellTheRingHere();
    }
    // The same on the open sale screen whose SKU field has the keyboard.
    void sellTheRingHere() {
        type("RING-1");
        key("Return");
        key("Return");
        ASSERT_TRUE(waitForPixel(at::firstLine, highlight)) << "the line is on the ticket";
        ASSERT_TRUE(opens([] { click(at::addPayment); })) << "the payment dialog opens";
        ASSERT_TRUE(waitForPixel(at::paymentFace, white, true)) << "the payment dialog shows";
        key("Down"); // the first method: Cash
        click(at::paymentAmount);
        type("26.25");
        click(at::paymentSave);
        ASSERT_TRUE(waitForPixel(at::paymentFace, white)) << "the payment dialog closes";
    }
    // The stored customers as "keluid|name|telephone" lines.
    std::vector<std::string> customers(const std::string& edition) {
        return rowsOf(edition, u"SELECT keluid, Name, Telephone FROM Customer");
    }
    std::vector<std::string> rowsOf(const std::string& edition, const char16_t* sql) {
        kelDatabase database;
        std::vector<std::string> rows;
        if (!database.OpenConnectionString(kelString::fromUtf8((data() / (edition + ".db")).string()))) return rows;
        ReadOnlyCursor cursor;
        if (!cursor.Open(database.GetNativeConnection(), connectionTypeSqlite, kelString(sql))) return rows;
        while (cursor.FetchNext()) {
            std::string row;
            for (int32_t i = 0; i < cursor.GetColumnCount(); ++i)
                row += (i == 0 ? "" : "|") + cursor.GetValueAt(i).toUtf8();
            rows.push_back(row);
        }
        return rows;
    }
    // The stored orders as "number|status|customer|total" lines.
    std::vector<std::string> orders(const std::string& edition) {
        kelDatabase database;
        std::vector<std::string> rows;
        if (!database.OpenConnectionString(kelString::fromUtf8((data() / (edition + ".db")).string()))) return rows;
        ReadOnlyCursor cursor;
        if (!cursor.Open(database.GetNativeConnection(), connectionTypeSqlite,
                         kelString(u"SELECT NativeID, OrderStatus, CustomerID, OrderTotal FROM OrderHeader")))
            return rows;
        while (cursor.FetchNext())
            rows.push_back(cursor.GetValueAt(0).toUtf8() + "|" + cursor.GetValueAt(1).toUtf8() + "|" +
                           cursor.GetValueAt(2).toUtf8() + "|" + cursor.GetValueAt(3).toUtf8());
        return rows;
    }
};

TEST_F(SaleOnXTest, RetailCheckoutSellsForCashAndPrintsTheReceipt) {
    prepare("VelRetail", nullptr, false);
    auto corvanta = start("VelRetail");
    logIn();
    // The retail panel: its Checkout button stands out of the panel's background.
    EXPECT_NE(pixel(at::checkout), pixel(Point{20, 180}));
    sellTheRingForCash([] { click(at::checkout); });
    // The sale screen chooses the customer; Save and Close stores the paid order settled.
    click(at::walkInCustomer);
    ASSERT_TRUE(opens([] { click(at::saveAndClose); })) << "Print receipt now?";
    key("Return"); // Yes
    const std::string text = receipt();
    EXPECT_NE(text.find("Gold Ring"), std::string::npos) << text << output();
    EXPECT_NE(text.find("Invoice#: 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Walk-in Customer"), std::string::npos) << text;
    EXPECT_EQ(orders("VelRetail"), std::vector<std::string>{"1|Settled|99999999|26.25"});
    // Back on the home panel: its grey edges, its Checkout button.
    EXPECT_TRUE(waitForPixel(at::skuField, white, true)) << "the sale screen has closed";
    corvanta->stop();
}

TEST_F(SaleOnXTest, JewelryOrderForTheSelectedCustomerIsSettledAndItsReceiptPrinted) {
    prepare("VelJewelry");
    auto corvanta = start("VelJewelry");
    logIn();
    click(at::selectCustomer);
    ASSERT_TRUE(waitForPixel(at::firstCustomerRow, highlight)) << "the customer search lists Ada";
    click(at::selectButton);
    sellTheRingForCash([] { click(at::order); });
    // The jewelry edition stores an order open; "Settle Order" saves it first (Yes) and settles it.
    ASSERT_TRUE(opens([] { click(at::settleOrder); })) << "the order is to be saved first";
    key("Return");
    ASSERT_TRUE(waitForPixel(at::skuField, white, true)) << "the sale screen closes once settled";
    EXPECT_EQ(orders("VelJewelry"), std::vector<std::string>{"1|Settled|" + customerKey + "|26.25"});
    // The settled order's receipt: a new order's screen looks order 1 up and prints it.
    ASSERT_TRUE(opens([] { click(at::order); }));
    ASSERT_TRUE(waitForPixel(at::skuField, white));
    ASSERT_TRUE(opens([] { click(at::lookupOrder); })) << "the order number is asked";
    type("1");
    click(at::orderNumberOk);
    ASSERT_TRUE(waitForPixel(at::firstLine, highlight)) << "order 1 is on the screen";
    click(at::printOrder);
    const std::string text = receipt();
    EXPECT_NE(text.find("Gold Ring"), std::string::npos) << text << output();
    EXPECT_NE(text.find("Invoice#: 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Ada Lovelace"), std::string::npos) << text;
    click(at::closeSale);
    corvanta->stop();
}

// A serial-numbered film and the payment, as a clerk meets them: the film's one unit, added by its
// SKU, cannot be raised by the line's "+" (a box says that another serial is another line), and the
// payment amount takes no more than the largest amount ("123456789" stops short, the hint below the
// field says so); typed again, the amount pays the order, which is stored with its one unit.
TEST_F(SaleOnXTest, ASerialLineStaysOneUnitAndThePaymentAmountStopsAtTheLargestAmount) {
    prepare("VelRetail", nullptr, false, [](corvanta::test::ShopSetupOnScreen& shop) {
        ASSERT_EQ("", shop.importProducts({{"P2", "SF-1", "Space Film", "FILMS", "20", true}}));
        ASSERT_EQ("", shop.importProductParts({{"P2", "SF001"}}));
    });
    auto corvanta = start("VelRetail");
    logIn();
    ASSERT_TRUE(opens([] { click(at::checkout); })) << "the sale screen opens";
    ASSERT_TRUE(waitForPixel(at::skuField, white)) << "the sale screen opens";
    type("SF-1");
    key("Return");
    key("Return");
    ASSERT_TRUE(waitForPixel(at::firstLine, highlight)) << "the film is on the ticket";
    const corvanta::test::ScreenWindow refused = corvanta::test::ScreenWindows::opens([] { click(at::firstLinePlus); });
    EXPECT_EQ(refused.name, "Serial Number") << "the raise is refused with a box" << output();
    key("Return");
    ASSERT_TRUE(corvanta::test::ScreenWindows::gone("Serial Number"));

    ASSERT_TRUE(opens([] { click(at::addPayment); })) << "the payment dialog opens";
    ASSERT_TRUE(waitForPixel(at::paymentFace, white, true)) << "the payment dialog shows";
    key("Down"); // Cash
    click(at::paymentAmount);
    type("123456789");
    EXPECT_TRUE(waitForPixel(at::paymentAmountHint, hintBackground)) << "the largest amount is told below the field";
    key("ctrl+a");
    type("21.00");
    click(at::paymentSave);
    ASSERT_TRUE(waitForPixel(at::paymentFace, white)) << "the payment dialog closes";
    click(at::walkInCustomer);
    ASSERT_TRUE(opens([] { click(at::saveAndClose); })) << "Print receipt now?";
    key("Return"); // Yes
    const std::string text = receipt();
    EXPECT_NE(text.find("Space Film"), std::string::npos) << text << output();
    EXPECT_TRUE(waitForPixel(at::skuField, white, true)) << "the sale screen has closed";
    EXPECT_EQ(orders("VelRetail"), std::vector<std::string>{"1|Settled|99999999|21"});
    EXPECT_EQ(rowsOf("VelRetail", u"SELECT SerialNumber, OrderQuantity FROM OrderDetail"),
              std::vector<std::string>{"SF001|1"});
    EXPECT_EQ(rowsOf("VelRetail", u"SELECT printf('%.2f', PaymentAmount) FROM OrderPayment"),
              std::vector<std::string>{"21.00"});
    corvanta->stop();
}

// A newcomer at the counter: "New Customer" leaves the caret in the customer's name, so the name the
// clerk types at once is the customer's; the telephone clicked and typed too, the ring sold and the
// order saved (settled, with its receipt), the customer is stored with what was typed, the order is
// hers and the receipt names her.
class NewCustomerOnXTest : public SaleOnXTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NewCustomerOnXTest, TheNameTypedAfterNewCustomerIsTheNewCustomersAndTheOrderIsHers) {
    const std::string edition = GetParam();
    const bool retail = edition == "VelRetail";
    prepare(edition, nullptr, false);
    auto corvanta = start(edition);
    logIn();
    ASSERT_TRUE(opens([&] { click(retail ? at::checkout : at::order); })) << "the sale screen opens";
    ASSERT_TRUE(waitForPixel(at::skuField, white)) << "the sale screen opens";
    click(at::newCustomer);
    type("Grace Hopper");
    click(at::customerTelephone);
    type("5550142");
    click(at::skuField);
    sellTheRingHere();
    ASSERT_TRUE(opens([] { click(at::saveAndClose); })) << "Print receipt now?" << output();
    key("Return"); // Yes
    const std::string text = receipt();
    EXPECT_NE(text.find("Grace Hopper"), std::string::npos) << text << output();
    EXPECT_TRUE(waitForPixel(at::skuField, white, true)) << "the sale screen has closed";
    const std::vector<std::string> stored = customers(edition);
    ASSERT_EQ(stored.size(), 1u) << output();
    const std::string key = stored[0].substr(0, stored[0].find('|'));
    EXPECT_EQ(stored[0], key + "|Grace Hopper|5550142");
    const std::vector<std::string> sold = orders(edition);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_NE(sold[0].find("|" + key + "|26.25"), std::string::npos) << sold[0];
    corvanta->stop();
}

INSTANTIATE_TEST_SUITE_P(RetailAndRental, NewCustomerOnXTest, ::testing::Values("VelRetail", "VelRental"),
                         [](const auto& info) { return std::string(info.param).substr(3); });

} // namespace
