// The employee editor on a real display, and the new employees at the real program's login: under an
// X server of the test's own (Xvfb), with and without a window manager, the corvanta program's first
// start makes the installation; a small program (programs/EmployeeEditorProgram.cpp) opens
// EmployeeDialog on it over the SDL window layer, and xdotool types two employees as an administrator
// would: "Nora Quinn" with the user name "nora", a password and "Void Orders" ticked, saved with
// "Save"; "Omar Pike" with only the names and "Void Orders", saved with "Save and Close". SQLite then
// holds both with their permission rows and seven schedule rows each; corvanta logs Nora in with her
// password and Omar (user name OPike, made from his names) with the default employee password, and the
// rights a login loads for them are "Void Orders" alone, with no discount.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/sale/RealDisplayProgram.h"
#include "app/shell/UserCredentials.h"
#include "app/shell/UserRights.h"
#include "core/kelUserRights.h"
#include "db/DatabaseHooks.h"
#include "db/kelDatabase.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"
#include "support/CorvantaProgram.h"
#include "support/HookGuard.h"
#include "support/ScreenWindows.h"
#include "support/StoredValues.h"
#include "support/TempHome.h"
#include "support/XDisplay.h"

using namespace realdisplay;

namespace {

using corvanta::test::ScreenWindows;
using corvanta::test::waitFor;
using Rgb = XScreenshot::Rgb;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text as the login's last-user file holds it (UTF-16, little end first).
std::string utf16(const std::string& ascii) {
    std::string out;
    for (char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

// The first value of a query on the shop's database, as text.
std::string scalar(kelDatabase& db, const char16_t* sql) { return corvanta::test::scalar(db, kelString(sql)).toUtf8(); }

class EmployeeEditorOnRealDisplay : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_EQ(xvfb.start("1280x1024x24"), "");
        const char* before = std::getenv("DISPLAY");
        hadDisplay = before != nullptr;
        displayBefore = before ? before : "";
        setenv("DISPLAY", xvfb.display.c_str(), 1);
        if (GetParam()) {
            std::filesystem::create_directories(home.root() / "openbox");
            ASSERT_EQ(openbox.start(xvfb.display, (home.root() / "openbox").string()), "");
        }
    }
    void TearDown() override { hadDisplay ? setenv("DISPLAY", displayBefore.c_str(), 1) : unsetenv("DISPLAY"); }

    std::filesystem::path data() const { return home.root() / "Corvanta"; }
    bool shoot() { return screen.take(xvfb.display, (home.root() / "screen.xwd").string()); }
    // The login card is white around its form; the other cards have the theme's grey at both edges.
    bool loginCardShown() { return shoot() && screen.pixel(6, 512) == Rgb{255, 255, 255}; }
    bool mainCardShown() {
        if (!shoot()) return false;
        const Rgb side = screen.pixel(6, 512);
        return side.r >= 0 && side != Rgb{255, 255, 255} && side == screen.pixel(1273, 512);
    }
    static void keys(std::initializer_list<const char*> names) {
        for (const char* name : names) EXPECT_TRUE(xdotool({"key", name}));
    }
    static void type(const std::string& text) { EXPECT_TRUE(xdotool({"type", "--delay", "50", text})); }

    // The real program logs the user in: the user name typed over the proposed one, the password, Enter.
    // 1 once the login wrote its last-user file and the main card shows.
    bool logInOnTheRealProgram(const std::string& user, const std::string& password) {
        corvanta::test::CorvantaProgram corvanta(CORVANTA_PROGRAM, xvfb.display, home.root());
        if (!corvanta.started() || !waitFor([&] { return loginCardShown(); }, 60)) return false;
        if (!ScreenWindows::focused(ScreenWindows::named("VelJewelry"))) return false;
        // The password field has the focus; the user name field stands before it.
        keys({"shift+Tab", "End", "shift+Home", "Delete"});
        type(user);
        keys({"Tab"});
        type(password);
        // The warning about the setup a fresh shop lacks (tax rates, payment methods) stands over the
        // main card; Enter takes it away.
        const bool warned = !ScreenWindows::opens([] { keys({"Return"}); }).id.empty();
        const bool loggedIn =
            waitFor([&] { return readFile(data() / "defaultuser.dat") == utf16(user); }, 30);
        if (warned) keys({"Return"});
        const bool mainShown = loggedIn && warned && waitFor([&] { return mainCardShown(); }, 30);
        corvanta.stop();
        return mainShown;
    }

    corvanta::test::TempHome home;
    corvanta::test::XvfbServer xvfb;
    corvanta::test::OpenboxSession openbox;
    XScreenshot screen;
    std::string displayBefore;
    bool hadDisplay = false;
};

TEST_P(EmployeeEditorOnRealDisplay, EmployeesTypedInTheEditorLogInToTheRealProgram) {
    // The first start builds the schema and writes the settings file (the default employee password
    // among them) before its login card shows.
    {
        corvanta::test::CorvantaProgram corvanta(CORVANTA_PROGRAM, xvfb.display, home.root());
        ASSERT_TRUE(corvanta.started());
        ASSERT_TRUE(waitFor([&] { return loginCardShown() && std::filesystem::exists(data() / "VelJewelry.ini"); }))
            << readFile(home.root() / "corvanta.out");
        corvanta.stop();
    }

    const std::string layoutFile = (home.root() / "layout.txt").string();
    const std::string output = (home.root() / "editor.txt").string();
    Program editor;
    ASSERT_TRUE(editor.start({CORVANTA_EMPLOYEE_EDITOR, data().string(), layoutFile},
                             sdlProgramSettings(xvfb.display, home.root().string()), output));
    Layout layout;
    auto until = [&](const std::function<bool(const Layout&)>& ready, int seconds = 15) {
        return waitForLayout(editor, layoutFile, layout, ready, seconds);
    };
    auto state = [&] {
        return std::string(editor.running() ? "the editor runs" : "the editor ended") + "; its errors: " +
               readFile(output + ".err");
    };
    auto firstName = [](const Layout& l) { return l.texts.count("firstNameText") ? l.texts.at("firstNameText") : "?"; };
    auto typeInto = [&](const char* field, const std::string& text) {
        ASSERT_TRUE(clickOn(layout.boxes[field]));
        type(text);
    };
    const auto dark = [](Rgb c) { return c.r >= 0 && c.r < 90 && c.g < 90 && c.b < 90; };

    ASSERT_TRUE(until([](const Layout& l) { return l.shown("firstName") && l.shown("voidOrders"); }))
        << "the editor opens; " << state();
    EXPECT_EQ(layout.texts["active"], "Employee Setup");
    ASSERT_TRUE(screen.takeStill(xvfb.display, (home.root() / "screen.xwd").string()));
    const int unticked = countPixels(screen, layout.boxes["voidOrders"], dark);

    // Nora: names, user name, password and "Void Orders"; "Save" keeps the editor open on an empty form.
    typeInto("firstName", "Nora");
    ASSERT_TRUE(until([&](const Layout& l) { return firstName(l) == "Nora"; })) << firstName(layout);
    typeInto("lastName", "Quinn");
    typeInto("userName", "nora");
    typeInto("password", "Tulip7");
    ASSERT_TRUE(clickOn(layout.boxes["voidOrders"]));
    EXPECT_TRUE(waitFor([&] { return shoot() && countPixels(screen, layout.boxes["voidOrders"], dark) > unticked + 10; },
                        15))
        << "the line shows its tick";
    ASSERT_TRUE(clickOn(layout.boxes["save"]));
    ASSERT_TRUE(until([&](const Layout& l) { return firstName(l).empty(); })) << "the form starts again; " << state();
    ASSERT_TRUE(screen.takeStill(xvfb.display, (home.root() / "screen.xwd").string()));
    EXPECT_LT(countPixels(screen, layout.boxes["voidOrders"], dark), unticked + 10) << "a new employee has no rights";

    // Omar: the names and "Void Orders" only; "Save and Close" ends the editor.
    typeInto("firstName", "Omar");
    ASSERT_TRUE(until([&](const Layout& l) { return firstName(l) == "Omar"; })) << firstName(layout);
    typeInto("lastName", "Pike");
    ASSERT_TRUE(clickOn(layout.boxes["voidOrders"]));
    ASSERT_TRUE(clickOn(layout.boxes["saveAndClose"]));
    ASSERT_EQ(editor.wait(std::chrono::seconds(30)), 0) << state();
    EXPECT_EQ(readFile(output), "result=1\n");

    {
        kelDatabase db;
        db.SetConnectionType(connectionTypeSqlite);
        ASSERT_EQ(db.Open(kelString::fromUtf8((data() / "VelJewelry.db").string()), {}, {}, 0, {}, {}, 0), 1);
        EXPECT_EQ(scalar(db, u"SELECT group_concat(FirstName || ' ' || LastName || ' ' || UserName, ', ') FROM "
                             u"(SELECT * FROM Employee ORDER BY NativeID)"),
                  "Nora Quinn nora, Omar Pike OPike");
        EXPECT_EQ(scalar(db, u"SELECT COUNT(*) FROM EmployeePermissions WHERE VoidOrders = 'Y' AND ViewOrders = 'N' "
                             u"AND IsAdministrator = 'N' AND DiscountOrders = 'N'"),
                  "2");
        EXPECT_EQ(scalar(db, u"SELECT COUNT(*) FROM EmployeeSchedule"), "14");
        EXPECT_EQ(scalar(db, u"SELECT COUNT(DISTINCT EmployeeID || DayNumber) FROM EmployeeSchedule"), "14");

        // The rights the login loads for each, from the same database.
        corvanta::test::HookGuard<DatabaseHooks> hooks{databaseHooks()};
        databaseHooks().applicationDatabase = [&db]() -> IDatabase* { return &db; };
        for (const auto& [user, password] : {std::pair{u"nora", u"Tulip7"}, {u"OPike", u"kiberton"}}) {
            SCOPED_TRACE(kelString(user).toUtf8());
            Employee employee;
            kelUserRights rights;
            ASSERT_EQ(VerifyUserCredentials(user, password, employee, rights), 1);
            LoadUserRights(employee, rights);
            for (int32_t i = 0; i < EmployeePermissions::rightCount; ++i)
                EXPECT_EQ(EmployeePermissions::HasRight(rights, EmployeePermissions::RightAt(i)),
                          EmployeePermissions::RightName(i).equalsIgnoreCase(u"VoidOrders") ? 1 : 0)
                    << EmployeePermissions::RightName(i).toUtf8();
            EXPECT_EQ(rights.maxDiscountPercent, 0.0);
        }
        db.Close();
    }

    EXPECT_TRUE(logInOnTheRealProgram("nora", "Tulip7")) << readFile(home.root() / "corvanta.out");
    EXPECT_TRUE(logInOnTheRealProgram("OPike", "kiberton")) << readFile(home.root() / "corvanta.out");
}

INSTANTIATE_TEST_SUITE_P(Desktop, EmployeeEditorOnRealDisplay, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WithOpenbox") : std::string("WithoutWindowManager");
                         });

} // namespace
