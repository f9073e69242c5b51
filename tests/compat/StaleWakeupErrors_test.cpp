// The SDL back end on X keeps running when the server answers BadWindow to an event sent to a window that
// has gone, as SDL's wake-up of its event wait meets it whenever a popup menu or dialog has just closed.
// The test sends such an event over an X connection of its own (Xlib's error handler is the whole
// process's), then waits in the window layer's loop. Without the filter Xlib's default handler ends the
// test's process at the XSync.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compat/win32/Display.h"
#include "compat/win32/Window.h"
#include "support/SdlDisplaySession.h"

// Last: Xlib's macros (None, True, False, Bool, Status) would rename the platform layer's names.
#include <X11/Xlib.h>

namespace {

constexpr int sendEventRequest = 25; // X_SendEvent and X_MapWindow of Xproto.h, whose BOOL clashes
constexpr int mapWindowRequest = 8;

// An X connection of the test's own, closed with the object.
class TestConnection {
public:
    explicit TestConnection(const std::string& name) : display(XOpenDisplay(name.c_str())) {}
    ~TestConnection() {
        if (display != nullptr) XCloseDisplay(display);
    }
    TestConnection(const TestConnection&) = delete;
    TestConnection& operator=(const TestConnection&) = delete;

    // The id of a window made and destroyed again, as a closed popup menu's is.
    XID goneWindow() {
        const XID window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
        XDestroyWindow(display, window);
        XSync(display, 0);
        return window;
    }

    // The client message SDL wakes its wait with; XSync brings the server's answer to the error handler.
    void sendWakeUp(XID window, long eventMask = NoEventMask) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.format = 32;
        XSendEvent(display, window, 0, eventMask, &event);
        XSync(display, 0);
    }

    Display* display;
};

// Waits in the window layer's loop (SDL's event wait) for a timer of its own.
bool loopAnswers() {
    const UINT_PTR timer = SetTimer(nullptr, 0, 30, nullptr);
    MSG msg{};
    const bool answered = GetMessageW(&msg, nullptr, 0, 0) && msg.message == WM_TIMER;
    KillTimer(nullptr, timer);
    return answered;
}

struct SeenError {
    int code;
    int request;
    bool operator==(const SeenError&) const = default;
};
std::vector<SeenError> seen;

int recordError(Display*, XErrorEvent* error) {
    seen.push_back({error->error_code, error->request_code});
    return 0;
}

// Puts back the error handler that was there before the test.
class HandlerGuard {
public:
    explicit HandlerGuard(XErrorHandler handler) : before(XSetErrorHandler(handler)) {}
    ~HandlerGuard() { XSetErrorHandler(before); }
    HandlerGuard(const HandlerGuard&) = delete;
    HandlerGuard& operator=(const HandlerGuard&) = delete;

private:
    XErrorHandler before;
};

} // namespace

TEST(StaleWakeupErrors, AnEventSentToAGoneWindowLeavesTheProgramAndItsLoopRunning) {
    corvanta::test::SdlDisplaySession session;
    ASSERT_EQ(session.start(), "");
    TestConnection x(session.server.display);
    ASSERT_NE(x.display, nullptr);

    x.sendWakeUp(x.goneWindow());
    x.sendWakeUp(x.goneWindow());

    EXPECT_TRUE(loopAnswers());
}

TEST(StaleWakeupErrors, EveryOtherErrorGoesOnToTheHandlerBeforeIt) {
    HandlerGuard guard(recordError); // SDL's own handler passes on to it, and the filter to SDL's
    seen.clear();
    corvanta::test::SdlDisplaySession session;
    ASSERT_EQ(session.start(), "");
    TestConnection x(session.server.display);
    ASSERT_NE(x.display, nullptr);

    const XID gone = x.goneWindow();
    x.sendWakeUp(gone);
    XMapWindow(x.display, gone);
    XSync(x.display, 0);
    x.sendWakeUp(DefaultRootWindow(x.display), 1L << 30); // no such event mask

    EXPECT_EQ(seen, (std::vector<SeenError>{{BadWindow, mapWindowRequest}, {BadValue, sendEventRequest}}));
    EXPECT_TRUE(loopAnswers());
}
