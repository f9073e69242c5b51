// A new shop sets up its catalogue and sells from it, on the real program: corvanta in the retail
// edition on fresh data under an X server of the test's own (Xvfb), with and without a window manager,
// driven by xdotool. QWOLT logs in; "Inventory" > "Product Setup" of the menu bar opens the product
// editor; a category is added, a product typed (SKU, name, price, cost) with that category and
// saved; its received stock gets 3 units from a supplier added on the spot; the sale screen sells one.
// Without a window manager the editor and the sale screen, as tall as the screen, stand below the menu
// bar with the frame the program draws round them in sight.
// Nothing is written into the database but through the screens. SQLite then holds the product with
// its stock of 2, the receipt, and the settled order; the menu bar is back over the frame after every
// dialog and opens the editor again.
//
// A new shop has no payment methods yet (their setup comes with the administration panel), so the
// sale is settled as a gift: a discount of 100 % leaves nothing to pay.
//
// Points are clicked relative to the window they belong to (found by its title), so that a window
// manager's frames move nothing; each step waits for the window it needs.
#include "ProgramWindows.h"

namespace {

using namespace frametest;

class CatalogueOnXTest : public ProgramOnXTest {
protected:
    // "Inventory" > "Product Setup" of the frame's menu bar, which lies over the frame's top.
    Window openEditor(const Window& frame) {
        choose(frame, 30, 9, 66, 31);
        return ready("Product Setup");
    }
    // A click on the point given from the window's left and bottom edges.
    static void clickFromBottom(const Window& w, const int (&point)[2]) { click(w, point[0], w.height - point[1]); }
    // A window as tall as the screen, without a window manager: it stands below the frame's menu bar
    // (20 pixels) with the frame the program draws round it whole on the screen: the title band above
    // it (blue, 26 pixels with the border) and the close box's red at the band's right end. Empty when
    // so (or under a window manager, which places its own frame), else what is not.
    std::string framedBelowTheMenuBar(const Window& frame, const Window& w) {
        if (withOpenbox()) return "";
        if (w.y < frame.y + 20 + 26) return w.name + " starts at " + std::to_string(w.y) + ", under the bar";
        if (w.y + w.height > 800) return w.name + " runs off the screen's foot";
        const Rgb band = pixel(w, w.width / 2, -12);
        if (band.b < band.r + 60) return w.name + " has no title band in sight";
        const Rgb close = pixel(w, w.width - 12, -19);
        if (close.r < 150 || close.g > 120) return w.name + " has no close box in sight";
        return "";
    }
};

// Points of the windows, relative to each window's own top-left corner.
namespace at {
// The frame (its menu bar over the top) and the retail home panel below it.
constexpr int checkout[] = {185, 350};
// The product editor; its foot (Add Category, Save, Close) from its bottom edge, which stops where the
// screen does.
constexpr int addCategoryFromBottom[] = {105, 178};
constexpr int categoryList[] = {410, 98};
constexpr int firstCategory[] = {380, 126};
constexpr int skuField[] = {410, 130};
constexpr int nameField[] = {490, 192};
// The prices panel, in the editor as tall as the screen under a window manager; without one the editor
// stands below the menu bar, 46 pixels shorter, of which the panels above the prices give up 22.
constexpr int priceField[] = {595, 407};
constexpr int costField[] = {595, 500};
constexpr int pricesRiseWithoutManager = 22;
constexpr int productInventory[] = {567, 220};
constexpr int saveFromBottom[] = {932, 37};
constexpr int closeFromBottom[] = {1028, 37};
// "Category Setup".
constexpr int saveCategory[] = {356, 106};
// "Product Inventory" and the entry of a receipt.
constexpr int addItem[] = {717, 32};
constexpr int closeInventory[] = {717, 461};
constexpr int newSupplier[] = {450, 22};
constexpr int quantityField[] = {350, 50};
constexpr int costPerUnitField[] = {350, 76};
// "Supplier Setup".
constexpr int supplierName[] = {328, 74};
constexpr int saveAndCloseSupplier[] = {268, 319};
// The sale screen, whose lower part keeps its place from the screen's bottom edge.
constexpr int discountOrderFromBottom[] = {856, 233};
constexpr int walkInCustomerFromBottom[] = {137, 86};
constexpr int saveAndCloseOrderFromBottom[] = {1048, 38};
} // namespace at

TEST_P(CatalogueOnXTest, ANewShopSetsUpAProductReceivesItsStockAndSellsOne) {
    corvanta::test::CorvantaProgram corvanta(CORVANTA_PROGRAM, xvfb.display, home.root(),
                                             {"CORVANTA_EDITION=VelRetail", "CUPS_SERVER=127.0.0.1:9"});
    ASSERT_TRUE(corvanta.started());
    Window frame = named("VelRetail", 60);
    ASSERT_FALSE(frame.id.empty()) << output();
    // The login card is white around its form.
    ASSERT_TRUE(waitFor([&] { return pixel(frame, 6, 384) == Rgb{255, 255, 255}; })) << output();
    ASSERT_TRUE(focused(frame));
    // The warning that nothing is set up yet; Enter takes it away.
    ASSERT_FALSE(opens([] {
                     type("QWOLT");
                     key("Return");
                 }).id.empty())
        << output();
    key("Return");
    ASSERT_TRUE(waitFor([&] { return pixel(frame, 6, 384) != Rgb{255, 255, 255}; })) << "the main card";
    // The menu bar lies over the frame's top: white, and the cards below it.
    EXPECT_EQ(pixel(frame, 200, 8), (Rgb{255, 255, 255}));

    Window editor = openEditor(frame);
    ASSERT_FALSE(editor.id.empty()) << "the product editor opens from the menu bar\n" << output();
    // While the editor is open the frame's menu bar is not over it.
    EXPECT_NE(pixel(editor, 200, 8), (Rgb{255, 255, 255}));
    EXPECT_EQ(framedBelowTheMenuBar(frame, editor), "");

    Window categories = opens([&] { clickFromBottom(editor, at::addCategoryFromBottom); });
    ASSERT_EQ(categories.name, "Category Setup");
    type("Rings");
    click(categories, at::saveCategory[0], at::saveCategory[1]);
    ASSERT_TRUE(gone("Category Setup"));

    choose(editor, at::categoryList[0], at::categoryList[1], at::firstCategory[0], at::firstCategory[1]);
    click(editor, at::skuField[0], at::skuField[1]);
    type("OPAL-1");
    click(editor, at::nameField[0], at::nameField[1]);
    type("Opal ring");
    const int rise = withOpenbox() ? 0 : at::pricesRiseWithoutManager;
    click(editor, at::priceField[0], at::priceField[1] - rise);
    type("25.00");
    click(editor, at::costField[0], at::costField[1] - rise);
    type("10.00");
    ASSERT_FALSE(opens([&] { clickFromBottom(editor, at::saveFromBottom); }).id.empty()) << "Successfully Saved!";
    key("Return");
    EXPECT_EQ(rows(u"SELECT Sku, Name, Price, ProductCost, CurrentInventory FROM Product"),
              std::vector<std::string>{"OPAL-1|Opal ring|25|10|0"});

    // The stored product's received stock: a supplier added from the entry, then 3 units.
    click(editor, at::productInventory[0], at::productInventory[1]);
    Window stock = ready("Product Inventory");
    ASSERT_FALSE(stock.id.empty());
    click(stock, at::addItem[0], at::addItem[1]);
    Window entry = ready("Product Inventory Item");
    ASSERT_FALSE(entry.id.empty()) << "the entry of a receipt, by its title";
    click(entry, at::newSupplier[0], at::newSupplier[1]);
    Window suppliers = ready("Supplier Setup");
    ASSERT_FALSE(suppliers.id.empty());
    click(suppliers, at::supplierName[0], at::supplierName[1]);
    type("Gem Traders");
    click(suppliers, at::saveAndCloseSupplier[0], at::saveAndCloseSupplier[1]);
    ASSERT_TRUE(gone("Supplier Setup"));
    click(entry, at::quantityField[0], at::quantityField[1]);
    type("3");
    click(entry, at::costPerUnitField[0], at::costPerUnitField[1]);
    type("9.5");
    key("Return");
    EXPECT_TRUE(waitFor([&] { return rows(u"SELECT CurrentInventory FROM Product") == std::vector<std::string>{"3"}; }))
        << "the receipt raises the stock at once";
    click(stock, at::closeInventory[0], at::closeInventory[1]);
    ASSERT_TRUE(gone("Product Inventory"));
    clickFromBottom(editor, at::closeFromBottom);
    ASSERT_TRUE(gone("Product Setup"));
    EXPECT_TRUE(waitFor([&] { return pixel(frame, 200, 8) == Rgb{255, 255, 255}; }, 10)) << "the menu bar is back";

    // The sale: the product by its SKU, a discount of 100 %, the walk-in customer, Save and Close.
    Window sale = opens([&] { click(frame, at::checkout[0], at::checkout[1]); });
    ASSERT_EQ(sale.name, "New Order") << output();
    EXPECT_EQ(framedBelowTheMenuBar(frame, sale), "");
    type("OPAL-1");
    key("Return");
    key("Return");
    ASSERT_EQ(opens([&] { clickFromBottom(sale, at::discountOrderFromBottom); }).name,
              "Please enter the discount rate...");
    type("100");
    ASSERT_FALSE(opens([] { key("Return"); }).id.empty()) << "Are you sure you want to discount the order by 100% ?";
    key("Return");
    clickFromBottom(sale, at::walkInCustomerFromBottom);
    // "Print receipt now?": No.
    ASSERT_FALSE(opens([&] { clickFromBottom(sale, at::saveAndCloseOrderFromBottom); }).id.empty());
    key("Tab");
    key("Return");
    EXPECT_TRUE(waitFor([&] {
        return rows(u"SELECT NativeID, OrderStatus, CustomerID, OrderTotal FROM OrderHeader") ==
               std::vector<std::string>{"1|Settled|99999999|0"};
    })) << output();
    EXPECT_EQ(rows(u"SELECT p.Sku, p.CurrentInventory, c.Name FROM Product p JOIN Category c ON c.keluid = p.CategoryID"),
              std::vector<std::string>{"OPAL-1|2|Rings"});
    EXPECT_EQ(rows(u"SELECT i.Quantity, i.Cost, s.Name FROM ProductInventory i JOIN Supplier s ON s.keluid = i.SupplierID"),
              std::vector<std::string>{"3|9.5|Gem Traders"});
    EXPECT_EQ(rows(u"SELECT Sku, ShippedQuantity FROM OrderDetail"), std::vector<std::string>{"OPAL-1|1"});

    // Back on the main card the menu bar opens the editor again.
    ASSERT_TRUE(gone("New Order"));
    EXPECT_TRUE(waitFor([&] { return pixel(frame, 200, 8) == Rgb{255, 255, 255}; }, 10)) << "the menu bar is back";
    editor = openEditor(frame);
    ASSERT_FALSE(editor.id.empty()) << "the editor opens again";
    clickFromBottom(editor, at::closeFromBottom);
    ASSERT_TRUE(gone("Product Setup"));
    corvanta.stop();
}

INSTANTIATE_TEST_SUITE_P(Desktop, CatalogueOnXTest, ::testing::Values(false, true), desktopName);

} // namespace
