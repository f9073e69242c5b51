// The fixture of the application shell's tests: the headless display with the window and controls
// layers, a fresh data folder with the edition's settings file and the installation's shipped
// settings (the default administrator password QWOLT), and the application database as start-up makes
// it: an SQLite file with the whole schema, stamped with the program's version. Hook tables, the
// logged-in user and the edition are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/shell/UserCredentials.h"
#include "compat/win32/Display.h"
#include "core/App_Software.h"
#include "core/kelDateTime.h"
#include "core/kelFile.h"
#include "db/kelDatabase.h"
#include "gui/controls/kelControlsLayer.h"
#include "gui/controls/kelGetStringDialog.h"
#include "gui/platform/Win32Window.h"
#include "gui/platform/kelApplication.h"
#include "records/AdminLogin.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "records/InstallationPassword.h"
#include "records/SchemaBuild.h"
#include "records/SchemaDatabase.h"
#include "support/ScreenTest.h"
#include "support/StoredValues.h"
#include "support/TempHome.h"

namespace shelltest {

namespace hl = compat::headless;
using corvanta::test::scalar;

inline kelString text(const std::string& utf8) { return kelString::fromUtf8(utf8); }

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline kelString shippedSettings() { return text(std::string(CORVANTA_TESTS_DIR) + "/../assets/settings/Defaults.ini"); }

class ShellTest : public corvanta::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        installControlsLayer();
        GetSoftware()->SetApplicationName(u"Corvanta");
        GetSoftware()->SelectJewelryEdition();
        GetSoftware()->SetOrderFulfillment(0);
        dataFolder = home.root() / "Corvanta";
        std::filesystem::create_directories(dataFolder / "images");
        std::ofstream(settingsPath(), std::ios::binary)
            << "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\nRebuildDatabase=N\r\n[Connection]\r\nDatabaseName="
            << databasePath() << "\r\n";
        kelApplication& app = getApplication();
        app.init(text(dataFolder.string()), text((dataFolder / "images").string()), text(settingsPath()));
        AdminLogin::InstallDefaultPassword(shippedSettings());
        Employee::InstallDefaultPassword(shippedSettings());
        InstallationPassword::Install(u"Administrator", u"EncryptGuard", shippedSettings());
        app.createDatabaseForDialect(u"SQLITE");
        // The schema as the records build it (BuildAllTables), copied from the process's one build.
        ASSERT_TRUE(recordtest::writeSchemaDatabase(databasePath()));
        ASSERT_EQ(1, db().Open(text(databasePath()), {}, {}, 0, {}, {}, 0)) << db().GetLastError();
        ASSERT_EQ(1, StampDatabaseVersion(db(), ProgramSchemaVersion())) << db().GetLastError();
        resetUser();
    }
    void TearDown() override {
        if (getApplication().getDatabase()) getApplication().getDatabase()->Close();
        resetUser();
        clearClockOverride();
        ScreenTest::TearDown();
    }
    static void resetUser() {
        kelApplication& app = getApplication();
        app.userKey = kelString();
        app.userName = kelString();
        app.userRights.clear();
    }

    kelDatabase& db() { return *static_cast<kelDatabase*>(getApplication().getDatabase()); }
    std::string settingsPath() const { return (dataFolder / "VelJewelry.ini").string(); }
    std::string databasePath() const { return (dataFolder / "VelJewelry.db").string(); }


    // An active employee with a login, and the key it was saved under.
    kelString addEmployee(const char16_t* userName, const char16_t* password, bool administrator = false) {
        Employee employee;
        employee.FirstName = u"Jane";
        employee.LastName = u"Doe";
        employee.UserName = userName;
        employee.Password = password;
        employee.IsAdministrator = administrator;
        kelString error;
        EXPECT_EQ(1, employee.Save(error)) << error;
        return employee.keluid;
    }
    // Writes a row's column behind the record's back (an empty password, a deactivation, a duplicate).
    void setColumn(const char16_t* table, const kelString& key, const char16_t* column, const kelString& value) {
        EXPECT_EQ(1, db().Execute(kelString(u"UPDATE ") + table + u" SET " + column + u" = ? WHERE keluid = ?",
                                  {SqlParameter::fromText(value), SqlParameter::fromText(key)}))
            << db().GetLastError();
    }

    // The dialog that is open now, as the given class (null when another one is).
    template <typename D> static D* openDialog() { return dynamic_cast<D*>(windowObjectOf(GetActiveWindow())); }
    // Answers the open text question (askString) with the text.
    static void answerStringDialog(const kelString& answer) {
        auto* dialog = openDialog<kelGetStringDialog>();
        ASSERT_NE(nullptr, dialog) << "no text question is open";
        dialog->entryField.setText(answer);
        dialog->okPressed();
    }

    // The boxes shown so far as "title: text" lines joined by " | ".
    static std::string boxes() { return corvanta::test::messageBoxes(); }

    corvanta::test::TempHome home;
    std::filesystem::path dataFolder;
};

// ShellTest with a shown main window over which dialogs run modally, as the dashboard runs them.
class DialogTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        frame = std::make_unique<corvanta::test::RecordingFrame>();
        attach(*frame);
        ShowWindow(frame->getHandle(), SW_SHOW);
        compat::DispatchPendingMessages();
    }
    void TearDown() override {
        frame.reset();
        ShellTest::TearDown();
    }
    // Runs the dialog: once it is open the fields are filled and Enter is pressed (its boxes then come
    // from its own loop, as for a user), and a dialog still open afterwards is closed.
    template <typename D> void run(D& dialog, std::function<void(D&)> fill) {
        hl::ClearMessageBoxRecords();
        then([&dialog, fill] {
            fill(dialog);
            hl::PressKey(VK_RETURN);
        });
        then([&dialog] {
            if (dialog.getHandle() != nullptr && IsWindow(dialog.getHandle())) {
                stillOpen = true;
                dialog.dismiss();
            }
        });
        stillOpen = false;
        dialog.doModal(frame.get());
        steps.clear();
    }
    std::unique_ptr<corvanta::test::RecordingFrame> frame;
    static int32_t verifies(const char16_t* user, const char16_t* password) {
        Employee employee;
        kelUserRights rights;
        return VerifyUserCredentials(user, password, employee, rights);
    }
    static inline bool stillOpen = false;
};

} // namespace shelltest
