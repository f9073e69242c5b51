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

} // namespace corvanta::test
