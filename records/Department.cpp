/*
 * Keeps department records through the shared record functions, adding checks only on saving. Save
 * requires a name, looks it up with FindByName and writes only when no other row holds it.
 */
#include "records/Department.h"

#include "records/RecordOperations.h"

const RecordTable<Department>& Department::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<Department> table{{
                                                   {u"Location", &Department::Location, Varchar, 80},
                                                   {u"Name", &Department::Name, Varchar, 80},
                                               },
                                               {u"Name"}};
    return table;
}

Department::Department() {
    Reset();
}

int32_t Department::Reset() {
    return ResetRecord(*this);
}

int32_t Department::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t Department::Save(kelString& error) {
    if (Name.isEmpty()) {
        error = u"Department name is not set";
        return 0;
    }
    // The look-up loads into a second object, so the fields about to be saved stay untouched.
    // Finding the record's own row is no conflict: a department can be saved again under its name.
    // A new one has an empty keluid, so a row found with a key refuses it.
    Department same;
    if (same.FindByName(Name) && !same.keluid.equalsIgnoreCase(keluid)) {
        error = u"Another department with the same name already exists";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t Department::Remove(const kelString& key) {
    return RemoveRecord<Department>(key);
}

int32_t Department::FindByKeluid(const kelString& key) {
    return FindRecordByKeluid(*this, key);
}

int32_t Department::FindByName(const kelString& name) {
    return FindRecord(*this, {{u"Name", name}});
}

int32_t Department::CreateTable(IDatabase& database) {
    return CreateRecordTable<Department>(database);
}
