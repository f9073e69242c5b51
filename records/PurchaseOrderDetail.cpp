#include "records/PurchaseOrderDetail.h"

#include "records/RecordOperations.h"

const RecordTable<PurchaseOrderDetail>& PurchaseOrderDetail::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<PurchaseOrderDetail> table{
        {
            {u"OrderID", &PurchaseOrderDetail::OrderID, Varchar, 40},
            {u"Sku", &PurchaseOrderDetail::Sku, Varchar, 40},
            {u"SupplierSku", &PurchaseOrderDetail::SupplierSku, Varchar, 30},
            {u"ProductID", &PurchaseOrderDetail::ProductID, Varchar, 40},
            {u"Name", &PurchaseOrderDetail::Name, Varchar, 60},
            {u"OrderQuantity", &PurchaseOrderDetail::OrderQuantity, Decimal, 0},
            {u"ReceivedQuantity", &PurchaseOrderDetail::ReceivedQuantity, Decimal, 0},
            {u"UnitCost", &PurchaseOrderDetail::UnitCost, Decimal, 0},
        },
        {u"OrderID", u"Name", u"Sku"}};
    return table;
}

int32_t PurchaseOrderDetail::Reset() { return ResetRecord(*this); }

int32_t PurchaseOrderDetail::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t PurchaseOrderDetail::CreateTable(IDatabase& database) {
    return CreateRecordTable<PurchaseOrderDetail>(database);
}

int32_t PurchaseOrderDetail::AddReceivedQuantity(const kelString& lineKey, double quantity) {
    RecordRecordset recordset;
    if (!recordset.AddFilter(kelString(u"keluid"), kelString(u"="), lineKey)) return 0;
    if (!recordset.Open(TableName()) || !recordset.MoveFirst()) return 0;
    kelString received;
    recordset.GetValue(kelString(u"ReceivedQuantity"), received);
    // Part deliveries of weighed or measured goods add up to fractions; the sum keeps them.
    const double sum = received.toDouble() + quantity;
    if (!recordset.SetValue(kelString(u"ReceivedQuantity"), kelString(sum, 2))) return 0;
    kelString key, nativeId;
    return recordset.Update(key, nativeId);
}
