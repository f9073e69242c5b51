// What the window layer's real-display tests share: an X server of the test's own with the SDL back
// end on it, once without a window manager (a kiosk) and once under Debian's openbox; real input
// through xdotool; and a frame that drives the test's steps from a timer inside its own loops (and,
// from a second timer, the steps inside a modal dialog's loop). scripts/install-deps installs Xvfb,
// xdotool, xwd and openbox.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "compat/CompatHooks.h"
#include "compat/win32/Display.h"
#include "core/CoreHooks.h"
#include "db/DatabaseHooks.h"
#include "gui/controls/kelControlsLayer.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelTimer.h"
#include "support/ApplicationGuard.h"
#include "support/HookGuard.h"
#include "support/SdlDisplaySession.h"
#include "support/TempHome.h"
#include "support/Wait.h"
#include "support/XDisplay.h"

namespace sdldesktop {

inline bool xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    return corvanta::test::runCommand(args) == 0;
}

inline std::vector<std::string> at(POINT p) {
    return {std::to_string(p.x), std::to_string(p.y)};
}

inline POINT screenPoint(kelWindow& window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window.getHandle(), &p);
    return p;
}

inline POINT centreOf(kelWindow& window, const kelRect& r) {
    return screenPoint(window, r.x + r.width / 2, r.y + r.height / 2);
}

// A click where the pointer is moved to first, as a clerk's hand does it.
inline bool clickAt(POINT p) {
    return xdotool({"mousemove", at(p)[0], at(p)[1], "click", "1"});
}

// The frame and its script: each step is tried on every tick until it says it is done. A subclass
// lays its controls out in layOut.
class DrivenFrame : public kelFrame, public kelTimerHandler {
public:
    using Step = std::function<bool()>;

    DrivenFrame() { setBounds(0, 0, 700, 560); }
    void windowOpening(const WindowEvent&) override { layOut(getContentPane()); }
    void windowOpened(const WindowEvent&) override {
        stepTime.restart();
        driver.start(this, 50, 0);
    }
    void actionPerformed(const ActionEvent&) override {}
    virtual void layOut(kelTablePanel* pane) = 0;

    void onTimer(int64_t) override {
        if (step >= steps.size() || running) return;
        if (stepTime.passed())
            return finish("ran out of time in step " + std::to_string(step) + ": " + stepNames[step]);
        running = true; // a step that runs a modal loop sees this timer's ticks from inside that loop
        const bool done = steps[step]();
        running = false;
        if (!done) return;
        stepTime.restart();
        if (++step == steps.size()) finish(failure);
    }
    // The steps inside the dialog's modal loop, while the frame's own steps wait: run from a second
    // timer, with their own limit, which closes the dialog when it runs out.
    void nested(const std::string& name, Step s) { nestedSteps.push_back({name, std::move(s)}); }
    void runNested(kelDialog& dialog) {
        if (nestedStep >= nestedSteps.size() || dialog.getHandle() == nullptr ||
            !IsWindow(dialog.getHandle()))
            return;
        if (!nestedStarted) {
            nestedStarted = true;
            nestedStepTime.restart();
        }
        if (nestedStepTime.passed()) {
            failure = "ran out of time in the dialog: " + nestedSteps[nestedStep].first;
            nestedStep = nestedSteps.size();
            dialog.close();
            return;
        }
        if (!nestedSteps[nestedStep].second()) return;
        nestedStepTime.restart();
        ++nestedStep;
    }
    void then(const std::string& name, Step s) {
        stepNames.push_back(name);
        steps.push_back(std::move(s));
    }
    void finish(const std::string& error) {
        failure = error;
        driver.stop();
        step = steps.size();
        PostMessageW(getHandle(), WM_CLOSE, 0, 0);
    }

    kelTimer driver;
    std::vector<Step> steps;
    std::vector<std::string> stepNames;
    std::vector<std::pair<std::string, Step>> nestedSteps;
    size_t step = 0, nestedStep = 0;
    // Each step, however many timer ticks it takes.
    corvanta::test::Deadline stepTime{std::chrono::seconds(30)}, nestedStepTime{std::chrono::seconds(20)};
    bool running = false, nestedStarted = false;
    std::string failure;
};

// The display of the test: its own X server, openbox on it when the parameter says so, and the
// window and controls layers on the SDL back end. Every hook table is put back when the test ends.
class SdlDesktopTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_EQ(session.startServer("1280x1024x24"), "");
        if (GetParam()) {
            ASSERT_EQ(windowManager.start(server.display, home.root().string()), "");
        }
        ASSERT_EQ(session.openDisplay(), "");
        kelApplication::installWindowLayer();
        installControlsLayer();
        getApplication().setOnScreenKeyboard(0);
        getApplication().focusedComponentId = -1;
    }
    // The server's screen as it is now; false when it could not be dumped.
    bool screenshot() {
        return shot.take(server.display, (home.root() / "screen.xwd").string());
    }
    kelColor screenPixel(POINT p) const {
        const corvanta::test::XScreenshot::Rgb c = shot.pixel(p.x, p.y);
        return kelColor(c.r, c.g, c.b);
    }

    // The application, the layers' hook tables and the display are put back as they were when the
    // test ends.
    corvanta::test::ApplicationGuard application;
    corvanta::test::HookGuard<CompatHooks, CoreHooks, DatabaseHooks, PlatformHooks> hooks{
        compatHooks(), coreHooks(), databaseHooks(), platformHooks()};
    corvanta::test::TempHome home;
    corvanta::test::SdlDisplaySession session;
    corvanta::test::XvfbServer& server = session.server;
    corvanta::test::OpenboxSession windowManager;
    corvanta::test::XScreenshot shot;
};

inline std::string windowManagerName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "UnderOpenbox" : "WithoutWindowManager";
}

} // namespace sdldesktop
