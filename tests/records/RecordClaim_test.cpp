// What an operation reads after its claims, on a server whose session keeps REPEATABLE READ: a plain
// read there sees the snapshot of the transaction's first read, so a claimed record and the lines of
// a claimed order must be read as last committed, or an operation decides on what another station
// has changed since.
#include <gtest/gtest.h>

#include "OrderDatabaseTest.h"
#include "records/RecordClaim.h"
#include "records/RecordTransaction.h"

namespace recordtest {
namespace {

class RecordClaimTest : public OrderDatabaseTest {
protected:
    void SetUp() override {
        OrderDatabaseTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // SQLite's transaction holds the whole database: no other connection commits during it.
        if (!onMariaDb()) GTEST_SKIP() << "only a server's plain reads see an older snapshot";
        ASSERT_EQ(1, db.Execute(u"SET SESSION TRANSACTION ISOLATION LEVEL REPEATABLE READ")) << db.GetLastError();
        ASSERT_EQ(1, openAgain(station)) << station.GetLastError();
    }
    // Another station's change, committed at once.
    void elsewhere(const char16_t* sql, const kelString& key) {
        ASSERT_EQ(1, station.Execute(kelString(sql), {SqlParameter::fromText(key)})) << station.GetLastError();
    }
    kelDatabase station;
};

TEST_F(RecordClaimTest, WhatIsReadAfterAClaimIsWhatAnotherStationCommittedSinceTheFirstRead) {
    Refund given;
    given.CustomerID = ann;
    given.PaymentType = u"Cash";
    given.RefundAmount = 5;
    kelString error;
    ASSERT_EQ(1, given.Save(error)) << error;
    OrderHeader sale;
    sale.CustomerID = ann;
    addCups(sale, 2, 10, 0, 0, counted);
    ASSERT_EQ(save(sale).toUtf8(), "saved");

    RecordTransaction transaction;
    ASSERT_EQ(1, transaction.IsBegun(error)) << error;
    Refund first;
    ASSERT_EQ(1, first.FindByKeluid(given.keluid));
    elsewhere(u"UPDATE Refund SET RefundAmount = 7 WHERE keluid = ?", given.keluid);
    elsewhere(u"UPDATE OrderDetail SET OrderQuantity = 4 WHERE OrderID = ?", sale.keluid);

    // The fault this guards against: a plain read still gives the snapshot.
    Refund plain;
    ASSERT_EQ(1, plain.FindByKeluid(given.keluid));
    EXPECT_DOUBLE_EQ(plain.RefundAmount, 5);

    Refund claimed;
    ASSERT_EQ(1, ClaimRecord(claimed, given.keluid, nullptr, error)) << error;
    EXPECT_DOUBLE_EQ(claimed.RefundAmount, 7);
    ASSERT_EQ(1, ClaimRecordRow(OrderHeader::TableName(), sale.keluid, nullptr, error)) << error;
    OrderHeader stored;
    {
        const LockingReads reads;
        ASSERT_EQ(1, stored.FindByKeluid(sale.keluid));
    }
    ASSERT_EQ(stored.GetLineCount(), 1);
    EXPECT_DOUBLE_EQ(stored.lines[0].OrderQuantity, 4);
}

}  // namespace
}  // namespace recordtest
