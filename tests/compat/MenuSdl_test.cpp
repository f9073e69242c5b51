// A popup menu on a real display: the test starts its own X server (Xvfb), tracks a menu over an SDL
// window, reads the server's screen back with xwd to see the menu drawn where it was asked for, and
// chooses or dismisses it with real X input from xdotool. Without Xvfb the test fails:
// scripts/install-deps installs everything it needs.
#include <cairo.h>

#include <chrono>

#include "SdlWindows.h"
#include "compat/win32/Menu.h"
#include "compat/win32/SurfaceDC.h"
#include "support/TempHome.h"
#include "support/XDisplay.h"

namespace {

using corvanta::test::XScreenshot;

// What the timer does while the menu is open: wait until the server shows the menu, then act.
struct Script {
    std::string display;
    std::string shot;
    std::function<void(const compat::MenuView&)> act;
    bool seen = false;
    RECT menuRect{};
    std::chrono::steady_clock::time_point deadline;
};
Script* script = nullptr;

void tick(HWND, UINT, UINT_PTR, DWORD) {
    if (!script || script->seen) return;
    auto menus = compat::OpenMenus();
    if (std::chrono::steady_clock::now() > script->deadline) {
        EndMenu();
        return;
    }
    if (menus.empty()) return;
    RECT r;
    GetWindowRect(menus[0].window, &r);
    const RECT& first = menus[0].items[0].rect;
    XScreenshot screen;
    if (!screen.take(script->display, script->shot)) return;
    // The menu's own light grey, right of the first item's text.
    XScreenshot::Rgb c = screen.pixel(r.left + first.right - 10, r.top + (first.top + first.bottom) / 2);
    if (!(c == XScreenshot::Rgb{242, 242, 242})) return;
    script->seen = true;
    script->menuRect = r;
    script->act(menus[0]);
}

class SdlMenuTest : public corvanta::test::SdlWindows {
protected:
    // Tracks the menu at the point while the script acts on it.
    UINT track(HMENU menu, HWND owner, int x, int y, std::function<void(const compat::MenuView&)> act,
               Script& s) {
        s.display = session.server.display;
        s.shot = (home.root() / "screen.xwd").string();
        s.act = std::move(act);
        s.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        script = &s;
        UINT_PTR timer = SetTimer(nullptr, 0, 100, tick);
        auto id =
            static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0, owner, nullptr));
        KillTimer(nullptr, timer);
        script = nullptr;
        return id;
    }
    std::string xdotool(const std::vector<std::string>& args) {
        std::vector<std::string> all{"xdotool"};
        all.insert(all.end(), args.begin(), args.end());
        return corvanta::test::runCommand(all) == 0 ? "" : "xdotool failed";
    }
    corvanta::test::TempHome home;
};

} // namespace

TEST_F(SdlMenuTest, APopupShowsOnTheServerAndRealInputChoosesOrDismissesIt) {
    HWND owner = makeWindow(40, 40, 400, 300, WS_POPUP);
    ASSERT_NE(owner, nullptr);
    ShowWindow(owner, SW_SHOW);
    cairo_t* cr = cairo_create(compat::WindowSurface(owner));
    cairo_set_source_rgb(cr, 30 / 255.0, 60 / 255.0, 160 / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    compat::WindowSurfaceChanged(owner);
    compat::DispatchPendingMessages();

    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 1, u"Open");
    AppendMenuW(menu, MF_STRING | MF_GRAYED, 2, u"Save");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, 3, u"Close");

    // A click on "Close" chooses it; the greyed "Save" is clicked first and changes nothing.
    Script choose;
    std::string error;
    UINT id = track(
        menu, owner, 120, 100,
        [&](const compat::MenuView& v) {
            RECT r;
            GetWindowRect(v.window, &r);
            auto centre = [&](size_t i) {
                const RECT& it = v.items[i].rect;
                return std::vector<std::string>{std::to_string(r.left + (it.left + it.right) / 2),
                                                std::to_string(r.top + (it.top + it.bottom) / 2)};
            };
            auto save = centre(1), close = centre(3);
            error += xdotool({"mousemove", save[0], save[1], "click", "1"});
            error += xdotool({"mousemove", close[0], close[1], "click", "1"});
        },
        choose);
    EXPECT_TRUE(choose.seen) << "the menu never showed on the server";
    EXPECT_EQ(error, "");
    EXPECT_EQ(id, 3u);
    EXPECT_EQ(choose.menuRect.left, 120);
    EXPECT_EQ(choose.menuRect.top, 100);
    EXPECT_TRUE(only({WM_LBUTTONDOWN, WM_COMMAND}).empty()) << "the owner saw nothing of the menu's clicks";

    // Escape from the keyboard, and a click outside the menu, dismiss it.
    Script escape;
    id = track(
        menu, owner, 150, 120,
        [&](const compat::MenuView&) {
            error += xdotool({"key", "Escape"});
        },
        escape);
    EXPECT_TRUE(escape.seen);
    EXPECT_EQ(id, 0u);
    Script outside;
    id = track(
        menu, owner, 150, 120,
        [&](const compat::MenuView&) {
            error += xdotool({"mousemove", "400", "300", "click", "1"});
        },
        outside);
    EXPECT_TRUE(outside.seen);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(error, "");
    DestroyMenu(menu);
}
