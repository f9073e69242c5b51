// The port that a cash drawer hangs on, where the platform opens "COM1" or "USB1" as a file: a device
// path (a terminal such as /dev/ttyS0 or /dev/ttyUSB0, or a printer-class port such as /dev/usb/lp0)
// opened for writing only. Nothing is ever created or emptied: a path that does not exist fails, and
// one that is not a character device (a regular file, a folder, a pipe) is refused before a byte is
// written. A terminal is put in raw mode (no output processing, no flow control, modem lines
// ignored) at the line's speed and framing. Failures leave errno in the thread's last-error
// (GetLastError), as the file functions do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace compat {

// Speed and framing of a serial line; 9600 baud 8N1 unless set.
struct SerialLine {
    int32_t baudRate = 9600;
    // 5 to 8.
    int32_t dataBits = 8;
    // 'N' none, 'E' even, 'O' odd.
    char parity = 'N';
    // 1 or 2.
    int32_t stopBits = 1;
};

class SerialPort {
public:
    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // 1 when the device is open for writing. Refusals: ENODEV for a path that is no character device,
    // EINVAL for a speed or framing the system has no setting for (the device is then closed again).
    int open(const std::string& devicePath, const SerialLine& line);
    // Every byte, in order; a device that takes nothing for two seconds ends the write (ETIMEDOUT).
    // 1 when all went out.
    int write(const void* data, size_t count);
    // 1 when a device was open and closed cleanly.
    int close();
    bool isOpen() const { return fd >= 0; }
    // Whether the open device is a terminal (and was set raw).
    bool isTerminal() const { return terminal; }

private:
    int fd = -1;
    bool terminal = false;
};

} // namespace compat
