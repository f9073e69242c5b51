// The real corvanta program for the end-to-end tests: started without a shell on the test's own
// display with a fresh data root, its output kept in the root's "corvanta.out", and ended (killed at
// the latest) when the object goes. The waits for what it shows are those of support/Wait.h.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/Wait.h"

namespace corvanta::test {

class CorvantaProgram {
public:
    // The test's environment without DISPLAY, CORVANTA_HOME, CORVANTA_DISPLAY, CORVANTA_EDITION and
    // ASAN_OPTIONS, then the display, the data root, the SDL display, no leak report (the X client
    // libraries keep blocks until the process ends) and the extra "NAME=value" entries. An empty
    // display runs the program on the headless display instead.
    CorvantaProgram(const std::string& program, const std::string& display, const std::filesystem::path& home,
                    const std::vector<std::string>& extraEnvironment = {});
    ~CorvantaProgram();
    CorvantaProgram(const CorvantaProgram&) = delete;
    CorvantaProgram& operator=(const CorvantaProgram&) = delete;

    bool started() const { return pid > 0; }
    // The exit code once the program ended within the time; -1 otherwise.
    int exitCode(int seconds);
    // SIGTERM, then waits a little for the end.
    void stop();

private:
    pid_t pid = 0;
};

} // namespace corvanta::test
