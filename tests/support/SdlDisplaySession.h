// A real-display test's session: an X server of its own (Xvfb) with the SDL back end on it. SDL and
// the X libraries keep a few blocks of their own for good, so the leak check of our code is left to
// the headless tests while the session lives; at its end the display is shut, and the display
// variables are as they were before it.
#pragma once

#include <string>

#include "support/EnvironmentGuard.h"
#include "support/XDisplay.h"

namespace corvanta::test {

class SdlDisplaySession {
public:
    SdlDisplaySession() = default;
    ~SdlDisplaySession();
    SdlDisplaySession(const SdlDisplaySession&) = delete;
    SdlDisplaySession& operator=(const SdlDisplaySession&) = delete;

    // Starts the server (Xvfb's WIDTHxHEIGHTxDEPTH) and points DISPLAY at it, for a fixture that opens
    // the display itself or starts a window manager first; empty, else what failed.
    std::string startServer(const char* screen = "800x600x24");
    // Opens the display on the SDL back end of the started server; empty, else what failed.
    std::string openDisplay();
    // startServer, then openDisplay.
    std::string start(const char* screen = "800x600x24");

    XvfbServer server;

private:
    EnvironmentGuard environment;
    bool leakCheckOff = false;
};

} // namespace corvanta::test
