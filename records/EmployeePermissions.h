// One employee's twelve yes/no rights, one row per employee. The employee setup sets them by the names
// of their columns; the login copies them into the application object's user rights, where the
// screens ask for a right by the same name.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;
class kelUserRights;

class EmployeePermissions {
public:
    kelString keluid;
    kelString NativeID;
    kelString EmployeeID;
    bool IsAdministrator = false;
    bool ViewOrders = false;
    bool EditOrders = false;
    bool VoidOrders = false;
    bool IssueCredits = false;
    bool IssueRefunds = false;
    bool EditPayments = false;
    bool DiscountOrders = false;
    bool CreatePurchaseOrders = false;
    bool ReceiveInventory = false;
    bool ShipInventory = false;
    bool ViewOrdersInKitchen = false;

    static constexpr int32_t rightCount = 12;

    EmployeePermissions();
    static kelString TableName() { return kelString(u"EmployeePermissions"); }
    static const RecordTable<EmployeePermissions>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    int32_t FindByEmployeeID(const kelString& employeeKey);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // ---- The rights. A screen names a right by the member of its column (&EmployeePermissions::
    // VoidOrders), so that a misspelt right does not compile; right N is the N-th flag column.
    using Right = bool EmployeePermissions::*;

    // The right at 0 to rightCount - 1, in column order; nullptr outside that range.
    static Right RightAt(int32_t index);
    // The position of the right among the flag columns; -1 for nullptr.
    static int32_t RightIndex(Right right);
    // 1 when the user rights grant the right, 0 otherwise.
    static int32_t HasRight(const kelUserRights& rights, Right right);

    // ---- The rights by name, for the screens that list them (the employee setup): the names of
    // their columns, "IsAdministrator" to "ViewOrdersInKitchen", compared ignoring letter case.

    // The name of right 0 to rightCount - 1, in column order; empty outside that range.
    static kelString RightName(int32_t index);
    // 1 when the record grants the right; 0 when not, or when no right has the name.
    int32_t HasRight(const kelString& name) const;
    // 1 when the name is a right (and it is set), 0 otherwise.
    int32_t SetRight(const kelString& name, bool granted);

    // The user rights as the login keeps them: bit N of rights[0] is right N (the other values and
    // the discount limit are left as they are).
    void CopyTo(kelUserRights& rights) const;
    // 1 when the user rights grant the named right, 0 otherwise.
    static int32_t HasRight(const kelUserRights& rights, const kelString& name);
};
