// The restaurant's sale screen: the stock categories in their sort order with their products as item
// buttons, a pressed item becoming a line of that category, the actions menu without and with the
// order look-ups, and the dialog's status line naming the order type as given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaleDatabaseTest.h"
#include "SaleScreenTest.h"
#include "app/sale/App_SaleDialog.h"
#include "app/shell/search/OrderSearchDialog.h"
#include "records/Category.h"

using namespace saletest;

namespace {

// Builds a small restaurant for each test and drives a real App_SaleDialog over it. A test queues
// steps with then(), and they run while NewOrder keeps the dialog open; the last step closes it,
// so NewOrder returns and the test can check the locals its steps filled in.
class SaleRestaurant : public SaleScreenFixture<SaleDatabaseTest> {
protected:
    void prepare() override {
        SaleDatabaseTest::prepare();
        GetSoftware()->SetEdition(u"VelRestaurant");
        ann = addCustomer(u"Ann", 0);
        // Drinks is saved before Mains but sorts after it, so position 0 in the menu shows the
        // sort order and not the order of saving. Extras has the lowest number, 0, and would come
        // first if MODIFIER categories were listed.
        drinks = addCategory(u"Drinks", u"STOCK", 2);
        mains = addCategory(u"Mains", u"STOCK", 1);
        addCategory(u"Extras", u"MODIFIER", 0);
        // The lambdas read drinks and mains, so both categories must be saved before the products.
        addProduct(u"COLA", u"Cola", 2.5, 10, [this](Product& p) { p.CategoryID = drinks; });
        addProduct(u"STEAK", u"Steak", 21, 10, [this](Product& p) {
            p.CategoryID = mains;
            p.SortOrder = 2;
        });
        addProduct(u"SOUP", u"Soup", 6, 10, [this](Product& p) {
            p.CategoryID = mains;
            p.SortOrder = 1;
        });
    }
    static kelString addCategory(const char16_t* name, const char16_t* type, int32_t sortOrder) {
        Category category;
        category.Name = name;
        category.CategoryType = type;
        category.SortOrder = sortOrder;
        kelString error;
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_EQ(category.Save(error), 1) << u8(error);
        return category.keluid;
    }
    // A click in the middle of a rectangle of the open window.
    static void clickOn(const kelRect& r) {
        ASSERT_GT(r.width, 0) << "not shown";
        hl::AdvanceInputTime(1000);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    static void answer(std::initializer_list<int> answers) {
        std::vector<int> queue(answers);
        // The script keeps its own copy of the answers, as it is called after this function has
        // returned. Only yes/no boxes use up an answer; other boxes, and questions after the last
        // answer, get their default button.
        hl::ScriptMessageBoxAnswer([queue, at = size_t{0}](const hl::MessageBoxRecord& box) mutable {
            if ((box.type & 0xF) != MB_YESNO || at >= queue.size()) return box.defaultButton;
            return queue[at++];
        });
    }

    kelString ann, drinks, mains;
};

TEST_F(SaleRestaurant, ACategoryShowsItsProductsAndAPressedItemBecomesALineOfIt) {
    App_SaleDialog dialog;
    App_Sale& panel = dialog.sale;
    kelString key;
    int32_t categories = 0, items = 0;
    std::vector<std::string> lines;
    std::string category, balance;
    // The first item is the first by sort order, Mains; its first item Soup.
    then([&] {
        categories = panel.categoriesMenu.getItemCount();
        clickOn(panel.categoriesMenu.getItemBounds(0));
    });
    then([&] {
        items = panel.itemButtons.getItemCount();
        clickOn(panel.itemButtons.getItemBounds(0));
    });
    then([&] {
        for (int32_t i = 0; i < panel.ticket.getLineCount(); ++i)
            lines.push_back(u8(panel.ticket.getDescription(i)));
        category = u8(panel.ticket.getCategory(0));
        balance = u8(dialog.statusLabel.getText());
        // Queued before the click, since the question about the unsaved line comes up while the
        // dialog is closing.
        answer({IDNO});
        click(dialog.closeButton);
    });
    dialog.NewOrder(frame.get(), u"Delivery", key, ann);
    EXPECT_EQ(categories, 2) << "stock categories only";
    EXPECT_EQ(items, 2) << "Soup and Steak of Mains";
    EXPECT_EQ(lines, (std::vector<std::string>{"Soup"}));
    EXPECT_EQ(category, u8(mains));
    EXPECT_EQ(balance, "Balance: 6.00");
}

TEST_F(SaleRestaurant, TheOrderLookUpsLeaveTheActionsMenuAndComeBackAtItsEnd) {
    App_SaleDialog dialog;
    App_Sale& panel = dialog.sale;
    EXPECT_EQ(panel.actionsMenu.getItemCount(), 14);
    dialog.DisableOrderLookup();
    // Two of the 14 entries are look-ups, so 14 - 2 = 12 stay.
    EXPECT_EQ(panel.actionsMenu.getItemCount(), 12);
    panel.SetOrderLookupEnabled(1);
    EXPECT_EQ(panel.actionsMenu.getItemCount(), 14);
    // The last item is "Select Order": the order search opens.
    bool searched = false;
    kelString key;
    then([&] { clickOn(panel.actionsMenu.getItemBounds(13)); });
    then([&] {
        // Cancelling the search gives the sale dialog its turn back, so the next step can press
        // its close button.
        searched = open<OrderSearchDialog>() != nullptr;
        if (searched) click(open<OrderSearchDialog>()->GetCancelButton());
    });
    then([&] { click(dialog.closeButton); });
    dialog.NewOrder(frame.get(), u"Delivery", key, ann);
    EXPECT_TRUE(searched);
}

TEST_F(SaleRestaurant, TheDialogsStatusLineNamesTheTypeAsGivenWhileTheOrderIsForPickup) {
    App_SaleDialog dialog;
    kelString key;
    std::string line, type;
    then([&] {
        line = u8(dialog.statusLabel.getText());
        type = u8(dialog.sale.GetOrderType());
        click(dialog.closeButton);
    });
    // Nothing is stored, so NewOrder returns 0. Without a line on the ticket the status line holds
    // the order type text where the balance would stand.
    EXPECT_EQ(dialog.NewOrder(frame.get(), u"Takeaway", key, ann), 0);
    EXPECT_EQ(line, "Takeaway Order Entry");
    EXPECT_EQ(type, "Pickup");
}

} // namespace
