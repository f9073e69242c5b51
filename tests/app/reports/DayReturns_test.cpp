// The returns of a range of days as the totals count them: a return counts on the day it was taken
// (a row written without that day, on the day it was written), the same rows as that day's
// expression over every return finds, read through the indexes of the two days.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/reports/TotalsQueries.h"
#include "db/ReadOnlyCursor.h"
#include "records/OrderDatabaseTest.h"
#include "support/StatementTrace.h"

namespace {

class DayReturnsTest : public recordtest::OrderDatabaseTest {
protected:
    kelString taken(int32_t day) {
        at(2024, 3, day);
        Returns item;
        item.ProductID = counted;
        item.CustomerID = ann;
        item.Quantity = 1;
        item.UnitPrice = 10;
        kelString error;
        EXPECT_EQ(item.Save(error), 1) << error.toUtf8();
        return item.keluid;
    }
    static std::vector<std::string> keysOf(const SqlStatement& query) {
        std::vector<std::string> keys;
        ReadOnlyCursor cursor;
        EXPECT_EQ(OpenRecordCursor(cursor, query), 1) << query.text.toUtf8();
        while (cursor.FetchNext()) keys.push_back(cursor.GetValue(u"keluid").toUtf8());
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // The returns of the range by the day's expression, which no index answers.
    static std::vector<std::string> byTheDaysExpression(const kelString& from, const kelString& to) {
        SqlStatement query(u"SELECT keluid FROM Returns r WHERE COALESCE(r.isactive, '') <> 'N' AND "
                           u"COALESCE(NULLIF(r.CreatedDate, ''), r.lastupdatedate) >= ");
        query.appendText(from).append(u" AND COALESCE(NULLIF(r.CreatedDate, ''), r.lastupdatedate) <= ").appendText(to);
        return keysOf(query);
    }
    static std::vector<std::string> listed(const kelString& from, const kelString& to) {
        SqlStatement query;
        QueryReturnLines(query, from, to);
        return keysOf(query);
    }
};

TEST_F(DayReturnsTest, AReturnCountsOnTheDayItWasTakenAndTheIndexesOfTheDaysFindIt) {
    ASSERT_EQ(1, db.BeginTransaction());
    // Returns of other days, many enough that reading them shows.
    for (int32_t k = 0; k < 200; ++k) taken(10 + k % 20);
    const kelString rewritten = taken(5);
    const kelString withoutDay = taken(5), withNullDay = taken(5), retired = taken(5), nextDay = taken(6);
    ASSERT_EQ(1, db.CommitTransaction());
    auto set = [&](const char16_t* assignment, const kelString& key) {
        ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Returns SET ") + assignment + u" WHERE keluid = '" + key + u"'"));
    };
    // Written again later, it still counts on the day it was taken; rows of an older program carry
    // no day of their own.
    set(u"lastupdatedate = '20240309'", rewritten);
    set(u"CreatedDate = ''", withoutDay);
    set(u"CreatedDate = NULL", withNullDay);
    set(u"isactive = 'N'", retired);
    set(u"CreatedDate = '20240306', lastupdatedate = '20240305'", nextDay);

    const std::vector<std::string> fifth = listed(u"20240305", u"20240305");
    std::vector<std::string> expected{rewritten.toUtf8(), withoutDay.toUtf8(), withNullDay.toUtf8()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(fifth, expected);
    const struct {
        const char16_t* from;
        const char16_t* to;
    } ranges[] = {{u"20240305", u"20240306"}, {u"20240306", u"20240306"}, {u"20240301", u"20240331"},
                  {u"", u"20240305"},         {u"20240310", u"20240301"}, {u"20240309", u"20240309"},
                  {u"2024030", u"20240305"},  {u"20240305", u"2024031"}};
    for (const auto& range : ranges)
        EXPECT_EQ(listed(range.from, range.to), byTheDaysExpression(range.from, range.to))
            << kelString(range.from).toUtf8() << "-" << kelString(range.to).toUtf8();
    double returns = 0, sales = 0, discount = 0, tax = 0, cost = 0, commissions = 0;
    QuerySalesTotals(u"20240305", u"20240305", sales, returns, discount, tax, cost, commissions, {}, {}, {});
    EXPECT_NEAR(returns, 30, 1e-9);

    if (onMariaDb()) {
        // The statistics a server keeps of a table in use (it gathers them itself a while after many
        // writes), by which it reads the two ranges.
        ReadOnlyCursor analysed;
        ASSERT_EQ(OpenRecordCursor(analysed, SqlStatement(u"ANALYZE TABLE Returns")), 1);
        while (analysed.FetchNext()) {
        }
        const int64_t before = serverRowsRead();
        EXPECT_EQ(listed(u"20240305", u"20240305").size(), 3u);
        EXPECT_LT(serverRowsRead() - before, 40) << "rows read for 3 of 205 returns";
        return;
    }
    corvanta::test::StatementTrace trace(db.GetNativeHandle());
    listed(u"20240305", u"20240305");
    ASSERT_EQ(trace.statements().size(), 1u);
    ReadOnlyCursor plan;
    ASSERT_EQ(OpenRecordCursor(plan, SqlStatement(kelString(u"EXPLAIN QUERY PLAN ") +
                                                  kelString::fromUtf8(trace.statements().front()))),
              1);
    std::string steps;
    while (plan.FetchNext()) steps += plan.GetValue(u"detail").toUtf8() + "\n";
    EXPECT_NE(steps.find("(CreatedDate>? AND CreatedDate<?)"), std::string::npos) << steps;
    EXPECT_NE(steps.find("(lastupdatedate>? AND lastupdatedate<?)"), std::string::npos) << steps;
    EXPECT_EQ(steps.find("SCAN"), std::string::npos) << steps;
}

} // namespace
