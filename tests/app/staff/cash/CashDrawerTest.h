// The fixture of the cash-drawer and cashier-shift tests: the staff screens' fixture (headless window
// layer over a real SQLite database, the administrator logged in as QWOLT, the "PDF" printer answering
// every print dialog) with the clock at 09:05:33 on 14 March 2026, and a pseudo-terminal pair whose
// slave end the settings file maps "COM1" to, so that what the drawer's port receives is read back
// from the master end.
#pragma once

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/staff/StaffTest.h"
#include "app/staff/cash/CashDrawerSettings.h"
#include "core/kelDateTime.h"

namespace cashtest {

using namespace stafftest;

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CashDrawerTest : public StaffTest {
protected:
    void prepare() override {
        StaffTest::prepare();
        getApplication().userName = u"QWOLT";
        kelClockReading moment;
        moment.year = 2026;
        moment.month = 3;
        moment.day = 14;
        moment.hour = 9;
        moment.minute = 5;
        moment.second = 33;
        setClockOverride(moment);
        char name[256] = {};
        ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
        slavePath = name;
        mapPort("COM1", slavePath);
    }
    void release() override {
        if (master >= 0) close(master);
        if (slave >= 0) close(slave);
        StaffTest::release();
    }

    // The settings file's drawer section names the port's device.
    void mapPort(const std::string& port, const std::string& device) {
        std::ofstream(dataFolder / "VelRetail.ini", std::ios::binary | std::ios::app)
            << "[CashDrawer]\r\n" << port << "=" << device << "\r\n";
    }
    static CashDrawerSettings onPort(const char16_t* port, const char16_t* codes) {
        CashDrawerSettings settings;
        settings.port = port;
        settings.portType = u"Serial Port";
        settings.openCodes = codes;
        return settings;
    }
    // What the drawer's line received within a second.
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
    std::string log() const { return readFile(dataFolder / "kelDrawerLog.txt"); }

    int master = -1;
    int slave = -1;
    std::string slavePath;
};

} // namespace cashtest
