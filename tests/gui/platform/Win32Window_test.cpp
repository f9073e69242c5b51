// The window procedure: what each message becomes, its result, the events' coordinates and key
// codes, and the hidden keys.
#include "WindowLayerSupport.h"

#include "compat/win32/MessageBox.h"

using namespace winlayer;
namespace hl = compat::headless;

namespace {

// Gives each test a recording frame on the harness's display. The frame is made after the harness
// is set up and destroyed before it is torn down, since its window lives on that display.
class WindowProcedure : public WindowLayer {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        frame = std::make_unique<RecordingFrame>();
        ASSERT_NE(frame->getHandle(), nullptr);
        attach(*frame);
        // The origin of (100, 100) is what the tests count on: a screen coordinate is the client
        // coordinate plus 100.
        MoveWindow(frame->getHandle(), 100, 100, 300, 200, FALSE);
    }
    void TearDown() override {
        frame.reset();
        ScreenTest::TearDown();
    }
    HWND handle() const { return frame->getHandle(); }
    std::unique_ptr<RecordingFrame> frame;
};

} // namespace

TEST_F(WindowProcedure, MessagesBecomeSlotCallsWithTheirResults) {
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
        // Mouse messages carry client coordinates here, but the wheel carries screen ones: (150,
        // 130) must reach the frame as (50, 30).
        LPARAM lParam;
        LRESULT result;
        const char* call; // the recorded slot, "" for none
        int32_t x, y, clickCount;
    };
    const Case cases[] = {
        {"create", WM_CREATE, 0, 0, 0, "", 0, 0, 0},
        {"erase", WM_ERASEBKGND, 0, 0, 0, "", 0, 0, 0},
        {"show", WM_SHOWWINDOW, 1, 0, 0, "", 0, 0, 0},
        {"dialog code", WM_GETDLGCODE, 0, 0, 0x87, "", 0, 0, 0},
        {"press", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 20), 0, "pressed", 10, 20, 1},
        {"release left of and above the client area", WM_LBUTTONUP, 0, MAKELPARAM(-5, -7), 0, "released", -5, -7,
         0},
        {"double click", WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(11, 21), 0, "doubleClicked", 11, 21, 2},
        {"right press", WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(12, 22), 0, "rightPressed", 12, 22, 1},
        {"move", WM_MOUSEMOVE, 0, MAKELPARAM(13, 23), 0, "moved", 13, 23, 0},
        {"wheel at a screen point", WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(150, 130), 1, "wheel",
         50, 30, 0},
        {"command", WM_COMMAND, MAKEWPARAM(321, 0), 0, 0, "action", 0, 0, 0},
        {"another timer", WM_TIMER, 17, 0, 0, "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the last call in the log can only come from this message.
        frame->calls.clear();
        EXPECT_EQ(send(*frame, c.message, c.wParam, c.lParam), c.result);
        if (*c.call == 0) {
            EXPECT_TRUE(frame->calls.empty());
            continue;
        }
        // A press takes the focus first.
        ASSERT_FALSE(frame->calls.empty());
        // Only the last call is compared, because the focus call of a press may stand before it.
        ASSERT_EQ(frame->calls.back(), c.call);
        const Event& e = frame->last;
        EXPECT_EQ(e.windowHandle, handle());
        EXPECT_EQ(e.x, c.x);
        EXPECT_EQ(e.y, c.y);
        // A command has no mouse position. Its event carries the identifier from the low word of
        // wParam, while the mouse events carry the frame's own.
        if (c.message != WM_COMMAND) {
            EXPECT_EQ(e.getCommandId(), frame->getId());
            // Also holds for points outside the window: the release at -5 must give 95, which
            // fails if the packed 16-bit value is read as unsigned.
            EXPECT_EQ(e.screenX, c.x + 100);
            EXPECT_EQ(e.screenY, c.y + 100);
            EXPECT_EQ(e.clickCount, c.clickCount);
        } else {
            EXPECT_EQ(e.getCommandId(), 321);
        }
        if (c.message == WM_MOUSEWHEEL) {
            EXPECT_EQ(e.wheelDelta, -WHEEL_DELTA);
        }
        // This range takes in the left press, release and double click and the right press; moves
        // and the wheel lie outside it.
        if (c.message > WM_MOUSEMOVE && c.message <= WM_RBUTTONDOWN) {
            EXPECT_EQ(frame->lastMouseMessage, c.message);
        }
    }
    // A press of the button takes the focus and the capture; the release gives the capture back.
    ShowWindow(handle(), SW_SHOW);
    // These go through the input queue, unlike the messages sent above, so the button really
    // counts as held until MouseUp.
    hl::MouseMove(handle(), 1, 1);
    hl::MouseDown(hl::Button::Left);
    compat::DispatchPendingMessages();
    EXPECT_EQ(GetCapture(), handle());
    EXPECT_EQ(GetFocus(), handle());
    hl::MouseUp(hl::Button::Left);
    compat::DispatchPendingMessages();
    EXPECT_EQ(GetCapture(), nullptr);
    // A press whose release is already taken (by a loop the press ran) leaves nothing captured.
    send(*frame, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    // The message was sent directly while no button was down, so the frame must not keep a capture
    // that no release would end.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WindowProcedure, SizeTakesTheClientRectangleWithTheOnePixelRule) {
    frame->calls.clear();
    MoveWindow(handle(), 0, 0, 800, 600, FALSE);
    send(*frame, WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600));
    // MoveWindow may bring a WM_SIZE of its own besides the one sent, so the count is only a lower
    // bound.
    EXPECT_GE(frame->count("resized"), 1);
    // The stored size is one more than the client area, as a far edge is worked out as start +
    // size - 1: 801 covers the 800 pixels.
    EXPECT_EQ(frame->getWidth(), 801);
    EXPECT_EQ(frame->getHeight(), 601);
}

TEST_F(WindowProcedure, FocusMessagesCarryBothWindowsAndTheCaret) {
    // An invented handle that belongs to no window; only its value is compared.
    HWND other = reinterpret_cast<HWND>(static_cast<intptr_t>(0x1234));
    // For WM_SETFOCUS wParam names the window losing the focus, for WM_KILLFOCUS the one gaining
    // it, so the same value must change sides in the event.
    send(*frame, WM_SETFOCUS, reinterpret_cast<WPARAM>(other));
    ASSERT_EQ(frame->calls.back(), "focusGained");
    EXPECT_EQ(frame->last.gainingWindow, handle());
    EXPECT_EQ(frame->last.losingWindow, other);
    EXPECT_EQ(hl::Caret().window, handle());
    EXPECT_EQ(hl::Caret().rect.right - hl::Caret().rect.left, caretWidth);
    EXPECT_EQ(hl::Caret().rect.bottom - hl::Caret().rect.top, caretHeight);

    send(*frame, WM_KILLFOCUS, reinterpret_cast<WPARAM>(other));
    ASSERT_EQ(frame->calls.back(), "focusLost");
    EXPECT_EQ(frame->last.gainingWindow, other);
    EXPECT_EQ(frame->last.losingWindow, handle());
    // The caret goes with the focus.
    EXPECT_EQ(hl::Caret().window, nullptr);
}

TEST_F(WindowProcedure, KeyTableAndTheKeysItLeavesAlone) {
    const std::pair<int, const char*> table[] = {
        {VK_TAB, "tab"},       {VK_UP, "up"},         {VK_DOWN, "down"},       {VK_PRIOR, "pageUp"},
        {VK_NEXT, "pageDown"}, {VK_LEFT, "left"},     {VK_RIGHT, "right"},     {VK_HOME, "home"},
        {VK_END, "end"},       {VK_INSERT, "insert"}, {VK_DELETE, "delete"},   {VK_BACK, "backspace"},
        {VK_RETURN, "enter"},  {VK_ESCAPE, "escape"}, {VK_F1, "f1"},           {VK_F2, "f2"},
        {VK_F3, "f3"},         {VK_F4, "f4"},         {VK_F5, "f5"},           {VK_F6, "f6"},
        {VK_F7, "f7"},         {VK_F8, "f8"},         {VK_F9, "f9"},           {VK_F10, "f10"},
        {VK_F11, "f11"},       {VK_F12, "f12"},
    };
    for (const auto& [key, call] : table) {
        SCOPED_TRACE(call);
        frame->calls.clear();
        EXPECT_EQ(send(*frame, WM_KEYDOWN, key), 0);
        // Comparing the whole log also shows that no second slot was called.
        ASSERT_EQ(frame->calls, CallLog{call});
        EXPECT_EQ(frame->last.keyCode, key);
    }
    frame->calls.clear();
    // A letter is reported as a typed character, not as a key slot, and Shift alone reports
    // nothing.
    send(*frame, WM_KEYDOWN, 'A');
    send(*frame, WM_KEYDOWN, VK_SHIFT);
    EXPECT_TRUE(frame->calls.empty());
}

TEST_F(WindowProcedure, TypedCharactersWithCtrlAndShortcuts) {
    // The keys below are not addressed to a window, so the frame is shown and its messages are run
    // first. Clearing the log then drops the calls this caused.
    ShowWindow(handle(), SW_SHOW);
    compat::DispatchPendingMessages();
    frame->calls.clear();

    hl::TypeText(u"b");
    hl::PressKey('A', {VK_CONTROL});
    compat::DispatchPendingMessages();
    ASSERT_EQ(frame->count("typed"), 2);
    EXPECT_EQ(frame->last.keyCode, 65); // Ctrl+A arrives as 1, shown as 1 + 64
    // The character is upper case although Shift is up, because it is taken from the code 65.
    EXPECT_EQ(frame->last.character, u'A');
    EXPECT_EQ(frame->last.ctrlDown, 1);
    EXPECT_EQ(frame->last.shiftDown, 0);

    // A shortcut hears the code as it came.
    frame->addShortcut(1, 0, 1);
    frame->calls.clear();
    hl::PressKey('A', {VK_CONTROL});
    compat::DispatchPendingMessages();
    // The shortcut gets 1, not 65, and takes the key: no "typed" call follows.
    EXPECT_EQ(frame->calls, CallLog{"shortcut:1,0,1"});
}

TEST_F(WindowProcedure, HiddenKeysShowTheCreditsAndRunTheExportDialog) {
    ShowWindow(handle(), SW_SHOW);
    compat::DispatchPendingMessages();
    frame->calls.clear();
    // Records from earlier message boxes would upset the count of exactly one.
    hl::ClearMessageBoxRecords();

    hl::PressKey('H', {VK_CONTROL, VK_SHIFT});
    compat::DispatchPendingMessages();
    ASSERT_EQ(hl::MessageBoxRecords().size(), 1u);
    const auto& box = hl::MessageBoxRecords().front();
    EXPECT_EQ(box.title, u"Lumora");
    EXPECT_EQ(box.owner, handle());
    EXPECT_NE(box.text.find(u"Lumora"), std::u16string::npos);
    EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
    // The hidden key is used up and does not reach the frame as a character.
    EXPECT_EQ(frame->count("typed"), 0);

    // Without the administration screens the keys do nothing; with them the dialog runs over the window.
    hl::PressKey(VK_F12, {VK_CONTROL, VK_SHIFT});
    compat::DispatchPendingMessages();
    // Even with no hook set, the combination is not passed on as a plain F12.
    EXPECT_EQ(frame->count("f12"), 0);
    // Static, so that the lambda can use it without a capture.
    static kelWindow* exportParent = nullptr;
    platformHooks().databaseExport = [](kelWindow* parent) { exportParent = parent; };
    hl::PressKey(VK_F12, {VK_CONTROL, VK_SHIFT});
    compat::DispatchPendingMessages();
    EXPECT_EQ(exportParent, frame.get());
    EXPECT_EQ(frame->count("f12"), 0);

    // Without Ctrl and Shift the key goes to its usual slot, even with the hook set.
    hl::PressKey(VK_F12);
    compat::DispatchPendingMessages();
    EXPECT_EQ(frame->count("f12"), 1);
}

TEST_F(WindowProcedure, WindowWithoutItsObjectYet) {
    // Made directly from the frame's window class, with no frame object behind it. The procedure
    // must give the same results as in the table above.
    HWND early = CreateWindowExW(0, frameWindowClassName, u"early", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(SendMessageW(early, WM_GETDLGCODE, 0, 0), 0x87);
    EXPECT_EQ(SendMessageW(early, WM_ERASEBKGND, 0, 0), 0);
    // There is no object to ask, so the close request destroys the window at once.
    EXPECT_EQ(SendMessageW(early, WM_CLOSE, 0, 0), 0);
    EXPECT_FALSE(IsWindow(early));
    // Its destruction posted the quit message.
    MSG msg;
    // Taking the message out also keeps it from ending a later message loop.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0u);
}

TEST_F(WindowProcedure, CloseRequestRunsTheFramesClosingSequence) {
    // The frame is asked first, and its refusal leaves the window standing.
    frame->mayClose = 0;
    send(*frame, WM_CLOSE);
    EXPECT_EQ(frame->count("closing"), 1);
    EXPECT_TRUE(IsWindow(handle()));

    // Now the frame agrees: the window is destroyed, the frame hears of it once and the quit
    // message is posted.
    frame->mayClose = 1;
    send(*frame, WM_CLOSE);
    EXPECT_FALSE(IsWindow(handle()));
    EXPECT_EQ(frame->count("destroyed"), 1);
    MSG msg;
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}
