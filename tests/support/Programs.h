// Programs that tests run for real (Xvfb's tools, xdotool, the poppler tools), found on PATH and
// started without a shell.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace corvanta::test {

// A program that runs beside the test with its standard input and output piped to the test: a
// station that waits for the test's word, line by line, and answers each with a line. Its standard
// error stays the test's. The program is ended (its input closed, then waited for) when the object goes.
class RunningProgram {
public:
    explicit RunningProgram(std::vector<std::string> args);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool started() const { return child > 0; }
    bool writeLine(const std::string& line);
    // The next line the program writes, without its end; false when it ended or wrote none in time.
    bool readLine(std::string& line, std::chrono::milliseconds timeout);
    // Closes its input and waits for it: its exit status, or -1 when it did not exit.
    int finish();
    // Everything it wrote so far, for a failure's message.
    const std::string& output() const { return written; }

private:
    int child = -1;
    int input = -1;
    int outputFrom = -1;
    std::string pending;
    std::string written;
    int status = -1;
};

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
