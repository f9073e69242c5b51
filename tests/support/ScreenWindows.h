// The real program's visible top-level windows on a test's own X server, as a clerk sees them: found
// by title or size, points clicked relative to the window they belong to (so that a window manager's
// frames move nothing), keys and text through xdotool, and the pixels of a screen dump. Every wait is
// bounded by time (support/Wait.h).
//
// Input waits for nothing itself: the X server hands keys and clicks to the program in the order they
// were sent. What a step needs before its input is the window that input goes to. A click lands on the
// window under the pointer when the server takes it, so a click into a window that the previous step
// opens (a dialog, a drop-down list, a menu) waits for that window first (named, sized, opened), and
// a click after one that closes a window waits for it to go (gone, closed). Keys go to the window that
// the program has made active by the time it reads them: keys for a window that a step opens wait
// until it has the keyboard (opens, focused).
#pragma once

#include <filesystem>
#include <functional>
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
    // The first window that shows and was not among those listed before (a drop-down list, a menu, an
    // untitled box); an empty id when none shows within the time.
    static ScreenWindow opened(const std::vector<ScreenWindow>& before, int seconds = 30);
    // Whether the window (by its id) has gone within the time.
    static bool closed(const ScreenWindow& w, int seconds = 30);
    // Whether the window has the server's keyboard focus within the time: the keys sent then reach the
    // program (a window manager gives a new window the focus a moment after it shows).
    static bool focused(const ScreenWindow& w, int seconds = 30);
    // Runs the step (a click, a key) and answers the window it opens (a dialog, a message box, one not
    // among the windows before it) once that window has the keyboard: keys sent then go to it, never
    // to the window under it that the program had not yet taken them from. An empty id when none does
    // within the time.
    static ScreenWindow opens(const std::function<void()>& step, int seconds = 30);
    // A message box (untitled or not) over the windows given by title: any other window than those,
    // the menu bar's strip and the layer's helpers.
    static bool boxOver(std::initializer_list<std::string> titles);

    // Input through xdotool; false when xdotool failed. Text goes a key every delayMs, so that the
    // program takes the keyboard mapping that xdotool changes for a character it lacks.
    static bool click(const ScreenWindow& w, int x, int y);
    static bool key(const std::string& name);
    static bool type(const std::string& text, int delayMs = 60);
    // A click on a point of the window that opens a drop-down list or a menu and, once that shows, a
    // click on a point in it (given in the window's own points); true once it has gone again.
    static bool choose(const ScreenWindow& w, int openX, int openY, int itemX, int itemY);

    // The pixel at the point of the window; all -1 without a dump.
    XScreenshot::Rgb pixel(const ScreenWindow& w, int x, int y);

private:
    std::string display;
    std::filesystem::path dumpFile;
    XScreenshot screen;
};

} // namespace corvanta::test
