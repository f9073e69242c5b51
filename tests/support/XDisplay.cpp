/*
 * Starts Xvfb and openbox as child processes and reads pixels out of xwd dumps. Each start()
 * spawns its program without a shell, then waits for a sign of readiness: a display number on a
 * pipe for Xvfb, a marker file for openbox. The display string from the first is what the window
 * manager and the screenshots take. A pid above zero means a child to end, which the destructors
 * do. A dump is kept as raw bytes and decoded anew for each pixel asked for.
 */
#include "support/XDisplay.h"

#include "support/Programs.h"
#include "support/Wait.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>

extern char** environ;

namespace corvanta::test {

namespace {
// The pointers lead into the strings of args, which must stay alive and unchanged until the spawn
// call returns. The closing null ends the list, as exec-style calls require.
std::vector<char*> argvOf(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}
} // namespace

std::string XvfbServer::start(const char* screen) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // The server must not hold the test's output open, or a reader waits for it after the test.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                                  "-nolisten", "tcp", "-br", "-noreset"};
    std::vector<char*> argv = argvOf(args);
    const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end closed, the server's exit shows up as end of file
    // instead of a wait for the full deadline.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        // After a failed spawn the pid's value is unspecified; zero keeps the destructor from
        // signalling some other process.
        pid = 0;
        return "Xvfb cannot be started (scripts/install-deps installs it)";
    }
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The number arrives as digits and a newline: "99\n" becomes ":99". Polling in 200 ms slices
    // lets the deadline be checked while nothing arrives.
    while (number.empty() || number.back() != '\n') {
        pollfd p{fds[0], POLLIN, 0};
        if (std::chrono::steady_clock::now() > deadline || poll(&p, 1, 200) < 0) break;
        char c;
        if ((p.revents & (POLLIN | POLLHUP)) != 0) {
            if (read(fds[0], &c, 1) != 1) break;
            number += c;
        }
    }
    close(fds[0]);
    if (number.empty() || number.back() != '\n') return "Xvfb reported no display";
    display = ":" + number.substr(0, number.size() - 1);
    return {};
}

XvfbServer::~XvfbServer() {
    // kill with pid 0 would signal the test's own process group. The waitpid reaps the child, so
    // it is gone when the destructor returns.
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

// An old mark is removed before the spawn, or the wait at the end would succeed at once on a
// reused folder.
std::string OpenboxSession::start(const std::string& display, const std::string& folder) {
    // Openbox runs its --startup command once it manages the screen; that command leaves the mark.
    const std::string mark = folder + "/openbox-started";
    ::unlink(mark.c_str());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env{"DISPLAY=" + display, "HOME=" + folder, "XDG_CONFIG_HOME=" + folder,
                                 "PATH=/usr/bin:/bin"};
    std::vector<std::string> args{"openbox", "--sm-disable", "--startup", "touch " + mark};
    std::vector<char*> argv = argvOf(args), envp = argvOf(env);
    const int rc = posix_spawnp(&pid, "openbox", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        pid = 0;
        return "openbox cannot be started (scripts/install-deps installs it)";
    }
    return waitFor([&] { return ::access(mark.c_str(), F_OK) == 0; }, std::chrono::seconds(20),
                   std::chrono::milliseconds(50))
               ? std::string()
               : "openbox did not start";
}

OpenboxSession::~OpenboxSession() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

uint32_t XScreenshot::word(int i) const {
    const unsigned char* p = bytes.data() + i * 4;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

bool XScreenshot::take(const std::string& display, const std::string& path) {
    // Cleared first, so that after a failed xwd run pixel() answers -1 rather than colours from an
    // earlier dump.
    bytes.clear();
    if (runCommand({"xwd", "-root", "-silent", "-display", display, "-out", path}) != 0) return false;
    // Read in one go: a dump is megabytes, which byte-wise reading makes slow under the sanitizers.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so the position is its size; it is -1 when the file could
    // not be opened.
    const std::streamoff size = in.tellg();
    if (size <= 0) return false;
    bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    bytes.resize(static_cast<size_t>(in.gcount()));
    // The header takes 100 bytes, and word 11 is the bits per pixel; pixel() handles whole 3- or
    // 4-byte pixels only.
    return bytes.size() > 100 && (word(11) == 24 || word(11) == 32);
}

bool XScreenshot::takeStill(const std::string& display, const std::string& path, int seconds) {
    // Two dumps of this call, never one left from before.
    bytes.clear();
    std::vector<unsigned char> previous;
    return waitFor([&] {
        // On the first round previous is empty, which no successful dump equals, so at least two
        // dumps are needed.
        previous.swap(bytes);
        return take(display, path) && bytes == previous;
    }, std::chrono::seconds(seconds), std::chrono::milliseconds(50));
}

XScreenshot::Rgb XScreenshot::pixel(int x, int y) const {
    if (bytes.size() <= 100 || x < 0 || y < 0 || x >= static_cast<int>(word(4)) || y >= static_cast<int>(word(5)))
        return {};
    const int size = static_cast<int>(word(11) / 8); // 3 or 4 bytes a pixel
    // Pixels follow the header (word 0 is its size) and the colour table of word 19 entries, 12
    // bytes each; word 12 is the bytes per row. With a 160-byte header, 256 colours and 3200-byte
    // rows, pixel (10, 2) at 4 bytes lies at 160 + 3072 + 6400 + 40 = 9672.
    const size_t offset =
        word(0) + word(19) * 12 + static_cast<size_t>(y) * word(12) + static_cast<size_t>(x) * size;
    if (offset + size > bytes.size()) return {};
    const unsigned char* p = bytes.data() + offset;
    uint32_t v = 0;
    // Word 7 is the byte order, 0 for least significant first: bytes 33 22 11 00 (hex) then give
    // 0x00112233, and a red mask of 0xFF0000 shifted down by 16 yields 0x11.
    for (int i = 0; i < size; ++i) v |= uint32_t(p[i]) << (8 * (word(7) == 0 ? i : size - 1 - i));
    auto channel = [v](uint32_t mask) { return static_cast<int>((v & mask) >> __builtin_ctz(mask)); };
    return {channel(word(14)), channel(word(15)), channel(word(16))};
}

} // namespace corvanta::test
