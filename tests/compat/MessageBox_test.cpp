/*
 * Runs MessageBoxW against a headless window system and checks both its return value and the
 * record kept of each box. A test first scripts an answer: a fixed button, a callback that runs
 * while the box is open, or kAnswerByInput, which leaves the box waiting for simulated clicks and
 * keys. The script has to be set before MessageBoxW, because that call returns only once the box
 * has ended. Records pile up from call to call until they are cleared, so tests either clear them
 * or count indexes across several boxes.
 */
#include "compat/win32/MessageBox.h"

#include "HeadlessWindows.h"
#include "support/TempHome.h"

using corvanta::test::HeadlessWindows;
namespace hl = compat::headless;

class MessageBoxTest : public HeadlessWindows {};

TEST_F(MessageBoxTest, ScriptedAnswersComeBackAndEveryBoxIsRecorded) {
    HWND owner = shownWindow(0, 0, 400, 300);
    struct Case {
        UINT type;
        int answer;
        int expected;
        std::vector<int> buttons;
    } cases[] = {
        {MB_OK | MB_ICONINFORMATION, IDOK, IDOK, {IDOK}},
        {MB_YESNO | MB_ICONQUESTION, IDNO, IDNO, {IDYES, IDNO}},
        {MB_YESNOCANCEL | MB_ICONQUESTION, IDCANCEL, IDCANCEL, {IDYES, IDNO, IDCANCEL}},
        {MB_OKCANCEL | MB_ICONQUESTION, IDOK, IDOK, {IDOK, IDCANCEL}},
        {MB_OK | MB_ICONERROR, IDYES, IDOK, {IDOK}},                         // no such button: default
        {MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING, IDCANCEL, IDNO, {IDYES, IDNO}}, // the second is default
    };
    for (const auto& c : cases) {
        // Without this the size check below would fail from the second case on, and index 0 would
        // still be the first case's box.
        hl::ClearMessageBoxRecords();
        hl::ScriptMessageBoxAnswer(c.answer);
        EXPECT_EQ(MessageBoxW(owner, u"Delete the item?", u"Confirm Deletion", c.type), c.expected);
        ASSERT_EQ(hl::MessageBoxRecords().size(), 1u);
        const auto& r = hl::MessageBoxRecords()[0];
        EXPECT_EQ(r.title, u"Confirm Deletion");
        EXPECT_EQ(r.text, u"Delete the item?");
        // The mask drops the button and default-button bits: MB_YESNO | MB_DEFBUTTON2 |
        // MB_ICONWARNING is 0x134, which leaves 0x30, the warning icon.
        EXPECT_EQ(r.icon, c.type & MB_ICONMASK);
        EXPECT_EQ(r.buttons, c.buttons);
        EXPECT_EQ(r.owner, owner);
        // The record holds the owner's state while the box was open; the live checks below show
        // that it was enabled and focused again afterwards.
        EXPECT_TRUE(r.ownerDisabled);
        // The record keeps the button that took effect, not the one scripted: IDYES scripted for
        // an MB_OK box is recorded as IDOK.
        EXPECT_EQ(r.result, c.expected);
        EXPECT_EQ(r.box, nullptr); // closed
        EXPECT_TRUE(IsWindowEnabled(owner));
        EXPECT_EQ(GetFocus(), owner);
    }
}

TEST_F(MessageBoxTest, WithoutScriptTheDefaultButtonAnswers) {
    EXPECT_EQ(MessageBoxW(nullptr, u"This application is best run in 1024x768 resolution.",
                          u"Low resolution warning!", MB_OK | MB_ICONWARNING),
              IDOK);
    EXPECT_EQ(MessageBoxW(nullptr, u"?", u"t", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
    // An assert, since the indexing below needs both records to exist.
    ASSERT_EQ(hl::MessageBoxRecords().size(), 2u);
    EXPECT_FALSE(hl::MessageBoxRecords()[0].scripted);
    EXPECT_EQ(hl::MessageBoxRecords()[0].owner, nullptr);
    EXPECT_EQ(MessageBoxW(GetDesktopWindow(), u"x", nullptr, MB_OK), IDOK); // the desktop owns nothing
    // A null title becomes "Error". Nothing was cleared in this test, so the third box is at index
    // 2.
    EXPECT_EQ(hl::MessageBoxRecords()[2].title, u"Error");
}

TEST_F(MessageBoxTest, TheBoxIsAWindowOfItsOwnWhileOpenAndShowsItsIcon) {
    corvanta::test::TempHome home;
    HWND owner = shownWindow(0, 0, 400, 300);
    bool sawBox = false;
    uint32_t iconPixel = 0;
    // The checks on the window sit in this callback because r.box is a live window only until
    // MessageBoxW returns.
    hl::ScriptMessageBoxAnswer([&](const hl::MessageBoxRecord& r) {
        // Captures nothing, so that it converts to the plain function pointer EnumWindows takes;
        // the vector travels through the LPARAM, and TRUE keeps the enumeration going.
        auto collect = [](HWND h, LPARAM p) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
            return TRUE;
        };
        std::vector<HWND> windows;
        EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
        // EnumWindows goes from the top of the z-order down, so the first window must be the box.
        sawBox = !windows.empty() && windows.front() == r.box && GetParent(r.box) == owner;
        EXPECT_FALSE(IsWindowEnabled(owner));
        iconPixel = compat::ReadWindowPixels(r.box).at(22, 32); // inside the icon, beside its cross
        EXPECT_TRUE(compat::SaveWindowPng(r.box, (home.root() / "box.png").string()));
        if (const char* keep = std::getenv("CORVANTA_KEEP_PNG")) compat::SaveWindowPng(r.box, keep);
        return IDOK;
    });
    MessageBoxW(owner, u"The database could not be opened.", u"Database Error", MB_OK | MB_ICONERROR);
    EXPECT_TRUE(sawBox);
    // Red is in bits 16 to 23 and green in bits 8 to 15: 0xE02020 would give 224 and 32 and pass.
    // The initial 0 fails here if the callback never ran.
    EXPECT_GT((iconPixel >> 16) & 0xFF, 200u); // the error icon's red
    EXPECT_LT((iconPixel >> 8) & 0xFF, 60u);
    EXPECT_TRUE(std::filesystem::exists(home.root() / "box.png"));
}

TEST_F(MessageBoxTest, TheBoxIsWideEnoughForItsTitleBesideTheWindowManagersButtons) {
    auto widthOf = [](const std::u16string& text, const std::u16string& title) {
        int width = 0;
        // The width is measured while the box is open, and IDYES then closes it.
        hl::ScriptMessageBoxAnswer([&width](const hl::MessageBoxRecord& r) {
            RECT rect{};
            GetWindowRect(r.box, &rect);
            width = rect.right - rect.left;
            return IDYES;
        });
        MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_YESNO | MB_ICONQUESTION);
        return width;
    };
    // Text, buttons and icon are the same in both calls, so only the title can make the
    // difference.
    const int shortTitle = widthOf(u"Print receipt now?", u"OK");
    const int longTitle = widthOf(u"Print receipt now?", u"Confirm Settle Order");
    EXPECT_GT(longTitle, shortTitle);
    // At least as wide as a box that shows the title as its text beside the icon.
    EXPECT_GE(longTitle, widthOf(u"Confirm Settle Order", u"OK"));
    // A title of any length keeps the box on a screen.
    EXPECT_LE(widthOf(u"Print receipt now?", std::u16string(300, u'W')), 640);
}

TEST_F(MessageBoxTest, AnsweredByClicksAndKeys) {
    struct Case {
        const char* name;
        UINT type;
        std::function<void(const hl::MessageBoxRecord&)> act;
        int expected;
    } cases[] = {
        {"click No", MB_YESNO,
         [](const hl::MessageBoxRecord& r) {
             // Buttons are in display order, Yes then No, so index 1 is No.
             const RECT& no = r.buttonRects[1];
             hl::Click(r.box, (no.left + no.right) / 2, (no.top + no.bottom) / 2);
         },
         IDNO},
        {"Escape is Cancel", MB_YESNOCANCEL, [](const hl::MessageBoxRecord&) { hl::PressKey(VK_ESCAPE); }, IDCANCEL},
        {"Escape in a Yes/No box does nothing, Enter takes the default",
         MB_YESNO,
         [](const hl::MessageBoxRecord&) {
             // Escape goes first: had it ended the box, the result would not be IDYES.
             hl::PressKey(VK_ESCAPE);
             hl::PressKey(VK_RETURN);
         },
         IDYES},
        {"Tab moves to the next button", MB_OKCANCEL,
         [](const hl::MessageBoxRecord&) {
             // Focus starts on OK, so Enter after one Tab presses Cancel.
             hl::PressKey(VK_TAB);
             hl::PressKey(VK_RETURN);
         },
         IDCANCEL},
        {"the mnemonic letter", MB_YESNO, [](const hl::MessageBoxRecord&) { hl::TypeText(u"n"); }, IDNO},
        {"close box of an OK box", MB_OK, [](const hl::MessageBoxRecord& r) { hl::CloseBox(r.box); }, IDOK},
    };
    for (const auto& c : cases) {
        hl::ClearMessageBoxRecords();
        hl::ScriptMessageBoxAnswer(hl::kAnswerByInput);
        bool acted = false;
        hl::SetIdleHandler([&] {
            if (acted) return;
            // Set before acting, so that an idle call made during the action cannot repeat the
            // input.
            acted = true;
            c.act(hl::MessageBoxRecords().back());
        });
        EXPECT_EQ(MessageBoxW(nullptr, u"Save changes?", u"Question", c.type), c.expected) << c.name;
        EXPECT_FALSE(hl::MessageBoxRecords().back().scripted) << c.name;
        // The handler refers to this iteration's locals and must be gone before they are.
        hl::SetIdleHandler(nullptr);
    }
}

TEST_F(MessageBoxTest, TimersRunWhileTheBoxIsOpenAndQuitEndsIt) {
    HWND owner = shownWindow(0, 0, 100, 100);
    int ticks = 0;
    // The second tick posts the quit from inside the box's own message loop, which shows that the
    // loop also dispatches messages for the disabled owner.
    handlers[WM_TIMER] = [&](HWND, WPARAM, LPARAM) {
        if (++ticks == 2) PostQuitMessage(4);
        return LRESULT(0);
    };
    SetTimer(owner, 1, 10, nullptr);
    hl::ScriptMessageBoxAnswer(hl::kAnswerByInput);
    EXPECT_EQ(MessageBoxW(owner, u"Waiting", u"t", MB_YESNO), 0); // ended without a choice
    EXPECT_EQ(ticks, 2);
    MSG msg;
    // GetMessageW returns 0 only for WM_QUIT, whose wParam is the exit code posted above, so the
    // box must not swallow it.
    EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), 0); // the quit goes on to the outer loop
    EXPECT_EQ(msg.wParam, 4u);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(MessageBoxTest, DestroyingTheOwnerEndsTheBox) {
    HWND owner = shownWindow(0, 0, 100, 100);
    hl::ScriptMessageBoxAnswer([&](const hl::MessageBoxRecord&) {
        DestroyWindow(owner); // as the close-all command does to dialogs under a box
        // Names no button, so the 0 returned below comes from the owner's destruction and not from
        // a scripted choice.
        return hl::kAnswerByInput;
    });
    EXPECT_EQ(MessageBoxW(owner, u"x", u"t", MB_YESNO), 0);
}
