// Finds ignoring case on a record table, as the dashboard's search and the pickers filter: the same
// rows on every engine, also on a server database made to compare case by case, and on a server the
// name's own index answers them, so that a search among many customers reads the rows it finds and
// not the table.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "records/Customer.h"
#include "records/RecordOperations.h"

namespace recordtest {
namespace {

struct Case {
    const char16_t* op;
    const char16_t* value;
    int64_t rows;
};
// "%" and "_" typed are themselves; "<>" counts the rows without a name too (none here).
const Case ignoringCase[] = {
    {u"startsWith", u"smi", 3}, {u"startsWith", u"SMITH", 2}, {u"=", u"smith", 1},     {u"=", u"SMIT", 1},
    {u"contains", u"mit", 4},   {u"endsWith", u"SMITH", 2},   {u"=", u"o'neil", 1},   {u"startsWith", u"a_", 1},
    {u"startsWith", u"a%", 0},  {u"<>", u"smith", 306},       {u"!=", u"SMITH", 306}, {u"contains", u"x' OR '1'='1", 0},
};

class RecordFindTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        fill();
    }
    void fill() {
        Customer::CreateTable(db);
        for (const char16_t* name : {u"Smith", u"smithers", u"SMIT", u"Blacksmith", u"O'Neil", u"\u00c9mile", u"a_b"})
            insertRow(Customer::TableName(), {{u"LastName", name}});
        // Customers the finds below never match, many enough that reading them shows.
        for (int32_t k = 0; k < 300; ++k)
            insertRow(Customer::TableName(), {{u"LastName", kelString(u"Brown") + kelString(static_cast<long long>(k))}});
    }

    // The rows one term matches, counted in full.
    int64_t matches(const char16_t* op, const char16_t* value) {
        int32_t id = 0;
        EXPECT_EQ(1, db.RecordsetNew(id));
        EXPECT_EQ(1, db.RecordsetAddFilterColumn(id, kelString(u"LastName"), kelString(op), kelString(value)));
        EXPECT_EQ(1, db.RecordsetOpen(id, Customer::TableName(), kelString(), 1)) << db.GetLastError();
        int64_t count = -1;
        db.RecordsetGetRowCount(id, count);
        db.RecordsetClose(id);
        return count;
    }
};

TEST_F(RecordFindTest, ATermIgnoringCaseFindsTheSameRowsOnEveryEngineAndAServerReadsOnlyThem) {
    for (const Case& c : ignoringCase)
        EXPECT_EQ(c.rows, matches(c.op, c.value)) << kelString(c.op) << ' ' << kelString(c.value);

    if (!onMariaDb()) return;
    // A name's start and a whole name, as the search and the pickers give them: the index's range.
    for (const Case& c : {Case{u"startsWith", u"smi", 3}, Case{u"=", u"smithers", 1}}) {
        const int64_t before = serverRowsRead();
        EXPECT_EQ(c.rows, matches(c.op, c.value));
        EXPECT_LT(serverRowsRead() - before, 40) << kelString(c.op) << ' ' << kelString(c.value) << " among 307 rows";
    }
}

// A shop's server database made COLLATE utf8mb4_bin compares its texts case by case: the connection
// sees so and keeps UPPER() on both sides, accented capitals among them ("smíth" finds "Smíth"), and a
// key of digits still finds its row through its index.
TEST_F(RecordFindTest, ADatabaseThatComparesCaseByCaseStillFindsSmithForSmith) {
    if (!onMariaDb()) GTEST_SKIP() << "a server's collation";
    ASSERT_EQ(1, db.Execute(kelString(u"DROP TABLE ") + Customer::TableName()));
    ASSERT_EQ(1, db.Execute(text("ALTER DATABASE " + serverDatabase + " CHARACTER SET utf8mb4 COLLATE utf8mb4_bin")));
    db.Close();
    ASSERT_EQ(1, openAgain(db)) << db.GetLastError();
    fill();
    ASSERT_EQ(scalar(u"SELECT COUNT(*) FROM Customer WHERE LastName = 'smith'").toUtf8(), "0") << "compares case by case";
    for (const Case& c : ignoringCase)
        EXPECT_EQ(c.rows, matches(c.op, c.value)) << kelString(c.op) << ' ' << kelString(c.value);
    // Letters beyond A to Z: the value is folded by the server's UPPER, as the column is; an accent
    // still counts, as the collation has it.
    for (const char16_t* name : {u"Sm\u00edth", u"\u00fcmlaut"}) insertRow(Customer::TableName(), {{u"LastName", name}});
    for (const Case& c : {Case{u"=", u"sm\u00edth", 1}, Case{u"=", u"\u00fcmlaut", 1}, Case{u"=", u"\u00dcMLAUT", 1},
                          Case{u"startsWith", u"\u00e9m", 1}, Case{u"contains", u"M\u00cdT", 1},
                          Case{u"endsWith", u"\u00fcmlaut", 1}, Case{u"=", u"smith", 1}, Case{u"=", u"umlaut", 0}})
        EXPECT_EQ(c.rows, matches(c.op, c.value)) << kelString(c.op) << ' ' << kelString(c.value);
    const kelString key = insertRow(Customer::TableName(), {{u"LastName", u"Jones"}});
    Customer found;
    const int64_t before = serverRowsRead();
    ASSERT_EQ(1, found.FindByKeluid(key));
    EXPECT_LT(serverRowsRead() - before, 10) << "rows read for one key among 308";
    EXPECT_EQ(found.LastName.toUtf8(), "Jones");
}

} // namespace
} // namespace recordtest
