// The fixture of the cash-drawer and cashier-shift tests: the staff screens' fixture (headless window
// layer over a real SQLite database, the administrator logged in as QWOLT, the "PDF" printer answering
// every print dialog) with the clock at 09:05:33 on 14 March 2026, and a pseudo-terminal pair whose
// slave end the settings file maps "COM1" to, so that what the drawer's port receives is read back
// from the master end.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/staff/StaffTest.h"
#include "app/staff/cash/CashDrawerSettings.h"
#include "compat/PtyPair.h"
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
        ASSERT_FALSE(line.slavePath.empty());
        mapPort("COM1", line.slavePath);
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
    std::string received() const { return line.received(); }
    std::string log() const { return readFile(dataFolder / "kelDrawerLog.txt"); }

    corvanta::test::PtyPair line;
};

} // namespace cashtest
