// A listening TCP socket on 127.0.0.1 at a port the system picks, for the test servers that stand in
// for a peer at the wire (HTTPS, SMTP, CUPS). The socket is closed with the object.
#pragma once

#include <string>

namespace corvanta::test {

class LoopbackListener {
public:
    LoopbackListener();
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // -1 when the socket could not be made or could not listen; failure() then says which.
    int fd() const { return socketFd; }
    int port() const { return listenPort; }
    // Empty while listening, else "socket" or "bind".
    const std::string& failure() const { return failed; }

    // The next connection, waiting up to `waitMs` milliseconds for it; -1 when none came. The caller
    // closes it.
    int accept(int waitMs) const;

    // A port on which nobody listens: taken from a socket that is closed again at once; 0 when the
    // system gave none.
    static int freePort();

private:
    int socketFd = -1;
    int listenPort = 0;
    std::string failed;
};

} // namespace corvanta::test
