/*
 * Keeps the list of income types through two tables of hooks that the list engine calls. For an
 * edit, RowType rebuilds a type from the grid row, AskType lets the user change its texts, and
 * StoreType merges them into the stored row and saves. RemoveType decides between deactivating and
 * deleting. The record key travels with the type from the row to the save and tells an edit from a
 * new entry.
 */
#include "app/admin/setup/CurrencyTypeSetupDialog.h"

#include "gui/controls/kelAskFunctions.h"
#include "records/DailyIncome.h"

const ListScreenTable<CurrencyTypeSetupDialog, CurrencyType>& CurrencyTypeSetupDialog::ListTable() {
    using D = CurrencyTypeSetupDialog;
    static const ListScreenTable<D, CurrencyType> table{
        .windowTitle = u"Income Types",
        .width = 600,
        .height = 400,
        .grid = &D::list,
        .listTitle = u"Income Types",
        .columns = {{u"Name", u"Name", 1, [](const CurrencyType& t) { return t.Name; }},
                    {u"Description", u"Description", 1, [](const CurrencyType& t) { return t.Description; }}},
        .uniqueValue = &CurrencyType::Name,
        .findByUniqueValue = &CurrencyType::FindByName,
        .duplicate = {u"This currency type already exists", u"Duplicate currency type"},
        .otherDuplicate = {u"This currency type already exists", u"Duplicate currency type"},
        .editNothingSelected = {u"Please select the item you wish to edit", u"Nothing selected"},
        .deleteNothingSelected = {u"Please select the item you wish to delete", u"Nothing selected"},
        .loadRecord = &D::RowType,
        .enterRecord = &D::AskType,
    };
    return table;
}

const RecordScreenTable<CurrencyTypeSetupDialog, CurrencyType>& CurrencyTypeSetupDialog::ScreenTable() {
    using D = CurrencyTypeSetupDialog;
    using enum FieldKind;
    // The controls are left empty because the values come from the prompt in AskType, not from
    // fields on the dialog. The required mark on the name is what CheckRequiredFields goes by in
    // StoreType.
    static const RecordScreenTable<D, CurrencyType> table{
        .fields = {{.caption = u"Name:",
                    .control = {},
                    .member = &CurrencyType::Name,
                    .kind = Trimmed,
                    .required = true},
                   {.caption = u"Description:",
                    .control = {},
                    .member = &CurrencyType::Description,
                    .kind = Trimmed}},
        .saveErrorTitle = u"Error saving the income type",
        .deleteQuestion = u"Are you sure you want to delete the selected currency type?",
        .deleteTitle = u"Confirm Deletion",
        .removeRecord = &D::RemoveType,
        .saveRecord = &D::StoreType,
    };
    return table;
}

CurrencyTypeSetupDialog::CurrencyTypeSetupDialog() {
    LoadGrid();
}

int32_t CurrencyTypeSetupDialog::RowType(const ListRow& row, CurrencyType& type) {
    // StoreType takes a type with a key as an edit, so without this line an edited row would be
    // saved as a new one.
    type.keluid = row.key;
    // The column names must match those given in ListTable.
    list.getCellValue(row.index, u"Name", type.Name);
    list.getCellValue(row.index, u"Description", type.Description);
    return 1;
}

ListEntry CurrencyTypeSetupDialog::AskType(CurrencyType& type, const ListRow&) {
    // The prompt works on copies, so a cancelled or refused entry leaves the type as it was.
    kelString name = type.Name, description = type.Description;
    if (!askTwoValues(this, u"Name:", name, u"Description:", description, kelString(), -1, -1))
        return ListEntry::Dropped;
    // Trimming comes before the tests for empty, so blanks count as nothing: " Tips " with a
    // description of "  " gives "Tips" for both.
    name.trim();
    description.trim();
    // A description left empty, or blanks only, is the name.
    if (description.isEmpty()) description = name;
    if (name.isEmpty()) return ListEntry::Dropped;
    type.Name = name;
    type.Description = description;
    return ListEntry::Entered;
}

int32_t CurrencyTypeSetupDialog::StoreType(CurrencyType& type, kelString& error) {
    if (!type.keluid.isEmpty()) {
        // The type from the grid carries just its key, name and description. The stored row is
        // read again and only the two texts are replaced, so that its other columns are not
        // overwritten with defaults.
        CurrencyType stored;
        if (!stored.FindByKeluid(type.keluid)) return 0;
        stored.Name = type.Name;
        stored.Description = type.Description;
        type = stored;
    }
    if (!CheckRequiredFields(*this, type)) return 0;
    return type.Save(error);
}

int32_t CurrencyTypeSetupDialog::RemoveType(const kelString& key) {
    // The use is looked up by key at the moment of deletion, so it does not depend on what the
    // list shows.
    return DailyIncome::NamesCurrencyType(key) ? CurrencyType::Deactivate(key) : CurrencyType::Remove(key);
}

void RunCurrencyTypeSetupDialog(kelComponent* owner) {
    CurrencyTypeSetupDialog dialog;
    dialog.doModal(owner);
}
