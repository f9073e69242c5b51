// The order save killed at random moments: a child process saves and re-saves orders in a loop and is
// killed with SIGKILL; after every kill the database is sound, every order whose save answered success
// is there whole, and no order is there in part (no header without its lines or payment, no line
// without its header, no stock or balance moved for an order that is not there).
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <set>
#include <string>

#include "OrderDatabaseTest.h"
#include "support/ChildProcess.h"

namespace recordtest {
namespace {

constexpr int32_t linesPerOrder = 5;
constexpr int32_t initialStock = 100000;
constexpr double payment = 10;

class OrderSaveCrashTest : public OrderDatabaseTest {
protected:
    std::vector<kelString> products;
    std::string file;

    void SetUp() override {
        OrderDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        file = (home.root() / "records.db").string();
        ASSERT_EQ(1, db.BeginTransaction());
        for (int32_t i = 0; i < linesPerOrder; ++i) {
            products.push_back(insertRow(u"Product", {{u"Sku", kelString(u"P") + kelString(i)},
                                                      {u"CurrentInventory", kelString(initialStock)}}));
        }
        ASSERT_EQ(1, db.CommitTransaction());
    }

    // Line i sells the whole quantity of product i at i + 1.00: the order is worth 15 x quantity.
    void fill(OrderHeader& order, int32_t quantity) {
        for (int32_t i = 0; i < linesPerOrder; ++i) {
            if (order.GetLineCount() <= i) {
                order.AddLine(products[i], kelString(u"P") + kelString(i), kelString(), kelString(), u"Item",
                              quantity, i + 1, kelString(), 0, 0, 0, 0, kelString(), 0, 0, kelString());
            }
            order.lines[i].OrderQuantity = quantity;
        }
    }

    // What a child does until it is killed: new orders, and every third round the last one again with
    // one more of each item. Each save that answered success is reported on the pipe.
    void saveOrders(int round, int reportTo, std::unique_ptr<kelDatabase>& own, OrderHeader& last) {
        if (!own) {
            // A connection of the child's own: SQLite connections do not cross a fork.
            own = std::make_unique<kelDatabase>();
            own->SetConnectionType(connectionTypeSqlite);
            if (!own->OpenConnectionString(text(file))) ::_exit(2);
            databaseHooks().applicationDatabase = [&own]() -> IDatabase* { return own.get(); };
        }
        OrderHeader order;
        if (round % 3 == 2 && !last.keluid.isEmpty()) {
            order = last;
            fill(order, static_cast<int32_t>(order.lines[0].OrderQuantity) + 1);
        } else {
            order.CustomerID = ann;
            fill(order, 1 + round % 4);
        }
        PaymentInfo paid;
        paid.PaymentType = u"Cash";
        paid.PaymentAmount = payment;
        kelString error;
        if (!order.Save({paid}, {}, 1, 1, error)) return;
        last = order;
        const std::string line = order.keluid.toUtf8() + "\n";
        if (::write(reportTo, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(3);
    }

    std::set<std::string> readReports(int from) {
        std::set<std::string> keys;
        std::string all;
        char buffer[4096];
        for (ssize_t n; (n = ::read(from, buffer, sizeof buffer)) > 0;) all.append(buffer, static_cast<size_t>(n));
        for (size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos; start = end + 1) {
            keys.insert(all.substr(start, end - start));
        }
        return keys;
    }

    // The database as a fresh connection finds it after the kill.
    void expectSoundAndWhole(const std::set<std::string>& reported, const std::string& when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(1, db.OpenConnectionString(text(file))) << db.GetLastError();
        EXPECT_EQ(scalar(u"PRAGMA integrity_check").toUtf8(), "ok");
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderDetail WHERE OrderID NOT IN (SELECT keluid FROM OrderHeader)")
                      .toUtf8(),
                  "0");
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderPayment WHERE OrderID NOT IN (SELECT keluid FROM OrderHeader)")
                      .toUtf8(),
                  "0");

        std::set<std::string> present;
        ReadOnlyCursor orders;
        ASSERT_EQ(1, orders.Open(db.GetNativeConnection(), db.GetConnectionType(),
                                 kelString(u"SELECT h.keluid, h.OrderTotal, h.PaymentsTotal, "
                                           u"(SELECT COUNT(*) FROM OrderDetail d WHERE d.OrderID = h.keluid), "
                                           u"(SELECT MIN(OrderQuantity) FROM OrderDetail d WHERE d.OrderID = h.keluid), "
                                           u"(SELECT MAX(OrderQuantity) FROM OrderDetail d WHERE d.OrderID = h.keluid), "
                                           u"(SELECT COUNT(*) FROM OrderPayment p WHERE p.OrderID = h.keluid) "
                                           u"FROM OrderHeader h")));
        while (orders.FetchNext()) {
            const std::string key = orders.GetValueAt(0).toUtf8();
            present.insert(key);
            const double quantity = orders.GetValueAt(4).toDouble();
            EXPECT_EQ(orders.GetValueAt(3).toLong(), linesPerOrder) << key;
            EXPECT_EQ(quantity, orders.GetValueAt(5).toDouble()) << key << ": lines of two saves";
            EXPECT_DOUBLE_EQ(orders.GetValueAt(1).toDouble(), 15 * quantity) << key;
            EXPECT_DOUBLE_EQ(orders.GetValueAt(2).toDouble(), payment) << key;
            EXPECT_EQ(orders.GetValueAt(6).toLong(), 1) << key;
        }
        orders.Close();
        for (const std::string& key : reported) EXPECT_EQ(present.count(key), 1u) << key << " answered success";

        for (int32_t i = 0; i < linesPerOrder; ++i) {
            const double sold = scalar(u"SELECT COALESCE(SUM(ShippedQuantity), 0) FROM OrderDetail WHERE ProductID = ?",
                                       {SqlParameter::fromText(products[i])})
                                    .toDouble();
            EXPECT_DOUBLE_EQ(stock(products[i]), initialStock - sold) << "product " << i;
        }
        const double owed = scalar(u"SELECT COALESCE(SUM(OrderTotal), 0) FROM OrderHeader").toDouble() -
                            scalar(u"SELECT COALESCE(SUM(PaymentAmount), 0) FROM OrderPayment").toDouble();
        EXPECT_NEAR(balance(ann), owed, 0.001);
        db.Close();
    }
};

TEST_F(OrderSaveCrashTest, EveryOrderIsThereWholeOrNotAtAll) {
    std::set<std::string> reported;
    db.Close();
    // At least 200 rounds, and more while few saves got through: on a loaded machine a child may be
    // killed before it saved anything, round after round.
    const int rounds = 200;
    const size_t enoughSaves = 50;
    for (int round = 0; round < rounds || (reported.size() <= enoughSaves && round < 5 * rounds); ++round) {
        int report[2];
        ASSERT_EQ(0, ::pipe(report));
        std::unique_ptr<kelDatabase> own;
        OrderHeader last;
        // Up to 100 ms: the kill lands before the first save and inside and between later ones (a save
        // takes a few milliseconds, more in the checked test build).
        const int64_t delay = corvanta::test::killRepeatedWorkAtRandomMoment(
            [&](int n) { saveOrders(n, report[1], own, last); }, 100000, static_cast<uint32_t>(round));
        ::close(report[1]);
        for (const std::string& key : readReports(report[0])) reported.insert(key);
        ::close(report[0]);
        expectSoundAndWhole(reported, "round " + std::to_string(round) + ", killed after " + std::to_string(delay) +
                                          " us");
        if (HasFailure()) break;
    }
    ASSERT_EQ(1, db.OpenConnectionString(text(file)));
    EXPECT_GT(reported.size(), enoughSaves) << "the kills should leave many saves done";
    RecordProperty("orders", static_cast<int>(reported.size()));
}

}  // namespace
}  // namespace recordtest
