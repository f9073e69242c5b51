// The SDL back end for real: the test starts its own X server (Xvfb), opens a window, paints it,
// reads the server's screen back with xwd, and sends real X input with xdotool. Without Xvfb the
// test fails: scripts/install-deps installs everything it needs.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cairo.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "SdlWindows.h"
#include "compat/win32/SurfaceDC.h"
#include "support/TempHome.h"
#include "support/Wait.h"
#include "support/XDisplay.h"

extern char** environ;

namespace {

class SdlDisplayTest : public corvanta::test::SdlWindows {
protected:
    // Serves the queue until the predicate holds or a few seconds pass.
    static bool pumpUntil(const std::function<bool()>& done) {
        return corvanta::test::serveMessagesUntil(done, std::chrono::seconds(10));
    }
};

} // namespace

TEST_F(SdlDisplayTest, PaintedWindowShowsOnTheServerAndRealInputArrivesAsMessages) {
    corvanta::test::TempHome home;
    HWND w = makeWindow(50, 60, 200, 150, WS_POPUP);
    ASSERT_NE(w, nullptr);
    ShowWindow(w, SW_SHOW);
    cairo_t* cr = cairo_create(compat::WindowSurface(w));
    cairo_set_source_rgb(cr, 200 / 255.0, 30 / 255.0, 40 / 255.0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 20 / 255.0, 160 / 255.0, 60 / 255.0);
    cairo_rectangle(cr, 10, 10, 20, 20);
    cairo_fill(cr);
    cairo_destroy(cr);
    compat::WindowSurfaceChanged(w);

    auto shot = (home.root() / "screen.xwd").string();
    using Rgb = corvanta::test::XScreenshot::Rgb;
    corvanta::test::XScreenshot screen;
    ASSERT_TRUE(pumpUntil([&] {
        return screen.take(session.server.display, shot) && screen.pixel(50 + 100, 60 + 100) == Rgb{200, 30, 40};
    })) << "the window's pixels never reached the X server";
    EXPECT_EQ(screen.pixel(50 + 15, 60 + 15), (Rgb{20, 160, 60}));
    EXPECT_EQ(screen.pixel(20, 20), (Rgb{0, 0, 0})); // the server's black root around it
    EXPECT_EQ(screen.pixel(50 + 200, 60 + 10), (Rgb{0, 0, 0}));

    log.clear();
    ASSERT_EQ(corvanta::test::runCommand({"xdotool", "mousemove", "80", "100", "click", "1"}), 0);
    ASSERT_TRUE(pumpUntil([] { return !only({WM_LBUTTONUP}).empty(); })) << "no click arrived";
    auto presses = only({WM_LBUTTONDOWN, WM_LBUTTONUP});
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(presses[0].lParam, MAKELPARAM(30, 40));
    EXPECT_EQ(presses[1].lParam, MAKELPARAM(30, 40));

    ASSERT_EQ(corvanta::test::runCommand({"xdotool", "type", "--delay", "30", "ab"}), 0);
    ASSERT_EQ(corvanta::test::runCommand({"xdotool", "key", "ctrl+a"}), 0);
    auto chars = [] {
        std::vector<WPARAM> out;
        for (const auto& r : only({WM_CHAR})) out.push_back(r.wParam);
        return out;
    };
    EXPECT_TRUE(pumpUntil([&] { return chars().size() >= 3; })) << "typed keys did not arrive";
    EXPECT_EQ(chars(), (std::vector<WPARAM>{'a', 'b', 1}));
    auto downs = only({WM_KEYDOWN});
    ASSERT_FALSE(downs.empty());
    EXPECT_EQ(downs.front().wParam, static_cast<WPARAM>('A'));
}
