// Finds on dates and other case-free values (digits, blanks and signs), as the dated lists, the punch
// clock and the month's lists give them: compared as stored they find the rows that UPPER() on both
// sides finds, on every engine, and the index of the column answers them, so that a month's list
// among a year of rows reads that month's rows and the open punch is one read.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "RecordDatabaseTest.h"
#include "db/RecordsetFilter.h"
#include "records/CashTip.h"
#include "records/Expense.h"
#include "records/PayrollRecord.h"
#include "records/PunchInOutRecord.h"
#include "records/RecordOperations.h"
#include "records/Refund.h"
#include "support/StatementTrace.h"

namespace recordtest {
namespace {

class DatedFindTest : public RecordDatabaseTest {
protected:
    // The keys of the rows one term matches, in key order: through a recordset, as the screens ask.
    std::vector<std::string> found(const kelString& table, const kelString& column, const kelString& op,
                                   const kelString& value, const kelString& order = kelString(), int32_t ascending = 1) {
        std::vector<std::string> keys;
        int32_t id = 0;
        EXPECT_EQ(1, db.RecordsetNew(id));
        EXPECT_EQ(1, db.RecordsetAddFilterColumn(id, column, op, value));
        EXPECT_EQ(1, db.RecordsetOpen(id, table, order, ascending)) << db.GetLastError();
        for (int32_t more = db.RecordsetMoveFirst(id); more; more = db.RecordsetMoveNext(id)) {
            kelString key;
            db.RecordsetGetValue(id, kelString(u"keluid"), key);
            keys.push_back(key.toUtf8());
        }
        db.RecordsetClose(id);
        if (order.isEmpty()) std::sort(keys.begin(), keys.end());
        return keys;
    }
    // The same term as UPPER() on both sides writes it, which no index answers.
    std::vector<std::string> foundByUpper(const kelString& table, const kelString& column, const kelString& op,
                                          const kelString& value) {
        kelString folded = value;
        folded.toUpper();
        RecordsetFilter filter(column, op, value, 0, 0);
        SqlStatement query(kelString(u"SELECT keluid FROM ") + table + u" WHERE (isActive IS NULL OR UPPER(isActive) <> 'N') AND ");
        if (filter.isPattern())
            query.append(kelString(u"UPPER(") + column + u") LIKE ").appendText(RecordsetFilter::likePattern(op, folded))
                .append(RecordsetFilter::likeEscape);
        else if (op.compareTo(u"<>") == 0)
            query.append(kelString(u"(UPPER(") + column + u")<>").appendText(folded).append(kelString(u" OR ") + column + u" IS NULL)");
        else
            query.append(kelString(u"UPPER(") + column + u")" + op).appendText(folded);
        query.append(u" ORDER BY keluid");
        std::vector<std::string> keys;
        ReadOnlyCursor cursor;
        EXPECT_EQ(1, OpenRecordCursor(cursor, query)) << query.text.toUtf8();
        while (cursor.FetchNext()) keys.push_back(cursor.GetValueAt(0).toUtf8());
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    // The engine's plan of each statement that the work runs on the table and that reads its rows
    // (SQLite), one line of the plan a step.
    std::vector<std::string> plansOf(const std::function<void()>& work, const std::string& reads) {
        corvanta::test::StatementTrace trace(db.GetNativeHandle());
        work();
        std::vector<std::string> plans;
        for (const std::string& statement : trace.statements()) {
            if (statement.find(reads) == std::string::npos || statement.find("count(") != std::string::npos) continue;
            ReadOnlyCursor plan;
            EXPECT_EQ(1, OpenRecordCursor(plan, SqlStatement(kelString(u"EXPLAIN QUERY PLAN ") + text(statement))));
            std::string steps = statement + "\n";
            while (plan.FetchNext()) steps += plan.GetValue(u"detail").toUtf8() + "\n";
            plans.push_back(steps);
        }
        return plans;
    }
};

TEST_F(DatedFindTest, ACaseFreeValueFindsWhatUpperFindsOnEveryEngine) {
    const kelString table = PunchInOutRecord::TableName();
    ASSERT_EQ(1, PunchInOutRecord::CreateTable(db));
    // Dates, texts that sort next to them folded or not, and rows without a date.
    for (const char16_t* date : {u"20240115", u"20240131", u"20240201", u"2024-01-15", u"2024a", u"2024A", u"2024",
                                 u"2024 ", u" 2024", u"_2024", u"[2024", u"{2024", u"Smith", u"smith", u"\u00e9mile",
                                 u"\u00c9MILE", u"\u017f", u""})
        insertRow(table, {{u"PunchInDate", date}});
    insertRow(table, {{u"PunchInTime", u"0800"}});
    struct Case {
        const char16_t* op;
        const char16_t* value;
    };
    // Case-free values (dates, a start of one, signs, nothing) and, beside them, values with letters
    // or marks that still compare folded.
    const Case cases[] = {
        {u">=", u"20240115"}, {u"<=", u"20240131"}, {u"<", u"2024"},          {u">", u"2024"},
        {u">=", u""},         {u"<", u""},          {u"<=", u"2024-"},        {u">", u"@"},
        {u"<", u"2024 "},     {u">", u"!"},         {u"startsWith", u"2024"}, {u"%", u"202401"},
        {u"startsWith", u""}, {u"startsWith", u"2024 "}, {u"startsWith", u"2024-"}, {u"%", u"@"},
        {u"=", u"20240115"},  {u"<>", u"20240115"}, {u"!=", u"2024"},         {u"=", u""},
        {u"contains", u"024"}, {u"endsWith", u"15"}, {u"<", u"_"},            {u">=", u"smith"},
        {u"<", u"\u00e9"},    {u"startsWith", u"2024a"}, {u">", u"["},        {u"<=", u"{"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(foundByUpper(table, u"PunchInDate", c.op, c.value), found(table, u"PunchInDate", c.op, c.value))
            << kelString(c.op).toUtf8() << " '" << kelString(c.value).toUtf8() << "'";
    // Not empty handed: the year's start is that of three dates and of five texts.
    EXPECT_EQ(found(table, u"PunchInDate", u"startsWith", u"2024").size(), 8u);
}

// The lists of a range of days (refunds, paid-outs, labor records, cash tips, payroll) and a month's
// rows by their update stamp: the index of the date reads the month's rows in the list's order.
TEST_F(DatedFindTest, EachDatedListIsReadThroughTheIndexOfItsDate) {
    struct Family {
        kelString table;
        const char16_t* date;
        int32_t ascending;
        int32_t (*create)(IDatabase&);
    };
    const Family families[] = {
        {Refund::TableName(), u"RefundDate", 1, &Refund::CreateTable},
        {Expense::TableName(), u"PaymentDate", 0, &Expense::CreateTable},
        {PunchInOutRecord::TableName(), u"PunchInDate", 1, &PunchInOutRecord::CreateTable},
        {CashTip::TableName(), u"ReportedDate", 1, &CashTip::CreateTable},
        {PayrollRecord::TableName(), u"PaymentDate", 1, &PayrollRecord::CreateTable},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.table.toUtf8());
        ASSERT_EQ(1, family.create(db));
        // A year of rows, a day apiece; March holds 31 of them.
        ASSERT_EQ(1, db.BeginTransaction());
        for (int32_t day = 0; day < 365; ++day) {
            const int32_t month = 1 + day / 31 % 12, date = 1 + day % 31;
            const kelString stamp = kelString(u"2024") + (month < 10 ? u"0" : u"") + kelString(month) +
                                    (date < 10 ? u"0" : u"") + kelString(date);
            insertRow(family.table, {{family.date, stamp}});
        }
        ASSERT_EQ(1, db.CommitTransaction());
        auto listMarch = [&] {
            int32_t id = 0;
            EXPECT_EQ(1, db.RecordsetNew(id));
            EXPECT_EQ(1, db.RecordsetAddFilterColumn(id, kelString(family.date), u">=", u"20240301"));
            EXPECT_EQ(1, db.RecordsetAddFilterColumn(id, kelString(family.date), u"<=", u"20240331"));
            EXPECT_EQ(1, db.RecordsetOpen(id, family.table, kelString(family.date), family.ascending));
            std::vector<std::string> dates;
            for (int32_t more = db.RecordsetMoveFirst(id); more; more = db.RecordsetMoveNext(id)) {
                kelString date;
                db.RecordsetGetValue(id, kelString(family.date), date);
                dates.push_back(date.toUtf8());
            }
            db.RecordsetClose(id);
            return dates;
        };
        if (onMariaDb()) {
            const int64_t before = serverRowsRead();
            EXPECT_EQ(listMarch().size(), 31u);
            EXPECT_LT(serverRowsRead() - before, 120) << "rows read for 31 of 365";
            continue;
        }
        std::vector<std::string> dates;
        const std::vector<std::string> plans = plansOf([&] { dates = listMarch(); }, "FROM " + family.table.toUtf8());
        ASSERT_EQ(dates.size(), 31u);
        EXPECT_TRUE(family.ascending ? std::is_sorted(dates.begin(), dates.end())
                                     : std::is_sorted(dates.rbegin(), dates.rend()));
        ASSERT_FALSE(plans.empty());
        for (const std::string& plan : plans) {
            EXPECT_NE(plan.find("USING INDEX " + family.table.toUtf8() + "_" + kelString(family.date).toUtf8()),
                      std::string::npos)
                << plan;
            EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;
        }
    }
    // A month by its start, as the month's lists give it: the range of the update stamp's index.
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE ") + Refund::TableName() + u" SET lastupdatedate = RefundDate"));
    if (onMariaDb()) {
        const int64_t before = serverRowsRead();
        EXPECT_EQ(found(Refund::TableName(), u"lastupdatedate", u"startsWith", u"202403").size(), 31u);
        EXPECT_LT(serverRowsRead() - before, 120) << "rows read for 31 of 365";
        return;
    }
    std::vector<std::string> march;
    const std::vector<std::string> plans =
        plansOf([&] { march = found(Refund::TableName(), u"lastupdatedate", u"startsWith", u"202403"); }, "FROM Refund");
    EXPECT_EQ(march.size(), 31u);
    ASSERT_FALSE(plans.empty());
    for (const std::string& plan : plans) EXPECT_NE(plan.find("USING INDEX Refund_"), std::string::npos) << plan;
}

TEST_F(DatedFindTest, TheOpenPunchIsFoundByOneIndexedRead) {
    ASSERT_EQ(1, PunchInOutRecord::CreateTable(db));
    auto punch = [&](const char16_t* employee, int32_t day, const char16_t* outTime) {
        PunchInOutRecord row;
        row.PunchedInEmployeeID = employee;
        const int32_t date = day % 28 + 1;
        row.PunchInDate = kelString(u"202401") + (date < 10 ? u"0" : u"") + kelString(date);
        row.PunchInTime = u"0800";
        row.PunchOutDate = outTime[0] ? row.PunchInDate : kelString();
        row.PunchOutTime = outTime;
        kelString error;
        EXPECT_EQ(1, row.Save(error)) << error.toUtf8();
        return row.keluid;
    };
    ASSERT_EQ(1, db.BeginTransaction());
    // Ann's open punch came first; a year of her stretches, each punched out, came after it.
    const kelString annsOpen = punch(u"101", 1, u"");
    for (int32_t day = 0; day < 300; ++day) punch(u"101", day, u"1700");
    const kelString bobsOpen = punch(u"102", 2, u"930");  // fewer than four characters: still open
    punch(u"103", 3, u"1700");
    const kelString retired = punch(u"104", 4, u"");
    ASSERT_EQ(1, db.CommitTransaction());
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE PunchInOutRecord SET isactive = 'N' WHERE keluid = '") + retired + u"'"));
    ASSERT_EQ(1, db.Execute(u"UPDATE PunchInOutRecord SET PunchOutTime = NULL WHERE PunchOutTime = ''"));

    struct Case {
        const char16_t* employee;
        kelString open;  // empty: none
    };
    const Case cases[] = {{u"101", annsOpen}, {u"102", bobsOpen}, {u"103", kelString()}, {u"104", kelString()},
                          {u"105", kelString()}};
    for (const Case& c : cases) {
        PunchInOutRecord found;
        EXPECT_EQ(found.FindOpenPunch(c.employee), c.open.isEmpty() ? 0 : 1) << kelString(c.employee).toUtf8();
        EXPECT_EQ(found.keluid.toUtf8(), c.open.toUtf8());
    }
    // Ann's open punch is read from the index of the open punches, not along her 300 others.
    PunchInOutRecord found;
    if (onMariaDb()) {
        const int64_t before = serverRowsRead();
        ASSERT_EQ(1, found.FindOpenPunch(u"101"));
        EXPECT_LT(serverRowsRead() - before, 10) << "rows read for one open punch among 301";
        return;
    }
    const std::vector<std::string> plans = plansOf([&] { found.FindOpenPunch(u"101"); }, "FROM PunchInOutRecord");
    ASSERT_FALSE(plans.empty());
    EXPECT_NE(plans.front().find("USING INDEX PunchInOutRecord_open"), std::string::npos) << plans.front();
    for (const std::string& plan : plans) {
        EXPECT_EQ(plan.find("SCAN"), std::string::npos) << plan;
        EXPECT_NE(plan.find("USING"), std::string::npos) << plan;
    }
}

} // namespace
} // namespace recordtest
