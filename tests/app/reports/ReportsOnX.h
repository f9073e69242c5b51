// What the reports' real-display tests share: a shop of the retail edition in a data folder of the
// test's own (its settings file, its images folder and "sale.db" with every table, filled through the
// record classes), and a small report program run on an X server of the test's own, with openbox or
// without a window manager, whose layout file the test reads while it works the program with xdotool.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/sale/RealDisplayProgram.h"
#include "db/DatabaseHooks.h"
#include "support/ShopFolder.h"
#include "support/TempHome.h"

namespace reportsonx {

using namespace realdisplay;

// The shop in `<home>/Corvanta`; `fill` runs while its database is the application database, with the
// administrator acting. Its folder.
inline std::string MakeShop(const corvanta::test::TempHome& home, const std::function<void()>& fill) {
    const std::string data = home.root().string() + "/Corvanta";
    corvanta::test::MakeShopFolder(data, "sale.db", [&] {
        databaseHooks().actingEmployee = [] { return kelString(u"0"); };
        fill();
    });
    return data;
}

class ReportProgramOnX {
public:
    // Starts the X server (of `screen`, 1280 x 1024 unless set before), openbox when asked, and the
    // program with the shop's folder and the layout file; DISPLAY points at the server meanwhile, for
    // xdotool and the screen dumps. Empty on success, else what went wrong.
    std::string start(const corvanta::test::TempHome& home, const char* programPath, const std::string& data,
                      bool withOpenbox, const std::map<std::string, std::string>& moreSettings = {}) {
        if (std::string problem = xvfb.start(screen.c_str()); !problem.empty()) return problem;
        display = std::make_unique<DisplayVariable>(xvfb.display);
        if (withOpenbox) {
            std::filesystem::create_directories(home.root() / "openbox");
            if (std::string problem = openbox.start(xvfb.display, (home.root() / "openbox").string()); !problem.empty())
                return problem;
        }
        layoutFile = home.root().string() + "/layout.txt";
        output = home.root().string() + "/output.txt";
        shotFile = home.root().string() + "/screen.xwd";
        std::map<std::string, std::string> settings = sdlProgramSettings(xvfb.display, home.root().string());
        settings.insert(moreSettings.begin(), moreSettings.end());
        return program.start({programPath, data, layoutFile}, settings, output) ? "" : "the program did not start";
    }

    // Reads the layout until it is ready, within the seconds and while the program runs.
    bool until(const std::function<bool(const Layout&)>& ready, int seconds = 15) {
        return waitForLayout(program, layoutFile, layout, ready, seconds);
    }
    // Reads the layout until two of the program's writes in a row report the same: its windows stand
    // where and as large as they stay (a window manager has placed them), and it has taken its input.
    bool settle(int seconds = 15) { return waitForStillLayout(program, layoutFile, layout, seconds); }
    static std::string text(const Layout& l, const std::string& name) {
        return l.texts.count(name) ? l.texts.at(name) : std::string("<none>");
    }
    std::string text(const std::string& name) const { return text(layout, name); }
    static int number(const Layout& l, const std::string& name) {
        const std::string value = text(l, name);
        return value.empty() || value == "<none>" ? -2 : std::stoi(value);
    }
    // Whether the program runs, and what it wrote to its error stream.
    std::string state() const {
        std::ifstream errors(output + ".err");
        return std::string(const_cast<Program&>(program).running() ? "the program runs" : "the program ended") +
               "; its errors: " + std::string((std::istreambuf_iterator<char>(errors)), {});
    }
    // A dump of the screen once it is still: what the layout shows is painted.
    bool shoot(XScreenshot& shot) const { return shot.takeStill(xvfb.display, shotFile); }
    // What the program printed once it ended.
    std::string printed() const {
        std::ifstream in(output);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    static bool dark(XScreenshot::Rgb c) { return c.r >= 0 && c.r < 90 && c.g < 90 && c.b < 90; }
    // The pixels of the box that differ between two dumps.
    static int differing(const XScreenshot& a, const XScreenshot& b, const Box& box) {
        int n = 0;
        for (int y = box.y; y < box.y + box.height; ++y)
            for (int x = box.x; x < box.x + box.width; ++x)
                n += a.pixel(x, y) == b.pixel(x, y) ? 0 : 1;
        return n;
    }

private:
    corvanta::test::XvfbServer xvfb;
    std::unique_ptr<DisplayVariable> display;
    corvanta::test::OpenboxSession openbox;
    std::string layoutFile, output, shotFile;

public:
    // The server's screen, for a dialog larger than the usual one.
    std::string screen = "1280x1024x24";
    // After the server, so that the program ends before its display does.
    Program program;
    Layout layout;
};

} // namespace reportsonx
