#include "app/admin/utilities/kelDatabaseExportDialog.h"

#include <vector>

#include "app/shell/AdministratorPrompt.h"
#include "app/shell/ExportConnectionString.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "core/kelIniFile.h"
#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelWindow.h"
#include "records/InstallationPassword.h"

namespace {

constexpr const char16_t* dialogTitle = u"Export to SQL Database";
constexpr const char16_t* settingsSection = u"DatabaseExport";

// The server types: the item's text, its value, and the system database that choosing it names.
struct ServerType {
    const char16_t* text;
    const char16_t* value;
    const char16_t* systemDatabase;
};
constexpr ServerType serverTypes[] = {{u"SQLSERVER", u"0", u"tempdb"},
                                      {u"POSTGRESQL", u"1", u"admin"},
                                      {u"ORACLE", u"2", u""},
                                      {u"DB2", u"3", u"SAMPLE"}};

// One "key=value;" of a connection string as written, and its value without braces.
struct Attribute {
    kelString key;
    kelString written;
    kelString value;
};

// The attributes of a connection string; a braced value may hold ";" and "}}" stands for "}".
std::vector<Attribute> attributesOf(const kelString& text) {
    std::vector<Attribute> out;
    int32_t i = 0;
    const int32_t n = text.length();
    while (i < n) {
        const int32_t start = i;
        while (i < n && text.charAt(i) != u'=' && text.charAt(i) != u';') ++i;
        Attribute attribute;
        attribute.key = text.substring(start, i - start);
        if (i < n && text.charAt(i) == u'=') {
            ++i;
            if (i < n && text.charAt(i) == u'{') {
                ++i;
                while (i < n) {
                    if (text.charAt(i) == u'}') {
                        if (i + 1 < n && text.charAt(i + 1) == u'}') {
                            attribute.value.append(u'}');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    attribute.value.append(text.charAt(i++));
                }
            }
            while (i < n && text.charAt(i) != u';') attribute.value.append(text.charAt(i++));
        }
        if (i < n) ++i; // the ";"
        attribute.written = text.substring(start, i - start);
        out.push_back(attribute);
    }
    return out;
}

bool hasPassword(const kelString& connection) {
    for (const Attribute& attribute : attributesOf(connection)) {
        kelString key = attribute.key;
        key.trim();
        if (key.equalsIgnoreCase(u"Password") || key.equalsIgnoreCase(u"Pwd")) return true;
    }
    return false;
}

const ServerType* chosenType(const kelComboBox& box) {
    const kelString text = box.getSelectedText();
    for (const ServerType& type : serverTypes)
        if (text.equalsIgnoreCase(type.text)) return &type;
    return nullptr;
}

kelString exportSetting(const char16_t* key) {
    kelIniFile settings;
    if (!settings.load(ApplicationSettingsFile())) return kelString();
    kelString value = settings.getValue(settingsSection, key);
    value.trim();
    return value;
}

} // namespace

kelString kelDatabaseExportDialog::DefaultSqlServerConnectionString() {
    return BuildExportConnectionString(ExportTarget::sqlServer, u"SQLNCLI", exportSetting(u"SqlServerDataSource"),
                                       u"tempdb", kelString(), exportSetting(u"SqlServerUserId"), kelString(), 0,
                                       false);
}

kelString kelDatabaseExportDialog::ConnectionForExport(const kelString& serverType, const kelString& connection,
                                                       const kelString& systemDatabase,
                                                       const kelString& applicationDatabase,
                                                       const kelString& typedPassword) {
    kelString system = systemDatabase;
    system.trim();
    kelString out;
    for (const Attribute& attribute : attributesOf(connection)) {
        kelString value = attribute.value;
        value.trim();
        kelString key = attribute.key;
        key.trim();
        if (!system.isEmpty() && value.equalsIgnoreCase(system))
            out.append(ConnectionAttribute(key, applicationDatabase));
        else
            out.append(attribute.written);
    }
    // A string typed with its own password keeps it.
    const bool sqlServer = serverType.equalsIgnoreCase(u"SQLSERVER");
    kelString password = typedPassword;
    if (password.isEmpty() && sqlServer) password = InstallationPassword::Read(settingsSection, u"SqlServerPassword");
    if (!password.isEmpty() && !hasPassword(out)) {
        if (!out.isEmpty() && !out.endsWith(kelString(u";"), true)) out.append(u';');
        out.append(ConnectionAttribute(sqlServer ? u"Password" : u"Pwd", password));
    }
    return out;
}

kelDatabaseExportDialog::kelDatabaseExportDialog() {
    typeLabel.setText(u"Connection Type: ");
    systemDatabaseLabel.setText(u"System Database: ");
    connectionStringLabel.setText(u"Connection String:");
    connectionStringLabel.setAlignment(kelAlignment::left);
    applicationDatabaseLabel.setText(u"Application Database: ");
    passwordLabel.setText(u"Password: ");
    passwordField.setPasswordMode();
}

void kelDatabaseExportDialog::windowOpening(const WindowEvent&) {
    setSize(600, 330);
    setTitle(dialogTitle);
    setCentered(1);
    result = 0;
    PrepareSetupButtons(this, {{&okButton, u"OK", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    typeBox.removeAllItems();
    for (const ServerType& type : serverTypes) typeBox.addItem(type.text, type.value, 1);
    typeBox.setSelectionHandler(this);

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t width : {120, 120, 120, kelTablePanel::stretch, kelTablePanel::stretch}) pane->addColumn(width, -1);
    for (int32_t height : {25, 25, 25, 25, 25, 25, kelTablePanel::stretch, 30}) pane->addRow(height, -1);
    pane->add(&typeLabel, 0, 0, 1, 1);
    pane->add(&typeBox, 1, 0, 2, 1);
    pane->add(&systemDatabaseLabel, 0, 1, 1, 1);
    pane->add(&systemDatabaseField, 1, 1, 2, 1);
    pane->add(&connectionStringLabel, 0, 2, 5, 1);
    pane->add(&connectionStringField, 0, 3, 5, 1);
    pane->add(&applicationDatabaseLabel, 0, 4, 1, 1);
    pane->add(&applicationDatabaseField, 1, 4, 2, 1);
    pane->add(&passwordLabel, 0, 5, 1, 1);
    pane->add(&passwordField, 1, 5, 2, 1);
    pane->add(&okButton, 1, 7, 1, 1);
    pane->add(&cancelButton, 2, 7, 1, 1);
    setFocus(&typeBox);
}

void kelDatabaseExportDialog::selectionChanged(const SelectionEvent& event) {
    if (event.getSourceId() != typeBox.getId()) return;
    const ServerType* type = chosenType(typeBox);
    if (type == nullptr) return;
    systemDatabaseField.setText(type->systemDatabase);
    if (kelString(type->text).equalsIgnoreCase(u"SQLSERVER"))
        connectionStringField.setText(DefaultSqlServerConnectionString());
    repaint();
}

void kelDatabaseExportDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == okButton.getId())
        Validate();
    else if (event.getSourceId() == cancelButton.getId())
        close();
}

void kelDatabaseExportDialog::Validate() {
    if (chosenType(typeBox) == nullptr) {
        showError(u"Please select a connection type", u"No server type selected");
        return;
    }
    if (connectionStringField.getText().isEmpty()) {
        showError(u"Please enter a connection string", u"No connection string entered");
        return;
    }
    if (systemDatabaseField.getText().isEmpty()) {
        showError(u"Please enter the system database name", u"System Database Name missing");
        return;
    }
    if (applicationDatabaseField.getText().isEmpty()) {
        showError(u"Please enter the application database name", u"System Application Name missing");
        return;
    }
    Export();
}

void kelDatabaseExportDialog::EnableButtons(int32_t flag) {
    okButton.setEnabled(flag);
    cancelButton.setEnabled(flag);
    okButton.repaint();
    cancelButton.repaint();
}

void kelDatabaseExportDialog::Export() {
    const ServerType& type = *chosenType(typeBox);
    const kelString typeText = type.text;
    // The database layer exports to SQL Server and DB2 only.
    if (typeText.equalsIgnoreCase(u"POSTGRESQL") || typeText.equalsIgnoreCase(u"ORACLE")) {
        const kelString server = typeText.equalsIgnoreCase(u"ORACLE") ? kelString(u"Oracle") : kelString(u"PostgreSQL");
        showError(kelString(u"This program has no export to ") + server + u"; please choose SQLSERVER or DB2", dialogTitle);
        return;
    }
    kelString applicationDatabase = applicationDatabaseField.getText();
    applicationDatabase.trim();
    const kelString connection = ConnectionForExport(typeText, connectionStringField.getText(),
                                                     systemDatabaseField.getText(), applicationDatabase,
                                                     passwordField.getText());
    const bool sqlServer = typeText.equalsIgnoreCase(u"SQLSERVER");
    IDatabase* database = GetDatabase();
    if (database == nullptr) {
        showError(u"There is no application database to export", dialogTitle);
        return;
    }
    EnableButtons(0);
    setCursor(kelWindow::CursorWait);
    const int32_t exported = sqlServer ? database->ExportToSqlServer(connection, applicationDatabase)
                                       : database->ExportToDB2(connection, applicationDatabase);
    setCursor(kelWindow::CursorArrow);
    if (!exported) {
        EnableButtons(1);
        showError(database->GetLastError(), dialogTitle);
        return;
    }
    showInformation(kelString(u"The database was exported to ") + applicationDatabase, dialogTitle);
    result = 1;
    close();
}

void RunDatabaseExport(kelComponent* parent) {
    static bool running = false;
    if (running) return;
    running = true;
    if (ConfirmAdministrator(parent, kelString(), u"Export Database")) {
        kelDatabaseExportDialog dialog;
        dialog.doModal(parent);
    }
    running = false;
}
