// The headless display for a test of its own, for the fixtures that need no window layer (record
// and gateway tests, controls painted off screen): started fresh when the part is made, with
// CORVANTA_DISPLAY set to headless and no message box recorded, and shut when it goes, with the
// variable and the records put back. A fixture that cannot go on without it asserts started().
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "EnvironmentGuard.h"
#include "compat/win32/Display.h"

namespace corvanta::test {

class HeadlessDisplay {
public:
    HeadlessDisplay() {
        compat::ShutdownDisplay();
        environment.set("CORVANTA_DISPLAY", "headless");
        problem = compat::InitDisplay();
        EXPECT_EQ(problem, "");
        compat::headless::ClearMessageBoxRecords();
    }
    ~HeadlessDisplay() {
        compat::ShutdownDisplay();
        compat::headless::ClearMessageBoxRecords();
    }
    HeadlessDisplay(const HeadlessDisplay&) = delete;
    HeadlessDisplay& operator=(const HeadlessDisplay&) = delete;

    bool started() const { return problem.empty(); }

private:
    EnvironmentGuard environment;
    std::string problem;
};

} // namespace corvanta::test
