// The export dialog of the hidden key over the shop's real database and settings file: its four server
// types and their system databases, the installation's default SQL Server connection shown without its
// password, the four checks in order, the connection that the export gets, the ways every export ends
// (no packaged driver, no export of that kind, a refused name) with the dialog still usable, and the
// key itself: Ctrl+Shift+F12 asks an administrator's name and password unless one is logged in.
#include "app/admin/AdminLayer.h"
#include "app/admin/utilities/kelDatabaseExportDialog.h"
#include "app/shell/ShellFixture.h"
#include "app/shell/UserRights.h"
#include "core/kelIniFile.h"

using namespace shelltest;

namespace {

// The fixture puts SQL Server values into the settings file before each test, so the defaults the
// dialog shows can be compared letter by letter. Tests that open a dialog queue their work as
// steps, which run while the modal loop has control, and read stillOpen or the dialog's result
// afterwards.
class DatabaseExportTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        kelIniFile settings;
        ASSERT_TRUE(settings.load(text(settingsPath())));
        settings.setValue(u"DatabaseExport", u"SqlServerDataSource", u"DBHOST\\SHOP");
        settings.setValue(u"DatabaseExport", u"SqlServerUserId", u"shopuser");
        ASSERT_TRUE(settings.saveAs(text(settingsPath()), true));
        // The semicolon in the password matters: in a connection string it would end the value, so
        // the export test expects the password in braces, as Password={Secr3t;x}.
        ASSERT_EQ(1, InstallationPassword::Store(u"DatabaseExport", u"SqlServerPassword", u"Secr3t;x"));
        // Each test compares the recorded boxes with exact text, so it has to start with an empty
        // record.
        hl::ClearMessageBoxRecords();
    }
    static std::string str(const kelString& text) { return text.toUtf8(); }
    // Runs the dialog with the steps, each after the one before it, and closes it if still open.
    void runDialog(kelDatabaseExportDialog& dialog, std::vector<std::function<void()>> work) {
        // The step is captured by copy because the queued function runs later, inside doModal,
        // when this loop and its variable are gone.
        for (auto& step : work) then([step] {
            step();
            // Without a window the message goes to this thread's own queue, and WM_NULL asks for
            // nothing. It only gives the message loop something to take after a step that may have
            // posted nothing itself.
            PostMessageW(nullptr, WM_NULL, 0, 0);
        });
        // This last step notes whether the dialog outlived the test's own steps and then dismisses
        // it, because doModal does not return while the dialog is open.
        then([&dialog] {
            stillOpen = dialog.getHandle() != nullptr && IsWindow(dialog.getHandle());
            if (stillOpen) dialog.dismiss();
        });
        dialog.doModal(frame.get());
        // Steps that never ran still hold references to the dialog and to the caller's locals, so
        // they are dropped before those go out of scope.
        steps.clear();
    }
    static void click(kelComponent& c) {
        // The point is the component's centre, for example x 100 and width 80 give 140. It is sent
        // to the active window, so the dialog must be the active one and the component's position
        // must count from that window.
        HWND window = GetActiveWindow();
        hl::Click(window, c.getX() + c.getWidth() / 2, c.getY() + c.getHeight() / 2);
    }
};

} // namespace

TEST_F(DatabaseExportTest, TheTypesNameTheirSystemDatabasesAndSqlServerItsDefaultWithoutPassword) {
    kelDatabaseExportDialog dialog;
    // Each step ends with a selection and the next one checks its effect, so the message loop can
    // deliver the change in between.
    runDialog(dialog, {[&] {
                           EXPECT_EQ("Export to SQL Database", str(dialog.getTitle()));
                           std::vector<std::string> items;
                           for (int32_t i = 0; i < dialog.typeBox.getItemCount(); ++i) {
                               kelString itemText, value;
                               dialog.typeBox.getItem(i, itemText, value);
                               items.push_back(str(itemText) + "=" + str(value));
                           }
                           // The value is not the row number: DB2 stands in row 0 and carries 3,
                           // SQLSERVER stands in row 3 and carries 0.
                           EXPECT_EQ((std::vector<std::string>{"DB2=3", "ORACLE=2", "POSTGRESQL=1", "SQLSERVER=0"}), items);
                           EXPECT_EQ(-1, dialog.typeBox.getSelectedIndex());
                           EXPECT_EQ("", str(dialog.connectionStringField.getText()));
                           EXPECT_EQ(1, dialog.passwordField.isPasswordMode());
                           // Text is put in first so that the next step can show that choosing
                           // SQLSERVER overwrites an entry and does not merely fill an empty
                           // field.
                           dialog.connectionStringField.setText(u"typed");
                           dialog.typeBox.selectText(u"SQLSERVER");
                       },
                       [&] {
                           // Replaced by the installation's, which shows no password at all.
                           EXPECT_EQ("Provider=SQLNCLI;Data Source=DBHOST\\SHOP;Initial Catalog=tempdb;User id=shopuser;",
                                     str(dialog.connectionStringField.getText()));
                           EXPECT_EQ("tempdb", str(dialog.systemDatabaseField.getText()));
                           EXPECT_EQ("", str(dialog.passwordField.getText())) << "never filled in";
                           dialog.typeBox.selectText(u"DB2");
                       },
                       [&] {
                           EXPECT_EQ("SAMPLE", str(dialog.systemDatabaseField.getText()));
                           // Only SQLSERVER brings a connection string. Changing to DB2 replaces
                           // the system database and leaves the string of the previous type in
                           // place.
                           EXPECT_EQ("Provider=SQLNCLI;Data Source=DBHOST\\SHOP;Initial Catalog=tempdb;User id=shopuser;",
                                     str(dialog.connectionStringField.getText()))
                               << "kept";
                           dialog.typeBox.selectText(u"POSTGRESQL");
                       },
                       [&] {
                           EXPECT_EQ("admin", str(dialog.systemDatabaseField.getText()));
                           dialog.typeBox.selectText(u"ORACLE");
                       },
                       [&] { EXPECT_EQ("", str(dialog.systemDatabaseField.getText())); }});
    EXPECT_EQ("", boxes());
}

TEST_F(DatabaseExportTest, OkChecksInOrderThenEveryExportEndsInABoxWithTheDialogUsable) {
    kelDatabaseExportDialog dialog;
    std::vector<std::function<void()>> work;
    // One call queues two steps, the click on OK and the check of its box. Both capture fill and
    // box by copy, since the parameters are gone when the steps run.
    auto okThen = [&](std::function<void()> fill, std::string box) {
        work.push_back([&dialog, fill] {
            // The box of the round before is removed, so the check sees only what this click
            // produced.
            hl::ClearMessageBoxRecords();
            fill();
            click(dialog.okButton);
        });
        work.push_back([&dialog, box] {
            const std::string shown = boxes();
            // Position 0 means that the shown text begins with the expected one, so a message may
            // go on after the part given here.
            EXPECT_EQ(0u, shown.find(box)) << shown;
            EXPECT_EQ(1, dialog.okButton.isEnabled()) << box;
            EXPECT_EQ(1, dialog.cancelButton.isEnabled()) << box;
        });
    };
    // The entries add up from call to call: each one supplies just what the previous box asked
    // for, so the next check in the order is the one that answers.
    okThen([] {}, "No server type selected: Please select a connection type");
    okThen([&] { dialog.typeBox.selectText(u"ORACLE"); }, "No connection string entered: Please enter a connection string");
    okThen([&] { dialog.connectionStringField.setText(u"Data Source=orahost;"); },
           "System Database Name missing: Please enter the system database name");
    okThen([&] { dialog.systemDatabaseField.setText(u"tempdb"); },
           "System Application Name missing: Please enter the application database name");
    okThen([&] { dialog.applicationDatabaseField.setText(u"shop"); },
           "Export to SQL Database: This program has no export to Oracle");
    // Choosing a type can refill fields: POSTGRESQL writes its own system database, and SQLSERVER
    // on the next line also replaces the Oracle connection string. The four checks stay satisfied
    // either way.
    okThen([&] { dialog.typeBox.selectText(u"POSTGRESQL"); }, "Export to SQL Database: This program has no export to PostgreSQL");
    okThen([&] { dialog.typeBox.selectText(u"SQLSERVER"); },
           "Export to SQL Database: Exporting to SQL Server needs Microsoft's ODBC driver for SQL Server");
    okThen([&] { dialog.typeBox.selectText(u"DB2"); }, "Export to SQL Database: Exporting to DB2 needs IBM's DB2 ODBC driver");
    // DB2 is still chosen, and with the name "shop" it ended at the missing driver. With
    // "shop;drop" the name is refused instead, so the name is checked before the driver.
    okThen([&] { dialog.applicationDatabaseField.setText(u"shop;drop"); }, "Export to SQL Database: Invalid SQL name: shop;drop");
    runDialog(dialog, work);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(0, dialog.GetResult());
}

TEST_F(DatabaseExportTest, TheExportGetsTheApplicationDatabaseAndOnePassword) {
    using D = kelDatabaseExportDialog;
    // The system name is replaced only where it is a whole value, in any letter case and with or
    // without braces. In the first row Initial Catalog=TEMPDB becomes shop, while Data
    // Source=tempdbhost keeps its text.
    struct Case {
        const char16_t* type;
        const char16_t* connection;
        const char16_t* system;
        const char16_t* typed;
        const char* expected;
    } cases[] = {
        // The catalogue named, the password typed; a host that only holds the name stays.
        {u"SQLSERVER", u"Provider=SQLNCLI;Data Source=tempdbhost;Initial Catalog=TEMPDB;User id=sa;", u"tempdb", u"p;w",
         "Provider=SQLNCLI;Data Source=tempdbhost;Initial Catalog=shop;User id=sa;Password={p;w};"},
        // Nothing typed: the installation's password.
        {u"SQLSERVER", u"Provider=SQLNCLI;Initial Catalog={tempdb};", u"tempdb", u"",
         "Provider=SQLNCLI;Initial Catalog=shop;Password={Secr3t;x};"},
        // A string with a password of its own keeps it.
        {u"SQLSERVER", u"Initial Catalog=tempdb;Password=own;", u"tempdb", u"typed", "Initial Catalog=shop;Password=own;"},
        // DB2: the typed password as Pwd, none from the installation.
        {u"DB2", u"Provider=IBMDADB2;Database=sample;Uid=db2admin;", u"SAMPLE", u"", "Provider=IBMDADB2;Database=shop;Uid=db2admin;"},
        {u"DB2", u"Provider=IBMDADB2;Database=SAMPLE;", u"SAMPLE", u"pw", "Provider=IBMDADB2;Database=shop;Pwd=pw;"},
        // A braced value with "}}" and a string without its last ";".
        {u"DB2", u"Provider={IB}}M};Database=SAMPLE", u"SAMPLE", u"", "Provider={IB}}M};Database=shop;"},
        {u"DB2", u"Database=SAMPLE;Uid=db2admin", u"SAMPLE", u"pw", "Database=shop;Uid=db2admin;Pwd=pw;"},
    };
    // The function needs no open dialog. In the last row the missing final semicolon is added
    // before the password: "Database=SAMPLE;Uid=db2admin" becomes
    // "Database=shop;Uid=db2admin;Pwd=pw;". A password without a semicolon gets no braces.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, str(D::ConnectionForExport(c.type, c.connection, c.system, u"shop", c.typed)))
            << str(kelString(c.connection));
}

TEST_F(DatabaseExportTest, CtrlShiftF12AsksForAnAdministratorUnlessOneIsLoggedIn) {
    installAdminLayer();
    addEmployee(u"clerk", u"pw");
    addEmployee(u"boss", u"pw", true);
    // The key is handled while the messages are dispatched, including the dialogs it opens and the
    // steps that answer them, so a result can be checked as soon as press returns.
    auto press = [&](std::initializer_list<int> modifiers) {
        hl::PressKey(VK_F12, modifiers);
        compat::DispatchPendingMessages();
    };
    struct Case {
        const char16_t* user;
        const char16_t* password;
        bool opens;
    } cases[] = {{u"clerk", u"pw", false}, {u"QWOLT", u"nope", false}, {u"boss", u"PW", true}, {u"qwolt", u"QWOLT", true}};
    // The rows cover a right password without administrator rights, a wrong password, and two
    // accepted logins whose letter case differs from the stored or default spelling.
    for (const Case& c : cases) {
        hl::ClearMessageBoxRecords();
        bool opened = false;
        std::vector<kelString> answers{kelString(c.user), kelString(c.password)};
        then([&] { answerStringDialog(answers[0]); });
        then([&] { answerStringDialog(answers[1]); });
        // After a refusal no export dialog is found and opened stays false. If one is found it
        // must be dismissed, or its modal loop would keep press from returning.
        then([&] {
            if (auto* dialog = openDialog<kelDatabaseExportDialog>()) {
                opened = true;
                dialog->dismiss();
            }
        });
        press({VK_CONTROL, VK_SHIFT});
        EXPECT_EQ(c.opens, opened) << str(kelString(c.user));
        EXPECT_EQ(c.opens ? "" : ": Invalid User/password", boxes()) << str(kelString(c.user));
        // Steps left over from a refused login would otherwise run during the next row and answer
        // the wrong question.
        steps.clear();
    }

    // One modifier alone opens nothing, not even the question.
    bool asked = false;
    then([&] { asked = openDialog<kelGetStringDialog>() != nullptr; });
    press({VK_CONTROL});
    press({VK_SHIFT});
    steps.clear();
    EXPECT_FALSE(asked);

    // A logged-in administrator gets the dialog at once.
    getApplication().userRights.clear();
    // The rights are emptied and then loaded for a default-constructed Employee, without going
    // through a login. That is enough for the key to skip both questions.
    LoadUserRights(Employee(), getApplication().userRights);
    bool direct = false;
    // No answers are queued here: if the name were asked, this step would find no export dialog
    // and direct would stay false.
    then([&] {
        if (auto* dialog = openDialog<kelDatabaseExportDialog>()) {
            direct = true;
            dialog->dismiss();
        }
    });
    press({VK_CONTROL, VK_SHIFT});
    EXPECT_TRUE(direct);
    steps.clear();
}
