// "Department Setup": creates a department with its name and its location in the store, and in manage
// mode edits one and deletes one. Products and employees keep the key of a deleted department.
//
// Life: the cycle of a record screen (app/shell/setup/RecordScreen.h); a save that closes hands back
// the saved key and name.
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "records/Department.h"

class DepartmentDialog : public RecordScreenDialog<DepartmentDialog> {
public:
    explicit DepartmentDialog(int32_t manageFlag);
    ~DepartmentDialog() override = default;

    static const RecordScreenTable<DepartmentDialog, Department>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;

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
    void TakeSavedDepartment(int32_t closing);
    int32_t PickDepartment(Department& picked);

    Department department;
    int32_t manageFlag = 0;
};
