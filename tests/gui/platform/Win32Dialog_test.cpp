// Modal dialogs on the real window layer: nested loops with their owners disabled and given back,
// the opened call, dialogs that close while opening, messages that arrive after a dialog closed, and
// the close-all sequence with two dialogs open.
#include "WindowLayerSupport.h"

#include "compat/win32/MessageBox.h"
#include "gui/platform/Win32Dialog.h"

using namespace winlayer;
namespace hl = compat::headless;

namespace {

// Runs modal dialogs over a shown frame and checks what their nested message loops do to windows,
// focus and the queue. doModal returns only when its dialog has ended, so the tests place their
// checks and their closing calls in the onOpened, onOpening and onAction callbacks, which run
// inside that loop. Results are compared after it returns, when the dialog's window no longer
// exists. A callback that opens another dialog nests a second loop inside the first.
class ModalDialogs : public WindowLayer {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        frame = std::make_unique<RecordingFrame>();
        attach(*frame);
        ShowWindow(frame->getHandle(), SW_SHOW);
        // Handles what showing the frame has queued, so that each test starts with those messages
        // out of the way.
        compat::DispatchPendingMessages();
    }
    void TearDown() override {
        // The frame goes before the layer beneath it is torn down.
        frame.reset();
        ScreenTest::TearDown();
    }
    HWND frameWindow() const { return frame->getHandle(); }
    std::unique_ptr<RecordingFrame> frame;
};

} // namespace

TEST_F(ModalDialogs, NestedDialogDisablesTheOwnerChainAndGivesItBack) {
    RecordingDialog outer, inner;
    outer.setBounds(0, 0, 400, 300);
    inner.setBounds(0, 0, 200, 100);
    // Starts at -1 because doModal answers 0 or 1 here; a call that never happened stays visible.
    int32_t innerResult = -1;
    bool checkedInner = false;
    inner.onOpened = [&] {
        checkedInner = true;
        EXPECT_EQ(GetParent(inner.getHandle()), outer.getHandle());
        EXPECT_FALSE(IsWindowEnabled(outer.getHandle()));
        EXPECT_FALSE(IsWindowEnabled(frameWindow()));
        EXPECT_TRUE(IsWindowVisible(inner.getHandle()));
        inner.close();
    };
    outer.onOpened = [&] {
        EXPECT_EQ(GetParent(outer.getHandle()), frameWindow());
        EXPECT_FALSE(IsWindowEnabled(frameWindow()));
        // Blocks until inner closes. Afterwards only outer is enabled again: the frame stays
        // disabled because outer is still modal over it.
        innerResult = inner.doModal(&outer);
        EXPECT_TRUE(IsWindowEnabled(outer.getHandle()));
        EXPECT_FALSE(IsWindowEnabled(frameWindow()));
        EXPECT_EQ(GetFocus(), outer.getHandle());
        outer.close();
    };
    EXPECT_EQ(outer.doModal(frame.get()), 1);
    // Expectations inside a callback that never runs cannot fail, so the flag proves that they
    // were reached.
    EXPECT_TRUE(checkedInner);
    EXPECT_EQ(innerResult, 1);
    EXPECT_TRUE(IsWindowEnabled(frameWindow()));
    EXPECT_EQ(GetFocus(), frameWindow());
    EXPECT_FALSE(IsWindow(outer.getHandle()));
    EXPECT_EQ(outer.openedCount, 1);
    EXPECT_EQ(inner.openedCount, 1);
    // The closing sequence and the end of the run each report the close.
    EXPECT_EQ(outer.calls.front(), "opening");
    EXPECT_EQ(outer.count("closing"), 1);
    EXPECT_EQ(outer.count("closed"), 2);
}

TEST_F(ModalDialogs, OpenedIsCalledOnceAfterTheFirstMessage) {
    RecordingDialog dialog;
    int actions = 0;
    dialog.onOpened = [&] {
        EXPECT_EQ(dialog.count("opening"), 1);
        // The commands 500 to 502 are handled in the order they were posted, so the third action
        // carries 502. They also keep the loop busy after the opened call, which must not come
        // again.
        for (int i = 0; i < 3; ++i) PostMessageW(dialog.getHandle(), WM_COMMAND, MAKEWPARAM(500 + i, 0), 0);
    };
    dialog.onAction = [&](const ActionEvent& e) {
        if (++actions == 3) {
            EXPECT_EQ(e.getCommandId(), 502);
            dialog.close();
        }
    };
    EXPECT_EQ(dialog.doModal(frame.get()), 1);
    EXPECT_EQ(actions, 3);
    EXPECT_EQ(dialog.openedCount, 1);
}

TEST_F(ModalDialogs, DialogThatClosesWhileOpeningIsNeverShown) {
    RecordingDialog dialog;
    dialog.onOpening = [&] { dialog.close(); };
    // The result is 0 when the dialog closes before it was shown, against 1 for one that ran, and
    // the opened call is left out although the closing one is made.
    EXPECT_EQ(dialog.doModal(frame.get()), 0);
    EXPECT_EQ(dialog.openedCount, 0);
    EXPECT_EQ(dialog.count("closing"), 1);
    EXPECT_FALSE(IsWindow(dialog.getHandle()));
    EXPECT_TRUE(IsWindowEnabled(frameWindow()));
}

TEST_F(ModalDialogs, ParentsWithoutAWindowOpenNothing) {
    RecordingDialog dialog;
    // A component that was never given a window is refused just like a null parent, before the
    // opening call is made.
    kelComponent loose;
    EXPECT_EQ(dialog.doModal(nullptr), 0);
    EXPECT_EQ(dialog.doModal(&loose), 0);
    EXPECT_EQ(dialog.count("opening"), 0);
}

TEST_F(ModalDialogs, DialogIsPlacedFromItsFlags) {
    hl::SetScreenSize(1024, 768);
    RecordingDialog dialog;
    dialog.setBounds(0, 0, 400, 300);
    dialog.setTitle(u"Placed");
    RECT placed{};
    char16_t shownTitle[32] = {};
    dialog.onOpened = [&] {
        // Position and title are read while the dialog is open, since its window is gone once
        // doModal returns.
        GetWindowRect(dialog.getHandle(), &placed);
        GetWindowTextW(dialog.getHandle(), shownTitle, 32);
        dialog.close();
    };
    EXPECT_EQ(dialog.doModal(frame.get()), 1);
    // Horizontally centred: (1024 - 400) / 2 = 312. The top lies 18 pixels above the centred
    // value, (768 - 300) / 2 = 234.
    EXPECT_EQ(placed.left, 312);
    EXPECT_EQ(placed.top, 216);
    EXPECT_EQ(placed.right - placed.left, 400);
    EXPECT_EQ(placed.bottom - placed.top, 300);
    EXPECT_EQ(std::u16string(shownTitle), u"Placed");
}

TEST_F(ModalDialogs, DialogClosedOutsideItsMessagesStillEndsItsLoop) {
    RecordingDialog dialog;
    // The close comes from a later harness step rather than from one of the dialog's own handlers,
    // so the loop has to notice by itself that its dialog has ended.
    dialog.onOpened = [&] { then([&] { dialog.close(); }); };
    EXPECT_EQ(dialog.doModal(frame.get()), 1);
    EXPECT_FALSE(IsWindow(dialog.getHandle()));
}

TEST_F(ModalDialogs, MessagesAfterTheCloseStayForTheOuterLoop) {
    RecordingDialog dialog;
    dialog.onOpened = [&] {
        // Both wait in the queue when the dialog closes; neither may be lost to its loop.
        PostMessageW(frameWindow(), WM_COMMAND, MAKEWPARAM(77, 0), 0);
        PostMessageW(frameWindow(), WM_COMMAND, MAKEWPARAM(78, 0), 0);
        dialog.close();
    };
    EXPECT_EQ(dialog.doModal(frame.get()), 1);
    // Clearing the log first means that the count of 2 can only come from the dispatch below;
    // commands already handled by the dialog's loop would leave 0.
    frame->calls.clear();
    compat::DispatchPendingMessages();
    EXPECT_EQ(frame->count("action"), 2);
}

TEST_F(ModalDialogs, QuitMessageEndsEveryLoop) {
    RecordingDialog outer, inner;
    inner.onOpened = [&] { PostQuitMessage(3); };
    outer.onOpened = [&] { inner.doModal(&outer); };
    EXPECT_EQ(outer.doModal(frame.get()), 1);
    EXPECT_FALSE(IsWindow(inner.getHandle()));
    EXPECT_FALSE(IsWindow(outer.getHandle()));
    EXPECT_TRUE(IsWindowEnabled(frameWindow()));
    MSG msg;
    // Taking a quit message from the queue removes it, so each loop has to post it again for the
    // one outside. After both have ended it is still there, with its exit code 3.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(ModalDialogs, CloseAllEndsTheProgramWithTwoDialogsOpen) {
    CallLog order;
    RecordingDialog outer, inner;
    frame->sharedLog = outer.sharedLog = inner.sharedLog = &order;
    frame->tag = "frame";
    outer.tag = "outer";
    inner.tag = "inner";
    // Posted rather than called directly, so that outer opens from the frame's handling of a
    // command. The loops then nest as frame, outer, inner.
    frame->onOpened = [&] { PostMessageW(frameWindow(), WM_COMMAND, MAKEWPARAM(1, 0), 0); };
    frame->onAction = [&](const ActionEvent&) { outer.doModal(frame.get()); };
    outer.onOpened = [&] { inner.doModal(&outer); };
    // The timer message that closes everything, as only the program itself can send it.
    inner.onOpened = [&] { PostMessageW(inner.getHandle(), WM_TIMER, closeAllWindowsTimerId, 0); };

    EXPECT_EQ(frame->run(), 1);
    EXPECT_FALSE(IsWindow(frameWindow()));
    EXPECT_FALSE(IsWindow(outer.getHandle()));
    EXPECT_FALSE(IsWindow(inner.getHandle()));
    auto position = [&](const std::string& line) {
        return std::find(order.begin(), order.end(), line) - order.begin();
    };
    // A line that was not logged gets the position order.size(), which would still compare as a
    // number; this makes sure that the first of them is really there.
    ASSERT_LT(position("inner:closing"), static_cast<long>(order.size()));
    EXPECT_LT(position("inner:closing"), position("outer:closing"));
    EXPECT_LT(position("outer:closing"), position("frame:closing"));
    EXPECT_EQ(frame->count("closed"), 1);
}

TEST_F(ModalDialogs, MaximisedDialogIsMaximisedOnlyOnSmallScreens) {
    struct Case {
        int width, height;
        RECT want;
    };
    // The larger screen leaves 1024 - 989 = 35 rows free at the bottom; on the smaller one the
    // dialog covers everything.
    for (const Case& c : {Case{1280, 1024, {0, 0, 1280, 989}}, Case{1024, 768, {0, 0, 1024, 768}}}) {
        SCOPED_TRACE(c.width);
        hl::SetScreenSize(c.width, c.height);
        RecordingDialog dialog;
        dialog.setMaximized();
        RECT shown{};
        dialog.onOpened = [&] {
            GetWindowRect(dialog.getHandle(), &shown);
            dialog.close();
        };
        EXPECT_EQ(dialog.doModal(frame.get()), 1);
        EXPECT_EQ(shown.left, c.want.left);
        EXPECT_EQ(shown.top, c.want.top);
        EXPECT_EQ(shown.right, c.want.right);
        EXPECT_EQ(shown.bottom, c.want.bottom);
    }
}

TEST_F(ModalDialogs, HiddenExportKeysWorkInsideAModalDialog) {
    // Static, so that the lambda can set it without capturing anything.
    static kelWindow* exportParent = nullptr;
    platformHooks().databaseExport = [](kelWindow* parent) { exportParent = parent; };
    RecordingDialog dialog;
    dialog.onOpened = [&] {
        hl::PressKey(VK_F12, {VK_CONTROL, VK_SHIFT});
        then([&] { dialog.close(); }); // once the keys have been handled
    };
    EXPECT_EQ(dialog.doModal(frame.get()), 1);
    EXPECT_EQ(exportParent, &dialog);
    // The key combination goes to the export hook, with the dialog as parent, and is not also
    // delivered to the dialog as a plain F12.
    EXPECT_EQ(dialog.count("f12"), 0);
}
