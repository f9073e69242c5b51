// The reports over the database of the previous release once this release has started on it: its
// order's lines, stored without their discount shares, count their discount from their rate, before
// and after the writes a shop makes on such an order (its lines credited to an employee from the sale
// screen, a payment on it taken back, which writes its header back), and the order is then saved again as
// any other. On both engines.
#include <gtest/gtest.h>

#include "app/reports/TotalsQueries.h"
#include "records/OrderDatabaseTest.h"
#include "records/PreviousReleaseDatabase.h"

namespace {

class PreviousReleaseReportsTest : public recordtest::OnPreviousReleaseDatabase<recordtest::OrderDatabaseTest> {
protected:
    void expectOldFigures(const char* after) {
        const SalesFigures figures = QuerySalesFigures(orderDay, orderDay, {}, {}, {});
        EXPECT_NEAR(figures.sales, oldSales, 0.001) << after;
        EXPECT_NEAR(figures.discount, oldDiscount, 0.001) << after;
        EXPECT_NEAR(figures.tax, oldTax, 0.001) << after;
        EXPECT_NEAR(figures.withTaxes(), oldSales - oldDiscount + oldTax, 0.001) << after;
    }
};

TEST_F(PreviousReleaseReportsTest, AnOldOrdersDiscountCountsFromItsRateThroughTheWritesOfItsRows) {
    loggedInKey = cashier;
    makePreviousReleaseDatabase(ann);
    if (HasFatalFailure()) return;
    upgradeAsTheStartUpDoes();
    if (HasFatalFailure()) return;
    expectOldFigures("the upgrade");

    kelString error;
    ASSERT_EQ(1, OrderDetail::SetEmployeeForOrder(oldOrder, u"EMPLOYEE-7", error)) << error;
    expectOldFigures("its lines credited to an employee");
    OrderPayment paid;
    paid.CustomerID = ann;
    paid.OrderID = oldOrder;
    paid.PaymentType = u"Cash";
    paid.PaymentAmount = 10;
    ASSERT_EQ(1, paid.Save(error)) << error;
    ASSERT_EQ(1, OrderPayment::RemoveWithBalance(paid.keluid, error)) << error;
    expectOldFigures("a payment on it taken back");
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderDetail WHERE DiscountAmount IS NULL").toUtf8(), "2");
    EXPECT_NEAR(number(u"OrderHeader", oldOrder, u"PaymentsTotal"), 0, 0.001);
    // Both writes moved the revision from nothing: 2, a number.
    EXPECT_NEAR(number(u"OrderHeader", oldOrder, u"Revision"), 2, 0.001);
    if (!onMariaDb()) {
        EXPECT_EQ(scalar(u"SELECT typeof(Revision) FROM OrderHeader").toUtf8(), "integer");
    }

    // Loaded as the sale screen loads it and saved again: stored, with the discount the reports counted.
    OrderHeader loaded;
    ASSERT_EQ(1, loaded.FindByKeluid(oldOrder));
    std::vector<OrderPayment> payments;
    ASSERT_EQ(1, OrderPayment::LoadForOrder(oldOrder, payments));
    const std::vector<PaymentInfo> shown(payments.begin(), payments.end());
    ASSERT_EQ(1, loaded.Save(shown, {}, 1, 1, error)) << error;
    const SalesFigures resaved = QuerySalesFigures(orderDay, orderDay, {}, {}, {});
    EXPECT_NEAR(resaved.sales, oldSales, 0.001);
    EXPECT_NEAR(resaved.discount, oldDiscount, 0.001);
}

} // namespace
