#include "records/PurchaseOrderHeader.h"

#include "core/kelDateTime.h"
#include "db/ReadOnlyCursor.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "records/RecordRevision.h"
#include "records/RecordTransaction.h"

namespace {

// A stored line of the order as claimed: its key and what it has received.
struct ClaimedLine {
    kelString key;
    double received = 0;
};

// Claims the order's stored lines by their keys, one by one, as a receipt claims its line (on a server
// the key's index first, then the row), so that a save or a delete of the order and a receipt against
// it take the same locks in the same order and wait for each other instead of each holding what the
// other needs. No line is added meanwhile: a save claims the order first. 1 with the lines; 0 with the
// database's error.
int32_t claimLines(const kelString& orderKey, std::vector<ClaimedLine>& claimed, kelString& error) {
    claimed.clear();
    {
        SqlStatement query(u"SELECT keluid FROM PurchaseOrderDetail WHERE OrderID = ");
        query.appendText(orderKey);
        ReadOnlyCursor cursor;
        if (!OpenRecordCursor(cursor, query)) {
            error = DatabaseErrorText(cursor.GetLastError());
            return 0;
        }
        while (cursor.FetchNext()) claimed.push_back({cursor.GetValueAt(0)});
    }
    for (ClaimedLine& line : claimed) {
        SqlStatement query(u"SELECT ReceivedQuantity FROM PurchaseOrderDetail WHERE keluid = ");
        query.appendText(line.key).append(LockingReadClause());
        ReadOnlyCursor cursor;
        if (!OpenRecordCursor(cursor, query)) {
            error = DatabaseErrorText(cursor.GetLastError());
            return 0;
        }
        if (cursor.FetchNext()) line.received = cursor.GetValueAt(0).toDouble();
    }
    return 1;
}

// The order's lines deleted, once claimed: a save replaces the active ones (a retired line stays as
// it was, as the lines it loaded left it out), a removal takes them all.
int32_t deleteLines(const kelString& orderKey, bool activeOnly, kelString& error) {
    SqlStatement lines(u"DELETE FROM PurchaseOrderDetail WHERE OrderID = ");
    lines.appendText(orderKey);
    if (activeOnly) lines.append(u" AND (isactive IS NULL OR UPPER(isactive) <> 'N')");
    return ExecuteRecordStatement(lines, error);
}

} // namespace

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
    // A retired or removed order stays so.
    if (!keluid.isEmpty() &&
        (!ClaimLoadedRevision(TableName(), keluid, Revision, removedElsewhereText, error) ||
         !keepReceived(keluid, error)))
        return 0;

    // The record keeps its key and number until the commit, so a failed save leaves it as it was.
    kelString orderKey = keluid;
    kelString orderNumber;
    const ColumnValueList header = RecordValues(*this);
    const int32_t written = keluid.isEmpty() ? InsertRecordRow(TableName(), header, orderKey, orderNumber, error)
                                             : UpdateRecordRow(TableName(), keluid, header, orderNumber, error);
    if (!written) return 0;

    if (!keluid.isEmpty() && !deleteLines(orderKey, true, error)) return 0;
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
    // No receipt lands on the stored lines until this save has replaced them (the receiving screen
    // then finds its line gone and says so).
    std::vector<ClaimedLine> stored;
    if (!claimLines(orderKey, stored, error)) return 0;
    for (const ClaimedLine& was : stored)
        for (PurchaseOrderLine& line : lines)
            if (!line.keluid.isEmpty() && line.keluid.equalsIgnoreCase(was.key)) line.ReceivedQuantity = was.received;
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

int32_t PurchaseOrderHeader::Remove(const kelString& key, int32_t shownRevision, kelString& error) {
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    if (!ClaimLoadedRevision(TableName(), key, shownRevision, removedElsewhereText, error)) return 0;
    // The receipts naming the order are read before its lines are claimed, in the order a receiving
    // station writes them (the receipt, then the line), so that the two wait for each other instead of
    // each holding what the other needs: a receipt being stored is waited for and then seen, and one
    // stored after this read finds its line gone and is not kept.
    int64_t received = 0;
    {
        SqlStatement receipts(u"SELECT COUNT(*) FROM ProductInventory WHERE PurchaseOrderID = ");
        receipts.appendText(key).append(u" AND (isactive IS NULL OR isactive <> 'N')").append(LockingReadClause());
        ReadOnlyCursor cursor;
        if (!OpenRecordCursor(cursor, receipts)) {
            error = DatabaseErrorText(cursor.GetLastError());
            return 0;
        }
        if (cursor.FetchNext()) received = cursor.GetValueAt(0).toInt64();
    }
    std::vector<ClaimedLine> claimed;
    if (!claimLines(key, claimed, error)) return 0;
    for (const ClaimedLine& line : claimed)
        if (line.received != 0) ++received;
    if (received != 0) {
        error = receivedAgainstText;
        return 0;
    }
    if (!DeleteClaimedRow(TableName(), key, error) || !deleteLines(key, false, error)) return 0;
    return transaction.Commit(error);
}

int32_t PurchaseOrderHeader::CreateTable(IDatabase& database) {
    CreateRecordTable<PurchaseOrderHeader>(database);
    return PurchaseOrderDetail::CreateTable(database);
}
