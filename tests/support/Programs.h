// Programs that tests run for real (Xvfb's tools, xdotool, the poppler tools), found on PATH and
// started without a shell.
#pragma once

#include <string>
#include <vector>

namespace corvanta::test {

// Waits for the program: its exit status, or -1 when it cannot start.
int runCommand(std::vector<std::string> args);

// The program's standard output; empty when it could not start or did not exit with 0.
std::string runCommandOutput(std::vector<std::string> args);
// The same, with the output kept whatever the end: the exit status, or -1 when the program could not
// start or did not exit.
int runCommandOutput(std::vector<std::string> args, std::string& output);

// The processes this one started that have not been reaped yet (running or ended), from /proc. A test
// that the program under test might have started a helper in the background (a desktop opener) waits
// until none is left: whatever was started by then has run to its end.
int childProcessCount();

} // namespace corvanta::test
