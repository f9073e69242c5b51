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
struct Window {
    std::string id;
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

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

    // The program's visible windows with their names and their places on the screen.
    static std::vector<Window> windows() {
        std::vector<Window> out;
        std::istringstream ids(runCommandOutput({"xdotool", "search", "--onlyvisible", "--class", "corvanta"}));
        for (std::string id; std::getline(ids, id);) {
            if (id.empty()) continue;
            Window w;
            w.id = id;
            w.name = runCommandOutput({"xdotool", "getwindowname", id});
            if (!w.name.empty() && w.name.back() == '\n') w.name.pop_back();
            std::istringstream info(runCommandOutput({"xwininfo", "-id", id}));
            for (std::string line; std::getline(info, line);) {
                auto value = [&](const char* key, int& into) {
                    const size_t at = line.find(key);
                    if (at != std::string::npos) into = std::atoi(line.c_str() + at + std::strlen(key));
                };
                value("Absolute upper-left X:", w.x);
                value("Absolute upper-left Y:", w.y);
                value("Width:", w.width);
                value("Height:", w.height);
            }
            out.push_back(w);
        }
        return out;
    }
    // The window with the title, once it shows; an empty id when it does not within the time.
    static Window named(const std::string& title, int seconds = 30) {
        Window found;
        waitFor([&] {
            for (const Window& w : windows())
                if (w.name == title) found = w;
            return !found.id.empty();
        }, seconds);
        return found;
    }
    // The untitled window of the size, once it shows.
    static Window sized(int width, int height) {
        Window found;
        waitFor([&] {
            for (const Window& w : windows())
                if (w.name.empty() && w.width == width && w.height == height) found = w;
            return !found.id.empty();
        });
        return found;
    }
    static bool gone(const std::string& title) {
        return waitFor([&] {
            for (const Window& w : windows())
                if (w.name == title) return false;
            return true;
        });
    }
    // A message box (untitled or not) over the windows given by title: any other window than those,
    // the menu bar's strip and the layer's helpers.
    static bool boxOver(std::initializer_list<std::string> titles) {
        return waitFor([&] {
            for (const Window& w : windows()) {
                bool known = w.height <= 20 || w.width <= 1;
                for (const std::string& t : titles) known = known || w.name == t;
                if (!known) return true;
            }
            return false;
        });
    }

    static void click(const Window& w, int x, int y) {
        ASSERT_FALSE(w.id.empty()) << "no such window";
        EXPECT_EQ(0, runCommand({"xdotool", "mousemove", "--window", w.id, std::to_string(x), std::to_string(y),
                                 "click", "1"}));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    static void key(const std::string& name) {
        EXPECT_EQ(0, runCommand({"xdotool", "key", name}));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    static void type(const std::string& text) {
        EXPECT_EQ(0, runCommand({"xdotool", "type", "--delay", "60", text}));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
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
