// The login screen, card "Login" of the main frame: the centred form with user name and password, the
// Login and Exit buttons (which the panel passes on to the frame as commands 55000 and 55001), a status
// line, and a toolbar with "Rebuild Database" and "Export Database". The user name field starts with
// the last user's name from "defaultuser.dat" in the data folder (UTF-16LE, no terminator).
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelToolBar.h"

class Employee;
class kelUserRights;

class App_LoginPanel : public kelTablePanel, public kelActionHandler {
public:
    static constexpr int32_t loginCommand = 55000;
    static constexpr int32_t exitCommand = 55001;
    static constexpr int32_t rebuildCommand = 7001;
    static constexpr int32_t exportCommand = 7002;
    // The items of the export menu: the four targets of the export dialog, then the script.
    static constexpr int32_t exportToSqlServer = 1;
    static constexpr int32_t exportToMariaDb = 2;
    static constexpr int32_t exportToDb2 = 3;
    static constexpr int32_t exportToSqlite = 4;
    static constexpr int32_t exportToSqlScript = 5;

    App_LoginPanel();
    ~App_LoginPanel() override = default;

    // Keeps the version text, fills the controls and lays the panel out.
    void Init(const kelString& version);
    void BuildLayout();
    void actionPerformed(const ActionEvent& event) override;

    // Replaces "defaultuser.dat" with the name (nothing for an empty name) and empties the password.
    void WriteDefaultUser(const kelString& userName);
    // Builds the schema of the application database and stamps it with the version; the status line
    // tells how it went.
    void RebuildDatabase();

    kelTextField& GetUserNameField() { return userNameField; }
    kelTextField& GetPasswordField() { return passwordField; }
    kelLabel& GetStatusLine() { return statusLine; }
    kelToolBar& GetToolBar() { return toolBar; }
    kelButton& GetLoginButton() { return loginButton; }
    kelButton& GetExitButton() { return exitButton; }
    kelButton& GetEncryptButton() { return encryptButton; }

private:
    // "Export Database": an administrator's name and password first, then the menu of targets.
    void ChooseExport(const ActionEvent& event);
    void ExportToScript();
    void AskEncryptionGuard();

    kelToolBar toolBar;
    kelButton loginButton;
    kelButton exitButton;
    kelButton encryptButton;
    kelTablePanel formPanel;
    kelLabel editionTitle;
    kelLabel versionLine;
    kelLabel userNameCaption;
    kelLabel passwordCaption;
    kelLabel statusLine;
    kelString versionText;
    kelTextField userNameField;
    kelTextField passwordField;
};

// The last user's name from "defaultuser.dat" (at most 255 characters, up to the first zero); QWOLT
// when the file is missing or empty.
void ReadDefaultUser(kelString& userName);

// The box of the hidden Encrypt button.
void ShowEncryptionReminder();
