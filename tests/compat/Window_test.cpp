/*
 * Checks what window calls do to the windows themselves: their life and ownership, placement,
 * stacking and focus, the data and surface they carry, and the caret, cursor, icons and dialogs
 * that go with them. A test makes its windows, clears the log where setup would clutter it, calls
 * the API and compares the messages logged or the values its handlers captured. Messages that are
 * sent have arrived when the call returns; only queued mouse input has to be dispatched first.
 * Caret and cursor state is read through compat::headless, and pixels from the window's cairo
 * surface.
 */
#include <cairo.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>

#include "compat/win32/Gdi.h"
#include "HeadlessWindows.h"
#include "support/TempHome.h"

using corvanta::test::HeadlessWindows;
using corvanta::test::Received;

class WindowTest : public HeadlessWindows {};

TEST_F(WindowTest, CreationSendsItsMessagesInOrderWithTheCreateParameter) {
    int marker = 0;
    LPVOID seen = nullptr;
    // The lParam points to a structure that is only good during the message, so the handler copies
    // the parameter out.
    handlers[WM_CREATE] = [&](HWND, WPARAM, LPARAM l) {
        seen = reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams;
        return LRESULT(0);
    };
    // The class name differs in case from the TestWindow used elsewhere, as class lookup ignores
    // case.
    HWND w = CreateWindowExW(0, u"testwindow", u"Title", WS_POPUP, 10, 20, 300, 200, nullptr, nullptr, nullptr,
                             &marker);
    ASSERT_TRUE(IsWindow(w));
    EXPECT_EQ(seen, &marker);
    // Compares the whole log, so an additional message would fail the test as much as a wrong
    // order.
    EXPECT_EQ(names(log), (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));
    // Entry 2 is WM_SIZE. The client area has the full 300 by 200 asked for, with nothing taken
    // off for a frame.
    EXPECT_EQ(log[2].lParam, MAKELPARAM(300, 200));
    EXPECT_FALSE(IsWindowVisible(w));
    WCHAR title[16];
    // The returned length leaves out the terminator: 5 for Title.
    EXPECT_EQ(GetWindowTextW(w, title, 16), 5);
    EXPECT_EQ(std::u16string(title), u"Title");
}

TEST_F(WindowTest, FailedCreationAndUnknownClassGiveNoWindow) {
    // An answer of -1 to WM_CREATE calls the creation off, and the caller gets a null handle.
    handlers[WM_CREATE] = [](HWND, WPARAM, LPARAM) { return LRESULT(-1); };
    EXPECT_EQ(makeWindow(0, 0, 10, 10), nullptr);
    EXPECT_TRUE(only({WM_DESTROY}).size() == 1); // it was destroyed again
    EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(WindowTest, DestroyingAnOwnerDestroysItsOwnedWindowsFirst) {
    HWND owner = makeWindow(0, 0, 100, 100);
    HWND owned = makeWindow(10, 10, 50, 50, WS_POPUP, owner);
    HWND unrelated = makeWindow(0, 0, 10, 10);
    log.clear();
    ASSERT_TRUE(DestroyWindow(owner));
    auto destroys = only({WM_DESTROY});
    // The owned window goes while its owner still exists, so its WM_DESTROY handler can still use
    // the owner. The unrelated window sends nothing.
    ASSERT_EQ(destroys.size(), 2u);
    EXPECT_EQ(destroys[0].window, owned);
    EXPECT_EQ(destroys[1].window, owner);
    EXPECT_FALSE(IsWindow(owner));
    EXPECT_FALSE(IsWindow(owned));
    EXPECT_TRUE(IsWindow(unrelated));
    // The handle died with the first call, so destroying it again fails.
    EXPECT_FALSE(DestroyWindow(owner));
}

TEST_F(WindowTest, CloseByDefaultDestroysTheWindow) {
    HWND w = makeWindow(0, 0, 10, 10);
    // With no handler set the message ends in the default procedure, which destroys the window
    // before SendMessageW returns.
    SendMessageW(w, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(w));
}

TEST_F(WindowTest, PlacementReportsClientSizesAndCoordinates) {
    // Fixes the screen size, which the maximised size and the system metrics below must match.
    compat::headless::SetScreenSize(1024, 768);
    HWND w = makeWindow(100, 100, 100, 100);
    log.clear();
    ASSERT_TRUE(MoveWindow(w, 40, 30, 801, 601, FALSE));
    // One WM_SIZE only, with the client size equal to the size asked for.
    EXPECT_EQ(only({WM_SIZE}), (std::vector<Received>{{w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(801, 601)}}));
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 801);
    EXPECT_EQ(client.bottom, 601);
    POINT p{5, -3};
    // Adds the window's origin: (5, -3) plus (40, 30) is (45, 27). Points outside the client area
    // convert as well, and ScreenToClient takes the same origin off again.
    ClientToScreen(w, &p);
    EXPECT_EQ(p.x, 45);
    EXPECT_EQ(p.y, 27);
    ScreenToClient(w, &p);
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, -3);

    log.clear();
    // SWP_NOSIZE and SWP_NOMOVE make the zeros count for nothing; without them the window would
    // shrink to nothing at the corner.
    SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(only({WM_SIZE}).empty()); // nothing changed

    ShowWindow(w, SW_MAXIMIZE);
    auto sizes = only({WM_SIZE});
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back().wParam, static_cast<WPARAM>(SIZE_MAXIMIZED));
    EXPECT_EQ(sizes.back().lParam, MAKELPARAM(1024, 768));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    EXPECT_TRUE(GetWindowLongW(w, GWL_STYLE) & static_cast<LONG>(WS_MAXIMIZE));
    // The size from before maximising has to be remembered, since restoring passes none.
    ShowWindow(w, SW_RESTORE);
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 801);
}

TEST_F(WindowTest, ParentIsTheOwnerOfPopupsOnly) {
    HWND owner = makeWindow(0, 0, 10, 10, WS_OVERLAPPEDWINDOW);
    HWND popup = makeWindow(0, 0, 10, 10, WS_POPUP | WS_CAPTION, owner);
    HWND overlapped = makeWindow(0, 0, 10, 10, WS_OVERLAPPEDWINDOW, owner);
    EXPECT_EQ(GetParent(popup), owner);
    // Has the same owner as the popup, but GetParent names an owner only for WS_POPUP windows.
    EXPECT_EQ(GetParent(overlapped), nullptr);
    EXPECT_EQ(GetParent(owner), nullptr);
    EXPECT_EQ(makeWindow(0, 0, 10, 10, WS_CHILD, owner), nullptr); // only top-level windows here
}

TEST_F(WindowTest, EnumWindowsGoesTopmostFirstAndStopsWhenAsked) {
    HWND a = shownWindow(0, 0, 10, 10);
    HWND b = shownWindow(0, 0, 10, 10);
    HWND top = makeWindow(0, 0, 10, 10, WS_POPUP, nullptr, WS_EX_TOPMOST | WS_EX_NOACTIVATE);
    ShowWindow(top, SW_SHOWNOACTIVATE);
    HWND owned = shownWindow(0, 0, 10, 10, a);
    BringWindowToTop(a); // its owned window stays above it
    std::vector<HWND> seen;
    // EnumWindows takes a plain function pointer, so the lambda captures nothing and gets the
    // vector through the LPARAM.
    auto collect = [](HWND h, LPARAM p) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
        return TRUE;
    };
    EXPECT_TRUE(EnumWindows(collect, reinterpret_cast<LPARAM>(&seen)));
    // The topmost window leads although others were raised after it, owned stays over a, and a is
    // over the later b because it was brought to the top.
    EXPECT_EQ(seen, (std::vector<HWND>{top, owned, a, b}));
    seen.clear();
    auto firstOnly = [](HWND h, LPARAM p) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
        return FALSE;
    };
    // Passes on the callback's FALSE, so this result means a stopped walk and not a failure.
    EXPECT_FALSE(EnumWindows(firstOnly, reinterpret_cast<LPARAM>(&seen)));
    EXPECT_EQ(seen.size(), 1u);
    DWORD pid = 0;
    EXPECT_NE(GetWindowThreadProcessId(a, &pid), 0u);
    EXPECT_EQ(pid, static_cast<DWORD>(getpid()));
}

TEST_F(WindowTest, FocusMovesWithKillFocusBeforeSetFocus) {
    HWND a = shownWindow(0, 0, 10, 10);
    // Never shown, so the focus stays with a; SetFocus can still give it to a hidden window.
    HWND b = makeWindow(0, 0, 10, 10);
    EXPECT_EQ(GetFocus(), a); // shown windows take the focus
    log.clear();
    // SetFocus returns the window that had the focus before.
    EXPECT_EQ(SetFocus(b), a);
    // Each message names the other side in wParam: the loser learns who gets the focus, the gainer
    // who had it.
    EXPECT_EQ(only({WM_KILLFOCUS, WM_SETFOCUS}),
              (std::vector<Received>{{a, WM_KILLFOCUS, reinterpret_cast<WPARAM>(b), 0},
                                     {b, WM_SETFOCUS, reinterpret_cast<WPARAM>(a), 0}}));
    log.clear();
    SetFocus(b);
    EXPECT_TRUE(log.empty()); // already there

    // A disabled window loses the focus and cannot take it.
    EXPECT_FALSE(EnableWindow(b, FALSE));
    // Disabling empties the focus; it does not fall back to a.
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(SetFocus(b), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_TRUE(EnableWindow(b, TRUE)); // it was disabled
}

TEST_F(WindowTest, DestroyingTheFocusedWindowGivesTheFocusToItsOwner) {
    HWND owner = shownWindow(0, 0, 100, 100);
    // Shown after the owner, so it shows that the focus follows ownership and not merely the order
    // in which windows were activated.
    HWND other = shownWindow(0, 0, 100, 100);
    HWND dialog = shownWindow(10, 10, 50, 50, owner);
    ASSERT_EQ(GetFocus(), dialog);
    DestroyWindow(dialog);
    EXPECT_EQ(GetFocus(), owner);
    (void)other;
}

TEST_F(WindowTest, WindowLongsUserDataAndExtraBytes) {
    WNDCLASSEXW wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.cbWndExtra = 4;
    wc.lpszClassName = u"WithExtra";
    ASSERT_NE(RegisterClassExW(&wc), 0);
    EXPECT_EQ(RegisterClassExW(&wc), 0); // once only
    WNDCLASSEXW found;
    // Finds the class under a name in other case, and gives back the extra byte count it was
    // registered with.
    EXPECT_TRUE(GetClassInfoExW(GetModuleHandleW(nullptr), u"WITHEXTRA", &found));
    EXPECT_EQ(found.cbWndExtra, 4);
    HWND w = CreateWindowExW(0, u"WithExtra", u"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    int object = 0;
    EXPECT_EQ(GetWindowLongPtrW(w, GWLP_USERDATA), 0); // not set during creation
    // The Ptr calls hold a whole pointer; a 32-bit LONG would cut a 64-bit address.
    SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&object));
    EXPECT_EQ(reinterpret_cast<int*>(GetWindowLongPtrW(w, GWLP_USERDATA)), &object);
    // Returns the value before the call, which is 0 because extra bytes start zeroed.
    EXPECT_EQ(SetWindowLongW(w, 0, 77), 0);
    EXPECT_EQ(GetWindowLongW(w, 0), 77);
    // The class has 4 extra bytes, so offset 0 is the only one with room for a LONG; offset 4
    // reads as 0.
    EXPECT_EQ(GetWindowLongW(w, 4), 0); // beyond the extra bytes
    EXPECT_EQ(GetWindowLongPtrW(w, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&DefWindowProcW));
}

TEST_F(WindowTest, SurfaceFollowsTheClientSizeAndIsReadableAndSavable) {
    corvanta::test::TempHome home;
    HWND w = shownWindow(0, 0, 40, 30);
    cairo_surface_t* s = compat::WindowSurface(w);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(s), 40);
    // A shown window that nothing has painted yet is white.
    EXPECT_EQ(compat::GetWindowPixel(w, 0, 0), RGB(255, 255, 255));

    HDC dc = GetDC(w); // kept across the resize, as the runners keep theirs
    MoveWindow(w, 0, 0, 60, 50, TRUE);
    // The surface is asked for again, because a resize may replace it and the pointer s is then
    // stale.
    EXPECT_EQ(cairo_image_surface_get_width(compat::WindowSurface(w)), 60);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // Lies wholly outside the old 40 by 30 area, so the red pixel can only appear if the kept DC
    // draws on the resized surface.
    RECT r{45, 35, 55, 45};
    FillRect(dc, &r, red);
    DeleteObject(red);
    ReleaseDC(w, dc);
    EXPECT_EQ(compat::GetWindowPixel(w, 50, 40), RGB(255, 0, 0));
    // The width is 60, so the last column is 59. The answer cannot be mistaken for a colour, since
    // RGB leaves the top byte 0.
    EXPECT_EQ(compat::GetWindowPixel(w, 60, 40), 0xFFFFFFFFu); // outside
    compat::WindowPixels pixels = compat::ReadWindowPixels(w);
    EXPECT_EQ(pixels.width, 60);
    // These pixels have red in the high colour byte, 0xFF0000, while RGB(255, 0, 0) is 0x0000FF.
    // The mask drops the top byte.
    EXPECT_EQ(pixels.at(50, 40) & 0xFFFFFF, 0xFF0000u);

    auto png = home.root() / "window.png";
    ASSERT_TRUE(compat::SaveWindowPng(w, png.string()));
    // Reading the file back shows that it is a valid image with the size after the resize.
    cairo_surface_t* back = cairo_image_surface_create_from_png(png.c_str());
    EXPECT_EQ(cairo_image_surface_get_width(back), 60);
    EXPECT_EQ(cairo_image_surface_get_height(back), 50);
    cairo_surface_destroy(back);
}

TEST_F(WindowTest, PaintingThroughBeginPaintHidesTheCaretMeanwhile) {
    HWND w = shownWindow(0, 0, 40, 30);
    ASSERT_TRUE(CreateCaret(w, nullptr, 1, 14));
    EXPECT_FALSE(compat::headless::Caret().visible); // new carets start hidden
    ShowCaret(w);
    SetCaretPos(5, 6);
    auto caret = compat::headless::Caret();
    EXPECT_TRUE(caret.visible);
    EXPECT_EQ(caret.rect.left, 5);
    // The top at 6 plus the caret's height of 14.
    EXPECT_EQ(caret.rect.bottom, 20);
    // Starts as true, so the check below also fails if the handler is never run.
    bool visibleWhilePainting = true;
    handlers[WM_PAINT] = [&](HWND h, WPARAM, LPARAM) {
        PAINTSTRUCT ps;
        // BeginPaint hides the caret and EndPaint brings it back, so drawing in between cannot mix
        // with the caret's own pixels.
        BeginPaint(h, &ps);
        visibleWhilePainting = compat::headless::Caret().visible;
        EndPaint(h, &ps);
        return LRESULT(0);
    };
    InvalidateRect(w, nullptr, FALSE);
    UpdateWindow(w);
    EXPECT_FALSE(visibleWhilePainting);
    EXPECT_TRUE(compat::headless::Caret().visible);
    EXPECT_FALSE(HideCaret(makeWindow(0, 0, 1, 1))); // not that window's caret
    DestroyCaret();
    EXPECT_FALSE(compat::headless::Caret().visible);
}

TEST_F(WindowTest, CursorsAreTheSystemOnesAndTheClassCursorComesBackOnMoves) {
    struct Case {
        LPCWSTR id;
        // The numeric resource id behind the IDC_ name, by which the headless layer reports the
        // current cursor.
        int expected;
    } cases[] = {{IDC_SIZEALL, 32646}, {IDC_HAND, 32649}, {IDC_WAIT, 32514},   {IDC_SIZENWSE, 32642},
                 {IDC_SIZENS, 32645},  {IDC_SIZENESW, 32643}, {IDC_SIZEWE, 32644}, {IDC_ARROW, 32512}};
    for (const auto& c : cases) {
        HCURSOR cursor = LoadCursorW(nullptr, c.id);
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(LoadCursorW(nullptr, c.id), cursor); // shared
        SetCursor(cursor);
        EXPECT_EQ(compat::headless::CurrentCursorId(), c.expected);
    }
    // The system cursors are found only with a null module handle.
    EXPECT_EQ(LoadCursorW(GetModuleHandleW(nullptr), IDC_ARROW), nullptr);
    HWND w = shownWindow(0, 0, 50, 50);
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    compat::headless::MouseMove(w, 10, 10);
    compat::DispatchPendingMessages();
    // The hand set above lasts until the pointer moves over the window; the move then brings back
    // the class cursor, the arrow.
    EXPECT_EQ(compat::headless::CurrentCursorId(), 32512);
}

TEST_F(WindowTest, IconsLoadFromFilesAndSwapThroughSetIcon) {
    corvanta::test::TempHome home;
    auto path = (home.root() / "icon.png").string();
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 48, 48);
    cairo_surface_write_to_png(img, path.c_str());
    cairo_surface_destroy(img);
    std::u16string wide(path.begin(), path.end());
    // The image is 48 by 48 and the icon is asked for at 32 by 32, so the sizes need not agree.
    auto icon = static_cast<HICON>(LoadImageW(nullptr, wide.c_str(), IMAGE_ICON, 32, 32, LR_LOADFROMFILE));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadImageW(nullptr, u"/no/such/file.ico", IMAGE_ICON, 0, 0, LR_LOADFROMFILE), nullptr);
    HWND w = makeWindow(0, 0, 10, 10);
    EXPECT_EQ(SendMessageW(w, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon)), 0);
    // WM_SETICON returns the icon it replaces: null the first time, now the one just set. Passing
    // 0 also takes it off the window before it is destroyed below.
    EXPECT_EQ(SendMessageW(w, WM_SETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(icon));
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
}

// The tooltip's popup: a template of pixel values, its own dialog procedure, shown at once.
TEST_F(WindowTest, DialogFromTemplateGetsItsInitParameterAndShows) {
    // A dialog template must be aligned to 4 bytes. The zero fill also serves as its empty menu
    // and class entries and its control count of 0.
    alignas(4) BYTE memory[1024] = {};
    auto* t = reinterpret_cast<DLGTEMPLATE*>(memory);
    t->style = 0x90800000; // popup, visible, border
    t->x = 10;
    t->y = 20;
    t->cx = 300;
    t->cy = 300;
    const char16_t title[] = u"My Dialog";
    // The title belongs at byte 22: the header's packed fields take 18 bytes, and the empty menu
    // and class entries 2 each. std::end includes the terminator, which the template needs.
    std::copy(std::begin(title), std::end(title), reinterpret_cast<char16_t*>(memory + 22));
    // Static because a DLGPROC is a plain function pointer and its lambda can capture nothing.
    static std::vector<UINT> seen;
    static LPARAM param = 0;
    seen.clear();
    DLGPROC proc = [](HWND h, UINT m, WPARAM, LPARAM l) -> INT_PTR {
        seen.push_back(m);
        if (m == WM_INITDIALOG) {
            param = l;
            SetWindowLongPtrW(h, GWLP_USERDATA, l);
            return TRUE;
        }
        if (m == WM_CLOSE) {
            EndDialog(h, 0);
            DestroyWindow(h);
            return TRUE;
        }
        // FALSE leaves a message to the default dialog handling, whereas TRUE marks it as dealt
        // with.
        return FALSE;
    };
    HWND owner = shownWindow(0, 0, 200, 200);
    int tooltip = 0;
    HWND popup = CreateDialogIndirectParamW(nullptr, t, owner, proc, reinterpret_cast<LPARAM>(&tooltip));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(param, reinterpret_cast<LPARAM>(&tooltip));
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_EQ(GetParent(popup), owner);
    EXPECT_EQ(GetFocus(), popup);
    // Sets the size outright, so the width check below does not depend on how the template's
    // numbers are scaled.
    MoveWindow(popup, 10, 20, 300, 300, TRUE);
    RECT r;
    GetWindowRect(popup, &r);
    EXPECT_EQ(r.right - r.left, 300);
    WCHAR text[16];
    GetWindowTextW(popup, text, 16);
    EXPECT_EQ(std::u16string(text), u"My Dialog");
    SendMessageW(popup, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(popup));
    // Gives the index of the first such message, or seen.size() if it never came.
    auto at = [](UINT m) { return std::find(seen.begin(), seen.end(), m) - seen.begin(); };
    EXPECT_LT(at(WM_INITDIALOG), at(WM_SHOWWINDOW)); // initialised before it shows
}
