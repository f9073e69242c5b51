// Cashier shifts: the two denomination blocks as created and as a fresh record stores them, the open
// shift of the logged-in employee through a shift's life, and which open shift is found when there
// are several.
#include "RecordDatabaseTest.h"
#include "records/CashierShift.h"

using recordtest::RecordDatabaseTest;

namespace {

const char* const faceValues[] = {"0.01", "0.05", "0.10", "0.25", "0.50", "1.00",
                                  "2.00", "5.00", "10.00", "20.0", "50.00", "100.00"};

class CashierShiftTest : public RecordDatabaseTest {
protected:
    const kelString table = CashierShift::TableName();

    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(1, CashierShift::CreateTable(db));
    }
    kelString column(const kelString& key, const std::string& name) { return stored(table, key, recordtest::text(name)); }

    // What the start screen does: the open shift, or a new one, opened for the logged-in employee.
    CashierShift startShift(const char16_t* firstCount) {
        CashierShift shift;
        if (!shift.FindOpenShift()) shift.Reset();
        shift.IsCheckedOut = false;
        shift.EmployeeID = CurrentEmployeeKey();
        shift.InDenomination1Count = firstCount;
        kelString error;
        EXPECT_EQ(1, shift.Save(error)) << error;
        return shift;
    }
};

TEST_F(CashierShiftTest, BothBlocksHoldTwelveFaceValuesThenTwelveCounts) {
    std::vector<std::string> expected{"EntryDate", "InDateTime", "OutDateTime", "EmployeeID", "IsCheckedOut"};
    for (const char* side : {"In", "Out"}) {
        for (int32_t i = 1; i <= 12; ++i) expected.push_back(std::string(side) + "Denomination" + std::to_string(i));
        for (int32_t i = 1; i <= 12; ++i) {
            expected.push_back(std::string(side) + "Denomination" + std::to_string(i) + "Count");
        }
        if (std::string(side) == "In") expected.push_back("InAdditionalAmount");
    }
    for (const char* amount : {"OutAmountOther", "OutAmountCreditCards", "OutAmountChecks", "OutAmountNonCash",
                               "OutCreditCardPayments", "OutOtherNonCashPayments", "OutCashPayments",
                               "OutCashRefunds", "OutCashPaidouts", "OutTips", "OutNote"}) {
        expected.push_back(amount);
    }
    std::vector<std::string> created;
    const std::vector<RecordsetColumn> columns = db.GetTableColumns(table);
    for (size_t i = 8; i < columns.size(); ++i) created.push_back(columns[i].name.toUtf8());
    EXPECT_EQ(created, expected);
    EXPECT_EQ(created.size(), 65u);

    // A record saved right after construction is a closed shift of today with the default blocks.
    at(2024, 3, 2, 9, 30);
    CashierShift shift;
    kelString error;
    ASSERT_EQ(1, shift.Save(error)) << error;
    const kelString key = shift.keluid;
    EXPECT_EQ(column(key, "IsCheckedOut").toUtf8(), "Y");
    EXPECT_EQ(column(key, "EntryDate").toUtf8(), "20240302");
    EXPECT_EQ(column(key, "InDateTime").toUtf8(), "20240302093000");
    EXPECT_TRUE(column(key, "OutDateTime").isEmpty());
    EXPECT_TRUE(column(key, "EmployeeID").isEmpty());
    for (const char* side : {"In", "Out"}) {
        for (int32_t i = 1; i <= 12; ++i) {
            const std::string name = std::string(side) + "Denomination" + std::to_string(i);
            EXPECT_EQ(column(key, name).toUtf8(), faceValues[i - 1]) << name;
            EXPECT_TRUE(column(key, name + "Count").isEmpty()) << name;
        }
    }
    EXPECT_EQ(scalar(kelString(u"SELECT InAdditionalAmount + OutAmountOther + OutTips FROM CashierShift")).toDouble(),
              0.0);
}

TEST_F(CashierShiftTest, AShiftIsOpenFromItsStartUntilItIsClosed) {
    at(2024, 3, 2, 8, 0);
    CashierShift none;
    EXPECT_EQ(0, none.FindOpenShift());
    EXPECT_TRUE(none.IsCheckedOut);

    // Another employee's open shift is not this employee's.
    loggedInKey = u"EMPLOYEE-2";
    startShift(u"3");
    loggedInKey = u"EMPLOYEE-1";
    EXPECT_EQ(0, none.FindOpenShift());

    // The start screen opens one shift and edits that same row while it is open.
    const CashierShift opened = startShift(u"10");
    at(2024, 3, 2, 8, 5);
    const CashierShift edited = startShift(u"12");
    EXPECT_EQ(edited.keluid.toUtf8(), opened.keluid.toUtf8());
    EXPECT_EQ(rowCount(table), 2);

    CashierShift open;
    ASSERT_EQ(1, open.FindOpenShift());
    EXPECT_EQ(open.keluid.toUtf8(), opened.keluid.toUtf8());
    EXPECT_FALSE(open.IsCheckedOut);
    EXPECT_EQ(open.InDenomination1Count.toUtf8(), "12");

    // The closing screen writes the Out block and closes it; it is no longer found.
    at(2024, 3, 2, 17, 0);
    open.OutDateTime = u"20240302170000000";
    open.IsCheckedOut = true;
    open.OutDenomination12Count = u"4";
    open.OutAmountOther = 0.125;
    open.OutCashRefunds = -0.125;
    open.OutTips = 2.5;
    open.OutNote = u"Drawer short by a quarter";
    kelString error;
    ASSERT_EQ(1, open.Save(error)) << error;
    CashierShift after;
    EXPECT_EQ(0, after.FindOpenShift());
    EXPECT_EQ(column(open.keluid, "IsCheckedOut").toUtf8(), "Y");
    EXPECT_EQ(column(open.keluid, "OutDenomination12Count").toUtf8(), "4");
    EXPECT_EQ(column(open.keluid, "OutAmountOther").toDouble(), 0.13);
    EXPECT_EQ(column(open.keluid, "OutCashRefunds").toDouble(), -0.13);
    EXPECT_EQ(column(open.keluid, "OutTips").toDouble(), 2.5);
}

TEST_F(CashierShiftTest, TheOpenShiftIsTheOneWrittenLastAndUnclosedFlagsCountAsOpen) {
    // Two open shifts of one employee, as a database holds them from before the index that keeps one
    // open shift per user: the one written after midnight comes before the one written late the
    // evening before, although its time of day is earlier.
    ASSERT_EQ(1, db.Execute(u"DROP INDEX CashierShift_openshift")) << db.GetLastError();
    at(2024, 3, 1, 23, 0);
    const CashierShift evening = startShift(u"1");
    at(2024, 3, 2, 1, 0);
    CashierShift night;
    night.IsCheckedOut = false;
    night.EmployeeID = CurrentEmployeeKey();
    kelString error;
    ASSERT_EQ(1, night.Save(error)) << error;
    CashierShift open;
    ASSERT_EQ(1, open.FindOpenShift());
    EXPECT_EQ(open.keluid.toUtf8(), night.keluid.toUtf8());

    // A flag of "y" is a closed shift; an empty or NULL one was never closed.
    struct Case {
        const char* flag;  // nullptr: NULL
        bool loaded;
        bool found;
    } cases[] = {{"y", true, false}, {"", false, true}, {nullptr, false, true}, {"N", false, true}};
    for (const Case& c : cases) {
        const kelString value = c.flag ? kelString(u"'") + recordtest::text(c.flag) + u"'" : kelString(u"NULL");
        ASSERT_EQ(1, db.Execute(kelString(u"UPDATE CashierShift SET IsCheckedOut = ") + value +
                                u" WHERE keluid IN ('" + night.keluid + u"', '" + evening.keluid + u"')"));
        CashierShift shift;
        EXPECT_EQ(shift.FindOpenShift(), c.found ? 1 : 0) << (c.flag ? c.flag : "NULL");
        int32_t id = 0;
        ASSERT_EQ(1, db.RecordsetNew(id));
        db.RecordsetAddFilterColumn(id, kelString(u"keluid"), kelString(u"="), night.keluid, 0, 0);
        ASSERT_EQ(1, db.RecordsetOpen(id, table, kelString(), 1));
        ASSERT_EQ(1, db.RecordsetMoveFirst(id));
        shift.Load(id);
        db.RecordsetClose(id);
        EXPECT_EQ(shift.IsCheckedOut, c.loaded) << (c.flag ? c.flag : "NULL");
    }
}

TEST_F(CashierShiftTest, AfterAnAdministratorLoginTheShiftOfKeyZeroIsOpen) {
    loggedInKey = u"0";
    const CashierShift shift = startShift(u"1");
    EXPECT_EQ(column(shift.keluid, "EmployeeID").toUtf8(), "0");
    CashierShift open;
    ASSERT_EQ(1, open.FindOpenShift());
    loggedInKey = u"EMPLOYEE-1";
    EXPECT_EQ(0, open.FindOpenShift());
}

}  // namespace
