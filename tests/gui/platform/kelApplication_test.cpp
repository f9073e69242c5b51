// The application object's start-up services: the connection settings reader, the protected
// password form, the settings file's mode, the log and the database object it creates.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/App_Software.h"
#include "core/CoreHooks.h"
#include "core/kelDateTime.h"
#include "core/kelFile.h"
#include "core/kelIniFile.h"
#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "db/kelDatabase.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelPrinterRecordManager.h"
#include "support/HookGuard.h"
#include "support/ApplicationGuard.h"
#include "support/TempHome.h"

namespace {

// Exercises the application object on a scratch data folder, with the edition and the clock fixed
// so that file names and log stamps are predictable. SetUp builds the folder, and the small
// helpers then resolve bare names inside it, so a test writes a settings file or log, calls the
// application and reads back bytes, permission bits or returned values. Tests that need their own
// application make one on the stack; those on StartedApplication use the program-wide object with
// the window layer installed.
class Application : public ::testing::Test {
protected:
    // The folder has to exist before a test calls write(), which opens a stream and creates no
    // folders. The clock value 2025-03-07 09:05:04 appears in log lines as 20250307090504; the
    // trailing 32 does not show there.
    void SetUp() override {
        GetSoftware()->SetEdition(u"VelJewelry");
        dataFolder = home.root().string() + "/Corvanta";
        kelFile::createFolders(kelString::fromUtf8(dataFolder + "/"));
        setClockOverride({2025, 3, 7, 9, 5, 4, 32});
    }
    // The override is set through a free function and belongs to no fixture object, so it has to
    // be cleared here or it would reach later tests.
    void TearDown() override { clearClockOverride(); }

    // An empty name gives the folder itself with a trailing slash, which is how mode("") checks
    // the folder's own permissions.
    std::string path(const std::string& name) const { return dataFolder + "/" + name; }
    kelString name(const std::string& n) const { return kelString::fromUtf8(path(n)); }
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the bytes are on disk before the next call; binary mode keeps \r\n and a byte-order mark
    // as given.
    void write(const std::string& n, const std::string& bytes) const {
        std::ofstream(path(n), std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as an empty string, so an expectation of empty text would
    // not tell a missing file from an empty one.
    std::string read(const std::string& n) const {
        std::ifstream in(path(n), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Masks the result down to the nine permission bits, so it compares directly with an octal
    // value such as 0600. A failed stat gives -1, which equals no real mode.
    int mode(const std::string& n) const {
        struct stat info {};
        return ::stat(path(n).c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
    }

    // The flags start at -1, a value no test expects back, so an expected 0 shows that the reader
    // wrote it and did not just leave it alone.
    struct Settings {
        kelString database, provider, server, port, user, password, dialect;
        int32_t windowsAuthentication = -1, rebuild = -1;
    };
    // Starts from empty texts for each call, so a default seen afterwards came from the reader.
    // EXPECT_EQ rather than ASSERT_EQ is needed because gtest's fatal assertions work only in
    // functions returning void.
    Settings readSettings(kelApplication& app, const std::string& file) {
        Settings s;
        EXPECT_EQ(app.readConnectionSettings(name(file), s.database, s.provider, s.server, s.port, s.user,
                                             s.password, s.windowsAuthentication, s.dialect, s.rebuild),
                  1);
        return s;
    }

    // Members are destroyed in reverse order, so this guard is let go only after the temporary
    // home.
    corvanta::test::ApplicationGuard application;
    corvanta::test::TempHome home;
    std::string dataFolder;
};

} // namespace

// Ids come from a counter in the application object. The first is 1, so the initial
// focusedComponentId of -1 matches no id handed out here.
TEST_F(Application, ComponentIdsStartAtOneAndCountUp) {
    kelApplication app;
    EXPECT_EQ(app.nextComponentId(), 1);
    EXPECT_EQ(app.nextComponentId(), 2);
    EXPECT_EQ(app.nextComponentId(), 3);
    EXPECT_EQ(app.focusedComponentId, -1);
    EXPECT_EQ(app.onScreenKeyboard, 1);
    EXPECT_DOUBLE_EQ(app.userRights.maxDiscountPercent, 100.0);
}

TEST_F(Application, ReadsConnectionSettingsWithTheirDefaults) {
    // Has to outlive the cases below, which keep its c_str() pointer and not a copy.
    const std::string defaultDb = dataFolder + "/VelJewelry.db";
    struct Case {
        const char* text;
        const char *database, *provider, *server, *port, *user, *password, *dialect;
        int32_t windowsAuthentication, rebuild;
    };
    // The flags accept y and true in either case, but 1 does not count as yes: RebuildDatabase=1
    // gives 0. An empty DatabaseName= gets the same default as a missing key, and the defaults
    // apply even when the whole Connection section is absent. Port, user, password and dialect
    // have no default and come back empty.
    const Case cases[] = {
        {"[CONNECTIONTYPE]\nSqlDialect=sqlite\nRebuildDatabase=true\n"
         "[Connection]\nDatabaseName=/srv/shop.db\nProvider={DB2}\nServer=db.local\nPort=50000\n"
         "WindowsAuthentication=y\nUserName=clerk\nPassword=old secret\n",
         "/srv/shop.db", "{DB2}", "db.local", "50000", "clerk", "old secret", "sqlite", 1, 1},
        {"[CONNECTIONTYPE]\nRebuildDatabase=y\n[Connection]\nDatabaseName=\n",
         defaultDb.c_str(), "{SQL Server}", "127.0.0.1", "", "", "", "", 0, 1},
        {"[CONNECTIONTYPE]\nRebuildDatabase=1\n[Connection]\nWindowsAuthentication=TRUE\n",
         defaultDb.c_str(), "{SQL Server}", "127.0.0.1", "", "", "", "", 1, 0},
        {"[CONNECTIONTYPE]\nRebuildDatabase=N\nSqlDialect=MariaDB\n", defaultDb.c_str(), "{SQL Server}",
         "127.0.0.1", "", "", "", "MariaDB", 0, 0},
    };
    // One object reads all the files in turn, so a value it carried over from an earlier case
    // would show up in a later one.
    kelApplication app;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        write("VelJewelry.ini", c.text);
        Settings s = readSettings(app, "VelJewelry.ini");
        EXPECT_EQ(s.database.toUtf8(), c.database);
        EXPECT_EQ(s.provider.toUtf8(), c.provider);
        EXPECT_EQ(s.server.toUtf8(), c.server);
        EXPECT_EQ(s.port.toUtf8(), c.port);
        EXPECT_EQ(s.user.toUtf8(), c.user);
        EXPECT_EQ(s.password.toUtf8(), c.password);
        EXPECT_EQ(s.dialect.toUtf8(), c.dialect);
        EXPECT_EQ(s.windowsAuthentication, c.windowsAuthentication);
        EXPECT_EQ(s.rebuild, c.rebuild);
    }
}

// The result is 1 here too, so a caller cannot learn from it that the file was absent. Texts keep
// what the caller passed, unlike a file that exists but lacks the keys, where defaults replace
// them; the two flags are still written, going from -1 to 0.
TEST_F(Application, MissingSettingsFileLeavesTextsAsPassedAndFlagsClear) {
    kelApplication app;
    Settings s;
    s.database = u"kept";
    s.server = u"kept too";
    EXPECT_EQ(app.readConnectionSettings(name("absent.ini"), s.database, s.provider, s.server, s.port, s.user,
                                         s.password, s.windowsAuthentication, s.dialect, s.rebuild),
              1);
    EXPECT_EQ(s.database.toUtf8(), "kept");
    EXPECT_EQ(s.server.toUtf8(), "kept too");
    EXPECT_EQ(s.windowsAuthentication, 0);
    EXPECT_EQ(s.rebuild, 0);
}

TEST_F(Application, ClearPasswordIsReadThenProtectedAtTheNextSave) {
    write("VelJewelry.ini", "[CONNECTIONTYPE]\nRebuildDatabase=Y\n[Connection]\nPassword=hunter2\n");
    ::chmod(path("VelJewelry.ini").c_str(), 0644);
    // Reading alone is enough to narrow the file from 0644 to 0600; the save further down has to
    // keep it that way.
    kelApplication app;
    EXPECT_EQ(readSettings(app, "VelJewelry.ini").password.toUtf8(), "hunter2");
    EXPECT_EQ(mode("VelJewelry.ini"), 0600);

    // Every text passed is empty, yet the password survives the save: it is found again below,
    // only no longer in clear. The rebuild flag of 0 is written out as N, replacing the Y. Success
    // is 0 for this call, while the reader and saveSettingsFile answer 1.
    EXPECT_EQ(app.saveConnectionSettings(name("VelJewelry.ini"), {}, {}, {}, {}, {}, {}, 0, {}, 0), 0);
    const std::string saved = read("VelJewelry.ini");
    EXPECT_EQ(saved.find("hunter2"), std::string::npos) << saved;
    EXPECT_NE(saved.find("RebuildDatabase=N"), std::string::npos) << saved;
    EXPECT_EQ(mode("VelJewelry.ini"), 0600);

    Settings again = readSettings(app, "VelJewelry.ini");
    EXPECT_EQ(again.password.toUtf8(), "hunter2");
    EXPECT_EQ(again.rebuild, 0);
}

TEST_F(Application, WritersStoreOnlyTheProtectedForm) {
    kelIniFile file;
    // The value holds a non-ASCII letter and an equals sign, the character that also separates key
    // from value, so the round trip shows that neither is lost. The search below looks for the
    // ASCII tail only and so does not depend on how the letter is encoded.
    file.setValue(u"Connection", u"Password", u"s\u00e4cret=42");
    ASSERT_EQ(kelApplication::saveSettingsFile(file, name("new.ini")), 1);
    EXPECT_EQ(mode("new.ini"), 0600);
    const std::string saved = read("new.ini");
    EXPECT_EQ(saved.find("cret=42"), std::string::npos) << saved;
    kelApplication app;
    EXPECT_EQ(readSettings(app, "new.ini").password.toUtf8(), kelString(u"s\u00e4cret=42").toUtf8());

    // The same plain text always gives the same stored form, and the form is recognisable.
    const kelString stored = kelApplication::protectSettingsPassword(u"abc");
    EXPECT_TRUE(kelApplication::isProtectedSettingsPassword(stored));
    EXPECT_EQ(stored.toUtf8(), kelApplication::protectSettingsPassword(u"abc").toUtf8());
    EXPECT_EQ(kelApplication::revealSettingsPassword(stored).toUtf8(), "abc");
    // An empty password stays empty and does not become a protected form of nothing.
    EXPECT_TRUE(kelApplication::protectSettingsPassword(kelString()).isEmpty());
}

TEST_F(Application, InitKeepsTheLastRunsLogAndLinesCarryTheTimestamp) {
    // The log of a run that crashed is the only account of it: the next start must not empty it.
    write("VelJewelryLog.txt", "left from the last run\r\n");
    ::chmod(path("VelJewelryLog.txt").c_str(), 0644);
    ::chmod(dataFolder.c_str(), 0755);
    kelApplication app;
    // Start-up narrows the permissions of what it finds, the log from 0644 to 0600 and the folder
    // from 0755 to 0700, without touching the log's bytes.
    app.init(kelString::fromUtf8(dataFolder), kelString::fromUtf8(dataFolder + "/images"), name("VelJewelry.ini"));
    EXPECT_EQ(app.getLogFilePath().toUtf8(), path("VelJewelryLog.txt"));
    EXPECT_EQ(read("VelJewelryLog.txt"), "left from the last run\r\n");
    EXPECT_EQ(mode("VelJewelryLog.txt"), 0600) << "customers' names reach the log";
    EXPECT_EQ(mode(""), 0700) << "the data folder is its owner's alone";

    // Text that is empty or only white space adds nothing, not even a bare timestamp.
    app.writeLog(u"\r\n");
    app.writeLog(u"   ");
    app.writeLog(kelString());
    EXPECT_EQ(read("VelJewelryLog.txt"), "left from the last run\r\n");

    // Each entry takes exactly one line: surrounding blanks and the line end are trimmed, an inner
    // newline turns into a space, and the writer adds its own stamp and \r\n.
    app.writeLog(u"  /srv/a.txt: No such file or directory\r\n");
    app.writeLog(u"two\nlines");
    EXPECT_EQ(read("VelJewelryLog.txt"),
              "left from the last run\r\n"
              "20250307090504: /srv/a.txt: No such file or directory\r\n"
              "20250307090504: two lines\r\n");

    kelString data, images, settings;
    app.getStartupPaths(data, images, settings);
    EXPECT_EQ(images.toUtf8(), dataFolder + "/images");
    EXPECT_EQ(settings.toUtf8(), path("VelJewelry.ini"));
    EXPECT_EQ(app.getPrinterFilePath().toUtf8(), path("kelPrinters.dat"));
}

TEST_F(Application, ALogPastItsLimitBecomesTheOlderLogAtTheNextStart) {
    write("VelJewelryLog.old.txt", "the run before last\r\n");
    // One byte past the limit is enough to move the log aside. The older log written above is
    // replaced, not extended, so two logs at most are kept.
    const std::string full(kelApplication::logSizeLimit + 1, 'x');
    write("VelJewelryLog.txt", full);
    kelApplication app;
    app.init(kelString::fromUtf8(dataFolder), kelString::fromUtf8(dataFolder + "/images"), name("VelJewelry.ini"));
    EXPECT_EQ(app.getOlderLogFilePath().toUtf8(), path("VelJewelryLog.old.txt"));
    EXPECT_EQ(read("VelJewelryLog.old.txt"), full);
    // The first line after the move starts a new file, which has to get mode 0600 without an
    // earlier file to take it from.
    app.writeLog(u"new run");
    EXPECT_EQ(read("VelJewelryLog.txt"), "20250307090504: new run\r\n");
    EXPECT_EQ(mode("VelJewelryLog.txt"), 0600);
}

TEST_F(Application, StartupOpensOnlyADatabaseThatExistsAndReportsDamagedSettings) {
    const std::string database = path("VelJewelry.db");
    const std::string settings = "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n[Connection]\nDatabaseName=" + database + "\n";
    const std::string rebuild =
        "[CONNECTIONTYPE]\nSqlDialect=SQLITE\nRebuildDatabase=Y\n[Connection]\nDatabaseName=" + database + "\n";
    // The full text is spelled out because damaged rows are compared exactly; it also serves as
    // the mark by which the loop recognises such a row.
    const std::string damaged = "The application settings file " + path("VelJewelry.ini") +
                                " is damaged or cannot be read: it names no SqlDialect that this program knows "
                                "(SQLITE, MARIADB, SQLSERVER or DB2).\nThe file was left as it is and no database "
                                "was opened.";
    const std::string configure =
        "\nMake sure the application settings file " + path("VelJewelry.ini") + " is configured with the correct "
        "database path/name";
    struct Case {
        const char* name;
        std::string text;
        bool databaseThere;
        int32_t opened;
        std::string problem;  // the problem text, or its beginning and then its end
        bool built;
    };
    // In the first row the last five characters go, so the name ends in VelJewelr instead of
    // VelJewelry.db. The real database is there, which shows that the program neither falls back
    // to it nor creates the shortened name. The row with only a lower-case dialect opens the same
    // file through the default name.
    const Case cases[] = {
        // A settings file cut inside DatabaseName: an error, never a new database under the cut name.
        {"cut name", settings.substr(0, settings.size() - 5), true, 0, "unable to open database file", false},
        {"database missing", settings, false, 0, "unable to open database file", false},
        // Without a dialect that the program knows nothing is guessed: the file is named as damaged.
        {"empty file", "", true, 0, damaged, false},
        {"no dialect", "[Connection]\nDatabaseName=" + database + "\n", true, 0, damaged, false},
        {"cut in the key", "[CONNECTIONTYPE]\nRebuildDatabase=Y\nSqlDia", true, 0, damaged, false},
        {"cut in the value", "[CONNECTIONTYPE]\nRebuildDatabase=Y\nSqlDialect=SQ", true, 0, damaged, false},
        {"unknown dialect", "[CONNECTIONTYPE]\nSqlDialect=ORACLE\nRebuildDatabase=Y\n", true, 0, damaged, false},
        {"next start", settings, true, 1, "", false},
        {"next start with a byte-order mark", "\xEF\xBB\xBF" + settings, true, 1, "", false},
        {"next start in another case", "[CONNECTIONTYPE]\nSqlDialect=sqlite\n", true, 1, "", false},
        // A rebuild request runs the build on an object of its own before the open and is cleared.
        {"rebuild", rebuild, true, 1, "", true},
        // An SQLite file is not made for a rebuild either.
        {"rebuild of a missing database", rebuild, false, 0, "unable to open database file", false},
    };
    kelApplication app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts without a database, or a file left by the row before would hide one made
        // by mistake.
        std::filesystem::remove(database);
        if (c.databaseThere) {
            // The inner scope ends the maker's life before the application opens the file.
            kelDatabase made;
            ASSERT_EQ(made.CreateDatabase(kelString::fromUtf8(database), {}, {}, 0, {}, {}, 0), 1);
        }
        write("VelJewelry.ini", c.text);
        // Starts with leftover text, so the empty problem expected after a successful open shows
        // that the call clears it.
        kelString problem(u"stale");
        int builds = 0;
        // The callback runs only for a rebuild and before the call returns. It gets a database
        // that is already open but is not the one the application hands out, so building code must
        // use its argument and not getDatabase().
        const int32_t opened = app.openApplicationDatabase(name("VelJewelry.ini"), problem, [&](IDatabase& building) {
            ++builds;
            EXPECT_EQ(building.IsOpen(), 1);
            EXPECT_NE(&building, app.getDatabase());
        });
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(builds, c.built ? 1 : 0);
        if (c.opened) {
            EXPECT_TRUE(problem.isEmpty()) << problem;
            ASSERT_NE(app.getDatabase(), nullptr);
            EXPECT_EQ(app.getDatabase()->IsOpen(), 1);
            app.getDatabase()->Close();
        } else if (c.problem == damaged) {
            EXPECT_EQ(problem.toUtf8(), damaged);
            EXPECT_EQ(app.getDatabase(), nullptr) << "no database object on a guess";
            EXPECT_EQ(read("VelJewelry.ini"), c.text) << "a damaged file is left as it is";
        } else {
            // rfind with position 0 returns 0 only if the text begins with the given words, so
            // this checks the start and the next line the end, leaving the middle free.
            EXPECT_EQ(problem.toUtf8().rfind(c.problem, 0), 0u) << problem;
            EXPECT_TRUE(problem.endsWith(kelString::fromUtf8(configure), true)) << problem;
        }
        kelIniFile after;
        after.load(name("VelJewelry.ini"));
        // The request is cleared even when the open fails, as in the row that rebuilds a missing
        // database, so the next start does not repeat it. Damaged rows are left out because their
        // file must keep its Y.
        if (c.text.find("RebuildDatabase=Y") != std::string::npos && c.problem != damaged) {
            EXPECT_EQ(after.getValue(u"CONNECTIONTYPE", u"RebuildDatabase").toUtf8(), "N");
        }
        EXPECT_EQ(std::filesystem::exists(database), c.databaseThere) << "no database made on a guess";
    }
}

namespace {

// The program's own application object, started on the test's data folder as start-up does (the
// window layer installed first); the lower layers' hooks are let go again at the end, as the folder
// goes with the test.
class StartedApplication : public Application {
protected:
    // The base goes first because it fills dataFolder, which init needs here.
    void SetUp() override {
        Application::SetUp();
        kelApplication::installWindowLayer();
        getApplication().init(kelString::fromUtf8(dataFolder), kelString::fromUtf8(dataFolder + "/images"),
                              name("VelJewelry.ini"));
    }
    // As a member it is constructed before SetUp runs, so it takes hold of the hooks before
    // installWindowLayer changes them.
    corvanta::test::HookGuard<CoreHooks, DatabaseHooks, PlatformHooks> hooks{coreHooks(), databaseHooks(),
                                                                             platformHooks()};
};

} // namespace

TEST_F(StartedApplication, FileLayerLogsOpenFailuresThroughTheApplication) {
    kelFile file;
    // The folder "missing" does not exist, so the open fails. The test never calls writeLog
    // itself: the line can only arrive through the installed hook, and its stamp at position 0
    // shows it is the first entry.
    EXPECT_EQ(file.open(name("missing/none.txt"), 0), 0);
    const std::string log = read("VelJewelryLog.txt");
    EXPECT_EQ(log.rfind("20250307090504: ", 0), 0u) << log;
    EXPECT_NE(log.find("none.txt"), std::string::npos) << log;
}

TEST_F(StartedApplication, DatabaseLayerFindsTheApplicationDatabase) {
    write("VelJewelry.ini", "[CONNECTIONTYPE]\nSqlDialect=SQLITE\n");
    getApplication().createDatabase(name("VelJewelry.ini"));
    EXPECT_EQ(applicationDatabase(), getApplication().getDatabase());
    // Needed beside the comparison above, which two null pointers would also pass.
    EXPECT_NE(applicationDatabase(), nullptr);
}

TEST_F(StartedApplication, PrinterRolesTakeTheFirstStoredRecordOrTheDefaults) {
    EXPECT_EQ(getApplication().getPrinterFilePath().toUtf8(), path("kelPrinters.dat"));
    // Two records share the receipt role and the first stored, Counter, has to win. No record has
    // the kitchen role, so that request takes the other path.
    std::vector<PrinterSettings> stored(3);
    stored[0].role = PrinterSettings::receiptRole;
    stored[0].printerName = u"Counter";
    stored[0].leftMargin = 2.0;
    stored[1].role = PrinterSettings::receiptRole;
    stored[1].printerName = u"Back office";
    stored[2].role = PrinterSettings::reportRole;
    stored[2].printerName = u"Laser";
    stored[2].fontName = u"Courier New";
    ASSERT_EQ(kelPrinterRecordManager().savePrinters(stored), 1);

    PrinterSettings receipt, report, kitchen;
    // Filled with values that differ from the defaults. The call answers 0 for a role without a
    // record but still overwrites the caller's settings, so 40.0 becomes 5.0 and Tahoma becomes
    // Arial.
    kitchen.leftMargin = 40.0;
    kitchen.fontName = u"Tahoma";
    EXPECT_EQ(getApplication().getReceiptPrinterSettings(receipt), 1);
    EXPECT_EQ(receipt.printerName.toUtf8(), "Counter");
    EXPECT_DOUBLE_EQ(receipt.leftMargin, 2.0);
    EXPECT_EQ(getApplication().getReportPrinterSettings(report), 1);
    EXPECT_EQ(report.fontName.toUtf8(), "Courier New");
    EXPECT_EQ(getApplication().getKitchenPrinterSettings(kitchen), 0);
    EXPECT_DOUBLE_EQ(kitchen.leftMargin, 5.0);
    EXPECT_EQ(kitchen.fontName.toUtf8(), "Arial");
    EXPECT_DOUBLE_EQ(kitchen.fontSize, 10.0);
}

// A settings file without a dialect yields the ODBC object here, whereas openApplicationDatabase
// refuses such a file. The object is only created: it stays closed until something opens it.
TEST_F(Application, CreatesTheDatabaseObjectOfTheDialect) {
    struct Case {
        const char* text;
        int32_t type;
    };
    const Case cases[] = {
        {"[CONNECTIONTYPE]\nSqlDialect=sqlite\n", kelApplication::connectionSqlite},
        {"[CONNECTIONTYPE]\nSqlDialect=MariaDB\n", kelApplication::connectionMariaDb},
        {"[CONNECTIONTYPE]\nRebuildDatabase=N\n", kelApplication::connectionOdbc},
    };
    kelApplication app;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        write("VelJewelry.ini", c.text);
        app.createDatabase(name("VelJewelry.ini"));
        ASSERT_NE(app.getDatabase(), nullptr);
        EXPECT_EQ(app.getDatabase()->GetConnectionType(), c.type);
        EXPECT_EQ(app.getDatabase()->IsOpen(), 0);
    }
}

TEST_F(Application, HandsOutTheGatewayFacadeThatTheHookMakesAndOwnsIt) {
    // Without a maker the facade has no gateway and says so only by its answers.
    {
        kelApplication app;
        IPaymentGatewayHelper& none = app.getPaymentGatewayHelper();
        // The name is not kept without a gateway: the query below empties the caller's string
        // instead of returning it.
        none.SetPaymentGateway(kelString(u"Authorize.Net"));
        kelString name(u"left over"), authorization, transaction;
        none.GetGatewayName(name);
        EXPECT_TRUE(name.isEmpty());
        EXPECT_EQ(none.Authorize(authorization, transaction, kelString(u"1.00"), kelString(u"4007000000027"),
                                 kelString(u"0130"), kelString(), kelString(), kelString()),
                  0);
        EXPECT_EQ(none.CancelTransaction(kelString(), kelString(u"123"), kelString(u"AUTH_ONLY")), 0);
        EXPECT_EQ(&app.getPaymentGatewayHelper(), &none) << "one facade for the whole run";
    }

    // Reports its own destruction through a reference, so the test can see when the application
    // lets go of it.
    struct Facade : IPaymentGatewayHelper {
        explicit Facade(bool& gone) : gone(gone) {}
        ~Facade() override { gone = true; }
        void SetPaymentGateway(const kelString&) override {}
        void SetTestMode(int32_t) override {}
        void SetCredentials(const kelString&, const kelString&) override {}
        void GetGatewayName(kelString& out) override { out = kelString(u"made"); }
        int32_t Authorize(kelString&, kelString&, const kelString&, const kelString&, const kelString&,
                          const kelString&, const kelString&, const kelString&) override {
            return 0;
        }
        int32_t IsApproved() override { return 0; }
        void GetResponseCode(kelString&) override {}
        void GetResponseReasonText(kelString&) override {}
        int32_t CancelTransaction(const kelString&, const kelString&, const kelString&) override { return 0; }
        bool& gone;
    };
    // Both variables are declared before the guard and the application because the hook and the
    // facade's destructor write to them; reverse destruction order keeps them alive longest.
    bool gone = false;
    int made = 0;
    corvanta::test::HookGuard hooks{platformHooks()};
    // The maker hands over a unique_ptr, so ownership passes to the application that asked.
    platformHooks().paymentGatewayHelper = [&] {
        ++made;
        return std::make_unique<Facade>(gone);
    };
    {
        kelApplication app;
        kelString name;
        // Asking twice must run the maker once; the second call gets the facade already held.
        app.getPaymentGatewayHelper().GetGatewayName(name);
        app.getPaymentGatewayHelper().GetGatewayName(name);
        EXPECT_EQ(name.toUtf8(), "made");
        EXPECT_EQ(made, 1);
        EXPECT_FALSE(gone);
    }
    // The application went out of scope just above and took its facade with it.
    EXPECT_TRUE(gone);
}
