// The row operations under the record classes: a stored row written again (UpdateRecordRow) ends as
// a write of every value would leave it, whichever values changed, with its stamps renewed; a write
// that is not made always says why.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "records/Customer.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"

namespace recordtest {
namespace {

class RecordRowUpdateTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        Customer::CreateTable(db);
    }
};

TEST_F(RecordRowUpdateTest, AStoredRowWrittenAgainHoldsEveryValueGivenAndItsOthersAsAWriteLeavesThem) {
    struct Case {
        const char* name;
        ColumnValueList given;
        // Name, AddressLine2 and Note as stored afterwards, and CreditLimit as a number.
        const char16_t* name_;
        const char16_t* address;
        const char16_t* note;
        double creditLimit;
    };
    const std::vector<Case> cases = {
        {"some changed", {{u"Name", u"Ann Lin"}, {u"AddressLine2", u"Austin"}}, u"Ann Lin", u"Austin", u"", 250},
        {"none changed", {{u"Name", u"Ann Lee"}, {u"AddressLine2", u"Austin"}, {u"CreditLimit", u"250"}}, u"Ann Lee",
         u"Austin", u"", 250},
        {"a number in another form", {{u"CreditLimit", u"250.00"}}, u"Ann Lee", u"Austin", u"", 250},
        {"a number changed", {{u"CreditLimit", u"99.5"}}, u"Ann Lee", u"Austin", u"", 99.5},
        {"a text emptied, a NULL one given", {{u"AddressLine2", u""}, {u"Note", u"first visit"}}, u"Ann Lee", u"",
         u"first visit", 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(2024, 1, 2, 9, 0);
        // Note is never written here: it stays NULL until a write gives it a value.
        const kelString key = insertRow(Customer::TableName(),
                                        {{u"Name", u"Ann Lee"}, {u"AddressLine2", u"Austin"}, {u"CreditLimit", u"250"}});
        ASSERT_EQ(u"1", scalar(kelString(u"SELECT COUNT(*) FROM Customer WHERE Note IS NULL AND keluid = ?"),
                               {SqlParameter::fromText(key)})
                            .view());
        at(2024, 3, 15, 10, 30);
        kelString nativeId, error;
        ASSERT_EQ(1, UpdateRecordRow(Customer::TableName(), key, c.given, nativeId, error)) << error;
        EXPECT_FALSE(nativeId.isEmpty());
        EXPECT_EQ(kelString(c.name_).view(), stored(Customer::TableName(), key, u"Name").view());
        EXPECT_EQ(kelString(c.address).view(), stored(Customer::TableName(), key, u"AddressLine2").view());
        EXPECT_EQ(kelString(c.note).view(), stored(Customer::TableName(), key, u"Note").view());
        EXPECT_DOUBLE_EQ(c.creditLimit, stored(Customer::TableName(), key, u"CreditLimit").toDouble());
        // Every write renews the stamps, also one that changes nothing.
        EXPECT_EQ(u"20240315", stored(Customer::TableName(), key, u"lastupdatedate").view());
        EXPECT_EQ(u"103000000", stored(Customer::TableName(), key, u"lastupdatetime").view());
        EXPECT_EQ(key.view(), stored(Customer::TableName(), key, u"keluid").view());
    }
}

TEST_F(RecordRowUpdateTest, ARowThatIsGoneOrRetiredIsNotWritten) {
    const kelString key = insertRow(Customer::TableName(), {{u"Name", u"Ann Lee"}});
    ASSERT_EQ(1, DeactivateRecordRows(Customer::TableName(), key));
    // Either way the refusal says so: a save's box is never empty.
    kelString nativeId, error;
    EXPECT_EQ(0, UpdateRecordRow(Customer::TableName(), key, {{u"Name", u"Ann Lin"}}, nativeId, error));
    EXPECT_EQ(u"Ann Lee", stored(Customer::TableName(), key, u"Name").view());
    EXPECT_EQ(error.toUtf8(), kelString(removedElsewhereText).toUtf8());
    error = kelString();
    EXPECT_EQ(0, UpdateRecordRow(Customer::TableName(), kelString(u"no such key"), {{u"Name", u"x"}}, nativeId, error));
    EXPECT_EQ(error.toUtf8(), kelString(removedElsewhereText).toUtf8());
}

TEST_F(RecordRowUpdateTest, AWriteThatFailsAlwaysSaysWhy) {
    const kelString key = insertRow(Customer::TableName(), {{u"Name", u"Ann Lee"}});
    ASSERT_EQ(1, refuseWhen(u"names_stay", u"BEFORE UPDATE", u"Customer", u"NEW.Name <> OLD.Name",
                            u"names stay as they are"));
    kelString nativeId, newKey, error;
    // The database's own reason: a write it refuses, a table it does not have.
    EXPECT_EQ(0, UpdateRecordRow(Customer::TableName(), key, {{u"Name", u"Ann Lin"}}, nativeId, error));
    EXPECT_NE(error.toUtf8().find("names stay as they are"), std::string::npos) << error;
    error = kelString();
    EXPECT_EQ(0, InsertRecordRow(u"NoSuchTable", {{u"Name", u"x"}}, newKey, nativeId, error));
    EXPECT_FALSE(error.isEmpty());
    error = kelString();
    EXPECT_EQ(0, UpdateRecordRow(u"NoSuchTable", key, {{u"Name", u"x"}}, nativeId, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(DatabaseErrorText(u"the cursor's reason").toUtf8(), "the cursor's reason");

    // No database to be had: each says so.
    databaseHooks().applicationDatabase = []() -> IDatabase* { return nullptr; };
    const std::string unreachable = "The database could not be reached";
    EXPECT_EQ(DatabaseErrorText().toUtf8(), unreachable);
    error = kelString();
    EXPECT_EQ(0, InsertRecordRow(Customer::TableName(), {{u"Name", u"x"}}, newKey, nativeId, error));
    EXPECT_EQ(error.toUtf8(), unreachable);
    error = kelString();
    EXPECT_EQ(0, UpdateRecordRow(Customer::TableName(), key, {{u"Name", u"x"}}, nativeId, error));
    EXPECT_EQ(error.toUtf8(), unreachable);
    error = kelString();
    EXPECT_EQ(0, ExecuteRecordStatement(SqlStatement(u"DELETE FROM Customer"), error));
    EXPECT_EQ(error.toUtf8(), unreachable);
}

} // namespace
} // namespace recordtest
