// The windowing fixture on the SDL back end for real: every test gets its own X server (Xvfb), and
// SDL is closed again before that server goes.
#pragma once

#include "HeadlessWindows.h"
#include "support/SdlDisplaySession.h"

namespace corvanta::test {

class SdlWindows : public HeadlessWindows {
protected:
    const char* displayKind() const override { return "sdl"; }
    void SetUp() override {
        ASSERT_EQ(session.startServer(), "");
        HeadlessWindows::SetUp();
        ASSERT_EQ(compat::CurrentDisplay(), compat::DisplayKind::Sdl);
    }

    SdlDisplaySession session;
};

} // namespace corvanta::test
