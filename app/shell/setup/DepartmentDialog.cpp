#include "app/shell/setup/DepartmentDialog.h"

#include "app/shell/search/DepartmentSearchDialog.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "gui/controls/kelTablePanel.h"

DepartmentDialog::DepartmentDialog(int32_t manage) : manageFlag(manage) {
    PrepareRecordSetupButtons(this, manageFlag, editButton, u"Edit Department", saveButton,
                              saveAndCloseButton, closeButton, deleteButton);
    CaptionFieldLabels<DepartmentDialog>({&nameLabel, &locationLabel});
}

void DepartmentDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Department Setup");
    setSize(500, 250);
    setCentered(1);
    result = 0;
    kelTablePanel* pane = getContentPane();
    int32_t row = LayOutSetupTop(pane, manageFlag, editButton, deleteButton);
    row = AddCaptionedRow(pane, row, &nameLabel, &nameField, 4);
    row = AddCaptionedRow(pane, row, &locationLabel, &locationField, 1);
    pane->addRow(30, -1);
    LayOutSetupButtons(pane, row, manageFlag, saveAndCloseButton, saveButton, closeButton);
    setSize(500, (row + 5) * 25);
    nameField.setMaxLength(80);
    deleteButton.setEnabled(0);
}

const RecordScreenTable<DepartmentDialog, Department>& DepartmentDialog::ScreenTable() {
    using D = DepartmentDialog;
    static const RecordScreenTable<D, Department> table{
        .fields = {{u"Department Name:", &D::nameField, &Department::Name},
                   {u"Location in Store:", &D::locationField, &Department::Location}},
        .record = &D::department,
        .saveErrorTitle = u"Error saving the department",
        .deleteQuestion = u"Are you sure you want to permanently delete this department?",
        .recordSaved = &D::TakeSavedDepartment,
        .pickRecord = &D::PickDepartment,
    };
    return table;
}

void DepartmentDialog::SaveDepartment(int32_t closing) {
    SaveOnScreen(*this, closing);
}

void DepartmentDialog::EditDepartment() {
    EditOnScreen(*this);
}

void DepartmentDialog::DeleteDepartment() {
    DeleteOnScreen(*this);
}

void DepartmentDialog::Cancel() {
    CloseScreen(*this);
}

void DepartmentDialog::TakeSavedDepartment(int32_t closing) {
    if (!closing) return;
    departmentName = department.Name;
    departmentKey = department.keluid;
}

int32_t DepartmentDialog::PickDepartment(Department& picked) {
    DepartmentSearchDialog picker;
    return LoadPickedRecord(picker, this, picked);
}
