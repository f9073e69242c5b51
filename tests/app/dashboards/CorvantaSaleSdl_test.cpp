// The main road on the real program: corvanta under an X server of the test's own (Xvfb) with input
// from xdotool, in the retail and in the jewelry edition, on a SQLite database prepared through the
// record classes (a product, tax rates, a cash method, a customer) and the "PDF" receipt printer.
// QWOLT logs in, the home panel starts a sale, the product is taken by its SKU, the balance is paid
// in cash, the order is stored settled and its receipt printed: the database holds the settled order
// and the receipt's PDF shows the product and "Invoice#: 1". The points clicked are those of the
// 1280 x 800 screen's layout; each step waits for the screen to show what the step needs.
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
#include "records/Customer.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/TaxRate.h"
#include "support/CorvantaProgram.h"
#include "support/ApplicationGuard.h"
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
const Rgb highlight{0, 162, 232};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Point {
    int x, y;
};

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
// The sale screen.
constexpr Point skuField{136, 96};
constexpr Point firstLine{600, 91};
constexpr Point addPayment{1226, 33};
constexpr Point walkInCustomer{137, 679};
constexpr Point saveAndClose{1048, 727};
constexpr Point closeSale{1199, 727};
constexpr Point lookupOrder{349, 532};
constexpr Point printOrder{518, 658};
constexpr Point settleOrder{856, 658};
// The payment dialog: a point of its face over the ticket, its amount field and its Save.
constexpr Point paymentFace{640, 230};
constexpr Point paymentAmount{693, 295};
constexpr Point paymentSave{693, 461};
// The order number question's OK.
constexpr Point orderNumberOk{718, 383};
} // namespace at

class SaleOnXTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ("", xvfb.start("1280x800x24"));
        // For xdotool.
        environment.set("DISPLAY", xvfb.display);
    }

    std::filesystem::path data() const { return home.root() / "Corvanta"; }
    std::filesystem::path printouts() const { return data() / "Printouts"; }
    std::string output() const { return readFile(home.root() / "corvanta.out"); }

    std::unique_ptr<corvanta::test::CorvantaProgram> start(const std::string& edition) {
        return std::make_unique<corvanta::test::CorvantaProgram>(
            CORVANTA_PROGRAM, xvfb.display, home.root(),
            std::vector<std::string>{"CORVANTA_EDITION=" + edition, "CUPS_SERVER=127.0.0.1:9"});
    }

    // The first start builds the schema; then the test's rows go in through the record classes, and
    // the receipts go to the "PDF" printer.
    void prepare(const std::string& edition) {
        {
            auto corvanta = start(edition);
            ASSERT_TRUE(corvanta->started());
            ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) == white; })) << output();
            corvanta->stop();
        }
        const kelString folder = kelString::fromUtf8(data().string());
        getApplication().init(folder, kelString::fromUtf8((data() / "images").string()),
                              kelString::fromUtf8((data() / (edition + ".ini")).string()));
        kelDatabase database;
        ASSERT_EQ(1, database.OpenConnectionString(kelString::fromUtf8((data() / (edition + ".db")).string())));
        corvanta::test::HookGuard<DatabaseHooks> hooks{databaseHooks()};
        databaseHooks().applicationDatabase = [&]() -> IDatabase* { return &database; };
        getApplication().userKey = u"0";
        kelString error;
        Product ring;
        ring.Sku = u"RING-1";
        ring.Name = u"Gold Ring";
        ring.CategoryID = u"RINGS";
        ring.Price = 25;
        ring.CurrentInventory = 10;
        ASSERT_EQ(1, ring.Save(error)) << error.toUtf8();
        TaxRate tax;
        tax.Tax1Rate = u"5";
        ASSERT_EQ(1, tax.Save(error)) << error.toUtf8();
        PaymentMethod cash;
        cash.Name = u"Cash";
        cash.PaymentType = u"Cash";
        ASSERT_EQ(1, cash.Save(error)) << error.toUtf8();
        Customer ada;
        ada.FirstName = u"Ada";
        ada.LastName = u"Lovelace";
        ada.Telephone = u"555-0101";
        ASSERT_EQ(1, ada.Save(error)) << error.toUtf8();
        customerKey = ada.keluid.toUtf8();
        PrinterSettings receipts;
        receipts.role = PrinterSettings::receiptRole;
        receipts.printerName = u"PDF";
        ASSERT_EQ(1, kelPrinterRecordManager().savePrinters({receipts}));
        getApplication().userKey = kelString();
        database.Close();
    }

    bool shot() { return screen.take(xvfb.display, (home.root() / "screen.xwd").string()); }
    Rgb pixel(Point p) { return shot() ? screen.pixel(p.x, p.y) : Rgb{}; }
    // Waits for the screen to show the colour (or, with differs, anything but it) at the point.
    bool waitForPixel(Point p, Rgb colour, bool differs = false, int seconds = 30) {
        return waitFor([&] { return (pixel(p) == colour) != differs; }, seconds);
    }
    static void click(Point p) {
        EXPECT_EQ(0, runCommand({"xdotool", "mousemove", std::to_string(p.x), std::to_string(p.y), "click", "1"}));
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

    // QWOLT logs in; with everything set up no warning comes, and the home panel shows.
    void logIn() {
        ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) == white; })) << output();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        type("QWOLT");
        key("Return");
        ASSERT_TRUE(waitFor([&] { return shot() && screen.pixel(6, 400) != white && screen.pixel(6, 400).r >= 0; }))
            << output();
    }
    // On the sale screen: the product by its SKU (Enter finds it, Enter in the quantity adds it), then
    // the balance of 26.25 paid in cash.
    void sellTheRingForCash() {
        ASSERT_TRUE(waitForPixel(at::skuField, white)) << "the sale screen opens";
        type("RING-1");
        key("Return");
        key("Return");
        ASSERT_TRUE(waitForPixel(at::firstLine, highlight)) << "the line is on the ticket";
        click(at::addPayment);
        ASSERT_TRUE(waitForPixel(at::paymentFace, white, true)) << "the payment dialog opens";
        key("Down"); // the first method: Cash
        click(at::paymentAmount);
        type("26.25");
        click(at::paymentSave);
        ASSERT_TRUE(waitForPixel(at::paymentFace, white)) << "the payment dialog closes";
    }
    // The text of the one receipt printed, once it is there.
    std::string receipt() {
        std::string path;
        waitFor([&] {
            if (!std::filesystem::exists(printouts())) return false;
            for (const auto& entry : std::filesystem::directory_iterator(printouts()))
                if (entry.path().extension() == ".pdf" && std::filesystem::file_size(entry.path()) > 0)
                    path = entry.path().string();
            return !path.empty();
        });
        // A moment for the file to be written whole.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return path.empty() ? std::string() : corvanta::test::pdfText(path);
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

    corvanta::test::ApplicationGuard application;
    corvanta::test::EnvironmentGuard environment;
    corvanta::test::TempHome home;
    corvanta::test::XvfbServer xvfb;
    corvanta::test::XScreenshot screen;
    std::string customerKey;
};

TEST_F(SaleOnXTest, RetailCheckoutSellsForCashAndPrintsTheReceipt) {
    prepare("VelRetail");
    auto corvanta = start("VelRetail");
    logIn();
    // The retail panel: its Checkout button stands out of the panel's background.
    EXPECT_NE(pixel(at::checkout), pixel(Point{20, 180}));
    click(at::checkout);
    sellTheRingForCash();
    // The sale screen chooses the customer; Save and Close stores the paid order settled.
    click(at::walkInCustomer);
    click(at::saveAndClose);
    key("Return"); // "Print receipt now?" Yes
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
    click(at::order);
    sellTheRingForCash();
    // The jewelry edition stores an order open; "Settle Order" saves it first (Yes) and settles it.
    click(at::settleOrder);
    key("Return");
    ASSERT_TRUE(waitForPixel(at::skuField, white, true)) << "the sale screen closes once settled";
    EXPECT_EQ(orders("VelJewelry"), std::vector<std::string>{"1|Settled|" + customerKey + "|26.25"});
    // The settled order's receipt: a new order's screen looks order 1 up and prints it.
    click(at::order);
    ASSERT_TRUE(waitForPixel(at::skuField, white));
    click(at::lookupOrder);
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

} // namespace
