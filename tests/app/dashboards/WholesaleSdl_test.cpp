// Wholesale on the real program: corvanta in the wholesale edition with order fulfilment on, under an
// X server of the test's own (Xvfb) with input from xdotool, on the shop of the real-program fixture
// (CorvantaOnXTest) with a widget added. QWOLT logs in, the home panel's
// "Select Customer" picks Ada, "Quote" opens the quote screen: Ada is chosen, the product found by
// typing its SKU and added, and "Convert To Order" saves the quote (Yes) and converts it (Yes); order
// entry opens with the line and "Save and Close" stores the order. Picked again, Ada's unshipped line
// shows on the panel (a screenshot). Then the fulfilment program ships the line in the fulfilment dialog
// on the same database, and the panel, picked again, lists nothing. The points clicked are those of the
// 1280 x 800 screen's layout; each step waits for the screen to show what the step needs.
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "CorvantaOnXTest.h"
#include "app/sale/RealDisplayProgram.h"
#include "db/ReadOnlyCursor.h"

using namespace dashboardtest;

namespace {

// Where the 1280 x 800 screen has what the steps click.
namespace at {
// The wholesale home panel: its tasks, the unshipped list's first row.
constexpr Point selectCustomer{133, 178};
constexpr Point quote{133, 634};
constexpr Point firstUnshipped{850, 363};
// The customer search: its first row and "Select".
constexpr Point firstCustomerRow{860, 282};
constexpr Point selectButton{965, 544};
// The quote screen, which stands below the menu bar with its title band in sight (so does order entry).
constexpr Point existingCustomer{260, 81};
constexpr Point skuSearch{200, 275};
constexpr Point firstResult{110, 366};
constexpr Point addToQuote{575, 366};
constexpr Point firstItem{760, 396};
constexpr Point convert{805, 677};
constexpr Point cancelQuote{1200, 727};
// Order entry.
constexpr Point firstLine{600, 137};
constexpr Point saveAndClose{1048, 727};
} // namespace at

class WholesaleOnXTest : public CorvantaOnXTest {
protected:
    // The wholesale shop with its widget, and order fulfilment turned on in the settings file.
    void prepare() {
        CorvantaOnXTest::prepare("VelWholesale", [] {
            Product widget;
            widget.Sku = u"WID-1";
            widget.Name = u"Blue Widget";
            widget.CategoryID = u"CAT-1";
            widget.Price = 10;
            widget.CurrentInventory = 20;
            widget.IsTaxExempt = true;
            kelString error;
            ASSERT_EQ(1, widget.Save(error)) << error.toUtf8();
        });
        std::ofstream(data() / "VelWholesale.ini", std::ios::binary | std::ios::app)
            << "[Installation]\r\nOrderFulfillment=Y\r\n";
    }
    // "Select Customer" and Ada, the one customer, chosen in the search; the panel reads her lists.
    void pickAda() {
        click(at::selectCustomer);
        ASSERT_TRUE(waitForPixel(at::firstCustomerRow, highlight)) << "the customer search lists Ada";
        click(at::selectButton);
        ASSERT_TRUE(waitForPixel(at::firstCustomerRow, highlight, true)) << "the search has closed";
    }
    // The order lines as "ordered|shipped|stock of their product".
    std::vector<std::string> lines() {
        kelDatabase database;
        std::vector<std::string> rows;
        if (!database.OpenConnectionString(kelString::fromUtf8((data() / "VelWholesale.db").string()))) return rows;
        ReadOnlyCursor cursor;
        if (!cursor.Open(database.GetNativeConnection(), connectionTypeSqlite,
                         kelString(u"SELECT CAST(d.OrderQuantity AS INTEGER) || '|' || CAST(d.ShippedQuantity AS "
                                   u"INTEGER) || '|' || CAST(p.CurrentInventory AS INTEGER) FROM OrderDetail d "
                                   u"JOIN Product p ON p.keluid = d.ProductID")))
            return rows;
        while (cursor.FetchNext()) rows.push_back(cursor.GetValueAt(0).toUtf8());
        return rows;
    }
};

TEST_F(WholesaleOnXTest, AQuoteBecomesAnOrderWhoseLineIsListedUntilItIsShipped) {
    prepare();
    auto corvanta = start("VelWholesale");
    logIn();
    pickAda();
    EXPECT_NE(pixel(at::firstUnshipped), highlight) << "nothing is ordered yet";

    click(at::quote);
    ASSERT_TRUE(waitForPixel(at::skuSearch, white)) << "the quote screen opens";
    click(at::existingCustomer);
    ASSERT_TRUE(waitForPixel(at::firstCustomerRow, highlight)) << "the customer search lists Ada";
    click(at::selectButton);
    click(at::skuSearch);
    type("WID"); // the search runs as the SKU is typed
    ASSERT_TRUE(waitForPixel(at::firstResult, highlight)) << "the widget is found";
    click(at::addToQuote);
    ASSERT_TRUE(waitForPixel(at::firstItem, highlight)) << "the widget is on the quote";
    ASSERT_TRUE(opens([] { click(at::convert); })) << "Save changes to the current quote?";
    ASSERT_TRUE(opens([] { key("Return"); })) << "Are you sure you want to convert this quote to an order?";
    key("Return"); // Yes
    ASSERT_TRUE(waitForPixel(at::firstLine, highlight)) << "order entry opens with the quote's line";
    click(at::saveAndClose);
    ASSERT_TRUE(waitForPixel(at::firstLine, highlight, true)) << "order entry has closed";
    EXPECT_EQ(lines(), std::vector<std::string>{"1|0|20"}) << output();
    click(at::cancelQuote);
    ASSERT_TRUE(waitForPixel(at::skuSearch, white, true)) << "the quote screen has closed";

    pickAda();
    EXPECT_TRUE(waitForPixel(at::firstUnshipped, highlight)) << "the unshipped line is listed";

    // The fulfilment dialog on the same database: the order is chosen, its line shipped, OK.
    using namespace realdisplay;
    const std::string layoutFile = (home.root() / "layout.txt").string();
    const std::string programOutput = (home.root() / "fulfilment.out").string();
    Program program;
    ASSERT_TRUE(program.start({CORVANTA_FULFILMENT_PROGRAM, data().string(), layoutFile},
                              sdlProgramSettings(xvfb.display, home.root().string()), programOutput));
    Layout layout;
    auto active = [](const std::string& title) {
        return [title](const Layout& l) { return l.texts.count("active") && l.texts.at("active") == title; };
    };
    ASSERT_TRUE(waitForLayout(program, layoutFile, layout, [&](const Layout& l) {
        return active("Order Fullfilment")(l) && l.shown("ship.select");
    })) << readFile(programOutput + ".err");
    ASSERT_TRUE(clickOn(layout.boxes["ship.select"]));
    ASSERT_TRUE(waitForLayout(program, layoutFile, layout,
                              [&](const Layout& l) { return active("Sales Order Selection")(l) && l.shown("picker.select"); }));
    ASSERT_TRUE(clickOn(layout.boxes["picker.select"]));
    ASSERT_TRUE(waitForLayout(program, layoutFile, layout, [&](const Layout& l) {
        return active("Order Fullfilment")(l) && l.texts.count("ship.rows") && l.texts.at("ship.rows") == "1";
    }));
    ASSERT_TRUE(clickOn(layout.boxes["ship.quantity"]));
    ASSERT_TRUE(xdotool({"type", "--delay", "60", "1"}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(clickOn(layout.boxes["ship.ok"]));
    EXPECT_EQ(program.wait(std::chrono::seconds(30)), 0) << readFile(programOutput + ".err");
    EXPECT_EQ(readFile(programOutput), "result=1\n");
    EXPECT_EQ(lines(), std::vector<std::string>{"1|1|19"}) << "shipped, and the unit left stock once";

    pickAda();
    EXPECT_TRUE(waitForPixel(at::firstUnshipped, highlight, true)) << "the shipped line is no longer listed";
    corvanta->stop();
}

} // namespace
