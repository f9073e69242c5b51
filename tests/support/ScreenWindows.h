// The real program's visible top-level windows on a test's own X server, as a clerk sees them: found
// by title or size, points clicked relative to the window they belong to (so that a window manager's
// frames move nothing), keys and text through xdotool, and the pixels of a screen dump. Every wait is
// bounded by time (support/Wait.h).
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/XDisplay.h"

namespace corvanta::test {

// One visible top-level window of the program.
struct ScreenWindow {
    std::string id;
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

class ScreenWindows {
public:
    // The display (DISPLAY is set to it by the caller for xdotool) and the file the dumps go to.
    ScreenWindows(std::string display, std::filesystem::path dumpFile);

    // The program's visible windows with their names and their places on the screen.
    static std::vector<ScreenWindow> windows();
    // The window with the title, once it shows; an empty id when it does not within the time.
    static ScreenWindow named(const std::string& title, int seconds = 30);
    // The untitled window of the size, once it shows.
    static ScreenWindow sized(int width, int height);
    // Whether the window with the title has gone within the time.
    static bool gone(const std::string& title);
    // A message box (untitled or not) over the windows given by title: any other window than those,
    // the menu bar's strip and the layer's helpers.
    static bool boxOver(std::initializer_list<std::string> titles);

    // Each input waits the settle time after it for the program to take it (a step that waits for what
    // its input shows may settle less); false when xdotool failed.
    static bool click(const ScreenWindow& w, int x, int y, int settleMs = 500);
    static bool key(const std::string& name, int settleMs = 500);
    static bool type(const std::string& text, int delayMs = 60, int settleMs = 300);

    // The pixel at the point of the window; all -1 without a dump.
    XScreenshot::Rgb pixel(const ScreenWindow& w, int x, int y);

private:
    std::string display;
    std::filesystem::path dumpFile;
    XScreenshot screen;
};

} // namespace corvanta::test
