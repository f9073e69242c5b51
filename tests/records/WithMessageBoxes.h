// A record fixture with the headless display up, for the record operations that report through
// message boxes (the rebuilds, the version check, the rental return): the records' boxes and questions
// (RecordHooks) are shown as the platform's own message boxes, with the icon and buttons the window
// layer gives them, so that they are recorded, answered by script and cleared around each test; the
// database stays the fixture's own.
#pragma once

#include <gtest/gtest.h>

#include "compat/CompatHooks.h"
#include "compat/win32/Display.h"
#include "compat/win32/MessageBox.h"
#include "records/RecordHooks.h"
#include "support/HeadlessDisplay.h"
#include "support/HookGuard.h"

namespace recordtest {

template <class DatabaseFixture> class WithMessageBoxes : public DatabaseFixture {
protected:
    corvanta::test::HookGuard<CompatHooks, RecordHooks> layerHooks{compatHooks(), recordHooks()};
    corvanta::test::HeadlessDisplay display;
    void SetUp() override {
        DatabaseFixture::SetUp();
        if (this->HasFatalFailure()) return;
        ASSERT_TRUE(display.started());
        recordHooks().showMessage = [](kelComponent*, RecordMessage kind, const kelString& message,
                                       const kelString& title) {
            const UINT icon = kind == RecordMessage::error     ? MB_ICONERROR
                              : kind == RecordMessage::warning ? MB_ICONWARNING
                                                               : MB_ICONINFORMATION;
            MessageBoxW(nullptr, message.getBuffer(), title.getBuffer(), MB_OK | icon);
        };
        recordHooks().askYesNo = [](kelComponent*, const kelString& message, const kelString& title) {
            return MessageBoxW(nullptr, message.getBuffer(), title.getBuffer(), MB_YESNO | MB_ICONQUESTION) == IDYES
                       ? 1
                       : 0;
        };
        compat::headless::ClearMessageBoxRecords();
    }
};

} // namespace recordtest
