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

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "HeadlessWindows.h"
#include "compat/win32/SurfaceDC.h"
#include "support/LeakCheck.h"
#include "support/TempHome.h"

extern char** environ;

namespace {

// Runs a program without a shell and waits for it; its exit status, or -1 when it cannot start.
int run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An X server of our own. Xvfb picks a free display number itself and writes it to the pipe once
// it accepts connections (-displayfd), so two test runs never share one.
class Xvfb {
public:
    std::string start() {
        int fds[2];
        if (pipe(fds) != 0) return "no pipe";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", "800x600x24", "-nolisten", "tcp",
                                      "-br", "-noreset"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            pid_ = 0;
            return "Xvfb cannot be started (is it installed? scripts/install-deps installs it)";
        }
        std::string number;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (number.empty() || number.back() != '\n') {
            pollfd p{fds[0], POLLIN, 0};
            if (std::chrono::steady_clock::now() > deadline || poll(&p, 1, 200) < 0) break;
            char c;
            if (p.revents & (POLLIN | POLLHUP)) {
                if (read(fds[0], &c, 1) != 1) break;
                number += c;
            }
        }
        close(fds[0]);
        if (number.empty() || number.back() != '\n') return "Xvfb did not report a display";
        display = ":" + number.substr(0, number.size() - 1);
        return {};
    }
    ~Xvfb() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    std::string display;

private:
    pid_t pid_ = 0;
};

// A screenshot in the X window dump format: its header is 25 big-endian words.
struct Screenshot {
    std::vector<unsigned char> bytes;
    uint32_t word(int i) const {
        const unsigned char* p = bytes.data() + i * 4;
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
    bool load(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        return bytes.size() > 100 && (word(11) == 24 || word(11) == 32);
    }
    COLORREF pixel(int x, int y) const {
        int size = static_cast<int>(word(11) / 8); // 3 or 4 bytes a pixel
        size_t offset = word(0) + word(19) * 12 + static_cast<size_t>(y) * word(12) + static_cast<size_t>(x) * size;
        const unsigned char* p = bytes.data() + offset;
        uint32_t v = 0;
        for (int i = 0; i < size; ++i) v |= uint32_t(p[i]) << (8 * (word(7) == 0 ? i : size - 1 - i));
        auto channel = [v](uint32_t mask) { return static_cast<int>((v & mask) >> __builtin_ctz(mask)); };
        return RGB(channel(word(14)), channel(word(15)), channel(word(16)));
    }
};

class SdlDisplayTest : public corvanta::test::HeadlessWindows {
protected:
    const char* displayKind() const override { return "sdl"; }
    void SetUp() override {
        std::string error = server.start();
        ASSERT_EQ(error, "");
        setenv("DISPLAY", server.display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
#if defined(__SANITIZE_ADDRESS__)
        // SDL and the X libraries it loads (and unloads again at its end) keep a few blocks of
        // their own for good; the leak check of our code is the headless tests'.
        __lsan_disable();
#endif
        corvanta::test::skipLeakCheckAtExit();
        HeadlessWindows::SetUp();
        ASSERT_EQ(compat::CurrentDisplay(), compat::DisplayKind::Sdl);
    }
    void TearDown() override {
        HeadlessWindows::TearDown(); // closes SDL before its server goes
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    // Serves the queue until the predicate holds or a few seconds pass.
    static bool pumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            compat::DispatchPendingMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }
    Xvfb server;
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
    Screenshot screen;
    ASSERT_TRUE(pumpUntil([&] {
        if (run({"xwd", "-root", "-silent", "-display", server.display, "-out", shot}) != 0) return false;
        return screen.load(shot) && screen.pixel(50 + 100, 60 + 100) == RGB(200, 30, 40);
    })) << "the window's pixels never reached the X server";
    EXPECT_EQ(screen.pixel(50 + 15, 60 + 15), RGB(20, 160, 60));
    EXPECT_EQ(screen.pixel(20, 20), RGB(0, 0, 0)); // the server's black root around it
    EXPECT_EQ(screen.pixel(50 + 200, 60 + 10), RGB(0, 0, 0));

    log.clear();
    ASSERT_EQ(run({"xdotool", "mousemove", "80", "100", "click", "1"}), 0);
    ASSERT_TRUE(pumpUntil([] { return !only({WM_LBUTTONUP}).empty(); })) << "no click arrived";
    auto presses = only({WM_LBUTTONDOWN, WM_LBUTTONUP});
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(presses[0].lParam, MAKELPARAM(30, 40));
    EXPECT_EQ(presses[1].lParam, MAKELPARAM(30, 40));

    ASSERT_EQ(run({"xdotool", "type", "--delay", "30", "ab"}), 0);
    ASSERT_EQ(run({"xdotool", "key", "ctrl+a"}), 0);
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
