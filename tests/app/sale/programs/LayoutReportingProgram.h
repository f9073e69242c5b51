// What the sale area's end-to-end programs share: a frame that, once shown, runs the screen under test
// from a timer (so that the screen's own message loop runs inside the frame's), and meanwhile writes
// where the controls of the active window and the items of an open popup menu are on the screen into a
// layout file, one "name x y width height shown" line each (and a "written" line with the count of
// the writes), so that the test can work them with real X input; and the program's start: display, layers, application and database, the frame, the end.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/sale/SaleLayer.h"
#include "compat/win32/Display.h"
#include "compat/win32/Menu.h"
#include "compat/win32/Window.h"
#include "db/IDatabase.h"
#include "gui/controls/kelControlsLayer.h"
#include "gui/platform/Win32Window.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelTimer.h"

namespace corvanta::test {

class LayoutReportingFrame : public kelFrame, public kelTimerHandler {
public:
    explicit LayoutReportingFrame(std::string layout) : layoutPath(std::move(layout)) {}

    void actionPerformed(const ActionEvent&) override {}
    void windowOpened(const WindowEvent&) override {
        starter.setId(startTimer);
        reporter.setId(layoutTimer);
        starter.start(this, 300, 0);
        reporter.start(this, 100, 0);
    }

    void onTimer(int64_t timerId) override {
        if (timerId == layoutTimer) {
            writeLayout();
            return;
        }
        starter.stop();
        runScreen();
        std::fflush(stdout);
        reporter.stop();
        PostMessageW(getHandle(), WM_CLOSE, 0, 0);
    }

protected:
    // Runs the screen under test to its end and prints what came back.
    virtual void runScreen() = 0;
    // The lines of the window that is active now (its controls, and any texts the test reads).
    virtual void describe(std::string& out, HWND activeWindow, kelWindow* active) = 0;

    static void line(std::string& out, const char* name, kelWindow& window, int x, int y, int width, int height,
                     bool shown) {
        POINT p{x, y};
        ClientToScreen(window.getHandle(), &p);
        out += std::string(name) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
               std::to_string(width) + " " + std::to_string(height) + " " + (shown ? "1" : "0") + "\n";
    }
    static void line(std::string& out, const char* name, kelWindow& window, kelComponent& c) {
        line(out, name, window, c.getX(), c.getY(), c.getWidth(), c.getHeight(), c.isShowing() && c.isEnabled());
    }
    static void line(std::string& out, const char* name, kelWindow& window, const kelRect& r) {
        line(out, name, window, r.x, r.y, r.width, r.height, r.width > 0);
    }

private:
    static constexpr int64_t startTimer = 1;
    static constexpr int64_t layoutTimer = 2;

    void writeLayout() {
        std::string out;
        HWND activeWindow = GetActiveWindow();
        describe(out, activeWindow, windowObjectOf(activeWindow));
        for (const compat::MenuView& menu : compat::OpenMenus()) {
            for (const compat::MenuItemView& item : menu.items) {
                POINT p{item.rect.left, item.rect.top};
                ClientToScreen(menu.window, &p);
                // A name is one word of the layout file: "Export to Excel" is "menu.Export_to_Excel".
                std::string name = kelString(item.text).toUtf8();
                std::replace(name.begin(), name.end(), ' ', '_');
                out += "menu." + name + " " + std::to_string(p.x) + " " +
                       std::to_string(p.y) + " " + std::to_string(item.rect.right - item.rect.left) + " " +
                       std::to_string(item.rect.bottom - item.rect.top) + " 1\n";
            }
        }
        // The count of the writes, so that the test tells a new write from the last one.
        out += "written " + std::to_string(++writes) + "\n";
        // Whole or not at all: the test never reads half a file.
        const std::string partial = layoutPath + ".new";
        std::ofstream(partial, std::ios::binary | std::ios::trunc) << out;
        std::rename(partial.c_str(), layoutPath.c_str());
    }

    std::string layoutPath;
    int64_t writes = 0;
    kelTimer starter;
    kelTimer reporter;
};

// The program's whole run: `<program> <data folder> <layout file>`. The data folder holds the settings
// file `settingsName` and the SQLite database `databaseName`; `prepare` does what a login would have
// done before the screen opens (it may refuse with a message); `makeFrame` gives the frame for the
// layout file.
inline int RunLayoutReportingProgram(int argc, char** argv, const char* programName, const char* settingsName,
                                     const std::function<bool()>& prepare,
                                     const std::function<std::unique_ptr<LayoutReportingFrame>(std::string)>& makeFrame,
                                     const kelRect& bounds, const char* databaseName = "sale.db") {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable(); // SDL and the X libraries keep blocks of their own; the headless tests check ours
#endif
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data folder> <layout file>\n", programName);
        return 2;
    }
    if (const std::string problem = compat::InitDisplay(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    kelApplication::installWindowLayer();
    installControlsLayer();
    installSaleLayer();

    const std::string data = argv[1];
    const kelString settings = kelString::fromUtf8(data + "/" + settingsName);
    kelApplication& app = getApplication();
    app.init(kelString::fromUtf8(data), kelString::fromUtf8(data + "/images"), settings);
    app.setOnScreenKeyboard(0);
    app.userKey = u"0";
    app.createDatabase(settings);
    if (!app.getDatabase()->Open(kelString::fromUtf8(data + "/" + databaseName), {}, {}, 0, {}, {}, 0)) {
        std::fprintf(stderr, "the database cannot be opened\n");
        return 1;
    }
    if (!prepare()) return 1;

    int exitCode = 0;
    {
        std::unique_ptr<LayoutReportingFrame> frame = makeFrame(argv[2]);
        app.setMainWindow(frame.get());
        frame->setTitle(u"Corvanta");
        frame->setBounds(bounds.x, bounds.y, bounds.width, bounds.height);
        exitCode = frame->run() == 1 ? 0 : 1;
        app.setMainWindow(nullptr);
    }
    app.getDatabase()->Close();
    compat::ShutdownDisplay();
    return exitCode;
}

} // namespace corvanta::test
