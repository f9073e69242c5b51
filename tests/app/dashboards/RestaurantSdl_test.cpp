// The restaurant's main road on the real program: corvanta in the restaurant edition under Xvfb with
// input from xdotool (CorvantaOnXTest) on the shop its administrator set up on the administration
// card's screens, with a floor of two tables drawn in its "Floor Layout"; a menu category with one
// dish and the "PDF" kitchen printer go in through the record classes beside it. QWOLT logs in, "Dine-in" shows the floor, a press on
// table T1 seats two guests, the new dine-in order takes the dish and is saved: the kitchen ticket's PDF names
// the table and the dish. The toolbar's "Kitchen Monitor" shows the dish's card; a press on it and Yes
// store FullfilledQuantity 1.
#include <string>

#include <gtest/gtest.h>

#include "CorvantaOnXTest.h"
#include "db/ReadOnlyCursor.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/kelPrinterRecordManager.h"
#include "records/Category.h"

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
// The order-entry dialog: the category, its first dish, the seat question's "1" and OK, Save and
// Close.
constexpr Point saleTop{100, 41};
constexpr Point mains{151, 72};
constexpr Point firstDish{359, 100};
constexpr Point seatOne{320, 205};
constexpr Point seatOk{917, 647};
constexpr Point save{897, 727};
constexpr Point closeSale{1199, 727};
// The toolbar's "Kitchen Monitor"; on the monitor, the first card's title, its first line's count
// button, and Close.
constexpr Point kitchenMonitor{937, 50};
constexpr Point cardTitle{100, 41};
constexpr Point countDown{309, 84};
constexpr Point closeMonitor{1199, 727};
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
        ReadOnlyCursor cursor;
        if (!cursor.Open(db.GetNativeConnection(), connectionTypeSqlite, kelString(sql)) || !cursor.FetchNext())
            return "<none>";
        return cursor.GetValueAt(0).toUtf8();
    }
    std::string fulfilled() { return scalar(u"SELECT COALESCE(NULLIF(FullfilledQuantity, ''), 0) FROM OrderDetail"); }
};

TEST_F(RestaurantOnXTest, ASeatedTablesOrderGoesToTheKitchenTicketAndItsMonitor) {
    prepareRestaurant();
    auto corvanta = start("VelRestaurant");
    logIn();
    // The main menu first; "Dine-in" shows the floor with its two tables.
    ASSERT_TRUE(waitForPixel(at::tableT1, white, true)) << "no table yet where T1 will stand";
    click(at::dineIn);
    ASSERT_TRUE(waitForPixel(at::tableT1, white)) << "the floor shows table T1";
    // T1 seats Lee and one more guest; the new dine-in order opens at once.
    click(at::tableT1);
    click(at::seatGuests);
    type("Lee");
    key("Tab");
    type("2");
    key("Return");
    ASSERT_TRUE(waitForPixel(at::saleTop, white)) << "the order-entry dialog opens";
    EXPECT_EQ(scalar(u"SELECT Status || '|' || GuestName || '|' || GuestCount FROM FloorLayoutItem WHERE Name = 'T1'"),
              "Occupied|Lee|2");
    // The dish on seat 1, then Save: stored, and the kitchen ticket printed.
    click(at::mains);
    click(at::firstDish);
    click(at::seatOne);
    click(at::seatOk);
    click(at::save);
    // The only printout: no receipt is asked for on a save.
    const std::string ticket = receipt();
    EXPECT_NE(ticket.find("Lentil Soup"), std::string::npos) << ticket << output();
    EXPECT_NE(ticket.find("Table: T1"), std::string::npos) << "the ticket names the table: " << ticket;
    key("Return"); // "Saved Successfully!"
    click(at::closeSale);
    ASSERT_TRUE(waitForPixel(at::saleTop, white, true)) << "the order-entry dialog closes";
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM FloorLayoutItem f JOIN OrderHeader o ON o.keluid = f.OrderID "
                     u"WHERE f.Name = 'T1' AND o.OrderType = 'DineIn' AND o.OrderStatus = 'New'"),
              "1")
        << "the table holds its open order";
    // The kitchen monitor shows the dish's card; its press and Yes count one unit.
    click(at::kitchenMonitor);
    ASSERT_TRUE(waitForPixel(at::cardTitle, cardBlue)) << "the monitor shows the order's card";
    EXPECT_EQ(fulfilled(), "0");
    click(at::countDown);
    key("Return"); // "Update item?" Yes
    EXPECT_TRUE(waitFor([&] { return fulfilled() == "1"; }, 20)) << fulfilled();
    ASSERT_TRUE(waitForPixel(at::cardTitle, cardBlue, true)) << "the fulfilled line's card has left";
    click(at::closeMonitor);
    corvanta->stop();
}

} // namespace
