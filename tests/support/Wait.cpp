/*
 * Two polling loops against a steady clock, which changes to the system time cannot shorten or
 * stretch. One only sleeps between checks; the other also dispatches window messages.
 */
#include "support/Wait.h"

#include <thread>

#include "compat/win32/Display.h"

namespace corvanta::test {

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
             std::chrono::milliseconds poll) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(poll);
    }
    // One last check catches a condition met during the final sleep, and gives a zero timeout one
    // try.
    return condition();
}

bool serveMessagesUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!(condition && condition()) && std::chrono::steady_clock::now() < deadline) {
        compat::DispatchPendingMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The condition is asked again after it held, so it must bear repeated calls.
    return condition && condition();
}

bool waitFor(const std::function<bool()>& condition, int seconds) {
    return waitFor(condition, std::chrono::seconds(seconds), std::chrono::milliseconds(200));
}

} // namespace corvanta::test
