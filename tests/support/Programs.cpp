#include "support/Programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
    char buffer[4096];
    ssize_t n;
    while (started == 0 && (n = ::read(pipes[0], buffer, sizeof buffer)) > 0) out.append(buffer, size_t(n));
    ::close(pipes[0]);
    int status = 0;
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
        if (end == std::string::npos || end + 4 >= stat.size()) continue;
        if (std::strtol(stat.c_str() + end + 4, nullptr, 10) == self) ++children;
    }
    return children;
}

} // namespace corvanta::test
