// The retail home panel: its touch buttons clicked as a clerk clicks them, "Checkout" starting a
// pickup order without customer, the refund with its right, and the price and stock look-ups by SKU
// over a real Product table.
#include "DashboardTest.h"

#include "app/dashboards/App_Dashboard_Pos.h"
#include "gui/controls/kelGetStringDialog.h"

using namespace dashboardtest;

namespace {

// Fixture for the retail panel with one saved product. Its price 2.5 and stock 3.7 are chosen so
// that the boxes show the formatting: 2.50 and 3.
class RetailPanelTest : public DashboardTest {
protected:
    void prepare() override {
        DashboardTest::prepare();
        GetSoftware()->SetEdition(u"VelRetail");
        logInAsAdministrator();
        Product product;
        product.Name = u"Silver Chain";
        product.Sku = u"CHAIN-1";
        product.CategoryID = u"CHAINS";
        product.Price = 2.5;
        product.CurrentInventory = 3.7;
        kelString error;
        ASSERT_EQ(product.Save(error), 1) << u8(error);
    }
    static void clickTask(App_Dashboard_Pos& panel, const char16_t* command) {
        kelButtonGrid& grid = panel.GetTaskButtons();
        // The bounds come from the last painting, so this helper works only inside a step, once
        // the panel is on screen.
        const kelRect r = grid.getItemBounds(grid.indexOfKey(command));
        // A failed ASSERT leaves this helper only, not the test: no click is sent, and the next
        // step then fails because no question is open.
        ASSERT_GT(r.width, 0) << u8(kelString(command)) << " was not painted";
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Types the SKU into the look-up question that is open and presses Enter (empty: Cancel).
    static void answerSku(const std::u16string& sku, const char* title) {
        auto* ask = open<kelGetStringDialog>();
        ASSERT_NE(ask, nullptr) << boxes();
        EXPECT_EQ(u8(ask->getTitle()), title);
        // Cancel must end the look-up silently; the caller proves it by finding no further box.
        if (sku.empty()) {
            click(ask->getCancelButton());
            return;
        }
        typeInto(ask->entryField, sku);
        press(VK_RETURN);
    }
};

} // namespace

TEST_F(RetailPanelTest, TheProductBoxShowsThePriceWithTwoDecimalsAndTheStockWhole) {
    struct Case {
        double price, stock;
        bool priceFirst;
        std::string text;
    };
    // The stock is cut toward zero: -3.7 gives -3, where rounding down would give -4, and 0.2
    // gives 0. The price is rounded, so 19.995 becomes 20.00. The flag swaps the two blocks and
    // leaves the name first.
    const Case cases[] = {
        {2.5, 3.7, true, "Product Name:\n     Ring\n\nPrice Per Unit:\n     2.50\n\nAvailable Quantity:\n     3"},
        {2.5, -3.7, true, "Product Name:\n     Ring\n\nPrice Per Unit:\n     2.50\n\nAvailable Quantity:\n     -3"},
        {19.995, 0.2, false, "Product Name:\n     Ring\n\nAvailable Quantity:\n     0\n\nPrice Per Unit:\n     20.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(u8(App_Dashboard_Pos::ProductInformation(u"Ring", c.price, c.stock, c.priceFirst)), c.text);
}

TEST_F(RetailPanelTest, PriceAndInventoryCheckLookTheSkuUp) {
    App_Dashboard_Pos panel;
    // Steps are queued here and run in order by runHosted. They come in pairs: a click that opens
    // the modal question, then the step that answers it while it is open.
    step([&] { clickTask(panel, u"PriceCheck"); });
    step([&] { answerSku(u"CHAIN-1", "Price Check..."); });
    step([&] { clickTask(panel, u"InventoryCheck"); });
    step([&] { answerSku(u"CHAIN-1", "Inventory Check..."); });
    step([&] { clickTask(panel, u"PriceCheck"); });
    step([&] { answerSku(u"NO-SUCH-SKU", "Price Check..."); });
    step([&] { clickTask(panel, u"InventoryCheck"); });
    step([&] { answerSku(u"", "Inventory Check..."); });
    runHosted(panel);
    // Four look-ups leave three boxes, joined by " | " as title and text. The price check puts the
    // price first, the inventory check the stock; the unknown SKU gives a box without title and
    // the cancelled question none.
    EXPECT_EQ(boxes(), "Product Information: Product Name:\n     Silver Chain\n\nPrice Per Unit:\n     2.50\n\nAvailable "
                       "Quantity:\n     3 | Product Information: Product Name:\n     Silver Chain\n\nAvailable "
                       "Quantity:\n     3\n\nPrice Per Unit:\n     2.50 | : Unable to lookup the product for the entered "
                       "Sku ");
}

TEST_F(RetailPanelTest, CheckoutStartsAPickupOrderWithoutCustomerAndTheTasksOpenTheirScreens) {
    App_Dashboard_Pos panel;
    // The scripted answer of the refund screen: confirmed, with the customer and amount that the
    // saved Refund row is checked against.
    screens.refund = {true, u"99999999", u"Cash", u"4.00", u""};
    // Each screen a task opens is closed before the next click.
    for (const char16_t* task :
         {u"ViewCreateOrder", u"CustomerReturnsWithReceipt", u"CustomerReturnsNoReceipt", u"Layaway", u"CustomerRefund"})
        step([&, task] { clickTask(panel, task); });
    // The login belongs inside the step: outside it would take effect before the queued clicks
    // above, which need the administrator.
    step([&] {
        logIn(u"EMP-1", u"clerk", {u"ViewOrders"});
        clickAt(5, 5); // elsewhere first: two clicks on one button would be a double click
        clickTask(panel, u"CustomerRefund");
    });
    runHosted(panel);
    // "refundEntry:" appears once although the task was clicked twice, so the missing right is
    // refused before the screen opens. The pickup order ends in an empty customer.
    EXPECT_EQ(opened, (std::vector<std::string>{"newOrder:Pickup:", "returnsWithReceipt", "returnsNoReceipt", "layaway",
                                                "refundEntry:"}));
    EXPECT_EQ(count(u"Refund"), 1) << "the confirmed refund is saved";
    EXPECT_EQ(u8(scalar(u"SELECT CustomerID FROM Refund")), "99999999");
    EXPECT_EQ(boxes(), "Not Authorized: You are not authorized to issue refunds.");
    kelString key;
    EXPECT_EQ(panel.GetSelectedCustomer(key), 0) << "without a host";
}
