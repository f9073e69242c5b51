// A real-display test's session: an X server of its own (Xvfb) with the SDL back end on it. SDL and
// the X libraries keep a few blocks of their own for good, so the leak check of our code is left to
// the headless tests while the session lives; at its end the display is shut and headless again.
#pragma once

#include <string>

#include "support/XDisplay.h"

namespace corvanta::test {

class SdlDisplaySession {
public:
    SdlDisplaySession() = default;
    ~SdlDisplaySession();
    SdlDisplaySession(const SdlDisplaySession&) = delete;
    SdlDisplaySession& operator=(const SdlDisplaySession&) = delete;

    // Starts the server (Xvfb's WIDTHxHEIGHTxDEPTH) and points DISPLAY at it, for a fixture that opens
    // the display itself; empty, else what failed.
    std::string startServer(const char* screen = "800x600x24");
    // startServer, then the display opened on the SDL back end; empty, else what failed.
    std::string start(const char* screen = "800x600x24");

    XvfbServer server;

private:
    bool leakCheckOff = false;
};

} // namespace corvanta::test
