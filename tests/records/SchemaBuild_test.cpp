// The schema build and the version check: every table with its columns and indexes from an empty
// database, nothing changed by a second run, an older table upgraded with its rows kept, the version
// stamped only after a build that succeeded, and the warnings of the check on older and newer
// databases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "PreviousReleaseDatabase.h"
#include "RecordShape.h"
#include "WithMessageBoxes.h"
#include "compat/CompatHooks.h"
#include "compat/win32/Display.h"
#include "compat/win32/MessageBox.h"
#include "core/App_Software.h"
#include "core/CoreHooks.h"
#include "records/AdminLogin.h"
#include "records/AirtimePayment.h"
#include "records/Appointment.h"
#include "records/AppointmentRequest.h"
#include "records/BusinessSettings.h"
#include "records/CashTip.h"
#include "records/CashierShift.h"
#include "records/Category.h"
#include "records/Consignment.h"
#include "records/CurrencyDenominations.h"
#include "records/CurrencyType.h"
#include "records/Customer.h"
#include "records/DailyIncome.h"
#include "records/DatabaseVersion.h"
#include "records/Department.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/EmployeeSchedule.h"
#include "records/EmployeeTimeOff.h"
#include "records/Expense.h"
#include "records/FloorLayoutItem.h"
#include "records/FuelPump.h"
#include "records/FuelPurchase.h"
#include "records/FuelSale.h"
#include "records/FuelTank.h"
#include "records/FuelType.h"
#include "records/GasStationStorePurchase.h"
#include "records/GasStationStoreSale.h"
#include "records/GenericType.h"
#include "records/GiftCertificate.h"
#include "records/InventoryAdjustment.h"
#include "records/Layaway.h"
#include "records/Modifier.h"
#include "records/OrderDetail.h"
#include "records/OrderDetailOption.h"
#include "records/OrderFullfilment.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/PaymentGateway.h"
#include "records/PaymentMethod.h"
#include "records/PayrollRecord.h"
#include "records/PriceAdjustment.h"
#include "records/Product.h"
#include "records/ProductComboItem.h"
#include "records/ProductCosting.h"
#include "records/ProductInventory.h"
#include "records/ProductOption.h"
#include "records/ProductPart.h"
#include "records/ProductRentalHistory.h"
#include "records/PunchInOutRecord.h"
#include "records/PurchaseOrderDetail.h"
#include "records/PurchaseOrderHeader.h"
#include "records/QuoteDetail.h"
#include "records/QuoteDetailOption.h"
#include "records/QuoteHeader.h"
#include "records/Refund.h"
#include "records/RepairOrder.h"
#include "records/Reservation.h"
#include "records/Returns.h"
#include "records/SMSCarrier.h"
#include "records/SchemaBuild.h"
#include "records/Supplier.h"
#include "records/TaxRate.h"

namespace recordtest {
namespace {

namespace hl = compat::headless;

// Every table of the schema, once.
template <class... T> struct TableList {};
using SchemaTables =
    TableList<AdminLogin, BusinessSettings, GenericType, CurrencyDenominations, CurrencyType, Employee,
              EmployeePermissions, Customer, Supplier, OrderHeader, OrderDetail, OrderDetailOption,
              QuoteHeader, QuoteDetail, QuoteDetailOption, Returns, OrderFullfilment, Category, Department,
              Product, ProductPart, ProductInventory, ProductOption, ProductComboItem, ProductCosting,
              Modifier, InventoryAdjustment, ProductRentalHistory, Consignment, TaxRate, Appointment,
              AppointmentRequest, EmployeeSchedule, PaymentMethod, OrderPayment, Refund, PurchaseOrderHeader,
              PurchaseOrderDetail, Reservation, DatabaseVersion, FloorLayoutItem, Expense, FuelType, FuelTank,
              FuelPump, FuelSale, FuelPurchase, GasStationStoreSale, GasStationStorePurchase, DailyIncome,
              PriceAdjustment, AirtimePayment, RepairOrder, CashierShift, PunchInOutRecord, SMSCarrier,
              PayrollRecord, Layaway, CashTip, GiftCertificate, EmployeeTimeOff, PaymentGateway>;

class SchemaBuildTest : public RecordDatabaseTest {
protected:
    // The whole schema as the engine keeps it: every table's and index's statement, by name (on a
    // server, every column with its type and every index column).
    std::vector<std::string> schemaDump() {
        std::vector<std::string> dump;
        ReadOnlyCursor cursor;
        const char16_t* sql =
            onMariaDb()
                ? u"SELECT CONCAT(TABLE_NAME, ' ', COLUMN_NAME, ' ', COLUMN_TYPE) FROM information_schema.COLUMNS "
                  u"WHERE TABLE_SCHEMA = DATABASE() UNION ALL SELECT CONCAT(TABLE_NAME, ' ', INDEX_NAME, ' ', "
                  u"COLUMN_NAME, ' ', NON_UNIQUE) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                  u"ORDER BY 1"
                : u"SELECT type || ' ' || name || ' ' || COALESCE(sql, '') FROM sqlite_master ORDER BY type, name";
        EXPECT_EQ(1, cursor.Open(db.GetNativeConnection(), db.GetConnectionType(), kelString(sql)));
        while (cursor.FetchNext())
            dump.push_back(cursor.GetValueAt(0).toUtf8());
        return dump;
    }
    template <class... T> void expectEveryTable(TableList<T...>) {
        (expectTableBuilt<T>(db, indexNames(T::TableName())), ...);
    }
    template <class... T> static size_t tableCount(TableList<T...>) { return sizeof...(T); }
    // As a build of this version left it that did not finish its upgrade (or knew no mark of it): the
    // next start looks for what the database lacks.
    void leaveUpgradeUnfinished() { ASSERT_EQ(1, db.Execute(u"UPDATE DatabaseVersion SET UpgradeComplete = NULL")); }
    std::string upgradeComplete() { return scalar(u"SELECT COALESCE(UpgradeComplete, '-') FROM DatabaseVersion").toUtf8(); }
};

TEST_F(SchemaBuildTest, AnEmptyDatabaseGetsEveryTableWithItsColumnsAndIndexesAndASecondRunChangesNothing) {
    // What the database layer keeps of its own (the sequence table, the locations table) is there
    // before the build.
    const std::vector<kelString> before = db.GetTableNames();
    ASSERT_EQ(1, BuildAllTables(db));
    expectEveryTable(SchemaTables{});
    std::vector<kelString> tables = db.GetTableNames();
    std::erase_if(tables, [&](const kelString& name) {
        return name.equalsIgnoreCase(u"sqlite_sequence") ||
               std::any_of(before.begin(), before.end(),
                           [&](const kelString& old) { return old.equalsIgnoreCase(name); });
    });
    EXPECT_EQ(tables.size(), tableCount(SchemaTables{}));
    EXPECT_EQ(tables.size(), 62u);
    EXPECT_EQ(rowCount(DatabaseVersion::TableName()), 0) << "the build writes no row";

    const std::vector<std::string> first = schemaDump();
    ASSERT_EQ(1, BuildAllTables(db));
    EXPECT_EQ(schemaDump(), first);
}

TEST_F(SchemaBuildTest, AnOlderTableGetsTheColumnsItLacksAndKeepsItsRows) {
    // OrderDetail as an older program built it: two declared columns short.
    const kelString table = OrderDetail::TableName();
    ASSERT_EQ(1, db.CreateTable(table));
    const auto& declared = OrderDetail::ColumnTable().columns;
    for (size_t i = 0; i + 2 < declared.size(); ++i) {
        const int32_t length = declared[i].type == ColumnType::Varchar ? declared[i].length : 0;
        ASSERT_EQ(1, db.AddColumn(table, kelString(declared[i].name), RecordValue::TypeText(declared[i].type),
                                  80, length));
    }
    const kelString key = insertRow(table, {{kelString(u"ProductID"), kelString(u"P-1")},
                                            {kelString(u"OrderQuantity"), kelString(u"3.00")}});

    ASSERT_EQ(1, BuildAllTables(db));
    expectTableBuilt<OrderDetail>(db, indexNames(table));
    EXPECT_EQ(rowCount(table), 1);
    EXPECT_EQ(stored(table, key, u"ProductID").toUtf8(), "P-1");
    EXPECT_EQ(stored(table, key, u"OrderQuantity").toDouble(), 3);
}

TEST_F(SchemaBuildTest, ADatabaseOfThisVersionGetsTheColumnsItLacksAtStartUpAndItsSavesWork) {
    // As an older build of the same version left it: the documents' headers without their revisions.
    ASSERT_EQ(1, BuildAndStampSchema(db));
    const kelString order = insertRow(OrderHeader::TableName(), {{kelString(u"CustomerID"), kelString(u"C-1")}});
    for (const char16_t* table :
         {u"OrderHeader", u"QuoteHeader", u"PurchaseOrderHeader", u"RepairOrder", u"AirtimePayment"})
        ASSERT_EQ(1, db.Execute(kelString(u"ALTER TABLE ") + table + u" DROP COLUMN Revision")) << db.GetLastError();
    leaveUpgradeUnfinished();
    ASSERT_EQ(1, UpgradeColumns(db)) << db.GetLastError();
    expectEveryTable(SchemaTables{});
    EXPECT_EQ(rowCount(OrderHeader::TableName()), 1);
    EXPECT_EQ(stored(OrderHeader::TableName(), order, u"CustomerID").toUtf8(), "C-1");
    // The stored order, loaded and saved again over its revision.
    OrderHeader loaded;
    ASSERT_EQ(1, loaded.FindByKeluid(order));
    loaded.OrderDate = u"20240315";
    kelString error;
    ASSERT_EQ(1, loaded.Save({}, {}, 0, 0, error)) << error;
    EXPECT_EQ(loaded.Revision, 1);
    // The start-up's check adds them the same way, marks the upgrade finished, and finds nothing to add
    // the next time.
    ASSERT_EQ(1, db.Execute(u"ALTER TABLE QuoteHeader DROP COLUMN Revision")) << db.GetLastError();
    EXPECT_EQ(1, CheckDatabaseVersion(ProgramSchemaVersion()));
    expectTableBuilt<QuoteHeader>(db, indexNames(QuoteHeader::TableName()));
    EXPECT_EQ(upgradeComplete(), "Y");
    const std::vector<std::string> upgraded = schemaDump();
    EXPECT_EQ(1, UpgradeColumns(db));
    EXPECT_EQ(schemaDump(), upgraded);
}

TEST_F(SchemaBuildTest, AnOlderDatabaseGetsTheIndexesOfItsDatedListsAtStartUp) {
    ASSERT_EQ(1, BuildAndStampSchema(db));
    // As a build before them left it: no index of the labor records' and the paid-outs' days, of the
    // day a return was taken, or of the open punches.
    const kelString punches = PunchInOutRecord::TableName();
    for (const auto& [table, index] : {std::pair{punches, u"PunchInOutRecord_PunchInDate"},
                                       std::pair{punches, u"PunchInOutRecord_open"},
                                       std::pair{Expense::TableName(), u"Expense_PaymentDate"},
                                       std::pair{Returns::TableName(), u"Returns_CreatedDate"}}) {
        ASSERT_EQ(1, db.DropIndex(table, kelString(index))) << db.GetLastError();
    }
    if (onMariaDb()) {
        ASSERT_EQ(1, db.Execute(u"ALTER TABLE PunchInOutRecord DROP COLUMN open_partial"));
    }
    ASSERT_EQ(indexNames(punches).count("PunchInOutRecord_PunchInDate"), 0u);
    leaveUpgradeUnfinished();

    EXPECT_EQ(1, CheckDatabaseVersion(ProgramSchemaVersion()));
    const std::set<std::string> made = indexNames(punches);
    EXPECT_EQ(made.count("PunchInOutRecord_PunchInDate"), 1u);
    EXPECT_EQ(made.count("PunchInOutRecord_open"), 1u);
    expectTableBuilt<PunchInOutRecord>(db, made);
    expectTableBuilt<Expense>(db, indexNames(Expense::TableName()));
    expectTableBuilt<Returns>(db, indexNames(Returns::TableName()));
}

TEST_F(SchemaBuildTest, TheVersionIsStampedOnlyAfterABuildThatSucceeded) {
    // A view where a table should be: the build cannot make that table, so it does not succeed.
    ASSERT_EQ(1, db.Execute(u"CREATE VIEW Expense AS SELECT 1 AS One"));
    EXPECT_EQ(0, BuildAndStampSchema(db));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DatabaseVersion").toUtf8(), "0");
    expectTableBuilt<Product>(db, indexNames(Product::TableName()));

    ASSERT_EQ(1, db.Execute(u"DROP VIEW Expense"));
    EXPECT_EQ(1, BuildAndStampSchema(db));
    EXPECT_EQ(scalar(u"SELECT VersionNo FROM DatabaseVersion").toUtf8(), ProgramSchemaVersion().toUtf8());
    EXPECT_EQ(upgradeComplete(), "Y") << "every index there";
    // A second stamp writes the active row again instead of adding one.
    EXPECT_EQ(1, StampDatabaseVersion(db, u"2.2"));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) || ' ' || MAX(VersionNo) FROM DatabaseVersion").toUtf8(), "1 2.2");
    // One made without an index it declares says that its upgrade is not finished.
    ASSERT_EQ(1, db.DropIndex(Expense::TableName(), u"Expense_PaymentDate"));
    EXPECT_EQ(1, StampDatabaseVersion(db, ProgramSchemaVersion()));
    EXPECT_EQ(upgradeComplete(), "N");
}

TEST_F(SchemaBuildTest, AnOlderDatabaseGetsTheIndexOfOneOpenShiftPerUserOnceNoUserHasTwo) {
    // CashierShift as an older program left it: without the index, two shifts of the administrator
    // (who has no employee row) open at once.
    ASSERT_EQ(1, CashierShift::CreateTable(db));
    ASSERT_EQ(1, db.Execute(onMariaDb() ? u"ALTER TABLE CashierShift DROP INDEX CashierShift_openshift, "
                                          u"DROP COLUMN openshift_partial"
                                        : u"DROP INDEX CashierShift_openshift"))
        << db.GetLastError();
    const kelString first = insertRow(CashierShift::TableName(), {{u"EmployeeID", u"0"}, {u"IsCheckedOut", u"N"}});
    insertRow(CashierShift::TableName(), {{u"EmployeeID", u"0"}, {u"IsCheckedOut", u"N"}});

    // The start keeps both rows and makes the index once one of them is closed.
    ASSERT_EQ(1, UpgradeIndexes(db));
    EXPECT_EQ(indexNames(CashierShift::TableName()).count("CashierShift_openshift"), 0u);
    EXPECT_EQ(rowCount(CashierShift::TableName()), 2);
    ASSERT_EQ(1, db.Execute(u"UPDATE CashierShift SET IsCheckedOut = 'Y' WHERE keluid = ?", {SqlParameter::fromText(first)}));
    ASSERT_EQ(1, UpgradeIndexes(db));
    EXPECT_EQ(indexNames(CashierShift::TableName()).count("CashierShift_openshift"), 1u);

    // A second open shift of a user is refused; a closed one, or another user's, is stored.
    struct Case {
        const char16_t* user;
        bool open;
        int32_t stored;
    } cases[] = {{u"0", true, 0}, {u"0", false, 1}, {u"EMPLOYEE-2", true, 1}, {u"EMPLOYEE-2", true, 0}};
    for (const Case& c : cases) {
        CashierShift shift;
        shift.EmployeeID = c.user;
        shift.IsCheckedOut = !c.open;
        kelString error;
        EXPECT_EQ(shift.Save(error), c.stored) << kelString(c.user).toUtf8() << (c.open ? " open" : " closed");
    }
    EXPECT_EQ(rowCount(CashierShift::TableName()), 4);
}

// On SQLite an older write-back of a row it had read stored an empty text where it read a NULL: a
// document's revision then refused every save, a line without a discount share dropped its discount
// from the reports. The build puts the NULLs back; a claim meanwhile takes an empty revision as 0.
TEST_F(SchemaBuildTest, TheEmptyTextsOfAnOlderWriteBackInRevisionsAndDiscountsAreNullAgain) {
    if (onMariaDb()) GTEST_SKIP() << "a server's number columns hold no text";
    ASSERT_EQ(1, BuildAndStampSchema(db));
    OrderHeader order;
    order.CustomerID = u"99999999";
    order.AddLine(kelString(), u"BOOK", kelString(), kelString(), u"Book", 1, 10, kelString(), 0, 0, 0, 10, kelString(),
                  0, 0, kelString());
    kelString error;
    ASSERT_EQ(1, order.Save({}, {}, 1, 1, error)) << error;
    const std::vector<SqlParameter> key{SqlParameter::fromText(order.keluid)};
    const kelString quote = insertRow(QuoteHeader::TableName(), {{u"CustomerID", u"C-1"}});
    auto writtenEmpty = [&] {
        ASSERT_EQ(1, db.Execute(u"UPDATE OrderHeader SET Revision = '' WHERE keluid = ?", key));
        ASSERT_EQ(1, db.Execute(u"UPDATE OrderDetail SET DiscountAmount = '' WHERE OrderID = ?", key));
        ASSERT_EQ(1, db.Execute(u"UPDATE QuoteHeader SET Revision = ''"));
    };
    writtenEmpty();
    // Loaded as it is, the order is saved over its empty revision.
    OrderHeader loaded;
    ASSERT_EQ(1, loaded.FindByKeluid(order.keluid));
    ASSERT_EQ(1, loaded.Save({}, {}, 1, 1, error)) << error;
    EXPECT_EQ(scalar(u"SELECT quote(Revision) FROM OrderHeader WHERE keluid = ?", key).toUtf8(), "1");

    writtenEmpty();
    ASSERT_EQ(1, BuildAllTables(db));
    EXPECT_EQ(scalar(u"SELECT quote(Revision) FROM OrderHeader WHERE keluid = ?", key).toUtf8(), "NULL");
    EXPECT_EQ(scalar(u"SELECT quote(DiscountAmount) FROM OrderDetail WHERE OrderID = ?", key).toUtf8(), "NULL");
    EXPECT_EQ(scalar(u"SELECT quote(Revision) FROM QuoteHeader WHERE keluid = ?", {SqlParameter::fromText(quote)}).toUtf8(),
              "NULL");
    // A stored number is left as it is.
    ASSERT_EQ(1, db.Execute(u"UPDATE OrderHeader SET Revision = 4 WHERE keluid = ?", key));
    ASSERT_EQ(1, BuildAllTables(db));
    EXPECT_EQ(scalar(u"SELECT quote(Revision) FROM OrderHeader WHERE keluid = ?", key).toUtf8(), "4");
}

// The database of the previous release at this release's first start and after: every row kept, no
// revision and no discount share made up, and the index of one open shift per user made at the first
// start after the cashier's second open shift is closed, which then marks the upgrade finished.
class PreviousReleaseTest : public OnPreviousReleaseDatabase<SchemaBuildTest> {};

TEST_F(PreviousReleaseTest, ItsFirstStartUpgradesItAndTheOpenShiftsIndexLandsOnceOneIsClosed) {
    loggedInKey = cashier;
    makePreviousReleaseDatabase(u"C-ANN");
    if (HasFatalFailure()) return;
    const std::string rowsBefore = scalar(u"SELECT (SELECT COUNT(*) FROM OrderHeader) || ' ' || (SELECT COUNT(*) FROM "
                                          u"OrderDetail) || ' ' || (SELECT COUNT(*) FROM CashierShift)").toUtf8();
    upgradeAsTheStartUpDoes();
    if (HasFatalFailure()) return;
    // The columns it lacked are there, after those it had.
    auto hasColumn = [&](const char16_t* table, const char16_t* name) {
        const std::vector<RecordsetColumn> columns = db.GetTableColumns(kelString(table));
        return std::any_of(columns.begin(), columns.end(),
                           [&](const RecordsetColumn& column) { return column.name.equalsIgnoreCase(name); });
    };
    for (const auto& [table, column] :
         {std::pair{u"OrderHeader", u"Revision"}, std::pair{u"QuoteHeader", u"Revision"},
          std::pair{u"PurchaseOrderHeader", u"Revision"}, std::pair{u"RepairOrder", u"Revision"},
          std::pair{u"EmployeeSchedule", u"Revision"}, std::pair{u"OrderDetail", u"DiscountAmount"},
          std::pair{u"DatabaseVersion", u"UpgradeComplete"}})
        EXPECT_TRUE(hasColumn(table, column)) << kelString(table).toUtf8() << "." << kelString(column).toUtf8();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) || ' ' || MAX(VersionNo) FROM DatabaseVersion").toUtf8(),
              "1 " + ProgramSchemaVersion().toUtf8()) << "the row of the version written again";
    EXPECT_EQ(scalar(u"SELECT (SELECT COUNT(*) FROM OrderHeader) || ' ' || (SELECT COUNT(*) FROM OrderDetail) || ' ' || "
                     u"(SELECT COUNT(*) FROM CashierShift)").toUtf8(),
              rowsBefore);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderHeader WHERE Revision IS NULL").toUtf8(), "1");
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderDetail WHERE DiscountAmount IS NULL").toUtf8(), "2");
    // Two open shifts of the cashier: the index waits, and so does the mark.
    auto hasShiftIndex = [&] { return indexNames(CashierShift::TableName()).count("CashierShift_openshift") == 1; };
    EXPECT_FALSE(hasShiftIndex());
    EXPECT_EQ(indexNames(PunchInOutRecord::TableName()).count("PunchInOutRecord_open"), 1u);
    EXPECT_EQ(upgradeComplete(), "N");
    EXPECT_EQ(databaseUsable, CheckDatabaseVersion(ProgramSchemaVersion()));
    EXPECT_FALSE(hasShiftIndex());
    EXPECT_EQ(upgradeComplete(), "N");

    // The cashier closes the shift the screens show (the later one); a new one is refused, with the
    // shift that is still open.
    CashierShift shown;
    ASSERT_EQ(1, shown.FindOpenShift());
    EXPECT_EQ(shown.keluid.toUtf8(), laterShift.toUtf8());
    kelString error;
    ASSERT_EQ(1, shown.SaveClosed(error)) << error;
    CashierShift fresh;
    fresh.EmployeeID = cashier;
    fresh.IsCheckedOut = false;
    EXPECT_EQ(0, fresh.SaveOpen(error));
    EXPECT_EQ(error.toUtf8(), "A shift of this employee started on 03/04/2024-08:00:00 is still open (started at this or "
                              "another station); nothing was saved. Please load it again, or close that shift first");

    // The next start makes the index and marks the upgrade finished; the start after it reads no
    // catalogue (an index dropped behind its back is not looked for).
    EXPECT_EQ(databaseUsable, CheckDatabaseVersion(ProgramSchemaVersion()));
    EXPECT_TRUE(hasShiftIndex());
    EXPECT_EQ(upgradeComplete(), "Y");
    expectTableBuilt<CashierShift>(db, indexNames(CashierShift::TableName()));
    ASSERT_EQ(1, db.DropIndex(Expense::TableName(), u"Expense_PaymentDate"));
    EXPECT_EQ(databaseUsable, CheckDatabaseVersion(ProgramSchemaVersion()));
    EXPECT_EQ(indexNames(Expense::TableName()).count("Expense_PaymentDate"), 0u);
}

using VersionCheckTest = WithMessageBoxes<SchemaBuildTest>;

// The program keeps schema 2.1: a stored version within 0.009 of it is its own.
TEST_F(VersionCheckTest, OlderDatabasesAreRebuiltAndNewerOnesAreLeftAsTheyAre) {
    ASSERT_EQ(ProgramSchemaVersion().toUtf8(), "2.1");
    const std::u16string outdated = u"Warning|Your database is outdated. Click OK to rebuild the database.";
    auto newer = [](const char16_t* version) {
        return u"You are running an older version of the software|You are using an older "
               u"version of the software, please "
               u"download the latest update from\nour website at " +
               std::u16string(GetSoftware()->GetWebAddress().view()) +
               u"\n\nThis database was made by a newer release (database version " + version +
               u"; this program's is 2.1). Install on this station the release that the shop's other stations "
               u"run (database version " + version + u" or later). The program closes now and stores nothing in "
               u"this database.";
    };
    struct Case {
        const char16_t* stored; // nullptr: no row
        const char16_t* active;
        int32_t result;
        std::u16string box; // empty: none
    } cases[] = {
        {u"2.1", u"Y", databaseUsable, u""},       {u"2.095", u"Y", databaseUsable, u""},
        {u"2.109", u"Y", databaseUsable, u""},     {u"2.0", u"Y", databaseOutdated, outdated},
        {u"1.9", u"Y", databaseOutdated, outdated}, {u"2.11", u"Y", databaseNewer, newer(u"2.11")},
        {u"3.0", u"Y", databaseNewer, newer(u"3.0")}, {nullptr, u"Y", databaseOutdated, outdated},
        {u"2.1", u"N", databaseOutdated, outdated}, {u"", u"Y", databaseOutdated, outdated},
        {u"two", u"Y", databaseOutdated, outdated},
    };
    DatabaseVersion::CreateTable(db);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? kelString(c.stored).toUtf8() + " " + kelString(c.active).toUtf8() : "no row");
        ASSERT_EQ(1, db.Execute(u"DELETE FROM DatabaseVersion"));
        if (c.stored) {
            const kelString key = insertRow(DatabaseVersion::TableName(), {{kelString(u"VersionNo"), kelString(c.stored)},
                                                                           {kelString(u"UpgradeComplete"), kelString(u"Y")}});
            ASSERT_EQ(1, db.Execute(kelString(u"UPDATE DatabaseVersion SET isactive = '") + c.active + u"'"));
        }
        hl::ClearMessageBoxRecords();
        EXPECT_EQ(c.result, CheckDatabaseVersion(ProgramSchemaVersion()));
        if (c.box.empty()) {
            EXPECT_TRUE(hl::MessageBoxRecords().empty());
        } else {
            ASSERT_EQ(hl::MessageBoxRecords().size(), 1u);
            const hl::MessageBoxRecord& box = hl::MessageBoxRecords().front();
            EXPECT_EQ(box.title + u"|" + box.text, c.box);
            EXPECT_EQ(box.icon, static_cast<UINT>(MB_ICONWARNING));
            EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
        }
    }
    // A database without the table counts as outdated.
    ASSERT_EQ(1, db.Execute(u"DROP TABLE DatabaseVersion"));
    hl::ClearMessageBoxRecords();
    EXPECT_EQ(0, CheckDatabaseVersion(ProgramSchemaVersion()));
    EXPECT_EQ(hl::MessageBoxRecords().size(), 1u);
}

// A newer release's database is not written into: not its indexes, not its version row, not a build
// that a settings file asks for.
TEST_F(VersionCheckTest, ANewerReleasesDatabaseIsNotWrittenInto) {
    ASSERT_EQ(1, BuildAndStampSchema(db));
    ASSERT_EQ(1, db.Execute(u"UPDATE DatabaseVersion SET VersionNo = '2.2', UpgradeComplete = NULL"));
    ASSERT_EQ(1, db.DropIndex(Expense::TableName(), u"Expense_PaymentDate"));
    const std::vector<std::string> before = schemaDump();
    const std::string stamp = scalar(u"SELECT VersionNo || lastupdatedate || lastupdatetime FROM DatabaseVersion").toUtf8();
    EXPECT_EQ(databaseNewer, CheckDatabaseVersion(ProgramSchemaVersion()));
    EXPECT_EQ(1, IsNewerDatabase(db, ProgramSchemaVersion()));
    EXPECT_EQ(schemaDump(), before);
    EXPECT_EQ(scalar(u"SELECT VersionNo || lastupdatedate || lastupdatetime FROM DatabaseVersion").toUtf8(), stamp);
    EXPECT_EQ(upgradeComplete(), "-");
    EXPECT_EQ(0, IsNewerDatabase(db, u"2.2"));
}

TEST_F(VersionCheckTest, ADatabaseOfThisVersionGetsTheIndexesItLacksAndKeepsItsRows) {
    ASSERT_EQ(1, BuildAndStampSchema(db));
    const kelString key = insertRow(Product::TableName(), {{kelString(u"Sku"), kelString(u"AB-100")}});
    // As an older build of the same version left it: no index on the order date, the Sku's index
    // comparing as stored, no substring index.
    for (const char16_t* sql :
         {u"DROP INDEX OrderHeader_OrderDate", u"DROP INDEX Product_Sku", u"CREATE INDEX Product_Sku ON Product(Sku)",
          u"DROP TRIGGER Product_substrings_insert", u"DROP TRIGGER Product_substrings_delete",
          u"DROP TRIGGER Product_substrings_update", u"DROP TABLE Product_substrings"})
        ASSERT_EQ(1, db.Execute(kelString(sql))) << db.GetLastError();
    leaveUpgradeUnfinished();

    hl::ClearMessageBoxRecords();
    EXPECT_EQ(1, CheckDatabaseVersion(ProgramSchemaVersion()));
    EXPECT_TRUE(hl::MessageBoxRecords().empty());
    std::vector<DatabaseIndex> indexes;
    ASSERT_EQ(1, db.GetIndexes(indexes));
    auto has = [&](const char16_t* name, int32_t DatabaseIndex::*kind) {
        return std::any_of(indexes.begin(), indexes.end(), [&](const DatabaseIndex& index) {
            return index.name.equalsIgnoreCase(name) && (kind == nullptr || index.*kind == 1);
        });
    };
    EXPECT_TRUE(has(u"OrderHeader_OrderDate", nullptr));
    EXPECT_TRUE(has(u"Product_Sku", &DatabaseIndex::ignoresCase));
    EXPECT_TRUE(has(u"Customer_LastName", &DatabaseIndex::ignoresCase));
    EXPECT_TRUE(has(u"Product_substrings", &DatabaseIndex::substrings));
    // The rows there before are found through the new indexes, and later writes keep them current.
    auto skuMatches = [&](const char16_t* part) {
        int32_t id = 0;
        EXPECT_EQ(1, db.RecordsetNew(id));
        EXPECT_EQ(1, db.RecordsetAddFilterColumn(id, kelString(u"Sku"), kelString(u"contains"), kelString(part)));
        EXPECT_EQ(1, db.RecordsetOpen(id, Product::TableName(), kelString(), 1)) << db.GetLastError();
        int64_t count = -1;
        db.RecordsetGetRowCount(id, count);
        db.RecordsetClose(id);
        return count;
    };
    EXPECT_EQ(1, skuMatches(u"b-10"));
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Product SET Sku = 'CD-200' WHERE keluid = '") + key + u"'"));
    EXPECT_EQ(0, skuMatches(u"b-10"));
    EXPECT_EQ(1, skuMatches(u"D-2"));
    // The next start finds nothing to add.
    const std::vector<std::string> upgraded = schemaDump();
    EXPECT_EQ(1, CheckDatabaseVersion(ProgramSchemaVersion()));
    EXPECT_EQ(schemaDump(), upgraded);
}

// A column declared after the version was fixed: without it every order save of the older build's
// database would be refused.
TEST_F(VersionCheckTest, ADatabaseOfThisVersionGetsTheLineColumnItLacksAndItsSalesAreStoredAgain) {
    ASSERT_EQ(1, BuildAndStampSchema(db));
    ASSERT_EQ(1, db.Execute(kelString(u"ALTER TABLE OrderDetail DROP COLUMN DiscountAmount"))) << db.GetLastError();
    leaveUpgradeUnfinished();
    insertRow(OrderDetail::TableName(), {{kelString(u"OrderID"), kelString(u"O-OLD")},
                                         {kelString(u"OrderQuantity"), kelString(u"1")},
                                         {kelString(u"UnitPrice"), kelString(u"10.00")},
                                         {kelString(u"DiscountRate"), kelString(u"10")}});

    hl::ClearMessageBoxRecords();
    EXPECT_EQ(1, CheckDatabaseVersion(ProgramSchemaVersion()));
    EXPECT_TRUE(hl::MessageBoxRecords().empty());
    // The line stored before holds no share; the reports take its rate for it.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderDetail WHERE DiscountAmount IS NULL").toUtf8(), "1");
    OrderHeader order;
    order.CustomerID = u"99999999";
    order.AddLine(kelString(), u"BOOK", kelString(), kelString(), u"Book", 1, 9.99, kelString(), 8.25, 0, 0, 10,
                  kelString(), 0, 0, kelString());
    kelString error;
    ASSERT_EQ(1, order.Save({}, {}, 1, 1, error)) << error.toUtf8();
    const kelString line = kelString(u" FROM OrderDetail WHERE OrderID = '") + order.keluid + u"'";
    EXPECT_DOUBLE_EQ(scalar(kelString(u"SELECT DiscountAmount") + line).toDouble(), 1.00);
    EXPECT_DOUBLE_EQ(scalar(kelString(u"SELECT Tax1Amount") + line).toDouble(), 0.82);
}

} // namespace
} // namespace recordtest
