/*
 * Wraps the socket calls behind a listener whose port is chosen by the system and read back, so
 * that servers running side by side do not collide. A failed set-up leaves no socket open and is
 * told by failure() instead of an exception.
 */
#include "support/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvanta::test {
namespace {

// Binds the socket to 127.0.0.1 at a port of the system's choice; the port, or 0 when that failed.
int bindToLoopback(int fd) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system to choose; getsockname then writes the chosen port over it, in
    // network byte order.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

} // namespace

LoopbackListener::LoopbackListener() {
    socketFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) {
        failed = "socket";
        return;
    }
    listenPort = bindToLoopback(socketFd);
    if (listenPort == 0 || ::listen(socketFd, 8) != 0) {
        ::close(socketFd);
        // Keeps the destructor from closing the descriptor a second time.
        socketFd = -1;
        listenPort = 0;
        failed = "bind";
    }
}

LoopbackListener::~LoopbackListener() {
    if (socketFd >= 0) ::close(socketFd);
}

int LoopbackListener::accept(int waitMs) const {
    pollfd p{socketFd, POLLIN, 0};
    // Both a time-out (0) and an error (-1) end here.
    if (::poll(&p, 1, waitMs) <= 0) return -1;
    return ::accept4(socketFd, nullptr, nullptr, SOCK_CLOEXEC);
}

int LoopbackListener::freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return 0;
    const int port = bindToLoopback(fd);
    ::close(fd);
    return port;
}

} // namespace corvanta::test
