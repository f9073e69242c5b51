// The administrator's login row with its enciphered password and the installation's default password,
// the lookup lists, the currency denominations and the income types.
#include <filesystem>
#include <fstream>

#include "RecordDatabaseTest.h"
#include "core/kelFile.h"
#include "core/kelIniFile.h"
#include "core/kelSettingsProtection.h"
#include "records/AdminLogin.h"
#include "records/CurrencyDenominations.h"
#include "records/CurrencyType.h"
#include "records/DatabaseVersion.h"
#include "records/GenericType.h"

using recordtest::RecordDatabaseTest;
using recordtest::text;

namespace {

class AdminLoginTest : public RecordDatabaseTest {
protected:
    std::filesystem::path settingsPath = home.root() / "Jewelry.ini";
    std::filesystem::path shippedPath = home.root() / "Defaults.ini";

    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        databaseHooks().settingsFile = [this] { return text(settingsPath.string()); };
        ASSERT_EQ(1, AdminLogin::CreateTable(db));
    }
    void writeFile(const std::filesystem::path& path, const std::string& content) {
        std::ofstream(path) << content;
    }
    kelString setting() {
        kelIniFile settings;
        settings.load(text(settingsPath.string()));
        return settings.getValue(u"Administrator", u"DefaultPassword");
    }
};

TEST_F(AdminLoginTest, ThePasswordIsStoredEncipheredAndLoadsPlain) {
    AdminLogin login;
    login.Password = u"n3w-Secret";
    kelString error;
    ASSERT_EQ(1, login.Save(error)) << error;
    EXPECT_EQ(login.Password.toUtf8(), "n3w-Secret");
    const kelString stored = this->stored(AdminLogin::TableName(), login.keluid, kelString(u"Password"));
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_EQ(stored.contains(kelString(u"n3w-Secret"), false), false);

    AdminLogin loaded;
    ASSERT_EQ(1, loaded.LoadActive());
    EXPECT_EQ(loaded.UserName.toUtf8(), "QWOLT");
    EXPECT_EQ(loaded.Password.toUtf8(), "n3w-Secret");
}

TEST_F(AdminLoginTest, SaveNamesTheFirstMissingValueAndStoresNothing) {
    struct Case {
        const char16_t* userName;
        const char16_t* password;
        const char* message;
    } cases[] = {
        {u"", u"", "User name is not set"},
        {u"", u"secret", "User name is not set"},
        {u"QWOLT", u"", "Password is not set"},
    };
    for (const Case& c : cases) {
        AdminLogin login;
        login.UserName = c.userName;
        login.Password = c.password;
        kelString error;
        EXPECT_EQ(0, login.Save(error));
        EXPECT_EQ(error.toUtf8(), c.message);
    }
    EXPECT_EQ(rowCount(AdminLogin::TableName()), 0);
}

TEST_F(AdminLoginTest, WithoutARowTheDefaultPasswordOfTheSettingsApplies) {
    // No setting: no default password, and none is made up.
    AdminLogin none;
    EXPECT_EQ(0, none.LoadActive());
    EXPECT_EQ(none.UserName.toUtf8(), "QWOLT");
    EXPECT_TRUE(none.Password.isEmpty());

    // The shipped value is installed enciphered, and Reset and the login read it from there.
    writeFile(shippedPath, "[Administrator]\r\nDefaultPassword=Shipped-1\r\n");
    ASSERT_EQ(1, AdminLogin::InstallDefaultPassword(text(shippedPath.string())));
    EXPECT_TRUE(isProtectedSettingsPassword(setting()));
    EXPECT_EQ(AdminLogin::DefaultPassword().toUtf8(), "Shipped-1");
    AdminLogin fresh;
    EXPECT_EQ(0, fresh.LoadActive());
    EXPECT_EQ(fresh.Password.toUtf8(), "Shipped-1");

    // Once the administrator saved a password, the row holds it.
    fresh.Password = u"Changed";
    kelString error;
    ASSERT_EQ(1, fresh.Save(error)) << error;
    AdminLogin loaded;
    EXPECT_EQ(1, loaded.LoadActive());
    EXPECT_EQ(loaded.Password.toUtf8(), "Changed");
}

TEST_F(AdminLoginTest, InstallKeepsTheInstallationsOwnSettingAndEnciphersAClearOne) {
    writeFile(shippedPath, "[Administrator]\r\nDefaultPassword=Shipped-1\r\n");
    writeFile(settingsPath, "[Administrator]\r\nDefaultPassword=Typed-By-Hand\r\n");
    ASSERT_EQ(1, AdminLogin::InstallDefaultPassword(text(shippedPath.string())));
    EXPECT_TRUE(isProtectedSettingsPassword(setting()));
    EXPECT_EQ(AdminLogin::DefaultPassword().toUtf8(), "Typed-By-Hand");

    const kelString enciphered = setting();
    ASSERT_EQ(1, AdminLogin::InstallDefaultPassword(text(shippedPath.string())));
    EXPECT_EQ(setting().toUtf8(), enciphered.toUtf8());

    // Neither a setting nor a shipped file: nothing to install.
    std::filesystem::remove(settingsPath);
    EXPECT_EQ(0, AdminLogin::InstallDefaultPassword(text((home.root() / "missing.ini").string())));
    EXPECT_TRUE(AdminLogin::DefaultPassword().isEmpty());
}

class LookupListTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(1, GenericType::CreateTable(db));
        ASSERT_EQ(1, CurrencyDenominations::CreateTable(db));
        ASSERT_EQ(1, CurrencyType::CreateTable(db));
        ASSERT_EQ(1, DatabaseVersion::CreateTable(db));
    }
};

TEST_F(LookupListTest, AnEntryNeedsTheNameOfItsList) {
    GenericType entry;
    entry.TypeText = u"Manager";
    kelString error;
    EXPECT_EQ(0, entry.Save(error));
    EXPECT_EQ(error.toUtf8(), "TypeName cannot be null");
    EXPECT_EQ(rowCount(GenericType::TableName()), 0);
    entry.TypeName = u"JobTitleType";
    EXPECT_EQ(1, entry.Save(error)) << error;
}

TEST_F(LookupListTest, DenominationsDefaultUntilTheirRowIsSaved) {
    CurrencyDenominations denominations;
    EXPECT_EQ(0, denominations.LoadActive());
    const char* expected[] = {"0.01", "0.05", "0.10",  "0.25", "0.50",  "1.00",
                              "2.00", "5.00", "10.00", "20.0", "50.00", "100.00"};
    const kelString* values[] = {
        &denominations.Denomination1,  &denominations.Denomination2,  &denominations.Denomination3,
        &denominations.Denomination4,  &denominations.Denomination5,  &denominations.Denomination6,
        &denominations.Denomination7,  &denominations.Denomination8,  &denominations.Denomination9,
        &denominations.Denomination10, &denominations.Denomination11, &denominations.Denomination12};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(values[i]->toUtf8(), expected[i]) << "Denomination" << i + 1;
    EXPECT_EQ(rowCount(CurrencyDenominations::TableName()), 0);

    denominations.Denomination12 = u"200.00";
    kelString error;
    ASSERT_EQ(1, denominations.Save(error)) << error;
    CurrencyDenominations loaded;
    EXPECT_EQ(1, loaded.LoadActive());
    EXPECT_EQ(loaded.Denomination12.toUtf8(), "200.00");
    EXPECT_EQ(loaded.Denomination10.toUtf8(), "20.0");
}

TEST_F(LookupListTest, IncomeTypesAreFoundByNameInAnyCaseLatestFirst) {
    kelString error;
    CurrencyType cash;
    cash.Name = u"Cash";
    cash.Description = u"older";
    at(2024, 5, 1, 23, 59);
    ASSERT_EQ(1, cash.Save(error)) << error;
    // A second type of the same name is the dialog's to refuse; the record stores it.
    CurrencyType again;
    again.Name = u"CASH";
    again.Description = u"newer";
    at(2024, 5, 2, 0, 1);
    ASSERT_EQ(1, again.Save(error)) << error;

    CurrencyType found;
    ASSERT_EQ(1, found.FindByName(kelString(u"cash")));
    EXPECT_EQ(found.Description.toUtf8(), "newer");
    ASSERT_EQ(1, CurrencyType::Remove(again.keluid));
    ASSERT_EQ(1, found.FindByName(kelString(u"CASH")));
    EXPECT_EQ(found.Description.toUtf8(), "older");
    EXPECT_EQ(0, found.FindByName(kelString(u"Check")));
    EXPECT_TRUE(found.Name.isEmpty());
}

} // namespace
