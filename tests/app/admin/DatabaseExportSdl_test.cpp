// The hidden key on the real program: corvanta under an X server of the test's own (Xvfb), with and
// without a window manager, input from xdotool. On the login screen Ctrl+F12 and Shift+F12 open
// nothing; Ctrl+Shift+F12 asks for an administrator; QWOLT and the default password open the export
// dialog, and choosing "SQLSERVER" (its first letter in the focused list) shows the installation's
// connection string: the settings file holds a long SqlServerPassword, and the text shown (in the
// fixed-pitch face of text fields) ends well inside its field, as the string without the password
// does; with the password it would run to the field's end.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/kelIniFile.h"
#include "core/kelString.h"
#include "support/CorvantaProgram.h"
#include "support/Programs.h"
#include "support/ScreenWindows.h"
#include "support/TempHome.h"
#include "support/XDisplay.h"

namespace {

using corvanta::test::runCommand;
using corvanta::test::ScreenWindows;
using corvanta::test::waitFor;
using Rgb = corvanta::test::XScreenshot::Rgb;
using Shot = corvanta::test::XScreenshot;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Where two screens differ.
struct Box {
    int count = 0;
    int left = 1024, top = 768, right = -1, bottom = -1;
};
Box differences(const Shot& a, const Shot& b, int top = 0, int bottom = 768) {
    Box box;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 1024; ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            ++box.count;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    return box;
}

class ExportKeyOnXTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_EQ("", xvfb.start("1024x768x24"));
        setenv("DISPLAY", xvfb.display.c_str(), 1);
        if (GetParam()) {
            std::filesystem::create_directories(home.root() / "openbox");
            ASSERT_EQ("", openbox.start(xvfb.display, (home.root() / "openbox").string()));
        }
    }
    std::filesystem::path data() const { return home.root() / "Corvanta"; }
    bool shoot(Shot& shot, const char* name) { return shot.take(xvfb.display, (home.root() / name).string()); }
    // The login card is white around its form.
    bool loginCardShown() { return shoot(screen, "screen.xwd") && screen.pixel(6, 384) == Rgb{255, 255, 255}; }
    static void keys(std::initializer_list<const char*> names) {
        for (const char* name : names) EXPECT_EQ(0, runCommand({"xdotool", "key", name}));
    }
    static void type(const std::string& text) { EXPECT_EQ(0, runCommand({"xdotool", "type", "--delay", "60", text})); }
    // Waits until the screen has settled on something that differs from the reference by more than
    // the given count of pixels; the settled screen is in `shot`.
    bool settlesAwayFrom(const Shot& reference, Shot& shot, int pixels, const char* name) {
        Shot previous;
        return waitFor([&] {
            if (!shoot(shot, name) || differences(reference, shot).count <= pixels) return false;
            const bool settled = previous.pixel(0, 0).r >= 0 && differences(previous, shot).count == 0;
            previous = shot;
            return settled;
        }, 30);
    }

    corvanta::test::TempHome home;
    corvanta::test::XvfbServer xvfb;
    corvanta::test::OpenboxSession openbox;
    Shot screen;
};

TEST_P(ExportKeyOnXTest, OnlyCtrlShiftF12AsksForAnAdministratorAndSqlServerShowsNoPassword) {
    {
        // The first start builds the shop and writes the settings file with the installation's values.
        corvanta::test::CorvantaProgram first(CORVANTA_PROGRAM, xvfb.display, home.root());
        ASSERT_TRUE(waitFor([&] { return loginCardShown(); })) << readFile(home.root() / "corvanta.out");
        first.stop();
    }
    const std::string password(60, 'W');
    {
        kelIniFile settings;
        const kelString path = kelString::fromUtf8((data() / "VelJewelry.ini").string());
        ASSERT_TRUE(settings.load(path));
        EXPECT_EQ("(local)", settings.getValue(u"DatabaseExport", u"SqlServerDataSource").toUtf8());
        EXPECT_EQ("sa", settings.getValue(u"DatabaseExport", u"SqlServerUserId").toUtf8());
        // Short names, so that the string without its password fits its field with room to spare.
        settings.setValue(u"DatabaseExport", u"SqlServerDataSource", u"D");
        settings.setValue(u"DatabaseExport", u"SqlServerUserId", u"u");
        settings.setValue(u"DatabaseExport", u"SqlServerPassword", kelString::fromUtf8(password));
        ASSERT_TRUE(settings.saveAs(path, true));
    }
    corvanta::test::CorvantaProgram corvanta(CORVANTA_PROGRAM, xvfb.display, home.root());
    ASSERT_TRUE(waitFor([&] { return loginCardShown(); })) << readFile(home.root() / "corvanta.out");
    Shot login;
    ASSERT_TRUE(login.takeStill(xvfb.display, (home.root() / "login.xwd").string()));
    ASSERT_TRUE(ScreenWindows::focused(ScreenWindows::named("VelJewelry")));
    const size_t windowsAtLogin = ScreenWindows::windows().size();

    // The single modifiers open nothing: the letters typed after them show in the password field (so
    // the program has taken the keys before them) and no window has opened; rubbed out again, they
    // leave the card as it was.
    keys({"ctrl+F12", "shift+F12"});
    type("xxxxxxxxxx");
    Shot after;
    ASSERT_TRUE(waitFor([&] { return shoot(after, "typed.xwd") && differences(login, after).count > 120; }, 30))
        << "the letters typed show";
    EXPECT_EQ(ScreenWindows::windows().size(), windowsAtLogin) << "no window opened";
    for (int i = 0; i < 10; ++i) keys({"BackSpace"});
    EXPECT_TRUE(waitFor([&] { return shoot(after, "after-single-modifiers.xwd") && differences(login, after).count < 120; },
                        30))
        << "only a blinking caret may differ";

    ASSERT_FALSE(ScreenWindows::opens([] { keys({"ctrl+shift+F12"}); }).id.empty());
    Shot question;
    ASSERT_TRUE(settlesAwayFrom(login, question, 2000, "question.xwd")) << "the administrator's name is asked";
    ASSERT_FALSE(ScreenWindows::opens([] {
                     type("QWOLT");
                     keys({"Return"});
                 }).id.empty())
        << "the administrator's password is asked";
    ASSERT_FALSE(ScreenWindows::opens([] {
                     type("QWOLT");
                     keys({"Return"});
                 }).id.empty())
        << "the export dialog";
    Shot dialog;
    ASSERT_TRUE(settlesAwayFrom(question, dialog, 2000, "dialog.xwd")) << "the export dialog";
    const Box window = differences(login, dialog);
    EXPECT_GT(window.right - window.left, 580) << "a dialog 600 pixels wide";

    keys({"S"});
    Shot chosen;
    ASSERT_TRUE(settlesAwayFrom(dialog, chosen, 500, "sqlserver.xwd")) << "SQLSERVER chosen";
    // What the choice wrote: the type, the system database and, widest, the connection string, which
    // ends far inside the dialog; with the 60-character password it would run to the field's end.
    const Box text = differences(dialog, chosen, window.top, window.bottom + 1);
    EXPECT_GT(text.right - text.left, 300) << "a connection string is shown";
    EXPECT_LT(text.right, window.right - 40) << "no password in it: the text ends at " << text.right
                                             << ", the dialog at " << window.right;
    corvanta.stop();
}

INSTANTIATE_TEST_SUITE_P(Desktop, ExportKeyOnXTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WithOpenbox") : std::string("WithoutWindowManager");
                         });

} // namespace
