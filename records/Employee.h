// One person who works at the counter: name, contact data, employment dates, pay, job title,
// department and manager, the login user name and password, and the administrator and service-staff
// flags. The password is stored enciphered and held here in plain text. The login, the punch clock
// and the password change find employees by user name, so no two active employees share one.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;
class kelIniFile;

class Employee {
public:
    kelString keluid;
    kelString NativeID;
    kelString FirstName;
    kelString LastName;
    kelString MiddleName;
    kelString DateOfBirth;
    kelString AddressLine1;
    kelString AddressLine2;
    kelString Telephone;
    kelString MobilePhone;
    kelString Email;
    kelString Website;
    kelString HireDate;
    kelString TerminationDate;
    kelString AnniversaryDate;
    kelString Gender;
    kelString ManagerID;
    kelString DepartmentID;
    kelString UserName;
    kelString Password;
    bool IsAdministrator = false;
    kelString TaxID;
    kelString TitleID;
    double CommissionRate = 0.0;
    double Salary = 0.0;
    kelString SalaryBasis;
    kelString Picture;
    bool IsServiceStaff = false;
    // Read from its column, never written by Save.
    kelString Active;

    // The longest password a save takes (the employee setup's field holds as many); the column holds
    // the enciphered form of any password of that length.
    static constexpr int32_t passwordMaxLength = 40;

    Employee();
    static kelString TableName() { return kelString(u"Employee"); }
    static const RecordTable<Employee>& ColumnTable();

    int32_t Reset();
    // A commission rate outside 0 to 100 loads as 0.
    int32_t Load(int32_t recordsetId);
    // Refuses an empty first or last name, a user name that another active employee has (ignoring
    // letter case) and a password longer than passwordMaxLength, each with its message.
    int32_t Save(kelString& error);
    int32_t FindByKeluid(const kelString& key);
    int32_t FindByUserName(const kelString& userName);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // What the login, the punch clock and the password change learn of a user name and a typed
    // password (both as typed, after trimming). The login shows "No password set for this user" for
    // loginNoPassword and its usual refusal for loginRefused.
    enum LoginCheck : int32_t {
        loginRefused = 0,     // no active employee has the user name, or the password differs
        loginAccepted = 1,    // the passwords are equal ignoring letter case; the employee is loaded
        loginNoPassword = 2,  // the employee's stored password is empty: nothing logs in as them
    };
    // An empty user name is refused without a look-up. Loads the employee only when accepted; else
    // the record is reset.
    int32_t CheckLogin(const kelString& userName, const kelString& password);

    // The default employee password that the employee setup gives an employee saved without one: a
    // setting of the installation (key DefaultPassword of section Employee in the settings file, kept
    // enciphered; a clear value is read as it stands). Empty when the installation has none.
    static kelString DefaultPassword();
    static int32_t SetDefaultPassword(const kelString& password);
    // Start-up: a settings file without the setting gets the shipped settings file's value, and a
    // clear value is stored enciphered. 1 when the settings file holds the setting afterwards.
    static int32_t InstallDefaultPassword(const kelString& shippedSettingsFile);
    // The same on the settings file's contents in memory, which start-up saves once; 1 when they changed.
    static int32_t InstallDefaultPassword(kelIniFile& settings, const kelString& shippedSettingsFile);
};
