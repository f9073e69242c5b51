// "Employee Setup": creates an employee and changes one (names, job title, address, telephones, dates,
// gender, manager, department, the login user name and password, the administrator and service-staff
// flags, pay and the permissions), one at a time. "Find Employee" loads another; "Save" stores the
// one shown and starts an empty form; "Save and Close" stores it and ends the run; in selection mode
// "Select" hands the loaded employee back. The administration panel opens it with selection mode 0.
//
// Life: the cycle of a record screen (app/shell/setup/RecordScreen.h) with "Find Employee" as its
// Edit; it opens for an administrator only. A save writes, in one transaction, the Employee row, its
// EmployeePermissions row and, for a new employee, its seven EmployeeSchedule rows from the business
// hours; a refusal or a failure of any writes nothing and keeps every entry.
//
// The password field never shows the stored password: left empty it keeps it, and a new employee
// saved with it empty gets the installation's default employee password (Employee::DefaultPassword).
// The dates may stand empty, so that an employee is born, terminated or has an anniversary only when
// one is entered; the hire date of a new employee starts at today.
#pragma once

#include <cstdint>
#include <vector>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelDateSelector.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelListHandler.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelPicture.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelMultiOptionsTable.h"
#include "records/Employee.h"

class EmployeePermissions;

class EmployeeDialog : public RecordScreenDialog<EmployeeDialog>, public kelListHandler {
public:
    // 1 shows "Select", which hands the loaded employee back to the opener.
    explicit EmployeeDialog(int32_t selectionMode);
    ~EmployeeDialog() override = default;

    static const RecordScreenTable<EmployeeDialog, Employee>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;
    // The job-title and department boxes' list buttons: the list is edited and refilled, and the
    // box's choice is selected again.
    void editListRequested(kelComboBox* comboBox) override;

    void InitControls();
    void LoadDepartments();
    void LoadJobTitles();
    // The record on the form: every field, the permissions, the picture; the password field empty.
    void ShowEmployee();
    void SaveEmployee(int32_t closing) { SaveOnScreen(*this, closing); }
    // result 0 and close, without saving and without asking.
    void Cancel();

    const Employee& GetEmployee() const { return employee; }

    // The permission lines of the edition, in the order shown: the caption and the permission word
    // (the EmployeePermissions column it sets). The kitchen line is the restaurant edition's only.
    struct PermissionLine {
        const char16_t* caption;
        const char16_t* word;
    };
    static std::vector<PermissionLine> PermissionLines();

    // Read by the opener after the run: 1 after "Save and Close" saved or after "Select"; the
    // employee "Select" handed back.
    int32_t result = 0;
    kelString selectedEmployeeId;
    kelString selectedEmployeeName;

    // The controls, for the screen's tests.
    kelTextField firstNameField;
    kelTextField middleNameField;
    kelTextField lastNameField;
    kelComboBox jobTitleList;
    kelTextField addressLine1Field;
    kelTextField addressLine2Field;
    kelTextField emailField;
    kelMaskedField telephoneField;
    kelMaskedField mobilePhoneField;
    kelDateSelector dateOfBirthField;
    kelComboBox genderList;
    kelComboBox managerList;
    kelComboBox departmentList;
    kelTextField userNameField;
    kelLabel passwordLabel;
    kelTextField passwordField;
    kelCheckBox administratorBox;
    kelCheckBox serviceStaffBox;
    kelDateSelector terminationDateField;
    kelDateSelector hireDateField;
    kelTextField taxIdField;
    kelMaskedField salaryField;
    kelComboBox salaryBasisList;
    kelMaskedField commissionField;
    kelPicture picture;
    kelMultiOptionsTable permissionTable;
    kelButton findButton;
    kelButton saveButton;
    kelButton saveAndCloseButton;
    kelButton closeButton;
    kelButton selectButton;

private:
    // The cycle's steps (EmployeeDialogSave.cpp holds the save).
    int32_t FindEmployee(Employee& picked);
    void EmployeeShown();
    int32_t StoreEmployee(Employee& entered, kelString& error);
    // The entries the field table does not carry: the user name made from the names when empty, the
    // password typed or kept.
    void CompleteEntry(Employee& entered);
    // 0 after the refusal box of a user name that cannot log in (the administrator's) or that another
    // employee has.
    int32_t CheckUserName(const Employee& entered);
    void ShowPermissions(const EmployeePermissions& permissions);
    // Every word from the ticked lines; the administrator word from the box.
    void TakePermissions(EmployeePermissions& permissions, bool administrator) const;
    // The seven weekdays from the business hours, for a new employee.
    int32_t SaveDefaultSchedule(const kelString& employeeKey, kelString& error);
    void SelectLoaded();

    Employee employee;
    int32_t selectionMode = 0;
    // In the order of the first fields of the table.
    kelLabel labels[20];
};
