// The restaurant's main road on the real program: corvanta in the restaurant edition under Xvfb with
// input from xdotool (CorvantaOnXTest) on the shop its administrator set up on the administration
// card's screens, with a floor of two tables drawn in its "Floor Layout"; a menu category with one
// dish and the "PDF" kitchen printer go in through the record classes beside it. QWOLT logs in, "Dine-in" shows the floor, a press on
// table T1 seats two guests, the new dine-in order takes the dish and is saved: the kitchen ticket's PDF names
// the table and the dish. The toolbar's "Kitchen Monitor" shows the dish's card; a press on it and Yes
// store FullfilledQuantity 1. The guest's receipt (RestaurantReceiptOnXTest): the order is paid and saved
// again and settled, which closes its dialog and prints nothing; "Edit Order" of the main menu finds it
// by its number and "Pick Order" in the order search, and each time "Print" prints its receipt.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "CorvantaOnXTest.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/kelPrinterRecordManager.h"
#include "records/Category.h"
#include "support/StoredValues.h"

using namespace dashboardtest;

namespace {

const Rgb cardBlue{51, 102, 152};

// Where the 1280 x 800 screen has what the steps click.
namespace at {
// The main menu's "Dine-in", the floor's table T1 and the first entry of its popup (opened at the
// pointer).
constexpr Point dineIn{184, 238};
constexpr Point tableT1{76, 258};
constexpr Point seatGuests{116, 270};
// The order-entry dialog, which stands below the menu bar with its title band in sight: the category,
// its first dish, the seat question's "1" and OK, Save and Close.
constexpr Point saleTop{100, 87};
constexpr Point mains{151, 118};
constexpr Point firstDish{359, 146};
constexpr Point seatOne{320, 205};
constexpr Point seatOk{917, 647};
constexpr Point save{897, 727};
constexpr Point closeSale{1199, 727};
// The toolbar's "Kitchen Monitor"; on the monitor, the first card's title, its first line's count
// button, and Close.
constexpr Point kitchenMonitor{937, 50};
constexpr Point cardTitle{100, 87};
constexpr Point countDown{309, 130};
constexpr Point closeMonitor{1199, 727};
// The order-entry dialog's payments "+", a point of the payment dialog's face over the ticket, its amount
// field and its Save; the actions menu's "Settle Order".
constexpr Point addPayment{626, 527};
constexpr Point paymentFace{780, 320};
constexpr Point paymentAmount{693, 295};
constexpr Point paymentSave{693, 461};
constexpr Point settleOrder{1168, 439};
// The toolbar's "Main Menu"; the main menu's "Edit Order" and "Pick Order"; the order search's first row
// and "Select".
constexpr Point mainMenu{1060, 50};
constexpr Point editOrder{184, 368};
constexpr Point pickOrder{486, 368};
constexpr Point firstFoundOrder{500, 282};
constexpr Point selectOrder{965, 544};
// The order page: the ticket's first line, the actions menu's "Print", and "Cancel" under the panel.
constexpr Point pageFirstLine{800, 161};
constexpr Point printOrder{1176, 463};
constexpr Point cancelPage{1222, 735};
} // namespace at

class RestaurantOnXTest : public CorvantaOnXTest {
protected:
    std::filesystem::path database() const { return data() / "VelRestaurant.db"; }

    // The shop's rows, then the kitchen tickets to the "PDF" printer beside the receipts.
    void prepareRestaurant() {
        prepare("VelRestaurant", [] {
            kelString error;
            // The category of the ring that the set-up imported stands after the kitchen's.
            Category rings;
            ASSERT_EQ(1, rings.FindByNameAndCategoryType(u"RINGS", u"STOCK"));
            rings.SortOrder = 1;
            ASSERT_EQ(1, rings.Save(error)) << error.toUtf8();
            Category mains;
            mains.Name = u"Mains";
            mains.CategoryType = u"STOCK";
            ASSERT_EQ(1, mains.Save(error)) << error.toUtf8();
            Product soup;
            soup.Sku = u"SOUP";
            soup.Name = u"Lentil Soup";
            soup.CategoryID = mains.keluid;
            soup.Price = 6;
            soup.CurrentInventory = 50;
            ASSERT_EQ(1, soup.Save(error)) << error.toUtf8();
        }, false, [](corvanta::test::ShopSetupOnScreen& shop) {
            ASSERT_EQ("", shop.floorTables({{"T1", 0}, {"T2", 3}}));
        });
        std::vector<PrinterSettings> printers(2);
        printers[0].role = PrinterSettings::receiptRole;
        printers[1].role = PrinterSettings::kitchenRole;
        for (PrinterSettings& printer : printers) printer.printerName = u"PDF";
        ASSERT_EQ(1, kelPrinterRecordManager().savePrinters(printers));
    }
    // The first value of the first row of the query on the program's database.
    std::string scalar(const char16_t* sql) {
        kelDatabase db;
        if (!db.OpenConnectionString(kelString::fromUtf8(database().string()))) return "<no database>";
        return corvanta::test::scalar(db, kelString(sql)).toUtf8();
    }
    std::string fulfilled() { return scalar(u"SELECT COALESCE(NULLIF(FullfilledQuantity, ''), 0) FROM OrderDetail"); }

    // From the main menu: "Dine-in" shows the floor, T1 seats Lee and one more guest, the new dine-in
    // order opens at once and takes the dish on seat 1.
    void seatT1AndOrderTheDish() {
        ASSERT_TRUE(waitForPixel(at::tableT1, white, true)) << "no table yet where T1 will stand";
        click(at::dineIn);
        ASSERT_TRUE(waitForPixel(at::tableT1, white)) << "the floor shows table T1";
        const std::vector<corvanta::test::ScreenWindow> floor = corvanta::test::ScreenWindows::windows();
        click(at::tableT1);
        ASSERT_FALSE(corvanta::test::ScreenWindows::opened(floor).id.empty()) << "the table's popup";
        ASSERT_TRUE(opens([] { click(at::seatGuests); })) << "the guests are asked";
        type("Lee");
        key("Tab");
        type("2");
        key("Return");
        ASSERT_TRUE(waitForPixel(at::saleTop, white)) << "the order-entry dialog opens";
        click(at::mains);
        ASSERT_TRUE(opens([] { click(at::firstDish); })) << "the seat is asked";
        click(at::seatOne);
        click(at::seatOk);
    }
    // The PDF files the printer has written so far.
    std::set<std::string> printed() const {
        std::set<std::string> files;
        if (!std::filesystem::exists(printouts())) return files;
        for (const auto& entry : std::filesystem::directory_iterator(printouts()))
            if (entry.path().extension() == ".pdf") files.insert(entry.path().string());
        return files;
    }
    // The text of the one printout that comes after those seen, once it is written whole; it joins them.
    std::string nextPrintout(std::set<std::string>& seen) {
        std::string path;
        waitFor([&] {
            for (const std::string& file : printed())
                if (!seen.count(file) && std::filesystem::file_size(file) > 0) path = file;
            return !path.empty();
        });
        if (path.empty()) return "<nothing printed>";
        seen.insert(path);
        std::string text;
        // A file still being written has no text yet.
        waitFor([&] { return !(text = corvanta::test::pdfText(path)).empty(); });
        // Runs of blanks made one, as the columns of a receipt leave them.
        std::string squeezed;
        for (char c : text)
            if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed.push_back(c);
        return squeezed;
    }
};

class RestaurantReceiptOnXTest : public RestaurantOnXTest {};

TEST_F(RestaurantOnXTest, ASeatedTablesOrderGoesToTheKitchenTicketAndItsMonitor) {
    prepareRestaurant();
    auto corvanta = start("VelRestaurant");
    logIn();
    seatT1AndOrderTheDish();
    if (HasFatalFailure()) return;
    EXPECT_EQ(scalar(u"SELECT Status || '|' || GuestName || '|' || GuestCount FROM FloorLayoutItem WHERE Name = 'T1'"),
              "Occupied|Lee|2");
    // Save: stored, and the kitchen ticket printed.
    ASSERT_TRUE(opens([] { click(at::save); })) << "Saved Successfully!";
    // The only printout: no receipt is asked for on a save.
    const std::string ticket = receipt();
    EXPECT_NE(ticket.find("Lentil Soup"), std::string::npos) << ticket << output();
    EXPECT_NE(ticket.find("Table: T1"), std::string::npos) << "the ticket names the table: " << ticket;
    key("Return"); // "Saved Successfully!"
    click(at::closeSale);
    ASSERT_TRUE(waitForPixel(at::saleTop, white, true)) << "the order-entry dialog closes";
    const char16_t* tableOrder = u"SELECT COUNT(*) FROM FloorLayoutItem f JOIN OrderHeader o ON o.keluid = f.OrderID "
                                 u"WHERE f.Name = 'T1' AND o.OrderType = 'DineIn' AND o.OrderStatus = 'New'";
    EXPECT_TRUE(waitFor([&] { return scalar(tableOrder) == "1"; }, 20)) << "the table holds its open order";
    // The kitchen monitor shows the dish's card; its press and Yes count one unit.
    click(at::kitchenMonitor);
    ASSERT_TRUE(waitForPixel(at::cardTitle, cardBlue)) << "the monitor shows the order's card";
    EXPECT_EQ(fulfilled(), "0");
    ASSERT_TRUE(opens([] { click(at::countDown); })) << "Update item?";
    key("Return"); // Yes
    EXPECT_TRUE(waitFor([&] { return fulfilled() == "1"; }, 20)) << fulfilled();
    ASSERT_TRUE(waitForPixel(at::cardTitle, cardBlue, true)) << "the fulfilled line's card has left";
    click(at::closeMonitor);
    corvanta->stop();
}

} // namespace

namespace {

TEST_F(RestaurantReceiptOnXTest, ASettledDineInOrderIsFoundAgainAndItsReceiptPrinted) {
    prepareRestaurant();
    auto corvanta = start("VelRestaurant");
    logIn();
    seatT1AndOrderTheDish();
    if (HasFatalFailure()) return;
    // Saved: the kitchen ticket, with the number the save gave the order.
    ASSERT_TRUE(opens([] { click(at::save); })) << "Saved Successfully!";
    std::set<std::string> seen;
    const std::string ticket = nextPrintout(seen);
    EXPECT_NE(ticket.find("Order Number: 1"), std::string::npos) << ticket << output();
    key("Return"); // "Saved Successfully!"
    // Paid in cash (6.00 and 5 % tax) and saved again: nothing more for the kitchen.
    click(at::addPayment);
    ASSERT_TRUE(waitForPixel(at::paymentFace, white, true)) << "the payment dialog opens";
    key("Down"); // the first method: Cash
    click(at::paymentAmount);
    type("6.30");
    click(at::paymentSave);
    ASSERT_TRUE(waitForPixel(at::paymentFace, white)) << "the payment dialog closes";
    ASSERT_TRUE(opens([] { click(at::save); })) << "Saved Successfully!";
    key("Return"); // "Saved Successfully!"
    // Settled: the dialog closes, the table is free again, and nothing is printed.
    click(at::settleOrder);
    ASSERT_TRUE(waitForPixel(at::saleTop, white, true)) << "the order-entry dialog closes once settled";
    EXPECT_EQ(scalar(u"SELECT NativeID || '|' || OrderStatus || '|' || OrderTotal FROM OrderHeader"), "1|Settled|6.3");
    EXPECT_EQ(scalar(u"SELECT Status FROM FloorLayoutItem WHERE Name = 'T1'"), "Available");
    EXPECT_EQ(printed().size(), 1u) << "settling prints nothing";

    // "Edit Order" finds the order by its number; on the order page "Print" prints its receipt.
    click(at::mainMenu);
    ASSERT_TRUE(waitForPixel(at::tableT1, white, true)) << "the main menu shows";
    ASSERT_TRUE(opens([] { click(at::editOrder); })) << "the order number is asked";
    type("1");
    key("Return");
    ASSERT_TRUE(waitForPixel(at::pageFirstLine, highlight)) << "the settled order is on the order page";
    click(at::printOrder);
    const std::string byNumber = nextPrintout(seen);
    for (const char* expected : {"Invoice#: 1", "Lentil Soup", "Total: 6.30", "Cash 6.30", "Balance: 0.00"})
        EXPECT_NE(byNumber.find(expected), std::string::npos) << expected << " in " << byNumber;
    // "Pick Order" finds it in the order search as well.
    click(at::cancelPage);
    ASSERT_TRUE(waitForPixel(at::pageFirstLine, highlight, true)) << "back on the main menu";
    click(at::pickOrder);
    ASSERT_TRUE(waitForPixel(at::firstFoundOrder, highlight)) << "the search lists order 1";
    click(at::selectOrder);
    ASSERT_TRUE(waitForPixel(at::pageFirstLine, highlight)) << "the order page shows it again";
    click(at::printOrder);
    const std::string picked = nextPrintout(seen);
    EXPECT_NE(picked.find("Invoice#: 1"), std::string::npos) << picked;
    EXPECT_NE(picked.find("Total: 6.30"), std::string::npos) << picked;
    click(at::cancelPage);
    corvanta->stop();
}

} // namespace
