// The login of the main frame: the credential check as a table of cases, the last-user file, the
// status bar, the login state kept in the application object (key, name, rights), Enter on the cards,
// and the export menu's administrator check.
#include "FrameShop.h"
#include "app/frame/App_LoginPanel.h"
#include "app/frame/TavrinMainFrame.h"
#include "app/shell/ShellFixture.h"
#include "app/shell/UserRights.h"
#include "records/PaymentGateway.h"

using namespace shelltest;

namespace {

// Each test drives a real TavrinMainFrame over the database that ShellTest prepares. The frame is
// built and opened in SetUp, and login() types into its login panel and runs DoLogin. The tests
// then read the outcome from several places: the application object (userKey, userName,
// userRights), the current card, the message boxes and the last-user file. The application object
// keeps its values across a logout, so a test that logs in repeatedly has to call Logout, and
// resetUser where an empty key matters.
class LoginTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Comes after the base SetUp because the records are saved into the application database.
        // Without them the dashboard's "not setup" warning would turn up in boxes() after a
        // successful login.
        frametest::setUpShop();
        frame = std::make_unique<TavrinMainFrame>();
        attach(*frame);
        frame->windowOpening(WindowEvent());
    }
    void TearDown() override {
        // The frame goes before the base takes down the surroundings it was built in.
        frame.reset();
        ShellTest::TearDown();
    }
    // Returns the login state of the frame, not a result of DoLogin, so a frame still logged in
    // from before would also give 1; callers log out between attempts. Boxes are cleared just
    // before DoLogin, which leaves boxes() with this attempt's messages only.
    int32_t login(const kelString& user, const kelString& password) {
        frame->GetLoginPanel().GetUserNameField().setText(user);
        frame->GetLoginPanel().GetPasswordField().setText(password);
        hl::ClearMessageBoxRecords();
        frame->DoLogin();
        return frame->IsLoggedIn();
    }
    std::filesystem::path lastUserFile() const { return dataFolder / "defaultuser.dat"; }

    std::unique_ptr<TavrinMainFrame> frame;
};

// The rows show the matching rules: case is ignored in name and password ("secret1" fits
// "Secret1"), surrounding blanks are ignored ("  jdoe " finds jdoe), but a shortened password
// ("Secret") fails. An inactive user gets the same message as an unknown one; only an empty stored
// password has its own.
TEST_F(LoginTest, CredentialsAsATable) {
    const kelString jdoe = addEmployee(u"jdoe", u"Secret1");
    const kelString inactive = addEmployee(u"gone", u"Secret2");
    setColumn(u"Employee", inactive, u"isactive", u"N");
    const kelString empty = addEmployee(u"nopass", u"x");
    setColumn(u"Employee", empty, u"Password", kelString());
    // Two active employees of one name (Employee::Save refuses that; an old database may hold it).
    addEmployee(u"twin", u"Twin1");
    // Copies the whole row under a second key, so name and password match both rows. The login
    // must refuse even the right password, since it cannot tell which employee is meant.
    ASSERT_EQ(1, db().Execute(kelString(u"INSERT INTO Employee(keluid, FirstName, LastName, UserName, Password, isactive) "
                                        u"SELECT 'twin-2', FirstName, LastName, UserName, Password, 'Y' FROM Employee "
                                        u"WHERE UserName = 'twin'")))
        << db().GetLastError();

    struct Case {
        const char16_t* user;
        const char16_t* password;
        int32_t loggedIn;
        const char* key; // "" for none, "jdoe" for jdoe's key
        const char* box;
    } cases[] = {
        {u"qwolt", u"QWOLT", 1, "0", ""},
        {u"QWOLT", u"qwolt", 1, "0", ""},
        {u"QWOLT", u"wrong", 0, "", ": Invalid User/password"},
        {u"jdoe", u"secret1", 1, "jdoe", ""},
        {u"  jdoe ", u" Secret1 ", 1, "jdoe", ""},
        {u"jdoe", u"Secret", 0, "", ": Invalid User/password"},
        {u"gone", u"Secret2", 0, "", ": Invalid User/password"},
        {u"nopass", u"", 0, "", ": No password set for this user"},
        {u"twin", u"Twin1", 0, "", ": Invalid User/password"},
        {u"nobody", u"x", 0, "", ": Invalid User/password"},
        {u"", u"", 0, "", ": Invalid User/password"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kelString(c.user).toUtf8());
        frame->Logout();
        // Logout leaves the user key standing, so without this the "wrong" row would still find
        // "0" from the QWOLT login before it instead of "".
        resetUser();
        EXPECT_EQ(c.loggedIn, login(c.user, c.password));
        EXPECT_EQ(c.box, boxes());
        // The key of jdoe is only known at run time, so the table holds a placeholder for it;
        // other values are compared as they stand.
        const std::string key = std::string(c.key) == "jdoe" ? jdoe.toUtf8() : c.key;
        EXPECT_EQ(key, getApplication().userKey.toUtf8());
        if (c.loggedIn) {
            // The name as it stood in the field, in the application object, the status bar and the file.
            EXPECT_EQ(kelString(c.user).toUtf8(), getApplication().userName.toUtf8());
            EXPECT_EQ("Logged In as " + kelString(c.user).toUtf8() + "  ", frame->GetStatusBar().getRightText().toUtf8());
            EXPECT_TRUE(frame->GetLoginPanel().GetPasswordField().getText().isEmpty());
            EXPECT_EQ(u"Main", frame->GetCardPanel().getCurrentCardName().view());
        } else {
            EXPECT_EQ(u"Login", frame->GetCardPanel().getCurrentCardName().view());
            // A refused password stays in the field, while a successful login empties it.
            EXPECT_EQ(kelString(c.password).toUtf8(), frame->GetLoginPanel().GetPasswordField().getText().toUtf8());
        }
    }
}

TEST_F(LoginTest, TheLastUserFileHoldsTheFieldTextAndIsReadBack) {
    addEmployee(u"jdoe", u"Secret1");
    ASSERT_EQ(1, login(u"jdoe", u"Secret1"));
    // Two bytes per character, low byte first, with no mark in front and no terminator: four
    // characters give 8 bytes. The explicit length is needed because the literal contains zero
    // bytes.
    EXPECT_EQ(std::string("j\0d\0o\0e\0", 8), readFile(lastUserFile()));
    frame->Logout();
    ASSERT_EQ(1, login(u"  jdoe ", u"Secret1"));
    // The blanks are kept although the credential check ignores them: 2 + 4 + 1 characters make 14
    // bytes.
    EXPECT_EQ(std::string(" \0 \0j\0d\0o\0e\0 \0", 14), readFile(lastUserFile()));

    kelString name;
    ReadDefaultUser(name);
    EXPECT_EQ("  jdoe ", name.toUtf8());
    // 600 bytes: the first 255 characters.
    std::ofstream(lastUserFile(), std::ios::binary) << std::string(600, 'A');
    ReadDefaultUser(name);
    // 600 bytes would be 300 characters, so the limit of 255 applies. Each pair of 0x41 bytes
    // reads as the one character U+4141.
    EXPECT_EQ(255, name.length());
    EXPECT_EQ(u'\u4141', name.charAt(0));
    std::filesystem::remove(lastUserFile());
    ReadDefaultUser(name);
    // With no file to read, the proposal falls back to QWOLT.
    EXPECT_EQ("QWOLT", name.toUtf8());
    // A failed login writes nothing.
    frame->Logout();
    EXPECT_EQ(0, login(u"jdoe", u"bad"));
    // The file was removed above, so its mere existence would prove a write.
    EXPECT_FALSE(std::filesystem::exists(lastUserFile()));
}

TEST_F(LoginTest, RightsComeFromThePermissionRow) {
    const kelString key = addEmployee(u"clerk", u"pw");
    EmployeePermissions permissions;
    permissions.EmployeeID = key;
    permissions.VoidOrders = true;
    kelString error;
    ASSERT_EQ(1, permissions.Save(error)) << error;
    const kelString managerKey = addEmployee(u"boss", u"pw", true);

    ASSERT_EQ(1, login(u"clerk", u"pw"));
    // Walks the rights by index, so a right added to EmployeePermissions is checked too.
    // RightName(i) and RightAt(i) must keep the same order.
    for (int32_t i = 0; i < EmployeePermissions::rightCount; ++i) {
        const kelString right = EmployeePermissions::RightName(i);
        EXPECT_EQ(right.equalsIgnoreCase(u"VoidOrders") ? 1 : 0, HasRight(EmployeePermissions::RightAt(i)))
            << right.toUtf8();
    }
    EXPECT_EQ(0.0, getApplication().userRights.maxDiscountPercent);
    hl::ClearMessageBoxRecords();
    // The last argument completes the sentence in the refusal box.
    EXPECT_EQ(0, CheckRight(frame.get(), &EmployeePermissions::IssueRefunds, u"issue refunds"));
    EXPECT_EQ("Not Authorized: You are not authorized to issue refunds.", boxes());
    EXPECT_EQ(1, CheckRight(frame.get(), &EmployeePermissions::VoidOrders, u"void orders"));

    // This test saves no permission row for either user, yet both hold every right and the full
    // discount.
    for (const char16_t* user : {u"QWOLT", u"boss"}) {
        frame->Logout();
        ASSERT_EQ(1, login(user, user == std::u16string_view(u"QWOLT") ? u"QWOLT" : u"pw"));
        for (int32_t i = 0; i < EmployeePermissions::rightCount; ++i)
            EXPECT_EQ(1, HasRight(EmployeePermissions::RightAt(i)));
        EXPECT_EQ(100.0, getApplication().userRights.maxDiscountPercent);
    }
    // Holds because boss is the last user of the loop.
    EXPECT_EQ(managerKey.toUtf8(), getApplication().userKey.toUtf8());
}

TEST_F(LoginTest, EnterLogsInOnTheLoginCardOnlyAndLogoutTakesTheMenuBarAway) {
    // Only the password is typed; the login succeeds because the user name field already proposes
    // QWOLT.
    frame->GetLoginPanel().GetPasswordField().setText(u"QWOLT");
    EXPECT_FALSE(frame->hasMenuBar());
    frame->enterKeyPressed(KeyEvent());
    ASSERT_EQ(1, frame->IsLoggedIn());
    EXPECT_TRUE(frame->hasMenuBar());
    // Enter on the Main card logs nobody in again.
    frame->GetLoginPanel().GetPasswordField().setText(u"wrong");
    hl::ClearMessageBoxRecords();
    // The wrong password is the probe: a login attempt from the Main card would bring the "Invalid
    // User/password" box.
    frame->okPressed();
    EXPECT_EQ("", boxes());
    frame->Logout();
    EXPECT_EQ(u"Login", frame->GetCardPanel().getCurrentCardName().view());
    // The login card has no "Inventory" menu: its "Product Setup" is for the logged-in only.
    EXPECT_FALSE(frame->hasMenuBar());
    EXPECT_EQ(GetMenu(frame->getHandle()), nullptr);
    EXPECT_EQ("0", getApplication().userKey.toUtf8());
    // A second login brings it back.
    frame->GetLoginPanel().GetPasswordField().setText(u"QWOLT");
    frame->enterKeyPressed(KeyEvent());
    ASSERT_EQ(1, frame->IsLoggedIn());
    EXPECT_TRUE(frame->hasMenuBar());
    EXPECT_NE(GetMenu(frame->getHandle()), nullptr);
}

TEST_F(LoginTest, TheAdministrationCardIsLeftOnlyByItsOwnPanel) {
    ASSERT_EQ(1, login(u"QWOLT", u"QWOLT"));
    frame->ShowAdministration(0);
    EXPECT_EQ(u"Admin", frame->GetCardPanel().getCurrentCardName().view());
    // ExitAdministration goes by the sender's id, so a call with the frame's own id changes
    // nothing.
    frame->ExitAdministration(frame->getId());
    EXPECT_EQ(u"Admin", frame->GetCardPanel().getCurrentCardName().view());
    frame->ExitAdministration(frame->GetAdministrationPanel().getId());
    EXPECT_EQ(u"Main", frame->GetCardPanel().getCurrentCardName().view());
}

TEST_F(LoginTest, TheExportMenuOpensOnlyForAnAdministrator) {
    addEmployee(u"clerk", u"pw");
    addEmployee(u"boss", u"pw", true);
    corvanta::test::ScriptedMenus menus; // every menu dismissed
    // A clerk with the right password gets the same message as a wrong password.
    struct Case {
        const char16_t* user;
        const char16_t* password;
        bool menu;
    } cases[] = {{u"clerk", u"pw", false}, {u"QWOLT", u"nope", false}, {u"boss", u"PW", true}, {u"qwolt", u"QWOLT", true}};
    for (const Case& c : cases) {
        menus.shown.clear();
        hl::ClearMessageBoxRecords();
        // The two questions: the user name, then the password.
        std::vector<kelString> answers{kelString(c.user), kelString(c.password)};
        // Both answers are queued beforehand because the questions come up inside actionPerformed.
        then([&] { answerStringDialog(answers[0]); });
        then([&] { answerStringDialog(answers[1]); });
        ActionEvent event;
        event.setSourceId(frame->GetLoginPanel().GetToolBar().getId());
        event.setCommandId(App_LoginPanel::exportCommand);
        frame->GetLoginPanel().actionPerformed(event);
        EXPECT_EQ(c.menu ? 1u : 0u, menus.shown.size()) << kelString(c.user).toUtf8();
        EXPECT_EQ(c.menu ? "" : ": Invalid User/password", boxes()) << kelString(c.user).toUtf8();
        if (c.menu) {
            EXPECT_EQ((std::vector<std::u16string>{u"Export to SQL Server", u"Export to MariaDB", u"Export to DB2",
                                                   u"Export to Sqlite", u"Export to SQL Script"}),
                      menus.shown[0]);
        }
        // Drops any answer not used, so none reaches the next case or outlives the answers vector
        // it refers to.
        steps.clear();
    }
}

} // namespace
