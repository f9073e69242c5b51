// A product with an option set added on the sale screen through the catalogue area's option selection
// (the hook its install function fills): the ticked options become option lines under the product
// line and price it per unit, and a cancelled selection adds nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/inventory/InventoryLayer.h"
#include "app/inventory/ProductOptionsDialog.h"
#include "app/sale/SaleDatabaseTest.h"
#include "app/sale/SaleHooks.h"
#include "app/sale/SaleScreenTest.h"
#include "records/ProductOption.h"
#include "support/HookGuard.h"

using namespace saletest;

namespace {

class SaleOptions : public SaleScreenFixture<SaleDatabaseTest> {
protected:
    void prepare() override {
        SaleDatabaseTest::prepare();
        installInventoryLayer();
        GetSoftware()->SetEdition(u"VelJewelry");
        ann = addCustomer(u"Ann", 0);
        addProduct(u"PIZZA", u"Pizza", 8.00, 10, [](Product& p) { p.ProductOption = u"Pizza Options"; });
        for (const auto& [name, price] : {std::pair{u"Cheese", 1.00}, {u"Olives", 0.50}}) {
            ProductOption option;
            option.ProductOptionName = u"Pizza Options";
            option.GroupName = u"Toppings";
            option.OptionName = name;
            option.OptionPrice = price;
            option.IsMultiSelect = true;
            option.IsDefaultSelection = true;
            kelString error;
            EXPECT_EQ(option.Save(error), 1) << u8(error);
        }
    }

    corvanta::test::HookGuard<SaleHooks> hooks{saleHooks()};
    kelString ann;
};

TEST_F(SaleOptions, TwoTickedOptionsBecomeOptionLinesAndPriceTheLinePerUnit) {
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    std::string title;
    then([&] {
        auto* d = open<ProductOptionsDialog>();
        ASSERT_NE(d, nullptr);
        title = u8(d->getTitle());
        click(d->getOkButton());
    });
    ASSERT_EQ(sale().AddProductBySku(u"PIZZA", 2), 1);
    EXPECT_EQ(title, "Product Option Selection");
    // The layer reads the options latest first.
    EXPECT_EQ(ticketLines(), (std::vector<std::string>{"Pizza x2 @8.00", "+ Olives x1 @0.50", "+ Cheese x1 @1.00"}));
    EXPECT_EQ(status, "Balance: 19.00");

    ASSERT_EQ(sale().StoreOrder(1), 1);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT OptionsPricePerUnit FROM OrderDetail").toDouble(), 1.5);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderDetailOption").toInt64(), 2);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT OrderTotal FROM OrderHeader").toDouble(), 19.0);
    // Loaded again, the options stand under their line.
    EXPECT_EQ(ticketLines(), (std::vector<std::string>{"Pizza x2 @8.00", "+ Olives x1 @0.50", "+ Cheese x1 @1.00"}));
}

TEST_F(SaleOptions, ACancelledSelectionAddsNoLine) {
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    then([] { click(open<ProductOptionsDialog>()->getCancelButton()); });
    EXPECT_EQ(sale().AddProductBySku(u"PIZZA", 1), 0);
    EXPECT_EQ(sale().ticket.getLineCount(), 0);
    EXPECT_EQ(sale().IsChanged(), 0);
}

} // namespace
