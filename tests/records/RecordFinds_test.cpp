// Finds ignoring case on a record table, as the dashboard's search and the pickers filter: the same
// rows on every engine, and on a server the name's own index answers them, so that a search among many
// customers reads the rows it finds and not the table.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "records/Customer.h"
#include "records/RecordOperations.h"

namespace recordtest {
namespace {

class RecordFindTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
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

    // The rows the server has read for this connection so far: by an index's range, from its start,
    // and by scanning tables.
    int64_t serverRowsRead() {
        ReadOnlyCursor status;
        EXPECT_EQ(1, OpenRecordCursor(status, SqlStatement(u"SHOW SESSION STATUS LIKE 'Handler_read%'")))
            << db.GetLastError();
        int64_t rows = 0;
        while (status.FetchNext()) {
            const kelString name = status.GetValueAt(0);
            if (name.equalsIgnoreCase(u"Handler_read_next") || name.equalsIgnoreCase(u"Handler_read_first") ||
                name.equalsIgnoreCase(u"Handler_read_rnd_next"))
                rows += status.GetValueAt(1).toInt();
        }
        return rows;
    }
};

TEST_F(RecordFindTest, ATermIgnoringCaseFindsTheSameRowsOnEveryEngineAndAServerReadsOnlyThem) {
    struct Case {
        const char16_t* op;
        const char16_t* value;
        int64_t rows;
    };
    // "%" and "_" typed are themselves; "<>" counts the rows without a name too (none here).
    const Case cases[] = {
        {u"startsWith", u"smi", 3}, {u"startsWith", u"SMITH", 2}, {u"=", u"smith", 1},     {u"=", u"SMIT", 1},
        {u"contains", u"mit", 4},   {u"endsWith", u"SMITH", 2},   {u"=", u"o'neil", 1},   {u"startsWith", u"a_", 1},
        {u"startsWith", u"a%", 0},  {u"<>", u"smith", 306},       {u"!=", u"SMITH", 306}, {u"contains", u"x' OR '1'='1", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rows, matches(c.op, c.value)) << kelString(c.op) << ' ' << kelString(c.value);

    if (!onMariaDb()) return;
    // A name's start and a whole name, as the search and the pickers give them: the index's range.
    for (const Case& c : {Case{u"startsWith", u"smi", 3}, Case{u"=", u"smithers", 1}}) {
        const int64_t before = serverRowsRead();
        EXPECT_EQ(c.rows, matches(c.op, c.value));
        EXPECT_LT(serverRowsRead() - before, 40) << kelString(c.op) << ' ' << kelString(c.value) << " among 307 rows";
    }
}

} // namespace
} // namespace recordtest
