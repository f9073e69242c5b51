// Purchase orders saved, found and removed with their lines as one document in one transaction, the
// lines reloaded in the order they were written, received quantities kept with their fractions, and
// the supplier's required name.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "core/kelDateTime.h"
#include "records/ProductInventory.h"
#include "records/PurchaseOrderHeader.h"
#include "records/RecordClaim.h"
#include "records/Supplier.h"

namespace recordtest {
namespace {

// Checks that a purchase order and its lines are saved, loaded and removed as one unit, and that a
// supplier needs a name. order() builds an unsaved header with one line per name; Save stores both
// and fills in their keys, and the Find methods bring the lines back into the header's lines
// vector. Received quantities take another path: AddReceivedQuantity changes a stored line by its
// key, so a header already in memory does not see it until it is loaded again. lineNames() shows
// the order in memory and storedLines() counts what the table holds.
class PurchaseOrderTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        Supplier::CreateTable(db);
        PurchaseOrderHeader::CreateTable(db);
        ProductInventory::CreateTable(db);
    }
    PurchaseOrderHeader order(std::initializer_list<const char16_t*> names) {
        PurchaseOrderHeader header;
        header.SupplierID = u"SUPPLIER-1";
        header.OrderNote = u"Deliver before noon";
        for (const char16_t* name : names) {
            const kelString item(name);
            // The prefixes make the text fields of a line differ, so a value stored in the wrong
            // column shows up: "second" gives P-second as product and V-second as supplier SKU.
            header.AddDetail(u"P-" + item, u"SKU-" + item, u"V-" + item, item, 4, 1.25);
        }
        return header;
    }
    std::vector<std::string> lineNames(const PurchaseOrderHeader& header) {
        std::vector<std::string> names;
        for (const PurchaseOrderLine& line : header.lines) names.push_back(line.Name.toUtf8());
        return names;
    }
    int64_t storedLines(const kelString& orderKey) {
        return scalar(u"SELECT COUNT(*) FROM PurchaseOrderDetail WHERE OrderID = ?", {SqlParameter::fromText(orderKey)})
            .toInt64();
    }
};

TEST_F(PurchaseOrderTest, SaveChecksTheDateLengthThenTheSupplier) {
    struct Case {
        const char16_t* date;
        const char16_t* supplier;
        const char* message;
    } cases[] = {
        {u"2024031", u"", "Invalid Order Date"},
        {u"2024031", u"S-1", "Invalid Order Date"},
        {u"20240315", u"", "SupplierID not set"},
        {u"2024-3-5", u"S-1", ""},
    };
    // The date is judged by its length of eight characters, so 2024031 with seven is refused and
    // 2024-3-5 passes. The first case lacks the supplier too and still reports the date, so the
    // date is tested first.
    for (const Case& c : cases) {
        PurchaseOrderHeader header;
        header.OrderDate = c.date;
        header.SupplierID = c.supplier;
        kelString error;
        EXPECT_EQ(*c.message ? 0 : 1, header.Save(error)) << kelString(c.date);
        EXPECT_EQ(*c.message ? error.toUtf8() : std::string(), c.message);
    }
    EXPECT_EQ(rowCount(u"PurchaseOrderHeader"), 1);
}

TEST_F(PurchaseOrderTest, AnOrderIsStoredAndReloadedWithItsLinesInTheOrderTheyWereWritten) {
    // Rows written within one millisecond carry the same stamp, as a fast save's lines do.
    at(2024, 3, 15, 10, 0);
    PurchaseOrderHeader header = order({u"first", u"second", u"third"});
    kelString error;
    ASSERT_EQ(1, header.Save(error)) << error;
    EXPECT_FALSE(header.keluid.isEmpty());
    EXPECT_FALSE(header.NativeID.isEmpty());
    for (const PurchaseOrderLine& line : header.lines) EXPECT_FALSE(line.keluid.isEmpty());

    PurchaseOrderHeader loaded;
    ASSERT_EQ(1, loaded.FindByNativeID(header.NativeID));
    EXPECT_EQ(loaded.keluid.toUtf8(), header.keluid.toUtf8());
    EXPECT_EQ(loaded.OrderNote.toUtf8(), "Deliver before noon");
    EXPECT_EQ(lineNames(loaded), (std::vector<std::string>{"first", "second", "third"}));
    PurchaseOrderLine line;
    // Lines are numbered from 0, so index 1 is the second line.
    ASSERT_EQ(1, loaded.GetDetail(1, line));
    EXPECT_EQ(line.ProductID.toUtf8(), "P-second");
    EXPECT_EQ(line.SupplierSku.toUtf8(), "V-second");
    EXPECT_EQ(line.OrderQuantity, 4);
    EXPECT_EQ(line.UnitCost, 1.25);
    EXPECT_EQ(line.OrderID.toUtf8(), header.keluid.toUtf8());

    // One line dropped in memory: the next save replaces the stored lines, under new keys.
    const kelString oldKey = loaded.lines[0].keluid;
    loaded.lines.erase(loaded.lines.begin() + 1);
    ASSERT_EQ(1, loaded.Save(error)) << error;
    EXPECT_EQ(storedLines(header.keluid), 2);
    // The count over the whole table shows that the three old lines are gone and not merely
    // detached from the order.
    EXPECT_EQ(rowCount(u"PurchaseOrderDetail"), 2);
    EXPECT_NE(loaded.lines[0].keluid.toUtf8(), oldKey.toUtf8());
    ASSERT_EQ(1, loaded.FindByKeluid(header.keluid));
    EXPECT_EQ(lineNames(loaded), (std::vector<std::string>{"first", "third"}));
}

TEST_F(PurchaseOrderTest, AFailedLineUndoesTheWholeSave) {
    // RAISE(ABORT) undoes just the failing insert and leaves the transaction open. The header and
    // the good line written before it vanish only if Save rolls back.
    ASSERT_EQ(1, db.Execute(u"CREATE TRIGGER no_bad_lines BEFORE INSERT ON PurchaseOrderDetail "
                            u"WHEN NEW.Name = 'bad' BEGIN SELECT RAISE(ABORT, 'line refused'); END"));
    PurchaseOrderHeader fresh = order({u"good", u"bad", u"later"});
    kelString error;
    EXPECT_EQ(0, fresh.Save(error));
    EXPECT_NE(error.toUtf8().find("line refused"), std::string::npos) << error;
    // The keys given during the failed save are taken back, so the object does not claim a row
    // that was never kept.
    EXPECT_TRUE(fresh.keluid.isEmpty());
    EXPECT_TRUE(fresh.NativeID.isEmpty());
    EXPECT_EQ(rowCount(u"PurchaseOrderHeader"), 0);
    EXPECT_EQ(rowCount(u"PurchaseOrderDetail"), 0);

    // A stored order keeps its header and its lines as they were.
    PurchaseOrderHeader stored = order({u"one", u"two"});
    ASSERT_EQ(1, stored.Save(error)) << error;
    PurchaseOrderHeader edited;
    ASSERT_EQ(1, edited.FindByKeluid(stored.keluid));
    edited.OrderNote = u"changed";
    // This line is the third, after the two stored ones. By the time it is refused the header and
    // earlier lines have been dealt with, so the checks below depend on the rollback restoring
    // them.
    edited.AddDetail(u"bad", u"", u"bad", 1, 1);
    EXPECT_EQ(0, edited.Save(error));
    PurchaseOrderHeader again;
    ASSERT_EQ(1, again.FindByKeluid(stored.keluid));
    EXPECT_EQ(again.OrderNote.toUtf8(), "Deliver before noon");
    EXPECT_EQ(lineNames(again), (std::vector<std::string>{"one", "two"}));
}

TEST_F(PurchaseOrderTest, ASaveAnotherStationsLockRefusesSaysWhyAndStoresNothing) {
    // With no waiting time the save gives up at once; otherwise it would wait for a lock that this
    // same thread releases only further down.
    db.SetBusyTimeout(0);
    kelDatabase station;
    // A second connection to the same database file plays the other station, and its open
    // transaction is what blocks the save.
    ASSERT_EQ(station.OpenConnectionString(text((home.root() / "records.db").string())), 1);
    ASSERT_EQ(station.BeginTransaction(), 1) << station.GetLastError();
    PurchaseOrderHeader header = order({u"Bolt"});
    kelString error;
    EXPECT_EQ(0, header.Save(error));
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with the busy text, whatever follows it.
    EXPECT_EQ(error.toUtf8().rfind(kelString(kelDatabase::busyText).toUtf8(), 0), 0u) << error;
    ASSERT_EQ(station.CommitTransaction(), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PurchaseOrderHeader").toInt64(), 0);
}

TEST_F(PurchaseOrderTest, ReceivedQuantitiesAddUpWithTheirFractionsAndSurviveASave) {
    PurchaseOrderHeader header = order({u"flour", u"sugar"});
    kelString error;
    ASSERT_EQ(1, header.Save(error)) << error;
    const kelString flour = header.lines[0].keluid;
    const kelString sugar = header.lines[1].keluid;
    // Each call adds to what is stored: 4 + 3 gives 7, and 1.5 + 2.25 gives 3.75. These fractions
    // are exact in binary, so plain equality is enough below.
    EXPECT_EQ(1, PurchaseOrderDetail::AddReceivedQuantity(flour, 4));
    EXPECT_EQ(1, PurchaseOrderDetail::AddReceivedQuantity(flour, 3));
    EXPECT_EQ(1, PurchaseOrderDetail::AddReceivedQuantity(sugar, 1.5));
    EXPECT_EQ(1, PurchaseOrderDetail::AddReceivedQuantity(sugar, 2.25));
    EXPECT_EQ(0, PurchaseOrderDetail::AddReceivedQuantity(u"no such line", 1));

    PurchaseOrderHeader loaded;
    ASSERT_EQ(1, loaded.FindByKeluid(header.keluid));
    ASSERT_EQ(loaded.GetDetailCount(), 2);
    EXPECT_EQ(loaded.lines[0].ReceivedQuantity, 7);
    EXPECT_EQ(loaded.lines[1].ReceivedQuantity, 3.75);
    // Since a save writes the lines again, the received quantities survive only if they are loaded
    // with the lines and written back.
    ASSERT_EQ(1, loaded.Save(error)) << error;
    ASSERT_EQ(1, loaded.FindByKeluid(header.keluid));
    EXPECT_EQ(loaded.lines[0].ReceivedQuantity, 7);
    EXPECT_EQ(loaded.lines[1].ReceivedQuantity, 3.75);
}

TEST_F(PurchaseOrderTest, LinesAreHeldByIndexAndAMissingOrderLeavesTheRecordReset) {
    PurchaseOrderHeader header;
    // AddDetail returns the index of the new line, so the 0 here is the first line and not a
    // failure.
    EXPECT_EQ(0, header.AddDetail(u"S-1", u"V-1", u"one", 1, 1));
    EXPECT_EQ(1, header.AddDetail(u"S-2", u"V-2", u"two", 1, 1));
    PurchaseOrderLine line;
    line.Name = u"untouched";
    EXPECT_EQ(0, header.GetDetail(-1, line));
    // The count is one past the last index. As with -1, the call returns 0 and leaves the caller's
    // line as it was.
    EXPECT_EQ(0, header.GetDetail(header.GetDetailCount(), line));
    EXPECT_EQ(line.Name.toUtf8(), "untouched");
    EXPECT_EQ(1, header.ClearDetails());
    EXPECT_EQ(header.GetDetailCount(), 0);

    header.OrderNote = u"held";
    // A failed lookup does not keep the old content: the note is cleared, and the date and payment
    // term return to the values of a new order.
    EXPECT_EQ(0, header.FindByNativeID(u"999"));
    EXPECT_EQ(header.OrderNote.toUtf8(), "");
    EXPECT_EQ(header.OrderDate.toUtf8(), textDateToday().toUtf8());
    EXPECT_EQ(header.PaymentTerm.toUtf8(), "None");
    kelString key = u"unchanged";
    // Unlike the lookup above, this one leaves the caller's value alone when nothing is found, so
    // the result must be tested before the key is used.
    EXPECT_EQ(0, PurchaseOrderHeader::GetKeluidByNativeID(u"999", key));
    EXPECT_EQ(key.toUtf8(), "unchanged");
}

TEST_F(PurchaseOrderTest, RemoveDeletesTheOrderWithItsLines) {
    PurchaseOrderHeader kept = order({u"a"});
    PurchaseOrderHeader gone = order({u"b", u"c"});
    kelString error;
    ASSERT_EQ(1, kept.Save(error)) << error;
    ASSERT_EQ(1, gone.Save(error)) << error;
    // An unknown key is reported as an order removed elsewhere, and the 1 + 2 lines of the two
    // stored orders remain.
    EXPECT_EQ(0, PurchaseOrderHeader::Remove(u"no such order", 0, error));
    EXPECT_EQ(error.toUtf8(), kelString(removedElsewhereText).toUtf8());
    EXPECT_EQ(rowCount(u"PurchaseOrderDetail"), 3);
    // The revision passed is the one the object holds after its save, so it matches the stored
    // order.
    EXPECT_EQ(1, PurchaseOrderHeader::Remove(gone.keluid, gone.Revision, error)) << error;
    EXPECT_EQ(rowCount(u"PurchaseOrderHeader"), 1);
    EXPECT_EQ(storedLines(gone.keluid), 0);
    EXPECT_EQ(storedLines(kept.keluid), 1);
}

TEST_F(PurchaseOrderTest, ASupplierNeedsANameThatNeedNotBeUnique) {
    Supplier nameless;
    kelString error;
    EXPECT_EQ(0, nameless.Save(error));
    EXPECT_EQ(error.toUtf8(), "Supplier name is not set");
    for (int i = 0; i < 2; ++i) {
        Supplier supplier;
        supplier.Name = u"Acme";
        supplier.PaymentTerm = u"NET-30";
        EXPECT_EQ(1, supplier.Save(error)) << error;
    }
    Supplier found;
    // Two suppliers match, and the lookup still returns 1, so its result says that one was found
    // and not how many there are. The name is matched without regard to case.
    EXPECT_EQ(1, found.FindByName(u"ACME"));
    EXPECT_EQ(rowCount(u"Supplier"), 2);
}

}  // namespace
}  // namespace recordtest
