/*
 * Turns an employee's flag columns into numbered rights. The column table is the single source of
 * the order: RightName and RightAt walk it and count only the columns bound to a bool member, and
 * the other look-ups build on these two. CopyTo packs the flags into one integer at login, and the
 * static HasRight functions test its bits later without the record.
 */
#include "records/EmployeePermissions.h"

#include "core/kelUserRights.h"
#include "records/RecordOperations.h"

namespace {

using RightMember = EmployeePermissions::Right;

// Turns a name into a right's number by trying each in turn; -1 when none matches, which callers
// must check before using the number.
int32_t rightIndex(const kelString& name) {
    for (int32_t index = 0; index < EmployeePermissions::rightCount; ++index) {
        if (EmployeePermissions::RightName(index).equalsIgnoreCase(name)) return index;
    }
    return -1;
}

}  // namespace

const RecordTable<EmployeePermissions>& EmployeePermissions::ColumnTable() {
    using enum ColumnType;
    using P = EmployeePermissions;
    // The order of the flag columns gives each right its number and its bit. A new flag needs
    // rightCount raised as well, or the loops stop before the last one; one put in the middle
    // renumbers those after it.
    static const RecordTable<EmployeePermissions> table{
        {
            {u"EmployeeID", &P::EmployeeID, Varchar, 40},
            {u"IsAdministrator", &P::IsAdministrator, Varchar, 1},
            {u"ViewOrders", &P::ViewOrders, Varchar, 1},
            {u"EditOrders", &P::EditOrders, Varchar, 1},
            {u"VoidOrders", &P::VoidOrders, Varchar, 1},
            {u"IssueCredits", &P::IssueCredits, Varchar, 1},
            {u"IssueRefunds", &P::IssueRefunds, Varchar, 1},
            {u"EditPayments", &P::EditPayments, Varchar, 1},
            {u"DiscountOrders", &P::DiscountOrders, Varchar, 1},
            {u"CreatePurchaseOrders", &P::CreatePurchaseOrders, Varchar, 1},
            {u"ReceiveInventory", &P::ReceiveInventory, Varchar, 1},
            {u"ShipInventory", &P::ShipInventory, Varchar, 1},
            {u"ViewOrdersInKitchen", &P::ViewOrdersInKitchen, Varchar, 1},
        },
        {u"EmployeeID"}};
    return table;
}

EmployeePermissions::EmployeePermissions() { Reset(); }

int32_t EmployeePermissions::Reset() { return ResetRecord(*this); }

int32_t EmployeePermissions::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t EmployeePermissions::Save(kelString& error) {
    if (EmployeeID.isEmpty()) {
        error = u"Employee ID not set";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t EmployeePermissions::FindByEmployeeID(const kelString& employeeKey) {
    return FindRecord(*this, {{u"EmployeeID", employeeKey}});
}

int32_t EmployeePermissions::CreateTable(IDatabase& database) {
    return CreateRecordTable<EmployeePermissions>(database);
}

kelString EmployeePermissions::RightName(int32_t index) {
    int32_t position = 0;
    for (const RecordColumn<EmployeePermissions>& column : ColumnTable().columns) {
        // EmployeeID holds text, so it is passed over without being counted: IsAdministrator is
        // right 0, ViewOrders 1 and VoidOrders 3.
        if (!std::holds_alternative<RightMember>(column.member)) continue;
        if (position++ == index) return kelString(column.name);
    }
    return kelString();
}

// The flag columns of the table are the rights, in column order.
EmployeePermissions::Right EmployeePermissions::RightAt(int32_t index) {
    int32_t position = 0;
    for (const RecordColumn<EmployeePermissions>& column : ColumnTable().columns) {
        const auto* member = std::get_if<RightMember>(&column.member);
        if (member == nullptr) continue;
        if (position++ == index) return *member;
    }
    return nullptr;
}

int32_t EmployeePermissions::RightIndex(Right right) {
    for (int32_t index = 0; right != nullptr && index < rightCount; ++index) {
        if (RightAt(index) == right) return index;
    }
    return -1;
}

int32_t EmployeePermissions::HasRight(const kelUserRights& rights, Right right) {
    const int32_t index = RightIndex(right);
    // The shift brings the right's bit to the lowest place, where the mask isolates it. With
    // rights[0] at 10 (binary 1010), right 3 gives 10 >> 3 = 1, granted; right 2 gives 2, whose
    // lowest bit is 0, refused.
    return index >= 0 && (rights.rights[0] >> index & 1) ? 1 : 0;
}

int32_t EmployeePermissions::HasRight(const kelString& name) const {
    const int32_t index = rightIndex(name);
    // The index test must come first: for -1 RightAt returns nullptr, which must not be
    // dereferenced.
    return index >= 0 && this->*RightAt(index) ? 1 : 0;
}

int32_t EmployeePermissions::SetRight(const kelString& name, bool granted) {
    const int32_t index = rightIndex(name);
    if (index < 0) return 0;
    this->*RightAt(index) = granted;
    return 1;
}

void EmployeePermissions::CopyTo(kelUserRights& rights) const {
    int64_t granted = 0;
    for (int32_t index = 0; index < rightCount; ++index) {
        if (this->*RightAt(index)) granted |= int64_t{1} << index;
    }
    // Assigned rather than merged, so rights of a previously logged-in employee do not linger.
    rights.rights[0] = granted;
}

int32_t EmployeePermissions::HasRight(const kelUserRights& rights, const kelString& name) {
    // An unknown name passes through as -1, then nullptr, then -1 again, and ends as 0.
    return HasRight(rights, RightAt(rightIndex(name)));
}
