#include "app/frame/App_LoginPanel.h"

#include <cstring>

#include "app/frame/App_ExportDatabaseDialog.h"
#include "app/frame/App_Startup.h"
#include "app/shell/AdministratorPrompt.h"
#include "app/shell/UserCredentials.h"
#include "core/App_Software.h"
#include "core/kelCipher.h"
#include "core/kelFile.h"
#include "db/IDatabase.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelMessageBox.h"
#include "gui/platform/kelPopupMenu.h"
#include "records/AdminLogin.h"
#include "records/InstallationPassword.h"
#include "records/RecordRecordset.h"
#include "records/SchemaBuild.h"

namespace {

const kelColor statusBlue(0, 0, 255);

kelString defaultUserPath() {
    return getApplication().getDataFolder() + getPathSeparator() + u"defaultuser.dat";
}

kelString imagePath(const char16_t* name) {
    return getApplication().getImagesFolder() + getPathSeparator() + name;
}

void styleLabel(kelLabel& label, const kelString& text, int32_t size, int32_t alignment) {
    label.setText(text);
    label.setFont(kelApplication::getDefaultFontName(), size, 1, 0);
    label.setAlignment(alignment);
}

} // namespace

// ---- The last-user file.

void ReadDefaultUser(kelString& userName) {
    unsigned char buffer[512];
    std::memset(buffer, 0, sizeof buffer);
    kelFile::readBytes(defaultUserPath(), buffer, 510);
    std::u16string name;
    for (size_t i = 0; i + 1 < 510; i += 2) {
        const char16_t unit = static_cast<char16_t>(buffer[i] | buffer[i + 1] << 8);
        if (unit == 0) break;
        name.push_back(unit);
    }
    userName = name.empty() ? kelString(administratorUserName) : kelString(name.data(), static_cast<int32_t>(name.size()));
}

void ShowEncryptionReminder() {
    showInformationMessage(nullptr,
                           u"Change the logic so newly added records using the new encryption do not get re-encrypted",
                           u"");
}

// ---- The panel.

App_LoginPanel::App_LoginPanel() = default;

void App_LoginPanel::Init(const kelString& version) {
    versionText = version;
    BuildLayout();

    setBackground(kelColor(255, 255, 255));
    addColumn(stretch, -1);
    addColumn(600, -1);
    addColumn(stretch, -1);
    for (int32_t height : {stretch, 600, stretch, 30, 50}) addRow(height, -1);
    add(&formPanel, 1, 1, 1, 1);
    add(&statusLine, 0, 3, 3, 1);
    add(&toolBar, 0, 4, 3, 1);

    formPanel.useParentBackground();
    for (int32_t width : {stretch, 100, 10, 100, stretch}) formPanel.addColumn(width, -1);
    for (int32_t height : {50, 30, 30, 30, 30, 30, 15}) formPanel.addRow(height, -1);
    for (int32_t row = 0; row < 9; ++row) formPanel.addRow(30, -1);
    formPanel.addRow(stretch, -1);
    formPanel.add(&userNameCaption, 1, 1, 3, 1);
    formPanel.add(&userNameField, 1, 2, 3, 1);
    formPanel.add(&passwordCaption, 1, 3, 3, 1);
    formPanel.add(&passwordField, 1, 4, 3, 1);
    formPanel.add(&loginButton, 1, 7, 1, 1);
    formPanel.add(&exitButton, 3, 7, 1, 1);
    formPanel.add(&editionTitle, 0, 9, 5, 1);
    formPanel.add(&versionLine, 0, 10, 5, 1);
}

void App_LoginPanel::BuildLayout() {
    const kelString font = kelApplication::getDefaultFontName();
    styleLabel(editionTitle, GetSoftware()->GetEditionTitle(), 24, kelAlignment::centre);
    editionTitle.setForeground(kelColor(51, 102, 151));
    styleLabel(versionLine, kelString(u"VERSION ") + versionText, 9, kelAlignment::centre);
    styleLabel(userNameCaption, u"U S E R N A M E", 10, kelAlignment::centre);
    styleLabel(passwordCaption, u"P A S S W O R D", 10, kelAlignment::centre);
    userNameCaption.setTransparent(1);
    passwordCaption.setTransparent(1);
    styleLabel(statusLine, kelString(), 12, kelAlignment::right);
    statusLine.setForeground(statusBlue);

    loginButton.setText(u"Login");
    loginButton.setImage(imagePath(u"login.gif"));
    exitButton.setText(u"Exit");
    exitButton.setImage(imagePath(u"exit.gif"));
    encryptButton.setText(u"Encrypt");
    for (kelButton* button : {&loginButton, &exitButton, &encryptButton}) {
        button->setFont(font, kelApplication::getDefaultFontSize(), 0, 0);
        button->setActionHandler(this);
    }

    toolBar.setBorder(1);
    toolBar.addButton(u"Rebuild Database", rebuildCommand, imagePath(u"rebuilddatabase.gif"), 1, 2, 0);
    toolBar.addButton(u"Export Database", exportCommand, imagePath(u"exportdatabase.gif"), 1, 2, 0);
    toolBar.setActionHandler(this);

    kelString lastUser;
    ReadDefaultUser(lastUser);
    userNameField.setText(lastUser);
    passwordField.setPasswordMode();
    passwordField.setText(kelString());
}

void App_LoginPanel::actionPerformed(const ActionEvent& event) {
    statusLine.setText(kelString());
    statusLine.repaint();
    const int64_t source = event.getSourceId();
    if (source == loginButton.getId() || source == exitButton.getId()) {
        ActionEvent forwarded;
        forwarded.setCommandId(source == loginButton.getId() ? loginCommand : exitCommand);
        forwarded.setSourceId(getId());
        fireActionEvent(forwarded);
        return;
    }
    if (source == encryptButton.getId()) {
        AskEncryptionGuard();
        return;
    }
    if (source != toolBar.getId()) return;
    if (event.getCommandId() == rebuildCommand) RebuildDatabase();
    else if (event.getCommandId() == exportCommand) ChooseExport(event);
}

void App_LoginPanel::WriteDefaultUser(const kelString& userName) {
    if (userName.isEmpty()) return;
    std::string bytes;
    for (int32_t i = 0; i < userName.length(); ++i) {
        const char16_t unit = userName.charAt(i);
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    // A file that cannot be written only means that the next start proposes another name.
    kelFile::writeBytes(defaultUserPath(), bytes.data(), static_cast<uint32_t>(bytes.size()));
    passwordField.setText(kelString());
    passwordField.repaint();
}

void App_LoginPanel::RebuildDatabase() {
    statusLine.setText(u"Rebuilding the Database, Please wait");
    statusLine.repaint();
    IDatabase* database = getApplication().getDatabase();
    kelString error;
    bool done = false;
    if (database == nullptr) {
        error = u"there is no application database";
    } else if (!BuildDatabaseTables(*database)) {
        error = database->GetLastError();
        OnDatabaseBuilt(*database);
    } else {
        OnDatabaseBuilt(*database);
        // The version is stamped only on a complete build, so that a failed one is tried again.
        done = StampDatabaseVersion(*database, versionText) != 0;
        if (!done) error = database->GetLastError();
    }
    statusLine.setText(done ? kelString(u"Rebuilding the database completed successfully")
                            : kelString(u"Rebuilding the database failed: ") + error);
    statusLine.repaint();
}

void App_LoginPanel::ChooseExport(const ActionEvent& event) {
    // A copy of the whole database is the administrator's to make.
    if (!AskAdministratorCredentials(this, userNameField.getText(), u"Export Database")) return;
    kelPopupMenu menu;
    menu.addItem(u"Export to SQL Server", exportToSqlServer);
    menu.addItem(u"Export to MariaDB", exportToMariaDb);
    menu.addItem(u"Export to DB2", exportToDb2);
    menu.addItem(u"Export to Sqlite", exportToSqlite);
    menu.addItem(u"Export to SQL Script", exportToSqlScript);
    kelPoint point(event.getX(), event.getY());
    clientToScreen(point);
    const int32_t choice = menu.show(point.x, point.y, getWindow());
    if (choice >= exportToSqlServer && choice <= exportToSqlite) {
        App_ExportDatabaseDialog dialog(choice);
        dialog.doModal(this);
    } else if (choice == exportToSqlScript) {
        ExportToScript();
    }
}

void App_LoginPanel::ExportToScript() {
    IDatabase* database = getApplication().getDatabase();
    // The private temporary folder: the script holds every row of the shop.
    const kelString folder = kelFile::getTempFolder();
    if (database == nullptr || folder.isEmpty()) {
        statusLine.setText(u"The database script could not be written: no private temporary folder");
    } else {
        const kelString path = folder + u"dbschema.sql";
        statusLine.setText(database->ExportToSqlScript(path)
                               ? kelString(u"The database script was written to ") + path
                               : kelString(u"The database script could not be written: ") + database->GetLastError());
    }
    statusLine.repaint();
}

void App_LoginPanel::AskEncryptionGuard() {
    kelString typed;
    int32_t masked = 1;
    if (!askString(this, u"Password:", typed, masked, u"")) return;
    const kelString guard = InstallationPassword::Read(u"Administrator", u"EncryptGuard");
    if (!guard.isEmpty() && typed.equalsIgnoreCase(guard)) ShowEncryptionReminder();
}
