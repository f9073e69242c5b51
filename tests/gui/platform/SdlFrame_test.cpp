// A frame on a real display: the test starts its own X server (Xvfb), runs a kelFrame with a painted
// panel through the SDL back end, reads the server's screen back with xwd, and clicks and types into
// the panel with real X events from xdotool. scripts/install-deps installs all three programs.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compat/win32/Display.h"
#include "core/CoreHooks.h"
#include "db/DatabaseHooks.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelTimer.h"
#include "support/ApplicationGuard.h"
#include "support/HookGuard.h"
#include "support/SdlDisplaySession.h"
#include "support/TempHome.h"
#include "support/Wait.h"
#include "support/XDisplay.h"

extern char** environ;

namespace {

using corvanta::test::runCommand;
using corvanta::test::XvfbServer;

// The screen dump, read as the toolkit's colours.
struct Screenshot {
    corvanta::test::XScreenshot dump;
    bool take(const std::string& display, const std::string& path) { return dump.take(display, path); }
    kelColor pixel(int x, int y) const {
        const auto c = dump.pixel(x, y);
        return kelColor(c.r, c.g, c.b);
    }
};

// A panel that paints itself in one colour with a frame of another, and logs the input it receives.
class PaintedPanel : public kelComponent {
public:
    void paint(kelDrawable* g, const kelRect& area) override {
        g->fillRectWithColor(area, kelColor(200, 30, 40));
        g->fillRectWithColor(kelRect(area.x + 10, area.y + 10, 20, 20), kelColor(20, 160, 60));
        ++paints;
    }
    void mousePressed(const MouseEvent& e) override {
        presses.push_back({e.x, e.y});
    }
    void mouseReleased(const MouseEvent&) override { ++releases; }
    void keyTyped(const KeyEvent& e) override { typed += static_cast<char>(e.character); }
    int paints = 0;
    std::vector<std::pair<int, int>> presses;
    int releases = 0;
    std::string typed;
};

// The controls layer's table panel is not part of this library: a pane that paints its children
// where they were placed stands in for it.
class PlacingPane : public kelContainer {
public:
    void paint(kelDrawable* g, const kelRect&) override {
        for (kelComponent* child : children) child->paintNow(g);
    }
};

// The frame drives the test from a timer inside its own main loop: screenshot, click, type, close.
class DrivenFrame : public kelFrame, public kelTimerHandler {
public:
    void actionPerformed(const ActionEvent&) override {}
    void windowOpening(const WindowEvent&) override {
        setContentPane(&pane);
        pane.add(&panel);
        panel.setParent(&pane);
        panel.setBounds(40, 30, 200, 120);
    }
    void windowOpened(const WindowEvent&) override {
        deadline.restart();
        driver.start(this, 50, 0);
    }
    void onTimer(int64_t) override {
        if (deadline.passed()) {
            const kelColor seen = shot.pixel(panelOnScreen.x + 100, panelOnScreen.y + 80);
            finish("the display test ran out of time in step " + std::to_string(step) + " (paints " +
                   std::to_string(panel.paints) + ", panel at " + std::to_string(panelOnScreen.x) + "," +
                   std::to_string(panelOnScreen.y) + " shows " + seen.toString().toUtf8() + ")");
            return;
        }
        switch (step) {
        case 0: {
            if (panel.paints == 0) return;
            POINT origin{0, 0};
            ClientToScreen(getHandle(), &origin);
            panelOnScreen = {origin.x + 40, origin.y + 30};
            if (!shot.take(display, shotPath)) return;
            if (!shot.pixel(panelOnScreen.x + 100, panelOnScreen.y + 80).isSimilar(kelColor(200, 30, 40))) return;
            screenshotMatched = true;
            step = 1;
            return;
        }
        case 1:
            clicked = runCommand({"xdotool", "mousemove", std::to_string(panelOnScreen.x + 50),
                                  std::to_string(panelOnScreen.y + 60), "click", "1"}) == 0;
            step = 2;
            return;
        case 2:
            if (panel.releases == 0) return;
            typedOk = runCommand({"xdotool", "type", "--delay", "30", "ab"}) == 0;
            step = 3;
            return;
        case 3:
            if (panel.typed.size() < 2) return;
            finish({});
            return;
        default: return;
        }
    }
    void finish(const std::string& error) {
        failure = error;
        driver.stop();
        step = 99;
        PostMessageW(getHandle(), WM_CLOSE, 0, 0);
    }

    PlacingPane pane;
    PaintedPanel panel;
    kelTimer driver;
    Screenshot shot;
    std::string display, shotPath, failure;
    POINT panelOnScreen{0, 0};
    int step = 0;
    corvanta::test::Deadline deadline{std::chrono::seconds(20)};
    bool screenshotMatched = false, clicked = false, typedOk = false;
};

} // namespace

TEST(SdlFrame, PaintedPanelShowsOnTheServerAndRealInputReachesIt) {
    corvanta::test::ApplicationGuard application;
    corvanta::test::TempHome home;
    corvanta::test::SdlDisplaySession session;
    ASSERT_EQ(session.start("1280x1024x24"), "");
    const XvfbServer& server = session.server;
    {
        corvanta::test::HookGuard hooks{coreHooks(), databaseHooks(), platformHooks()};
        kelApplication::installWindowLayer();
        DrivenFrame frame;
        frame.display = server.display;
        frame.shotPath = (home.root() / "screen.xwd").string();
        frame.setTitle(u"Corvanta");
        ASSERT_NE(frame.getHandle(), nullptr);
        EXPECT_EQ(frame.run(), 1);

        EXPECT_EQ(frame.failure, "");
        EXPECT_TRUE(frame.screenshotMatched);
        EXPECT_TRUE(frame.shot.pixel(frame.panelOnScreen.x + 15, frame.panelOnScreen.y + 15)
                        .isSimilar(kelColor(20, 160, 60)));
        EXPECT_TRUE(frame.clicked);
        ASSERT_EQ(frame.panel.presses.size(), 1u);
        // The click landed 50, 60 inside the panel, which sits at 40, 30 of the frame's client area.
        EXPECT_EQ(frame.panel.presses[0], std::make_pair(90, 90));
        EXPECT_TRUE(frame.typedOk);
        EXPECT_EQ(frame.panel.typed, "ab");
    }
}
