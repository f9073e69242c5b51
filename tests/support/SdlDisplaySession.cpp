#include "support/SdlDisplaySession.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>

#include "compat/win32/Display.h"
#include "support/LeakCheck.h"

namespace corvanta::test {

SdlDisplaySession::~SdlDisplaySession() {
    compat::ShutdownDisplay(); // SDL closes before its server goes
#if defined(__SANITIZE_ADDRESS__)
    if (leakCheckOff) __lsan_enable();
#endif
    setenv("CORVANTA_DISPLAY", "headless", 1);
}

std::string SdlDisplaySession::startServer(const char* screen) {
    const std::string error = server.start(screen);
    if (!error.empty()) return error;
#if defined(__SANITIZE_ADDRESS__)
    if (!leakCheckOff) __lsan_disable();
#endif
    leakCheckOff = true;
    skipLeakCheckAtExit();
    setenv("DISPLAY", server.display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    return {};
}

std::string SdlDisplaySession::start(const char* screen) {
    const std::string error = startServer(screen);
    if (!error.empty()) return error;
    compat::ShutdownDisplay();
    setenv("CORVANTA_DISPLAY", "sdl", 1);
    const std::string opened = compat::InitDisplay();
    if (!opened.empty()) return opened;
    if (compat::CurrentDisplay() != compat::DisplayKind::Sdl) return "the display did not open on SDL";
    return {};
}

} // namespace corvanta::test
