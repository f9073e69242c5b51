// A record fixture with the headless display and the real window layer up, for the record operations
// that report through message boxes (the rebuilds, the version check, the rental return): the boxes
// are recorded and cleared around each test, and the database stays the fixture's own.
#pragma once

#include <gtest/gtest.h>

#include "compat/CompatHooks.h"
#include "compat/win32/Display.h"
#include "core/CoreHooks.h"
#include "db/DatabaseHooks.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/kelApplication.h"
#include "support/HeadlessDisplay.h"
#include "support/HookGuard.h"

namespace recordtest {

template <class DatabaseFixture> class WithMessageBoxes : public DatabaseFixture {
protected:
    corvanta::test::HookGuard<CompatHooks, CoreHooks, PlatformHooks> layerHooks{compatHooks(), coreHooks(),
                                                                                platformHooks()};
    corvanta::test::HeadlessDisplay display;
    void SetUp() override {
        DatabaseFixture::SetUp();
        if (this->HasFatalFailure()) return;
        ASSERT_TRUE(display.started());
        kelApplication::installWindowLayer();
        // The window layer names the application's own database; these tests keep their own.
        databaseHooks().applicationDatabase = [this]() -> IDatabase* { return &this->db; };
    }
};

} // namespace recordtest
