#include "support/ChildProcess.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <random>

namespace corvanta::test {

namespace {

int waitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return status;
}

} // namespace

int64_t killRepeatedWorkAtRandomMoment(const std::function<void(int round)>& work, int64_t maxDelayMicroseconds,
                                       uint32_t seed) {
    std::mt19937 random(seed);
    const int64_t delay = std::uniform_int_distribution<int64_t>(0, maxDelayMicroseconds)(random);
    // The delay counts from the moment the child runs its work, not from the fork, which takes its time.
    int started[2];
    if (::pipe(started) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(started[0]);
        const char ready = 1;
        if (::write(started[1], &ready, 1) != 1) ::_exit(1);
        for (int round = 0;; ++round) work(round);
    }
    ::close(started[1]);
    if (child < 0) {
        ::close(started[0]);
        return -1;
    }
    char ready = 0;
    while (::read(started[0], &ready, 1) < 0) {
    }
    ::close(started[0]);
    const struct timespec wait {static_cast<time_t>(delay / 1000000), static_cast<long>(delay % 1000000) * 1000};
    ::nanosleep(&wait, nullptr);
    ::kill(child, SIGKILL);
    waitFor(child);
    return delay;
}

int runWithFileSizeLimit(uint64_t limitBytes, const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        // Without this the first write past the limit would end the process instead of failing.
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(limitBytes);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(254);
        ::_exit(work() & 0xFF);
    }
    if (child < 0) return -1;
    const int status = waitFor(child);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace corvanta::test
