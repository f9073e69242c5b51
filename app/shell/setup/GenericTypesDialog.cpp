#include "app/shell/setup/GenericTypesDialog.h"

#include "app/shell/setup/SetupDialogParts.h"
#include "gui/controls/kelAskFunctions.h"
#include "records/GenericType.h"
#include "records/RecordRecordset.h"

GenericTypesDialog::GenericTypesDialog(const kelString& type, const kelString& windowTitle,
                                       const kelString& entryCaption)
    : typeName(type), title(windowTitle), caption(entryCaption) {
    setSize(600, 400);
    LoadTypes();
}

void GenericTypesDialog::LoadTypes() {
    setTitle(title);
    grid.reset();
    grid.setShowRowNumbers(0);
    grid.addColumn(u"TypeText", caption, 2, 0, 0, 1, kelString());
    grid.addColumn(u"itemid", kelString(), 1, 0, 0, 1, kelString());
    grid.addColumn(u"typename", kelString(), 1, 0, 0, 1, kelString());
    RecordRecordset recordset;
    if (!recordset.AddFilter(u"TypeName", u"=", typeName) || !recordset.Open(GenericType::TableName()))
        return;
    grid.setPaintEnabled(0);
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        GenericType entry;
        entry.Load(recordset.Id());
        ShowEntry(grid.storeAddRow(), entry);
    }
    grid.setPaintEnabled(1);
    grid.clearModified();
}

void GenericTypesDialog::ShowEntry(int64_t row, const GenericType& entry) {
    if (row < 0) return;
    grid.setCellValue(row, u"itemid", entry.keluid);
    grid.setCellValue(row, u"TypeName", entry.TypeName);
    grid.setCellValue(row, u"TypeText", entry.TypeText);
}

void GenericTypesDialog::windowOpening(const WindowEvent&) {
    setCentered(1);
    result = 0;
    PrepareSetupButtons(this, {{&addButton, u"Add", u"add.gif"},
                               {&editButton, u"Edit", u"edit.gif"},
                               {&deleteButton, u"Delete", u"delete.gif"},
                               {&closeButton, u"Close", u"close.gif"}});
    LayOutListWithButtons(getContentPane(), &grid, addButton, editButton, deleteButton, closeButton);
    grid.setMouseHandler(this);
}

void GenericTypesDialog::okPressed() {
    result = 1;
    close();
}

void GenericTypesDialog::cancelPressed() {
    result = 0;
    close();
}

void GenericTypesDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == addButton.getId())
        AddType();
    else if (source == editButton.getId())
        EditSelected();
    else if (source == deleteButton.getId())
        DeleteSelected();
    else if (source == closeButton.getId())
        cancelPressed();
}

void GenericTypesDialog::mouseClicked(const MouseEvent& event) {
    if (event.getSourceId() == grid.getId()) EditSelected();
}

void GenericTypesDialog::AddType() {
    kelString text;
    int32_t hidden = 0;
    if (!askString(this, caption, text, hidden, kelString(u"Add ") + caption)) return;
    GenericType entry;
    entry.TypeName = typeName;
    entry.TypeText = text;
    kelString error;
    if (!entry.Save(error)) return;
    ShowEntry(grid.storeAddRow(), entry);
}

void GenericTypesDialog::EditSelected() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showError(u"Please select the item you wish to edit", u"Nothing selected");
        return;
    }
    kelString key, text;
    grid.getCellValue(row, u"itemid", key);
    grid.getCellValue(row, u"TypeText", text);
    GenericType entry;
    if (!entry.FindByKeluid(key)) return;
    int32_t hidden = 0;
    if (!askString(this, caption, text, hidden, kelString(u"Edit ") + caption)) return;
    entry.TypeText = text;
    kelString error;
    if (!entry.Save(error)) return;
    grid.setCellValue(row, u"TypeText", entry.TypeText);
}

void GenericTypesDialog::DeleteSelected() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showError(u"Please select the item you wish to delete", u"Nothing selected");
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected item?", u"Confirm Deletion", askYesNo) !=
        answeredYes)
        return;
    kelString key;
    grid.getCellValue(row, u"itemid", key);
    if (!GenericType::Remove(key)) return;
    grid.removeRow(row);
}
