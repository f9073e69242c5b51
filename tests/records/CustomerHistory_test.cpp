// The customer history queries: the customer key bound (never spliced into the text), the filters
// and orders of the list forms, and the figures of the sum forms.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "records/CustomerHistory.h"
#include "records/Layaway.h"
#include "records/OrderFullfilment.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/ProductPart.h"
#include "records/Refund.h"
#include "records/RepairOrder.h"
#include "records/Returns.h"

namespace recordtest {
namespace {

// Creates the tables that the history queries read, except the layaway one, which only the query
// plan test needs and creates itself.
class CustomerHistoryTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        ProductPart::CreateTable(db);
        RepairOrder::CreateTable(db);
        OrderHeader::CreateTable(db);
        OrderPayment::CreateTable(db);
        Refund::CreateTable(db);
        Returns::CreateTable(db);
        OrderFullfilment::CreateTable(db);
    }
    // One column of every row of the query, in its order.
    std::vector<std::string> column(const SqlStatement& query, const kelString& name) {
        std::vector<std::string> values;
        ReadOnlyCursor cursor;
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns a vector.
        EXPECT_EQ(1, cursor.Open(db.GetNativeConnection(), db.GetConnectionType(), query))
            << cursor.GetLastError();
        while (cursor.FetchNext())
            values.push_back(cursor.GetValue(name).toUtf8());
        return values;
    }
};

TEST_F(CustomerHistoryTest, TheKeyIsBoundSoAQuoteInItMatchesAndInjectsNothing) {
    // The quotes would end a text literal early if the key were put into the SQL as it stands, and
    // the rest would be read as a condition.
    const kelString tricky(u"O'Brien' OR '1'='1");
    for (const SqlStatement& query :
         {CustomerSalesHistory(tricky, true, false), CustomerSalesHistory(tricky, false, true),
          CustomerReturnsHistory(tricky, false, true), CustomerPaymentsHistory(tricky, false, false),
          CustomerRefundsHistory(tricky, true, false), CustomerFulfilmentHistory(tricky, true),
          CustomerLayawayHistory(tricky, false), CustomerRentalsOut(tricky, true),
          CustomerOpenRepairs(tricky, true)}) {
        // The search is for a piece of the key without quotes. It would also catch a key spliced
        // in with its quotes doubled, since O''Brien still contains "Brien".
        EXPECT_EQ(query.text.toUtf8().find("Brien"), std::string::npos) << query.text.toUtf8();
        // One parameter means the key is bound once and nothing else is, whichever form of the
        // query is asked for.
        ASSERT_EQ(query.parameters.size(), 1u);
    }
    insertRow(u"RepairOrder",
              {{kelString(u"CustomerID"), tricky}, {kelString(u"Telephone"), kelString(u"1")}});
    // Customer "O" is what the key would shrink to if it were cut at its first quote. Only the row
    // with telephone 1 may come back.
    insertRow(u"RepairOrder",
              {{kelString(u"CustomerID"), kelString(u"O")}, {kelString(u"Telephone"), kelString(u"2")}});
    EXPECT_EQ(column(CustomerOpenRepairs(tricky, true), u"Telephone"), std::vector<std::string>{"1"});
}

TEST_F(CustomerHistoryTest, RentalsOutListTheCustomersUnitsStillOutOldestOrNewestFirst) {
    // A unit is out when its rental start is later than its last return. S-2 started on 5 March
    // after a return on 1 February, so it is out; S-3 started on 1 March and came back on 2 March.
    // S-5 has neither time and must not be listed, although its last return is as empty as that of
    // S-1.
    struct Unit {
        const char16_t* serial;
        const char16_t* renter;
        const char16_t* start;
        const char16_t* lastReturn;
    } units[] = {
        {u"S-1", u"C-1", u"20240301100000", u""},               // out, never returned before
        {u"S-2", u"C-1", u"20240305100000", u"20240201100000"}, // out again since its last return
        {u"S-3", u"C-1", u"20240301100000", u"20240302100000"}, // back
        {u"S-4", u"C-2", u"20240301100000", u""},               // someone else's
        {u"S-5", u"C-1", u"", u""},                             // never rented
    };
    for (const Unit& u : units) {
        insertRow(u"ProductPart", {{kelString(u"SerialNumber"), kelString(u.serial)},
                                   {kelString(u"RentedByCustomerID"), kelString(u.renter)},
                                   {kelString(u"RentalStartDateTime"), kelString(u.start)},
                                   {kelString(u"RentalLastReturnDateTime"), kelString(u.lastReturn)}});
    }
    // The flag asks for the newest first. Without it S-1, rented on 1 March, comes before S-2,
    // rented on 5 March.
    EXPECT_EQ(column(CustomerRentalsOut(u"C-1", false), u"SerialNumber"),
              (std::vector<std::string>{"S-1", "S-2"}));
    EXPECT_EQ(column(CustomerRentalsOut(u"C-1", true), u"SerialNumber"),
              (std::vector<std::string>{"S-2", "S-1"}));
}

TEST_F(CustomerHistoryTest, OpenRepairsAreTheCustomersRepairsNotYetReturnedByEntryDate) {
    // Both "Y" and "y" mean returned, while "N" and an empty flag leave the repair open. Repair 4
    // has the latest date of all, so a check that minded case would put it at the head of the
    // newest-first list.
    struct Repair {
        const char16_t* telephone;
        const char16_t* customer;
        const char16_t* returned;
        const char16_t* entered;
    } repairs[] = {
        {u"1", u"C-1", u"N", u"20240302"}, {u"2", u"C-1", u"", u"20240301"},
        {u"3", u"C-1", u"Y", u"20240303"}, {u"4", u"C-1", u"y", u"20240304"},
        {u"5", u"C-2", u"N", u"20240301"},
    };
    for (const Repair& r : repairs) {
        insertRow(u"RepairOrder", {{kelString(u"Telephone"), kelString(r.telephone)},
                                   {kelString(u"CustomerID"), kelString(r.customer)},
                                   {kelString(u"ReturnedToOwner"), kelString(r.returned)},
                                   {kelString(u"EntryDate"), kelString(r.entered)}});
    }
    // Repair 1 was inserted first but entered a day after repair 2, so the order 2, 1 can only
    // come from sorting by entry date, not from the order of insertion.
    EXPECT_EQ(column(CustomerOpenRepairs(u"C-1", false), u"Telephone"), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(column(CustomerOpenRepairs(u"C-1", true), u"Telephone"), (std::vector<std::string>{"1", "2"}));
}

TEST_F(CustomerHistoryTest, TheMoneyFiguresLeaveOutVoidedSalesButCountEveryPayment) {
    // Both orders belong to C-1 and differ only in status, so whatever the sales figures leave out
    // is left out because of "Voided".
    const kelString kept = insertRow(u"OrderHeader", {{u"CustomerID", u"C-1"}, {u"OrderStatus", u"Settled"}});
    const kelString voided =
        insertRow(u"OrderHeader", {{u"CustomerID", u"C-1"}, {u"OrderStatus", u"Voided"}});
    // 2 x 10.00 with a 1.00 option at 10 % off and 1.80 tax; a voided line; another customer's line.
    insertRow(u"OrderDetail", {{u"CustomerID", u"C-1"},
                               {u"OrderID", kept},
                               {u"OrderQuantity", u"2"},
                               {u"UnitPrice", u"10.00"},
                               {u"OptionsPricePerUnit", u"1.00"},
                               {u"DiscountRate", u"10"},
                               {u"Tax1Amount", u"1.80"},
                               {u"updatedatetime", u"20240301120000000"}});
    // Counted by mistake, this line would add 5 x 10.00 and raise the sales amount from 22 to 72.
    insertRow(u"OrderDetail", {{u"CustomerID", u"C-1"},
                               {u"OrderID", voided},
                               {u"OrderQuantity", u"5"},
                               {u"UnitPrice", u"10.00"},
                               {u"Tax1Amount", u"4.00"}});
    // The line hangs on an order of C-1 but carries C-2 as its own customer. It must stay out, so
    // the customer of the line decides and not that of the order; otherwise the sales amount would
    // be 121.
    insertRow(
        u"OrderDetail",
        {{u"CustomerID", u"C-2"}, {u"OrderID", kept}, {u"OrderQuantity", u"1"}, {u"UnitPrice", u"99.00"}});
    insertRow(u"Returns", {{u"CustomerID", u"C-1"}, {u"Quantity", u"1"}, {u"UnitPrice", u"10.00"}});
    insertRow(u"OrderPayment", {{u"CustomerID", u"C-1"},
                                {u"OrderID", kept},
                                {u"PaymentAmount", u"5.00"},
                                {u"PaymentDate", u"20240302"}});
    // Money paid on a voided order was still received, so the payments come to 5.00 + 7.00 = 12.
    // The date is a day before the other payment although the row is inserted later, which lets
    // the list below show that it sorts by day.
    insertRow(u"OrderPayment", {{u"CustomerID", u"C-1"},
                                {u"OrderID", voided},
                                {u"PaymentAmount", u"7.00"},
                                {u"PaymentDate", u"20240301"}});
    insertRow(u"Refund", {{u"CustomerID", u"C-1"}, {u"RefundAmount", u"2.00"}});
    insertRow(u"OrderFullfilment", {{u"CustomerID", u"C-1"}, {u"Quantity", u"1"}});

    // The sales amount is taken before discount and tax: 2 x (10.00 + 1.00) = 22. The discount is
    // 10 % of that, options included, which gives 2.2, and the tax is summed as stored.
    const struct {
        SqlStatement query;
        const char16_t* column;
        double value;
    } sums[] = {
        {CustomerSalesHistory(u"C-1", true, false), u"SalesAmount", 22},
        {CustomerSalesHistory(u"C-1", true, false), u"DiscountAmount", 2.2},
        {CustomerSalesHistory(u"C-1", true, false), u"Tax1Amount", 1.8},
        {CustomerReturnsHistory(u"C-1", true, false), u"ReturnAmount", 10},
        {CustomerPaymentsHistory(u"C-1", true, false), u"Payments", 12},
        {CustomerRefundsHistory(u"C-1", true, false), u"Refunds", 2},
    };
    for (const auto& sum : sums) {
        const std::vector<std::string> values = column(sum.query, sum.column);
        // A sum form returns a single row. This has to be an ASSERT because the next statement
        // reads values[0].
        ASSERT_EQ(values.size(), 1u) << kelString(sum.column).toUtf8();
        // Amounts such as 2.2 have no exact binary form, so the sums are compared within a small
        // tolerance.
        EXPECT_NEAR(kelString::fromUtf8(values[0]).toDouble(), sum.value, 1e-9)
            << kelString(sum.column).toUtf8();
    }
    // The list form applies the same filters as the sum form: neither the voided line nor that of
    // C-2 appears.
    EXPECT_EQ(column(CustomerSalesHistory(u"C-1", false, true), u"OrderQuantity").size(), 1u);
    // Payments listed by their day, each with the key of the order it paid.
    EXPECT_EQ(column(CustomerPaymentsHistory(u"C-1", false, false), u"OrderNumber"),
              (std::vector<std::string>{voided.toUtf8(), kept.toUtf8()}));
    EXPECT_EQ(column(CustomerFulfilmentHistory(u"C-1", true), u"Quantity").size(), 1u);
    // The lists name the orders by their document numbers, as every screen shows an order.
    const auto nativeIdOf = [&](const kelString& key) {
        SqlStatement query(u"SELECT NativeID FROM OrderHeader WHERE keluid = ");
        query.appendText(key);
        return column(query, u"NativeID");
    };
    EXPECT_EQ(column(CustomerSalesHistory(u"C-1", false, true), u"OrderNumber"), nativeIdOf(kept));
    EXPECT_NE(column(CustomerSalesHistory(u"C-1", false, true), u"keluid"), std::vector<std::string>{kept.toUtf8()})
        << "the line's own key comes before its header's";
    // The voided order comes first because its payment is dated 1 March and the other 2 March.
    std::vector<std::string> paidOrders = nativeIdOf(voided);
    paidOrders.push_back(nativeIdOf(kept).at(0));
    EXPECT_EQ(column(CustomerPaymentsHistory(u"C-1", false, false), u"OrderNativeID"), paidOrders);
}

// Each query finds the customer's rows through an index of its key column: a shop's year of order
// lines is never read whole for one customer.
TEST_F(CustomerHistoryTest, EveryQueryFindsTheCustomersRowsThroughAnIndex) {
    // SQLite has to prepare a statement before it can explain it, so the layaway table must exist
    // here. The binding test above looks only at the text and parameters of that query and never
    // opens it.
    Layaway::CreateTable(db);
    const kelString key(u"C1");
    for (const SqlStatement& query :
         {CustomerSalesHistory(key, true, false), CustomerSalesHistory(key, false, true),
          CustomerReturnsHistory(key, true, false), CustomerReturnsHistory(key, false, true),
          CustomerPaymentsHistory(key, true, false), CustomerPaymentsHistory(key, false, false),
          CustomerRefundsHistory(key, true, false), CustomerRefundsHistory(key, false, true),
          CustomerFulfilmentHistory(key, true), CustomerLayawayHistory(key, false), CustomerRentalsOut(key, true),
          CustomerOpenRepairs(key, true)}) {
        ReadOnlyCursor plan;
        // The prefix makes SQLite return its plan instead of the customer's rows, so empty tables
        // are enough. The parameters go along because the text still holds their place.
        ASSERT_EQ(1, plan.Open(db.GetNativeConnection(), db.GetConnectionType(),
                               kelString(u"EXPLAIN QUERY PLAN ") + query.text, query.parameters))
            << plan.GetLastError();
        // The plan has one row per step. Joined into one text, a join is checked over all its
        // tables at once, and a failure prints the whole plan.
        std::string steps;
        while (plan.FetchNext()) steps += plan.GetValue(u"detail").toUtf8() + "\n";
        // SQLite writes SCAN for a step that walks a whole table or index and SEARCH for one that
        // goes straight to matching rows. The second check alone would not do, because a scan can
        // also run "USING INDEX", and one table of a join could be searched while another is read
        // whole.
        EXPECT_EQ(steps.find("SCAN"), std::string::npos) << query.text.toUtf8() << "\n" << steps;
        EXPECT_NE(steps.find("USING INDEX"), std::string::npos) << query.text.toUtf8() << "\n" << steps;
    }
}

} // namespace
} // namespace recordtest
