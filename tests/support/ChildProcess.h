// Kills and full disks as a shop's machine meets them, for the tests of everything that writes files:
// work run in a forked child process that is killed (SIGKILL) at a random moment, and work run in a
// child whose files may not grow past a limit (RLIMIT_FSIZE: a write beyond it fails with EFBIG, as on
// a full disk). Also the memory a piece of work costs at its peak, measured in a child of its own.
// The child never returns into the test; it ends with _exit.
#pragma once

#include <cstdint>
#include <functional>

namespace corvanta::test {

// Starts a child that calls work(0), work(1), ... without end, kills it after a random delay of up to
// maxDelayMicroseconds (from seed) and waits for it. Answers the delay used.
int64_t killRepeatedWorkAtRandomMoment(const std::function<void(int round)>& work, int64_t maxDelayMicroseconds,
                                       uint32_t seed);

// Runs work in a child whose files cannot grow past limitBytes; the answer is work's result (0 to
// 255), or -1 when the child did not end normally.
int runWithFileSizeLimit(uint64_t limitBytes, const std::function<int()>& work);

// Runs work in a child and answers by how many bytes the child's peak resident memory (VmHWM) grew
// above what it held when work began; -1 when that cannot be measured or the child did not end well.
int64_t peakMemoryGrowthInChild(const std::function<void()>& work);

} // namespace corvanta::test
