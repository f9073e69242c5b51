/*
 * Stores and finds airtime payments through the shared record functions, driven by the column
 * table. Most methods only forward to them; Save holds the rules, tidying and testing the fields
 * before it writes. The Revision column ties a loaded payment to its stored state, which the write
 * at the end of Save depends on.
 */
#include "records/AirtimePayment.h"

#include "records/RecordOperations.h"
#include "records/RecordRevision.h"

const RecordTable<AirtimePayment>& AirtimePayment::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<AirtimePayment> table{
        {
            {u"CarrierID", &AirtimePayment::CarrierID, Varchar, 40},
            {u"CustomerID", &AirtimePayment::CustomerID, Varchar, 40},
            {u"EmployeeID", &AirtimePayment::EmployeeID, Varchar, 40},
            {u"IMEI", &AirtimePayment::IMEI, Varchar, 30},
            {u"Telephone", &AirtimePayment::Telephone, Varchar, 20},
            {u"Description", &AirtimePayment::Description, Varchar, 60},
            {u"ReferenceNumber", &AirtimePayment::ReferenceNumber, Varchar, 40},
            {u"EntryDate", &AirtimePayment::EntryDate, Varchar, 10},
            {u"PaymentAmount", &AirtimePayment::PaymentAmount, Decimal, 0},
            RevisionColumn(&AirtimePayment::Revision),
        },
        {u"CarrierID", u"CustomerID", u"IMEI", u"Telephone", u"ReferenceNumber"}};
    return table;
}

AirtimePayment::AirtimePayment() {
    Reset();
}

int32_t AirtimePayment::Reset() {
    return ResetRecord(*this);
}

int32_t AirtimePayment::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

// The tests run in order and stop at the first failure, with its text in error and nothing
// written. Fields trimmed or filled in before that point keep their new values in the object.
int32_t AirtimePayment::Save(kelString& error) {
    if (CarrierID.isEmpty()) {
        error = u"Carrier ID is not set";
        return 0;
    }
    if (CustomerID.trim().isEmpty()) {
        error = u"Customer ID is not set";
        return 0;
    }
    // A blank employee is replaced by the current one. The test that follows is still needed,
    // because CurrentEmployeeKey may itself give an empty key.
    if (EmployeeID.trim().isEmpty()) EmployeeID = CurrentEmployeeKey();
    if (EmployeeID.isEmpty()) {
        error = u"Employee ID is not set";
        return 0;
    }
    if (IMEI.trim().isEmpty()) {
        error = u"IMEI is not set";
        return 0;
    }
    if (Telephone.trim().isEmpty()) {
        error = u"Telephone number is not set";
        return 0;
    }
    // The limit is inclusive: 0.99 is refused and 1.00 passes.
    if (PaymentAmount < 1.00) {
        error = u"Invalid payment amount";
        return 0;
    }
    // Not the plain SaveRecord: this one compares revisions, so a payment changed at another
    // station is not overwritten.
    return SaveRecordAsLoaded(*this, error);
}

int32_t AirtimePayment::FindByKeluid(const kelString& key) {
    return FindRecordByKeluid(*this, key);
}

int32_t AirtimePayment::FindByNativeID(const kelString& number) {
    return FindRecord(*this, {{u"NativeID", number}});
}

int32_t AirtimePayment::CreateTable(IDatabase& database) {
    return CreateRecordTable<AirtimePayment>(database);
}
