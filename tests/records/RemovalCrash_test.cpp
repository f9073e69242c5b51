// Refunds saved and refunds, returns, receipts and payments removed by a till that is killed at random
// moments: a child process makes and removes them in a loop and is killed with SIGKILL; after every
// kill the stored rows and the figures they move agree (the customer's balance, the stock, the line's
// returned quantity), so that no removal took money or stock back without its row going, nor a saved
// refund kept its row without its balance move.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StationDatabaseTest.h"
#include "StationOperations.h"
#include "support/ChildProcess.h"

namespace recordtest {
namespace {

constexpr double initialStock = 100;

class RemovalCrashTest : public StationDatabaseTest {
protected:
    std::string file;
    OrderHeader sale;

    void SetUp() override {
        StationDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        file = (home.root() / "records.db").string();
        // A big sale to return cups of, half paid.
        addCups(sale, 60, 10, 0, 0, counted);
        sale.CustomerID = ann;
        ASSERT_EQ(save(sale, {cash(300)}).toUtf8(), "saved");
    }

    // The oldest stored row of the table, or empty.
    static std::string oldest(const char16_t* table) {
        ReadOnlyCursor cursor;
        SqlStatement query(kelString(u"SELECT keluid FROM ") + table + u" ORDER BY NativeID");
        if (!OpenRecordCursor(cursor, query) || !cursor.FetchNext()) return std::string();
        return cursor.GetValueAt(0).toUtf8();
    }

    // What a child does until it is killed: a refund, a return, a receipt and a payment made, then the
    // oldest of each removed again, one step a round.
    void churn(int round, std::unique_ptr<kelDatabase>& own) {
        if (!own) {
            // A connection of the child's own: SQLite connections do not cross a fork.
            own = std::make_unique<kelDatabase>();
            own->SetConnectionType(connectionTypeSqlite);
            if (!own->OpenConnectionString(text(file))) ::_exit(2);
            databaseHooks().applicationDatabase = [&own]() -> IDatabase* { return own.get(); };
        }
        const std::string customer = key(ann);
        std::string line;
        switch (round % 8) {
        case 0: line = "refund " + customer + " 5"; break;
        case 1: line = "refund-remove " + oldest(u"Refund"); break;
        case 2: line = "return " + key(sale.lines[0].keluid) + " B 1"; break;
        case 3: line = "return-remove " + oldest(u"Returns"); break;
        case 4: line = "receipt " + key(counted) + " 3"; break;
        case 5: line = "receipt-remove " + oldest(u"ProductInventory"); break;
        case 6: line = "payment " + customer + " 7"; break;
        default: line = "payment-remove " + oldest(u"OrderPayment"); break;
        }
        kelString acting;
        station::run(line, acting);
    }

    // The database as a fresh connection finds it after the kill.
    void expectRowsAndFiguresAgree(const std::string& when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(1, db.OpenConnectionString(text(file))) << db.GetLastError();
        EXPECT_EQ(scalar(u"PRAGMA integrity_check").toUtf8(), "ok");
        auto sum = [&](const char16_t* query) { return scalar(query).toDouble(); };
        const double returned = sum(u"SELECT COALESCE(SUM(Quantity), 0) FROM Returns");
        EXPECT_DOUBLE_EQ(line(sale.lines[0].keluid, u"ReturnedQuantity"), returned);
        EXPECT_DOUBLE_EQ(stock(counted),
                         initialStock - 60 + returned + sum(u"SELECT COALESCE(SUM(Quantity), 0) FROM ProductInventory"));
        const double owed = 600 - sum(u"SELECT COALESCE(SUM(PaymentAmount), 0) FROM OrderPayment") +
                            sum(u"SELECT COALESCE(SUM(RefundAmount), 0) FROM Refund") - 10 * returned;
        EXPECT_NEAR(balance(ann), owed, 0.001);
        db.Close();
    }
};

TEST_F(RemovalCrashTest, StoredRowsAndTheirFiguresAgreeAfterEveryKill) {
    db.Close();
    int survived = 0;
    for (int round = 0; round < 120; ++round) {
        std::unique_ptr<kelDatabase> own;
        // Up to 60 ms: the kill lands before the first step and inside and between later ones.
        const int64_t delay = corvanta::test::killRepeatedWorkAtRandomMoment(
            [&](int n) { churn(n + round, own); }, 60000, static_cast<uint32_t>(round));
        expectRowsAndFiguresAgree("round " + std::to_string(round) + ", killed after " + std::to_string(delay) + " us");
        if (HasFailure()) break;
        ++survived;
    }
    ASSERT_EQ(1, db.OpenConnectionString(text(file)));
    // The kills left rows of every kind behind, and removed some.
    EXPECT_GT(rowCount(u"Returns") + rowCount(u"Refund") + rowCount(u"ProductInventory"), 0);
    RecordProperty("rounds", survived);
}

}  // namespace
}  // namespace recordtest
