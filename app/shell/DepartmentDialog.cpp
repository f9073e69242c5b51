#include "app/shell/DepartmentDialog.h"

#include "app/shell/DepartmentSearchDialog.h"
#include "app/shell/SetupDialogParts.h"
#include "gui/controls/kelTablePanel.h"

DepartmentDialog::DepartmentDialog(int32_t manage) : manageFlag(manage) {
    PrepareRecordSetupButtons(this, manageFlag, editButton, u"Edit Department", saveButton,
                              saveAndCloseButton, closeButton, deleteButton);
    nameLabel.setText(u"Department Name:");
    locationLabel.setText(u"Location in Store:");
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

void DepartmentDialog::SaveDepartment(int32_t closing) {
    department.Name = nameField.getText();
    department.Location = locationField.getText();
    kelString error;
    if (!department.Save(error)) {
        showError(error, u"Error saving the department");
        return;
    }
    if (closing) {
        departmentName = department.Name;
        departmentKey = department.keluid;
        result = 1;
        close();
        return;
    }
    department.Reset();
    nameField.setText(kelString());
    locationField.setText(kelString());
    kelComponent::setFocus(&nameField);
}

void DepartmentDialog::EditDepartment() {
    DepartmentSearchDialog picker;
    if (!LoadPickedRecord(picker, this, department)) return;
    nameField.setText(department.Name);
    locationField.setText(department.Location);
    deleteButton.setEnabled(1);
}

void DepartmentDialog::DeleteDepartment() {
    if (department.keluid.isEmpty()) return;
    if (askQuestion(u"Are you sure you want to permanently delete this department?", u"Confirm Deletion",
                    askYesNo) != answeredYes)
        return;
    if (!Department::Remove(department.keluid)) return;
    showInformation(u"Record deleted", kelString());
    department.Reset();
    nameField.setText(kelString());
    locationField.setText(kelString());
    deleteButton.setEnabled(0);
}

void DepartmentDialog::Cancel() {
    result = 0;
    close();
}

void DepartmentDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == saveButton.getId())
        SaveDepartment(0);
    else if (source == saveAndCloseButton.getId())
        SaveDepartment(1);
    else if (source == closeButton.getId())
        Cancel();
    else if (source == editButton.getId())
        EditDepartment();
    else if (source == deleteButton.getId())
        DeleteDepartment();
}
