// Tax-rate versions: a change adds a row effective today and closes the one in force; the current
// rates are those of the open row with the latest effective date.
#include "RecordDatabaseTest.h"
#include "records/TaxRate.h"

using recordtest::RecordDatabaseTest;

namespace {

// The tests set the clock with at, save through a TaxRate and then read the stored columns, so
// both the record in memory and the row behind it are checked.
class TaxRateTest : public RecordDatabaseTest {
protected:
    const kelString table = TaxRate::TableName();

    void SetUp() override {
        RecordDatabaseTest::SetUp();
        // A fatal failure in the base SetUp returns only from there; without this the table would
        // be created on a fixture that is not ready.
        if (HasFatalFailure()) return;
        ASSERT_EQ(1, TaxRate::CreateTable(db));
    }

    // Saves the rates on the given day through the record the tax-rate dialog would hold.
    int32_t saveOn(TaxRate& rate, int32_t year, int32_t month, int32_t day, const char16_t* tax1,
                   kelString& error) {
        // The clock is set before Save, which takes the effective date from it. Tax2Rate and
        // Tax3Rate stay fixed, so a difference between two saves comes from tax1 alone.
        at(year, month, day);
        rate.Tax1Rate = tax1;
        rate.Tax2Rate = u"1.00";
        rate.Tax3Rate = u"0.00";
        return rate.Save(error);
    }
    // Reads the row itself, so a version that no record object holds any longer can still be
    // checked.
    kelString column(const kelString& key, const char16_t* name) {
        return stored(table, key, kelString(name));
    }
};

TEST_F(TaxRateTest, AChangeAddsAVersionAndClosesTheOneInForce) {
    kelString error;
    TaxRate first;
    ASSERT_EQ(1, saveOn(first, 2024, 3, 1, u"8.25", error)) << error;
    EXPECT_EQ(rowCount(table), 1);
    EXPECT_EQ(first.TaxEffectiveDate.toUtf8(), "20240301");
    EXPECT_EQ(column(first.keluid, u"TaxEffectiveDate").toUtf8(), "20240301");
    EXPECT_TRUE(column(first.keluid, u"TaxEndDate").isEmpty());

    // The dialog loads the current rates and saves a change a month later.
    TaxRate dialog;
    // Loading gives the dialog the key of the version in force, and that is the version its save
    // then closes.
    ASSERT_EQ(1, dialog.LoadCurrent());
    ASSERT_EQ(dialog.keluid.toUtf8(), first.keluid.toUtf8());
    ASSERT_EQ(1, saveOn(dialog, 2024, 4, 1, u"8.75", error)) << error;
    // Save moves the record on to the key of the new row; the old row is reached through first.
    EXPECT_NE(dialog.keluid.toUtf8(), first.keluid.toUtf8());
    EXPECT_EQ(dialog.TaxEffectiveDate.toUtf8(), "20240401");
    EXPECT_EQ(rowCount(table), 2);
    // The old version ends the day before the new one begins: a change on 1 April closes it on 31
    // March, with no gap or overlap.
    EXPECT_EQ(column(first.keluid, u"TaxEndDate").toUtf8(), "20240331");
    EXPECT_TRUE(column(dialog.keluid, u"TaxEndDate").isEmpty());

    TaxRate current;
    ASSERT_EQ(1, current.LoadCurrent());
    EXPECT_EQ(current.keluid.toUtf8(), dialog.keluid.toUtf8());
    EXPECT_DOUBLE_EQ(current.Tax1Rate.toDouble(), 8.75);
}

TEST_F(TaxRateTest, TwoChangesOnOneDayLeaveTheFirstClosedBeforeItBegan) {
    kelString error;
    TaxRate rate;
    ASSERT_EQ(1, saveOn(rate, 2024, 3, 1, u"8.25", error)) << error;
    // Copied now, because the next save replaces rate.keluid.
    const kelString morning = rate.keluid;
    ASSERT_EQ(1, saveOn(rate, 2024, 3, 1, u"9.00", error)) << error;
    // The day before 1 March 2024 is 29 February, so this version ends before its own effective
    // date and covers no day at all.
    EXPECT_EQ(column(morning, u"TaxEndDate").toUtf8(), "20240229");
    TaxRate current;
    ASSERT_EQ(1, current.LoadCurrent());
    EXPECT_EQ(current.keluid.toUtf8(), rate.keluid.toUtf8());
}

TEST_F(TaxRateTest, RatesWithinACentNeedNoWrite) {
    kelString error;
    TaxRate rate;
    ASSERT_EQ(1, saveOn(rate, 2024, 3, 1, u"8.25", error)) << error;
    const kelString key = rate.keluid;
    // 8.255 differs from 8.25 by half a cent, so Save reports success and keeps the key. The later
    // day would show up as an end date if a version had been closed.
    ASSERT_EQ(1, saveOn(rate, 2024, 3, 5, u"8.255", error)) << error;
    EXPECT_EQ(rate.keluid.toUtf8(), key.toUtf8());
    EXPECT_EQ(rowCount(table), 1);
    EXPECT_TRUE(column(key, u"TaxEndDate").isEmpty());
}

TEST_F(TaxRateTest, RatesTypedOverAnOutdatedVersionAreRefusedNotDropped) {
    kelString error;
    TaxRate stored;
    ASSERT_EQ(1, saveOn(stored, 2024, 3, 1, u"8.25", error)) << error;
    // Two screens load the same version; whichever saves second holds a row that has already been
    // closed.
    TaxRate first, second;
    ASSERT_EQ(1, first.LoadCurrent());
    ASSERT_EQ(1, second.LoadCurrent());
    ASSERT_EQ(1, saveOn(second, 2024, 3, 2, u"7.00", error)) << error;

    // The first screen still holds the replaced version.
    error = kelString();
    EXPECT_EQ(0, saveOn(first, 2024, 3, 3, u"9.00", error));
    EXPECT_EQ(error.toUtf8(), "These tax rates were replaced meanwhile; open the tax rates again");
    // The two rows are the original and the change from second; the refused save added no third.
    EXPECT_EQ(rowCount(table), 2);

    // A version that is gone altogether.
    ASSERT_EQ(1, db.Execute(kelString(u"DELETE FROM TaxRate")));
    error = kelString();
    // The record still carries a key, so Save refuses instead of storing the rates as a first
    // version, and the table stays empty.
    EXPECT_EQ(0, saveOn(second, 2024, 3, 3, u"9.00", error));
    EXPECT_EQ(error.toUtf8(), "The tax rates to change are no longer stored; open the tax rates again");
    EXPECT_EQ(rowCount(table), 0);
}

TEST_F(TaxRateTest, TheCurrentRowIsTheOpenOneWithTheLatestEffectiveDate) {
    struct Row {
        const char16_t* effective;
        const char16_t* end;
        const char16_t* tax1;
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;    // stored in this order, so later rows are updated later
        const char* expectedTax1; // "" when no row is current
    } cases[] = {
        {"March wins over January, stored last", {{u"20240101", u"", u"1"}, {u"20240301", u"", u"3"}}, "3"},
        {"March wins over January, stored first", {{u"20240301", u"", u"3"}, {u"20240101", u"", u"1"}}, "3"},
        {"a row with an end date is never current",
         {{u"20240101", u"", u"1"}, {u"20240301", u"20240401", u"3"}},
         "1"},
        {"an open row without a date is never current", {{u"", u"", u"9"}}, ""},
        {"of equal dates the latest updated", {{u"20240301", u"", u"1"}, {u"20240301", u"", u"2"}}, "2"},
        {"no rows", {}, ""},
    };
    // Runs on across the cases, so no two rows share a time: the nine rows get 9:01 to 9:09. The
    // two of equal date are stored at 9:08 and 9:09, and the later one wins.
    int32_t minute = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(1, db.Execute(kelString(u"DELETE FROM TaxRate")));
        for (const Row& row : c.rows) {
            at(2024, 6, 1, 9, ++minute);
            insertRow(
                table,
                {{u"TaxEffectiveDate", row.effective}, {u"TaxEndDate", row.end}, {u"Tax1Rate", row.tax1}});
        }
        TaxRate current;
        // LoadCurrent has to clear this text even when it finds no row, where the expected rate is
        // empty.
        current.Tax1Rate = u"left over";
        // The first character of an empty text is zero, so a case without a current row expects 0
        // and the others 1.
        EXPECT_EQ(current.LoadCurrent(), *c.expectedTax1 ? 1 : 0);
        EXPECT_EQ(current.Tax1Rate.toUtf8(), c.expectedTax1);
    }
}

} // namespace
