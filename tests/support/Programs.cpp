/*
 * Starts child processes and collects their exit status, either in one blocking call or as a
 * RunningProgram that the test talks to over two pipes. Both ways go through the local start(),
 * which reports failure by a non-zero result. In a RunningProgram, written lines go straight to
 * the child's input, while bytes read gather in pending until a newline completes a line, with a
 * full copy in written. finish() closes the input, drains the output and reaps the child, in that
 * order; the destructor relies on it.
 */
#include "support/Programs.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

extern char** environ;

namespace corvanta::test {

namespace {
// Starts the program with the given file actions (null for none); 0 on success, like posix_spawnp.
int start(std::vector<std::string>& args, const posix_spawn_file_actions_t* actions, pid_t& child) {
    // The pointers lead into the strings of args, so args must stay unchanged until the spawn
    // returns, and must not be empty: argv[0] names the program.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return posix_spawnp(&child, argv[0], actions, nullptr, argv.data(), environ);
}
} // namespace

int runCommand(std::vector<std::string> args) {
    pid_t child = 0;
    if (args.empty() || start(args, nullptr, child) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    // A program ended by a signal has no exit status and gives -1, as a failed start does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string runCommandOutput(std::vector<std::string> args) {
    std::string out;
    return runCommandOutput(std::move(args), out) == 0 ? out : std::string();
}

int runCommandOutput(std::vector<std::string> args, std::string& out) {
    out.clear();
    if (args.empty()) return -1;
    int pipes[2];
    if (::pipe(pipes) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipes[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipes[0]);
    pid_t child = 0;
    const int started = start(args, &actions, child);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipes[1]);
    // This process's write end is closed by now; were it still open, read would never report the
    // end of the output and the loop would hang.
    char buffer[4096];
    ssize_t n;
    while (started == 0 && (n = ::read(pipes[0], buffer, sizeof buffer)) > 0) out.append(buffer, size_t(n));
    ::close(pipes[0]);
    int status = 0;
    // Waiting comes after the pipe is drained: a program with more output than the pipe holds
    // blocks until someone reads, and would never exit.
    if (started != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

int childProcessCount() {
    const pid_t self = ::getpid();
    int children = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        // "pid (command) state ppid ...": the command may hold blanks and parentheses; the last ")" ends it.
        std::ifstream in(entry.path() / "stat");
        std::string stat;
        std::getline(in, stat);
        const size_t end = stat.rfind(')');
        // The parent's pid starts four characters after the last parenthesis: in "42 (a) b) S 7"
        // that is index 8, and the 7 is at index 12. A process that vanished since the listing
        // leaves an empty line and is skipped.
        if (end == std::string::npos || end + 4 >= stat.size()) continue;
        if (std::strtol(stat.c_str() + end + 4, nullptr, 10) == self) ++children;
    }
    return children;
}

RunningProgram::RunningProgram(std::vector<std::string> args) {
    // Kept from every other program the test starts, so that each one's input ends when this closes it.
    int toChild[2], fromChild[2];
    if (args.empty() || ::pipe2(toChild, O_CLOEXEC) != 0) return;
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made as descriptors 0 and 1 do not inherit the close-on-exec flag, so they alone
    // survive into the program.
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    pid_t started = 0;
    const int result = start(args, &actions, started);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    if (result != 0) {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        return;
    }
    // Members are set only once the program runs; after a failed start they keep -1, so started()
    // is false and reads and writes return false.
    child = started;
    input = toChild[1];
    outputFrom = fromChild[0];
}

RunningProgram::~RunningProgram() { finish(); }

bool RunningProgram::writeLine(const std::string& line) {
    if (input < 0) return false;
    // A program that ended leaves the pipe without a reader: the write fails, and the signal that
    // says so is taken back instead of ending the test.
    sigset_t pipeSignal, before;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    const std::string text = line + "\n";
    size_t sent = 0;
    bool broken = false;
    // A write may take only part of the text, so the rest is sent in further turns; an interrupted
    // write is tried again.
    while (sent < text.size() && !broken) {
        const ssize_t n = ::write(input, text.data() + sent, text.size() - sent);
        if (n > 0) sent += size_t(n);
        else broken = !(n < 0 && errno == EINTR);
    }
    if (broken && errno == EPIPE) {
        // The pending signal must be consumed before the old mask returns, or unblocking would
        // deliver it. The zero timeout keeps this from waiting.
        const timespec none{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return !broken;
}

bool RunningProgram::readLine(std::string& line, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Buffered lines come first, even with a zero timeout. After reading "ab\ncd" the call
        // gives "ab" and keeps "cd" for the next one; a last piece without a newline is never
        // returned but stays in written.
        const size_t at = pending.find('\n');
        if (at != std::string::npos) {
            line = pending.substr(0, at);
            pending.erase(0, at + 1);
            return true;
        }
        if (outputFrom < 0) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd ready{outputFrom, POLLIN, 0};
        // A timeout or an interruption goes round again, where the time left is worked out anew
        // from the fixed end.
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(outputFrom, buffer, sizeof buffer);
        if (n <= 0) {
            ::close(outputFrom);
            outputFrom = -1;
            continue;
        }
        pending.append(buffer, size_t(n));
        written.append(buffer, size_t(n));
    }
}

// Can be called again: the child is reaped once, and later calls return the stored status.
int RunningProgram::finish() {
    if (input >= 0) ::close(input);
    input = -1;
    if (child > 0) {
        // What it still writes is kept for the messages; it ends once its input is closed.
        std::string rest;
        // Reading on also frees a program blocked on a full pipe, so that it can reach its end.
        // The minute counts afresh for each line.
        while (readLine(rest, std::chrono::seconds(60))) {
        }
        int raw = 0;
        status = ::waitpid(child, &raw, 0) == child && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        child = -1;
    }
    if (outputFrom >= 0) ::close(outputFrom);
    outputFrom = -1;
    return status;
}

} // namespace corvanta::test
