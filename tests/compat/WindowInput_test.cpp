/*
 * Queues synthetic mouse, wheel and keyboard input for headless windows and checks which messages
 * reach their window procedures. Clicks, moves and keys only wait in the queue until pump
 * dispatches them, so a test queues input, pumps, and then reads the log, which it clears
 * beforehand to leave out earlier messages. Entries in handlers give the procedure a reaction to
 * one message, such as taking the capture.
 */
#include "HeadlessWindows.h"

using corvanta::test::HeadlessWindows;
using corvanta::test::Received;
namespace hl = compat::headless;

class WindowInputTest : public HeadlessWindows {
protected:
    void SetUp() override {
        HeadlessWindows::SetUp();
        // The coordinate checks rest on this origin: client (10, 10) is screen (110, 60), and
        // screen (60, 30) is client (-40, -20).
        window = shownWindow(100, 50, 200, 100);
        log.clear();
    }
    // Takes the queued input the way a loop does, translating keys into characters.
    static void pump() { compat::DispatchPendingMessages(); }
    // Moves are left out, so expected lists need name only button and wheel messages; tests that
    // care about moves ask for WM_MOUSEMOVE themselves.
    static std::vector<Received> mouse() {
        return only({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MOUSEWHEEL});
    }
    HWND window = nullptr;
};

TEST_F(WindowInputTest, ClickGivesClientCoordinatesAndActivatesTheWindow) {
    // Takes the focus when shown, so the focus check after the click proves that the click moved
    // it back.
    HWND other = shownWindow(400, 400, 50, 50);
    ASSERT_EQ(GetFocus(), other);
    log.clear();
    hl::Click(window, 10, 20);
    pump();
    // wParam tells the buttons held after the event: MK_LBUTTON for the press, 0 for the release.
    EXPECT_EQ(mouse(), (std::vector<Received>{{window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 20)},
                                              {window, WM_LBUTTONUP, 0, MAKELPARAM(10, 20)}}));
    EXPECT_EQ(GetFocus(), window);
    // A window that never takes the focus (a popup menu) gets the click but not the focus.
    HWND menu = makeWindow(120, 60, 30, 30, WS_POPUP, nullptr, WS_EX_NOACTIVATE | WS_EX_TOPMOST);
    ShowWindow(menu, SW_SHOWNOACTIVATE);
    log.clear();
    hl::Click(menu, 5, 5);
    pump();
    EXPECT_EQ(mouse().front().window, menu);
    EXPECT_EQ(GetFocus(), window);
}

TEST_F(WindowInputTest, CapturedPointerOutsideTheWindowGivesNegativeCoordinates) {
    // The press takes the capture, which is what sends the later move and release outside the
    // window to it all the same.
    handlers[WM_LBUTTONDOWN] = [](HWND h, WPARAM, LPARAM) {
        SetCapture(h);
        return LRESULT(0);
    };
    handlers[WM_LBUTTONUP] = [](HWND, WPARAM, LPARAM) {
        ReleaseCapture();
        return LRESULT(0);
    };
    hl::MouseMove(window, 5, 5);
    hl::MouseDown();
    pump();
    hl::MouseMove(60, 30); // left of and above the client area
    hl::MouseUp();
    pump();
    auto moves = only({WM_MOUSEMOVE});
    ASSERT_FALSE(moves.empty());
    // Screen (60, 30) less the origin (100, 50) is (-40, -20). GET_X_LPARAM keeps the sign of the
    // 16-bit half; LOWORD would give 65496.
    EXPECT_EQ(GET_X_LPARAM(moves.back().lParam), -40);
    EXPECT_EQ(GET_Y_LPARAM(moves.back().lParam), -20);
    EXPECT_EQ(moves.back().wParam, static_cast<WPARAM>(MK_LBUTTON));
    auto up = mouse().back();
    EXPECT_EQ(up.message, static_cast<UINT>(WM_LBUTTONUP));
    EXPECT_EQ(GET_X_LPARAM(up.lParam), -40);
    EXPECT_EQ(GetCapture(), nullptr);
    // Without capture the pointer outside reaches no window of ours.
    log.clear();
    hl::MouseMove(60, 30);
    pump();
    EXPECT_TRUE(only({WM_MOUSEMOVE}).empty());
}

TEST_F(WindowInputTest, WheelStepsAre120WithScreenCoordinates) {
    hl::MouseMove(window, 10, 10);
    hl::Wheel(1);
    hl::Wheel(-2);
    pump();
    auto wheels = only({WM_MOUSEWHEEL});
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheels[0].wParam), 120);
    // Two steps towards the user come as one message of 2 * -120, not as two messages.
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheels[1].wParam), -240);
    // Unlike the button messages, the wheel reports screen coordinates, so client (10, 10) arrives
    // as (110, 60).
    EXPECT_EQ(wheels[0].lParam, MAKELPARAM(110, 60));
}

TEST_F(WindowInputTest, DoubleClicksComeAsDownUpDblclkUp) {
    const UINT D = WM_LBUTTONDOWN, U = WM_LBUTTONUP, C = WM_LBUTTONDBLCLK;
    struct Case {
        const char* name;
        // The window class decides whether a second click may become WM_LBUTTONDBLCLK.
        const char16_t* cls;
        uint32_t pause; // between the clicks
        int clicks;
        std::vector<UINT> expected;
    } cases[] = {
        {"double", u"TestWindow", 0, 2, {D, U, C, U}},
        {"triple starts anew", u"TestWindow", 0, 3, {D, U, C, U, D, U}},
        {"too slow", u"TestWindow", 600, 2, {D, U, D, U}},
        {"class without double clicks", u"TestWindowNoDbl", 0, 2, {D, U, D, U}},
    };
    for (const auto& c : cases) {
        HWND w = makeWindow(500, 500, 50, 50, WS_POPUP, nullptr, 0, c.cls);
        ShowWindow(w, SW_SHOW);
        pump();
        // Each case puts its window at the same place, so the input clock moves on to keep its
        // first click from pairing with the last one of the case before.
        hl::AdvanceInputTime(1000);
        log.clear();
        for (int i = 0; i < c.clicks; ++i) {
            if (i) hl::AdvanceInputTime(c.pause);
            hl::Click(w, 10, 10);
        }
        pump();
        EXPECT_EQ(names(mouse()), c.expected) << c.name;
        DestroyWindow(w);
    }
    log.clear();
    // No time passes between these two clicks, so the 5 pixels alone must break the pair.
    hl::Click(window, 10, 10);
    hl::Click(window, 15, 10); // too far apart
    pump();
    EXPECT_EQ(names(mouse()), (std::vector<UINT>{D, U, D, U}));
}

TEST_F(WindowInputTest, KeysAndCharactersIncludingCtrlCodes) {
    struct Case {
        const char* name;
        std::function<void()> type;
        // The expected WM_CHAR values in order. Ctrl with a letter gives its place in the
        // alphabet, A 1 to Z 26, and Shift changes nothing: Ctrl+Shift+H is 8.
        std::vector<WPARAM> chars;
    } cases[] = {
        {"letters", [] { hl::TypeText(u"aB"); }, {'a', 'B'}},
        {"Ctrl+A", [] { hl::PressKey('A', {VK_CONTROL}); }, {1}},
        {"Ctrl+Z", [] { hl::PressKey('Z', {VK_CONTROL}); }, {26}},
        {"Ctrl+Shift+H", [] { hl::PressKey('H', {VK_CONTROL, VK_SHIFT}); }, {8}},
        {"Ctrl+[", [] { hl::PressKey(VK_OEM_4, {VK_CONTROL}); }, {27}},
        {"Enter", [] { hl::PressKey(VK_RETURN); }, {13}},
        {"Ctrl+Enter", [] { hl::PressKey(VK_RETURN, {VK_CONTROL}); }, {10}},
        {"Tab", [] { hl::PressKey(VK_TAB); }, {9}},
        {"Escape", [] { hl::PressKey(VK_ESCAPE); }, {27}},
        {"Backspace", [] { hl::PressKey(VK_BACK); }, {8}},
        {"F12 has none", [] { hl::PressKey(VK_F12); }, {}},
        {"text with Ctrl is dropped", [] {
             // Text arriving while Ctrl is down makes no WM_CHAR, so a shortcut does not type as
             // well.
             hl::KeyDown(VK_CONTROL);
             hl::Text(u"1");
             hl::KeyUp(VK_CONTROL);
         }, {}},
        {"AltGr text stays", [] {
             // The right Alt key is the exception among modifiers: on many layouts it is needed to
             // type the character at all.
             hl::KeyDown(VK_RMENU);
             hl::Text(u"@");
             hl::KeyUp(VK_RMENU);
         }, {'@'}},
        {"beyond 16 bits as two units", [] { hl::Text(u"\U0001F600"); }, {0xD83D, 0xDE00}},
    };
    for (const auto& c : cases) {
        log.clear();
        c.type();
        pump();
        std::vector<WPARAM> chars;
        // Each WM_CHAR carries one UTF-16 unit. U+1F600 less 0x10000 is 0xF600, which splits into
        // 0xD800 + 0x3D and 0xDC00 + 0x200, hence two entries.
        for (const auto& r : only({WM_CHAR})) chars.push_back(r.wParam);
        EXPECT_EQ(chars, c.chars) << c.name;
    }
    log.clear();
    hl::PressKey('A', {VK_CONTROL});
    pump();
    // The character comes right after the press it was translated from and ahead of both releases,
    // although those were queued first.
    EXPECT_EQ(names(only({WM_KEYDOWN, WM_KEYUP, WM_CHAR})),
              (std::vector<UINT>{WM_KEYDOWN, WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYUP}));
    auto downs = only({WM_KEYDOWN});
    EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(VK_CONTROL));
    EXPECT_EQ(downs[1].wParam, static_cast<WPARAM>('A'));
}

TEST_F(WindowInputTest, KeyStateIsThatOfTheMessageBeingHandled) {
    std::vector<bool> ctrlAtChar;
    handlers[WM_CHAR] = [&](HWND, WPARAM, LPARAM) {
        // A negative result means the key is down as of the message being handled, not as of the
        // last input queued.
        ctrlAtChar.push_back(GetKeyState(VK_CONTROL) < 0);
        return LRESULT(0);
    };
    hl::PressKey('C', {VK_CONTROL}); // the release is queued before the character is handled
    pump();
    EXPECT_EQ(ctrlAtChar, std::vector<bool>{true});
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);
    hl::MouseMove(window, 1, 1);
    hl::MouseDown();
    pump();
    EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
    hl::MouseUp();
    pump();
    EXPECT_GE(GetKeyState(VK_LBUTTON), 0);
}

TEST_F(WindowInputTest, ADisabledWindowGetsNoInputAndAPressRaisesItsModalPopup) {
    HWND dialog = shownWindow(120, 60, 50, 50, window);
    EnableWindow(window, FALSE);
    SetFocus(dialog);
    // Draws the focus away from the dialog, so the press on the disabled owner has to bring it
    // back there.
    HWND third = shownWindow(600, 600, 10, 10);
    ASSERT_EQ(GetFocus(), third);
    log.clear();
    hl::Click(window, 150, 80); // on the disabled owner, outside the dialog
    hl::Wheel(1);
    pump();
    EXPECT_TRUE(mouse().empty());
    EXPECT_EQ(GetFocus(), dialog);
    // If the close box worked on a disabled owner, the owner would be destroyed under its modal
    // dialog.
    hl::CloseBox(window);
    pump();
    EXPECT_TRUE(IsWindow(window));
    // With the focus empty, keys could reach the window only if the next call wrongly succeeded.
    SetFocus(nullptr);
    SetFocus(window); // a disabled window cannot take the keyboard either
    hl::TypeText(u"x");
    pump();
    EXPECT_TRUE(only({WM_KEYDOWN, WM_CHAR}).empty());
}

TEST_F(WindowInputTest, CloseBoxAndAltF4CloseThroughTheDefaultProcedure) {
    hl::CloseBox(window);
    pump();
    // No handler is set, so the default procedure makes WM_CLOSE out of WM_SYSCOMMAND and then
    // destroys the window.
    EXPECT_EQ(names(only({WM_SYSCOMMAND, WM_CLOSE})), (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE}));
    EXPECT_FALSE(IsWindow(window));
    HWND w = shownWindow(0, 0, 20, 20);
    // The key goes to the window with the focus, which w took when it was shown.
    hl::PressKey(VK_F4, {VK_MENU});
    pump();
    EXPECT_FALSE(IsWindow(w));
}

TEST_F(WindowInputTest, UserResizeReportsTheNewClientSize) {
    hl::UserResize(window, 320, 240);
    // Nothing is pumped here: WM_SIZE must have arrived by the time UserResize returns.
    EXPECT_EQ(only({WM_SIZE}).back().lParam, MAKELPARAM(320, 240));
    EXPECT_EQ(compat::ReadWindowPixels(window).width, 320);
}
