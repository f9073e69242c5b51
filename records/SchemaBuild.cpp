#include "records/SchemaBuild.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/App_Software.h"
#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "db/SqlStatement.h"
#include "db/kelDatabase.h"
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
#include "records/RecordHooks.h"
#include "records/RecordOperations.h"
#include "records/RecordTable.h"
#include "records/Refund.h"
#include "records/RepairOrder.h"
#include "records/Reservation.h"
#include "records/Returns.h"
#include "records/SMSCarrier.h"
#include "records/Supplier.h"
#include "records/TaxRate.h"

namespace {

// Whether the table has every column that its class declares (names compared ignoring case).
template <class T> bool tableIsComplete(IDatabase& database) {
    const std::vector<RecordsetColumn> built = database.GetTableColumns(T::TableName());
    for (const RecordColumn<T>& declared : T::ColumnTable().columns) {
        bool found = false;
        for (const RecordsetColumn& column : built)
            found = found || column.name.equalsIgnoreCase(declared.name);
        if (!found) return false;
    }
    return !built.empty();
}

// Adds to the table, when it exists, each declared column it lacks (as CreateRecordTable adds them); a
// table that is not there at all is left to the rebuild. True when there is nothing left to add.
template <class T> bool addLackingColumns(IDatabase& database) {
    const std::vector<RecordsetColumn> built = database.GetTableColumns(T::TableName());
    if (built.empty()) return true;
    bool complete = true;
    for (const RecordColumn<T>& declared : T::ColumnTable().columns) {
        if (std::any_of(built.begin(), built.end(),
                        [&](const RecordsetColumn& column) { return column.name.equalsIgnoreCase(declared.name); }))
            continue;
        const int32_t length = declared.type == ColumnType::Varchar ? declared.length : 0;
        complete = database.AddColumn(T::TableName(), kelString(declared.name), RecordValue::TypeText(declared.type),
                                      80, length) != 0 &&
                   complete;
    }
    return complete;
}

// The tables that gained a column after their schema's version was fixed: a database stamped with
// the same version by a build before it may lack it, and a write of the table would then be refused.
// A start on a database of this version whose upgrade is not marked complete looks at these only, so
// that it reads the catalogue of no other table (an older database gets every column by its rebuild).
const std::vector<bool (*)(IDatabase&)>& tablesWithLaterColumns() {
    static const std::vector<bool (*)(IDatabase&)> tables{
        // Revision: the version a screen loaded, claimed by its save.
        &addLackingColumns<OrderHeader>,
        &addLackingColumns<QuoteHeader>,
        &addLackingColumns<PurchaseOrderHeader>,
        &addLackingColumns<RepairOrder>,
        &addLackingColumns<EmployeeSchedule>,
        &addLackingColumns<AirtimePayment>,
        &addLackingColumns<FloorLayoutItem>,
        // DiscountAmount: the line's share of its order's discount.
        &addLackingColumns<OrderDetail>,
    };
    return tables;
}

// Number columns whose NULL means something, where an older program's write-back of a row it had
// read stored an empty text in place of the NULL (SQLite keeps a text in a number column; a server
// stored 0 there, which cannot be told from a real 0): a document's revision, which its claim
// compares, and a line's discount share, whose NULL the reports count from the line's rate.
const std::vector<std::pair<const char16_t*, const char16_t*>>& numbersWrittenEmpty() {
    static const std::vector<std::pair<const char16_t*, const char16_t*>> columns{
        {u"OrderHeader", u"Revision"}, {u"QuoteHeader", u"Revision"}, {u"PurchaseOrderHeader", u"Revision"},
        {u"RepairOrder", u"Revision"}, {u"EmployeeSchedule", u"Revision"}, {u"OrderDetail", u"DiscountAmount"},
    };
    return columns;
}

// Those empty texts back to the NULL they were read from. A table or column the build could not make
// is skipped with its statement.
void mendNumbersWrittenEmpty(IDatabase& database) {
    if (database.GetDialect() != dialectSqlite) return;
    for (const auto& [table, column] : numbersWrittenEmpty()) {
        database.Execute(kelString(u"UPDATE ") + table + u" SET " + column + u" = NULL WHERE typeof(" + column +
                         u") = 'text' AND trim(" + column + u") = ''");
    }
}

// The kinds of index beyond the plain ones that the engine makes, and so lists.
struct IndexKinds {
    bool substrings = false;
    bool partial = false;
};

// Whether the database has every index that the class declares, in its declared kind.
template <class T> bool indexesAreComplete(const std::vector<DatabaseIndex>& existing, IndexKinds kinds) {
    const kelString table = T::TableName();
    for (const char16_t* declared : T::ColumnTable().indexes) {
        kelString name = table + u'_' + declared;
        name.replaceAll(u",", u"_");
        const bool folded = IsFoldedIndex<T>(declared);
        if (std::none_of(existing.begin(), existing.end(), [&](const DatabaseIndex& index) {
                return index.name.equalsIgnoreCase(name) && (!folded || index.ignoresCase);
            }))
            return false;
    }
    if (kinds.partial) {
        for (const auto& partial : T::ColumnTable().partialIndexes) {
            const kelString name = table + u'_' + partial.name;
            if (std::none_of(existing.begin(), existing.end(),
                             [&](const DatabaseIndex& index) { return index.name.equalsIgnoreCase(name); }))
                return false;
        }
    }
    return T::ColumnTable().substringIndex.empty() || !kinds.substrings ||
           std::any_of(existing.begin(), existing.end(), [&](const DatabaseIndex& index) {
               return index.substrings && index.table.equalsIgnoreCase(table);
           });
}

// One step of the build: a create operation and the tables it builds, and for the upgrade at start-up
// the check and the making of each table's indexes.
struct SchemaStep {
    int32_t (*create)(IDatabase&);
    std::vector<bool (*)(IDatabase&)> tables;
    std::vector<bool (*)(const std::vector<DatabaseIndex>&, IndexKinds)> indexesComplete;
    std::vector<int32_t (*)(IDatabase&)> createIndexes;
};

template <class T, class... Also> SchemaStep step() {
    return {&T::CreateTable,
            {&tableIsComplete<T>, &tableIsComplete<Also>...},
            {&indexesAreComplete<T>, &indexesAreComplete<Also>...},
            {&CreateRecordIndexes<T>, &CreateRecordIndexes<Also>...}};
}

// The fixed create order. It follows no dependency (the schema has no foreign keys: every reference is a
// keluid in a text column), so any order builds the same schema; the build keeps this one.
const std::vector<SchemaStep>& schemaSteps() {
    static const std::vector<SchemaStep> steps{
        step<AdminLogin>(),
        step<BusinessSettings>(),
        step<GenericType>(),
        step<CurrencyDenominations>(),
        step<CurrencyType>(),
        step<Employee>(),
        step<EmployeePermissions>(),
        step<Customer>(),
        step<Supplier>(),
        step<OrderHeader, OrderDetail, OrderDetailOption>(),
        step<QuoteHeader, QuoteDetail, QuoteDetailOption>(),
        step<Returns>(),
        step<OrderFullfilment>(),
        step<Category>(),
        step<Department>(),
        step<Product>(),
        step<ProductPart>(),
        step<ProductInventory>(),
        step<ProductOption>(),
        step<ProductComboItem>(),
        step<ProductCosting>(),
        step<Modifier>(),
        step<InventoryAdjustment>(),
        step<ProductRentalHistory>(),
        step<Consignment>(),
        step<TaxRate>(),
        step<Appointment>(),
        step<AppointmentRequest>(),
        step<EmployeeSchedule>(),
        step<PaymentMethod>(),
        step<OrderPayment>(),
        step<Refund>(),
        step<PurchaseOrderHeader, PurchaseOrderDetail>(),
        step<Reservation>(),
        step<DatabaseVersion>(),
        step<FloorLayoutItem>(),
        step<Expense>(),
        step<FuelType>(),
        step<FuelTank>(),
        step<FuelPump>(),
        step<FuelSale>(),
        step<FuelPurchase>(),
        step<GasStationStoreSale>(),
        step<GasStationStorePurchase>(),
        step<DailyIncome>(),
        step<PriceAdjustment>(),
        step<AirtimePayment>(),
        step<RepairOrder>(),
        step<CashierShift>(),
        step<PunchInOutRecord>(),
        step<SMSCarrier>(),
        step<PayrollRecord>(),
        step<Layaway>(),
        step<CashTip>(),
        step<GiftCertificate>(),
        step<EmployeeTimeOff>(),
        step<PaymentGateway>(),
    };
    return steps;
}

// The indexes of every step that the database lacks (in the catalogue that it gives), each as the step's
// create operation; false when the catalogue cannot be read.
bool findLackingIndexes(IDatabase& database, std::vector<int32_t (*)(IDatabase&)>& missing) {
    missing.clear();
    std::vector<DatabaseIndex> existing;
    if (!database.GetIndexes(existing)) return false;
    const IndexKinds kinds{database.MakesSubstringIndexes() != 0, database.MakesPartialIndexes() != 0};
    for (const SchemaStep& step : schemaSteps()) {
        for (size_t i = 0; i < step.indexesComplete.size(); ++i)
            if (!step.indexesComplete[i](existing, kinds)) missing.push_back(step.createIndexes[i]);
    }
    return true;
}

bool everyIndexBuilt(IDatabase& database) {
    std::vector<int32_t (*)(IDatabase&)> missing;
    return findLackingIndexes(database, missing) && missing.empty();
}

// One recordset of the given database, closed on every path.
class VersionRecordset {
public:
    explicit VersionRecordset(IDatabase& database) : database(database) {
        if (!database.RecordsetNew(id)) id = 0;
    }
    ~VersionRecordset() {
        if (id != 0) database.RecordsetClose(id);
    }
    VersionRecordset(const VersionRecordset&) = delete;
    VersionRecordset& operator=(const VersionRecordset&) = delete;

    // The active rows, the one written last first.
    int32_t OpenActive() {
        return id != 0 &&
               database.RecordsetAddFilterColumn(id, kelString(u"isActive"), kelString(u"<>"),
                                                 kelString(u"N"), 0, 0) &&
               database.RecordsetOpen(id, DatabaseVersion::TableName(), kelString(), 1) &&
               database.RecordsetMoveFirst(id);
    }
    int32_t AddNew() {
        return id != 0 && database.RecordsetOpenForAppend(id, DatabaseVersion::TableName()) &&
               database.RecordsetAddNew(id);
    }
    // The version, and whether the build that made it left every column and index in place; a table of
    // an older build without the flag's column takes the version alone.
    int32_t Write(const kelString& version, bool complete) {
        kelString key, number;
        if (!database.RecordsetSetValue(id, kelString(u"VersionNo"), version)) return 0;
        database.RecordsetSetValue(id, kelString(u"UpgradeComplete"), kelString(complete ? u"Y" : u"N"));
        return database.RecordsetUpdate(id, key, number);
    }
    int32_t MarkComplete() {
        kelString key, number;
        return database.RecordsetSetValue(id, kelString(u"UpgradeComplete"), kelString(u"Y")) &&
               database.RecordsetUpdate(id, key, number);
    }

private:
    IDatabase& database;
    int32_t id = 0;
};

} // namespace

int32_t BuildAllTables(IDatabase& database) {
    // One transaction on SQLite: the build costs one commit instead of one per statement.
    const bool sqlite = database.GetConnectionType() == connectionTypeSqlite;
    const bool begun = sqlite && database.BeginTransaction();
    for (const SchemaStep& step : schemaSteps())
        step.create(database);
    mendNumbersWrittenEmpty(database);
    // A build that could not be committed left nothing; one that ran without its transaction (the database
    // would not begin one) counts by what it built.
    if (begun && !database.CommitTransaction()) {
        database.RollbackTransaction();
        return 0;
    }
    for (const SchemaStep& step : schemaSteps()) {
        for (bool (*complete)(IDatabase&) : step.tables) {
            if (!complete(database)) return 0;
        }
    }
    return 1;
}

int32_t UpgradeColumns(IDatabase& database) {
    // As the build does: in one transaction on SQLite, each statement alone elsewhere.
    const bool sqlite = database.GetConnectionType() == connectionTypeSqlite;
    const bool begun = sqlite && !database.InTransaction() && database.BeginTransaction();
    bool complete = true;
    for (bool (*add)(IDatabase&) : tablesWithLaterColumns()) complete = add(database) && complete;
    if (begun && !database.CommitTransaction()) {
        database.RollbackTransaction();
        return 0;
    }
    return complete ? 1 : 0;
}

int32_t UpgradeIndexes(IDatabase& database) {
    std::vector<int32_t (*)(IDatabase&)> missing;
    if (!findLackingIndexes(database, missing)) return 0;
    if (missing.empty()) return 1;
    // As the build does: in one transaction on SQLite, each statement alone elsewhere.
    const bool sqlite = database.GetConnectionType() == connectionTypeSqlite;
    const bool begun = sqlite && !database.InTransaction() && database.BeginTransaction();
    for (int32_t (*create)(IDatabase&) : missing) create(database);
    if (begun && !database.CommitTransaction()) {
        database.RollbackTransaction();
        return 0;
    }
    return 1;
}

int32_t StampDatabaseVersion(IDatabase& database, const kelString& version) {
    // The build before the stamp made every column; an index it could not make (a unique one over rows
    // that break it) leaves the upgrade to be finished by a later start.
    const bool complete = everyIndexBuilt(database);
    {
        VersionRecordset active(database);
        if (active.OpenActive()) return active.Write(version, complete);
    }
    VersionRecordset added(database);
    return added.AddNew() && added.Write(version, complete);
}

int32_t BuildAndStampSchema(IDatabase& database) {
    return BuildAllTables(database) && StampDatabaseVersion(database, ProgramSchemaVersion()) ? 1 : 0;
}

namespace {

// What the active version row says; an empty version when there is none (or no table).
struct StoredVersion {
    kelString version;
    bool complete = false;
};

// The active row written last, in the order of a recordset opened without an order column (its
// filter "isActive" "<>" "N" taking a row without the flag too), read by one query of that table
// alone: a recordset would first read the table's columns and indexes from the catalogue, which a
// start on a current database does not.
StoredVersion readStoredVersion(IDatabase* database) {
    StoredVersion stored;
    auto* engine = dynamic_cast<kelDatabase*>(database);
    if (engine == nullptr) return stored;
    ReadOnlyCursor cursor;
    const SqlStatement query(kelString(u"SELECT * FROM ") + DatabaseVersion::TableName() +
                             u" WHERE isactive IS NULL OR UPPER(isactive) <> 'N'"
                             u" ORDER BY lastupdatedate DESC, lastupdatetime DESC, NativeID DESC");
    if (!engine->OpenCursor(cursor, query) || !cursor.FetchNext()) return stored;
    stored.version = cursor.GetValue(kelString(u"VersionNo"));
    stored.complete = cursor.GetValue(kelString(u"UpgradeComplete")).equalsIgnoreCase(u"Y");
    return stored;
}

// Within 0.009 the versions are the same; an empty or unreadable stored version counts as 0.
double versionDifference(const kelString& programVersion, const kelString& stored) {
    return programVersion.toDouble() - stored.toDouble();
}

// A database of this version whose upgrade was left unfinished gets what it lacks, and is marked
// complete once nothing lacks any more.
void finishUpgrade(IDatabase& database) {
    const bool columns = UpgradeColumns(database) != 0;
    const bool indexes = UpgradeIndexes(database) != 0 && everyIndexBuilt(database);
    if (!columns || !indexes) return;
    VersionRecordset active(database);
    if (active.OpenActive()) active.MarkComplete();
}

} // namespace

int32_t IsNewerDatabase(IDatabase& database, const kelString& programVersion) {
    const StoredVersion stored = readStoredVersion(&database);
    return versionDifference(programVersion, stored.version) < -0.009 ? 1 : 0;
}

int32_t CheckDatabaseVersion(const kelString& programVersion, kelComponent* owner) {
    IDatabase* database = GetDatabase();
    const StoredVersion stored = readStoredVersion(database);
    const double difference = versionDifference(programVersion, stored.version);
    if (difference > 0.009) {
        showRecordMessage(owner, RecordMessage::warning,
                          kelString(u"Your database is outdated. Click OK to rebuild the database."),
                          kelString(u"Warning"));
        return databaseOutdated;
    }
    if (difference < -0.009) {
        // A newer program's schema: this station's saves could undo what the newer stations store (a
        // column it does not know, a guard it does not keep), so it writes nothing and ends.
        kelString version = stored.version;
        version.trim();
        showRecordMessage(owner, RecordMessage::warning,
                          kelString(u"You are using an older version of the software, please "
                                    u"download the latest "
                                    u"update from\nour website at ") +
                              GetSoftware()->GetWebAddress() + u"\n\nThis database was made by a newer release "
                              u"(database version " + version + u"; this program's is " + programVersion +
                              u"). Install on this station the release that the shop's other stations run "
                              u"(database version " + version + u" or later). The program closes now and stores "
                              u"nothing in this database.",
                          kelString(u"You are running an older version of the software"));
        return databaseNewer;
    }
    // A database of this version whose build left every column and index in place reads no catalogue.
    if (database != nullptr && !stored.complete) finishUpgrade(*database);
    return databaseUsable;
}
