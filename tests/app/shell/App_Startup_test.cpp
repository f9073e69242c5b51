// The start-up, run in the test's process on the headless display: the first start (settings, schema,
// version, theme, images), the rebuild request, the "Connection Error" box, and the edition and
// order-fulfilment settings.
#include "app/shell/App_Startup.h"
#include "app/shell/TavrinMainFrame.h"
#include "ShellFixture.h"
#include "core/kelIniFile.h"
#include "gui/platform/kelToolBar.h"

using namespace shelltest;

namespace {

class StartupTest : public corvanta::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        installControlsLayer();
        environment.unset("CORVANTA_EDITION");
        SetInstallationFilesFolder(text(std::string(CORVANTA_TESTS_DIR) + "/../assets"));
        hl::ClearMessageBoxRecords();
    }
    void TearDown() override {
        SetInstallationFilesFolder(kelString());
        if (getApplication().getDatabase()) getApplication().getDatabase()->Close();
        ScreenTest::TearDown();
    }
    // Runs the program; look runs once the main frame's loop is idle, then the program is ended.
    int run(std::function<void(TavrinMainFrame&)> look = nullptr) {
        framesSeen = 0;
        then([this, look] {
            auto* frame = dynamic_cast<TavrinMainFrame*>(getApplication().getMainWindow());
            if (frame == nullptr) return;
            ++framesSeen;
            if (look) look(*frame);
            getApplication().closeAllWindows();
        });
        const int result = wWinMain(nullptr, nullptr, nullptr, 0);
        steps.clear();
        return result;
    }
    std::filesystem::path data() const { return home.root() / "Corvanta"; }
    kelString setting(const char16_t* section, const char16_t* key, const char* file = "VelJewelry.ini") {
        kelIniFile settings;
        settings.load(text((data() / file).string()));
        return settings.getValue(section, key);
    }
    void setSetting(const char16_t* section, const char16_t* key, const char16_t* value) {
        kelIniFile settings;
        ASSERT_TRUE(settings.load(text((data() / "VelJewelry.ini").string())));
        settings.setValue(section, key, value);
        ASSERT_TRUE(settings.saveAs(text((data() / "VelJewelry.ini").string()), true));
    }
    // A statement on the program's database file while the program is not running.
    std::string query(const char* sql) {
        kelDatabase database;
        if (!database.OpenConnectionString(text((data() / "VelJewelry.db").string()))) return "<cannot open>";
        ReadOnlyCursor cursor;
        if (!cursor.Open(database.GetNativeConnection(), connectionTypeSqlite, text(sql))) return "<error>";
        return cursor.FetchNext() ? cursor.GetValueAt(0).toUtf8() : "<none>";
    }

    static std::string boxes() { return corvanta::test::messageBoxes(); }

    corvanta::test::TempHome home;
    corvanta::test::HookGuard<ShellHooks> shellHookGuard{shellHooks()};
    int framesSeen = 0;
};

TEST_F(StartupTest, AFirstStartBuildsItsSchemaAndGreetsWithTheLoginCard) {
    EXPECT_EQ(0, run([](TavrinMainFrame& frame) {
        EXPECT_EQ(u"Login", frame.GetCardPanel().getCurrentCardName().view());
        EXPECT_EQ("QWOLT", frame.GetLoginPanel().GetUserNameField().getText().toUtf8());
    }));
    EXPECT_EQ(1, framesSeen);
    // No outdated-database warning: the new database was built and stamped before the frame opened.
    EXPECT_EQ("", boxes());
    EXPECT_EQ("N", setting(u"CONNECTIONTYPE", u"RebuildDatabase").toUtf8());
    EXPECT_EQ("SQLITE", setting(u"CONNECTIONTYPE", u"SqlDialect").toUtf8());
    EXPECT_EQ("2.0", query("SELECT VersionNo FROM DatabaseVersion WHERE isactive = 'Y'"));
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
    EXPECT_EQ("1", query("SELECT COUNT(*) FROM DatabaseVersion"));
    EXPECT_EQ("", boxes());
}

TEST_F(StartupTest, ARebuildRequestOfYOrTrueBuildsOnceAndIsCleared) {
    ASSERT_EQ(0, run());
    struct Case {
        const char16_t* request;
        bool builds;
    } cases[] = {{u"true", true}, {u"Y", true}, {u"TRUE", true}, {u"N", false}, {u"yes", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kelString(c.request).toUtf8());
        {
            kelDatabase database;
            ASSERT_EQ(1, database.OpenConnectionString(text((data() / "VelJewelry.db").string())));
            ASSERT_EQ(1, database.Execute(kelString(u"DROP TABLE Supplier")));
        }
        setSetting(u"CONNECTIONTYPE", u"RebuildDatabase", c.request);
        EXPECT_EQ(0, run());
        EXPECT_EQ(1, framesSeen);
        EXPECT_EQ(c.builds ? "0" : "<error>", query("SELECT COUNT(*) FROM Supplier"));
        EXPECT_EQ(c.builds ? "N" : kelString(c.request).toUtf8(), setting(u"CONNECTIONTYPE", u"RebuildDatabase").toUtf8());
        if (!c.builds) {
            kelDatabase database;
            ASSERT_EQ(1, database.OpenConnectionString(text((data() / "VelJewelry.db").string())));
            ASSERT_EQ(1, BuildDatabaseTables(database));
        }
    }
    EXPECT_EQ("", boxes());
}

TEST_F(StartupTest, ADatabaseThatCannotBeOpenedEndsTheProgramAfterOneBox) {
    ASSERT_EQ(0, run());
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
    ASSERT_GE(textShown.size(), ending.size());
    EXPECT_EQ(ending, textShown.substr(textShown.size() - ending.size())) << textShown;
    // A damaged DatabaseName never leads to a new, empty database.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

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
        std::ofstream(data() / "VelRestaurant.ini", std::ios::app) << "[Installation]\r\nOrderFulfillment=Y\r\n";
    }
    EXPECT_EQ(0, run());
    EXPECT_EQ(1, GetSoftware()->IsOrderFulfillment());
}

} // namespace
