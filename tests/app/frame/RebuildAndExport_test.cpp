// The login screen's database utilities: the rebuild (stamped only when the build succeeded), the
// script export into the private temporary folder, and the export dialog: its checks, the connection
// strings built key by key, the settings rewrite without any password, and a target made default
// reached at the next start (SQLite here, MariaDB on a private server).
#include <sys/stat.h>

#include <regex>

#include "app/frame/App_ExportDatabaseDialog.h"
#include "app/frame/App_LoginPanel.h"
#include "app/frame/App_Startup.h"
#include "app/shell/ShellFixture.h"
#include "compat/win32/MessageBox.h"
#include "core/kelIniFile.h"
#include "support/MariaDbTestServer.h"

using namespace shelltest;

namespace {

// Fixture for the rebuild and the script export. The login panel sits in the fixture's frame, the
// tests call it directly, and its status line is where they read how the work ended.
class RebuildTest : public DialogTest {
protected:
    // The base's SetUp comes first, since the last line here needs its frame. Init gets the same
    // ProgramSchemaVersion that the tests expect in the stamped row.
    void SetUp() override {
        DialogTest::SetUp();
        panel.Init(ProgramSchemaVersion());
        frame->getContentPane()->add(&panel, 0, 0, 1, 1);
    }
    App_LoginPanel panel;
};

TEST_F(RebuildTest, AnEmptyDatabaseEndsWithOneActiveVersionRow) {
    ASSERT_EQ(1, db().Execute(kelString(u"DELETE FROM DatabaseVersion")));
    ASSERT_EQ(1, db().Execute(kelString(u"DROP TABLE Customer")));
    // The first round starts with no version row and no Customer table, the second from the
    // finished database. A rebuild that merely added its row would pass the first round and give a
    // count of 2 in the second.
    for (int round = 0; round < 2; ++round) {
        panel.RebuildDatabase();
        EXPECT_EQ("Rebuilding the database completed successfully", panel.GetStatusLine().getText().toUtf8());
        // This count takes in inactive rows too, while the next query reads the active one alone.
        // Together they rule out an older row left behind as inactive.
        EXPECT_EQ("1", scalar(u"SELECT COUNT(*) FROM DatabaseVersion").toUtf8());
        EXPECT_EQ(ProgramSchemaVersion().toUtf8(), scalar(u"SELECT VersionNo FROM DatabaseVersion WHERE isactive = 'Y'").toUtf8());
        // The query also shows that the dropped table is back, because it could not be answered
        // without it.
        EXPECT_EQ("0", scalar(u"SELECT COUNT(*) FROM Customer").toUtf8());
    }
}

TEST_F(RebuildTest, AFailedBuildStampsNothingAndSaysWhy) {
    // The version row is removed before the build, so that a stamp written in spite of the failure
    // would show up as a count of 1 at the end.
    ASSERT_EQ(1, db().Execute(kelString(u"DELETE FROM DatabaseVersion")));
    ASSERT_EQ(1, db().Execute(kelString(u"DROP TABLE Customer")));
    // The database refuses every write from here on, as a read-only medium would.
    ASSERT_EQ(1, db().Execute(kelString(u"PRAGMA query_only = 1")));
    panel.RebuildDatabase();
    const std::string status = panel.GetStatusLine().getText().toUtf8();
    const std::string failed = "Rebuilding the database failed: ";
    EXPECT_EQ(0u, status.find(failed)) << status;
    // The database's own words follow.
    EXPECT_GT(status.size(), failed.size() + 5) << status;
    // query_only stays with the connection until it is switched off again. The zero below then
    // means that the table is as the DELETE left it.
    ASSERT_EQ(1, db().Execute(kelString(u"PRAGMA query_only = 0")));
    EXPECT_EQ("0", scalar(u"SELECT COUNT(*) FROM DatabaseVersion").toUtf8());
}

TEST_F(RebuildTest, TheScriptGoesToThePrivateTemporaryFolder) {
    // The menu choice and the two dialog answers are set up before the event is sent, because the
    // menu and the dialogs come up inside actionPerformed and nobody is there to answer them.
    corvanta::test::ScriptedMenus menus;
    menus.answers = {App_LoginPanel::exportToSqlScript};
    then([] { answerStringDialog(u"QWOLT"); });
    then([] { answerStringDialog(u"QWOLT"); });
    ActionEvent event;
    // The event carries both the toolbar's id and the command, as a press of the toolbar's button
    // would.
    event.setSourceId(panel.GetToolBar().getId());
    event.setCommandId(App_LoginPanel::exportCommand);
    panel.actionPerformed(event);
    const std::filesystem::path script = home.root() / "temp" / "dbschema.sql";
    EXPECT_EQ("The database script was written to " + script.string(), panel.GetStatusLine().getText().toUtf8());
    struct stat info {};
    ASSERT_EQ(0, ::stat(script.c_str(), &info));
    // The mask drops the file type bits from st_mode: a regular file of 0100600 gives 0600, which
    // is read and write for the owner and nothing for group and others.
    EXPECT_EQ(0600u, info.st_mode & 0777);
    ASSERT_EQ(0, ::stat(script.parent_path().c_str(), &info));
    // The folder needs the owner's search bit as well, hence 0700; without it the owner could not
    // open the script inside.
    EXPECT_EQ(0700u, info.st_mode & 0777);
    EXPECT_NE(std::string::npos, readFile(script).find("CREATE TABLE Employee("));
}

// Fixture for the export dialog. exportWith drives one dialog to its end, the settings helpers
// read what it left in the file, and nextStartConnects then opens the connection which that file
// describes.
class ExportDialogTest : public DialogTest {
protected:
    // Runs the dialog of the target, filled by fill, with OK pressed; the question is answered Yes.
    int32_t exportWith(int32_t target, std::function<void(App_ExportDatabaseDialog&)> fill) {
        App_ExportDatabaseDialog dialog(target);
        // The answer depends on the title: Yes goes to the question about the default connection,
        // and OK to any other box, so that error boxes and notices close as well.
        hl::ScriptMessageBoxAnswer([](const hl::MessageBoxRecord& box) {
            return box.title == u"Change database connection?" ? IDYES : IDOK;
        });
        run<App_ExportDatabaseDialog>(dialog, fill);
        // The string is copied into the fixture because the dialog is gone once this method
        // returns.
        connectionString = dialog.GetConnectionString().toUtf8();
        return dialog.GetResult();
    }
    std::string settingsText() const { return readFile(settingsPath()); }
    // A key Password (or a connection string's Pwd or Password part) anywhere in the settings text; the
    // installation's DefaultPassword keys are other settings.
    static bool holdsPassword(const std::string& file) {
        // The key has to follow the start of the text, a line break or a semicolon. So
        // "Uid=sa;Pwd=x" matches, while "DefaultPassword=x" does not, as the letter before
        // "Password" is none of these.
        return std::regex_search(file, std::regex("(^|[\\n;])(Password|Pwd)=", std::regex::icase));
    }
    kelString setting(const char16_t* section, const char16_t* key) const {
        // The file is loaded anew at each call, so the value is what stands on disk and not a copy
        // from before the export.
        kelIniFile settings;
        settings.load(text(settingsPath()));
        return settings.getValue(section, key);
    }
    // The next start's connection: the start-up's own, from the settings file.
    int32_t nextStartConnects() {
        // The old connection is closed first, so that later queries can only be answered by the
        // new one. The boxes are cleared so that a failure message lists those of the start-up
        // alone.
        getApplication().getDatabase()->Close();
        hl::ClearMessageBoxRecords();
        return ConnectApplicationDatabase(text(settingsPath()));
    }
    // The connection string of the latest exportWith call, kept for tests that check it after the
    // dialog is gone.
    std::string connectionString;
};

TEST_F(ExportDialogTest, ChecksComeFirstAndEachTargetShowsItsFields) {
    // A null pointer leaves the field as the dialog filled it, while an empty string clears it. No
    // row sets a password: that gives the sixth row its error, and the SQL Server rows for
    // provider and user show that those two are checked before it.
    struct Case {
        int32_t target;
        const char16_t* provider;
        const char16_t* host;
        const char16_t* database;
        const char16_t* user;
        const char* box;
    } cases[] = {
        {App_ExportDatabaseDialog::targetSqlServer, u"", u"h", u"d", u"u", "Error: Please enter the provider name!"},
        {App_ExportDatabaseDialog::targetDb2, u"", u"h", u"d", u"u", "Error: Please enter the provider name!"},
        {App_ExportDatabaseDialog::targetMariaDb, nullptr, u"", u"d", u"u", "Error: Please enter the server name!"},
        {App_ExportDatabaseDialog::targetMariaDb, nullptr, u"h", u"", u"u",
         "Error: Please enter the destination database name!"},
        {App_ExportDatabaseDialog::targetSqlServer, u"p", u"h", u"d", u"", "Error: Please enter your username!"},
        {App_ExportDatabaseDialog::targetSqlServer, u"p", u"h", u"d", u"u", "Error: Please enter your password!"},
        {App_ExportDatabaseDialog::targetSqlite, nullptr, nullptr, u"", nullptr,
         "Error: Please enter the destination database name!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(0, exportWith(c.target, [&c](App_ExportDatabaseDialog& d) {
            if (c.provider) d.GetProviderField().setText(c.provider);
            if (c.host) d.GetHostField().setText(c.host);
            d.GetDatabaseField().setText(c.database);
            if (c.user) d.GetUserField().setText(c.user);
        }));
        // The whole list of boxes is compared, so a second complaint after the first would fail
        // the row.
        EXPECT_EQ(c.box, boxes());
        EXPECT_TRUE(stillOpen);
    }
    App_ExportDatabaseDialog sqlite(App_ExportDatabaseDialog::targetSqlite);
    run<App_ExportDatabaseDialog>(sqlite, [](App_ExportDatabaseDialog& d) {
        EXPECT_EQ("SQLITE Connection Parameters...", d.getTitle().toUtf8());
        for (kelTextField* hidden : {&d.GetProviderField(), &d.GetHostField(), &d.GetPortField(), &d.GetUserField(),
                                     &d.GetPasswordField()})
            EXPECT_EQ(0, hidden->isEnabled());
        EXPECT_EQ(1, d.GetDatabaseField().isEnabled());
        d.cancelPressed();
    });
    App_ExportDatabaseDialog mariaDb(App_ExportDatabaseDialog::targetMariaDb);
    run<App_ExportDatabaseDialog>(mariaDb, [](App_ExportDatabaseDialog& d) {
        // The bars keep the fields apart, and the one at the end with nothing behind it shows that
        // the password starts empty.
        EXPECT_EQ("localhost|3306|root|", (d.GetHostField().getText() + u"|" + d.GetPortField().getText() + u"|" +
                                           d.GetUserField().getText() + u"|" + d.GetPasswordField().getText())
                                              .toUtf8());
        EXPECT_EQ(1, d.GetPasswordField().isPasswordMode());
        d.cancelPressed();
    });
}

TEST_F(ExportDialogTest, ConnectionStringsAreBuiltKeyByKey) {
    using D = App_ExportDatabaseDialog;
    // A value with a semicolon or a closing brace is put in braces, and a closing brace inside is
    // doubled: "p}w;d" becomes "{p}}w;d}". The host "db;Uid=evil" therefore stays one value and
    // adds no second Uid. Plain values such as "shop" go in bare.
    EXPECT_EQ("Provider=IBMDADB2;Hostname={db;Uid=evil};Database=shop;Protocol=TCPIP;Port=50000;Uid=db2admin;"
              "Pwd={p}}w;d};",
              BuildExportConnectionString(D::targetDb2, u"IBMDADB2", u"db;Uid=evil", u"shop", u"50000", u"db2admin",
                                       u"p}w;d", 0, true)
                  .toUtf8());
    // The 1 asks for Windows authentication: "sa" and "x" are passed in but do not appear in the
    // result.
    EXPECT_EQ("Provider=SQLOLEDB;Data Source=(local);Initial Catalog=shop;Integrated Security=SSPI;",
              BuildExportConnectionString(D::targetSqlServer, u"SQLOLEDB", u"(local)", u"shop", u"", u"sa", u"x", 1, true)
                  .toUtf8());
    // With false as the last argument the password part is left out, while the user stays.
    EXPECT_EQ("Provider=SQLOLEDB;Data Source=(local);Initial Catalog=shop;User id=sa;",
              BuildExportConnectionString(D::targetSqlServer, u"SQLOLEDB", u"(local)", u"shop", u"", u"sa", u"x", 0, false)
                  .toUtf8());

    // The DB2 port is trimmed on its way into the string; with no DB2 driver the export says so.
    EXPECT_EQ(0, exportWith(D::targetDb2, [](D& d) {
        d.GetDatabaseField().setText(u"shop");
        d.GetHostField().setText(u"db2host");
        d.GetPortField().setText(u" 50000 ");
        d.GetPasswordField().setText(u"pw");
    }));
    // The semicolons on both sides matter: a blank left over from " 50000 " would keep this text
    // from being found.
    EXPECT_NE(std::string::npos, connectionString.find(";Port=50000;")) << connectionString;
    EXPECT_NE(std::string::npos, boxes().find("Export Database: Exporting to DB2 needs IBM's DB2 ODBC driver"))
        << boxes();
    EXPECT_TRUE(stillOpen);

    // Windows authentication greys user and password and leaves both out.
    EXPECT_EQ(0, exportWith(D::targetSqlServer, [](D& d) {
        d.GetWindowsAuthenticationBox().toggle();
        EXPECT_EQ(0, d.GetUserField().isEnabled());
        EXPECT_EQ(0, d.GetPasswordField().isEnabled());
        // Only the database name is typed. The provider and "(local)" in the string expected below
        // are the dialog's own defaults.
        d.GetDatabaseField().setText(u"shop");
    }));
    EXPECT_EQ("Provider=SQLOLEDB;Data Source=(local);Initial Catalog=shop;Integrated Security=SSPI;", connectionString);
    EXPECT_NE(std::string::npos, boxes().find("ODBC driver for SQL Server")) << boxes();
}

TEST_F(ExportDialogTest, AnSqliteTargetMadeDefaultIsReachedAtTheNextStartWithoutAnyPassword) {
    {
        // A password is planted in the settings beforehand, so the export has to remove it; a
        // rewrite that merely added none would fail the check below.
        kelIniFile settings;
        ASSERT_TRUE(settings.load(text(settingsPath())));
        settings.setValue(u"Connection", u"Password", u"old-secret");
        ASSERT_TRUE(settings.saveAs(text(settingsPath()), true));
    }
    // The employee is added before the export, so that the login at the end shows that the rows
    // were copied along with the tables.
    addEmployee(u"jdoe", u"Secret1");
    EXPECT_EQ(1, exportWith(App_ExportDatabaseDialog::targetSqlite, [](App_ExportDatabaseDialog& d) {
        // A bare name is enough: "copy" ends up as copy.db in the data folder, and the settings
        // hold its full path.
        d.GetDatabaseField().setText(u"copy");
    }));
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ("Change database connection?: Would you like to make this Server database the default database this "
              "program will connect to in the future? | Connection Changed: You must restart the application in order "
              "for the new connection to take effect",
              boxes());
    const std::string copy = (dataFolder / "copy.db").string();
    EXPECT_TRUE(std::filesystem::exists(copy));
    const std::string file = settingsText();
    EXPECT_FALSE(holdsPassword(file)) << file;
    EXPECT_EQ("SQLITE", setting(u"CONNECTIONTYPE", u"SqlDialect").toUtf8());
    EXPECT_EQ("N", setting(u"CONNECTIONTYPE", u"Multiuser").toUtf8());
    EXPECT_EQ("Y", setting(u"CONNECTIONTYPE", u"SqlDb").toUtf8());
    EXPECT_EQ(copy, setting(u"Connection", u"SQLITEConnectionString").toUtf8());
    EXPECT_EQ(copy, setting(u"Connection", u"ConnectionString").toUtf8());

    ASSERT_EQ(1, nextStartConnects()) << boxes();
    // The original database knows jdoe too, so the login alone would not tell the two apart; the
    // path proves that the copy is open.
    EXPECT_EQ(copy, db().GetConnectionString().toUtf8());
    EXPECT_EQ(1, verifies(u"jdoe", u"Secret1"));
}

TEST_F(ExportDialogTest, AMariaDbTargetMadeDefaultIsReachedAtTheNextStart) {
    // The server's files lie in the test's own data root (another TempHome would move the data root).
    std::filesystem::create_directories(home.root() / "mariadb");
    corvanta::test::MariaDbTestServer server;
    // start returns an empty text on success and otherwise the reason. FAIL leaves the test at
    // once, so nothing below runs without a server.
    if (const std::string problem = server.start(home.root() / "mariadb"); !problem.empty())
        FAIL() << "no MariaDB server for the test: " << problem;
    addEmployee(u"jdoe", u"Secret1");
    const kelString port(static_cast<int32_t>(server.port()));
    EXPECT_EQ(1, exportWith(App_ExportDatabaseDialog::targetMariaDb, [&port](App_ExportDatabaseDialog& d) {
        d.GetHostField().setText(u"127.0.0.1");
        // The blank before the port is deliberate. The settings are later compared with the port
        // alone, so it has to be trimmed before it is stored.
        d.GetPortField().setText(kelString(u" ") + port);
        d.GetDatabaseField().setText(u"shopnext");
        d.GetPasswordField().setText(u"not-kept");
    })) << boxes();
    const std::string file = settingsText();
    // The typed password is searched for by its text as well, which would also find it under a key
    // that holdsPassword does not look for.
    EXPECT_EQ(std::string::npos, file.find("not-kept")) << file;
    EXPECT_FALSE(holdsPassword(file)) << file;
    EXPECT_EQ("MARIADB", setting(u"CONNECTIONTYPE", u"SqlDialect").toUtf8());
    EXPECT_EQ("shopnext", setting(u"Connection", u"MARIADBConnectionString").toUtf8());
    EXPECT_EQ(port.toUtf8(), setting(u"Connection", u"ServerPort").toUtf8());

    ASSERT_EQ(1, nextStartConnects()) << boxes();
    EXPECT_EQ(connectionTypeMariaDb, db().GetConnectionType());
    // The copied logins work against the server.
    EXPECT_EQ(1, verifies(u"jdoe", u"secret1"));
    EXPECT_EQ(1, verifies(u"QWOLT", u"QWOLT"));
    EXPECT_EQ(0, verifies(u"jdoe", u"wrong"));
}

} // namespace
