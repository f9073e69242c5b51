/*
 * Starts the program with an environment built for it and follows it by its process id. A pid
 * above 0 means a child that is still to be reaped; a failed start leaves 0, and so does a reaped
 * end, which keeps the destructor from signalling a number that is no longer ours.
 */
#include "support/CorvantaProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace corvanta::test {

CorvantaProgram::CorvantaProgram(const std::string& program, const std::string& display,
                                 const std::filesystem::path& home, const std::vector<std::string>& extraEnvironment) {
    std::vector<std::string> env;
    // The names are matched with their "=", so a longer name that merely begins the same way is
    // kept.
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool dropped = false;
        for (const char* name :
             {"DISPLAY=", "CORVANTA_HOME=", "CORVANTA_DISPLAY=", "CORVANTA_EDITION=", "ASAN_OPTIONS="})
            dropped = dropped || entry.rfind(name, 0) == 0;
        if (!dropped) env.push_back(entry);
    }
    if (!display.empty()) env.push_back("DISPLAY=" + display);
    env.push_back("CORVANTA_HOME=" + home.string());
    env.push_back(display.empty() ? "CORVANTA_DISPLAY=headless" : "CORVANTA_DISPLAY=sdl");
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    for (const std::string& extra : extraEnvironment) env.push_back(extra);
    std::vector<char*> envp;
    // These pointers lead into the strings of env, which must not change from here until the
    // spawn.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program;
    std::vector<char*> argv{path.data(), nullptr};
    const std::string log = (home / "corvanta.out").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Appending keeps the output of an earlier run on the same data root. Standard error is joined
    // to it next, so the order of the two actions matters.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&actions);
}

CorvantaProgram::~CorvantaProgram() {
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

int CorvantaProgram::exitCode(int seconds) {
    int status = 0;
    if (!waitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, seconds)) return -1;
    pid = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void CorvantaProgram::stop() {
    if (pid > 0) ::kill(pid, SIGTERM);
    exitCode(20);
}

} // namespace corvanta::test
