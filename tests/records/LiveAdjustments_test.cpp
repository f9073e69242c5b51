// The live adjustments of stock and balance: what they move, what they leave alone, and the result
// that a caller holding a transaction rolls back on (a refusal, a row that is gone).
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "records/Customer.h"
#include "records/LiveAdjustments.h"
#include "records/Product.h"
#include "records/ProductPart.h"

namespace recordtest {
namespace {

// Stock and balance are moved through the two adjustment functions and read back from the table
// columns, starting from 10 pieces and a balance of 100. A result of 1 also covers a move with
// nothing to do, while 0 comes with an error text. Undoing earlier moves is left to the caller, so
// the failure tests open a transaction themselves, let one move fail and roll back.
class LiveAdjustmentsTest : public RecordDatabaseTest {
protected:
    kelString productKey, customerKey;

    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        Product::CreateTable(db);
        ProductPart::CreateTable(db);
        Customer::CreateTable(db);
        productKey = insertRow(u"Product", {{u"Sku", u"A-1"}, {u"CurrentInventory", u"10"}});
        customerKey = insertRow(u"Customer", {{u"FirstName", u"Ann"}, {u"LastName", u"Lee"}, {u"Balance", u"100"}});
    }
    // The row is read anew on each call, so a check after a rollback sees what the database holds
    // then.
    double stock() { return stored(u"Product", productKey, u"CurrentInventory").toDouble(); }
    double balance() { return stored(u"Customer", customerKey, u"Balance").toDouble(); }
};

TEST_F(LiveAdjustmentsTest, ProductInventoryMovesTheCountOrTheUnitAndSkipsEmptyMoves) {
    const kelString unit = insertRow(u"ProductPart", {{u"ProductID", productKey}, {u"SerialNumber", u"SN-1"},
                                                      {u"IsInStock", u"Y"}});
    // A zero quantity or a missing product key is a success with nothing moved; a 0 here would
    // make a caller roll back a good save.
    EXPECT_EQ(1, AdjustProductInventory(productKey, kelString(), 0));
    EXPECT_EQ(1, AdjustProductInventory(kelString(), kelString(), 5));
    EXPECT_EQ(stock(), 10);

    EXPECT_EQ(1, AdjustProductInventory(productKey, kelString(), -3));
    EXPECT_EQ(stock(), 7);
    // With a serial number, the unit's own row goes out of stock and the product's count stays at
    // 7.
    EXPECT_EQ(1, AdjustProductInventory(productKey, u"SN-1", -1));
    EXPECT_EQ(stored(u"ProductPart", unit, u"IsInStock").toUtf8(), "N");
    EXPECT_EQ(stock(), 7);
}

TEST_F(LiveAdjustmentsTest, CustomerBalanceAddsTwoDecimalAmountsExceptForTheWalkInCustomer) {
    // Taken before the three moves below and compared after them: moving the balance leaves the
    // customer's change time alone.
    const kelString stamp = stored(u"Customer", customerKey, u"updatedatetime");
    EXPECT_EQ(1, AdjustCustomerBalance(customerKey, 10.75));
    EXPECT_DOUBLE_EQ(balance(), 110.75);
    EXPECT_EQ(1, AdjustCustomerBalance(customerKey, -10.75));
    EXPECT_DOUBLE_EQ(balance(), 100);
    EXPECT_EQ(1, AdjustCustomerBalance(customerKey, 0.004));  // rounds to nothing
    EXPECT_DOUBLE_EQ(balance(), 100);
    EXPECT_EQ(stored(u"Customer", customerKey, u"updatedatetime").toUtf8(), stamp.toUtf8());

    // The row gets the walk-in key by an UPDATE after the insert. It has to exist, so that a move
    // that was not skipped would show as 25 in its balance.
    const kelString walkIn = insertRow(u"Customer", {{u"Balance", u"0"}});
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Customer SET keluid = '99999999' WHERE keluid = '") + walkIn + u"'"));
    for (const char16_t* key : {u"99999999", u""}) {
        EXPECT_EQ(1, AdjustCustomerBalance(key, 25));
    }
    EXPECT_EQ(stored(u"Customer", u"99999999", u"Balance").toDouble(), 0);
    EXPECT_EQ(1, AdjustCustomerBalance(customerKey, 0));
    EXPECT_DOUBLE_EQ(balance(), 100);

    // An empty balance becomes the amount.
    ASSERT_EQ(1, db.Execute(u"UPDATE Customer SET Balance = NULL"));
    // In SQL, NULL plus a number is NULL, so a plain addition would lose the amount; the empty
    // balance has to count as zero.
    EXPECT_EQ(1, AdjustCustomerBalance(customerKey, 12.5));
    EXPECT_DOUBLE_EQ(balance(), 12.5);
}

TEST_F(LiveAdjustmentsTest, ARefusedAdjustmentReportsItAndTheCallersTransactionUndoesTheRest) {
    // The trigger makes the database refuse a negative balance, here 100 - 500 = -400. ABORT
    // undoes only the refused statement and keeps the transaction open, so the stock move before
    // it stays pending until the caller rolls back.
    ASSERT_EQ(1, db.Execute(u"CREATE TRIGGER no_credit BEFORE UPDATE OF Balance ON Customer "
                            u"WHEN NEW.Balance < 0 BEGIN SELECT RAISE(ABORT, 'balance refused'); END"));
    // A save that moves stock and money in one transaction, as the order save does.
    ASSERT_EQ(1, db.BeginTransaction());
    kelString error;
    EXPECT_EQ(1, AdjustProductInventory(productKey, kelString(), -4, error)) << error;
    EXPECT_EQ(0, AdjustCustomerBalance(customerKey, -500, error));
    EXPECT_NE(error.toUtf8().find("balance refused"), std::string::npos) << error;
    ASSERT_EQ(1, db.RollbackTransaction());

    EXPECT_EQ(stock(), 10);
    EXPECT_DOUBLE_EQ(balance(), 100);

    // Without its table the statement itself fails. The error is emptied first, so that the text
    // checked below can only come from this call.
    ASSERT_EQ(1, db.Execute(u"DROP TABLE Product"));
    error = kelString();
    EXPECT_EQ(0, AdjustProductInventory(productKey, kelString(), 1, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(LiveAdjustmentsTest, AMoveOnARowThatIsGoneFailsSoThatTheCallersTransactionUndoesTheRest) {
    struct Case {
        const char* what;
        // A lambda converts to this plain pointer only if it captures nothing, so each case writes
        // its key out.
        int32_t (*move)(kelString& error);
        const char16_t* text;
    } cases[] = {
        {"stock", [](kelString& e) { return AdjustProductInventory(u"NO-SUCH-PRODUCT", kelString(), -2, e); },
         Product::stockGoneText},
        {"balance", [](kelString& e) { return AdjustCustomerBalance(u"NO-SUCH-CUSTOMER", 5, e); }, balanceGoneText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(1, db.BeginTransaction());
        kelString error;
        // Two good moves come first, to 6 pieces and a balance of 104, so that the rollback has
        // something to undo. It also gives the next case its starting values again.
        EXPECT_EQ(1, AdjustProductInventory(productKey, kelString(), -4, error)) << error;
        EXPECT_EQ(1, AdjustCustomerBalance(customerKey, 4, error)) << error;
        // An UPDATE that matches no row is no error in SQL, so the missing row has to be reported
        // as a failure with a text of its own.
        EXPECT_EQ(0, c.move(error));
        EXPECT_EQ(error.toUtf8(), kelString(c.text).toUtf8());
        ASSERT_EQ(1, db.RollbackTransaction());
        EXPECT_EQ(stock(), 10);
        EXPECT_DOUBLE_EQ(balance(), 100);
    }
}

}  // namespace
}  // namespace recordtest
