/*
 * Drives the windows by running xdotool and xwininfo and reading their text output. Nothing is
 * cached between calls: the waits poll a fresh listing, or the focused id, until a condition holds
 * or the time is up. A window that was not found travels on as a ScreenWindow with an empty id,
 * which click and focused refuse, so a failed lookup becomes a false result further along.
 */
#include "support/ScreenWindows.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "support/Programs.h"
#include "support/Wait.h"

namespace corvanta::test {

namespace {

// The window that has the server's keyboard focus, as xdotool names windows.
std::string focusedId() {
    std::string id = runCommandOutput({"xdotool", "getwindowfocus"});
    // The ids from windows() come without a line end, so this one must lose its own or no
    // comparison would match.
    if (!id.empty() && id.back() == '\n') id.pop_back();
    return id;
}

} // namespace

ScreenWindows::ScreenWindows(std::string display, std::filesystem::path dumpFile)
    : display(std::move(display)), dumpFile(std::move(dumpFile)) {}

std::vector<ScreenWindow> ScreenWindows::windows() {
    std::vector<ScreenWindow> out;
    std::istringstream ids(runCommandOutput({"xdotool", "search", "--onlyvisible", "--class", "corvanta"}));
    for (std::string id; std::getline(ids, id);) {
        if (id.empty()) continue;
        ScreenWindow w;
        w.id = id;
        w.name = runCommandOutput({"xdotool", "getwindowname", id});
        // An untitled window ends up with an empty name here, which sized() relies on.
        if (!w.name.empty() && w.name.back() == '\n') w.name.pop_back();
        std::istringstream info(runCommandOutput({"xwininfo", "-id", id}));
        for (std::string line; std::getline(info, line);) {
            auto value = [&](const char* key, int& into) {
                const size_t at = line.find(key);
                // atoi skips the blanks after the key and stops at the first non-digit, so "Width:
                // 450" gives 450. A line without the key leaves the field alone, and a window for
                // which xwininfo prints nothing keeps its zeros.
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

ScreenWindow ScreenWindows::named(const std::string& title, int seconds) {
    ScreenWindow found;
    waitFor([&] {
        for (const ScreenWindow& w : windows())
            if (w.name == title) found = w;
        return !found.id.empty();
    }, seconds);
    return found;
}

ScreenWindow ScreenWindows::sized(int width, int height) {
    ScreenWindow found;
    waitFor([&] {
        for (const ScreenWindow& w : windows())
            if (w.name.empty() && w.width == width && w.height == height) found = w;
        return !found.id.empty();
    });
    return found;
}

bool ScreenWindows::gone(const std::string& title) {
    // True at the first poll that lists no such title, so also for a window that has not shown
    // yet.
    return waitFor([&] {
        for (const ScreenWindow& w : windows())
            if (w.name == title) return false;
        return true;
    });
}

ScreenWindow ScreenWindows::opened(const std::vector<ScreenWindow>& before, int seconds) {
    ScreenWindow found;
    waitFor([&] {
        for (const ScreenWindow& w : windows()) {
            bool known = false;
            for (const ScreenWindow& b : before) known = known || b.id == w.id;
            if (!known) found = w;
        }
        return !found.id.empty();
    }, seconds);
    return found;
}

bool ScreenWindows::closed(const ScreenWindow& gone, int seconds) {
    return waitFor([&] {
        for (const ScreenWindow& w : windows())
            if (w.id == gone.id) return false;
        return true;
    }, seconds);
}

bool ScreenWindows::focused(const ScreenWindow& w, int seconds) {
    // An empty id is refused first: it would equal the empty answer of an xdotool that printed
    // nothing.
    return !w.id.empty() && waitFor([&] {
        return focusedId() == w.id;
    }, seconds);
}

ScreenWindow ScreenWindows::opens(const std::function<void()>& step, int seconds) {
    // Taken before the step runs, or the window it opens could count as an old one.
    const std::vector<ScreenWindow> before = windows();
    step();
    ScreenWindow found;
    waitFor([&] {
        const std::string focus = focusedId();
        for (const ScreenWindow& b : before)
            if (b.id == focus) return false;
        for (const ScreenWindow& w : windows())
            if (w.id == focus) found = w;
        return !found.id.empty();
    }, seconds);
    return found;
}

bool ScreenWindows::boxOver(std::initializer_list<std::string> titles) {
    return waitFor([&] {
        for (const ScreenWindow& w : windows()) {
            // A 300 x 20 strip or a window one pixel wide is passed over; an untitled 300 x 21
            // window counts as a box.
            bool known = w.height <= 20 || w.width <= 1;
            for (const std::string& t : titles) known = known || w.name == t;
            if (!known) return true;
        }
        return false;
    });
}

bool ScreenWindows::click(const ScreenWindow& w, int x, int y) {
    if (w.id.empty()) return false;
    return runCommand({"xdotool", "mousemove", "--window", w.id, std::to_string(x), std::to_string(y), "click",
                       "1"}) == 0;
}

bool ScreenWindows::key(const std::string& name) { return runCommand({"xdotool", "key", name}) == 0; }

bool ScreenWindows::type(const std::string& text, int delayMs) {
    return runCommand({"xdotool", "type", "--delay", std::to_string(delayMs), text}) == 0;
}

bool ScreenWindows::choose(const ScreenWindow& w, int openX, int openY, int itemX, int itemY) {
    const std::vector<ScreenWindow> before = windows();
    if (!click(w, openX, openY)) return false;
    const ScreenWindow list = opened(before);
    return !list.id.empty() && click(w, itemX, itemY) && closed(list);
}

XScreenshot::Rgb ScreenWindows::pixel(const ScreenWindow& w, int x, int y) {
    // Each call takes a new dump, so polling sees changes, but the origin is the one stored in w:
    // with w at 100,50 the point 6,384 is read at 106,434. A window that has moved since must be
    // looked up again.
    return screen.take(display, dumpFile.string()) ? screen.pixel(w.x + x, w.y + y) : XScreenshot::Rgb{};
}

} // namespace corvanta::test
