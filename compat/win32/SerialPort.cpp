// POSIX under the drawer's port: open(2) without O_CREAT or O_TRUNC, fstat on the descriptor that was
// opened (so the check and the write concern the same object), termios for terminals.
#include "compat/win32/SerialPort.h"

#include "compat/win32/Win32Types.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace {

int refuse(int code) {
    SetLastError(static_cast<DWORD>(code));
    return 0;
}

speed_t speedOf(int32_t baudRate) {
    switch (baudRate) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
    }
}

tcflag_t dataBitsOf(int32_t bits) {
    switch (bits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    default: return 0;
    }
}

// Raw output at the line's settings: the bytes reach the wire exactly as written.
bool setRaw(int fd, const compat::SerialLine& line) {
    const speed_t speed = speedOf(line.baudRate);
    const tcflag_t bits = dataBitsOf(line.dataBits);
    const bool parityKnown = line.parity == 'N' || line.parity == 'E' || line.parity == 'O';
    if (speed == B0 || bits == 0 || !parityKnown || (line.stopBits != 1 && line.stopBits != 2)) {
        errno = EINVAL;
        return false;
    }
    termios mode{};
    if (tcgetattr(fd, &mode) != 0) return false;
    cfmakeraw(&mode);
    mode.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    mode.c_cflag |= bits | CLOCAL | CREAD;
    if (line.parity != 'N') mode.c_cflag |= PARENB;
    if (line.parity == 'O') mode.c_cflag |= PARODD;
    if (line.stopBits == 2) mode.c_cflag |= CSTOPB;
    mode.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (cfsetospeed(&mode, speed) != 0 || cfsetispeed(&mode, speed) != 0) return false;
    return tcsetattr(fd, TCSANOW, &mode) == 0;
}

} // namespace

namespace compat {

SerialPort::~SerialPort() {
    close();
}

int SerialPort::open(const std::string& devicePath, const SerialLine& line) {
    close();
    if (devicePath.empty()) return refuse(ENOENT);
    // Non-blocking, so that a serial port waiting for its carrier does not hold the counter; no
    // controlling terminal, so that the drawer's line can never signal the program.
    const int opened = ::open(devicePath.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) return refuse(errno);
    struct stat st {};
    if (fstat(opened, &st) != 0 || !S_ISCHR(st.st_mode)) {
        ::close(opened);
        return refuse(ENODEV);
    }
    const bool isTty = isatty(opened) != 0;
    if (isTty && !setRaw(opened, line)) {
        const int code = errno;
        ::close(opened);
        return refuse(code);
    }
    fd = opened;
    terminal = isTty;
    return 1;
}

int SerialPort::write(const void* data, size_t count) {
    if (fd < 0) return refuse(EBADF);
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t sent = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (sent < count) {
        const ssize_t n = ::write(fd, bytes + sent, count - sent);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return refuse(errno);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return refuse(ETIMEDOUT);
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, static_cast<int>(left.count()));
    }
    return 1;
}

int SerialPort::close() {
    if (fd < 0) return 0;
    const int closed = ::close(fd);
    fd = -1;
    terminal = false;
    return closed == 0 ? 1 : refuse(errno);
}

} // namespace compat
