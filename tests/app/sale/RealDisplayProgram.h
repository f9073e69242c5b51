// What the real-display tests of the sale area need to drive a small program of their own under Xvfb:
// the program's report of where its controls are (a layout file of "name x y width height shown"
// lines and "name text" lines, rewritten on a timer with the count of its writes as "written"), real
// X input through xdotool, pixel counts on a screen dump, and the program run without a shell with
// its own environment and output file.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/Programs.h"
#include "support/Wait.h"
#include "support/XDisplay.h"

extern char** environ;

namespace realdisplay {

using corvanta::test::runCommand;
using corvanta::test::XScreenshot;

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    bool shown = false;
    bool operator==(const Box&) const = default;
    std::string x0() const { return std::to_string(x + width / 2); }
    std::string y0() const { return std::to_string(y + height / 2); }
};

// The program's last report of the open dialog: boxes by name, and the other lines as texts.
struct Layout {
    std::map<std::string, Box> boxes;
    std::map<std::string, std::string> texts;
    bool has(const std::string& name) const { return boxes.count(name) != 0; }
    bool shown(const std::string& name) const { return has(name) && boxes.at(name).shown; }
    // The same controls in the same places with the same texts, whichever write of the program.
    bool sameAs(const Layout& other) const {
        auto withoutCount = [](std::map<std::string, std::string> t) {
            t.erase("written");
            return t;
        };
        return boxes == other.boxes && withoutCount(texts) == withoutCount(other.texts);
    }
};

inline Layout readLayout(const std::string& path) {
    Layout layout;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        fields >> name;
        Box box;
        int shown = 0;
        if (fields >> box.x >> box.y >> box.width >> box.height >> shown) {
            box.shown = shown != 0;
            layout.boxes[name] = box;
        } else {
            const size_t space = line.find(' ');
            layout.texts[name] = space == std::string::npos ? "" : line.substr(space + 1);
        }
    }
    return layout;
}

inline bool xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    return runCommand(args) == 0;
}

// The pointer moves, then the button is pressed where it stands: two runs, so that the press is real
// input at the pointer and never an event sent to a window that xdotool found under it a moment
// before. The server hands the program the move before the press.
inline bool clickOn(const Box& box) {
    return xdotool({"mousemove", box.x0(), box.y0()}) && xdotool({"click", "1"});
}

// Pixels of the rectangle on the dump that match the test.
inline int countPixels(const XScreenshot& shot, const Box& box, const std::function<bool(XScreenshot::Rgb)>& test) {
    int n = 0;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x)
            n += test(shot.pixel(x, y)) ? 1 : 0;
    return n;
}

// DISPLAY pointed at the test's own server while the object lives, then put back.
class DisplayVariable {
public:
    explicit DisplayVariable(const std::string& display) {
        const char* before = std::getenv("DISPLAY");
        had = before != nullptr;
        if (had) value = before;
        setenv("DISPLAY", display.c_str(), 1);
    }
    ~DisplayVariable() { had ? setenv("DISPLAY", value.c_str(), 1) : unsetenv("DISPLAY"); }
    DisplayVariable(const DisplayVariable&) = delete;
    DisplayVariable& operator=(const DisplayVariable&) = delete;

private:
    std::string value;
    bool had = false;
};

// What every program on the test's display is started with: the display on the SDL back end, the
// test's home, and no leak check (SDL and the X libraries keep a few blocks of their own for good);
// more settings beside them.
inline std::map<std::string, std::string> sdlProgramSettings(const std::string& display,
                                                             const std::string& home,
                                                             std::map<std::string, std::string> more = {}) {
    more.insert({{"DISPLAY", display},
                 {"CORVANTA_DISPLAY", "sdl"},
                 {"CORVANTA_HOME", home},
                 {"ASAN_OPTIONS", "detect_leaks=0"}});
    return more;
}

class Program {
public:
    ~Program() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    bool start(const std::vector<std::string>& args, const std::map<std::string, std::string>& settings,
               const std::string& output) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (!settings.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
        }
        for (const auto& [name, value] : settings)
            env.push_back(name + "=" + value);
        std::vector<char*> argv, envp;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Its errors beside its output, for the failure messages.
        const std::string errors = output + ".err";
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed) pid = 0;
        return failed == 0;
    }
    // The exit status once it ended within the time, else -1.
    int wait(std::chrono::seconds limit) {
        int status = 0;
        if (pid <= 0 ||
            !corvanta::test::waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; },
                                     std::chrono::duration_cast<std::chrono::milliseconds>(limit),
                                     std::chrono::milliseconds(50)))
            return -1;
        pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool running() {
        int status = 0;
        return pid > 0 && waitpid(pid, &status, WNOHANG) == 0;
    }

private:
    pid_t pid = 0;
};

// Reads the program's layout file until it is ready (within the seconds and while the program runs);
// layout keeps the last one read.
inline bool waitForLayout(Program& program, const std::string& layoutFile, Layout& layout,
                          const std::function<bool(const Layout&)>& ready, int seconds = 15) {
    bool readyNow = false;
    corvanta::test::waitFor([&] {
        layout = readLayout(layoutFile);
        readyNow = ready(layout);
        return readyNow || !program.running();
    }, std::chrono::seconds(seconds), std::chrono::milliseconds(100));
    return readyNow;
}

// Reads the layout until two writes of the program in a row report it the same: a window manager has
// placed and sized the windows as they stay, and the test clicks where the controls stand. False when
// the layout keeps changing within the seconds, or the program ends.
inline bool waitForStillLayout(Program& program, const std::string& layoutFile, Layout& layout, int seconds = 15) {
    layout = readLayout(layoutFile);
    return corvanta::test::waitFor([&] {
        if (!program.running()) return false;
        Layout next = readLayout(layoutFile);
        if (next.texts["written"] == layout.texts["written"]) return false;
        const bool still = next.sameAs(layout);
        layout = std::move(next);
        return still;
    }, std::chrono::seconds(seconds), std::chrono::milliseconds(50));
}

} // namespace realdisplay
