// Employees and their permissions: the required names, the enciphered password and its column
// width, one active employee per user name, the login check, the commission repair, the load-only
// Active column, the installation's default employee password, and the twelve rights by name.
#include <filesystem>
#include <fstream>

#include "RecordDatabaseTest.h"
#include "core/kelCipher.h"
#include "core/kelFile.h"
#include "core/kelIniFile.h"
#include "core/kelSettingsProtection.h"
#include "core/kelUserRights.h"
#include "records/AdminLogin.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"

using recordtest::RecordDatabaseTest;
using recordtest::text;

namespace {

// Checks employee records, permission records and the default password setting against a database
// that the base fixture provides. A test usually writes through a record's Save, reads the column
// back as raw text with stored(), then loads a second record to see what a find makes of it. Where
// Save would not write the wanted state, rows are inserted or updated directly. Retired employees
// are made that way too, by setting isactive to 'N'. The later tests follow a right from its
// column through the permission record into the user rights that a login fills.
class EmployeeTest : public RecordDatabaseTest {
protected:
    const kelString table = Employee::TableName();

    // The base runs first, because the tables are created through its db. A failed ASSERT there
    // leaves just the base's own SetUp, so the fatal failure has to be asked for here before going
    // on.
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(1, Employee::CreateTable(db));
        ASSERT_EQ(1, EmployeePermissions::CreateTable(db));
    }
    // First and last name are the same for each employee made here, so the user name is what tells
    // them apart. A refused Save is reported but does not stop the test, and the caller then gets
    // a record whose keluid may be empty.
    Employee saved(const char16_t* userName, const kelString& password = kelString(u"secret")) {
        Employee employee;
        employee.FirstName = u"Ann";
        employee.LastName = u"Lee";
        employee.UserName = userName;
        employee.Password = password;
        kelString error;
        EXPECT_EQ(1, employee.Save(error)) << error;
        return employee;
    }
};

// The cases pin the order of the checks: first name, last name, then password length. The first
// case breaks all three rules, with a password of 41 characters, and must report the first name
// alone. In the second a single blank is enough to pass as a first name, so the last name is
// reported.
TEST_F(EmployeeTest, SaveChecksTheNamesFirstAndWritesNothingOnAFailure) {
    const kelString tooLong(std::u16string(Employee::passwordMaxLength + 1, u'x'));
    struct Case {
        const char16_t* first;
        const char16_t* last;
        kelString password;
        const char* message;
    } cases[] = {
        {u"", u"", tooLong, "First name is not set"},
        {u" ", u"", kelString(), "Last name is not set"},
        {u"Ann", u"Lee", tooLong, "The password is longer than 40 characters"},
    };
    for (const Case& c : cases) {
        Employee employee;
        employee.FirstName = c.first;
        employee.LastName = c.last;
        employee.Password = c.password;
        kelString error;
        EXPECT_EQ(0, employee.Save(error));
        EXPECT_EQ(error.toUtf8(), c.message);
    }
    // Counted once after the loop: a row left behind by any of the three refused saves would show
    // here.
    EXPECT_EQ(rowCount(table), 0);
}

TEST_F(EmployeeTest, ThePasswordIsStoredEncipheredInAColumnWideEnoughForTheLongest) {
    // The widest password the setup takes: forty three-byte characters.
    const kelString longest(std::u16string(Employee::passwordMaxLength, u'\u20ac'));
    struct Case {
        kelString password;
    } cases[] = {{kelString(u"Secret-1")}, {longest}, {kelString()}};
    const std::vector<RecordsetColumn> columns = db.GetTableColumns(table);
    // Stays 0 when no column of that name is listed, so a missing column fails the comparison
    // below as well.
    int32_t width = 0;
    for (const RecordsetColumn& column : columns) {
        if (column.name.equalsIgnoreCase(u"Password")) width = column.size;
    }
    EXPECT_EQ(width, kelCipher::storedLength(Employee::passwordMaxLength));

    for (const Case& c : cases) {
        // The empty user name lets the three employees stand side by side; a shared name would
        // make the second save fail.
        Employee employee = saved(u"", c.password);
        const kelString raw = stored(table, employee.keluid, kelString(u"Password"));
        EXPECT_LE(raw.length(), width);
        // An empty password is stored as an empty text and not enciphered, which is how the login
        // check can tell that none was set.
        EXPECT_EQ(raw.isEmpty(), c.password.isEmpty());
        if (!c.password.isEmpty()) {
            EXPECT_NE(raw.toUtf8(), c.password.toUtf8());
        }
        // Save enciphers what goes into the column and leaves the member in plain text, so a
        // record can be saved again without being loaded first.
        EXPECT_EQ(employee.Password.toUtf8(), c.password.toUtf8());

        // A second save enciphers the plain text again, never the stored form.
        kelString error;
        ASSERT_EQ(1, employee.Save(error)) << error;
        // Equal stored texts show two things: the same password enciphers to the same text each
        // time, and the first result was not enciphered once more.
        EXPECT_EQ(stored(table, employee.keluid, kelString(u"Password")).toUtf8(), raw.toUtf8());
        Employee loaded;
        ASSERT_EQ(1, loaded.FindByKeluid(employee.keluid));
        EXPECT_EQ(loaded.Password.toUtf8(), c.password.toUtf8());
    }
}

TEST_F(EmployeeTest, TwoActiveEmployeesNeverShareAUserName) {
    Employee ann = saved(u"ALee");
    kelString error;

    // Another employee under the same name in other letter case is refused; nothing is written.
    Employee rival;
    rival.FirstName = u"Al";
    rival.LastName = u"Lee";
    rival.UserName = u"alee";
    EXPECT_EQ(0, rival.Save(error));
    EXPECT_EQ(error.toUtf8(), "The user name ( alee ) is already used by another employee");
    // The key stays empty after a refusal, so the same object can still be saved as a new
    // employee, as happens at the end of this test.
    EXPECT_TRUE(rival.keluid.isEmpty());
    EXPECT_EQ(rowCount(table), 1);

    // Ann saved again under her own name is herself, not a rival.
    ann.Telephone = u"555-0100";
    EXPECT_EQ(1, ann.Save(error)) << error;

    // A stored employee renamed to Ann's name is refused, and its row keeps its old name.
    Employee bob = saved(u"BLee");
    bob.UserName = u"ALEE";
    // The check covers updates as well as inserts. The refused name remains in bob's member while
    // the row keeps the old one, so record and row differ from here on.
    EXPECT_EQ(0, bob.Save(error));
    EXPECT_EQ(stored(table, bob.keluid, kelString(u"UserName")).toUtf8(), "BLee");

    // Employees without a user name have no login and may be several.
    saved(u"");
    saved(u"");

    // Once Ann's row is retired her name is free again.
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Employee SET isactive = 'N' WHERE UserName = 'ALee'")));
    // The same rival object that was refused above now goes in unchanged; what has changed is that
    // Ann's row is no longer active.
    EXPECT_EQ(1, rival.Save(error)) << error;
    Employee found;
    // Two rows now match this name when letter case is ignored. The find has to pass over the
    // retired one and return the rival's key.
    ASSERT_EQ(1, found.FindByUserName(kelString(u"ALEE")));
    EXPECT_EQ(found.keluid.toUtf8(), rival.keluid.toUtf8());
}

// Three outcomes are told apart. A match in other letter case is accepted; a wrong password, an
// unknown name and a retired employee all give loginRefused; an active employee without a stored
// password gives loginNoPassword whatever was typed, so an empty entry never matches an empty
// column.
TEST_F(EmployeeTest, TheLoginCheckRefusesAnEmptyStoredPassword) {
    const Employee ann = saved(u"ann", kelString(u"Secret"));
    const Employee empty = saved(u"nopass", kelString());
    const Employee gone = saved(u"gone", kelString(u"Secret"));
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Employee SET isactive = 'N' WHERE UserName = 'gone'")));
    struct Case {
        const char16_t* userName;
        const char16_t* password;
        int32_t result;
    } cases[] = {
        {u"ann", u"Secret", Employee::loginAccepted},
        {u"ANN", u"sECRET", Employee::loginAccepted},
        {u"ann", u"Secret2", Employee::loginRefused},
        {u"ann", u"", Employee::loginRefused},
        {u"nopass", u"", Employee::loginNoPassword},
        {u"nopass", u"anything", Employee::loginNoPassword},
        {u"gone", u"Secret", Employee::loginRefused},
        {u"nobody", u"Secret", Employee::loginRefused},
        {u"", u"", Employee::loginRefused},
    };
    for (const Case& c : cases) {
        Employee employee;
        EXPECT_EQ(employee.CheckLogin(kelString(c.userName), kelString(c.password)), c.result)
            << kelString(c.userName) << "/" << kelString(c.password);
        // The record is filled on an accepted login alone. After either other result its key must
        // be empty, so a caller cannot go on with an employee who did not get in.
        EXPECT_EQ(employee.keluid.toUtf8(), c.result == Employee::loginAccepted ? ann.keluid.toUtf8() : "");
    }
}

// A rate outside 0 to 100 loads as 0 and is not cut to the nearest limit: 150 gives 0.0, while 100
// itself stays 100.0. The administrator flag is true for Y in either letter case; "1" and an empty
// text both load as false.
TEST_F(EmployeeTest, LoadRepairsTheCommissionAndReadsFlagsAndTheLoadOnlyColumn) {
    struct Case {
        const char16_t* commission;
        const char16_t* administrator;
        double loadedCommission;
        bool loadedAdministrator;
    } cases[] = {
        {u"150", u"y", 0.0, true},   {u"-5", u"", 0.0, false},     {u"0", u"1", 0.0, false},
        {u"12.5", u"Y", 12.5, true}, {u"100", u"N", 100.0, false},
    };
    for (const Case& c : cases) {
        // Inserted directly so that texts such as "150" and "y" reach the columns exactly as
        // given.
        const kelString key = insertRow(table, {{kelString(u"FirstName"), kelString(u"Ann")},
                                                {kelString(u"LastName"), kelString(u"Lee")},
                                                {kelString(u"CommissionRate"), kelString(c.commission)},
                                                {kelString(u"IsAdministrator"), kelString(c.administrator)},
                                                {kelString(u"Active"), kelString(u"Y")}});
        Employee employee;
        ASSERT_EQ(1, employee.FindByKeluid(key));
        EXPECT_EQ(employee.CommissionRate, c.loadedCommission) << kelString(c.commission);
        EXPECT_EQ(employee.IsAdministrator, c.loadedAdministrator) << kelString(c.administrator);
        EXPECT_EQ(employee.Active.toUtf8(), "Y");

        // Save writes the rate it holds and never the Active column, whatever the member says.
        employee.Active = u"N";
        // The range is applied on loading, not on saving: 150 goes into the column as it stands,
        // and by the cases above the next load would turn it into 0.
        employee.CommissionRate = 150.0;
        kelString error;
        ASSERT_EQ(1, employee.Save(error)) << error;
        EXPECT_EQ(stored(table, key, kelString(u"Active")).toUtf8(), "Y");
        EXPECT_EQ(stored(table, key, kelString(u"CommissionRate")).toDouble(), 150.0);
        // Saving also normalizes the flag: a stored "y" comes back as "Y", and "1", which loaded
        // as false, as "N".
        EXPECT_EQ(stored(table, key, kelString(u"IsAdministrator")).toUtf8(), c.loadedAdministrator ? "Y" : "N");
    }
}

// Points the settings hook at an ini file under the test's own home directory, so the default
// passwords are installed and changed there.
class DefaultEmployeePasswordTest : public EmployeeTest {
protected:
    std::filesystem::path settingsPath = home.root() / "Jewelry.ini";

    void SetUp() override {
        EmployeeTest::SetUp();
        if (HasFatalFailure()) return;
        databaseHooks().settingsFile = [this] { return text(settingsPath.string()); };
    }
    // Loads the file anew on each call and returns the text as written there, without the decoding
    // that DefaultPassword does.
    kelString setting(const char16_t* section) {
        kelIniFile settings;
        settings.load(text(settingsPath.string()));
        return settings.getValue(section, u"DefaultPassword");
    }
};

TEST_F(DefaultEmployeePasswordTest, IsASettingInstalledFromTheShippedSettings) {
    EXPECT_TRUE(Employee::DefaultPassword().isEmpty());

    // The shipped settings give both default passwords their values as shipped.
    const kelString shipped = text(CORVANTA_TESTS_DIR "/../assets/settings/Defaults.ini");
    ASSERT_EQ(1, Employee::InstallDefaultPassword(shipped));
    ASSERT_EQ(1, AdminLogin::InstallDefaultPassword(shipped));
    EXPECT_EQ(Employee::DefaultPassword().toUtf8(), "kiberton");
    EXPECT_EQ(AdminLogin::DefaultPassword().toUtf8(), "QWOLT");
    EXPECT_TRUE(isProtectedSettingsPassword(setting(u"Employee")));

    // The installation's own value stays, and neither setting touches the other.
    ASSERT_EQ(1, Employee::SetDefaultPassword(kelString(u"Our-Shop-1")));
    // Installing over an existing value still returns 1, so success does not mean that the shipped
    // value was written.
    ASSERT_EQ(1, Employee::InstallDefaultPassword(shipped));
    EXPECT_EQ(Employee::DefaultPassword().toUtf8(), "Our-Shop-1");
    EXPECT_EQ(AdminLogin::DefaultPassword().toUtf8(), "QWOLT");
}

// RightName serves both as the column's name and as the key for HasRight, so one loop over the
// indexes covers storing and another covers loading. With a single right granted, two columns
// mixed up would show.
TEST_F(EmployeeTest, PermissionsStoreEachRightInItsOwnColumn) {
    EmployeePermissions permissions;
    permissions.EmployeeID = u"EMP-7";
    permissions.ShipInventory = true;
    kelString error;
    ASSERT_EQ(1, permissions.Save(error)) << error;
    for (int32_t index = 0; index < EmployeePermissions::rightCount; ++index) {
        const kelString name = EmployeePermissions::RightName(index);
        EXPECT_EQ(stored(EmployeePermissions::TableName(), permissions.keluid, name).toUtf8(),
                  name.equalsIgnoreCase(u"ShipInventory") ? "Y" : "N")
            << name;
    }
    EmployeePermissions loaded;
    ASSERT_EQ(1, loaded.FindByEmployeeID(kelString(u"emp-7")));
    for (int32_t index = 0; index < EmployeePermissions::rightCount; ++index) {
        const kelString name = EmployeePermissions::RightName(index);
        EXPECT_EQ(loaded.HasRight(name), name.equalsIgnoreCase(u"ShipInventory") ? 1 : 0) << name;
    }

    // A stored "y" is granted; a missing row leaves every right withheld.
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE EmployeePermissions SET VoidOrders = 'y'")));
    ASSERT_EQ(1, loaded.FindByEmployeeID(kelString(u"EMP-7")));
    EXPECT_TRUE(loaded.VoidOrders);
    // The record is reused on purpose: it still holds both rights from the find before, so a find
    // without a result has to clear the key and the rights.
    EXPECT_EQ(0, loaded.FindByEmployeeID(kelString(u"EMP-8")));
    EXPECT_TRUE(loaded.keluid.isEmpty());
    EXPECT_FALSE(loaded.ShipInventory || loaded.VoidOrders);

    EmployeePermissions nobody;
    error = kelString();
    EXPECT_EQ(0, nobody.Save(error));
    EXPECT_EQ(error.toUtf8(), "Employee ID not set");
}

TEST_F(EmployeeTest, TheTwelveRightsGoByNameIntoTheUserRights) {
    EXPECT_EQ(EmployeePermissions::RightName(0).toUtf8(), "IsAdministrator");
    EXPECT_EQ(EmployeePermissions::RightName(11).toUtf8(), "ViewOrdersInKitchen");
    EXPECT_TRUE(EmployeePermissions::RightName(12).isEmpty());
    EXPECT_TRUE(EmployeePermissions::RightName(-1).isEmpty());

    // The setup sets rights by the keys of its list; the login copies them to the user rights.
    EmployeePermissions permissions;
    EXPECT_EQ(1, permissions.SetRight(kelString(u"viewordersinkitchen"), true));
    EXPECT_EQ(1, permissions.SetRight(kelString(u"EditPayments"), true));
    EXPECT_EQ(0, permissions.SetRight(kelString(u"OpenTheSafe"), true));
    EXPECT_TRUE(permissions.ViewOrdersInKitchen);
    EXPECT_TRUE(permissions.EditPayments);

    kelUserRights rights;
    rights.clear();
    // Not one of the twelve rights, so CopyTo must leave it as it was.
    rights.maxDiscountPercent = 15.0;
    permissions.CopyTo(rights);
    EXPECT_EQ(rights.maxDiscountPercent, 15.0);
    for (int32_t index = 0; index < EmployeePermissions::rightCount; ++index) {
        const kelString name = EmployeePermissions::RightName(index);
        EXPECT_EQ(EmployeePermissions::HasRight(rights, name), permissions.HasRight(name)) << name;
    }
    EXPECT_EQ(EmployeePermissions::HasRight(rights, kelString(u"EDITPAYMENTS")), 1);
    EXPECT_EQ(EmployeePermissions::HasRight(rights, kelString(u"VoidOrders")), 0);
    EXPECT_EQ(EmployeePermissions::HasRight(rights, kelString(u"OpenTheSafe")), 0);

    // A later login of someone with fewer rights takes them away again.
    EmployeePermissions fewer;
    // CopyTo writes withheld rights too. If it copied just the granted ones, EditPayments would
    // survive from the login before.
    fewer.CopyTo(rights);
    EXPECT_EQ(EmployeePermissions::HasRight(rights, kelString(u"EditPayments")), 0);
}

// A Right is a pointer to a bool member of EmployeePermissions. Each pass sets one member through
// it and checks all twelve names and typed rights, so an entry out of order in either lookup fails
// at its index.
TEST_F(EmployeeTest, ATypedRightIsTheMemberOfTheColumnOfItsName) {
    for (int32_t index = 0; index < EmployeePermissions::rightCount; ++index) {
        const EmployeePermissions::Right right = EmployeePermissions::RightAt(index);
        ASSERT_NE(right, nullptr) << index;
        EXPECT_EQ(EmployeePermissions::RightIndex(right), index);
        EmployeePermissions only;
        only.*right = true;
        kelUserRights rights;
        rights.clear();
        only.CopyTo(rights);
        for (int32_t other = 0; other < EmployeePermissions::rightCount; ++other) {
            const kelString name = EmployeePermissions::RightName(other);
            EXPECT_EQ(only.HasRight(name), other == index ? 1 : 0) << name;
            EXPECT_EQ(EmployeePermissions::HasRight(rights, EmployeePermissions::RightAt(other)),
                      other == index ? 1 : 0)
                << name;
        }
    }
    // Past the end the lookup gives a null pointer, and a null right has the index -1, so callers
    // can test for both.
    EXPECT_EQ(EmployeePermissions::RightAt(EmployeePermissions::rightCount), nullptr);
    EXPECT_EQ(EmployeePermissions::RightIndex(nullptr), -1);
    EXPECT_EQ(EmployeePermissions::RightIndex(&EmployeePermissions::ViewOrdersInKitchen), 11);
}

}  // namespace
