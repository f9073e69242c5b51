#include "records/PurchaseOrderHeader.h"

#include "core/kelDateTime.h"
#include "db/ReadOnlyCursor.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordRevision.h"
#include "records/RecordTransaction.h"

const RecordTable<PurchaseOrderHeader>& PurchaseOrderHeader::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<PurchaseOrderHeader> table{
        {
            // Its default is today, which Reset fills in.
            {u"OrderDate", &PurchaseOrderHeader::OrderDate, Varchar, 10},
            {u"SupplierID", &PurchaseOrderHeader::SupplierID, Varchar, 40},
            {u"PaymentTerm", &PurchaseOrderHeader::PaymentTerm, Varchar, 10, u"None"},
            {u"OrderNote", &PurchaseOrderHeader::OrderNote, Varchar, 255},
            RevisionColumn(&PurchaseOrderHeader::Revision),
        },
        {u"SupplierID"}};
    return table;
}

PurchaseOrderHeader::PurchaseOrderHeader() { Reset(); }

int32_t PurchaseOrderHeader::Reset() {
    ResetRecord(*this);
    OrderDate = textDateToday();
    lines.clear();
    return 1;
}

int32_t PurchaseOrderHeader::AddDetail(const kelString& sku, const kelString& supplierSku, const kelString& name,
                                       double orderQuantity, double unitCost) {
    return AddDetail(kelString(), sku, supplierSku, name, orderQuantity, unitCost);
}

int32_t PurchaseOrderHeader::AddDetail(const kelString& productKey, const kelString& sku,
                                       const kelString& supplierSku, const kelString& name, double orderQuantity,
                                       double unitCost) {
    PurchaseOrderLine line;
    line.ProductID = productKey;
    line.Sku = sku;
    line.SupplierSku = supplierSku;
    line.Name = name;
    line.OrderQuantity = orderQuantity;
    line.UnitCost = unitCost;
    lines.push_back(line);
    return GetDetailCount() - 1;
}

int32_t PurchaseOrderHeader::ClearDetails() {
    lines.clear();
    return 1;
}

int32_t PurchaseOrderHeader::GetDetail(int32_t index, PurchaseOrderLine& out) const {
    if (index < 0 || index >= GetDetailCount()) return 0;
    out = lines[static_cast<size_t>(index)];
    return 1;
}

int32_t PurchaseOrderHeader::Save(kelString& error) {
    if (OrderDate.length() != 8) {
        error = u"Invalid Order Date";
        return 0;
    }
    if (SupplierID.isEmpty()) {
        error = u"SupplierID not set";
        return 0;
    }
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    // A retired order stays so, and the error text as it was.
    if (!keluid.isEmpty() &&
        (!ClaimLoadedRevision(TableName(), keluid, Revision, nullptr, error) || !keepReceived(keluid, error)))
        return 0;

    // The record keeps its key and number until the commit, so a failed save leaves it as it was.
    kelString orderKey = keluid;
    kelString orderNumber;
    const ColumnValueList header = RecordValues(*this);
    const int32_t written = keluid.isEmpty() ? InsertRecordRow(TableName(), header, orderKey, orderNumber, error)
                                             : UpdateRecordRow(TableName(), keluid, header, orderNumber, error);
    if (!written) return 0;

    {
        RecordRecordset stored;
        if (!stored.AddFilter(kelString(u"OrderID"), kelString(u"="), orderKey)) return 0;
        if (!stored.Open(PurchaseOrderDetail::TableName())) {
            stored.Database().GetLastError(error);
            return 0;
        }
        if (!stored.DeleteAll()) return 0;
    }
    for (PurchaseOrderLine& line : lines) {
        line.OrderID = orderKey;
        if (!InsertRecord(line, error)) return 0;
    }
    if (!transaction.Commit(error)) return 0;
    Revision = keluid.isEmpty() ? 0 : Revision + 1;
    keluid = orderKey;
    NativeID = orderNumber;
    return 1;
}

int32_t PurchaseOrderHeader::keepReceived(const kelString& orderKey, kelString& error) {
    // The stored lines claimed: no receipt lands on them until this save has replaced them (the
    // receiving screen then finds its line gone and says so).
    SqlStatement query(u"SELECT keluid, ReceivedQuantity FROM PurchaseOrderDetail WHERE OrderID = ");
    query.appendText(orderKey).append(LockingReadClause());
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query)) {
        error = cursor.GetLastError();
        return 0;
    }
    while (cursor.FetchNext()) {
        const kelString lineKey = cursor.GetValueAt(0);
        for (PurchaseOrderLine& line : lines)
            if (!line.keluid.isEmpty() && line.keluid.equalsIgnoreCase(lineKey))
                line.ReceivedQuantity = cursor.GetValueAt(1).toDouble();
    }
    return 1;
}

int32_t PurchaseOrderHeader::FindByKeluid(const kelString& key) {
    Reset();
    {
        RecordRecordset header;
        if (!header.AddFilter(kelString(u"keluid"), kelString(u"="), key)) return 0;
        if (!header.Open(TableName()) || !header.MoveFirst()) return 0;
        LoadRecord(*this, header.Id());
    }
    // The lines come back in the order the save wrote them, which is the order they were held in.
    return LoadRecords(u"OrderID", key, lines);
}

int32_t PurchaseOrderHeader::FindByNativeID(const kelString& orderNumber) {
    Reset();
    kelString key;
    if (!GetKeluidByNativeID(orderNumber, key)) return 0;
    return FindByKeluid(key);
}

int32_t PurchaseOrderHeader::GetKeluidByNativeID(const kelString& orderNumber, kelString& key) {
    RecordRecordset header;
    if (!header.AddFilter(kelString(u"NativeID"), kelString(u"="), orderNumber)) return 0;
    if (!header.Open(TableName()) || !header.MoveFirst()) return 0;
    kelString found;
    if (!header.GetValue(kelString(u"keluid"), found)) return 0;
    key = found;
    return 1;
}

int32_t PurchaseOrderHeader::Remove(const kelString& key) {
    RecordTransaction transaction;
    if (!transaction.IsBegun()) return 0;
    SqlStatement lines(u"DELETE FROM PurchaseOrderDetail WHERE OrderID = ");
    lines.appendText(key);
    if (!DeleteRecordRows(TableName(), key) || !ExecuteRecordStatement(lines)) return 0;
    return transaction.Commit();
}

int32_t PurchaseOrderHeader::CreateTable(IDatabase& database) {
    CreateRecordTable<PurchaseOrderHeader>(database);
    return PurchaseOrderDetail::CreateTable(database);
}
