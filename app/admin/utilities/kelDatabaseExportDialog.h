// "Export to SQL Database", the dialog of the hidden key Ctrl+Shift+F12: the server type, a connection
// string to the server's system database, the system database's name and the name of the application
// database to make there. Choosing "SQLSERVER" fills in the installation's default connection string
// (its data source and user id from the settings file's [DatabaseExport]), shown without its password:
// the password is typed into a password field that never starts filled, and without one the
// installation's SqlServerPassword is used. "OK" checks the four entries, then hands the application
// database's connection string (the system database's name replaced by the application database's) to
// the export of that server type, shows how it went, and closes only after an export that succeeded;
// the buttons are disabled only while the export runs.
//
// Ctrl+Shift+F12 reaches RunDatabaseExport through the window layer's hook (installAdminLayer).
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelSelectionHandler.h"

class kelDatabaseExportDialog : public kelDialog, public kelSelectionHandler {
public:
    kelDatabaseExportDialog();
    ~kelDatabaseExportDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void selectionChanged(const SelectionEvent& event) override;
    void okPressed() override { Validate(); }
    void cancelPressed() override { dismiss(); }
    void actionPerformed(const ActionEvent& event) override;

    // The four checks in order, each refusal in an error box; with all four given, the export.
    void Validate();
    int32_t GetResult() const { return result; }

    // The installation's default connection string of SQL Server, without its password.
    static kelString DefaultSqlServerConnectionString();
    // The connection string that the export of the server type gets: every attribute whose value is
    // the system database's name (ignoring case) names the application database instead, the others
    // stay as they are; a string without a password attribute gets the typed password (for SQL Server,
    // when none was typed, the installation's SqlServerPassword).
    static kelString ConnectionForExport(const kelString& serverType, const kelString& connection,
                                         const kelString& systemDatabase, const kelString& applicationDatabase,
                                         const kelString& typedPassword);

    kelComboBox typeBox;
    kelTextField systemDatabaseField;
    kelTextField connectionStringField;
    kelTextField applicationDatabaseField;
    kelTextField passwordField;
    kelLabel typeLabel;
    kelLabel systemDatabaseLabel;
    kelLabel connectionStringLabel;
    kelLabel applicationDatabaseLabel;
    kelLabel passwordLabel;
    kelButton okButton;
    kelButton cancelButton;

private:
    void Export();
    void EnableButtons(int32_t flag);

    int32_t result = 0;
};

// The administrator's dialog over the parent: at once for a logged-in administrator, else after an
// administrator's name and password. A second press of the keys while it runs opens nothing more.
void RunDatabaseExport(kelComponent* parent);
