// The fixture of the end-to-end tests that drive the real corvanta program on an X server of the
// test's own (Xvfb, 1280 x 800), with and without a window manager (openbox) as the test's parameter:
// the program's visible windows found by title or size, points clicked relative to the window they
// belong to (so that a window manager's frames move nothing), keys and text through xdotool, pixels
// of the screen, and the rows of a query on the shop's database. Each wait is bounded by time.
//
// The shop's data lives in the SQLite file that the program's first start makes, or (StationOnXTest
// with Engine::mariaDb) in a fresh database on the MariaDB server of the test run, which a settings
// file written before the start names as a shop's station is pointed at its server.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/kelString.h"
#include "db/ReadOnlyCursor.h"
#include "db/kelDatabase.h"
#include "support/CorvantaProgram.h"
#include "support/EnvironmentGuard.h"
#include "support/MariaDbTestServer.h"
#include "support/Programs.h"
#include "support/ScreenWindows.h"
#include "support/TempHome.h"
#include "support/XDisplay.h"

namespace frametest {

using corvanta::test::runCommand;
using corvanta::test::runCommandOutput;
using corvanta::test::waitFor;
using Rgb = corvanta::test::XScreenshot::Rgb;

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One visible top-level window of the program.
using Window = corvanta::test::ScreenWindow;

class ProgramOnX : public ::testing::Test {
protected:
    virtual bool withOpenbox() const = 0;

    void SetUp() override {
        ASSERT_EQ("", xvfb.start("1280x800x24"));
        environment.set("DISPLAY", xvfb.display);
        if (withOpenbox()) {
            std::filesystem::create_directories(home.root() / "openbox");
            ASSERT_EQ("", openbox.start(xvfb.display, (home.root() / "openbox").string()));
        }
    }
    void TearDown() override {
        if (serverDatabase.empty()) return;
        kelDatabase database;
        if (openServer(database)) database.Execute(kelString::fromUtf8("DROP DATABASE " + serverDatabase));
    }

    // Points the edition's station at a database of its own on the MariaDB server of the run (skips the
    // test without one), before the program's first start: its settings file names the server and asks
    // for the tables to be built, as a shop's new station is set up by hand.
    void placeOnServer(const char* edition = "VelRetail") {
        std::string problem;
        serverPort = corvanta::test::MariaDbTestServer::shared(problem);
        if (serverPort == 0) FAIL() << "no MariaDB server for the test: " << problem;
        static int counter = 0;
        serverDatabase = "shop_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
        std::filesystem::create_directories(data());
        std::ofstream(data() / (std::string(edition) + ".ini"))
            << "[CONNECTIONTYPE]\nSqlDialect=MARIADB\nRebuildDatabase=Y\n"
            << "[Connection]\nDatabaseName=" << serverDatabase << "\nServer=127.0.0.1\nPort=" << serverPort
            << "\nUserName=root\n";
    }
    bool onServer() const { return !serverDatabase.empty(); }

    std::filesystem::path data() const { return home.root() / "Corvanta"; }
    std::string output() const { return readFile(home.root() / "corvanta.out"); }

    static std::vector<Window> windows() { return corvanta::test::ScreenWindows::windows(); }
    // The titles of the windows on the screen now, for a failure's message.
    static std::string shownTitles() {
        std::string titles = "windows shown:";
        for (const Window& w : windows()) titles += " \"" + w.name + "\"";
        return titles;
    }
    static Window named(const std::string& title, int seconds = 30) {
        return corvanta::test::ScreenWindows::named(title, seconds);
    }
    // The window with the title once it has the keyboard, so that input sent to it reaches it (a
    // window may be listed a moment before it takes input); an empty one when it never does.
    static Window ready(const std::string& title) {
        const Window w = named(title);
        return focused(w) ? w : Window{};
    }
    static Window sized(int width, int height) { return corvanta::test::ScreenWindows::sized(width, height); }
    // A failure names the windows still shown: a box that stayed up says more than the window that did
    // not close.
    static ::testing::AssertionResult gone(const std::string& title) {
        if (corvanta::test::ScreenWindows::gone(title)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "\"" << title << "\" is still shown; " << shownTitles();
    }
    static bool boxOver(std::initializer_list<std::string> titles) {
        return corvanta::test::ScreenWindows::boxOver(titles);
    }
    static bool focused(const Window& w) { return corvanta::test::ScreenWindows::focused(w); }
    // The window that the step opens, once it has the keyboard (ScreenWindows::opens).
    static Window opens(const std::function<void()>& step) { return corvanta::test::ScreenWindows::opens(step); }

    static void click(const Window& w, int x, int y) {
        ASSERT_FALSE(w.id.empty()) << "no such window";
        EXPECT_TRUE(corvanta::test::ScreenWindows::click(w, x, y));
    }
    static void key(const std::string& name) { EXPECT_TRUE(corvanta::test::ScreenWindows::key(name)); }
    static void type(const std::string& text) { EXPECT_TRUE(corvanta::test::ScreenWindows::type(text)); }
    // A drop-down list (or a menu) of the window opened and its item clicked (window points).
    static void choose(const Window& w, int openX, int openY, int itemX, int itemY) {
        EXPECT_TRUE(corvanta::test::ScreenWindows::choose(w, openX, openY, itemX, itemY)) << "the list of " << w.name;
    }
    // The pixel at the point of the window.
    Rgb pixel(const Window& w, int x, int y) {
        return screen.take(xvfb.display, (home.root() / "screen.xwd").string()) ? screen.pixel(w.x + x, w.y + y)
                                                                              : Rgb{};
    }

    // The rows of a query on the edition's database, each as its values joined by "|". A server gives
    // a decimal column's every place ("3.50"); its numbers are written as SQLite gives them ("3.5").
    std::vector<std::string> rows(const char16_t* sql, const char* edition = "VelRetail") {
        std::vector<std::string> out;
        kelDatabase database;
        if (onServer()) {
            if (!openServer(database)) return out;
        } else {
            const auto file = data() / (std::string(edition) + ".db");
            if (!database.OpenConnectionString(kelString::fromUtf8(file.string()))) return out;
        }
        ReadOnlyCursor cursor;
        if (!cursor.Open(database.GetNativeConnection(), database.GetConnectionType(), kelString(sql))) return out;
        while (cursor.FetchNext()) {
            std::string row;
            for (int32_t i = 0; i < cursor.GetColumnCount(); ++i) {
                std::string value = cursor.GetValueAt(i).toUtf8();
                if (onServer()) value = withoutTrailingZeros(value);
                row += (i ? "|" : "") + value;
            }
            out.push_back(row);
        }
        return out;
    }

    corvanta::test::EnvironmentGuard environment;
    corvanta::test::TempHome home;
    corvanta::test::XvfbServer xvfb;
    corvanta::test::OpenboxSession openbox;
    corvanta::test::XScreenshot screen;
    int serverPort = 0;
    std::string serverDatabase;

private:
    int32_t openServer(kelDatabase& database) const {
        database.SetConnectionType(connectionTypeMariaDb);
        return database.Open(kelString::fromUtf8(serverDatabase), {}, kelString(u"127.0.0.1"), serverPort,
                             kelString(u"root"), {}, 0);
    }
    // "3.50" as "3.5", "1.00" as "1"; any other text as it is.
    static std::string withoutTrailingZeros(std::string value) {
        const size_t point = value.find('.');
        if (point == std::string::npos || point == 0 ||
            value.find_first_not_of("-0123456789.") != std::string::npos || value.find('.', point + 1) != std::string::npos)
            return value;
        while (value.back() == '0') value.pop_back();
        if (value.back() == '.') value.pop_back();
        return value;
    }
};

// The display tests whose parameter is the window manager alone.
class ProgramOnXTest : public ProgramOnX, public ::testing::WithParamInterface<bool> {
protected:
    bool withOpenbox() const override { return GetParam(); }
};

// The display tests run on either engine: the shop's data in SQLite or on the MariaDB server.
enum class Engine { sqlite, mariaDb };
struct Station {
    Engine engine;
    bool openbox;
};
class StationOnXTest : public ProgramOnX, public ::testing::WithParamInterface<Station> {
protected:
    bool withOpenbox() const override { return GetParam().openbox; }
    void SetUp() override {
        ProgramOnX::SetUp();
        if (!HasFatalFailure() && GetParam().engine == Engine::mariaDb) placeOnServer();
    }
};
// The engine's stations without and with a window manager.
inline auto stations(Engine engine) {
    return ::testing::Values(Station{engine, false}, Station{engine, true});
}

inline std::string desktopName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("WithOpenbox") : std::string("WithoutWindowManager");
}
inline std::string stationName(const ::testing::TestParamInfo<Station>& info) {
    return info.param.openbox ? std::string("WithOpenbox") : std::string("WithoutWindowManager");
}

} // namespace frametest
