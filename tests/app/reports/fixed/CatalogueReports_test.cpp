// The product costing report (costing rows summed per product name and price) and the product
// inventory report (every product, lowest stock first, figures as stored).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/reports/ReportTest.h"
#include "app/reports/fixed/CatalogueReports.h"
#include "records/ProductCosting.h"

using namespace reporttest;

namespace {

// These tests save products and costing rows through the record classes, open a report on the
// fixture's frame inside run(), and compare the Shown it returns with the expected headings and
// columns. The costing test needs its ProductCosting rows saved before the report runs, while the
// inventory test works on products alone. Both check whole columns, so an extra, a missing or a
// misplaced row fails as surely as a wrong figure.
class CatalogueReports : public ReportTest {
protected:
    static void costing(const kelString& product, const char16_t* description, double cost) {
        ProductCosting c;
        c.ProductID = product;
        c.Description = description;
        c.Quantity = 1;
        c.Cost = cost;
        kelString error;
        EXPECT_EQ(c.Save(error), 1) << u8(error);
    }
};

} // namespace

TEST_F(CatalogueReports, CostingRowsAreSummedPerProductNameAndPrice) {
    // Two products with different keys share the name Cake and the price 12.50, so they must merge
    // into one row: 1.25 + 2.50 + 0.75 = 4.50.
    const kelString cake = addProduct(u"CAKE", u"Cake", 12.5);
    const kelString otherCake = addProduct(u"CAKE-2", u"Cake", 12.5);
    const kelString bread = addProduct(u"BREAD", u"Bread", 3);
    addProduct(u"SALT", u"Salt", 1);
    costing(cake, u"Flour", 1.25);
    costing(cake, u"Eggs", 2.5);
    costing(otherCake, u"Sugar", 0.75);
    costing(bread, u"Flour", 0.5);
    const Shown shown = run([&] { ShowProductCostingReport(frame.get()); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.header[0], std::vector<std::string>{"PRODUCT COSTING REPORT"});
    EXPECT_EQ(shown.header[2], (std::vector<std::string>{"Product Name", "Price", "Cost"}));
    EXPECT_EQ(shown.column("productname"), (std::vector<std::string>{"Bread", "Cake"})) << "no costing rows, no row";
    EXPECT_EQ(shown.column("productprice"), (std::vector<std::string>{"3.00", "12.50"}));
    EXPECT_EQ(shown.column("cost"), (std::vector<std::string>{"0.50", "4.50"}));
}

TEST_F(CatalogueReports, TheInventoryListsLowestStockFirstWithDeactivatedProducts) {
    // The stocks 50, 3 and 10 are saved in an order that matches neither the expected one nor
    // ascending names, so only sorting by stock gives Scarce, Retired, Plenty.
    addProduct(u"A", u"Plenty", 1, 50);
    addProduct(u"B", u"Scarce", 1, 3);
    const kelString retired = addProduct(u"C", u"Retired", 1, 10);
    ASSERT_EQ(DeactivateRecordRows(u"Product", retired), 1);
    const Shown shown = run([&] { ShowProductInventoryReport(frame.get()); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.header[2], (std::vector<std::string>{"Name", "InitialInventory", "MinimumInventory",
                                                         "MaximumInventory", "CurrentInventory"}));
    EXPECT_EQ(shown.column("Name"), (std::vector<std::string>{"Scarce", "Retired", "Plenty"}));
    // The expected text is read back from the database, so the check holds the report to the
    // stored form and not to a number format.
    SqlStatement stored(kelString(u"SELECT CurrentInventory FROM Product WHERE Name = 'Scarce'"));
    EXPECT_EQ(shown.column("CurrentInventory")[0], u8(scalar(stored))) << "as stored";
}
