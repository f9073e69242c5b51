// The start-up, run in the test's process on the headless display: the first start (settings, schema,
// version, theme, images), the rebuild request, the "Connection Error" box, damaged settings files,
// and the edition and order-fulfilment settings. The real program, on the headless display: its end
// after the box, first starts killed at random moments, and the syncs of a first start.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <regex>
#include <set>
#include <thread>

#include "app/frame/App_Startup.h"
#include "app/frame/TavrinMainFrame.h"
#include "app/shell/ShellFixture.h"
#include "core/kelIniFile.h"
#include "gui/platform/kelToolBar.h"
#include "records/RecordHooks.h"
#include "support/CorvantaProgram.h"
#include "support/Programs.h"

using namespace shelltest;

namespace {

// Runs the start-up against a temporary home and judges it by what it leaves there. A test usually
// calls run() first, which makes the settings file and database, then changes them through
// setSetting(), writeSettings() or a connection of its own, and runs again. setting(), query() and
// dataNames() read the disk afresh on each call, and framesSeen with boxes() tells whether a run
// reached the main frame or ended at a message box.
class StartupTest : public corvanta::test::ScreenTest {
protected:
    // The edition variable is unset because the helpers name VelJewelry.ini and VelJewelry.db, the
    // files of the edition used when none is given. A value inherited from the shell would send
    // the start-up to other files.
    void SetUp() override {
        ScreenTest::SetUp();
        installControlsLayer();
        environment.unset("CORVANTA_EDITION");
        SetInstallationFilesFolder(text(std::string(CORVANTA_TESTS_DIR) + "/../assets"));
        hl::ClearMessageBoxRecords();
    }
    void TearDown() override {
        SetInstallationFilesFolder(kelString());
        // The database can be null here: a start that ends on a damaged settings file opens none.
        if (getApplication().getDatabase()) getApplication().getDatabase()->Close();
        ScreenTest::TearDown();
    }
    // Runs the program; look runs once the main frame's loop is idle, then the program is ended.
    int run(std::function<void(TavrinMainFrame&)> look = nullptr) {
        // Reset for each run, so that a test reads the outcome of its latest run only.
        framesSeen = 0;
        // The step is queued before wWinMain because that call returns only when the program has
        // ended. The look function is copied into the step, but what look itself captures by
        // reference must outlive the run.
        then([this, look] {
            auto* frame = dynamic_cast<TavrinMainFrame*>(getApplication().getMainWindow());
            if (frame == nullptr) return;
            ++framesSeen;
            if (look) look(*frame);
            // Closing the windows is what ends the loop, so that wWinMain returns and the test
            // goes on.
            getApplication().closeAllWindows();
        });
        const int result = wWinMain(nullptr, nullptr, nullptr, 0);
        // A start that ends at its box never gets to the queued step. Left in the list, it would
        // run in the next run() and call a look function whose captured variables may be gone.
        steps.clear();
        return result;
    }
    std::filesystem::path data() const { return home.root() / "Corvanta"; }
    kelString setting(const char16_t* section, const char16_t* key, const char* file = "VelJewelry.ini") {
        kelIniFile settings;
        settings.load(text((data() / file).string()));
        return settings.getValue(section, key);
    }
    // Needs an earlier run(), since the file must load. A failed ASSERT leaves only this helper,
    // not the test that called it.
    void setSetting(const char16_t* section, const char16_t* key, const char16_t* value) {
        kelIniFile settings;
        ASSERT_TRUE(settings.load(text((data() / "VelJewelry.ini").string())));
        settings.setValue(section, key, value);
        ASSERT_TRUE(settings.saveAs(text((data() / "VelJewelry.ini").string()), true));
    }
    // A statement on the program's database file while the program is not running.
    std::string query(const char* sql) {
        kelDatabase database;
        // Failures come back as marked text rather than as a test failure, so a caller can expect
        // them. Only the first column of the first row is returned.
        if (!database.OpenConnectionString(text((data() / "VelJewelry.db").string()))) return "<cannot open>";
        ReadOnlyCursor cursor;
        // Tests rely on this answer to show that a table is absent: a count on the dropped
        // Supplier table cannot be opened as a cursor and gives "<error>".
        if (!cursor.Open(database.GetNativeConnection(), connectionTypeSqlite, text(sql))) return "<error>";
        return cursor.FetchNext() ? cursor.GetValueAt(0).toUtf8() : "<none>";
    }

    static std::string boxes() { return corvanta::test::messageBoxes(); }

    std::filesystem::path settingsFile() const { return data() / "VelJewelry.ini"; }
    std::string settingsText() const { return readFile(settingsFile()); }
    void writeSettings(const std::string& bytes) const { std::ofstream(settingsFile(), std::ios::binary) << bytes; }
    // The data folder's files and folders, the log aside.
    std::set<std::string> dataNames() const {
        std::set<std::string> names;
        // Names containing "Log" are left out because a run may write its log, which would make a
        // comparison of the names before and after a run fail for no reason.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data()))
            if (entry.path().filename().string().find("Log") == std::string::npos) names.insert(entry.path().string());
        return names;
    }
    // The real program on the headless display, ending by itself once its loop would only wait.
    std::unique_ptr<corvanta::test::CorvantaProgram> startProgram() const {
        return std::make_unique<corvanta::test::CorvantaProgram>(CORVANTA_PROGRAM, "", home.root(),
                                                                 std::vector<std::string>{"CORVANTA_HEADLESS_STOP_WHEN_IDLE=1"});
    }
    std::string programOutput() const { return readFile(home.root() / "corvanta.out"); }
    int nextStartAfterAKill(const std::filesystem::path& root, int64_t delay, const char* appears);

    corvanta::test::TempHome home;
    // Is 1 after a run that reached an idle main frame and 0 after one that ended before it.
    int framesSeen = 0;
};

TEST_F(StartupTest, AFirstStartBuildsItsSchemaAndGreetsWithTheLoginCard) {
    EXPECT_EQ(0, run([](TavrinMainFrame& frame) {
        EXPECT_EQ(u"Login", frame.GetCardPanel().getCurrentCardName().view());
        EXPECT_EQ("QWOLT", frame.GetLoginPanel().GetUserNameField().getText().toUtf8());
    }));
    // The expectations inside the look function count for nothing if it is never called, so this
    // line proves that they ran.
    EXPECT_EQ(1, framesSeen);
    // No outdated-database warning: the new database was built and stamped before the frame opened.
    EXPECT_EQ("", boxes());
    // The first start clears its own request. Were it still set, the next start would build the
    // tables again.
    EXPECT_EQ("N", setting(u"CONNECTIONTYPE", u"RebuildDatabase").toUtf8());
    EXPECT_EQ("SQLITE", setting(u"CONNECTIONTYPE", u"SqlDialect").toUtf8());
    EXPECT_EQ(ProgramSchemaVersion().toUtf8(), query("SELECT VersionNo FROM DatabaseVersion WHERE isactive = 'Y'"));
    EXPECT_EQ("1", query("SELECT COUNT(*) FROM DatabaseVersion"));
    EXPECT_EQ("0", query("SELECT COUNT(*) FROM PaymentGateway"));
    // The company profile row exists from the first start on.
    EXPECT_EQ("1", query("SELECT COUNT(*) FROM system_locations_table1234"));
    EXPECT_EQ("silver", setting(u"Theme", u"DefaultColor", "AppTheme.ini").toUtf8());
    EXPECT_EQ("silver|gold|244,250,210|197,188,142|214,225,199|60,98,143",
              setting(u"Theme", u"AvailableColors", "AppTheme.ini").toUtf8());
    EXPECT_TRUE(std::filesystem::exists(data() / "images" / "ok.gif"));
    EXPECT_EQ("QWOLT", AdminLogin::DefaultPassword().toUtf8());

    // The second start applies the file's colour and builds nothing.
    kelIniFile theme;
    ASSERT_TRUE(theme.load(text((data() / "AppTheme.ini").string())));
    theme.setValue(u"Theme", u"DefaultColor", u"gold");
    ASSERT_TRUE(theme.saveAs(text((data() / "AppTheme.ini").string()), true));
    EXPECT_EQ(0, run());
    EXPECT_EQ("gold", kelToolBar::getDefaultSpinnerValue().toUtf8());
    // A second build would have to stamp its version too; the single row shows that this start
    // left the schema alone.
    EXPECT_EQ("1", query("SELECT COUNT(*) FROM DatabaseVersion"));
    EXPECT_EQ("", boxes());
}

// The Supplier table serves as the probe. It is dropped before each start: a build makes it again,
// empty, so the count is "0", while without a build the query answers "<error>". For "yes" nothing
// is built and the setting still reads "yes" afterwards; for "TRUE" the table is back and the
// setting reads "N".
TEST_F(StartupTest, ARebuildRequestOfYOrTrueBuildsOnceAndIsCleared) {
    ASSERT_EQ(0, run());
    struct Case {
        const char16_t* request;
        bool builds;
    } cases[] = {{u"true", true}, {u"Y", true}, {u"TRUE", true}, {u"N", false}, {u"yes", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kelString(c.request).toUtf8());
        {
            // The inner block ends the test's own connection before the start-up opens the same
            // file.
            kelDatabase database;
            ASSERT_EQ(1, database.OpenConnectionString(text((data() / "VelJewelry.db").string())));
            ASSERT_EQ(1, database.Execute(kelString(u"DROP TABLE Supplier")));
        }
        setSetting(u"CONNECTIONTYPE", u"RebuildDatabase", c.request);
        EXPECT_EQ(0, run());
        EXPECT_EQ(1, framesSeen);
        EXPECT_EQ(c.builds ? "0" : "<error>", query("SELECT COUNT(*) FROM Supplier"));
        EXPECT_EQ(c.builds ? "N" : kelString(c.request).toUtf8(), setting(u"CONNECTIONTYPE", u"RebuildDatabase").toUtf8());
        // Puts the table back where no build did, because the next case begins by dropping it and
        // asserts that the drop succeeds.
        if (!c.builds) {
            kelDatabase database;
            ASSERT_EQ(1, database.OpenConnectionString(text((data() / "VelJewelry.db").string())));
            ASSERT_EQ(1, BuildDatabaseTables(database));
        }
    }
    EXPECT_EQ("", boxes());
}

// A station whose program is older than the database (another station runs a newer release) says
// which release to install and ends before the login, its database as it found it: not even a
// rebuild its settings file asks for runs.
TEST_F(StartupTest, ANewerReleasesDatabaseEndsTheProgramAfterItsBoxAndIsLeftAsItIs) {
    ASSERT_EQ(0, run());
    {
        kelDatabase database;
        ASSERT_EQ(1, database.OpenConnectionString(text((data() / "VelJewelry.db").string())));
        // The dropped table would come back if the requested rebuild ran, and version 9.0 stands
        // above the program's own. The two together show that the version check comes before the
        // rebuild.
        ASSERT_EQ(1, database.Execute(kelString(u"DROP TABLE Supplier")));
        ASSERT_EQ(1, database.Execute(kelString(u"UPDATE DatabaseVersion SET VersionNo = '9.0', UpgradeComplete = NULL")));
    }
    setSetting(u"CONNECTIONTYPE", u"RebuildDatabase", u"Y");
    // Read after the connection above has ended and the request is written, so that any later
    // difference comes from the start-up itself.
    const std::string before = readFile(data() / "VelJewelry.db");
    // The version check's box, as the records show it.
    corvanta::test::HookGuard<RecordHooks> recordBoxes{recordHooks()};
    std::string shown;
    // Collects the text instead of showing a box. Texts are appended, so a second box would show
    // up in the failure output too.
    recordHooks().showMessage = [&](kelComponent*, RecordMessage, const kelString& message, const kelString& title) {
        shown += title.toUtf8() + ": " + message.toUtf8();
    };
    // The program ends with 0 here as well, so the exit code cannot tell this end from a normal
    // one; the look function fails the test if the frame is reached.
    EXPECT_EQ(0, run([](TavrinMainFrame&) { ADD_FAILURE() << "the program went on to its login"; }));
    // Searching backwards from position 0 can only match at the very start, so this checks a
    // prefix. What follows the prefix is left open.
    EXPECT_EQ(shown.rfind("You are running an older version of the software: You are using an older version of the "
                          "software, please download the latest update from",
                          0),
              0u)
        << shown;
    EXPECT_NE(shown.find("(database version 9.0; this program's is " + ProgramSchemaVersion().toUtf8() +
                         "). Install on this station the release that the shop's other stations run"),
              std::string::npos)
        << shown;
    EXPECT_EQ("<error>", query("SELECT COUNT(*) FROM Supplier"));
    EXPECT_EQ("9.0", query("SELECT VersionNo FROM DatabaseVersion"));
    // Compared with == inside EXPECT_TRUE because EXPECT_EQ would print both binary files on a
    // failure.
    EXPECT_TRUE(readFile(data() / "VelJewelry.db") == before) << "the database file was written";
}

TEST_F(StartupTest, ADatabaseThatCannotBeOpenedEndsTheProgramAfterOneBox) {
    ASSERT_EQ(0, run());
    // The folder "gone" is never made, so the database cannot be opened, and nothing may be
    // created at that path.
    const std::string missing = (home.root() / "gone" / "shop.db").string();
    setSetting(u"Connection", u"DatabaseName", text(missing).getBuffer());
    hl::ClearMessageBoxRecords();
    EXPECT_EQ(0, run());
    EXPECT_EQ(0, framesSeen);
    ASSERT_EQ(1u, hl::MessageBoxRecords().size());
    const auto& box = hl::MessageBoxRecords()[0];
    EXPECT_EQ(u"Connection Error", box.title);
    const std::string textShown = kelString(box.text).toUtf8();
    const std::string ending = "\nMake sure the application settings file " + (data() / "VelJewelry.ini").string() +
                               " is configured with the correct database path/name";
    // Without this check a shorter text would make the subtraction below wrap around, and substr
    // would throw instead of giving a readable failure.
    ASSERT_GE(textShown.size(), ending.size());
    EXPECT_EQ(ending, textShown.substr(textShown.size() - ending.size())) << textShown;
    // A damaged DatabaseName never leads to a new, empty database.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// The first half calls SetBusinessType() alone, without a start. The name is matched whatever its
// case, "velretail" giving "VelRetail", and an unknown or empty one falls back to "VelJewelry".
// The second half runs the program, whose settings file and database are then named after the
// edition.
TEST_F(StartupTest, TheEditionAndOrderFulfilmentComeFromTheSettings) {
    struct Case {
        const char* environment;
        const char* edition;
    } cases[] = {{"velretail", "VelRetail"}, {"VELGASSTATION", "VelGasStation"}, {"Grocer", "VelJewelry"}, {"", "VelJewelry"}};
    for (const Case& c : cases) {
        environment.set("CORVANTA_EDITION", c.environment);
        SetBusinessType();
        EXPECT_EQ(c.edition, GetSoftware()->GetEdition().toUtf8()) << c.environment;
        EXPECT_EQ(0, GetSoftware()->IsOrderFulfillment());
    }
    environment.set("CORVANTA_EDITION", "VelRestaurant");
    EXPECT_EQ(0, run([](TavrinMainFrame& frame) { EXPECT_EQ("VelRestaurant", frame.getTitle().toUtf8()); }));
    EXPECT_TRUE(std::filesystem::exists(data() / "VelRestaurant.ini"));
    EXPECT_TRUE(std::filesystem::exists(data() / "VelRestaurant.db"));
    EXPECT_EQ(0, GetSoftware()->IsOrderFulfillment());
    {
        // The temporary stream is closed at the end of the statement, so the next run reads the
        // added section.
        std::ofstream(data() / "VelRestaurant.ini", std::ios::app) << "[Installation]\r\nOrderFulfillment=Y\r\n";
    }
    EXPECT_EQ(0, run());
    EXPECT_EQ(1, GetSoftware()->IsOrderFulfillment());
}

// The search resumes behind the inserted text. That matters where the replacement contains what it
// replaces: "[Connection]" becoming " [Connection]" would otherwise be found again without end.
// The text searched for must not be empty.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST_F(StartupTest, EachSettingsFileStartsToTheLoginOrToItsBoxAndIsLeftAsItIs) {
    ASSERT_EQ(0, run());
    const std::string whole = settingsText();
    const std::string database = (data() / "VelJewelry.db").string();
    const std::string elsewhere = (home.root() / "elsewhere.db").string();
    // A whole copy under another name, so that the indented headers case can tell by the
    // connection string which file was opened. With the headers ignored, the path in the section
    // could not take effect.
    std::filesystem::copy_file(database, elsewhere);
    const std::string path = settingsFile().string();
    const std::string damaged = "The application settings file " + path +
                                " is damaged or cannot be read: it names no SqlDialect that this program knows "
                                "(SQLITE, MARIADB, SQLSERVER or DB2).\nThe file was left as it is and no database "
                                "was opened.";
    const std::string configure =
        "\nMake sure the application settings file " + path + " is configured with the correct database path/name";
    // Moved over to a server without its DatabaseName: that is said, with the file, before anything is tried.
    const std::string serverName = "The application settings file " + path +
                                   " connects to a MariaDB server (SqlDialect MARIADB), but its DatabaseName in "
                                   "section [Connection] is \"" + database +
                                   "\". A database name on the server is expected there (letters, digits and "
                                   "underscores, for example shop).\nThe file was left as it is and no database "
                                   "was opened.";
    // Only the dialect changes. DatabaseName still holds the path of the embedded database's file,
    // which is the mismatch that the expected box describes.
    const std::string onServer = replaced(whole, "SqlDialect=SQLITE", "SqlDialect=MARIADB");
    struct Case {
        const char* name;
        std::string text;
        std::string box;  // empty: the login card
    };
    const Case cases[] = {
        {"empty", "", damaged},
        {"cut in the key", "[CONNECTIONTYPE]\r\nRebuildDatabase=Y\r\nSqlDia", damaged},
        {"cut in the value", "[CONNECTIONTYPE]\r\nRebuildDatabase=Y\r\nSqlDialect=SQ", damaged},
        {"unknown dialect", replaced(whole, "SqlDialect=SQLITE", "SqlDialect=POSTGRESQL"), damaged},
        // Indented headers are headers still: the database they name is the one opened.
        {"indented headers",
         replaced(replaced(replaced(whole, "[CONNECTIONTYPE]", "  [CONNECTIONTYPE]"), "[Connection]", " [Connection]"),
                  database, elsewhere),
         ""},
        // A dialect reached through ODBC keeps its ODBC form: here the driver it names is not installed.
        {"known ODBC dialect", replaced(whole, "SqlDialect=SQLITE", "SqlDialect=SQLSERVER"),
         "Unknown ODBC driver: SQL Server" + configure},
        {"a server named by the embedded database's file", onServer, serverName},
        {"the same, its tables to be built", replaced(onServer, "RebuildDatabase=N", "RebuildDatabase=Y"), serverName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings(c.text);
        // Taken after the case's settings are written and before the run, so that the comparison
        // at the end covers the start-up alone.
        const std::set<std::string> before = dataNames();
        hl::ClearMessageBoxRecords();
        // Stays empty unless the login is reached, because only the look function fills it.
        std::string opened;
        EXPECT_EQ(0, run([&opened](TavrinMainFrame& frame) {
            EXPECT_EQ(u"Login", frame.GetCardPanel().getCurrentCardName().view());
            opened = getApplication().getDatabase()->GetConnectionString().toUtf8();
        }));
        if (c.box.empty()) {
            EXPECT_EQ(1, framesSeen);
            EXPECT_EQ("", boxes());
            // The indented headers case is the one without a box, so the copy is the only database
            // expected here.
            EXPECT_EQ(elsewhere, opened);
        } else {
            EXPECT_EQ(0, framesSeen);
            ASSERT_EQ(1u, hl::MessageBoxRecords().size()) << boxes();
            EXPECT_EQ(u"Connection Error", hl::MessageBoxRecords()[0].title);
            EXPECT_EQ(c.box, kelString(hl::MessageBoxRecords()[0].text).toUtf8());
            // Checked for the damaged files alone: with no known dialect, there must not even be a
            // database object.
            if (c.box == damaged) {
                EXPECT_EQ(nullptr, getApplication().getDatabase()) << "nothing opened on a guess";
            }
        }
        EXPECT_EQ(c.text, settingsText()) << "the settings file is left byte for byte as it was";
        EXPECT_EQ(before, dataNames()) << "no file made or removed";
    }
}

TEST_F(StartupTest, TheRealProgramEndsCleanlyAfterTheBox) {
    ASSERT_EQ(0, run());
    const std::string whole = settingsText();
    for (const std::string& text : {std::string(), replaced(whole, "SqlDialect=SQLITE", "SqlDialect=SQLSERVER")}) {
        SCOPED_TRACE(text.empty() ? "empty settings file" : "a server that cannot be reached");
        writeSettings(text);
        // Removes the output of the round before, so that the text searched below belongs to this
        // start.
        std::filesystem::remove(home.root() / "corvanta.out");
        auto program = startProgram();
        ASSERT_TRUE(program->started());
        EXPECT_EQ(0, program->exitCode(120)) << programOutput();
        const std::string output = programOutput();
        // The output is searched for sanitizer reports besides checking the exit code, so a report
        // fails the test even where the program still ends with 0.
        EXPECT_EQ(std::string::npos, output.find("AddressSanitizer")) << output;
        EXPECT_EQ(std::string::npos, output.find("runtime error")) << output;
        EXPECT_EQ(text, settingsText());
    }
}

// A first start of the real program in a data root of its own, killed after a delay or as soon as a
// file of the data folder appears; then the start-up, run here, as the next start. Runs in a child
// process of its own, so that rounds run side by side: it answers 0 when the next start reached the
// login without a box, found a whole database and left no save's sibling behind, and otherwise
// writes what went wrong into the root's "round.txt".
int StartupTest::nextStartAfterAKill(const std::filesystem::path& root, int64_t delay, const char* appears) {
    // Points both the program started here and the later run() at this round's root. As this is a
    // child process, the variable does not change for the test or for the other rounds.
    setenv("CORVANTA_HOME", root.c_str(), 1);
    const std::filesystem::path data = root / "Corvanta";
    {
        // The inner block sets the moment of the kill: its end destroys this object, and the
        // process with it, before the next start begins.
        corvanta::test::CorvantaProgram killed(CORVANTA_PROGRAM, "", root, {"CORVANTA_HEADLESS_STOP_WHEN_IDLE=1"});
        if (appears != nullptr) {
            // Polls without sleeping, to catch the moment when the file appears. The deadline
            // keeps a file that never comes from hanging the round; the program is then ended all
            // the same.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!std::filesystem::exists(data / appears) && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
        }
    }
    // The forked child inherits the records of the test process, and the boxes reported below must
    // be those of this start.
    hl::ClearMessageBoxRecords();
    bool login = false;
    std::string problems;
    if (run([&login](TavrinMainFrame& frame) {
            login = frame.GetCardPanel().getCurrentCardName().view() == u"Login";
        }) != 0 || !login)
        problems += "the next start did not reach the login: " + corvanta::test::messageBoxes() + "\n";
    // Opens the database by the round's own path. query() would look under the fixture's home,
    // which is not this root.
    kelDatabase database;
    if (!database.OpenConnectionString(text((data / "VelJewelry.db").string()))) problems += "no database\n";
    ReadOnlyCursor cursor;
    // The order matters: a row is fetched only from an open cursor, and a value read only from a
    // fetched row. A missing table, no active row or another version all count as not whole.
    if (!cursor.Open(database.GetNativeConnection(), connectionTypeSqlite,
                     text("SELECT VersionNo FROM DatabaseVersion WHERE isactive = 'Y'")) ||
        !cursor.FetchNext() || cursor.GetValueAt(0).view() != ProgramSchemaVersion().view())
        problems += "the database is not whole\n";
    // Matches a name with a leading dot that ends in a dot and exactly six letters or digits, such
    // as ".shop.ini.a1B2c3". "VelJewelry.ini" does not match.
    static const std::regex sibling("\\..+\\.[A-Za-z0-9]{6}");
    for (const auto& folder : {data, data / "images"})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (std::regex_match(entry.path().filename().string(), sibling))
                problems += "left behind: " + entry.path().string() + "\n";
    // Written on success too, and then empty. The parent can read it only from the disk, since the
    // child's memory is lost when it ends.
    std::ofstream(root / "round.txt") << problems;
    return problems.empty() ? 0 : 1;
}

TEST_F(StartupTest, AFirstStartKilledAtAnyMomentLeavesNothingOrAWholeInstallation) {
    constexpr int together = 4;
    // How long a first start of the real program takes here, with as many running side by side as the
    // rounds below do.
    const auto begin = std::chrono::steady_clock::now();
    {
        std::vector<std::unique_ptr<corvanta::test::CorvantaProgram>> whole;
        for (int i = 0; i < together; ++i) {
            const std::filesystem::path root = home.root() / ("whole" + std::to_string(i));
            std::filesystem::create_directories(root);
            whole.push_back(std::make_unique<corvanta::test::CorvantaProgram>(
                CORVANTA_PROGRAM, "", root, std::vector<std::string>{"CORVANTA_HEADLESS_STOP_WHEN_IDLE=1"}));
        }
        for (auto& program : whole) ASSERT_EQ(0, program->exitCode(120));
    }
    // Runs until the last of the side-by-side starts has ended, so the kills are spread over the
    // slowest of them.
    const int64_t span =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin).count();

    // Sixty kills spread over the whole first start, each at a random moment of its sixtieth of it, and
    // one as soon as each file that a first start makes appears.
    struct Round {
        // The rounds are made from brace lists in field order, {delay} or {0, file}, so the first
        // two fields must stay in this order.
        int64_t delay = 0;
        const char* appears = nullptr;
        pid_t child = 0;
        std::filesystem::path root = {};
    };
    std::vector<Round> rounds;
    constexpr int kills = 60;
    // Fresh on each run of the test and printed with a failure; together with the span it gives
    // the same delays again.
    const uint32_t seed = std::random_device()();
    std::mt19937 random(seed);
    // With a span of 1,200,000 us, round 0 draws from 0 to 20,000 and round 59 from 1,180,000 to
    // 1,200,000. Multiplying before dividing keeps the slices even, and the 64-bit span keeps the
    // product from overflowing.
    for (int i = 0; i < kills; ++i)
        rounds.push_back({std::uniform_int_distribution<int64_t>(span * i / kills, span * (i + 1) / kills)(random)});
    for (const char* file : {"images/ok.gif", "AppTheme.ini", "fieldcipher.key", "VelJewelry.db", "VelJewelry.ini"})
        rounds.push_back({0, file});

    for (size_t first = 0; first < rounds.size(); first += together) {
        // The 60 timed rounds and 5 file rounds make 65, which is 16 full groups and a last one of
        // a single round; the minimum cuts that group short.
        const size_t last = std::min(rounds.size(), first + together);
        for (size_t i = first; i < last; ++i) {
            Round& round = rounds[i];
            round.root = home.root() / ("round" + std::to_string(i));
            std::filesystem::create_directories(round.root);
            round.child = ::fork();
            // The child must leave through _exit: returning would take it on through the rest of
            // the test and the fixture's clean-up, on folders that the parent still uses.
            if (round.child == 0) ::_exit(nextStartAfterAKill(round.root, round.delay, round.appears));
            ASSERT_GT(round.child, 0);
        }
        for (size_t i = first; i < last; ++i) {
            const Round& round = rounds[i];
            int status = 0;
            ASSERT_EQ(round.child, ::waitpid(round.child, &status, 0));
            const std::string moment = round.appears ? std::string("as ") + round.appears + " appeared"
                                                     : std::to_string(round.delay) + " us into a first start of " +
                                                           std::to_string(span) + " us (seed " + std::to_string(seed) + ")";
            // A child that crashed has no exit status, so WIFEXITED is asked first. Its
            // "round.txt" may then be missing.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "killed " << moment << ": " << readFile(round.root / "round.txt");
        }
    }
}

TEST_F(StartupTest, AFirstStartSyncsAtMostFiveTimes) {
    const std::string trace = (home.root() / "syncs.txt").string();
    // The -f option follows threads and child processes too, and -E sets a variable for the traced
    // program. Leak detection is off because LeakSanitizer does not work under ptrace, which
    // strace uses.
    const int status = corvanta::test::runCommand(
        {"strace", "-f", "-qq", "-e", "trace=fsync,fdatasync", "-o", trace, "-E", "CORVANTA_DISPLAY=headless", "-E",
         "CORVANTA_HEADLESS_STOP_WHEN_IDLE=1", "-E", "ASAN_OPTIONS=detect_leaks=0", CORVANTA_PROGRAM});
    // Skips only when the program left no settings file, a sign that it never got going. A bad
    // status with the file present is a real failure, caught by the next assertion.
    if (status != 0 && !std::filesystem::exists(data() / "VelJewelry.ini"))
        GTEST_SKIP() << "strace cannot follow the program here (status " << status << ")";
    ASSERT_EQ(0, status);
    const std::string calls = readFile(trace);
    // The opening bracket makes each call count once: when strace splits a call over two lines,
    // the second reads "<... fsync resumed>" and does not match.
    const std::regex sync("(^|\\s)(fsync|fdatasync)\\(");
    const auto count = std::distance(std::sregex_iterator(calls.begin(), calls.end(), sync), std::sregex_iterator());
    EXPECT_LE(count, 5) << calls;
    // Whole: the next start finds its installation.
    EXPECT_EQ(0, run());
    EXPECT_EQ(1, framesSeen);
    EXPECT_EQ("", boxes());
}

// A start after one that found every shipped picture whole looks at none of them; a picture removed
// from the images folder is put back by the next start.
TEST_F(StartupTest, AStartLooksAtThePicturesOnlyWhenTheirFoldersChanged) {
    // Runs one traced start and returns its exit status with the number of picture paths in the
    // trace. Mentions are counted, not distinct pictures, so a picture touched by three calls
    // counts three times. The calls below share one home and depend on their order.
    auto lookedAt = [this](const char* trace) {
        const std::string file = (home.root() / trace).string();
        const int status = corvanta::test::runCommand(
            {"strace", "-f", "-qq", "-e", "trace=%file", "-o", file, "-E", "CORVANTA_DISPLAY=headless", "-E",
             "CORVANTA_HEADLESS_STOP_WHEN_IDLE=1", "-E", "ASAN_OPTIONS=detect_leaks=0", CORVANTA_PROGRAM});
        const std::string calls = readFile(file);
        const std::regex picture("/images/[A-Za-z0-9_]+\\.(gif|png|jpg|bmp|ico)");
        return std::make_pair(status, std::distance(std::sregex_iterator(calls.begin(), calls.end(), picture),
                                                    std::sregex_iterator()));
    };
    const auto first = lookedAt("first.txt");
    if (first.first != 0 && !std::filesystem::exists(data() / "VelJewelry.ini"))
        GTEST_SKIP() << "strace cannot follow the program here (status " << first.first << ")";
    ASSERT_EQ(first.first, 0);
    EXPECT_GT(first.second, 100) << "the first start copies every picture";
    EXPECT_GT(lookedAt("second.txt").second, 100) << "the second finds them whole";
    const auto third = lookedAt("third.txt");
    EXPECT_EQ(third.first, 0);
    EXPECT_LT(third.second, 20) << "the third looks at the pictures it shows, not every one shipped";
    std::filesystem::remove(data() / "images" / "ok.gif");
    // One missing picture makes the start look through the whole set again, not just at the one to
    // put back.
    EXPECT_GT(lookedAt("fourth.txt").second, 100);
    EXPECT_TRUE(std::filesystem::exists(data() / "images" / "ok.gif"));
}

} // namespace
