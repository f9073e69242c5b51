#include "app/staff/EmployeeDialog.h"

#include "app/shell/search/EmployeeSearchDialog.h"
#include "app/shell/setup/DepartmentDialog.h"
#include "app/shell/setup/GenericTypesDialog.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "app/staff/EmployeeLists.h"
#include "app/staff/StaffRights.h"
#include "core/App_Software.h"
#include "core/kelDateTime.h"
#include "core/kelFile.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelApplication.h"
#include "records/BusinessSettings.h"
#include "records/Department.h"
#include "records/EmployeePermissions.h"
#include "records/GenericType.h"
#include "records/RecordRecordset.h"

namespace {

constexpr const char16_t* permissionGroup = u"Permissions";
constexpr const char16_t* jobTitleType = u"JobTitleType";

// Empties the box and fills it with an empty item and one item per active row of the table (the
// filter given), its text column shown and its key kept, sorted by text.
void fillFromTable(kelComboBox& box, const kelString& table, const char16_t* textColumn, const char16_t* filterColumn,
                   const kelString& filterValue) {
    box.removeAllItems();
    box.addItem(kelString(), kelString(), 1);
    RecordRecordset recordset;
    if (filterColumn != nullptr && !recordset.AddFilter(filterColumn, u"=", filterValue)) return;
    if (!recordset.Open(table)) return;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        kelString key, text;
        recordset.GetValue(u"keluid", key);
        recordset.GetValue(textColumn, text);
        box.addItem(text, key, 1);
    }
}

} // namespace

const RecordScreenTable<EmployeeDialog, Employee>& EmployeeDialog::ScreenTable() {
    using enum FieldKind;
    using D = EmployeeDialog;
    using E = Employee;
    // The first 20 fields have the labels of the labels array, in this order.
    static const RecordScreenTable<D, E> table{
        .fields = {{u"First Name:", &D::firstNameField, &E::FirstName, Trimmed},
                   {u"Middle Name:", &D::middleNameField, &E::MiddleName, Trimmed},
                   {u"Last Name:", &D::lastNameField, &E::LastName, Trimmed},
                   {u"Job Title:", &D::jobTitleList, &E::TitleID},
                   {u"Address Line 1:", &D::addressLine1Field, &E::AddressLine1},
                   {u"Address Line 2:", &D::addressLine2Field, &E::AddressLine2},
                   {u"Email Address:", &D::emailField, &E::Email, Trimmed},
                   {u"Telephone:", &D::telephoneField, &E::Telephone},
                   {u"Mobile Phone:", &D::mobilePhoneField, &E::MobilePhone},
                   {u"Date of Birth:", &D::dateOfBirthField, &E::DateOfBirth},
                   {u"Gender:", &D::genderList, &E::Gender},
                   {u"Manager:", &D::managerList, &E::ManagerID},
                   {u"Department:", &D::departmentList, &E::DepartmentID},
                   {u"Login User Name:", &D::userNameField, &E::UserName, Trimmed},
                   {u"Termination Date:", &D::terminationDateField, &E::TerminationDate},
                   {u"HireDate:", &D::hireDateField, &E::HireDate},
                   {u"Tax ID:", &D::taxIdField, &E::TaxID},
                   {u"Salary:", &D::salaryField, &E::Salary, Amount},
                   {u"Salary Basis:", &D::salaryBasisList, &E::SalaryBasis},
                   {u"Commission Rate(%): (0-100)", &D::commissionField, &E::CommissionRate, Amount},
                   {u"", &D::administratorBox, &E::IsAdministrator, Flag},
                   {u"", &D::serviceStaffBox, &E::IsServiceStaff, Flag}},
        .record = &D::employee,
        .editButton = &D::findButton,
        .deleteButton = nullptr,
        .saveErrorTitle = u"Error saving the employee",
        .newRecordShown = &D::EmployeeShown,
        .pickRecord = &D::FindEmployee,
        .recordShown = &D::EmployeeShown,
        .saveRecord = &D::StoreEmployee,
    };
    return table;
}

EmployeeDialog::EmployeeDialog(int32_t mode) : selectionMode(mode) { InitControls(); }

std::vector<EmployeeDialog::PermissionLine> EmployeeDialog::PermissionLines() {
    std::vector<PermissionLine> lines;
    if (GetSoftware()->IsRestaurant()) lines.push_back({u"View Orders In Kitchen", u"ViewOrdersInKitchen"});
    for (const PermissionLine& line : {PermissionLine{u"View Orders", u"ViewOrders"},
                                       PermissionLine{u"Edit Orders", u"EditOrders"},
                                       PermissionLine{u"Void Orders", u"VoidOrders"},
                                       PermissionLine{u"Issue Credits", u"IssueCredits"},
                                       PermissionLine{u"Issue Refunds", u"IssueRefunds"},
                                       PermissionLine{u"Edit Payments", u"EditPayments"},
                                       PermissionLine{u"Discount Orders", u"DiscountOrders"},
                                       PermissionLine{u"Create Purchase Orders", u"CreatePurchaseOrders"},
                                       PermissionLine{u"Receive Inventory", u"ReceiveInventory"},
                                       PermissionLine{u"Ship Inventory", u"ShipInventory"}})
        lines.push_back(line);
    return lines;
}

void EmployeeDialog::InitControls() {
    const auto& fields = ScreenTable().fields;
    for (int32_t i = 0; i < 20; ++i)
        labels[i].setText(fields[static_cast<size_t>(i)].caption);
    const kelString defaultPassword = Employee::DefaultPassword();
    passwordLabel.setText(defaultPassword.isEmpty() ? kelString(u"Password:")
                                                    : kelString(u"Password (Default=") + defaultPassword + u"):");
    PrepareSetupButtons(this, {{&findButton, u"Find Employee", u"find.gif"},
                               {&saveButton, u"Save", u"ok.gif"},
                               {&saveAndCloseButton, u"Save and Close", u"ok.gif"},
                               {&closeButton, u"Close", u"close.gif"},
                               {&selectButton, u"Select", u"select.gif"}});
    administratorBox.setText(u"Is Administrator");
    administratorBox.setActionHandler(this);
    serviceStaffBox.setText(GetSoftware()->IsSalon() ? u"Is Stylist (Service Staff)" : u"Is Service Staff");
    picture.setActionHandler(this);
    permissionTable.setTitle(u"Employee Permissions");
    permissionTable.setShowPrices(0);

    firstNameField.setMaxLength(40);
    middleNameField.setMaxLength(30);
    lastNameField.setMaxLength(40);
    addressLine1Field.setMaxLength(70);
    addressLine2Field.setMaxLength(70);
    emailField.setMaxLength(60);
    userNameField.setMaxLength(40);
    passwordField.setMaxLength(Employee::passwordMaxLength);
    passwordField.setPasswordMode();
    taxIdField.setMaxLength(30);
    BusinessSettings settings;
    settings.LoadActive();
    telephoneField.setMask(settings.TelephoneMask);
    mobilePhoneField.setMask(settings.TelephoneMask);
    salaryField.setDecimalPlaces(2);
    commissionField.setDecimalPlaces(2);
    for (kelDateSelector* date : {&dateOfBirthField, &terminationDateField, &hireDateField})
        date->setEmptyAllowed(1);

    for (kelComboBox* box : {&jobTitleList, &departmentList}) {
        box->setShowListButton(1);
        box->setListHandler(this);
    }
    genderList.addItem(u"Female", u"F", 1);
    genderList.addItem(u"Male", u"M", 1);
    for (const auto& [text, value] : {std::pair{u"", u""},
                                      {u"Hourly", u"Hourly"},
                                      {u"Daily", u"DAILY"},
                                      {u"Weekly", u"WEEKLY"},
                                      {u"Bi-Weekly", u"BIWEEKLY"},
                                      {u"Semi-Monthly", u"SEMIMONTHLY"},
                                      {u"Monthly", u"MONTHLY"},
                                      {u"Quarterly", u"QUARTERLY"},
                                      {u"Semi-Annually", u"SEMIANNUALLY"},
                                      {u"Annually", u"ANNUALLY"}})
        salaryBasisList.addItem(text, value, 0);
    FillEmployeeList(managerList, 1);
    LoadDepartments();
    LoadJobTitles();
}

void EmployeeDialog::LoadDepartments() {
    fillFromTable(departmentList, Department::TableName(), u"name", nullptr, kelString());
}

void EmployeeDialog::LoadJobTitles() {
    fillFromTable(jobTitleList, GenericType::TableName(), u"TypeText", u"TypeName", jobTitleType);
}

void EmployeeDialog::windowOpening(const WindowEvent&) {
    if (!OpenForAdministratorOnly(*this, u"set up employees")) return;
    setTitle(u"Employee Setup");
    setSize(800, 700);
    setCentered(1);
    setOkOnEnter(1);
    setCancelOnEscape(1);
    result = 0;
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {180, 170, kelTablePanel::stretch, 120, 120})
        pane->addColumn(w, -1);
    pane->addRow(30, -1);
    pane->addRow(10, -1);
    for (int32_t row = 2; row <= 22; ++row)
        pane->addRow(25, -1);
    pane->addRow(10, -1);
    pane->addRow(30, -1);

    pane->add(&findButton, 1, 0, 1, 1);
    // Rows 2 to 18: a caption in column 0 and its field; the first seven fields are wide.
    kelComponent* const fields[] = {&firstNameField,    &middleNameField, &lastNameField,   &jobTitleList,
                                    &addressLine1Field, &addressLine2Field, &emailField,    &telephoneField,
                                    &mobilePhoneField,  &dateOfBirthField, &genderList,     &managerList,
                                    &departmentList,    &userNameField};
    for (int32_t i = 0; i < 14; ++i) {
        pane->add(&labels[i], 0, 2 + i, 1, 1);
        pane->add(fields[i], 1, 2 + i, i < 7 ? 2 : 1, 1);
    }
    pane->add(&passwordLabel, 0, 16, 1, 1);
    pane->add(&passwordField, 1, 16, 1, 1);
    pane->add(&administratorBox, 1, 17, 1, 1);
    pane->add(&serviceStaffBox, 1, 18, 1, 1);
    pane->add(&picture, 3, 2, 2, 8);
    pane->add(&permissionTable, 2, 10, 3, 9);
    // Rows 19 to 21: a date or the tax ID at the left, a pay field at the right.
    kelComponent* const left[] = {&terminationDateField, &hireDateField, &taxIdField};
    kelComponent* const right[] = {&salaryField, &salaryBasisList, &commissionField};
    for (int32_t i = 0; i < 3; ++i) {
        pane->add(&labels[14 + i], 0, 19 + i, 1, 1);
        pane->add(left[i], 1, 19 + i, 1, 1);
        pane->add(&labels[17 + i], 2, 19 + i, 2, 1);
        pane->add(right[i], 4, 19 + i, 1, 1);
    }
    if (selectionMode) pane->add(&selectButton, 0, 24, 1, 1);
    pane->add(&saveAndCloseButton, 1, 24, 2, 1);
    pane->add(&saveButton, 3, 24, 1, 1);
    pane->add(&closeButton, 4, 24, 1, 1);
    setSize(800, 725);
    ShowEmployee();
}

void EmployeeDialog::ShowEmployee() {
    ShowRecordFields(*this, employee);
    EmployeeShown();
}

void EmployeeDialog::EmployeeShown() {
    passwordField.setText(kelString());
    EmployeePermissions permissions;
    if (employee.keluid.isEmpty()) {
        hireDateField.setDate(textDateToday());
        picture.setImage(kelString(), 0);
    } else {
        permissions.FindByEmployeeID(employee.keluid);
        picture.setImage(getApplication().getImagesFolder() + getPathSeparator() + u"employee_" +
                             employee.NativeID + u".gif",
                         0);
    }
    ShowPermissions(permissions);
}

void EmployeeDialog::ShowPermissions(const EmployeePermissions& permissions) {
    permissionTable.removeAll();
    permissionTable.addGroup(permissionGroup, 1);
    for (const PermissionLine& line : PermissionLines())
        permissionTable.addSelection(permissionGroup, line.caption, line.caption, line.word, 0.0,
                                     permissions.HasRight(line.word), kelString());
}

int32_t EmployeeDialog::FindEmployee(Employee& picked) {
    EmployeeSearchDialog picker;
    return LoadPickedRecord(picker, this, picked);
}

void EmployeeDialog::Cancel() {
    result = 0;
    close();
}

void EmployeeDialog::SelectLoaded() {
    if (employee.keluid.isEmpty()) {
        showWarning(u"No record is currently selected", u"Nothing selected");
        return;
    }
    selectedEmployeeId = employee.keluid;
    selectedEmployeeName = employee.FirstName + u" " + employee.LastName;
    result = 1;
    close();
}

void EmployeeDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == closeButton.getId()) {
        Cancel();
    } else if (source == selectButton.getId()) {
        SelectLoaded();
    } else if (source == administratorBox.getId()) {
        if (administratorBox.isChecked()) permissionTable.setAllChecked(1);
    } else if (source == picture.getId()) {
        picture.repaint();
    } else {
        RecordScreenAction(*this, event);
    }
}

void EmployeeDialog::editListRequested(kelComboBox* comboBox) {
    if (comboBox != &jobTitleList && comboBox != &departmentList) return;
    // Refilling empties the box; the choice made before is made again, so that a save never
    // stores an empty title or department the user did not choose.
    const kelString chosen = comboBox->getSelectedValue();
    if (comboBox == &jobTitleList) {
        GenericTypesDialog titles(jobTitleType, u"Job Titles", u"Title");
        titles.setSize(600, 400);
        titles.doModal(this);
        LoadJobTitles();
    } else {
        DepartmentDialog departments(0);
        departments.doModal(this);
        if (!departments.result) return;
        LoadDepartments();
    }
    comboBox->selectValue(chosen);
}
