/*
 * Collects the connection values for one kind of target database, exports the application's
 * database to it and, if the user agrees, makes the target the default connection in the settings
 * file. The target given to the constructor decides which fields are shown, which are required and
 * which export call is made. Export copies the fields into members first; SqlitePath and
 * MakeDefaultConnection work from those members, so they give useful results only after that copy.
 * A failed export leaves the dialog open, while a successful one sets result to 1 and closes it.
 */
#include "app/frame/App_ExportDatabaseDialog.h"

#include "app/shell/ExportConnectionString.h"
#include "core/kelFile.h"
#include "core/kelIniFile.h"
#include "db/IDatabase.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelMessageBox.h"

App_ExportDatabaseDialog::App_ExportDatabaseDialog(int32_t targetType) : target(targetType) {
    const char16_t* captions[] = {u"Provider:", u"Host Name:", u"Database Name:", u"Port:", u"User Name:", u"Password:"};
    // Runs parallel to captions: both arrays must keep the same order and the six entries that the
    // loop counts on.
    kelLabel* labels[] = {&providerLabel, &hostLabel, &databaseLabel, &portLabel, &userLabel, &passwordLabel};
    for (int i = 0; i < 6; ++i) {
        labels[i]->setText(captions[i]);
        labels[i]->setAlignment(kelAlignment::right);
    }
    passwordField.setPasswordMode();
    windowsAuthentication.setText(u"Connect using Windows Authentication");
    progressLine.setText(u"Attempting to export the database ... Please Wait");
    progressLine.setAlignment(kelAlignment::centre);
    progressLine.setForeground(kelColor(0, 0, 255));
    progressLine.setFont(kelApplication::getDefaultFontName(), 12, 1, 0);
    progressLine.setVisible(0);
    okButton.setText(u"OK");
    cancelButton.setText(u"Cancel");
}

void App_ExportDatabaseDialog::windowOpening(const WindowEvent&) {
    static const char16_t* const titles[] = {u"SQL Server Connection Parameters...", u"MariaDB Connection Parameters...",
                                             u"DB2 Connection Parameters...", u"SQLITE Connection Parameters..."};
    setSize(600, 300);
    // Targets 1 to 4 pick a title by position, so 2 gives titles[1], the MariaDB one. A number
    // outside that range gets the SQLite title, just as Export treats a target it does not
    // recognise as SQLite.
    setTitle(target >= 1 && target <= 4 ? titles[target - 1] : titles[3]);
    setCentered(1);
    // Closing the window by other means than a finished export thus leaves 0 for the caller.
    result = 0;
    const kelString images = getApplication().getImagesFolder() + getPathSeparator();
    okButton.setImage(images + u"ok.gif");
    cancelButton.setImage(images + u"cancel.gif");
    for (kelComponent* c : std::initializer_list<kelComponent*>{&okButton, &cancelButton, &windowsAuthentication})
        c->setActionHandler(this);

    // Usual starting values for each server kind, which the user may overwrite. SQLite gets none,
    // as it needs only a database name.
    if (target == targetSqlServer) {
        providerField.setText(u"SQLOLEDB");
        hostField.setText(u"(local)");
    } else if (target == targetMariaDb) {
        hostField.setText(u"localhost");
        portField.setText(u"3306");
        userField.setText(u"root");
    } else if (target == targetDb2) {
        providerField.setText(u"IBMDADB2");
        portField.setText(u"50000");
        userField.setText(u"db2admin");
    }

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // The fixed columns and the side margins take 180 + 90 + 90 + 40 = 400 of the 600 width, which
    // leaves at most 200 for the stretching column. Fields span three columns, so they reach
    // across the two button columns as well.
    for (int32_t width : {180, kelTablePanel::stretch, 90, 90}) pane->addColumn(width, -1);
    for (int32_t height : {25, 25, 25, 25, 25, 25, 15, 30, 50}) pane->addRow(height, -1);
    kelLabel* labels[] = {&providerLabel, &hostLabel, &databaseLabel, &portLabel, &userLabel, &passwordLabel};
    kelTextField* fields[] = {&providerField, &hostField, &databaseField, &portField, &userField, &passwordField};
    for (int32_t row = 0; row < 6; ++row) {
        // For SQL Server the check box stands where the port would.
        if (target == targetSqlServer && row == 3) {
            // Skipping the rest of the loop body keeps the port label and field off the pane, so
            // the port stays empty for SQL Server.
            pane->add(&windowsAuthentication, 1, 3, 3, 1);
            continue;
        }
        pane->add(labels[row], 0, row, 1, 1);
        pane->add(fields[row], 1, row, 3, 1);
    }
    // Takes a label and its field out of use. The text is cleared too, because Export reads all
    // the fields, hidden ones included.
    auto hide = [](kelLabel& label, kelTextField& field) {
        label.setVisible(0);
        field.setText(kelString());
        field.setEnabled(0);
        field.setVisible(0);
    };
    if (target == targetMariaDb) hide(providerLabel, providerField);
    // Only the Database Name row remains for SQLite.
    if (target == targetSqlite) {
        hide(providerLabel, providerField);
        hide(hostLabel, hostField);
        hide(portLabel, portField);
        hide(userLabel, userField);
        hide(passwordLabel, passwordField);
    }
    // Row 6, 15 high, is left empty as a gap between the fields and the buttons.
    pane->add(&okButton, 2, 7, 1, 1);
    pane->add(&cancelButton, 3, 7, 1, 1);
    pane->add(&progressLine, 0, 8, 4, 1);
    setOkOnEnter(1);
    // The database name is shown and required for each target and never has a preset value, so
    // typing starts there.
    setFocus(&databaseField);
}

void App_ExportDatabaseDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == okButton.getId()) {
        Export();
    } else if (event.getSourceId() == cancelButton.getId()) {
        Cancel();
    } else if (event.getSourceId() == windowsAuthentication.getId()) {
        // The reverse of the check box: checked gives 0, which disables the user name and password
        // fields, and unchecked gives 1, which enables them again.
        const int32_t typed = windowsAuthentication.isChecked() ? 0 : 1;
        userField.setEnabled(typed);
        passwordField.setEnabled(typed);
        repaint();
    }
}

void App_ExportDatabaseDialog::Cancel() {
    result = 0;
    dismiss();
}

// Turns the typed name into a file path. A name holding a path separator is used as it stands;
// otherwise it goes into the data folder, with ".db" added when it has no dot. So " shop " becomes
// shop.db there, while "shop.dat" keeps its ending.
kelString App_ExportDatabaseDialog::SqlitePath() const {
    kelString path = databaseName;
    path.trim();
    if (path.contains(getPathSeparator(), true)) return path;
    if (!path.contains(kelString(u"."), true)) path.append(u".db");
    return getApplication().getDataFolder() + getPathSeparator() + path;
}

// Checks the input in the order of the fields and stops at the first missing value with a warning,
// the dialog staying open. Past the checks it runs the export that fits the target.
void App_ExportDatabaseDialog::Export() {
    provider = providerField.getText();
    host = hostField.getText();
    databaseName = databaseField.getText();
    port = portField.getText();
    port.trim();
    user = userField.getText();
    password = passwordField.getText();
    // Tied to the target as well as the check box, so it can be 1 only for SQL Server.
    const int32_t windowsAuth = target == targetSqlServer && windowsAuthentication.isChecked() ? 1 : 0;
    // MariaDB and SQLite have their provider field hidden and emptied, so they must be left out of
    // this test.
    if ((target == targetSqlServer || target == targetDb2) && provider.isEmpty()) {
        showWarning(u"Please enter the provider name!", u"Error");
        return;
    }
    if (target != targetSqlite && host.isEmpty()) {
        showWarning(u"Please enter the server name!", u"Error");
        return;
    }
    if (databaseName.isEmpty()) {
        showWarning(u"Please enter the destination database name!", u"Error");
        return;
    }
    // Windows Authentication takes the place of a typed user name and password, so these are
    // required only without it.
    if (target == targetSqlServer && !windowsAuth) {
        if (user.isEmpty()) {
            showWarning(u"Please enter your username!", u"Error");
            return;
        }
        if (password.isEmpty()) {
            showWarning(u"Please enter your password!", u"Error");
            return;
        }
    }
    progressLine.setVisible(1);
    repaint();
    // The last argument is true here, for the connection made now, and false in
    // MakeDefaultConnection, for the text that is stored.
    connectionString = BuildExportConnectionString(target, provider, host, databaseName, port, user, password, windowsAuth, true);
    IDatabase* database = getApplication().getDatabase();
    int32_t exported = 0;
    if (database != nullptr) {
        // DB2 and SQL Server receive the connection string. MariaDB receives the separate values,
        // with the port as a number ("3306" becomes 3306), and SQLite receives a file path.
        if (target == targetDb2) exported = database->ExportToDB2(connectionString, databaseName);
        else if (target == targetMariaDb)
            exported = database->ExportToMariaDB(host, port.toInt(), databaseName, user, password);
        else if (target == targetSqlServer) exported = database->ExportToSqlServer(connectionString, databaseName);
        else exported = database->ExportToSqlite(SqlitePath());
    }
    if (!exported) {
        // Hidden again only on this path; after a successful export the dialog closes with the
        // line still showing.
        progressLine.setVisible(0);
        repaint();
        // A failed export says why; the fields stay as typed for another try.
        showError(database ? database->GetLastError() : kelString(u"There is no application database"),
                  u"Export Database");
        return;
    }
    if (askQuestion(u"Would you like to make this Server database the default database this program will connect "
                    u"to in the future?",
                    u"Change database connection?", askYesNo) == answeredYes)
        MakeDefaultConnection();
    // Set for either answer to the question, since the export itself has succeeded by now.
    result = 1;
    dismiss();
}

// Changes the settings in memory and writes them once at the end, so a file that cannot be loaded
// is left untouched. Returns 1 after a successful save and 0 when loading or saving fails.
int32_t App_ExportDatabaseDialog::MakeDefaultConnection() {
    kelString data, images, settingsPath;
    getApplication().getStartupPaths(data, images, settingsPath);
    kelIniFile settings;
    if (!settings.load(settingsPath)) return 0;
    kelString current = settings.getValue(u"Connection", u"ConnectionString");
    current.trim();
    // Must come before the branches below, which overwrite ConnectionString. A former value such
    // as "shop.kdb" is kept under its own key; one with another ending is not copied.
    if (current.endsWith(kelString(u".kdb"), false))
        settings.setValue(u"Connection", u"KELDBConnectionString", current);
    settings.setValue(u"CONNECTIONTYPE", u"SqlDb", u"Y");
    // Set for each target first; the SQLite branch puts it back to "N", so that branch has to come
    // later.
    settings.setValue(u"CONNECTIONTYPE", u"Multiuser", u"Y");
    const int32_t windowsAuth = target == targetSqlServer && windowsAuthentication.isChecked() ? 1 : 0;
    const kelString stored = BuildExportConnectionString(target, provider, host, databaseName, port, user, password,
                                                   windowsAuth, false);
    // Start-up connects with DatabaseName, Server, Port and UserName; those name the target too.
    if (target == targetDb2) {
        settings.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"DB2");
        settings.setValue(u"Connection", u"DB2ConnectionString", stored);
        settings.setValue(u"Connection", u"ConnectionString", stored);
    } else if (target == targetMariaDb) {
        settings.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"MARIADB");
        // For MariaDB these two entries hold the plain database name, not the built connection
        // string. Host and port are each written under two keys.
        settings.setValue(u"Connection", u"ConnectionString", databaseName);
        settings.setValue(u"Connection", u"MARIADBConnectionString", databaseName);
        settings.setValue(u"Connection", u"ServerIPAddress", host);
        settings.setValue(u"Connection", u"ServerPort", port);
        settings.setValue(u"Connection", u"UserName", user);
        settings.setValue(u"Connection", u"DatabaseName", databaseName);
        settings.setValue(u"Connection", u"Server", host);
        settings.setValue(u"Connection", u"Port", port);
    } else if (target == targetSqlServer) {
        settings.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"SQLSERVER");
        settings.setValue(u"Connection", u"SQLSERVERConnectionString", stored);
        settings.setValue(u"Connection", u"ConnectionString", stored);
    } else {
        // Worked out from the same databaseName as in Export, so the settings name the file that
        // was just written.
        const kelString path = SqlitePath();
        settings.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"SQLITE");
        settings.setValue(u"Connection", u"SQLITEConnectionString", path);
        settings.setValue(u"Connection", u"ConnectionString", path);
        settings.setValue(u"Connection", u"DatabaseName", path);
        settings.setValue(u"CONNECTIONTYPE", u"Multiuser", u"N");
    }
    // No password reaches the settings file, not even the one of the former connection.
    settings.removeValue(u"Connection", u"Password");
    if (!kelApplication::saveSettingsFile(settings, settingsPath)) return 0;
    // Shown only once the file is saved; the running program goes on with the connection it
    // already has.
    showWarning(u"You must restart the application in order for the new connection to take effect",
                u"Connection Changed");
    return 1;
}
