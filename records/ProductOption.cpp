/*
 * Stores the selections of option sets and edits whole groups with single statements. Save, Remove
 * and the finders handle one row through the shared record helpers, while RemoveGroup and
 * RenameGroup address all rows that share a set name and a group name. GetProductOptionNames
 * derives the list of sets from the rows themselves.
 */
#include "records/ProductOption.h"

#include "records/RecordOperations.h"

namespace {

// Trims a copy, so the caller's name keeps its spaces for the comparison in the statement.
bool blank(const kelString& name) {
    kelString trimmed = name;
    return trimmed.trim().isEmpty();
}

}  // namespace

const RecordTable<ProductOption>& ProductOption::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<ProductOption> table{
        {
            {u"ProductOptionName", &ProductOption::ProductOptionName, Varchar, 30},
            {u"GroupName", &ProductOption::GroupName, Varchar, 40},
            {u"OptionName", &ProductOption::OptionName, Varchar, 30},
            {u"OptionDescription", &ProductOption::OptionDescription, Varchar, 50},
            {u"OptionPrice", &ProductOption::OptionPrice, Decimal, 0},
            {u"IsMultiSelect", &ProductOption::IsMultiSelect, Varchar, 1},
            {u"IsDefaultSelection", &ProductOption::IsDefaultSelection, Varchar, 1},
        },
        {}};
    return table;
}

ProductOption::ProductOption() { Reset(); }

int32_t ProductOption::Reset() { return ResetRecord(*this); }

int32_t ProductOption::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t ProductOption::Save(kelString& error) {
    // Only the group and the selection name are required. A row without a set name is accepted,
    // and GetProductOptionNames leaves it out of its list.
    if (GroupName.isEmpty()) {
        error = u"Group Name is not set";
        return 0;
    }
    if (OptionName.isEmpty()) {
        error = u"Option Name is not set";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t ProductOption::Remove(const kelString& key) { return RemoveRecord<ProductOption>(key); }

int32_t ProductOption::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t ProductOption::FindByProductOptionNameAndGroupName(const kelString& setName, const kelString& groupName) {
    // The two names can match several selections, and this object takes the values of one. That is
    // enough to tell whether the group exists or to read its shared IsMultiSelect.
    return FindRecord(*this, {{u"ProductOptionName", setName}, {u"GroupName", groupName}});
}

int32_t ProductOption::CreateTable(IDatabase& database) { return CreateRecordTable<ProductOption>(database); }

int32_t ProductOption::RemoveGroup(const kelString& setName, const kelString& groupName) {
    // Checked before the statement is built, so a blank name cannot reach the rows that were
    // stored without one.
    if (blank(setName) || blank(groupName)) return 0;
    SqlStatement statement(u"DELETE FROM ProductOption WHERE ProductOptionName = ");
    statement.appendText(setName).append(u" AND GroupName = ").appendText(groupName);
    return ExecuteRecordStatement(statement);
}

int32_t ProductOption::RenameGroup(const kelString& setName, const kelString& oldGroupName,
                                   const kelString& newGroupName, int32_t multiSelect) {
    // The new name is checked too: a group renamed to blanks could no longer be renamed or removed
    // through these methods.
    if (blank(setName) || blank(oldGroupName) || blank(newGroupName)) return 0;
    // Name and flag change in one statement, so the group's selections cannot end up with
    // different flags. A multiSelect of 1 or 2 writes "Y", 0 writes "N"; passing the same name as
    // old and new changes just the flag.
    SqlStatement statement(u"UPDATE ProductOption SET GroupName = ");
    statement.appendText(newGroupName)
        .append(u", IsMultiSelect = ")
        .appendText(kelString(multiSelect != 0 ? u"Y" : u"N"))
        .append(u" WHERE ProductOptionName = ")
        .appendText(setName)
        .append(u" AND GroupName = ")
        .appendText(oldGroupName);
    return ExecuteRecordStatement(statement);
}

std::vector<kelString> ProductOption::GetProductOptionNames() {
    std::vector<kelString> names;
    ReadOnlyCursor cursor;
    // A failed query and a table without sets look the same to the caller.
    if (!OpenRecordCursor(cursor, SqlStatement(u"SELECT DISTINCT ProductOptionName FROM ProductOption"))) return names;
    while (cursor.FetchNext()) {
        const kelString name = cursor.GetValueAt(0);
        if (!name.isEmpty()) names.push_back(name);
    }
    return names;
}
