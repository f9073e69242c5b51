/*
 * Starts the X server, points the environment at it and opens the display there, in that order;
 * the destructor shuts the display while the server member still lives. Failures come back as
 * text.
 */
#include "support/SdlDisplaySession.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "compat/win32/Display.h"
#include "support/LeakCheck.h"

namespace corvanta::test {

SdlDisplaySession::~SdlDisplaySession() {
    compat::ShutdownDisplay(); // SDL closes before its server goes
#if defined(__SANITIZE_ADDRESS__)
    if (leakCheckOff) __lsan_enable();
#endif
}

std::string SdlDisplaySession::startServer(const char* screen) {
    const std::string error = server.start(screen);
    if (!error.empty()) return error;
#if defined(__SANITIZE_ADDRESS__)
    // Disable calls nest, so the flag keeps a second start from adding one that the destructor's
    // single enable would not undo.
    if (!leakCheckOff) __lsan_disable();
#endif
    leakCheckOff = true;
    skipLeakCheckAtExit();
    environment.set("DISPLAY", server.display);
    environment.unset("WAYLAND_DISPLAY");
    return {};
}

std::string SdlDisplaySession::start(const char* screen) {
    const std::string error = startServer(screen);
    return error.empty() ? openDisplay() : error;
}

std::string SdlDisplaySession::openDisplay() {
    compat::ShutdownDisplay();
    environment.set("CORVANTA_DISPLAY", "sdl");
    const std::string opened = compat::InitDisplay();
    if (!opened.empty()) return opened;
    // An empty error alone does not tell which back end opened, so the kind is checked too.
    if (compat::CurrentDisplay() != compat::DisplayKind::Sdl) return "the display did not open on SDL";
    return {};
}

} // namespace corvanta::test
