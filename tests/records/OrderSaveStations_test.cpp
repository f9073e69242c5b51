// Several stations saving orders on one database, each with a connection of its own: a save that meets
// another station's lock says that the database is in use, stores nothing and saves when tried again;
// two station processes saving at once on the same products and customer lose no order, leave none in
// part, never share an order number and keep stock and balance to the unit and the cent.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "OrderDatabaseTest.h"
#include "support/Programs.h"

namespace recordtest {
namespace {

// Plays several tills against one database, first step by step and then with real processes. In
// the two lock tests a second connection, opened with openAgain, leaves a change to Ann's row
// uncommitted while a record is saved; the test then commits that change and saves the same object
// again. Another test lets two connections insert under one fixed clock time. The last one runs
// two station programs side by side, parses what each printed with readReport, and holds the
// merged reports against the tables.
class OrderStationsTest : public OrderDatabaseTest {
protected:
    // Only the start of the message is compared, so whatever follows busyText does not matter.
    bool inUse(const kelString& error) { return error.startsWith(kelString(kelDatabase::busyText), true); }
};

TEST_F(OrderStationsTest, ASaveThatMeetsAnotherStationsLockSaysTheDatabaseIsInUseAndSavesOnRetry) {
    // No wait would be long enough here: the lock goes away only when this same thread commits,
    // after the save has returned. A short timeout just brings the refusal sooner.
    db.SetBusyTimeout(200);
    kelDatabase station;
    ASSERT_EQ(1, openAgain(station)) << station.GetLastError();
    // The other station is in the middle of a sale to the same customer.
    ASSERT_EQ(1, station.BeginTransaction()) << station.GetLastError();
    // This 5 stays uncommitted during the refused save and must turn up in every later balance,
    // which shows that the refusal did not disturb the other station's work.
    ASSERT_EQ(1, station.Execute(u"UPDATE Customer SET Balance = COALESCE(Balance, 0) + 5 WHERE keluid = ?",
                                 {SqlParameter::fromText(ann)}))
        << station.GetLastError();

    OrderHeader order;
    order.CustomerID = ann;
    // Three cups at 10 make an order of 30, of which the cash below covers 25.
    addCups(order, 3, 10, 0, 0, counted);
    kelString error;
    EXPECT_EQ(0, order.Save({cash(25)}, {}, 1, 1, error));
    EXPECT_TRUE(inUse(error)) << error;
    // The object carries no key after the refusal, so it still stands for an unsaved order and can
    // be saved again as it is.
    EXPECT_TRUE(order.keluid.isEmpty());
    // Committed before the tables are read, so that the balance of 5 is the other station's sale
    // alone.
    ASSERT_EQ(1, station.CommitTransaction()) << station.GetLastError();
    EXPECT_EQ(rowCount(u"OrderHeader"), 0);
    EXPECT_EQ(rowCount(u"OrderDetail"), 0);
    EXPECT_EQ(rowCount(u"OrderPayment"), 0);
    EXPECT_EQ(stock(counted), 100);
    EXPECT_DOUBLE_EQ(balance(ann), 5);

    // The same document, tried again once the other station is done.
    ASSERT_EQ(1, order.Save({cash(25)}, {}, 1, 1, error)) << error;
    // Exactly one row of each kind: anything left from the refused attempt would make it two.
    EXPECT_EQ(rowCount(u"OrderHeader"), 1);
    EXPECT_EQ(rowsOf(u"OrderDetail", order.keluid), 1);
    EXPECT_EQ(rowsOf(u"OrderPayment", order.keluid), 1);
    EXPECT_EQ(stock(counted), 97);
    EXPECT_DOUBLE_EQ(balance(ann), 10);  // 5 + 30 sold - 25 paid
}

// The order scene again with money going the other way. A refund raises the balance, so the other
// station's 5 and the 12 paid out end at 17; a refund booked twice would give 29.
TEST_F(OrderStationsTest, ARefundThatMeetsAnotherStationsLockStoresNothingAndIsStoredOnceOnRetry) {
    db.SetBusyTimeout(200);
    kelDatabase station;
    ASSERT_EQ(1, openAgain(station)) << station.GetLastError();
    // The other till holds Ann's row past the wait.
    ASSERT_EQ(1, station.BeginTransaction()) << station.GetLastError();
    ASSERT_EQ(1, station.Execute(u"UPDATE Customer SET Balance = COALESCE(Balance, 0) + 5 WHERE keluid = ?",
                                 {SqlParameter::fromText(ann)}))
        << station.GetLastError();
    Refund refund;
    refund.CustomerID = ann;
    refund.PaymentType = u"Cash";
    refund.RefundAmount = 12;
    kelString error;
    EXPECT_EQ(0, refund.Save(error));
    EXPECT_TRUE(inUse(error)) << error;
    EXPECT_TRUE(refund.keluid.isEmpty());
    ASSERT_EQ(1, station.CommitTransaction()) << station.GetLastError();
    EXPECT_EQ(rowCount(u"Refund"), 0) << "trying again must not pay it twice";
    EXPECT_DOUBLE_EQ(balance(ann), 5);

    ASSERT_EQ(1, refund.Save(error)) << error;
    EXPECT_EQ(rowCount(u"Refund"), 1);
    EXPECT_DOUBLE_EQ(balance(ann), 17);
}

TEST_F(OrderStationsTest, TwoStationsInsertingInTheSameMillisecondEachGetARowOfTheirOwn) {
    // Both stations count their inserts from the start: in one millisecond they make the same key.
    at(2024, 3, 1, 9, 30);
    kelDatabase first, second;
    ASSERT_EQ(1, openAgain(first)) << first.GetLastError();
    ASSERT_EQ(1, openAgain(second)) << second.GetLastError();
    // Counted first because the fixture already has customers in the table.
    const int64_t before = rowCount(u"Customer");
    std::vector<std::string> keys;
    // The inserts run one after the other; the clash comes from the fixed clock, not from timing.
    for (kelDatabase* station : {&first, &second}) {
        int32_t id = 0;
        ASSERT_EQ(1, station->RecordsetNew(id));
        ASSERT_EQ(1, station->RecordsetOpenForAppend(id, u"Customer")) << station->GetLastError();
        ASSERT_EQ(1, station->RecordsetAddNew(id));
        station->RecordsetSetValue(id, u"FirstName", u"Cy");
        kelString key, number;
        ASSERT_EQ(1, station->RecordsetUpdate(id, key, number)) << station->GetLastError();
        ASSERT_EQ(1, station->RecordsetClose(id));
        keys.push_back(key.toUtf8());
    }
    EXPECT_NE(keys[0], keys[1]);
    // Different keys alone would not show that both rows were stored, so the rows are counted too.
    EXPECT_EQ(rowCount(u"Customer"), before + 2);
}

// What one station process reported.
struct StationReport {
    // units holds the quantity sold of each product, in the order the products were passed to the
    // program.
    struct Order {
        std::string key, number;
        double total = 0, paid = 0;
        std::vector<int> units;
    };
    std::vector<Order> orders;
    // Stays -1 until a "retried" line is read, so a station that ended without one is told from a
    // station that never had to retry.
    int retried = -1;
    std::string failure;
};

// The first word of a line picks its kind, and lines of other kinds are skipped. For example
// "saved K1 12 30 25 1 2 0" gives key K1, number 12, total 30, paid 25 and units 1, 2 and 0.
StationReport readReport(const std::string& output) {
    StationReport report;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "saved") {
            StationReport::Order order;
            words >> order.key >> order.number >> order.total >> order.paid;
            // Stops at the end of the line or at the first word that is not a number; a short line
            // gives fewer units, which the test catches by comparing sizes.
            for (int units = 0; words >> units;) order.units.push_back(units);
            report.orders.push_back(order);
        } else if (word == "retried") {
            words >> report.retried;
        } else if (word == "failed") {
            report.failure = line;
        }
    }
    return report;
}

TEST_F(OrderStationsTest, TwoStationsSavingAtOnceLoseNoOrderAndKeepStockAndBalance) {
    // Must equal the CurrentInventory text given to the products below.
    constexpr double startStock = 100000;
    std::vector<kelString> products;
    for (const char16_t* sku : {u"TEA", u"MUG", u"PEN"})
        products.push_back(insertRow(u"Product", {{u"Sku", sku}, {u"Name", sku}, {u"CurrentInventory", u"100000"}}));

    std::vector<std::string> where;
    if (serverDatabase.empty())
        where = {"sqlite", (home.root() / "records.db").string()};
    else
        where = {"mariadb", serverDatabase, std::to_string(serverPort)};
    constexpr int stations = 2;
    std::string outputs[stations];
    int status[stations] = {};
    std::vector<std::thread> running;
    for (int s = 0; s < stations; ++s) {
        std::vector<std::string> args = {CORVANTA_STATION_PROGRAM};
        args.insert(args.end(), where.begin(), where.end());
        // The stations differ only in the number 11 or 12; customer and products are shared so
        // that they compete for the same rows.
        args.insert(args.end(), {"orders", "4", std::to_string(11 + s), ann.toUtf8()});
        for (const kelString& product : products) args.push_back(product.toUtf8());
        // s and args are copied because both change or end with the loop round, while the thread
        // may still need them. Each thread writes only its own element of status and outputs, so
        // no lock is needed.
        running.emplace_back([&, s, args] { status[s] = corvanta::test::runCommandOutput(args, outputs[s]); });
    }
    // Nothing between start and join may leave the test early: destroying a thread that is not
    // joined ends the whole program. The results are read only after this.
    for (std::thread& station : running) station.join();

    std::vector<StationReport::Order> saved;
    for (int s = 0; s < stations; ++s) {
        const StationReport report = readReport(outputs[s]);
        ASSERT_EQ(status[s], 0) << "station " << s << ":\n" << outputs[s];
        EXPECT_TRUE(report.failure.empty()) << report.failure;
        EXPECT_GE(report.retried, 0) << outputs[s];
        EXPECT_FALSE(report.orders.empty()) << "station " << s << " saved nothing";
        saved.insert(saved.end(), report.orders.begin(), report.orders.end());
        RecordProperty("retried_" + std::to_string(s), report.retried);
        RecordProperty("saved_" + std::to_string(s), static_cast<int>(report.orders.size()));
    }

    // Every order reported is stored whole, once, under a number of its own; nothing else is stored.
    EXPECT_EQ(rowCount(u"OrderHeader"), static_cast<int64_t>(saved.size()));
    // Both sets span the two stations, so a key or number used by one and then by the other is
    // noticed as well.
    std::set<std::string> keys, numbers;
    std::map<kelString, double, kelString::LessIgnoreCase> sold;
    double totals = 0, paid = 0;
    for (const StationReport::Order& order : saved) {
        const kelString key = text(order.key);
        EXPECT_TRUE(keys.insert(order.key).second) << "key saved twice: " << order.key;
        EXPECT_TRUE(numbers.insert(order.number).second) << "order number given twice: " << order.number;
        EXPECT_EQ(stored(u"OrderHeader", key, u"NativeID").toUtf8(), order.number);
        EXPECT_DOUBLE_EQ(number(u"OrderHeader", key, u"OrderTotal"), order.total) << order.key;
        EXPECT_EQ(rowsOf(u"OrderDetail", key), static_cast<int64_t>(products.size())) << order.key;
        EXPECT_EQ(rowsOf(u"OrderPayment", key), 1) << order.key;
        EXPECT_DOUBLE_EQ(scalar(u"SELECT SUM(PaymentAmount) FROM OrderPayment WHERE OrderID = ?",
                                {SqlParameter::fromText(key)})
                             .toDouble(),
                         order.paid)
            << order.key;
        ASSERT_EQ(order.units.size(), products.size());
        // The size check above guards this index; units[i] belongs to products[i].
        for (size_t i = 0; i < products.size(); ++i) sold[products[i]] += order.units[i];
        totals += order.total;
        paid += order.paid;
    }
    for (const kelString& product : products)
        EXPECT_DOUBLE_EQ(stock(product), startStock - sold[product]) << product;
    // Compared as text with two decimals, because long sums of doubles may differ in their last
    // digits.
    EXPECT_EQ(kelString(balance(ann), 2).toUtf8(), kelString(totals - paid, 2).toUtf8());
}

}  // namespace
}  // namespace recordtest
