// A return at the counter on the real program: corvanta in the jewelry edition on fresh data under an X
// server of the test's own (Xvfb), driven by xdotool. QWOLT logs in; "Inventory" > "Product Setup" of
// the menu bar makes a category and a ring, whose stock gets 3 units from a supplier added on the
// spot; the panel's "Order" sells two rings to the walk-in customer for cash and settles the order.
// Then "Returns / Receipt" picks that order from the order search, returns one ring, refunds it in cash
// and prints on the "PDF" printer. SQLite holds the return row and the refund in one receipt number
// and the stock of 2 again; the PDF names the ring and the refund.
//
// The cash method goes in first on the administration card's "Payment Methods" (ShopSetupOnScreen).
// Everything is put in through the screens.
// Points are clicked relative to the window they belong to (found by its title); each step waits for
// the window it needs.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compat/PdfText.h"
#include "core/kelString.h"
#include "db/ReadOnlyCursor.h"
#include "db/kelDatabase.h"
#include "support/ApplicationGuard.h"
#include "support/CorvantaProgram.h"
#include "support/EnvironmentGuard.h"
#include "support/Programs.h"
#include "support/ScreenWindows.h"
#include "support/ShopSetupOnScreen.h"
#include "support/TempHome.h"
#include "support/XDisplay.h"

namespace {

using corvanta::test::runCommand;
using corvanta::test::runCommandOutput;
using corvanta::test::waitFor;
using Rgb = corvanta::test::XScreenshot::Rgb;

const Rgb white{255, 255, 255};
const Rgb highlight{0, 162, 232};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using Window = corvanta::test::ScreenWindow;

struct Point {
    int x, y;
};

// Points of the windows, relative to each window's own top-left corner. The windows as tall as the
// screen (the product editor, the sale screen, the return) stand below the frame's menu bar with their
// frame in sight: 719 pixels tall.
namespace at {
// The frame: its menu bar over the top, the jewelry panel's task buttons below it.
constexpr Point inventoryMenu{30, 9};
constexpr Point productSetupItem{66, 31};
constexpr Point orderTask{133, 270};
constexpr Point returnsWithReceiptTask{133, 444};
// "Product Setup".
constexpr Point addCategory{105, 541};
constexpr Point categoryList{410, 98};
constexpr Point firstCategory{380, 126};
constexpr Point skuField{410, 130};
constexpr Point nameField{490, 192};
constexpr Point priceField{595, 385};
constexpr Point costField{595, 478};
constexpr Point productInventory{567, 220};
constexpr Point saveEditor{932, 682};
constexpr Point closeEditor{1028, 682};
// "Category Setup".
constexpr Point saveCategory{356, 106};
// "Product Inventory" and the entry of a receipt (untitled, 500 x 210).
constexpr Point addItem{717, 32};
constexpr Point closeInventory{717, 461};
constexpr Point newSupplier{450, 22};
constexpr Point quantityField{350, 50};
constexpr Point costPerUnitField{350, 76};
// "Supplier Setup".
constexpr Point supplierName{328, 74};
constexpr Point saveAndCloseSupplier{268, 319};
// "New Order".
constexpr Point saleSku{136, 96};
constexpr Point firstLine{600, 91};
constexpr Point addPayment{1226, 33};
constexpr Point walkInCustomer{137, 633};
constexpr Point settleOrder{856, 612};
// "Customer Returns with Receipt".
constexpr Point selectOrder{1065, 33};
constexpr Point firstOrderLine{470, 101};
constexpr Point returnItem{865, 100};
constexpr Point addRefund{640, 524};
constexpr Point print{998, 681};
constexpr Point close{1120, 681};
// "Payment".
constexpr Point paymentAmount{278, 85};
constexpr Point paymentSave{278, 251};
// "Sales Order Selection".
constexpr Point firstOrder{606, 100};
constexpr Point selectButton{825, 362};
// "Refund Entry".
constexpr Point refundAmount{258, 58};
constexpr Point refundOk{358, 127};
} // namespace at

class ReturnsOnXTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ("", xvfb.start("1280x800x24"));
        environment.set("DISPLAY", xvfb.display);
    }

    std::filesystem::path data() const { return home.root() / "Corvanta"; }
    std::filesystem::path database() const { return data() / "VelJewelry.db"; }
    std::string output() const { return readFile(home.root() / "corvanta.out"); }
    std::unique_ptr<corvanta::test::CorvantaProgram> start() {
        return std::make_unique<corvanta::test::CorvantaProgram>(
            CORVANTA_PROGRAM, xvfb.display, home.root(),
            std::vector<std::string>{"CORVANTA_EDITION=VelJewelry", "CUPS_SERVER=127.0.0.1:9"});
    }

    // The program's visible windows with their names and their places on the screen.
    static std::vector<Window> windows() { return corvanta::test::ScreenWindows::windows(); }
    // The window with the title (or, for an empty title, the untitled one of the size) once it shows.
    static Window named(const std::string& title, int width = 0, int height = 0, int seconds = 30) {
        Window found;
        waitFor([&] {
            for (const Window& w : windows())
                if (w.name == title && (width == 0 || (w.width == width && w.height == height))) found = w;
            return !found.id.empty();
        }, seconds);
        return found;
    }
    static bool gone(const std::string& title) {
        return waitFor([&] {
            for (const Window& w : windows())
                if (w.name == title) return false;
            return true;
        });
    }
    static void click(const Window& w, Point p) {
        ASSERT_FALSE(w.id.empty()) << "no such window";
        EXPECT_TRUE(corvanta::test::ScreenWindows::click(w, p.x, p.y));
    }
    static void key(const std::string& name) { EXPECT_TRUE(corvanta::test::ScreenWindows::key(name)); }
    static void type(const std::string& text) { EXPECT_TRUE(corvanta::test::ScreenWindows::type(text)); }
    // The window that the step opens, once it has the keyboard.
    static Window opens(const std::function<void()>& step) { return corvanta::test::ScreenWindows::opens(step); }
    // A menu or drop-down list of the window opened at one point and its item clicked at another.
    static void choose(const Window& w, Point list, Point item) {
        EXPECT_TRUE(corvanta::test::ScreenWindows::choose(w, list.x, list.y, item.x, item.y)) << "the list of " << w.name;
    }
    Rgb pixel(const Window& w, Point p) {
        return screen.take(xvfb.display, (home.root() / "screen.xwd").string()) ? screen.pixel(w.x + p.x, w.y + p.y)
                                                                              : Rgb{};
    }
    bool waitForPixel(const Window& w, Point p, Rgb colour) {
        return waitFor([&] { return pixel(w, p) == colour; });
    }

    // The rows of a query on the shop's database, each as its values joined by "|".
    std::vector<std::string> rows(const char16_t* sql) {
        std::vector<std::string> out;
        kelDatabase db;
        if (!db.OpenConnectionString(kelString::fromUtf8(database().string()))) return out;
        ReadOnlyCursor cursor;
        if (!cursor.Open(db.GetNativeConnection(), connectionTypeSqlite, kelString(sql))) return out;
        while (cursor.FetchNext()) {
            std::string row;
            for (int32_t i = 0; i < cursor.GetColumnCount(); ++i)
                row += (i ? "|" : "") + cursor.GetValueAt(i).toUtf8();
            out.push_back(row);
        }
        return out;
    }

    // The first start builds the schema; the administrator adds the cash method on the administration
    // card, and the program ends.
    void install() {
        auto corvanta = start();
        ASSERT_TRUE(corvanta->started());
        corvanta::test::ScreenWindows windows(xvfb.display, home.root() / "setup.xwd");
        corvanta::test::ShopSetupOnScreen shop(windows, "VelJewelry", home.root() / "files");
        ASSERT_EQ("", shop.logInOnFreshData()) << output();
        ASSERT_EQ("", shop.openAdministration());
        ASSERT_EQ("", shop.cashMethod("Cash"));
        ASSERT_EQ("", shop.exitAdministration());
        corvanta->stop();
    }

    // QWOLT logs in; the warning of what is not set up yet goes with Enter.
    Window logIn() {
        Window frame = named("VelJewelry", 0, 0, 60);
        EXPECT_TRUE(waitForPixel(frame, Point{6, 384}, white)) << output();
        EXPECT_TRUE(corvanta::test::ScreenWindows::focused(frame));
        EXPECT_FALSE(opens([] {
                         type("QWOLT");
                         key("Return");
                     }).id.empty())
            << output();
        key("Return");
        EXPECT_TRUE(waitFor([&] { return pixel(frame, Point{6, 384}) != white; })) << "the home panel";
        return frame;
    }

    // The ring through the product editor, its 3 units received from a new supplier.
    void makeTheRing(const Window& frame) {
        choose(frame, at::inventoryMenu, at::productSetupItem);
        Window editor = named("Product Setup");
        ASSERT_FALSE(editor.id.empty()) << output();
        Window categories = opens([&] { click(editor, at::addCategory); });
        ASSERT_EQ(categories.name, "Category Setup");
        type("Rings");
        click(categories, at::saveCategory);
        ASSERT_TRUE(gone("Category Setup"));
        choose(editor, at::categoryList, at::firstCategory);
        click(editor, at::skuField);
        type("OPAL-1");
        click(editor, at::nameField);
        type("Opal ring");
        click(editor, at::priceField);
        type("25.00");
        click(editor, at::costField);
        type("10.00");
        // Save; "Successfully Saved!" goes with Enter.
        ASSERT_FALSE(opens([&] { click(editor, at::saveEditor); }).id.empty());
        key("Return");

        click(editor, at::productInventory);
        Window stock = named("Product Inventory");
        ASSERT_FALSE(stock.id.empty());
        click(stock, at::addItem);
        Window entry = named("Product Inventory Item");
        ASSERT_FALSE(entry.id.empty()) << "the entry of a receipt, by its title";
        click(entry, at::newSupplier);
        Window suppliers = named("Supplier Setup");
        ASSERT_FALSE(suppliers.id.empty());
        click(suppliers, at::supplierName);
        type("Gem Traders");
        click(suppliers, at::saveAndCloseSupplier);
        ASSERT_TRUE(gone("Supplier Setup"));
        click(entry, at::quantityField);
        type("3");
        click(entry, at::costPerUnitField);
        type("9.5");
        key("Return");
        ASSERT_TRUE(waitFor([&] { return rows(u"SELECT CurrentInventory FROM Product") == std::vector<std::string>{"3"}; }));
        click(stock, at::closeInventory);
        ASSERT_TRUE(gone("Product Inventory"));
        click(editor, at::closeEditor);
        ASSERT_TRUE(gone("Product Setup"));
    }

    // Two rings to the walk-in customer, 50.00 in cash; "Settle Order" saves the order (Yes) first.
    void sellTwoRings(const Window& frame) {
        Window sale = opens([&] { click(frame, at::orderTask); });
        ASSERT_EQ(sale.name, "New Order") << output();
        ASSERT_TRUE(waitForPixel(sale, at::saleSku, white));
        type("OPAL-1");
        key("Return");
        type("2");
        key("Return");
        ASSERT_TRUE(waitForPixel(sale, at::firstLine, highlight)) << "the line is on the ticket";
        const Window payment = opens([&] { click(sale, at::addPayment); });
        ASSERT_EQ(payment.name, "Payment");
        key("Down"); // the first method: Cash
        click(payment, at::paymentAmount);
        type("50");
        click(payment, at::paymentSave);
        ASSERT_TRUE(gone("Payment"));
        click(sale, at::walkInCustomer);
        ASSERT_EQ(opens([&] { click(sale, at::settleOrder); }).name, "Confirm saving");
        key("Return");
        ASSERT_TRUE(gone("New Order"));
    }

    std::string printout() {
        std::string path;
        waitFor([&] {
            const auto folder = data() / "Printouts";
            if (!std::filesystem::exists(folder)) return false;
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.path().extension() == ".pdf" && corvanta::test::pdfWrittenWhole(entry.path().string()))
                    path = entry.path().string();
            return !path.empty();
        });
        return path.empty() ? std::string() : corvanta::test::pdfText(path);
    }

    corvanta::test::ApplicationGuard application;
    corvanta::test::EnvironmentGuard environment;
    corvanta::test::TempHome home;
    corvanta::test::XvfbServer xvfb;
    corvanta::test::XScreenshot screen;
};

TEST_F(ReturnsOnXTest, ARingOfASavedOrderComesBackIsRefundedInCashAndItsReceiptPrinted) {
    install();
    auto corvanta = start();
    ASSERT_TRUE(corvanta->started());
    const Window frame = logIn();
    makeTheRing(frame);
    sellTwoRings(frame);
    ASSERT_EQ(rows(u"SELECT NativeID, OrderStatus, OrderTotal FROM OrderHeader"),
              std::vector<std::string>{"1|Settled|50"})
        << output();
    ASSERT_EQ(rows(u"SELECT CurrentInventory FROM Product"), std::vector<std::string>{"1"});

    click(frame, at::returnsWithReceiptTask);
    Window returns = named("Customer Returns with Receipt");
    ASSERT_FALSE(returns.id.empty()) << output();
    click(returns, at::selectOrder);
    Window search = named("Sales Order Selection");
    ASSERT_FALSE(search.id.empty());
    click(search, at::firstOrder);
    click(search, at::selectButton);
    ASSERT_TRUE(gone("Sales Order Selection"));
    ASSERT_TRUE(waitForPixel(returns, at::firstOrderLine, highlight)) << "the order's line is listed";

    ASSERT_EQ(opens([&] { click(returns, at::returnItem); }).name, "Please enter the quantity to return");
    type("1");
    key("Return");
    ASSERT_TRUE(gone("Please enter the quantity to return"));
    EXPECT_TRUE(waitFor([&] { return rows(u"SELECT CurrentInventory FROM Product") == std::vector<std::string>{"2"}; }))
        << "the returned ring is in stock at once";

    Window refund = opens([&] { click(returns, at::addRefund); });
    ASSERT_EQ(refund.name, "Refund Entry");
    key("Down"); // the first method: Cash
    click(refund, at::refundAmount);
    key("ctrl+a");
    key("BackSpace");
    type("25");
    click(refund, at::refundOk);
    ASSERT_TRUE(gone("Refund Entry"));

    ASSERT_EQ(opens([&] { click(returns, at::print); }).name, "Print");
    key("Return"); // the "PDF" printer, proposed
    const std::string text = printout();
    EXPECT_NE(text.find("ORDER NUMBER: 1"), std::string::npos) << text << output();
    EXPECT_NE(text.find("Opal ring"), std::string::npos) << text;
    EXPECT_NE(text.find("Refunds:"), std::string::npos) << text;
    EXPECT_NE(text.find("Returns Total:"), std::string::npos) << text;
    EXPECT_NE(text.find("Refunds Total:"), std::string::npos) << text;
    EXPECT_NE(text.find("25.00"), std::string::npos) << text;
    click(returns, at::close);
    ASSERT_TRUE(gone("Customer Returns with Receipt"));
    corvanta->stop();

    EXPECT_EQ(rows(u"SELECT p.Sku, r.Quantity, r.ReturnsBatchID = f.ReturnsBatchID, f.PaymentType, "
                   u"printf('%.2f', f.RefundAmount), f.OrderID = o.keluid "
                   u"FROM Returns r JOIN Product p ON p.keluid = r.ProductID, Refund f, OrderHeader o"),
              std::vector<std::string>{"OPAL-1|1|1|Cash|25.00|1"});
    EXPECT_EQ(rows(u"SELECT ReturnedQuantity FROM OrderDetail"), std::vector<std::string>{"1"});
    EXPECT_EQ(rows(u"SELECT CurrentInventory FROM Product"), std::vector<std::string>{"2"});
}

} // namespace
