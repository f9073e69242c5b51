#include "app/admin/setup/CurrencyTypeSetupDialog.h"

#include "app/shell/setup/SetupDialogParts.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/kelAlignment.h"
#include "records/DailyIncome.h"
#include "records/RecordRecordset.h"

const RecordScreenTable<CurrencyTypeSetupDialog, CurrencyType>& CurrencyTypeSetupDialog::ScreenTable() {
    using D = CurrencyTypeSetupDialog;
    using enum FieldKind;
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
    };
    return table;
}

CurrencyTypeSetupDialog::CurrencyTypeSetupDialog() {
    LoadGrid();
}

int32_t CurrencyTypeSetupDialog::LoadGrid() {
    list.reset();
    list.setTitle(u"Income Types");
    list.setShowRowNumbers(0);
    list.addColumn(u"Name", u"Name", 1, kelAlignment::left, 0, 1, kelString());
    list.addColumn(u"Description", u"Description", 1, kelAlignment::left, 0, 1, kelString());
    list.addColumn(u"itemid", kelString(), 1, kelAlignment::left, 0, 1, kelString(), 9, 2,
                   kelColor(255, 255, 255), kelColor(0, 0, 0), 0);
    RecordRecordset recordset;
    if (!recordset.Open(CurrencyType::TableName())) return 1;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        CurrencyType type;
        type.Load(recordset.Id());
        ShowType(list.storeAddRow(), type);
    }
    return 1;
}

void CurrencyTypeSetupDialog::ShowType(int64_t row, const CurrencyType& type) {
    if (row < 0) return;
    list.setCellValue(row, u"Name", type.Name);
    list.setCellValue(row, u"Description", type.Description);
    list.setCellValue(row, u"itemid", type.keluid);
}

void CurrencyTypeSetupDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Income Types");
    setSize(600, 400);
    setCentered(1);
    result = 0;
    PrepareSetupButtons(this, {{&addButton, u"Add", u"add.gif"},
                               {&editButton, u"Edit", u"edit.gif"},
                               {&deleteButton, u"Delete", u"delete.gif"},
                               {&closeButton, u"Close", u"close.gif"}});
    LayOutListWithButtons(getContentPane(), &list, addButton, editButton, deleteButton, closeButton);
    list.setMouseHandler(this);
}

void CurrencyTypeSetupDialog::okPressed() {
    result = 1;
    close();
}

void CurrencyTypeSetupDialog::cancelPressed() {
    result = 0;
    close();
}

void CurrencyTypeSetupDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == closeButton.getId())
        cancelPressed();
    else if (source == addButton.getId())
        AddType();
    else if (source == editButton.getId())
        EditSelected();
    else if (source == deleteButton.getId())
        DeleteSelected();
}

void CurrencyTypeSetupDialog::mouseClicked(const MouseEvent& event) {
    if (event.getSourceId() == list.getId()) EditSelected();
}

int32_t CurrencyTypeSetupDialog::AskType(kelString& name, kelString& description) {
    if (!askTwoValues(this, u"Name:", name, u"Description:", description, kelString(), -1, -1)) return 0;
    name.trim();
    description.trim();
    // A description left empty, or blanks only, is the name.
    if (description.isEmpty()) description = name;
    return name.isEmpty() ? 0 : 1;
}

int32_t CurrencyTypeSetupDialog::RefuseDuplicate(const kelString& name, const kelString& ownKey) {
    CurrencyType existing;
    if (!existing.FindByName(name) || existing.keluid.equalsIgnoreCase(ownKey)) return 0;
    showError(u"This currency type already exists", u"Duplicate currency type");
    return 1;
}

void CurrencyTypeSetupDialog::AddType() {
    kelString name, description;
    if (!AskType(name, description) || RefuseDuplicate(name, kelString())) return;
    CurrencyType type;
    type.Name = name;
    type.Description = description;
    if (!SaveCheckedRecord(*this, type)) return;
    ShowType(list.storeAddRow(), type);
}

void CurrencyTypeSetupDialog::EditSelected() {
    const int64_t row = list.getSelectedRow();
    if (row < 0) {
        showError(u"Please select the item you wish to edit", u"Nothing selected");
        return;
    }
    kelString name, description, key;
    list.getCellValue(row, u"Name", name);
    list.getCellValue(row, u"Description", description);
    list.getCellValue(row, u"itemid", key);
    if (!AskType(name, description) || RefuseDuplicate(name, key)) return;
    CurrencyType type;
    if (!type.FindByKeluid(key)) return;
    type.Name = name;
    type.Description = description;
    if (!SaveCheckedRecord(*this, type)) return;
    ShowType(row, type);
}

void CurrencyTypeSetupDialog::DeleteSelected() {
    const int64_t row = list.getSelectedRow();
    if (row < 0) {
        showError(u"Please select the item you wish to delete", u"Nothing selected");
        return;
    }
    kelString key;
    list.getCellValue(row, u"itemid", key);
    if (!RemoveOnScreen<CurrencyTypeSetupDialog, CurrencyType>(*this, key)) return;
    list.removeRow(row);
}

int32_t CurrencyTypeSetupDialog::RemoveType(const kelString& key) {
    return DailyIncome::NamesCurrencyType(key) ? CurrencyType::Deactivate(key) : CurrencyType::Remove(key);
}

void RunCurrencyTypeSetupDialog(kelComponent* owner) {
    CurrencyTypeSetupDialog dialog;
    dialog.doModal(owner);
}
