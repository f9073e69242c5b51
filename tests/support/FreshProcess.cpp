/*
 * Lets a test run its body in a new process of the same test program. The first call, in the
 * ordinary run, starts that process with a filter for the current test, reports its result as this
 * test's own and answers false, so the caller should leave its body out. In the new process the
 * same call finds the marker variable and answers true.
 */
#include "support/FreshProcess.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace corvanta::test {

namespace {
// Names the one test that the new process runs.
constexpr const char* marker = "CORVANTA_FRESH_PROCESS_TEST";
} // namespace

bool inFreshProcess() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr) return true;
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // The name is compared, not just the presence of the marker, so only the test the process was
    // started for runs directly.
    if (const char* running = std::getenv(marker); running != nullptr && name == running) return true;

    std::vector<std::string> args = {"/proc/self/exe", "--gtest_filter=" + name, "--gtest_color=no"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    // An inherited marker is left out so that the new one is the only entry of that name.
    for (char** v = environ; *v != nullptr; ++v)
        if (std::string(*v).rfind(std::string(marker) + "=", 0) != 0) variables.emplace_back(*v);
    variables.push_back(std::string(marker) + "=" + name);
    std::vector<char*> envp;
    for (auto& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);

    int pipes[2];
    if (::pipe(pipes) != 0) {
        ADD_FAILURE() << "no pipe for the test's own process";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipes[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipes[1], 2);
    // The child needs only the writing end, now its standard output and error.
    posix_spawn_file_actions_addclose(&actions, pipes[0]);
    pid_t child = 0;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipes[1]);
    // Read to the end before the wait: a child with more output than the pipe holds would
    // otherwise block, and both sides would wait.
    std::string output;
    char buffer[4096];
    ssize_t n = 0;
    while (started == 0 && (n = ::read(pipes[0], buffer, sizeof buffer)) > 0) output.append(buffer, size_t(n));
    ::close(pipes[0]);
    int status = 0;
    if (started != 0 || ::waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "the test's own process did not start";
        return false;
    }
    // A filter that matched nothing would pass without running the test.
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                        output.find("[       OK ] " + name) != std::string::npos;
    EXPECT_TRUE(passed) << "in a process of its own:\n" << output;
    return false;
}

} // namespace corvanta::test
