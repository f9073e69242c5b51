#include "app/shell/DepartmentDialog.h"

#include "app/shell/DepartmentSearchDialog.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"

DepartmentDialog::DepartmentDialog(int32_t manage) : manageFlag(manage) {
    editButton.setText(u"Edit Department");
    editButton.setImage(kelStandardDialog::imagePath(u"find.gif"), 0);
    saveButton.setText(u"Save");
    saveButton.setImage(kelStandardDialog::imagePath(u"ok.gif"), 0);
    saveAndCloseButton.setText(manageFlag ? u"Save and Close" : u"Save");
    saveAndCloseButton.setImage(kelStandardDialog::imagePath(u"ok.gif"), 0);
    closeButton.setText(u"Close");
    closeButton.setImage(kelStandardDialog::imagePath(u"close.gif"), 0);
    deleteButton.setText(u"Delete");
    deleteButton.setImage(kelStandardDialog::imagePath(u"delete.gif"), 0);
    for (kelButton* button : {&editButton, &saveButton, &saveAndCloseButton, &closeButton, &deleteButton})
        button->setActionHandler(this);
    nameLabel.setText(u"Department Name:");
    locationLabel.setText(u"Location in Store:");
}

void DepartmentDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Department Setup");
    setSize(500, 250);
    setCentered(1);
    result = 0;
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {180, 180, kelTablePanel::stretch, 100, 100})
        pane->addColumn(w, -1);
    int32_t row = 0;
    if (manageFlag) {
        pane->addRow(30, -1);
        pane->addRow(10, -1);
        pane->add(&editButton, 1, 0, 1, 1);
        pane->add(&deleteButton, 4, 0, 1, 1);
        row = 2;
    }
    pane->addRow(25, -1);
    pane->add(&nameLabel, 0, row, 1, 1);
    pane->add(&nameField, 1, row, 4, 1);
    ++row;
    pane->addRow(25, -1);
    pane->add(&locationLabel, 0, row, 1, 1);
    pane->add(&locationField, 1, row, 1, 1);
    ++row;
    pane->addRow(30, -1);
    if (manageFlag) {
        pane->add(&saveAndCloseButton, 1, row, 2, 1);
        pane->add(&saveButton, 3, row, 1, 1);
    } else {
        pane->add(&saveAndCloseButton, 3, row, 1, 1);
    }
    pane->add(&closeButton, 4, row, 1, 1);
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
    picker.doModal(this);
    kelString key, display;
    if (!picker.GetSelection(key, display) || key.isEmpty()) return;
    Department found;
    if (!found.FindByKeluid(key)) return;
    department = found;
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
