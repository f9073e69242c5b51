#include "app/shell/SchemaBuildStandIn.h"

#include <cmath>

#include "core/App_Software.h"
#include "db/IDatabase.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelMessageBox.h"
#include "records/RecordRecordset.h"
#include "records/AdminLogin.h"
#include "records/BusinessSettings.h"
#include "records/GenericType.h"
#include "records/CurrencyDenominations.h"
#include "records/CurrencyType.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/Customer.h"
#include "records/Supplier.h"
#include "records/Category.h"
#include "records/Department.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/ProductInventory.h"
#include "records/ProductOption.h"
#include "records/ProductComboItem.h"
#include "records/ProductCosting.h"
#include "records/Modifier.h"
#include "records/InventoryAdjustment.h"
#include "records/ProductRentalHistory.h"
#include "records/Consignment.h"
#include "records/TaxRate.h"
#include "records/EmployeeSchedule.h"
#include "records/PurchaseOrderHeader.h"
#include "records/PurchaseOrderDetail.h"
#include "records/Reservation.h"
#include "records/DatabaseVersion.h"
#include "records/FloorLayoutItem.h"
#include "records/Expense.h"
#include "records/FuelType.h"
#include "records/FuelTank.h"
#include "records/FuelPump.h"
#include "records/FuelSale.h"
#include "records/FuelPurchase.h"
#include "records/GasStationStoreSale.h"
#include "records/GasStationStorePurchase.h"
#include "records/DailyIncome.h"
#include "records/PriceAdjustment.h"
#include "records/AirtimePayment.h"
#include "records/RepairOrder.h"
#include "records/CashierShift.h"
#include "records/PunchInOutRecord.h"
#include "records/SMSCarrier.h"
#include "records/PayrollRecord.h"
#include "records/CashTip.h"
#include "records/EmployeeTimeOff.h"
#include "records/PaymentGateway.h"

namespace {

struct TableMaker {
    kelString (*name)();
    int32_t (*create)(IDatabase&);
};

template <typename T> TableMaker maker() { return {&T::TableName, &T::CreateTable}; }

const std::vector<TableMaker>& tableMakers() {
    static const std::vector<TableMaker> makers{
        maker<AdminLogin>(),
        maker<BusinessSettings>(),
        maker<GenericType>(),
        maker<CurrencyDenominations>(),
        maker<CurrencyType>(),
        maker<Employee>(),
        maker<EmployeePermissions>(),
        maker<Customer>(),
        maker<Supplier>(),
        maker<Category>(),
        maker<Department>(),
        maker<Product>(),
        maker<ProductPart>(),
        maker<ProductInventory>(),
        maker<ProductOption>(),
        maker<ProductComboItem>(),
        maker<ProductCosting>(),
        maker<Modifier>(),
        maker<InventoryAdjustment>(),
        maker<ProductRentalHistory>(),
        maker<Consignment>(),
        maker<TaxRate>(),
        maker<EmployeeSchedule>(),
        maker<PurchaseOrderHeader>(),
        maker<PurchaseOrderDetail>(),
        maker<Reservation>(),
        maker<DatabaseVersion>(),
        maker<FloorLayoutItem>(),
        maker<Expense>(),
        maker<FuelType>(),
        maker<FuelTank>(),
        maker<FuelPump>(),
        maker<FuelSale>(),
        maker<FuelPurchase>(),
        maker<GasStationStoreSale>(),
        maker<GasStationStorePurchase>(),
        maker<DailyIncome>(),
        maker<PriceAdjustment>(),
        maker<AirtimePayment>(),
        maker<RepairOrder>(),
        maker<CashierShift>(),
        maker<PunchInOutRecord>(),
        maker<SMSCarrier>(),
        maker<PayrollRecord>(),
        maker<CashTip>(),
        maker<EmployeeTimeOff>(),
        maker<PaymentGateway>(),
    };
    return makers;
}

} // namespace

int32_t BuildAllTablesStandIn(IDatabase& database) {
    const bool sqlite = database.GetConnectionType() == connectionTypeSqlite;
    if (sqlite) database.BeginTransaction();
    for (const TableMaker& table : tableMakers()) table.create(database);
    if (sqlite && database.InTransaction() && !database.CommitTransaction()) database.RollbackTransaction();
    const std::vector<kelString> names = database.GetTableNames();
    for (const TableMaker& table : tableMakers()) {
        bool found = false;
        for (const kelString& name : names) found = found || name.equalsIgnoreCase(table.name());
        if (found) continue;
        // Made once more on its own, so that the database's last error says why this table is missing.
        database.CreateTable(table.name());
        return 0;
    }
    return 1;
}

int32_t CheckDatabaseVersionStandIn(const kelString& programVersion) {
    kelString stored;
    {
        RecordRecordset recordset;
        recordset.AddFilter(u"isActive", u"<>", u"N");
        if (recordset.Open(DatabaseVersion::TableName()) && recordset.MoveFirst()) recordset.GetValue(u"VersionNo", stored);
    }
    const double difference = programVersion.toDouble() - stored.toDouble();
    kelFrame* frame = getApplication().getMainWindow();
    if (difference > 0.009) {
        showWarningMessage(frame, u"Your database is outdated. Click OK to rebuild the database.", u"Warning");
        return 0;
    }
    if (difference < -0.009)
        showWarningMessage(frame,
                           kelString(u"You are using an older version of the software, please download the latest "
                                     u"update from\nour website at ") +
                               GetSoftware()->GetWebAddress(),
                           u"You are running an older version of the software");
    return 1;
}
