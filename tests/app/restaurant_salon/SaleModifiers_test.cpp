// "Add Modifier to Item" on the restaurant's sale screen through the modifier selection (the hook the
// area's install function fills): one modifier chosen three times gives three modifier lines under
// the chosen line, each counted once per unit; a modifier line cannot take modifiers of its own, and
// a cancelled selection changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/restaurant_salon/App_ModifierSelectionDialog.h"
#include "app/restaurant_salon/RestaurantSalonLayer.h"
#include "app/sale/SaleDatabaseTest.h"
#include "app/sale/SaleHooks.h"
#include "app/sale/SaleScreenTest.h"
#include "records/Category.h"
#include "records/Modifier.h"
#include "support/HookGuard.h"

using namespace saletest;

namespace {

class SaleModifiers : public SaleScreenFixture<SaleDatabaseTest> {
protected:
    void prepare() override {
        SaleDatabaseTest::prepare();
        installRestaurantSalonLayer();
        GetSoftware()->SetEdition(u"VelRestaurant");
        ann = addCustomer(u"Ann", 0);
        addProduct(u"BURGER", u"Burger", 9.00);
        Category category;
        category.CategoryType = u"MODIFIER";
        category.Name = u"Extras";
        kelString error;
        ASSERT_EQ(category.Save(error), 1) << u8(error);
        Modifier modifier;
        modifier.CategoryID = category.keluid;
        modifier.Name = u"Bacon";
        modifier.Price = 1.5;
        ASSERT_EQ(modifier.Save(error), 1) << u8(error);
    }
    static App_ModifierSelectionDialog* dialog() { return open<App_ModifierSelectionDialog>(); }
    static void clickAtCentre(const kelRect& r) {
        ASSERT_GT(r.width, 0);
        hl::AdvanceInputTime(1000);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }

    corvanta::test::HookGuard<SaleHooks> hooks{saleHooks()};
    kelString ann;
};

TEST_F(SaleModifiers, OneModifierChosenThreeTimesGivesThreeModifierLines) {
    ASSERT_EQ(sale().StartNewOrder(u"Delivery", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"BURGER", 2), 1);
    then([] { clickAtCentre(dialog()->categoryMenu.getItemBounds(0)); });
    for (int i = 0; i < 3; ++i)
        then([] { clickAtCentre(dialog()->availableModifiers.getItemBounds(0)); });
    then([] { click(dialog()->okButton); });
    command(App_Sale::addModifierCommand);
    EXPECT_EQ(ticketLines(), (std::vector<std::string>{"Burger x2 @9.00", "+ Bacon x1 @1.50", "+ Bacon x1 @1.50",
                                                       "+ Bacon x1 @1.50"}));
    // Each modifier once per unit of the line.
    EXPECT_EQ(status, "Balance: 27.00");
    EXPECT_EQ(sale().IsChanged(), 1);

    // A modifier line takes no modifiers.
    sale().ticket.setSelectedIndex(2);
    hl::ClearMessageBoxRecords();
    command(App_Sale::addModifierCommand);
    EXPECT_EQ(boxes(), "Nothing selected.: Please select a non-modifier item in order to add a modifier to it");

    // Saved, each modifier is an option of the line.
    usePdfPrinters();
    ASSERT_EQ(sale().StoreOrder(1), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderDetailOption").toInt64(), 3);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT OptionsPricePerUnit FROM OrderDetail").toDouble(), 4.5);
}

TEST_F(SaleModifiers, ACancelledSelectionLeavesTheLineAsItWas) {
    ASSERT_EQ(sale().StartNewOrder(u"Delivery", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"BURGER", 1), 1);
    sale().ticket.setSelectedIndex(0);
    then([] { click(dialog()->cancelButton); });
    command(App_Sale::addModifierCommand);
    EXPECT_EQ(ticketLines(), (std::vector<std::string>{"Burger x1 @9.00"}));
    EXPECT_EQ(status, "Balance: 9.00");
}

} // namespace
