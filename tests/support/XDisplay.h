// Real-display tests: an X server of the test's own (Xvfb), screen dumps read back from it (xwd), and
// programs run without a shell (xdotool for real X input). scripts/install-deps installs all three.
#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

#include "support/Programs.h"

namespace corvanta::test {

// Xvfb picks a free display number itself and reports it once it accepts connections (-displayfd),
// so parallel test runs never share a server. The server ends with the object.
class XvfbServer {
public:
    XvfbServer() = default;
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    ~XvfbServer();

    // Empty on success, else what went wrong. `screen` is Xvfb's WIDTHxHEIGHTxDEPTH.
    std::string start(const char* screen = "800x600x24");
    std::string display; // ":N" once started

private:
    pid_t pid = 0;
};

// Debian's openbox as the display's window manager, for the tests that must also hold with one. It
// ends with the object. start() returns once openbox manages the screen: empty, else what failed.
class OpenboxSession {
public:
    OpenboxSession() = default;
    OpenboxSession(const OpenboxSession&) = delete;
    OpenboxSession& operator=(const OpenboxSession&) = delete;
    ~OpenboxSession();

    // `folder` holds its start-up mark (and its own configuration home).
    std::string start(const std::string& display, const std::string& folder);

private:
    pid_t pid = 0;
};

// One screen dump in the X window dump format (its header is 25 big-endian words).
class XScreenshot {
public:
    struct Rgb {
        int r = -1, g = -1, b = -1;
        bool operator==(const Rgb&) const = default;
    };
    // Dumps the root window of the display into `path` and loads it.
    bool take(const std::string& display, const std::string& path);
    // Dumps until two dumps in a row are the same (or the time is up): once the program shows the state
    // a test has seen it reach (in its layout report, a window, a pixel), the pixels it painted for it
    // are on the screen, not a copy still on its way. False without a still screen within the time.
    bool takeStill(const std::string& display, const std::string& path, int seconds = 10);
    // The pixel's colour; all -1 outside the screen or without a dump.
    Rgb pixel(int x, int y) const;

private:
    uint32_t word(int i) const;
    std::vector<unsigned char> bytes;
};

} // namespace corvanta::test
