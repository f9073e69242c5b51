// The main frame's commands and cards: the help file through a recording xdg-open, the commands that
// only an administrator may run (the product editor of command 1, the schema build, the backup; for
// anybody else they do nothing), the restore box,
// the customer dashboard it holds on its "Main" card, and the version check when it first opens (an
// older database rebuilt, a newer one left as it is and the frame ended).
#include "app/frame/TavrinMainFrame.h"

#include <chrono>
#include <regex>

#include "FrameShop.h"
#include "app/inventory/product/ProductDialog.h"
#include "compat/win32/Menu.h"
#include "app/sale/SaleLayer.h"
#include "app/shell/ShellFixture.h"
#include "gui/controls/kelGetDriveDialog.h"
#include "records/RecordHooks.h"
#include "support/FakeMailProgram.h"
#include "support/Wait.h"

using namespace shelltest;

namespace {

class MainFrameTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The records' boxes (the version check's) are the window layer's, as at start-up.
        installSaleLayer();
        frametest::setUpShop();
        frame = std::make_unique<TavrinMainFrame>();
        attach(*frame);
        frame->windowOpening(WindowEvent());
    }
    void TearDown() override {
        frame.reset();
        ShellTest::TearDown();
    }
    void login(const char16_t* user, const char16_t* password) {
        frame->GetLoginPanel().GetUserNameField().setText(user);
        frame->GetLoginPanel().GetPasswordField().setText(password);
        frame->DoLogin();
        ASSERT_EQ(1, frame->IsLoggedIn()) << boxes();
    }
    void command(int32_t id) {
        ActionEvent event;
        event.setCommandId(id);
        frame->actionPerformed(event);
    }
    // A command of the customer dashboard's toolbar, as its button sends it.
    void dashboardCommand(int32_t id) {
        ActionEvent event;
        event.setSourceId(frame->GetDashboard().toolbar.getId());
        event.setCommandId(id);
        frame->GetDashboard().actionPerformed(event);
    }
    // 1 while the frame's window stands (the ending commands close it through its message queue).
    bool frameStands() {
        compat::DispatchPendingMessages();
        return frame->getHandle() != nullptr && IsWindow(frame->getHandle());
    }
    std::string card() { return frame->GetCardPanel().getCurrentCardName().toUtf8(); }

    corvanta::test::HookGuard<RecordHooks> recordLayerHooks{recordHooks()};
    std::unique_ptr<TavrinMainFrame> frame;
};

TEST_F(MainFrameTest, TheDashboardIsCheckedAtEveryLoginAndDrivesTheFrame) {
    // Every login runs the dashboard's check: without tax rates it warns each time.
    ASSERT_EQ(1, db().Execute(kelString(u"DELETE FROM TaxRate")));
    for (int round = 0; round < 2; ++round) {
        hl::ClearMessageBoxRecords();
        login(u"QWOLT", u"QWOLT");
        EXPECT_EQ("Warning: The system has detected you have not setup the following:\n\n1) Tax rates\n\nIt is set up "
                  "under System Administration, \"Tax Rate(s) Setup\".",
                  boxes());
        frame->Logout();
    }
    login(u"QWOLT", u"QWOLT");
    EXPECT_EQ("Main", card());
    // The dashboard's "System Administration" reaches the frame, which shows the administration card;
    // its own panel leads back to the dashboard.
    dashboardCommand(App_CustomerDashboard::administrationCommand);
    EXPECT_EQ("Admin", card());
    ActionEvent exit;
    exit.setSourceId(frame->GetAdministrationPanel().exitButton.getId());
    frame->GetAdministrationPanel().actionPerformed(exit);
    EXPECT_EQ("Main", card());
    // The dashboard's "Logout" logs the frame out.
    dashboardCommand(App_CustomerDashboard::logoutCommand);
    EXPECT_EQ(0, frame->IsLoggedIn());
    EXPECT_EQ("Login", card());
    login(u"QWOLT", u"QWOLT");
    command(TavrinMainFrame::logoutCommand);
    EXPECT_EQ(0, frame->IsLoggedIn());
    command(App_LoginPanel::exitCommand);
    EXPECT_FALSE(frameStands());
}

TEST_F(MainFrameTest, AdministratorCommandsAreRefusedSilentlyToOthers) {
    addEmployee(u"clerk", u"pw");
    // Nobody logged in, then a clerk: nothing happens (an askDrive dialog would stop the test here).
    for (int round = 0; round < 2; ++round) {
        if (round == 1) login(u"clerk", u"pw");
        command(TavrinMainFrame::productCatalogueCommand);
        command(TavrinMainFrame::backupCommand);
        command(TavrinMainFrame::rebuildSchemaCommand);
        EXPECT_TRUE(frameStands());
    }
    EXPECT_EQ("", boxes());
    frame->Logout();
    login(u"QWOLT", u"QWOLT");
    // The administrator's command 1 opens the product editor modally over the frame, as the "Product
    // Setup" of the menu bar sends it.
    std::string editorTitle;
    bool frameDisabled = false;
    then([&] {
        auto* editor = openDialog<ProductDialog>();
        ASSERT_NE(nullptr, editor);
        editorTitle = editor->getTitle().toUtf8();
        frameDisabled = !IsWindowEnabled(frame->getHandle());
        editor->CloseDialog();
    });
    command(TavrinMainFrame::productCatalogueCommand);
    EXPECT_EQ("Product Setup", editorTitle);
    EXPECT_TRUE(frameDisabled);
    EXPECT_EQ("", boxes());
    // The menu bar's one menu, "Inventory", holds "Product Setup" with command 1.
    HMENU bar = GetMenu(frame->getHandle());
    ASSERT_EQ(1, GetMenuItemCount(bar));
    HMENU inventory = GetSubMenu(bar, 0);
    ASSERT_EQ(1, GetMenuItemCount(inventory));
    EXPECT_EQ(static_cast<UINT>(TavrinMainFrame::productCatalogueCommand), GetMenuItemID(inventory, 0));
    // The backup into a folder chosen in the drive dialog.
    const std::filesystem::path stick = home.root() / "stick";
    std::filesystem::create_directories(stick);
    then([&stick] {
        auto* chooser = openDialog<kelGetDriveDialog>();
        ASSERT_NE(nullptr, chooser);
        chooser->driveList.addItem(text(stick.string()), kelString(), 0);
        chooser->driveList.selectValue(text(stick.string()));
        chooser->okPressed();
    });
    command(TavrinMainFrame::backupCommand);
    steps.clear();
    ASSERT_EQ(1, std::distance(std::filesystem::directory_iterator(stick), {}));
    const std::string made = std::filesystem::directory_iterator(stick)->path().string();
    EXPECT_TRUE(std::regex_match(made, std::regex(".*/VelJewelry_[0-9]{14}\\.db"))) << made;
    EXPECT_EQ("Backup Database: The database was backed up to " + made, boxes());
    // The schema build ends the program.
    command(TavrinMainFrame::rebuildSchemaCommand);
    EXPECT_FALSE(frameStands());
}

TEST_F(MainFrameTest, HelpAndRestoreAndTheVersionCheck) {
    corvanta::test::FakeMailProgram opener(home.root() / "bin", "xdg-open");
    // No help file: nothing is started and nothing shown.
    frame->f1KeyPressed(KeyEvent());
    const std::string help = (dataFolder / "VelJewelry.chm").string();
    std::ofstream(help) << "help";
    command(TavrinMainFrame::helpCommand);
    corvanta::test::waitFor([&] { return opener.ran(); }, std::chrono::seconds(10));
    EXPECT_EQ((std::vector<std::string>{help}), opener.arguments());
    opener.forgetRuns();
    frame->f1KeyPressed(KeyEvent());
    corvanta::test::waitFor([&] { return opener.ran(); }, std::chrono::seconds(10));
    EXPECT_EQ((std::vector<std::string>{help}), opener.arguments());

    command(TavrinMainFrame::restoreCommand);
    EXPECT_EQ("Manual Restore.: Please copy the backup file manually over the current file. Make sure your "
              "application is shut down before you do that.",
              boxes());

    // An older database: the warning, then the rebuild without asking.
    hl::ClearMessageBoxRecords();
    ASSERT_EQ(1, db().Execute(kelString(u"UPDATE DatabaseVersion SET VersionNo = '1.9'")));
    frame->windowOpened(WindowEvent());
    EXPECT_EQ("Warning: Your database is outdated. Click OK to rebuild the database.", boxes());
    EXPECT_EQ(ProgramSchemaVersion().toUtf8(), scalar(u"SELECT VersionNo FROM DatabaseVersion WHERE isactive = 'Y'").toUtf8());
    EXPECT_EQ("Rebuilding the database completed successfully",
              frame->GetLoginPanel().GetStatusLine().getText().toUtf8());
    hl::ClearMessageBoxRecords();
    frame->windowOpened(WindowEvent());
    EXPECT_EQ("", boxes());

    // A newer release's database: the warning with the release to install, and the frame ends
    // without writing into it.
    ASSERT_EQ(1, db().Execute(kelString(u"UPDATE DatabaseVersion SET VersionNo = '9.0'")));
    frame->windowOpened(WindowEvent());
    EXPECT_EQ(boxes().rfind("You are running an older version of the software: You are using an older version", 0), 0u)
        << boxes();
    EXPECT_NE(boxes().find("Install on this station the release that the shop's other stations run"), std::string::npos);
    EXPECT_EQ("9.0", scalar(u"SELECT VersionNo FROM DatabaseVersion WHERE isactive = 'Y'").toUtf8());
    EXPECT_FALSE(frameStands());
}

} // namespace
