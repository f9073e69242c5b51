// The real program on a real display: the corvanta binary under an X server of the test's own (Xvfb),
// with and without a window manager, a fresh data root, and input from xdotool. The first start builds
// its schema and shows the login card; QWOLT logs in with the default password and the screen shows
// the "Main" card, whose "System Administration" shows the administration card and its "Exit
// Administration" the "Main" card again; the second start proposes QWOLT, a wrong password brings the
// error box and changes no file, and the Exit button ends the program with exit code 0.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/kelString.h"
#include "db/ReadOnlyCursor.h"
#include "db/kelDatabase.h"
#include "records/SchemaBuild.h"
#include "support/EnvironmentGuard.h"
#include "support/CorvantaProgram.h"
#include "support/Programs.h"
#include "support/ScreenWindows.h"
#include "support/TempHome.h"
#include "support/XDisplay.h"

namespace {

using corvanta::test::runCommand;
using corvanta::test::ScreenWindows;
using Rgb = corvanta::test::XScreenshot::Rgb;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file of the data folder with its contents, the log aside.
std::map<std::string, std::string> dataFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename().string().find("Log") == std::string::npos)
            files[entry.path().string()] = readFile(entry.path());
    return files;
}

using corvanta::test::waitFor;

// The program, started without a shell with the test's environment.
class Program : public corvanta::test::CorvantaProgram {
public:
    Program(const std::string& display, const std::filesystem::path& home)
        : CorvantaProgram(CORVANTA_PROGRAM, display, home) {}
};

class CorvantaOnXTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        const std::string problem = xvfb.start("1024x768x24");
        ASSERT_EQ("", problem);
        environment.set("DISPLAY", xvfb.display);
        if (GetParam()) {
            std::filesystem::create_directories(home.root() / "openbox");
            ASSERT_EQ("", openbox.start(xvfb.display, (home.root() / "openbox").string()));
        }
    }
    std::filesystem::path data() const { return home.root() / "Corvanta"; }
    bool shoot(const char* name) { return screen.take(xvfb.display, (home.root() / name).string()); }
    // The login card is white around its form; every other card has the theme's grey there.
    bool loginCardShown() { return shoot("screen.xwd") && screen.pixel(6, 384) == Rgb{255, 255, 255}; }
    bool mainCardShown() {
        if (!shoot("screen.xwd")) return false;
        // Both edges of the card have the theme's grey, whatever home panel the dashboard shows.
        const Rgb side = screen.pixel(6, 384), otherSide = screen.pixel(1020, 384);
        return side.r >= 0 && side != Rgb{255, 255, 255} && side == otherSide;
    }
    // What differs from the card's background in the lower right part of the screen: the dashboard
    // has its lists there, the administration card nothing but "Exit Administration".
    struct Spot {
        int count = 0;
        int left = 1024, top = 768, right = -1, bottom = -1;
    };
    Spot lowerRight() {
        Spot spot;
        if (!shoot("screen.xwd")) return spot;
        const Rgb background = screen.pixel(6, 384);
        for (int y = 400; y < 741; ++y)
            for (int x = 560; x < 1016; ++x) {
                if (screen.pixel(x, y) == background) continue;
                ++spot.count;
                spot.left = std::min(spot.left, x);
                spot.top = std::min(spot.top, y);
                spot.right = std::max(spot.right, x);
                spot.bottom = std::max(spot.bottom, y);
            }
        return spot;
    }
    int differingPixels(const corvanta::test::XScreenshot& other) const {
        int count = 0;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) count += screen.pixel(x, y) == other.pixel(x, y) ? 0 : 1;
        return count;
    }
    std::string versionStamp() {
        kelDatabase database;
        if (!database.OpenConnectionString(kelString::fromUtf8((data() / "VelJewelry.db").string()))) return "<none>";
        ReadOnlyCursor cursor;
        if (!cursor.Open(database.GetNativeConnection(), connectionTypeSqlite,
                         kelString(u"SELECT VersionNo FROM DatabaseVersion WHERE isactive = 'Y'")) ||
            !cursor.FetchNext())
            return "<none>";
        return cursor.GetValueAt(0).toUtf8();
    }
    static void keys(std::vector<std::string> names) {
        for (const std::string& name : names) EXPECT_EQ(0, runCommand({"xdotool", "key", name}));
    }
    static void type(const std::string& text) { EXPECT_EQ(0, runCommand({"xdotool", "type", "--delay", "60", text})); }
    static void click(int x, int y) {
        EXPECT_EQ(0, runCommand({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"}));
    }

    corvanta::test::EnvironmentGuard environment;
    corvanta::test::TempHome home;
    corvanta::test::XvfbServer xvfb;
    corvanta::test::OpenboxSession openbox;
    corvanta::test::XScreenshot screen;
};

TEST_P(CorvantaOnXTest, FirstStartLoginThenASecondStartEndsWithExit) {
    corvanta::test::XScreenshot firstLogin;
    {
        Program corvanta(xvfb.display, home.root());
        ASSERT_TRUE(corvanta.started());
        ASSERT_TRUE(waitFor([&] { return loginCardShown(); })) << readFile(home.root() / "corvanta.out");
        // Once the form has painted its last bits.
        ASSERT_TRUE(firstLogin.takeStill(xvfb.display, (home.root() / "first-login.xwd").string()));
        EXPECT_EQ(ProgramSchemaVersion().toUtf8(), versionStamp());
        const corvanta::test::ScreenWindow frame = ScreenWindows::named("VelJewelry");
        ASSERT_TRUE(ScreenWindows::focused(frame));
        // The password field has the focus; the proposed user name is QWOLT.
        // A fresh database has no tax rates, payment methods or products: the dashboard's warning
        // about them stands over the form first, and Enter takes it away.
        EXPECT_FALSE(ScreenWindows::opens([] {
                         type("QWOLT");
                         keys({"Return"});
                     }).id.empty());
        EXPECT_TRUE(waitFor([&] { return shoot("setup.xwd") && differingPixels(firstLogin) > 2000; }, 30));
        keys({"Return"});
        EXPECT_TRUE(waitFor([&] { return mainCardShown(); }, 30));
        EXPECT_EQ(std::string("Q\0W\0O\0L\0T\0", 10), readFile(data() / "defaultuser.dat"));
        // "System Administration", the toolbar's first entry (below the menu bar and a title bar, if
        // any), shows the administration card, a grid of buttons unlike the dashboard everywhere;
        // "Exit Administration", its lowest and rightmost button, leads back to the dashboard as it was.
        EXPECT_TRUE(waitFor([&] { return lowerRight().count > 60000; }, 30)) << "the dashboard's lists";
        corvanta::test::XScreenshot dashboard;
        ASSERT_TRUE(dashboard.take(xvfb.display, (home.root() / "dashboard.xwd").string()));
        click(100, 60);
        EXPECT_TRUE(waitFor([&] { return shoot("administration.xwd") && differingPixels(dashboard) > 100000; }, 30))
            << "the administration card";
        // The card painted whole.
        ASSERT_TRUE(screen.takeStill(xvfb.display, (home.root() / "administration.xwd").string()));
        const Spot buttons = lowerRight();
        ASSERT_GT(buttons.count, 0);
        click(buttons.right - 50, buttons.bottom - 20);
        EXPECT_TRUE(waitFor([&] { return shoot("back.xwd") && differingPixels(dashboard) < 2000; }, 30))
            << "back on the dashboard";
        corvanta.stop();
    }
    {
        Program corvanta(xvfb.display, home.root());
        ASSERT_TRUE(waitFor([&] { return loginCardShown(); }));
        ASSERT_TRUE(screen.takeStill(xvfb.display, (home.root() / "second-login.xwd").string()));
        const corvanta::test::ScreenWindow frame = ScreenWindows::named("VelJewelry");
        ASSERT_TRUE(ScreenWindows::focused(frame));
        // QWOLT stands in the user name field as at the first start (a blinking caret may differ).
        EXPECT_LT(differingPixels(firstLogin), 120);
        const auto before = dataFiles(data());
        const corvanta::test::ScreenWindow box = ScreenWindows::opens([] {
            type("wrong");
            keys({"Return"});
        });
        ASSERT_FALSE(box.id.empty());
        // The error box stands over the form.
        EXPECT_TRUE(waitFor([&] { return shoot("box.xwd") && differingPixels(firstLogin) > 2000; }, 20));
        EXPECT_EQ(before, dataFiles(data()));
        // The box goes with Enter; the focus is back in the password field, two steps before Exit.
        keys({"Return"});
        ASSERT_TRUE(ScreenWindows::closed(box));
        ASSERT_TRUE(ScreenWindows::focused(frame));
        keys({"Tab", "Tab", "space"});
        EXPECT_EQ(0, corvanta.exitCode(30)) << readFile(home.root() / "corvanta.out");
        EXPECT_EQ(before, dataFiles(data()));
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, CorvantaOnXTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WithOpenbox") : std::string("WithoutWindowManager");
                         });

} // namespace
