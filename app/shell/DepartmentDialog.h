// "Department Setup": creates a department with its name and its location in the store, and in manage
// mode edits one and deletes one. Products and employees keep the key of a deleted department.
//
// Life: constructed (manage flag) -> doModal -> Save keeps it open with empty fields; Save and Close
// (Enter) closes with result 1 and the saved key and name; a refused save keeps the fields | Edit
// Department loads a picked one and enables Delete | Delete | Close: result 0.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"
#include "records/Department.h"

class DepartmentDialog : public kelDialog {
public:
    explicit DepartmentDialog(int32_t manageFlag);
    ~DepartmentDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { SaveDepartment(1); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;

    void SaveDepartment(int32_t closing);
    void EditDepartment();
    void DeleteDepartment();
    void Cancel();

    const Department& GetDepartment() const { return department; }

    kelButton editButton;
    kelButton saveButton;
    kelButton saveAndCloseButton;
    kelButton closeButton;
    kelButton deleteButton;
    kelLabel nameLabel;
    kelLabel locationLabel;
    kelTextField nameField;
    kelTextField locationField;

    // Read by the opener after the run.
    int32_t result = 0;
    kelString departmentKey;
    kelString departmentName;

private:
    Department department;
    int32_t manageFlag = 0;
};
