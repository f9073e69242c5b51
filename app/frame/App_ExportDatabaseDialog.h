// The export of the application database to another database: SQL Server, MariaDB, DB2 or a new
// SQLite file, with the target's connection values; on success the target can be made the database
// that the program connects to from its next start. The login screen's export menu runs it modally.
// The password field is in password mode and starts empty; no password reaches the settings file.
#pragma once

#include <cstdint>

#include "app/shell/ExportConnectionString.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"

class App_ExportDatabaseDialog : public kelDialog {
public:
    static constexpr int32_t targetSqlServer = ExportTarget::sqlServer;
    static constexpr int32_t targetMariaDb = ExportTarget::mariaDb;
    static constexpr int32_t targetDb2 = ExportTarget::db2;
    static constexpr int32_t targetSqlite = ExportTarget::sqlite;

    explicit App_ExportDatabaseDialog(int32_t target);
    ~App_ExportDatabaseDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { Export(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;

    // Checks the values, exports, and on success offers to make the target the default connection. A
    // refused value or a failed export leaves the dialog open with the fields as typed.
    void Export();
    void Cancel();
    int32_t GetResult() const { return result; }
    // The connection string of the last export (SQL Server and DB2), its password part included.
    kelString GetConnectionString() const { return connectionString; }

    kelTextField& GetProviderField() { return providerField; }
    kelTextField& GetHostField() { return hostField; }
    kelTextField& GetDatabaseField() { return databaseField; }
    kelTextField& GetPortField() { return portField; }
    kelTextField& GetUserField() { return userField; }
    kelTextField& GetPasswordField() { return passwordField; }
    kelCheckBox& GetWindowsAuthenticationBox() { return windowsAuthentication; }
    kelLabel& GetProgressLine() { return progressLine; }

private:
    // The settings file names the target from the next start on; 1 when it was written.
    int32_t MakeDefaultConnection();
    // An SQLite name without a folder is a file in the data folder (".db" added without extension).
    kelString SqlitePath() const;

    int32_t target = targetSqlite;
    kelLabel providerLabel;
    kelLabel hostLabel;
    kelLabel databaseLabel;
    kelLabel portLabel;
    kelLabel userLabel;
    kelLabel passwordLabel;
    kelTextField providerField;
    kelTextField hostField;
    kelTextField databaseField;
    kelTextField portField;
    kelTextField userField;
    kelTextField passwordField;
    kelCheckBox windowsAuthentication;
    kelLabel progressLine;
    kelButton okButton;
    kelButton cancelButton;
    int32_t result = 0;
    kelString provider, host, databaseName, port, user, password;
    kelString connectionString;
};
