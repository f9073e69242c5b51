// A device taken in for repair: whose it is, what is wrong, the estimate and the deposit paid, its
// repair status and whether it has gone back to its owner. The telephone password that the owner
// leaves with the phone is held here in plain text for the repair screen, stored only enciphered, and
// shown elsewhere (lists, printouts) as MaskedPassword.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class RepairOrder {
public:
    kelString keluid;
    kelString NativeID;
    // The carrier, a supplier; cell-phone edition.
    kelString CarrierID;
    // The device's owner.
    kelString CustomerID;
    // The employee who took the order; a save without one stamps the logged-in employee.
    kelString EmployeeID;
    // Cell-phone edition.
    kelString IMEI;
    kelString Telephone;
    kelString Password;
    kelString Description;
    // "YYYYMMDD".
    kelString EntryDate;
    // "Not Started", "In Progress", "Repaired", "Cannot Repair" or "Returned To Owner".
    kelString RepairStatus;
    bool ReturnedToOwner = false;
    kelString ReturnedToOwnerDate;
    double EstimatedRepairAmount = 0;
    double PaymentAmount = 0;
    // The stored revision the order was loaded or last saved at (records/RecordRevision.h); 0 for a
    // new one.
    int32_t Revision = 0;

    // The longest telephone password a save takes; the column holds its enciphered form.
    static constexpr int32_t passwordMaxLength = 40;

    RepairOrder();
    static kelString TableName() { return kelString(u"RepairOrder"); }
    static const RecordTable<RepairOrder>& ColumnTable();

    int32_t Reset();
    // A password that the row holds in the clear (written by an older version) is read as it stands.
    int32_t Load(int32_t recordsetId);
    // Trims the customer, employee, telephone and, in the cell-phone edition, the IMEI in place before
    // testing them; the carrier and the IMEI are required in the cell-phone edition only. A stored
    // order is written only over the revision it holds (changedElsewhereText when another station
    // saved it meanwhile).
    int32_t Save(kelString& error);
    int32_t FindByKeluid(const kelString& key);
    // By the repair order number.
    int32_t FindByNativeID(const kelString& number);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // The password as anything but the repair screen shows it: "********" whatever its length, empty
    // when there is none.
    kelString MaskedPassword() const;
};
