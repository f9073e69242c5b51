#include "app/frame/TavrinMainFrame.h"

#include "app/frame/App_Startup.h"
#include "app/inventory/product/ProductDialog.h"
#include "app/shell/CompanyProfile.h"
#include "app/shell/UserCredentials.h"
#include "app/shell/UserRights.h"
#include "compat/win32/Shell.h"
#include "compat/win32/Window.h"
#include "core/App_Software.h"
#include "core/kelFile.h"
#include "db/kelDatabase.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelMenu.h"
#include "gui/platform/kelMessageBox.h"
#include "records/Employee.h"
#include "records/PaymentGateway.h"
#include "records/SchemaBuild.h"

namespace {

// The window icon of the edition: the first test that passes.
kelString editionIconFile() {
    const App_Software* s = GetSoftware();
    if (s->IsSalon()) return u"velsalon.ico";
    if (s->IsRestaurant()) return u"velrestaurant.ico";
    if (s->IsRetail()) return u"velretail.ico";
    if (s->IsJewelry()) return u"veljewelry.ico";
    if (s->IsWholesale()) return u"velwholesale.ico";
    if (s->IsRental()) return u"velrental.ico";
    if (s->IsGasStation()) return u"velgas.ico";
    if (s->IsCellular()) return u"velwholesale.ico";
    return u"velretail.ico";
}

} // namespace

void OpenHelpFile() {
    const kelString path = getApplication().getDataFolder() + getPathSeparator() + GetSoftware()->GetEdition() + u".chm";
    // No help file or no viewer: nothing is shown.
    ShellExecuteW(nullptr, u"open", path.getBuffer(), nullptr, nullptr, SW_SHOWMAXIMIZED);
}

TavrinMainFrame::TavrinMainFrame() {
    getApplication().setOnScreenKeyboard(0);
    setIconPath(getApplication().getImagesFolder() + getPathSeparator() + GetSoftware()->GetEdition() + u".gif");
    loggedIn = 0;
    maximizedFlag = 1;
    SetCommandIds();
    setMaximized();
    setTitle(GetSoftware()->GetEditionTitle());
    administration.SetExitEventListener(this);
    dashboard.SetAdminPanelListener(this);
    dashboard.SetAppController(this);
    // Configured but not placed: the platform's own title bar serves.
    captionBar.setListener(this);
    captionBar.setMinimizeButton(1);
    captionBar.setMaximizeButton(1);
    captionBar.setCloseButton(1);
    captionBar.setTitle(GetSoftware()->GetEditionTitle());
    // The bar's one menu offers the catalogue (command 1); the bar shows while somebody is logged in.
    kelMenu catalogue(u"Inventory", 0);
    catalogue.add(kelMenuItem(u"Product Setup", productCatalogueCommand));
    menuBar.addMenu(catalogue);
}

TavrinMainFrame::~TavrinMainFrame() {
    // The window goes while the cards it shows are still there.
    destroying = 1;
    if (HWND window = getHandle(); window != nullptr && IsWindow(window)) DestroyWindow(window);
}

void TavrinMainFrame::SetCommandIds() {
    const int32_t ids[] = {helpCommand, 1021, rebuildSchemaCommand, backupCommand, restoreCommand, 1025,
                           logoutCommand, exitCommand};
    for (size_t i = 0; i < std::size(ids); ++i) commandIds[i] = ids[i];
}

void TavrinMainFrame::BuildContents() {
    loginPanel.Init(ProgramSchemaVersion());
    loginPanel.setActionHandler(this);

    mainPanel.setMargins(5, 5, 5, 5);
    mainPanel.addColumn(kelTablePanel::stretch, -1);
    for (int32_t height : {30, 30, 1, kelTablePanel::stretch, 5, 25}) mainPanel.addRow(height, -1);
    mainPanel.add(&dashboard, 0, 0, 1, 4);
    mainPanel.add(&statusBar, 0, 5, 1, 1);
    statusBar.setLeftText(GetSoftware()->GetEditionTitle());

    cardPanel.addCard(u"Login", &loginPanel);
    cardPanel.addCard(u"Main", &mainPanel);
    cardPanel.addCard(u"Admin", &administration);

    kelTablePanel* pane = getContentPane();
    pane->addColumn(kelTablePanel::stretch, -1);
    pane->addRow(kelTablePanel::stretch, -1);
    pane->add(&cardPanel, 0, 0, 1, 1);
    ShowLoggedInView();
}

void TavrinMainFrame::windowOpening(const WindowEvent&) {
    BuildContents();
    // From the first start on the company profile row exists.
    CompanyProfile scratch;
    LoadCompanyProfile(GetDatabase(), scratch);
    setFocus(loginPanel.GetUserNameField().getText().isEmpty() ? static_cast<kelComponent*>(&loginPanel.GetUserNameField())
                                                               : &loginPanel.GetPasswordField());
}

void TavrinMainFrame::windowOpened(const WindowEvent&) {
    setIcon(getApplication().getDataFolder() + getPathSeparator() + u"images" + getPathSeparator() + editionIconFile());
    const int32_t schema = CheckDatabaseVersion(ProgramSchemaVersion(), this);
    if (schema == databaseOutdated) loginPanel.RebuildDatabase();
    // The newer release's database is left as it is: the program ends before anybody logs in.
    else if (schema == databaseNewer) getApplication().closeAllWindows();
}

int32_t TavrinMainFrame::windowClosing(const WindowEvent&) { return dashboard.CanClose(); }

void TavrinMainFrame::okPressed() {
    if (!loggedIn) DoLogin();
}

void TavrinMainFrame::enterKeyPressed(const KeyEvent& event) {
    if (!loggedIn) {
        okPressed();
        return;
    }
    kelFrame::enterKeyPressed(event);
}

void TavrinMainFrame::f1KeyPressed(const KeyEvent&) { OpenHelpFile(); }

bool TavrinMainFrame::AdministratorLoggedIn() const {
    return loggedIn && HasRight(&EmployeePermissions::IsAdministrator);
}

void TavrinMainFrame::actionPerformed(const ActionEvent& event) {
    switch (event.getCommandId()) {
    case rebuildSchemaCommand:
        if (!AdministratorLoggedIn()) return;
        if (IDatabase* database = getApplication().getDatabase()) {
            BuildDatabaseTables(*database);
            OnDatabaseBuilt(*database);
        }
        Refresh();
        return;
    case backupCommand:
        if (AdministratorLoggedIn()) AskDriveAndBackupDatabase();
        return;
    case restoreCommand:
        ShowManualRestoreMessage();
        return;
    case helpCommand:
        OpenHelpFile();
        return;
    case App_LoginPanel::loginCommand:
        DoLogin();
        return;
    case productCatalogueCommand:
        // An administrator's; for anybody else the command does nothing.
        if (AdministratorLoggedIn()) {
            ProductDialog catalogue(0);
            catalogue.doModal(this);
        }
        return;
    case endCommand:
    case exitCommand:
    case App_LoginPanel::exitCommand:
        Refresh();
        return;
    case logoutCommand:
        Logout();
        return;
    default:
        return;
    }
}

void TavrinMainFrame::AskDriveAndBackupDatabase() {
    kelString drive;
    if (!askDrive(nullptr, drive, u"")) return;
    auto* database = dynamic_cast<kelDatabase*>(getApplication().getDatabase());
    if (database == nullptr) return;
    if (database->BackupToDrive(drive))
        showInformationMessage(this, kelString(u"The database was backed up to ") + database->GetLastBackupPath(),
                               u"Backup Database");
    else
        showErrorMessage(this, database->GetLastError(), u"Backup Database");
}

void TavrinMainFrame::ShowManualRestoreMessage() {
    showErrorMessage(nullptr,
                     u"Please copy the backup file manually over the current file. Make sure your application is shut "
                     u"down before you do that.",
                     u"Manual Restore.");
}

void TavrinMainFrame::ExitAdministration(int64_t panelId) {
    if (panelId != administration.getId()) return;
    dashboard.ResetDashboard();
    cardPanel.showCard(u"Main", 1);
    repaint();
}

void TavrinMainFrame::minimizeClicked() { ShowWindow(getHandle(), SW_SHOWMINIMIZED); }

void TavrinMainFrame::maximizeClicked() {
    ShowWindow(getHandle(), maximizedFlag ? SW_SHOWNORMAL : SW_SHOWMAXIMIZED);
    maximizedFlag = !maximizedFlag;
}

void TavrinMainFrame::closeClicked() { Refresh(); }

void TavrinMainFrame::ShowAdministration(int64_t) {
    // Whoever asks for it, the administration card opens for an administrator only.
    if (!AdministratorLoggedIn()) {
        CheckRight(this, &EmployeePermissions::IsAdministrator, u"open the system administration");
        return;
    }
    cardPanel.showCard(u"Admin", 1);
    repaint();
}

void TavrinMainFrame::Logout() {
    if (!dashboard.CanClose()) return;
    loggedIn = 0;
    // The menu bar goes with the login: its commands are the logged-in user's.
    ShowLoggedInView();
    repaint();
}

void TavrinMainFrame::Refresh() {
    if (dashboard.CanClose()) getApplication().closeAllWindows();
}

void TavrinMainFrame::ShowLoggedInView() {
    if (loggedIn) {
        cardPanel.showCard(u"Main", 1);
        setMenuBar(&menuBar);
        // The bar is a strip over the top of the client area: the cards start below it.
        if (kelTablePanel* pane = getContentPane()) pane->setMargins(0, GetSystemMetrics(SM_CYMENU), 0, 0);
    } else {
        cardPanel.showCard(u"Login", 1);
        setMenuBar(nullptr);
        if (kelTablePanel* pane = getContentPane()) pane->setMargins(0, 0, 0, 0);
    }
}

int32_t TavrinMainFrame::LogIn(kelString userName, kelString password) {
    userName.trim();
    password.trim();
    Employee employee;
    kelUserRights rights;
    rights.clear();
    kelString refusal;
    if (!VerifyUserCredentials(userName, password, employee, rights, &refusal)) {
        showError(refusal, u"");
        return 0;
    }
    kelApplication& app = getApplication();
    app.userKey = employee.keluid.isEmpty() ? kelString(administratorKey) : employee.keluid;
    LoadUserRights(employee, rights);
    app.userRights = rights;
    return 1;
}

void TavrinMainFrame::DoLogin() {
    const kelString typedName = loginPanel.GetUserNameField().getText();
    if (!LogIn(typedName, loginPanel.GetPasswordField().getText())) return;
    loggedIn = 1;
    kelApplication& app = getApplication();
    app.userName = typedName;
    statusBar.setRightText(kelString(u"Logged In as ") + typedName + u"  ");
    loginPanel.WriteDefaultUser(typedName);
    dashboard.CheckSetupAfterLogin();
    // The card gateway gets the stored account at every login; without one it keeps what it has.
    PaymentGateway account;
    if (account.LoadActive()) {
        IPaymentGatewayHelper& gateway = app.getPaymentGatewayHelper();
        gateway.SetPaymentGateway(account.Code);
        gateway.SetTestMode(account.IsTestAccount ? 1 : 0);
        gateway.SetCredentials(account.AccessTokenId, account.AccessPassword);
    }
    ShowLoggedInView();
    repaint();
}
