// The program's one top-level window, the top of the program: it stands above every area and holds
// their screens directly. It shows one of three cards: "Login" (the login panel), "Main" (the
// customer dashboard above a status bar naming the logged-in user) and "Admin" (the administration
// panel). It logs users in, takes the commands addressed to the main window and F1,
// and, when it first opens, sets the edition's icon and compares the database's schema version with
// the program's.
//
// States: logged out (card "Login"; no menu bar until the first login) and logged in (card "Main" or
// "Admin", the empty menu bar attached). DoLogin moves from logged out to logged in; Logout back, and
// the menu bar stays attached then. "Main" and "Admin" alternate through ShowAdministration and
// ExitAdministration. Every ending command closes all windows, the frame last, which ends the loop.
#pragma once

#include <cstdint>

#include "app/admin/panel/App_AdminPanel.h"
#include "app/dashboards/App_CustomerDashboard.h"
#include "app/frame/App_LoginPanel.h"
#include "app/shell/AdminPanelListener.h"
#include "app/shell/ExitEventListener.h"
#include "app/shell/IAppController.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelCardPanel.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelMenuBar.h"
#include "gui/platform/kelRibbon.h"
#include "gui/platform/kelStatusBar.h"

class TavrinMainFrame : public kelFrame,
                        public ExitEventListener,
                        public kelCaptionBarListener,
                        public AdminPanelListener,
                        public IAppController {
public:
    // The commands of the main window.
    static constexpr int32_t productCatalogueCommand = 1;
    static constexpr int32_t endCommand = 10;
    static constexpr int32_t helpCommand = 1002;
    static constexpr int32_t rebuildSchemaCommand = 1022;
    static constexpr int32_t backupCommand = 1023;
    static constexpr int32_t restoreCommand = 1024;
    static constexpr int32_t logoutCommand = 1026;
    static constexpr int32_t exitCommand = 1027;

    TavrinMainFrame();
    ~TavrinMainFrame() override;

    void f1KeyPressed(const KeyEvent& event) override;
    void windowOpening(const WindowEvent& event) override;
    void windowOpened(const WindowEvent& event) override;
    int32_t windowClosing(const WindowEvent& event) override;
    void okPressed() override;
    // Enter logs in while nobody is logged in; afterwards it goes to the focused control.
    void enterKeyPressed(const KeyEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;

    void ExitAdministration(int64_t panelId) override;
    void minimizeClicked() override;
    void maximizeClicked() override;
    void closeClicked() override;
    void ShowAdministration(int64_t sourceId) override;
    void Logout() override;
    void Refresh() override;

    void BuildContents();
    void ShowLoggedInView();
    // 1 when logged in: the credentials are checked and the user's key and rights kept; a refusal
    // shows its box over the frame.
    int32_t LogIn(kelString userName, kelString password);
    void DoLogin();

    int32_t IsLoggedIn() const { return loggedIn; }
    App_LoginPanel& GetLoginPanel() { return loginPanel; }
    kelStatusBar& GetStatusBar() { return statusBar; }
    kelCardPanel& GetCardPanel() { return cardPanel; }
    kelMenuBar& GetMenuBar() { return menuBar; }
    App_CustomerDashboard& GetDashboard() { return dashboard; }
    App_AdminPanel& GetAdministrationPanel() { return administration; }

private:
    void SetCommandIds();
    void AskDriveAndBackupDatabase();
    void ShowManualRestoreMessage();
    // The administrator, or an employee who is one, is logged in.
    bool AdministratorLoggedIn() const;

    int32_t loggedIn = 0;
    int32_t maximizedFlag = 1;
    // Before the panels that hold their components, so that they go after them.
    App_AdminPanel administration;
    App_CustomerDashboard dashboard;
    kelMenuBar menuBar;
    kelRibbon ribbon;
    kelStatusBar statusBar;
    kelCardPanel cardPanel;
    App_LoginPanel loginPanel;
    kelTablePanel mainPanel;
    int32_t commandIds[8] = {};
};

// Opens the edition's help file (data folder, edition name, ".chm") with the desktop's opener; a
// missing file or opener is ignored.
void OpenHelpFile();
