// The fixture of the end-to-end tests that drive the real corvanta program on an X server of the
// test's own (Xvfb, 1280 x 800), with and without a window manager (openbox) as the test's parameter:
// the program's visible windows found by title or size, points clicked relative to the window they
// belong to (so that a window manager's frames move nothing), keys and text through xdotool, pixels
// of the screen, and the rows of a query on the shop's SQLite database. Each wait is bounded by time.
#pragma once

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

class ProgramOnXTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_EQ("", xvfb.start("1280x800x24"));
        environment.set("DISPLAY", xvfb.display);
        if (GetParam()) {
            std::filesystem::create_directories(home.root() / "openbox");
            ASSERT_EQ("", openbox.start(xvfb.display, (home.root() / "openbox").string()));
        }
    }

    std::filesystem::path data() const { return home.root() / "Corvanta"; }
    std::string output() const { return readFile(home.root() / "corvanta.out"); }

    static std::vector<Window> windows() { return corvanta::test::ScreenWindows::windows(); }
    static Window named(const std::string& title, int seconds = 30) {
        return corvanta::test::ScreenWindows::named(title, seconds);
    }
    static Window sized(int width, int height) { return corvanta::test::ScreenWindows::sized(width, height); }
    static bool gone(const std::string& title) { return corvanta::test::ScreenWindows::gone(title); }
    static bool boxOver(std::initializer_list<std::string> titles) {
        return corvanta::test::ScreenWindows::boxOver(titles);
    }

    static void click(const Window& w, int x, int y) {
        ASSERT_FALSE(w.id.empty()) << "no such window";
        EXPECT_TRUE(corvanta::test::ScreenWindows::click(w, x, y));
    }
    static void key(const std::string& name) { EXPECT_TRUE(corvanta::test::ScreenWindows::key(name)); }
    static void type(const std::string& text) { EXPECT_TRUE(corvanta::test::ScreenWindows::type(text)); }
    // The pixel at the point of the window.
    Rgb pixel(const Window& w, int x, int y) {
        return screen.take(xvfb.display, (home.root() / "screen.xwd").string()) ? screen.pixel(w.x + x, w.y + y)
                                                                              : Rgb{};
    }

    // The rows of a query on the edition's database, each as its values joined by "|".
    std::vector<std::string> rows(const char16_t* sql, const char* edition = "VelRetail") {
        std::vector<std::string> out;
        kelDatabase database;
        const auto file = data() / (std::string(edition) + ".db");
        if (!database.OpenConnectionString(kelString::fromUtf8(file.string()))) return out;
        ReadOnlyCursor cursor;
        if (!cursor.Open(database.GetNativeConnection(), connectionTypeSqlite, kelString(sql))) return out;
        while (cursor.FetchNext()) {
            std::string row;
            for (int32_t i = 0; i < cursor.GetColumnCount(); ++i)
                row += (i ? "|" : "") + cursor.GetValueAt(i).toUtf8();
            out.push_back(row);
        }
        return out;
    }

    corvanta::test::EnvironmentGuard environment;
    corvanta::test::TempHome home;
    corvanta::test::XvfbServer xvfb;
    corvanta::test::OpenboxSession openbox;
    corvanta::test::XScreenshot screen;
};

inline std::string desktopName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("WithOpenbox") : std::string("WithoutWindowManager");
}

} // namespace frametest
