#include "support/ScreenWindows.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

#include "support/Programs.h"
#include "support/Wait.h"

namespace corvanta::test {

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
        if (!w.name.empty() && w.name.back() == '\n') w.name.pop_back();
        std::istringstream info(runCommandOutput({"xwininfo", "-id", id}));
        for (std::string line; std::getline(info, line);) {
            auto value = [&](const char* key, int& into) {
                const size_t at = line.find(key);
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
    return waitFor([&] {
        for (const ScreenWindow& w : windows())
            if (w.name == title) return false;
        return true;
    });
}

bool ScreenWindows::boxOver(std::initializer_list<std::string> titles) {
    return waitFor([&] {
        for (const ScreenWindow& w : windows()) {
            bool known = w.height <= 20 || w.width <= 1;
            for (const std::string& t : titles) known = known || w.name == t;
            if (!known) return true;
        }
        return false;
    });
}

bool ScreenWindows::click(const ScreenWindow& w, int x, int y, int settleMs) {
    if (w.id.empty()) return false;
    const bool done = runCommand({"xdotool", "mousemove", "--window", w.id, std::to_string(x), std::to_string(y),
                                  "click", "1"}) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    return done;
}

bool ScreenWindows::key(const std::string& name, int settleMs) {
    const bool done = runCommand({"xdotool", "key", name}) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    return done;
}

bool ScreenWindows::type(const std::string& text, int delayMs, int settleMs) {
    const bool done = runCommand({"xdotool", "type", "--delay", std::to_string(delayMs), text}) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    return done;
}

XScreenshot::Rgb ScreenWindows::pixel(const ScreenWindow& w, int x, int y) {
    return screen.take(display, dumpFile.string()) ? screen.pixel(w.x + x, w.y + y) : XScreenshot::Rgb{};
}

} // namespace corvanta::test
