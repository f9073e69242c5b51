#include "records/GiftCertificate.h"

#include "records/RecordOperations.h"

const RecordTable<GiftCertificate>& GiftCertificate::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<GiftCertificate> table{
        {
            {u"CustomerID", &GiftCertificate::CustomerID, Varchar, 40},
            {u"IssuedToName", &GiftCertificate::IssuedToName, Varchar, 50},
            {u"ExpirationDate", &GiftCertificate::ExpirationDate, Varchar, 10},
            {u"IssuedDate", &GiftCertificate::IssuedDate, Varchar, 10},
            {u"IssuedByEmployeeID", &GiftCertificate::IssuedByEmployeeID, Varchar, 40},
            {u"PurchaseValue", &GiftCertificate::PurchaseValue, Decimal, 0},
            {u"Value", &GiftCertificate::Value, Decimal, 0},
        },
        {u"CustomerID"}};
    return table;
}

GiftCertificate::GiftCertificate() { Reset(); }

int32_t GiftCertificate::Reset() { return ResetRecord(*this); }

int32_t GiftCertificate::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t GiftCertificate::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t GiftCertificate::FindByNativeID(const kelString& certificateNumber) {
    return FindRecord(*this, {{u"NativeID", certificateNumber}});
}

int32_t GiftCertificate::Save(kelString& error) {
    if (CustomerID.isEmpty()) {
        error = u"Customer ID is not set";
        return 0;
    }
    if (IssuedToName.isEmpty()) {
        error = u"Issued-To Name is not set";
        return 0;
    }
    if (!(PurchaseValue > 0)) {
        error = u"Purchase Value is not set";
        return 0;
    }
    if (!(Value > 0)) Value = PurchaseValue;
    return SaveRecord(*this, error);
}

int32_t GiftCertificate::Remove(const kelString& key) { return RemoveRecord<GiftCertificate>(key); }

int32_t GiftCertificate::CreateTable(IDatabase& database) { return CreateRecordTable<GiftCertificate>(database); }
