// A pseudo-terminal pair standing for a serial line: what is written to the slave end (the path a
// port opens) is read back from the master end, as a device on the line receives it. The test keeps
// the slave open too, so that the master end keeps what was written after the port closed.
#pragma once

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace corvanta::test {

class PtyPair {
public:
    PtyPair() {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0) slavePath = name;
    }
    ~PtyPair() {
        if (master >= 0) close(master);
        if (slave >= 0) close(slave);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // What the master end received within a second (until it stays quiet after the first bytes).
    std::string received() const {
        std::string out;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) {
                if (!out.empty()) break;
                continue;
            }
            char buffer[256];
            const ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0) break;
            out.append(buffer, static_cast<size_t>(n));
        }
        return out;
    }

    int master = -1;
    int slave = -1;
    // Empty when no pair could be made.
    std::string slavePath;
};

} // namespace corvanta::test
