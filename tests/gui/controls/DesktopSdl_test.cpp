// The window layer as a user meets it on a real X display, once without a window manager (a kiosk)
// and once under Debian's openbox: a frame with a text field and a long list runs through the SDL
// back end, a centred modal dialog is looked for on the server's screen and its button pressed with
// xdotool, keys are typed after a popup menu closed, and the list's scroll-bar thumb is dragged to
// the end. The frame drives each step from a timer inside its own loops. scripts/install-deps
// installs Xvfb, xdotool, xwd and openbox.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "compat/CompatHooks.h"
#include "compat/win32/Display.h"
#include "core/CoreHooks.h"
#include "db/DatabaseHooks.h"
#include "gui/platform/PlatformHooks.h"
#include "compat/win32/Menu.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelControlsLayer.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelTimer.h"
#include "support/ApplicationGuard.h"
#include "support/HookGuard.h"
#include "support/SdlDisplaySession.h"
#include "support/TempHome.h"
#include "support/Wait.h"
#include "support/XDisplay.h"

namespace {

using corvanta::test::runCommand;

const kelColor marker(200, 30, 40);

// A block of one colour that the screenshot looks for.
class Marker : public kelComponent {
public:
    void paint(kelDrawable* g, const kelRect& area) override { g->fillRectWithColor(area, marker); }
};

bool xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    return runCommand(args) == 0;
}

std::vector<std::string> at(POINT p) { return {std::to_string(p.x), std::to_string(p.y)}; }

POINT screenPoint(kelWindow& window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window.getHandle(), &p);
    return p;
}

POINT centreOf(kelWindow& window, const kelRect& r) {
    return screenPoint(window, r.x + r.width / 2, r.y + r.height / 2);
}

// Rows behind the component's built-in scroll bar, as a list or table reports them; the pointer is
// the window's own (no stand-in), which is what a thumb drag follows.
class RowList : public kelComponent {
public:
    int32_t isScrollable() override { return 1; }
    int64_t getScrollRowCount() override { return 300; }
    int64_t getScrollPosition() override { return first; }
    int64_t getScrollPageSize() override { return 20; }
    void setScrollPosition(int64_t row) override { first = row; }
    void paint(kelDrawable* g, const kelRect& area) override { g->fillRectWithColor(area, kelColor(250, 250, 250)); }
    int64_t first = 0;
};

// A modal dialog centred on the screen: a marker block above a button that closes it.
class CentredDialog : public kelDialog {
public:
    CentredDialog() { setBounds(0, 0, 320, 180); }
    void windowOpening(const WindowEvent&) override {
        setCentered(1);
        kelTablePanel* pane = getContentPane();
        pane->setMargins(10, 10, 10, 10);
        pane->addColumn(300, -1);
        pane->addRow(60, -1);
        pane->addRow(10, -1);
        pane->addRow(40, -1);
        pane->add(&block, 0, 0, 1, 1);
        pane->add(&button, 0, 2, 1, 1);
        button.setText(u"Press");
        button.setActionHandler(this);
    }
    void actionPerformed(const ActionEvent& event) override {
        if (event.getSourceId() != button.getId()) return;
        pressed = true;
        close();
    }
    Marker block;
    kelButton button;
    bool pressed = false;
};

// The frame and its script: each step is tried on every tick until it says it is done.
class DrivenFrame : public kelFrame, public kelTimerHandler {
public:
    using Step = std::function<bool()>;

    DrivenFrame() { setBounds(0, 0, 700, 560); }
    void windowOpening(const WindowEvent&) override {
        kelTablePanel* pane = getContentPane();
        pane->setMargins(20, 20, 20, 20);
        pane->addColumn(300, -1);
        pane->addColumn(20, -1);
        pane->addColumn(300, -1);
        pane->addRow(30, -1);
        pane->addRow(20, -1);
        pane->addRow(400, -1);
        pane->add(&field, 0, 0, 1, 1);
        pane->add(&frameMarker, 2, 0, 1, 1);
        pane->add(&area, 0, 2, 3, 1);
    }
    void windowOpened(const WindowEvent&) override {
        stepTime.restart();
        driver.start(this, 50, 0);
    }
    void actionPerformed(const ActionEvent&) override {}

    void onTimer(int64_t) override {
        if (step >= steps.size() || running) return;
        if (stepTime.passed()) return finish("ran out of time in step " + std::to_string(step) + ": " + stepNames[step]);
        running = true;  // a step that runs a modal loop sees this timer's ticks from inside that loop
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
        if (nestedStep >= nestedSteps.size() || dialog.getHandle() == nullptr || !IsWindow(dialog.getHandle())) return;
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

    kelTextField field;
    Marker frameMarker;
    RowList area;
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

class DesktopSdl : public ::testing::TestWithParam<bool> {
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
    // Whether the server's screen shows the marker colour at a point.
    bool shows(POINT p) {
        return shot.take(server.display, (home.root() / "screen.xwd").string()) &&
               kelColor(shot.pixel(p.x, p.y).r, shot.pixel(p.x, p.y).g, shot.pixel(p.x, p.y).b).isSimilar(marker);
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

} // namespace

TEST_P(DesktopSdl, DialogsKeysAndScrollBarsWorkWithRealInput) {
    DrivenFrame frame;
    frame.setTitle(u"Corvanta");
    CentredDialog dialog;
    RECT dialogRect{};
    std::string popupSeen;
    int64_t lastRow = -1;

    frame.then("the frame shows",
               [&] { return frame.frameMarker.painted && shows(centreOf(frame, frame.frameMarker.getBounds())); });
    frame.nested("the dialog shows where the layer placed it", [&] {
        if (!dialog.block.painted) return false;
        if (!shows(centreOf(dialog, dialog.block.getBounds()))) return false;
        GetWindowRect(dialog.getHandle(), &dialogRect);
        return true;
    });
    frame.nested("a click presses its button", [&] {
        const POINT p = centreOf(dialog, dialog.button.getBounds());
        return xdotool({"mousemove", at(p)[0], at(p)[1], "click", "1"});
    });
    frame.then("a centred modal dialog", [&] {
        if (!dialog.pressed) dialog.doModal(&frame);
        return true;
    });
    frame.then("a click into the text field", [&] {
        const POINT p = centreOf(frame, frame.field.getBounds());
        return xdotool({"mousemove", at(p)[0], at(p)[1], "click", "1"});
    });
    frame.then("the field has the focus", [&] { return frame.field.hasFocus(); });
    frame.then("its context menu opens and Escape closes it", [&] {
        const POINT p = centreOf(frame, frame.field.getBounds());
        if (!xdotool({"mousemove", at(p)[0], at(p)[1], "click", "3"})) return false;
        popupSeen = "asked";
        return true;
    });
    frame.then("the menu was shown and is gone", [&] {
        if (!compat::OpenMenus().empty()) {
            popupSeen = "shown";
            xdotool({"key", "Escape"});
            return false;
        }
        return popupSeen == "shown";
    });
    frame.then("keys typed after the menu", [&] { return xdotool({"type", "--delay", "40", "xy"}); });
    frame.then("reach the text field", [&] { return frame.field.getText().compareTo(u"xy") == 0; });
    frame.then("the thumb is dragged to the bottom", [&] {
        const kelRect thumb = frame.area.getScrollBar().thumb, track = frame.area.getScrollBar().track;
        if (thumb.height <= 0) return false;
        const POINT start = centreOf(frame, thumb);
        const POINT end = screenPoint(frame, thumb.x + thumb.width / 2, track.y + track.height + 40);
        std::vector<std::string> drag{"mousemove", at(start)[0], at(start)[1], "mousedown", "1"};
        for (int i = 1; i <= 12; ++i) {
            const int y = start.y + (end.y - start.y) * i / 12;
            for (const std::string& a : {std::string("mousemove"), std::to_string(start.x), std::to_string(y),
                                         std::string("sleep"), std::string("0.05")})
                drag.push_back(a);
        }
        drag.push_back("mouseup");
        drag.push_back("1");
        return xdotool(drag);
    });
    frame.then("the list shows its last rows", [&] {
        lastRow = frame.area.getScrollPosition();
        return lastRow == frame.area.getScrollRowCount() - frame.area.getScrollPageSize();
    });

    // The dialog's steps run on the ticks that reach the frame while the dialog's loop runs.
    kelTimer dialogDriver;
    struct NestedDriver : kelTimerHandler {
        DrivenFrame* frame = nullptr;
        kelDialog* dialog = nullptr;
        void onTimer(int64_t) override { frame->runNested(*dialog); }
    } nestedDriver;
    nestedDriver.frame = &frame;
    nestedDriver.dialog = &dialog;
    dialogDriver.start(&nestedDriver, 50, 0);

    ASSERT_NE(frame.getHandle(), nullptr);
    EXPECT_EQ(frame.run(), 1);
    dialogDriver.stop();
    EXPECT_EQ(frame.failure, "");
    EXPECT_TRUE(dialog.pressed);

    // Centred on the screen, as the layer placed it and the screenshot found it.
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    EXPECT_NEAR((dialogRect.left + dialogRect.right) / 2, screenWidth / 2, 2) << dialogRect.left;
    EXPECT_GT(dialogRect.top, 150);
    EXPECT_EQ(frame.field.getText().toUtf8(), "xy");
    EXPECT_EQ(lastRow, frame.area.getScrollRowCount() - frame.area.getScrollPageSize());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, DesktopSdl, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "UnderOpenbox" : "WithoutWindowManager";
                         });
