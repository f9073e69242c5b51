/*
 * Maps a repair order to its table and guards what may be stored. ColumnTable is the single
 * description that the shared record functions work from, so a new field needs an entry there to
 * be stored. Save checks the fields first and then hands on to a write tied to the loaded
 * Revision, while Load adds a step of its own for the password.
 */
#include "records/RepairOrder.h"

#include "core/App_Software.h"
#include "core/kelCipher.h"
#include "records/RecordOperations.h"
#include "records/RecordRevision.h"

const RecordTable<RepairOrder>& RepairOrder::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<RepairOrder> table{
        {
            {u"CarrierID", &RepairOrder::CarrierID, Varchar, 40},
            {u"CustomerID", &RepairOrder::CustomerID, Varchar, 40},
            {u"EmployeeID", &RepairOrder::EmployeeID, Varchar, 40},
            {u"IMEI", &RepairOrder::IMEI, Varchar, 30},
            {u"Telephone", &RepairOrder::Telephone, Varchar, 20},
            // Wide enough for the enciphered form of the longest password a save takes.
            {u"Password", &RepairOrder::Password, Varchar, kelCipher::storedLength(passwordMaxLength), u"",
             ColumnForm::Enciphered},
            {u"Description", &RepairOrder::Description, Varchar, 255},
            {u"RepairStatus", &RepairOrder::RepairStatus, Varchar, 40},
            {u"EntryDate", &RepairOrder::EntryDate, Varchar, 10},
            {u"EstimatedRepairAmount", &RepairOrder::EstimatedRepairAmount, Decimal, 0},
            {u"PaymentAmount", &RepairOrder::PaymentAmount, Decimal, 0},
            {u"ReturnedToOwner", &RepairOrder::ReturnedToOwner, Varchar, 1},
            {u"ReturnedToOwnerDate", &RepairOrder::ReturnedToOwnerDate, Varchar, 10},
            RevisionColumn(&RepairOrder::Revision),
        },
        {u"CarrierID", u"CustomerID", u"IMEI", u"Telephone"}};
    return table;
}

RepairOrder::RepairOrder() {
    Reset();
}

int32_t RepairOrder::Reset() {
    return ResetRecord(*this);
}

int32_t RepairOrder::Load(int32_t recordsetId) {
    // LoadRecord has to run first: it fills Password through the enciphered column, and the raw
    // value read afterwards replaces it only when it is not cipher text. The other way round,
    // LoadRecord would overwrite the plain value.
    LoadRecord(*this, recordsetId);
    IDatabase* database = GetDatabase();
    kelString stored;
    if (database != nullptr && database->RecordsetGetValue(recordsetId, kelString(u"Password"), stored) &&
        !RecordValue::IsCipherText(stored)) {
        Password = stored;
    }
    return 1;
}

int32_t RepairOrder::Save(kelString& error) {
    const bool cellular = GetSoftware()->IsCellular();
    if (cellular && CarrierID.isEmpty()) {
        error = u"Carrier ID is not set";
        return 0;
    }
    if (CustomerID.trim().isEmpty()) {
        error = u"Customer ID is not set";
        return 0;
    }
    // The logged-in employee is only a fallback, so an order keeps the employee already on it. The
    // test that follows catches the case where the fallback is empty too.
    if (EmployeeID.trim().isEmpty()) EmployeeID = CurrentEmployeeKey();
    if (EmployeeID.isEmpty()) {
        error = u"Employee ID is not set";
        return 0;
    }
    if (cellular && IMEI.trim().isEmpty()) {
        error = u"IMEI is not set";
        return 0;
    }
    if (Telephone.trim().isEmpty()) {
        error = u"Telephone number is not set";
        return 0;
    }
    // Counted on the plain text, from whose limit the column width is derived: 40 characters pass,
    // 41 are refused before anything is written.
    if (Password.length() > passwordMaxLength) {
        error = kelString(u"The password is longer than ") + kelString(passwordMaxLength) + u" characters";
        return 0;
    }
    return SaveRecordAsLoaded(*this, error);
}

int32_t RepairOrder::FindByKeluid(const kelString& key) {
    return FindRecordByKeluid(*this, key);
}

int32_t RepairOrder::FindByNativeID(const kelString& number) {
    return FindRecord(*this, {{u"NativeID", number}});
}

int32_t RepairOrder::CreateTable(IDatabase& database) {
    return CreateRecordTable<RepairOrder>(database);
}

kelString RepairOrder::MaskedPassword() const {
    return Password.isEmpty() ? kelString() : kelString(u"********");
}
