// The drawer's port on real devices: a pseudo-terminal pair stands for a serial port (its slave end is
// what the port opens, its master end receives what a drawer on the line would), and plain files,
// folders and pipes stand for paths that are no port. Nothing is ever created or emptied.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "compat/PtyPair.h"
#include "compat/win32/SerialPort.h"
#include "compat/win32/Win32Types.h"
#include "support/TempHome.h"

namespace {

using corvanta::test::PtyPair;

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

TEST(SerialPort, ATerminalIsSetRawAtTheLinesSpeedAndTakesEveryByteUnchanged) {
    PtyPair pty;
    ASSERT_FALSE(pty.slavePath.empty());
    // The line as a shell would leave it: output processing on, LF sent as CR LF.
    termios cooked{};
    ASSERT_EQ(tcgetattr(pty.slave, &cooked), 0);
    cooked.c_oflag |= OPOST | ONLCR;
    ASSERT_EQ(tcsetattr(pty.slave, TCSANOW, &cooked), 0);

    compat::SerialPort port;
    compat::SerialLine line;
    line.baudRate = 19200;
    ASSERT_EQ(port.open(pty.slavePath, line), 1) << GetLastError();
    EXPECT_TRUE(port.isTerminal());
    const std::string sent = bytes({27, 112, 0, 10, 25, 250});
    ASSERT_EQ(port.write(sent.data(), sent.size()), 1);
    EXPECT_EQ(port.close(), 1);
    EXPECT_EQ(pty.received(), sent) << "no byte is added or changed on the way";

    termios mode{};
    ASSERT_EQ(tcgetattr(pty.slave, &mode), 0);
    EXPECT_EQ(mode.c_oflag & OPOST, 0u);
    EXPECT_EQ(mode.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    // A pseudo-terminal keeps no parity or stop bits; the speed and the modem lines it keeps.
    EXPECT_NE(mode.c_cflag & CLOCAL, 0u);
    EXPECT_EQ(cfgetospeed(&mode), static_cast<speed_t>(B19200));
}

TEST(SerialPort, PathsThatAreNoCharacterDeviceAreRefusedAndLeftAsTheyWere) {
    corvanta::test::TempHome home;
    const std::filesystem::path file = home.root() / "drawer.txt";
    std::ofstream(file, std::ios::binary) << "keep me";
    const std::filesystem::path folder = home.root() / "folder";
    std::filesystem::create_directories(folder);
    const std::filesystem::path pipe = home.root() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A reader, so that the pipe would open for writing.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const std::filesystem::path missing = home.root() / "ttyS9";

    const struct {
        std::string path;
        DWORD error;
    } cases[] = {{file.string(), ENODEV}, {pipe.string(), ENODEV}, {folder.string(), EISDIR},
                 {missing.string(), ENOENT}, {"", ENOENT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        compat::SerialPort port;
        EXPECT_EQ(port.open(c.path, compat::SerialLine{}), 0);
        EXPECT_FALSE(port.isOpen());
        EXPECT_EQ(GetLastError(), c.error);
        EXPECT_EQ(port.write("x", 1), 0);
    }
    close(reader);
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
    EXPECT_FALSE(std::filesystem::exists(missing)) << "nothing is created";
}

TEST(SerialPort, ALineSettingTheSystemHasNoneForIsRefused) {
    PtyPair pty;
    ASSERT_FALSE(pty.slavePath.empty());
    const struct {
        int32_t baud, bits;
        char parity;
        int32_t stop;
    } refused[] = {{9601, 8, 'N', 1}, {9600, 9, 'N', 1}, {9600, 8, 'X', 1}, {9600, 8, 'N', 3}};
    for (const auto& r : refused) {
        compat::SerialPort port;
        compat::SerialLine line{r.baud, r.bits, r.parity, r.stop};
        EXPECT_EQ(port.open(pty.slavePath, line), 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(EINVAL));
        EXPECT_FALSE(port.isOpen());
    }
}

} // namespace
