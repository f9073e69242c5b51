/*
 * Tests the print chooser by feeding it headless keyboard and mouse input, and by queuing ready
 * answers for it. PrintDlgW does not return until the dialog closes, so choose() installs an idle
 * handler first, and that handler sends the input while the call is still running. Results come
 * back through PrintDialogRecords(), whose last entry gives the layout to aim at during the dialog
 * and the outcome after it. The script and the idle handler are global state, which the fixture
 * resets around each test.
 */
#include <functional>
#include <string>
#include <vector>

#include "FakeCupsServer.h"
#include "HeadlessWindows.h"
#include "compat/win32/Gdi.h"
#include "compat/win32/Print.h"
#include "support/TempHome.h"

namespace hl = compat::headless;

namespace {

class PrintDialogTest : public corvanta::test::HeadlessWindows {
protected:
    void SetUp() override {
        HeadlessWindows::SetUp();
        compat::ClearPrintDialogScript();
    }
    void TearDown() override {
        // The handler goes first because it refers to locals of choose(), which must not be used
        // once that call has ended.
        hl::SetIdleHandler(nullptr);
        compat::ClearPrintDialogScript();
        HeadlessWindows::TearDown();
    }

    // Runs the dialog, doing act once it is open; the printer it gave a context for ("" for none).
    static std::u16string choose(HWND owner,
                                 const std::function<void(const compat::PrintDialogRecord&)>& act) {
        compat::ScriptPrintDialogByInput();
        // The handler may run many times while the dialog is open. The flag is set before act
        // runs, so a nested idle call cannot send the input twice.
        bool acted = false;
        hl::SetIdleHandler([&] {
            if (acted) return;
            acted = true;
            act(compat::PrintDialogRecords().back());
        });
        PRINTDLGW dialog;
        dialog.hwndOwner = owner;
        dialog.Flags = PD_RETURNDC;
        const BOOL ok = PrintDlgW(&dialog);
        hl::SetIdleHandler(nullptr);
        // Cancelling gives the empty string. On success PD_RETURNDC makes the caller the owner of
        // hDC, so it is deleted here.
        if (!ok) return {};
        EXPECT_NE(dialog.hDC, nullptr);
        DeleteDC(dialog.hDC);
        return compat::PrintDialogRecords().back().chosen;
    }

    static POINT centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    // As a member it exists before SetUp and outlasts TearDown.
    corvanta::test::TempHome home;
};

} // namespace

TEST_F(PrintDialogTest, TheUserPicksAPrinterFromTheList) {
    corvanta::test::FakeCupsServer cups({{"Front", "", false}, {"Kitchen", "", true}});
    HWND owner = shownWindow(0, 0, 400, 300);
    struct Case {
        const char* name;
        std::function<void(const compat::PrintDialogRecord&)> act;
        std::u16string chosen;
    };
    // The rows are PDF, Front, Kitchen, and the dialog opens on Kitchen, the default. So
    // rowRects[1] is Front, and one VK_UP from row 2 lands there too.
    const Case cases[] = {
        {"Enter takes the default printer", [](const auto&) { hl::PressKey(VK_RETURN); }, u"Kitchen"},
        {"a click on a row, then OK",
         [](const auto& r) {
             const POINT row = centre(r.rowRects[0]), ok = centre(r.okButton);
             hl::Click(r.dialog, row.x, row.y);
             hl::Click(r.dialog, ok.x, ok.y);
         },
         u"PDF"},
        {"a double click on a row",
         [](const auto& r) {
             const POINT row = centre(r.rowRects[1]);
             hl::DoubleClick(r.dialog, row.x, row.y);
         },
         u"Front"},
        {"the arrow keys, then Enter",
         [](const auto&) {
             hl::PressKey(VK_UP);
             hl::PressKey(VK_RETURN);
         },
         u"Front"},
        {"Cancel",
         [](const auto& r) { hl::Click(r.dialog, centre(r.cancelButton).x, centre(r.cancelButton).y); }, u""},
        {"Escape", [](const auto&) { hl::PressKey(VK_ESCAPE); }, u""},
        {"the close box", [](const auto& r) { hl::CloseBox(r.dialog); }, u""},
        {"Tab to Cancel, then Enter",
         [](const auto&) {
             hl::PressKey(VK_TAB);
             hl::PressKey(VK_TAB);
             hl::PressKey(VK_RETURN);
         },
         u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(choose(owner, c.act), c.chosen);
        // The record's selected field is the printer marked at opening, so it stays Kitchen even
        // when the case chooses PDF or cancels.
        const auto& r = compat::PrintDialogRecords().back();
        EXPECT_EQ(r.printers, (std::vector<std::u16string>{u"PDF", u"Front", u"Kitchen"}));
        EXPECT_EQ(r.selected, u"Kitchen");
        EXPECT_TRUE(r.ownerDisabled);
        EXPECT_FALSE(r.scripted);
        EXPECT_EQ(r.dialog, nullptr) << "closed";
        EXPECT_TRUE(IsWindowEnabled(owner));
    }
}

TEST_F(PrintDialogTest, TheSelectedPrinterIsHighlighted) {
    // Shows that the callback ran; otherwise its expectations would be skipped silently.
    bool checked = false;
    choose(nullptr, [&](const compat::PrintDialogRecord& r) {
        const POINT row = centre(r.rowRects[0]);
        const COLORREF highlighted = compat::GetWindowPixel(r.dialog, r.rowRects[0].left + 2, row.y);
        const COLORREF button =
            compat::GetWindowPixel(r.dialog, centre(r.okButton).x - 30, r.okButton.top + 4);
        EXPECT_EQ(highlighted, RGB(0, 120, 215));
        EXPECT_EQ(button, RGB(225, 225, 225));
        checked = true;
        // Without this key the dialog would stay open and choose() would not return.
        hl::PressKey(VK_ESCAPE);
    });
    EXPECT_TRUE(checked);
}

TEST_F(PrintDialogTest, ScriptedAnswersNeedNoInput) {
    // Answers are used up in order: "pdf" matches PDF despite its case, and the
    // default-constructed answer cancels.
    compat::ScriptPrintDialogAnswer(u"pdf");
    compat::ScriptPrintDialogAnswer(compat::PrintDialogAnswer());
    PRINTDLGW dialog;
    dialog.Flags = PD_RETURNDC;
    ASSERT_TRUE(PrintDlgW(&dialog));
    DeleteDC(dialog.hDC);
    EXPECT_FALSE(PrintDlgW(&dialog));
    // This call shows no chooser and leaves no record, hence two records after three calls.
    dialog.Flags = PD_RETURNDEFAULT;
    EXPECT_TRUE(PrintDlgW(&dialog)) << "the default printer without asking";
    EXPECT_EQ(dialog.hDC, nullptr) << "no context was asked for";
    ASSERT_EQ(compat::PrintDialogRecords().size(), 2u);
    EXPECT_TRUE(compat::PrintDialogRecords()[0].scripted);
    EXPECT_EQ(compat::PrintDialogRecords()[0].chosen, u"PDF");
    EXPECT_EQ(compat::PrintDialogRecords()[1].chosen, u"");
}

TEST_F(PrintDialogTest, EnterReachesTheChooserWhicheverWindowTheDesktopFocuses) {
    // A printout asks without an owner, over a screen held modal over the main window. Without a
    // window manager the session's focus may land on either of them (xdotool, a click): the keys
    // must still reach the chooser, never the screen behind it.
    corvanta::test::FakeCupsServer cups({{"Front", "", false}, {"Kitchen", "", true}});
    HWND main = shownWindow(0, 0, 600, 400);
    HWND screen = shownWindow(50, 50, 400, 300, main);
    EnableWindow(main, FALSE);
    for (HWND focused : {main, screen}) {
        SCOPED_TRACE(focused == main ? "the main window" : "the screen");
        // Drops messages from the previous pass, so that the key check below covers this one
        // alone.
        log.clear();
        EXPECT_EQ(choose(nullptr,
                         [&](const compat::PrintDialogRecord& r) {
                             EXPECT_FALSE(IsWindowEnabled(screen)) << "the chooser keeps the screen disabled";
                             hl::UserActivate(focused);
                             EXPECT_EQ(GetFocus(), r.dialog);
                             hl::PressKey(VK_RETURN);
                         }),
                  u"Kitchen");
        EXPECT_TRUE(only({WM_KEYDOWN}).empty()) << "the screen saw the key";
        // The chooser enables again just what it disabled itself: screen was enabled before it
        // opened, main was not.
        EXPECT_TRUE(IsWindowEnabled(screen));
        EXPECT_FALSE(IsWindowEnabled(main));
    }
}
