// The returns history over a real SQLite database: nothing listed until a filter is chosen, a
// customer's returns whatever their dates, a date range on the day a row was written (both ends
// included), every return newest first once the filters are cleared, and the deletion of a return
// that takes its stock, balance and returned quantity back with it.
#include <gtest/gtest.h>

#include "ReturnsScreenTest.h"
#include "app/returns/history/App_ReturnsHistoryDialog.h"
#include "records/Returns.h"

using namespace returnstest;

namespace {

class ReturnsHistory : public ReturnsScreenTest {
protected:
    void prepare() override {
        ReturnsScreenTest::prepare();
        if (HasFatalFailure()) return;
        ann = addCustomer(u"Ann");
        bob = addCustomer(u"Bob");
        cups = addProduct(u"CUP", u"Cup", 10, 10);
        annOrder = storeOrder(ann, {{cups, u"Cup", 3, 10, 8}});
        bobOrder = storeOrder(bob, {{cups, u"Cup", 2, 10}});
        // Returns on three days, each line's first.
        returnOn(2025, 1, 10, annOrder, u"B-1");
        returnOn(2025, 1, 12, bobOrder, u"B-2");
        returnOn(2025, 1, 14, annOrder, u"B-3");
        controltest::stopClock(2025, 1, 15);
    }
    void returnOn(int32_t year, int32_t month, int32_t day, const kelString& orderKey, const char16_t* batch) {
        controltest::stopClock(year, month, day);
        OrderHeader order;
        ASSERT_EQ(order.FindByKeluid(orderKey), 1);
        kelString error;
        ASSERT_EQ(Returns::ReturnOrderLine(order.lines[0].keluid, batch, 1, error), 1) << u8(error);
    }
    // The listed returns as "date customer quantity" lines, in the list's order.
    std::vector<std::string> listed(App_ReturnsHistoryDialog& history) {
        std::vector<std::string> out;
        for (int64_t row = 0; row < history.grid.storeRowCount(); ++row) {
            kelString date, customer, quantity;
            history.grid.getCellValue(row, u"lastupdatedate", date);
            history.grid.getCellValue(row, u"CustomerID", customer);
            history.grid.getCellValue(row, u"Quantity", quantity);
            out.push_back(u8(date) + " " + (customer.equalsIgnoreCase(ann) ? "Ann" : "Bob") + " " +
                          u8(kelString(quantity.toDouble(), 0)));
        }
        return out;
    }

    kelString ann, bob, cups, annOrder, bobOrder;
};

TEST_F(ReturnsHistory, TheFiltersNarrowTheListAndClearingThemListsEverythingNewestFirst) {
    App_ReturnsHistoryDialog history;
    int32_t columnsAtOpening = -1, clearEnabled = -1;
    std::string title;
    then([&] {
        columnsAtOpening = history.grid.getColumnCount();
        clearEnabled = history.clearFiltersButton.isEnabled();
        title = u8(history.getTitle());
        press(VK_ESCAPE);
    });
    history.doModal(frame.get());
    EXPECT_EQ(columnsAtOpening, 0) << "nothing is listed until a filter is chosen";
    EXPECT_EQ(clearEnabled, 0);
    EXPECT_EQ(title, "Returns History");

    history.customerFilterId = ann;
    history.LoadReturns();
    EXPECT_EQ(listed(history), (std::vector<std::string>{"20250114 Ann 1", "20250110 Ann 1"}));
    history.customerFilterId = kelString();
    history.fromDate = u"20250110";
    history.toDate = u"20250112";
    history.LoadReturns();
    EXPECT_EQ(listed(history), (std::vector<std::string>{"20250112 Bob 1", "20250110 Ann 1"})) << "both ends count";
    history.ClearFilters();
    EXPECT_EQ(listed(history), (std::vector<std::string>{"20250114 Ann 1", "20250112 Bob 1", "20250110 Ann 1"}));
    EXPECT_EQ(history.clearFiltersButton.isEnabled(), 0);
    EXPECT_EQ(u8(history.grid.getTitle()), "Returns History");
}

TEST_F(ReturnsHistory, DeletingAReturnTakesItsStockItsCreditAndItsReturnedQuantityBack) {
    const double stockBefore = stockOf(cups), annBefore = balanceOf(ann);
    App_ReturnsHistoryDialog history;
    history.DeleteReturn();
    EXPECT_EQ(boxes(), ": No return is currently selected");
    history.ClearFilters();
    history.grid.setSelectedRow(0); // Ann's newest, 10.80 with its tax
    hl::ClearMessageBoxRecords();
    answerYes();
    history.DeleteReturn();
    EXPECT_EQ(boxes(), "Confirm Deletion: The return will be deleted permanently, are you sure you want to delete the "
                       "selected return?");
    EXPECT_EQ(listed(history), (std::vector<std::string>{"20250112 Bob 1", "20250110 Ann 1"}));
    EXPECT_EQ(stockOf(cups), stockBefore - 1);
    EXPECT_NEAR(balanceOf(ann), annBefore + 10.80, 0.001);
    OrderHeader order;
    ASSERT_EQ(order.FindByKeluid(annOrder), 1);
    EXPECT_DOUBLE_EQ(order.lines[0].ReturnedQuantity, 1);

    // Without the right to issue credits nothing is deleted.
    logInAsEmployee({u"IssueRefunds"});
    hl::ClearMessageBoxRecords();
    history.grid.setSelectedRow(0);
    history.DeleteReturn();
    EXPECT_EQ(boxes(), "Not Authorized: You are not authorized to delete returns.");
    EXPECT_EQ(rows(u"Returns"), 2);
}

} // namespace
