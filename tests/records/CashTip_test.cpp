// Cash tips: the tipped employee and a positive amount are required, and the row always names the
// employee logged in at its last save as the one who reported it.
#include "RecordDatabaseTest.h"
#include "records/CashTip.h"

using recordtest::RecordDatabaseTest;

namespace {

class CashTipTest : public RecordDatabaseTest {
protected:
    const kelString table = CashTip::TableName();

    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(1, CashTip::CreateTable(db));
    }
};

TEST_F(CashTipTest, SaveWantsATippedEmployeeThenAnAmountAboveZero) {
    struct Case {
        const char16_t* tipped;
        double amount;
        const char* message;
        const char* storedAmount;
    } cases[] = {
        {u"", 0.0, "Tipped Employee ID is not set", ""},
        {u"EMP-2", 0.0, "Amount is not set", ""},
        {u"EMP-2", -5.0, "Amount is not set", ""},
        {u"EMP-2", 0.001, "", "0"},
        {u"EMP-2", 12.345, "", "12.35"},
    };
    int32_t saved = 0;
    for (const Case& c : cases) {
        CashTip tip;
        tip.TippedEmployeeID = c.tipped;
        tip.Amount = c.amount;
        tip.ReportedDate = u"20240302";
        kelString error;
        const int32_t result = tip.Save(error);
        EXPECT_EQ(result, *c.message ? 0 : 1) << c.amount;
        EXPECT_EQ(error.toUtf8(), c.message);
        if (!result) continue;
        ++saved;
        EXPECT_EQ(stored(table, tip.keluid, kelString(u"Amount")).toDouble(), kelString::fromUtf8(c.storedAmount).toDouble());
    }
    EXPECT_EQ(rowCount(table), saved);
}

TEST_F(CashTipTest, TheReporterIsWhoeverIsLoggedInAtTheSave) {
    // After an administrator login the reporter is "0", whatever the record held.
    loggedInKey = u"0";
    CashTip tip;
    tip.ReportedByID = u"SOMEONE-ELSE";
    tip.TippedEmployeeID = u"EMP-2";
    tip.ReportedDate = u"20240302";
    tip.Amount = 20.0;
    kelString error;
    ASSERT_EQ(1, tip.Save(error)) << error;
    EXPECT_EQ(tip.ReportedByID.toUtf8(), "SOMEONE-ELSE");
    EXPECT_EQ(stored(table, tip.keluid, kelString(u"ReportedByID")).toUtf8(), "0");

    // Another employee edits it: the row now names them.
    loggedInKey = u"EMPLOYEE-3";
    CashTip loaded;
    ASSERT_EQ(1, loaded.FindByKeluid(tip.keluid));
    EXPECT_EQ(loaded.ReportedByID.toUtf8(), "0");
    loaded.Amount = 25.0;
    ASSERT_EQ(1, loaded.Save(error)) << error;
    EXPECT_EQ(loaded.keluid.toUtf8(), tip.keluid.toUtf8());
    EXPECT_EQ(stored(table, tip.keluid, kelString(u"ReportedByID")).toUtf8(), "EMPLOYEE-3");
    EXPECT_EQ(rowCount(table), 1);

    CashTip none;
    EXPECT_EQ(0, none.FindByKeluid(kelString()));
    EXPECT_TRUE(none.TippedEmployeeID.isEmpty());
    EXPECT_EQ(none.Amount, 0.0);
}

}  // namespace
