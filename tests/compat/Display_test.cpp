#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "compat/win32/Display.h"
#include "support/Programs.h"
#include "support/TempHome.h"

namespace {

// Sets or clears environment variables for one test and puts them back after it.
class Environment {
public:
    void set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~Environment() {
        for (auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

} // namespace

TEST(Display, WithoutADisplayTheMessageNamesBothWaysOut) {
    compat::ShutdownDisplay();
    Environment env;
    env.set("CORVANTA_DISPLAY", nullptr);
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", nullptr);
    std::string error = compat::InitDisplay();
    EXPECT_NE(error.find("DISPLAY"), std::string::npos) << error;
    EXPECT_NE(error.find("CORVANTA_DISPLAY=headless"), std::string::npos) << error;
    EXPECT_EQ(compat::CurrentDisplay(), compat::DisplayKind::None);
    EXPECT_EQ(CreateWindowExW(0, u"x", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_DISPLAY));

    env.set("CORVANTA_DISPLAY", "hedless");
    compat::ShutdownDisplay();
    error = compat::InitDisplay();
    EXPECT_NE(error.find("\"hedless\""), std::string::npos) << error;

    env.set("CORVANTA_DISPLAY", "headless");
    compat::ShutdownDisplay();
    EXPECT_EQ(compat::InitDisplay(), "");
    EXPECT_EQ(compat::CurrentDisplay(), compat::DisplayKind::Headless);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    compat::headless::SetScreenSize(800, 600);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
    compat::ShutdownDisplay();
}

// A program that ends right after it starts (a box at start-up, no first paint) ends while the
// helpers of its first window may still load fonts; the libraries they load with free their own
// state at exit, under a helper still at work unless the program waits for the helpers first. Each
// round ends the program as soon as a helper has registered its first, second or third exit handler,
// the moments at which such an end meets a helper at work.
TEST(Display, AProgramThatEndsWhileItsFirstWindowIsPreparedEndsCleanly) {
    const corvanta::test::TempHome home;
    constexpr int rounds = 12;
    for (int round = 0; round < rounds; ++round) {
        const std::string count = std::to_string(round % 3 + 1);
        const std::string output = (home.root() / ("round" + std::to_string(round) + ".txt")).string();
        const int status = corvanta::test::runCommand({CORVANTA_FIRST_WINDOW_END_PROGRAM, count, output});
        std::stringstream report;
        report << std::ifstream(output).rdbuf();
        EXPECT_EQ(0, status) << "ended after exit handler " << count << ":\n" << report.str();
        EXPECT_EQ(std::string::npos, report.str().find("Sanitizer")) << report.str();
    }
}
