// The print chooser on a real display, with and without a window manager: the test starts its own X
// server (Xvfb), opens the chooser over SDL windows, waits until the server shows it, moves the X
// input focus with xdotool as a session without a window manager does, and presses Enter: the
// default button (OK) must answer with the selected printer. Without Xvfb or openbox the test fails:
// scripts/install-deps installs everything it needs.
#include <cairo.h>

#include <chrono>

#include "FakeCupsServer.h"
#include "SdlWindows.h"
#include "compat/win32/Print.h"
#include "compat/win32/SurfaceDC.h"
#include "support/TempHome.h"
#include "support/XDisplay.h"

namespace {

using corvanta::test::XScreenshot;

// What the timer does while the chooser is open: wait until the server shows it, then act once.
struct Script {
    std::string display;
    std::string shot;
    std::function<void(HWND dialog)> act;
    bool seen = false;
    std::chrono::steady_clock::time_point deadline;
};
Script* script = nullptr;

void tick(HWND, UINT, UINT_PTR, DWORD) {
    if (!script || compat::PrintDialogRecords().empty()) return;
    const compat::PrintDialogRecord& record = compat::PrintDialogRecords().back();
    if (!record.dialog) return;
    if (std::chrono::steady_clock::now() > script->deadline) {
        PostMessageW(record.dialog, WM_CLOSE, 0, 0); // the test fails on the empty answer
        return;
    }
    if (script->seen) return;
    RECT r;
    GetWindowRect(record.dialog, &r);
    XScreenshot screen;
    if (!screen.take(script->display, script->shot)) return;
    // The button face's light grey, left of the OK caption.
    const XScreenshot::Rgb face = screen.pixel(r.left + record.okButton.left + 6, r.top + record.okButton.top + 6);
    if (!(face == XScreenshot::Rgb{225, 225, 225})) return;
    script->seen = true;
    script->act(record.dialog);
}

class SdlPrintDialogTest : public corvanta::test::SdlWindows, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SdlWindows::SetUp();
        compat::ClearPrintDialogScript();
        if (GetParam()) {
            ASSERT_EQ(windowManager.start(session.server.display, home.root().string()), "");
        }
    }
    void TearDown() override {
        compat::ClearPrintDialogScript();
        SdlWindows::TearDown();
    }

    // Runs the chooser over the owner while the script acts on it; the printer chosen, "" for none.
    std::u16string choose(HWND owner, std::function<void(HWND)> act, Script& s) {
        s.display = session.server.display;
        s.shot = (home.root() / "screen.xwd").string();
        s.act = std::move(act);
        s.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        script = &s;
        compat::ScriptPrintDialogByInput();
        UINT_PTR timer = SetTimer(nullptr, 0, 100, tick);
        PRINTDLGW dialog;
        dialog.hwndOwner = owner;
        dialog.Flags = 0;
        const BOOL ok = PrintDlgW(&dialog);
        KillTimer(nullptr, timer);
        script = nullptr;
        return ok ? compat::PrintDialogRecords().back().chosen : std::u16string();
    }
    bool xdotool(const std::vector<std::string>& args) {
        std::vector<std::string> all{"xdotool"};
        all.insert(all.end(), args.begin(), args.end());
        return corvanta::test::runCommand(all) == 0;
    }
    // The X window of ours with that title, as xdotool finds it.
    std::string windowNamed(const std::string& title) {
        std::string ids = corvanta::test::runCommandOutput({"xdotool", "search", "--name", "^" + title + "$"});
        return ids.substr(0, ids.find('\n'));
    }

    corvanta::test::TempHome home;
    corvanta::test::OpenboxSession windowManager;
};

} // namespace

TEST_P(SdlPrintDialogTest, EnterPressesOkWhereverTheSessionPutsTheFocus) {
    // As on the till: the main window, a screen held modal over it (which keeps it disabled), and the
    // printout's chooser, which names no owner.
    corvanta::test::FakeCupsServer cups({{"Front", "", false}, {"Kitchen", "", true}});
    auto painted = [](HWND w, double blue) {
        cairo_t* cr = cairo_create(compat::WindowSurface(w));
        cairo_set_source_rgb(cr, 30 / 255.0, 60 / 255.0, blue);
        cairo_paint(cr);
        cairo_destroy(cr);
        compat::WindowSurfaceChanged(w);
    };
    HWND main = makeWindow(0, 0, 700, 500, WS_POPUP | WS_CAPTION);
    ASSERT_NE(main, nullptr);
    SetWindowTextW(main, u"Main");
    ShowWindow(main, SW_SHOW);
    painted(main, 0.6);
    HWND screen = makeWindow(100, 80, 500, 350, WS_POPUP | WS_CAPTION, main);
    ASSERT_NE(screen, nullptr);
    SetWindowTextW(screen, u"Screen");
    ShowWindow(screen, SW_SHOW);
    painted(screen, 0.3);
    EnableWindow(main, FALSE);
    compat::DispatchPendingMessages();

    // Without a window manager nothing focuses the chooser for the session: the tester's xdotool
    // (or a click) puts the X focus on the main window, whose keys the modal chooser must get.
    struct Case {
        const char* name;
        const char* focused; // the window given the X focus before Enter, null for none
    };
    for (const Case& c : {Case{"as the chooser came", nullptr}, Case{"the main window focused", "Main"},
                          Case{"the screen under it focused", "Screen"}}) {
        SCOPED_TRACE(c.name);
        Script enter;
        std::string failed;
        const std::u16string chosen = choose(
            nullptr,
            [&](HWND) {
                if (c.focused) {
                    const std::string id = windowNamed(c.focused);
                    if (id.empty() || !xdotool({"windowfocus", id})) failed = "no focus given";
                }
                if (!xdotool({"key", "Return"})) failed += "; no Enter";
            },
            enter);
        EXPECT_TRUE(enter.seen) << "the chooser never showed on the server";
        EXPECT_EQ(failed, "");
        EXPECT_EQ(chosen, u"Kitchen") << "Enter did not reach the chooser's OK";
        EXPECT_TRUE(IsWindowEnabled(screen)) << "the screen is given back";
        EXPECT_FALSE(IsWindowEnabled(main)) << "the main window stays the screen's";
    }
}

INSTANTIATE_TEST_SUITE_P(WindowManager, SdlPrintDialogTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithOpenbox" : "WithoutOne";
                         });
