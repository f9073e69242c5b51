#include "app/shell/setup/GenericTypesDialog.h"

#include "gui/controls/kelAskFunctions.h"

GenericTypesDialog::GenericTypesDialog(const kelString& type, const kelString& windowTitle,
                                       const kelString& entryCaption)
    : typeName(type), title(windowTitle), caption(entryCaption) {
    using D = GenericTypesDialog;
    listTable = {
        .grid = &D::grid,
        .columns = {{u"TypeText", caption, 2, [](const GenericType& t) { return t.TypeText; }},
                    {u"itemid", kelString(), 1},
                    {u"typename", kelString(), 1, [](const GenericType& t) { return t.TypeName; }}},
        .editNothingSelected = {u"Please select the item you wish to edit", u"Nothing selected"},
        .deleteNothingSelected = {u"Please select the item you wish to delete", u"Nothing selected"},
        .enterRecord = &D::AskEntry,
    };
    setSize(600, 400);
    LoadTypes();
}

const RecordScreenTable<GenericTypesDialog, GenericType>& GenericTypesDialog::ScreenTable() {
    static const RecordScreenTable<GenericTypesDialog, GenericType> table{
        .deleteQuestion = u"Are you sure you want to delete the selected item?",
        .deleteTitle = u"Confirm Deletion",
        .saveRecord = &GenericTypesDialog::SaveQuietly,
    };
    return table;
}

void GenericTypesDialog::LoadTypes() {
    setTitle(title);
    DefineListColumns(*this, listTable);
    LoadListRows(*this, listTable, {{u"TypeName", u"=", typeName}});
}

ListEntry GenericTypesDialog::AskEntry(GenericType& entry, const ListRow& row) {
    const bool adding = row.index < 0;
    kelString text;
    if (!adding) grid.getCellValue(row.index, u"TypeText", text);
    int32_t hidden = 0;
    if (!askString(this, caption, text, hidden, kelString(adding ? u"Add " : u"Edit ") + caption))
        return ListEntry::Dropped;
    if (adding) entry.TypeName = typeName;
    entry.TypeText = text;
    return ListEntry::Entered;
}

int32_t GenericTypesDialog::SaveQuietly(GenericType& entry, kelString& error) {
    if (entry.Save(error)) return 1;
    error = kelString();
    return 0;
}
