// The restaurant's main road on the real program: corvanta in the restaurant edition under an X server
// of the test's own (Xvfb) with input from xdotool, on a SQLite database prepared through the record
// classes (a floor of two tables, a menu category with one dish, a tax rate, a cash method) and the
// "PDF" kitchen printer. The floor comes in through its record class because the designer's only way
// in, the administration panel's "Floor Layout", is not on that panel yet. QWOLT logs in, "Dine-in"
// shows the floor, a press on table T1 seats two guests, the new dine-in order takes the dish and is
// saved: the kitchen ticket's PDF names the table and the dish. The toolbar's "Kitchen Monitor" shows
// the dish's card; a press on it and Yes store FullfilledQuantity 1. The points clicked are those of
// the 1280 x 800 screen's layout; each step waits for the screen to show what the step needs.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "compat/PdfText.h"
#include "core/kelString.h"
#include "db/DatabaseHooks.h"
#include "db/ReadOnlyCursor.h"
#include "db/kelDatabase.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelPrinterRecordManager.h"
#include "records/Category.h"
#include "records/FloorLayoutItem.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/TaxRate.h"
#include "support/ApplicationGuard.h"
#include "support/CorvantaProgram.h"
#include "support/EnvironmentGuard.h"
#include "support/HookGuard.h"
#include "support/Programs.h"
#include "support/TempHome.h"
#include "support/XDisplay.h"

namespace {

using corvanta::test::runCommand;
using corvanta::test::waitFor;
using Rgb = corvanta::test::XScreenshot::Rgb;

const Rgb white{255, 255, 255};
const Rgb cardBlue{51, 102, 152};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Point {
    int x, y;
};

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

class RestaurantOnXTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ("", xvfb.start("1280x800x24"));
        environment.set("DISPLAY", xvfb.display);
    }

    std::filesystem::path data() const { return home.root() / "Corvanta"; }
    std::filesystem::path database() const { return data() / "VelRestaurant.db"; }
    std::string output() const { return readFile(home.root() / "corvanta.out"); }

    std::unique_ptr<corvanta::test::CorvantaProgram> start() {
        return std::make_unique<corvanta::test::CorvantaProgram>(
            CORVANTA_PROGRAM, xvfb.display, home.root(),
            std::vector<std::string>{"CORVANTA_EDITION=VelRestaurant", "CUPS_SERVER=127.0.0.1:9"});
    }

    // The first start builds the schema; then the floor, the menu and the kitchen printer go in.
    void prepare() {
        {
            auto corvanta = start();
            ASSERT_TRUE(corvanta->started());
            ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) == white; })) << output();
            corvanta->stop();
        }
        getApplication().init(kelString::fromUtf8(data().string()), kelString::fromUtf8((data() / "images").string()),
                              kelString::fromUtf8((data() / "VelRestaurant.ini").string()));
        kelDatabase db;
        ASSERT_EQ(1, db.OpenConnectionString(kelString::fromUtf8(database().string())));
        corvanta::test::HookGuard<DatabaseHooks> hooks{databaseHooks()};
        databaseHooks().applicationDatabase = [&]() -> IDatabase* { return &db; };
        getApplication().userKey = u"0";
        kelString error;
        for (const auto& [name, column] : {std::pair{u"T1", 0}, std::pair{u"T2", 3}}) {
            FloorLayoutItem table;
            table.Name = name;
            table.ActionName = u"Table";
            table.StartColumn = column;
            table.StartRow = 0;
            table.ColumnSpan = 2;
            table.RowSpan = 2;
            ASSERT_EQ(1, table.Save(error)) << error.toUtf8();
        }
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
        TaxRate tax;
        tax.Tax1Rate = u"5";
        ASSERT_EQ(1, tax.Save(error)) << error.toUtf8();
        PaymentMethod cash;
        cash.Name = u"Cash";
        cash.PaymentType = u"Cash";
        ASSERT_EQ(1, cash.Save(error)) << error.toUtf8();
        PrinterSettings kitchen;
        kitchen.role = PrinterSettings::kitchenRole;
        kitchen.printerName = u"PDF";
        ASSERT_EQ(1, kelPrinterRecordManager().savePrinters({kitchen}));
        getApplication().userKey = kelString();
        db.Close();
    }

    bool shot() { return screen.take(xvfb.display, (home.root() / "screen.xwd").string()); }
    Rgb pixel(Point p) { return shot() ? screen.pixel(p.x, p.y) : Rgb{}; }
    bool waitForPixel(Point p, Rgb colour, bool differs = false, int seconds = 30) {
        return waitFor([&] { return (pixel(p) == colour) != differs; }, seconds);
    }
    static void click(Point p) {
        EXPECT_EQ(0, runCommand({"xdotool", "mousemove", std::to_string(p.x), std::to_string(p.y)}));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(0, runCommand({"xdotool", "click", "1"}));
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    static void key(const std::string& name) {
        EXPECT_EQ(0, runCommand({"xdotool", "key", name}));
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    static void type(const std::string& text) {
        EXPECT_EQ(0, runCommand({"xdotool", "type", "--delay", "60", text}));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    void logIn() {
        ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) == white; })) << output();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        type("QWOLT");
        key("Return");
        ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) != white && screen.pixel(6, 400).r >= 0; }))
            << output();
    }
    // The text of the kitchen ticket, once its PDF is there.
    std::string kitchenTicket() {
        std::string path;
        waitFor([&] {
            if (!std::filesystem::exists(data() / "Printouts")) return false;
            for (const auto& entry : std::filesystem::directory_iterator(data() / "Printouts"))
                if (entry.path().extension() == ".pdf" && std::filesystem::file_size(entry.path()) > 0)
                    path = entry.path().string();
            return !path.empty();
        });
        // A moment for the file to be written whole.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return path.empty() ? std::string() : corvanta::test::pdfText(path);
    }
    std::string fulfilled() {
        return scalar(u"SELECT COALESCE(NULLIF(FullfilledQuantity, ''), 0) FROM OrderDetail");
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

    corvanta::test::ApplicationGuard application;
    corvanta::test::EnvironmentGuard environment;
    corvanta::test::TempHome home;
    corvanta::test::XvfbServer xvfb;
    corvanta::test::OpenboxSession openbox;
    corvanta::test::XScreenshot screen;
};

TEST_F(RestaurantOnXTest, ASeatedTablesOrderGoesToTheKitchenTicketAndItsMonitor) {
    prepare();
    auto corvanta = start();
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
    const std::string ticket = kitchenTicket();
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
