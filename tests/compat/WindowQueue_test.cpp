/*
 * Checks how the window layer's queue orders, filters and drops messages, and how quits, timers
 * and paints fit in between them. Tests take messages out in three ways: a loop on GetMessageW
 * such as runLoop, which blocks until a quit; PeekMessageW, which looks without waiting; and
 * DispatchPendingMessages, which handles what is ready and returns how many messages that was. A
 * test that enters runLoop must arrange for a quit, beforehand or from a handler, or it would not
 * come back. Timer tests either wait in real time or move the timer clock on by hand.
 */
#include <thread>

#include "HeadlessWindows.h"

using corvanta::test::HeadlessWindows;
using corvanta::test::Received;

class WindowQueueTest : public HeadlessWindows {
protected:
    // A loop like the frame's: until WM_QUIT, with every message translated and dispatched.
    static int runLoop() {
        MSG msg;
        // GetMessageW gives 0 for WM_QUIT and may give -1 for an error; comparing with 0 ends the
        // loop on both.
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // The quit message is still in msg, and its wParam is the code that was given to
        // PostQuitMessage.
        return static_cast<int>(msg.wParam);
    }
};

TEST_F(WindowQueueTest, SentMessagesArriveAtOncePostedOnesInOrderThenQuit) {
    HWND w = makeWindow(0, 0, 10, 10);
    log.clear();
    PostMessageW(w, WM_USER + 1, 1, 0);
    PostQuitMessage(7); // comes after the posted messages that are already waiting
    // Posted after the quit was asked for and still dispatched before it, since the quit is
    // reported only when no posted message waits.
    PostMessageW(w, WM_USER + 2, 2, 0);
    SendMessageW(w, WM_USER + 3, 3, 0);
    // SendMessageW calls the procedure directly, so this one is logged before any loop has run.
    ASSERT_EQ(names(log), std::vector<UINT>{WM_USER + 3});
    EXPECT_EQ(runLoop(), 7);
    EXPECT_EQ(names(only({WM_USER + 1, WM_USER + 2, WM_USER + 3})),
              (std::vector<UINT>{WM_USER + 3, WM_USER + 1, WM_USER + 2}));
    EXPECT_FALSE(PostMessageW(reinterpret_cast<HWND>(0x1234), WM_USER, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowQueueTest, PeekMessageFiltersAndCanLeaveTheMessage) {
    HWND a = makeWindow(0, 0, 10, 10);
    HWND b = makeWindow(0, 0, 10, 10);
    PostMessageW(a, WM_USER + 1, 0, 0);
    PostMessageW(b, WM_USER + 2, 0, 0);
    MSG msg;
    // The window filter passes over the older message for a, and PM_NOREMOVE leaves b's in the
    // queue for the next call to find.
    ASSERT_TRUE(PeekMessageW(&msg, b, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
    // A null window matches messages of both windows; equal lower and upper bounds then pick out a
    // single message number.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER + 2, WM_USER + 2, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, b);
    // The message for a still waits here, but the filter must not let it through.
    EXPECT_FALSE(PeekMessageW(&msg, b, 0, 0, PM_REMOVE));
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, a);
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WindowQueueTest, MessagesOfADestroyedWindowAreDropped) {
    HWND w = makeWindow(0, 0, 10, 10);
    PostMessageW(w, WM_USER, 0, 0);
    DestroyWindow(w);
    MSG msg;
    // Destroying the window has to clear its posted messages too, or a loop would dispatch to a
    // dead handle.
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WindowQueueTest, TimersFireInTheLoopWithAndWithoutAProcedure) {
    HWND w = makeWindow(0, 0, 10, 10);
    static int procCalls = 0;
    static UINT_PTR procId = 0;
    // The statics, which a lambda without captures can reach, outlive the test, so a repeated run
    // in one process must reset them.
    procCalls = 0;
    TIMERPROC proc = [](HWND, UINT, UINT_PTR id, DWORD) {
        procId = id;
        if (++procCalls == 3) PostQuitMessage(0);
    };
    int windowTicks = 0;
    handlers[WM_TIMER] = [&](HWND, WPARAM id, LPARAM) {
        EXPECT_EQ(id, 42u);
        ++windowTicks;
        return LRESULT(0);
    };
    // Without a procedure the ticks come to the window as WM_TIMER; the timer below calls proc
    // instead.
    EXPECT_EQ(SetTimer(w, 42, 10, nullptr), 42u);
    int object = 0; // the timer object's address as id, as the toolkit does
    auto id = reinterpret_cast<UINT_PTR>(&object);
    EXPECT_NE(SetTimer(w, id, 10, proc), 0u);
    runLoop();
    EXPECT_EQ(procCalls, 3);
    EXPECT_EQ(procId, id);
    // Only a lower bound, because how often this timer ticks before the third procedure call
    // depends on timing.
    EXPECT_GE(windowTicks, 1);
    EXPECT_TRUE(KillTimer(w, id));
    EXPECT_FALSE(KillTimer(w, id)); // once only
    // Without a window the layer chooses the id itself, so a second such call must give a
    // different one.
    UINT_PTR thread = SetTimer(nullptr, 0, 10, proc);
    EXPECT_NE(thread, 0u);
    EXPECT_NE(SetTimer(nullptr, 0, 10, proc), thread);
    EXPECT_EQ(SetTimer(reinterpret_cast<HWND>(0x99), 1, 10, nullptr), 0u);
}

TEST_F(WindowQueueTest, TimersKeepFiringInsideANestedModalLoop) {
    HWND frame = makeWindow(0, 0, 10, 10);
    int outerTicks = 0, outerTicksNested = 0, innerTicks = 0, nestedRuns = 0;
    // innerDone ends the nested loop, and inNested marks its span, which tells apart the ticks of
    // timer 1 by the loop that dispatched them.
    bool innerDone = false, inNested = false;
    handlers[WM_TIMER] = [&](HWND, WPARAM id, LPARAM) {
        if (id == 1) {
            ++outerTicks;
            if (inNested) ++outerTicksNested;
            // The first tick opens the nested loop. Further ticks re-enter this handler from
            // inside it, and nestedRuns, raised before the loop starts, keeps them from opening
            // another.
            if (nestedRuns == 0) {
                // Like a dialog opened from a timer: its own loop until its done flag is set.
                ++nestedRuns;
                inNested = true;
                SetTimer(frame, 2, 10, nullptr);
                MSG msg;
                // The flag is tested before GetMessageW, so the third tick of timer 2 ends the
                // loop without waiting for one more message.
                while (!innerDone && GetMessageW(&msg, nullptr, 0, 0) > 0) {
                    TranslateMessage(&msg);
                    DispatchMessageW(&msg);
                }
                KillTimer(frame, 2);
                inNested = false;
            } else if (!inNested && outerTicks >= 3) {
                // Only reached outside the nested loop, since a quit posted within it would end
                // that loop instead of the outer one.
                PostQuitMessage(0);
            }
        } else if (id == 2 && ++innerTicks == 3) {
            innerDone = true;
        }
        return LRESULT(0);
    };
    SetTimer(frame, 1, 10, nullptr);
    runLoop();
    EXPECT_EQ(innerTicks, 3);
    EXPECT_GE(outerTicksNested, 1); // the outer timer was served inside the nested loop too
    EXPECT_EQ(nestedRuns, 1);
}

TEST_F(WindowQueueTest, QuitInsideANestedLoopEndsItAndCanBePostedOnward) {
    HWND w = makeWindow(0, 0, 10, 10);
    PostMessageW(w, WM_USER, 0, 0);
    PostQuitMessage(3);
    MSG msg;
    int inner = 0;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) ++inner;
    // The quit makes GetMessageW return 0, so only WM_USER is counted.
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    // The nested loop has used up the quit; without posting it again the outer loop would wait on.
    PostQuitMessage(static_cast<int>(msg.wParam));
    EXPECT_EQ(runLoop(), 3);
}

// A WM_TIMER with a procedure address in lParam is only honoured for a timer that was set with it.
TEST_F(WindowQueueTest, ForgedTimerMessageCallsNoProcedure) {
    HWND w = makeWindow(0, 0, 10, 10);
    static bool called = false;
    called = false;
    TIMERPROC evil = [](HWND, UINT, UINT_PTR, DWORD) { called = true; };
    PostMessageW(w, WM_TIMER, 9748, reinterpret_cast<LPARAM>(evil));
    compat::DispatchPendingMessages();
    EXPECT_FALSE(called);
    // The message is dropped altogether: it does not reach the window procedure as a plain
    // WM_TIMER either.
    EXPECT_TRUE(only({WM_TIMER}).empty());
}

TEST_F(WindowQueueTest, PaintsComeWhenNothingElseWaitsAndOncePerInvalidation) {
    HWND w = makeWindow(0, 0, 20, 20);
    int paints = 0;
    handlers[WM_PAINT] = [&](HWND, WPARAM, LPARAM) {
        ++paints; // does not validate: the layer must not ask again and again
        return LRESULT(0);
    };
    PostMessageW(w, WM_USER, 0, 0);
    ShowWindow(w, SW_SHOW);
    compat::DispatchPendingMessages();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(names(only({WM_USER, WM_PAINT})), (std::vector<UINT>{WM_USER, WM_PAINT}));
    InvalidateRect(w, nullptr, TRUE);
    UpdateWindow(w); // sent at once
    EXPECT_EQ(paints, 2);
    compat::DispatchPendingMessages();
    // UpdateWindow has used up the invalidation, so nothing is left for the loop to paint.
    EXPECT_EQ(paints, 2);
}

TEST_F(WindowQueueTest, DispatchingPendingMessagesEndsDespiteAShortTimer) {
    HWND w = makeWindow(0, 0, 10, 10);
    SetTimer(w, 1, 10, nullptr);
    compat::headless::AdvanceTimerClock(10);
    // One tick is due and counted; the call then returns instead of waiting for the timer's next
    // turn.
    EXPECT_EQ(compat::DispatchPendingMessages(), 1);
    EXPECT_EQ(compat::DispatchPendingMessages(), 0);
}

TEST_F(WindowQueueTest, AnAdvancedTimerClockMakesALongTimerDueAtOnceAndCountsItsNextTurnFromThere) {
    HWND w = makeWindow(0, 0, 10, 10);
    int ticks = 0;
    handlers[WM_TIMER] = [&](HWND, WPARAM, LPARAM) {
        ++ticks;
        return LRESULT(0);
    };
    SetTimer(w, 1, 30000, nullptr);
    EXPECT_EQ(compat::DispatchPendingMessages(), 0);
    compat::headless::AdvanceTimerClock(29000);
    EXPECT_EQ(compat::DispatchPendingMessages(), 0) << "not due a second early";
    compat::headless::AdvanceTimerClock(1000);
    // 29000 and 1000 together reach the period of 30000, with no real waiting.
    EXPECT_EQ(compat::DispatchPendingMessages(), 1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(compat::DispatchPendingMessages(), 0) << "the next turn is 30 seconds on";
    compat::headless::AdvanceTimerClock(30000);
    EXPECT_EQ(compat::DispatchPendingMessages(), 1);
    EXPECT_EQ(ticks, 2);
}

TEST_F(WindowQueueTest, OnlyTheInterfaceThreadMayPost) {
    HWND w = makeWindow(0, 0, 10, 10);
    PostMessageW(w, WM_USER, 0, 0); // this thread is the interface thread
    // Starts as TRUE, so only a refused post can turn it to FALSE. The join below ensures it is
    // written before it is read.
    BOOL fromOther = TRUE;
    std::thread([&] { fromOther = PostMessageW(w, WM_USER, 0, 0); }).join();
    EXPECT_FALSE(fromOther);
    EXPECT_EQ(compat::DispatchPendingMessages(), 1);
}

TEST_F(WindowQueueTest, IdleHandlerDrivesAModalLoop) {
    HWND w = shownWindow(0, 0, 50, 50);
    int idles = 0;
    compat::headless::SetIdleHandler([&] {
        // The first idle posts WM_USER, which merely keeps the loop going; the second posts
        // WM_CLOSE, whose default handling destroys the window, and the WM_DESTROY handler then
        // quits with 5.
        PostMessageW(w, ++idles == 2 ? WM_CLOSE : WM_USER, 0, 0);
    });
    handlers[WM_DESTROY] = [](HWND, WPARAM, LPARAM) {
        PostQuitMessage(5);
        return LRESULT(0);
    };
    EXPECT_EQ(runLoop(), 5);
    EXPECT_EQ(idles, 2);
}

TEST_F(WindowQueueTest, ALoopThatCanNeverBeWokenStopsTheProgram) {
    // This style runs the test afresh in a new process instead of going on in a forked copy, which
    // matters when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With no posted message, timer or idle handler nothing could end the wait, so the layer stops
    // with this text rather than hang.
    EXPECT_DEATH(
        {
            makeWindow(0, 0, 10, 10);
            MSG msg;
            GetMessageW(&msg, nullptr, 0, 0);
        },
        "waits for input that cannot come");
}
