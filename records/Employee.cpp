/*
 * Stores employees and answers the login. Save checks the names, the password length and the user
 * name before it writes; CheckLogin relies on that uniqueness when it looks up one employee by
 * user name. The record itself carries the result of a login: it stays loaded on success and is
 * reset on every refusal. The default password lives outside the table, and its functions pass one
 * section and key to InstallationPassword.
 */
#include "records/Employee.h"

#include "core/kelCipher.h"
#include "records/InstallationPassword.h"
#include "records/RecordOperations.h"

namespace {
// The four default password functions share this section and key, so reading, storing and
// installing reach the same setting. Changing either name would leave a value already stored in a
// settings file unread.
constexpr const char16_t* settingsSection = u"Employee";
constexpr const char16_t* settingsKey = u"DefaultPassword";
}  // namespace

const RecordTable<Employee>& Employee::ColumnTable() {
    using enum ColumnType;
    using E = Employee;
    static const RecordTable<Employee> table{
        {
            {u"FirstName", &E::FirstName, Varchar, 40},
            {u"LastName", &E::LastName, Varchar, 40},
            {u"MiddleName", &E::MiddleName, Varchar, 30},
            {u"TitleID", &E::TitleID, Varchar, 40},
            {u"DateOfBirth", &E::DateOfBirth, Varchar, 10},
            {u"AddressLine1", &E::AddressLine1, Varchar, 70},
            {u"AddressLine2", &E::AddressLine2, Varchar, 70},
            {u"Telephone", &E::Telephone, Varchar, 20},
            {u"MobilePhone", &E::MobilePhone, Varchar, 20},
            {u"Email", &E::Email, Varchar, 60},
            {u"Website", &E::Website, Varchar, 100},
            {u"HireDate", &E::HireDate, Varchar, 10},
            {u"TerminationDate", &E::TerminationDate, Varchar, 10},
            // Created with the table; nothing in the program reads or writes it.
            {u"MarketingMethod", std::monostate{}, Varchar, 20},
            {u"AnniversaryDate", &E::AnniversaryDate, Varchar, 10},
            {u"Gender", &E::Gender, Varchar, 1},
            {u"ManagerID", &E::ManagerID, Varchar, 40},
            {u"DepartmentID", &E::DepartmentID, Varchar, 40},
            {u"UserName", &E::UserName, Varchar, 40},
            // Wide enough for the enciphered form of the longest password a save takes.
            {u"Password", &E::Password, Varchar, kelCipher::storedLength(passwordMaxLength), u"",
             ColumnForm::Enciphered},
            {u"IsAdministrator", &E::IsAdministrator, Varchar, 2},
            {u"TaxID", &E::TaxID, Varchar, 30},
            {u"CommissionRate", &E::CommissionRate, Decimal},
            {u"Salary", &E::Salary, Decimal},
            {u"SalaryBasis", &E::SalaryBasis, Varchar, 20},
            {u"Picture", &E::Picture, Varchar, 40},
            {u"IsServiceStaff", &E::IsServiceStaff, Varchar, 1},
            {u"Active", &E::Active, Varchar, 1, u"", ColumnForm::LoadOnly},
        },
        {u"FirstName", u"LastName", u"DateOfBirth", u"Telephone", u"Email"}};
    return table;
}

Employee::Employee() { Reset(); }

int32_t Employee::Reset() { return ResetRecord(*this); }

int32_t Employee::Load(int32_t recordsetId) {
    LoadRecord(*this, recordsetId);
    // The correction is made in memory only: a stored 150 loads as 0 and 100 stays 100. The row
    // keeps its old rate until the employee is saved.
    if (CommissionRate < 0.0 || CommissionRate > 100.0) CommissionRate = 0.0;
    return 1;
}

int32_t Employee::Save(kelString& error) {
    if (FirstName.isEmpty()) {
        error = u"First name is not set";
        return 0;
    }
    if (LastName.isEmpty()) {
        error = u"Last name is not set";
        return 0;
    }
    // The limit applies to the plain text held here, not to its longer enciphered form: 40
    // characters pass and 41 are refused. The column is sized from the same constant, so the two
    // change together.
    if (Password.length() > passwordMaxLength) {
        error = kelString(u"The password is longer than ") + kelString(passwordMaxLength) + u" characters";
        return 0;
    }
    // The login finds the employee by user name: a second active employee of the same name would
    // make it pick one of the two. Employees without a user name have no login and may be many.
    if (!UserName.isEmpty()) {
        RecordRecordset others;
        others.AddFilter(kelString(u"UserName"), kelString(u"="), UserName);
        // A stored employee must not collide with its own row. A new one has no key yet, so any
        // row with the user name counts.
        if (!keluid.isEmpty()) others.AddFilter(kelString(u"keluid"), kelString(u"<>"), keluid);
        // When the look-up fails, nobody knows whether the name is free, so the save is refused
        // with the database's error text.
        if (!others.Open(TableName())) {
            error = DatabaseErrorText();
            return 0;
        }
        if (others.MoveFirst()) {
            error = kelString(u"The user name ( ") + UserName + u" ) is already used by another employee";
            return 0;
        }
    }
    return SaveRecord(*this, error);
}

int32_t Employee::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t Employee::FindByUserName(const kelString& userName) { return FindRecord(*this, {{u"UserName", userName}}); }

int32_t Employee::CreateTable(IDatabase& database) { return CreateRecordTable<Employee>(database); }

int32_t Employee::CheckLogin(const kelString& userName, const kelString& password) {
    // Clears whoever the object held before, so that a refusal for an empty user name leaves no
    // earlier employee loaded.
    Reset();
    if (userName.isEmpty() || !FindByUserName(userName)) return loginRefused;
    // An empty stored password would otherwise match an empty typed one.
    if (Password.isEmpty()) {
        // FindByUserName has already filled the record by now, so this refusal and the next must
        // empty it again before returning.
        Reset();
        return loginNoPassword;
    }
    if (!Password.equalsIgnoreCase(password)) {
        Reset();
        return loginRefused;
    }
    return loginAccepted;
}

kelString Employee::DefaultPassword() { return InstallationPassword::Read(settingsSection, settingsKey); }

int32_t Employee::SetDefaultPassword(const kelString& password) {
    return InstallationPassword::Store(settingsSection, settingsKey, password);
}

int32_t Employee::InstallDefaultPassword(const kelString& shippedSettingsFile) {
    return InstallationPassword::Install(settingsSection, settingsKey, shippedSettingsFile);
}

int32_t Employee::InstallDefaultPassword(kelIniFile& settings, const kelString& shippedSettingsFile) {
    return InstallationPassword::Install(settings, settingsSection, settingsKey, shippedSettingsFile);
}
