// Waits in tests are bounded by time, never by a count of tries or loop turns (a fast build spins
// through any count before what it waits for has happened; a loaded machine needs longer than any
// count assumes): the condition is polled until it holds or the time is up.
#pragma once

#include <chrono>
#include <functional>

namespace corvanta::test {

// Polls the condition every poll until it holds or the timeout has passed; its last answer.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
             std::chrono::milliseconds poll = std::chrono::milliseconds(10));
// The same in whole seconds, polled every 200 ms (for conditions that cost, such as screen dumps).
bool waitFor(const std::function<bool()>& condition, int seconds = 60);
// Serves the program's message queue (timers, paints, input) until the condition holds or the
// timeout has passed (an empty condition: the whole timeout); the condition's last answer.
bool serveMessagesUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

// For the waits that a timer or a loop of the test's own drives (a frame that takes one step per
// timer tick): the moment from which it gives up, counted from when it is made or restarted.
class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds limit) : limit(limit) {}
    void restart() { start = std::chrono::steady_clock::now(); }
    bool passed() const { return std::chrono::steady_clock::now() - start > limit; }

private:
    std::chrono::milliseconds limit;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

} // namespace corvanta::test
