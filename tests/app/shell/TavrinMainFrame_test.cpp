// The main frame's commands and cards: the help file through a recording xdg-open, the commands that
// only an administrator may run (the product catalogue, the schema build, the backup), the restore box,
// the dashboard it is given through the shell's hooks, and the version check when it first opens.
#include "app/shell/TavrinMainFrame.h"

#include <chrono>
#include <regex>

#include "ShellFixture.h"
#include "app/shell/IAdministrationPanel.h"
#include "app/shell/IAppController.h"
#include "app/shell/IHomeDashboard.h"
#include "gui/controls/kelGetDriveDialog.h"
#include "support/FakeMailProgram.h"
#include "support/Wait.h"

using namespace shelltest;

namespace {

// The dashboard as the dashboards area will give it, recording what the frame asks of it.
class RecordingDashboard : public IHomeDashboard {
public:
    explicit RecordingDashboard(std::vector<std::string>& calls) : calls(calls) {}
    kelComponent* GetComponent() override { return &panel; }
    void SetAdminPanelListener(AdminPanelListener* listener) override { admin = listener; }
    void SetAppController(IAppController* value) override { controller = value; }
    void CheckSetupAfterLogin() override { calls.push_back("check"); }
    void ResetDashboard() override { calls.push_back("reset"); }
    int32_t CanClose() override { return mayClose; }
    kelTablePanel panel;
    AdminPanelListener* admin = nullptr;
    IAppController* controller = nullptr;
    static inline int32_t mayClose = 1;
    std::vector<std::string>& calls;
};

class MainFrameTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        RecordingDashboard::mayClose = 1;
        shellHooks().customerDashboard = [this] {
            auto made = std::make_unique<RecordingDashboard>(calls);
            dashboard = made.get();
            return made;
        };
        shellHooks().productCatalogue = [this](kelWindow* parent) {
            calls.push_back(parent == frame.get() ? "catalogue over the frame" : "catalogue");
        };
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
    // 1 while the frame's window stands (the ending commands close it through its message queue).
    bool frameStands() {
        compat::DispatchPendingMessages();
        return frame->getHandle() != nullptr && IsWindow(frame->getHandle());
    }

    std::vector<std::string> calls;
    RecordingDashboard* dashboard = nullptr;
    std::unique_ptr<TavrinMainFrame> frame;
};

TEST_F(MainFrameTest, TheDashboardIsToldOfEveryLoginAndMayHoldTheProgramOpen) {
    ASSERT_NE(nullptr, dashboard);
    EXPECT_EQ(frame.get(), dynamic_cast<TavrinMainFrame*>(dashboard->controller));
    EXPECT_EQ(frame.get(), dynamic_cast<TavrinMainFrame*>(dashboard->admin));
    login(u"QWOLT", u"QWOLT");
    EXPECT_EQ((std::vector<std::string>{"check"}), calls);
    dashboard->admin->ShowAdministration(0);
    frame->ExitAdministration(frame->GetAdministrationPanel().GetComponent()->getId());
    EXPECT_EQ("reset", calls.back());
    RecordingDashboard::mayClose = 0;
    dashboard->controller->Logout();
    EXPECT_EQ(1, frame->IsLoggedIn());
    command(TavrinMainFrame::exitCommand);
    EXPECT_TRUE(frameStands());
    RecordingDashboard::mayClose = 1;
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
        EXPECT_TRUE(calls.empty() || calls == std::vector<std::string>{"check"});
        EXPECT_TRUE(frameStands());
    }
    EXPECT_EQ("", boxes());
    frame->Logout();
    login(u"QWOLT", u"QWOLT");
    command(TavrinMainFrame::productCatalogueCommand);
    EXPECT_EQ("catalogue over the frame", calls.back());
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
    EXPECT_EQ("2.0", scalar(u"SELECT VersionNo FROM DatabaseVersion WHERE isactive = 'Y'").toUtf8());
    EXPECT_EQ("Rebuilding the database completed successfully",
              frame->GetLoginPanel().GetStatusLine().getText().toUtf8());
    hl::ClearMessageBoxRecords();
    frame->windowOpened(WindowEvent());
    EXPECT_EQ("", boxes());
}

} // namespace
