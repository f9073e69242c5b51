// Timers on the main window: no timer before the frame exists, callbacks inside a dialog's nested
// loop, timers told apart by id, stop and restart.
#include "WindowLayerSupport.h"

#include <chrono>
#include <functional>

#include "gui/platform/kelMutex.h"
#include "gui/platform/kelTimer.h"
#include "support/Wait.h"

using namespace winlayer;

namespace {

struct CountingHandler : kelTimerHandler {
    void onTimer(int64_t id) override {
        ids.push_back(id);
        if (then) then(id);
    }
    std::vector<int64_t> ids;
    std::function<void(int64_t)> then;
};

// Serves the messages until the condition holds or the time has passed (the time alone without one).
void serveFor(int milliseconds, const std::function<bool()>& until = nullptr) {
    corvanta::test::serveMessagesUntil(until, std::chrono::milliseconds(milliseconds));
}

} // namespace

using Timers = WindowLayer;

TEST_F(Timers, NothingStartsBeforeTheMainFrameExists) {
    ASSERT_EQ(getApplication().getMainWindow(), nullptr);
    CountingHandler handler;
    kelTimer timer;
    timer.start(&handler, 5, 0);
    EXPECT_EQ(timer.getHandler(), nullptr);
    serveFor(30);
    EXPECT_TRUE(handler.ids.empty());
}

TEST_F(Timers, CallbacksArriveInsideADialogsLoopAndAreToldApartById) {
    RecordingFrame frame;
    RecordingDialog dialog;
    CountingHandler handler;
    kelTimer first, second;
    first.setId(11);
    second.setId(22);
    handler.then = [&](int64_t) {
        const auto seen = [&](int64_t id) { return std::count(handler.ids.begin(), handler.ids.end(), id); };
        if (seen(11) >= 2 && seen(22) >= 2) {
            first.stop();
            second.stop();
            dialog.close();
        }
    };
    dialog.onOpened = [&] {
        first.start(&handler, 5, 7);
        second.start(&handler, 8, 0);
    };
    EXPECT_EQ(dialog.doModal(&frame), 1);
    EXPECT_EQ(first.getExtra(), 7);
    EXPECT_EQ(first.getInterval(), 5);
    for (int64_t id : handler.ids) EXPECT_TRUE(id == 11 || id == 22) << id;

    // Stopped timers stay quiet, a second stop does nothing, and a restart runs with the new interval.
    const size_t calls = handler.ids.size();
    handler.then = nullptr;
    first.stop();
    serveFor(30);
    EXPECT_EQ(handler.ids.size(), calls);
    first.start(&handler, 3, 0);
    EXPECT_EQ(first.isStopped(), 0);
    EXPECT_EQ(first.getInterval(), 3);
    serveFor(10000, [&] { return handler.ids.size() > calls; });
    EXPECT_GT(handler.ids.size(), calls);
}

TEST_F(Timers, ThrowingHandlerDoesNotUnwindTheLoop) {
    RecordingFrame frame;
    struct Throwing : kelTimerHandler {
        void onTimer(int64_t) override {
            ++calls;
            throw 1;
        }
        int calls = 0;
    } handler;
    kelTimer timer;
    timer.start(&handler, 2, 0);
    serveFor(10000, [&] { return handler.calls > 0; });
    EXPECT_GT(handler.calls, 0);
}

TEST(kelMutex, ClosesItsHandleOnce) {
    kelMutex mutex;
    EXPECT_EQ(mutex.getHandle(), nullptr);
    mutex.close();
    mutex.close();
    EXPECT_EQ(mutex.getHandle(), nullptr);
}
