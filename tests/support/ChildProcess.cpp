/*
 * Runs work in forked children and brings back what the parent needs through a pipe or the exit
 * status. The child starts as a copy of the test's process, so what the work changes in memory
 * stays there, while files it writes remain for the test to look at. Each child that was started
 * is waited for before the function returns, so none is left behind.
 */
#include "support/ChildProcess.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace corvanta::test {

namespace {

int waitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return status;
}

// A "Vm...:" line of /proc/self/status in bytes; -1 when missing.
int64_t statusBytes(const char* name) {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    int64_t value = -1;
    const size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, status)) {
        // The kernel gives these values in kB: "VmRSS:    2048 kB" is read as 2048, as atoll skips
        // the blanks and stops before the unit, and becomes 2097152 bytes.
        if (std::strncmp(line, name, length) == 0) value = std::atoll(line + length) * 1024;
    }
    std::fclose(status);
    return value;
}

} // namespace

int64_t killRepeatedWorkAtRandomMoment(const std::function<void(int round)>& work, int64_t maxDelayMicroseconds,
                                       uint32_t seed) {
    std::mt19937 random(seed);
    // Both ends are included, so a delay of 0 is possible. The same seed and maximum give the same
    // delay again.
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
    // Splits the microseconds into seconds and nanoseconds: 1500000 becomes 1 s and 500000000 ns.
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
        // Only the soft limit changes; a value above the hard limit makes setrlimit fail.
        limit.rlim_cur = static_cast<rlim_t>(limitBytes);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(254);
        ::_exit(work() & 0xFF);
    }
    if (child < 0) return -1;
    const int status = waitFor(child);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int64_t peakMemoryGrowthInChild(const std::function<void()>& work) {
    int result[2];
    if (::pipe(result) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(result[0]);
        // "5" sets the peak back to what the process holds now.
        FILE* reset = std::fopen("/proc/self/clear_refs", "w");
        // The text is buffered, so whether the kernel took it shows only when fclose writes it
        // out; both results count.
        const bool cleared = reset && std::fputs("5", reset) >= 0;
        if (!reset || std::fclose(reset) != 0 || !cleared) ::_exit(1);
        const int64_t before = statusBytes("VmRSS:");
        work();
        const int64_t peak = statusBytes("VmHWM:");
        const int64_t growth = before < 0 || peak < 0 ? -1 : peak - before;
        ::_exit(::write(result[1], &growth, sizeof growth) == sizeof growth ? 0 : 1);
    }
    ::close(result[1]);
    if (child < 0) {
        ::close(result[0]);
        return -1;
    }
    int64_t growth = -1;
    // The parent has closed its own writing end, so a child that dies without an answer gives end
    // of file here instead of a wait without end.
    const bool read = ::read(result[0], &growth, sizeof growth) == sizeof growth;
    ::close(result[0]);
    const int status = waitFor(child);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? growth : -1;
}

} // namespace corvanta::test
