// Menus of the window layer on the headless display: the items of menu handles, popups tracked in
// their own loop (chosen by injected clicks and keys, dismissed, greyed items never chosen,
// cascading submenus), and the menu bar strip of a window with its WM_COMMAND.
#include "compat/win32/Menu.h"

#include <deque>
#include <functional>

#include "HeadlessWindows.h"

namespace hl = compat::headless;
using corvanta::test::HeadlessWindows;

namespace {

MENUITEMINFOW stringItem(const char16_t* text, UINT id, bool enabled = true) {
    MENUITEMINFOW info;
    info.fMask = 0x33; // state, id, type, data
    info.fType = MFT_STRING;
    info.fState = enabled ? MFS_ENABLED : MFS_GRAYED;
    info.wID = id;
    info.dwTypeData = const_cast<LPWSTR>(text);
    return info;
}

void append(HMENU menu, const MENUITEMINFOW& info) {
    ASSERT_TRUE(InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info));
}

void appendSeparator(HMENU menu) {
    MENUITEMINFOW info;
    info.fMask = MIIM_STATE | MIIM_TYPE;
    info.fType = MFT_SEPARATOR;
    append(menu, info);
}

void appendSubmenu(HMENU menu, const char16_t* text, HMENU submenu, UINT id = 0) {
    MENUITEMINFOW info = stringItem(text, id);
    info.fMask = 0x37;
    info.hSubMenu = submenu;
    append(menu, info);
}

// The centre of an item of an open menu, as (window, x, y) for a click.
struct Spot {
    HWND window;
    int x, y;
};
Spot itemSpot(size_t level, size_t item) {
    auto menus = compat::OpenMenus();
    EXPECT_GT(menus.size(), level);
    const auto& r = menus.at(level).items.at(item).rect;
    return Spot{menus[level].window, (r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
void clickItem(size_t level, size_t item) {
    Spot s = itemSpot(level, item);
    hl::Click(s.window, s.x, s.y);
}
void hoverItem(size_t level, size_t item) {
    Spot s = itemSpot(level, item);
    hl::MouseMove(s.window, s.x, s.y);
}

// Steps that run one by one whenever a loop (the menu's) has nothing to do.
class MenuTest : public HeadlessWindows {
protected:
    void SetUp() override {
        HeadlessWindows::SetUp();
        hl::SetIdleHandler([this] {
            if (steps.empty()) {
                ADD_FAILURE() << "a menu waits for input the test does not give";
                EndMenu();
                PostMessageW(nullptr, WM_NULL, 0, 0);
                return;
            }
            auto next = std::move(steps.front());
            steps.pop_front();
            next();
        });
        owner = shownWindow(100, 100, 400, 300);
        log.clear();
    }
    void then(std::function<void()> step) { steps.push_back(std::move(step)); }
    // A popup of "Open" (1), "Save" (2, greyed), a separator, "Close" (3).
    HMENU sample() {
        HMENU m = CreatePopupMenu();
        append(m, stringItem(u"Open", 1));
        append(m, stringItem(u"Save", 2, false));
        appendSeparator(m);
        append(m, stringItem(u"Close", 3));
        return m;
    }
    UINT track(HMENU menu, int x = 150, int y = 150) {
        return static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0, owner, nullptr));
    }

    std::deque<std::function<void()>> steps;
    HWND owner = nullptr;
};

} // namespace

TEST_F(MenuTest, ItemsKeepTheirKindsInTheOrderOfInsertion) {
    HMENU sub = CreatePopupMenu();
    append(sub, stringItem(u"Inner", 9));
    HMENU m = sample();
    appendSubmenu(m, u"More", sub, 40);
    // Inserting by position before the separator.
    MENUITEMINFOW middle = stringItem(u"Print", 5);
    ASSERT_TRUE(InsertMenuItemW(m, 2, TRUE, &middle));
    ASSERT_EQ(GetMenuItemCount(m), 6);

    struct Expect {
        const char16_t* text;
        UINT id;
        UINT type;
        UINT state;
        bool submenu;
    };
    const Expect expected[] = {
        {u"Open", 1, MFT_STRING, MFS_ENABLED, false},  {u"Save", 2, MFT_STRING, MFS_GRAYED, false},
        {u"Print", 5, MFT_STRING, MFS_ENABLED, false}, {u"", 0, MFT_SEPARATOR, 0, false},
        {u"Close", 3, MFT_STRING, MFS_ENABLED, false}, {u"More", 40, MFT_STRING, 0, true}};
    for (UINT i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        WCHAR text[32] = {};
        MENUITEMINFOW info;
        info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE;
        info.dwTypeData = text;
        info.cch = 32;
        ASSERT_TRUE(GetMenuItemInfoW(m, i, TRUE, &info));
        EXPECT_EQ(std::u16string(text), expected[i].text);
        EXPECT_EQ(info.wID, expected[i].id);
        EXPECT_EQ(info.fType, expected[i].type);
        EXPECT_EQ(info.fState, expected[i].state);
        EXPECT_EQ(info.hSubMenu != nullptr, expected[i].submenu);
    }
    // By command, the search goes down into submenus.
    MENUITEMINFOW before = stringItem(u"First", 8);
    ASSERT_TRUE(InsertMenuItemW(m, 9, FALSE, &before));
    EXPECT_EQ(GetMenuItemCount(sub), 2);
    EXPECT_EQ(GetMenuItemID(sub, 0), 8u);
    EXPECT_FALSE(InsertMenuItemW(m, 77, FALSE, &before));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MENU_ITEM_NOT_FOUND));

    // A menu cannot hang below itself, directly or through its submenu.
    MENUITEMINFOW loop = stringItem(u"Loop", 0);
    loop.fMask = 0x37;
    loop.hSubMenu = m;
    EXPECT_FALSE(InsertMenuItemW(sub, 0, TRUE, &loop));
    EXPECT_FALSE(InsertMenuItemW(m, 0, TRUE, &loop));

    // Destroying the popup destroys the submenus attached to it.
    EXPECT_TRUE(DestroyMenu(m));
    EXPECT_FALSE(IsMenu(m));
    EXPECT_FALSE(IsMenu(sub));
    EXPECT_EQ(GetMenuItemCount(m), -1);
    EXPECT_FALSE(InsertMenuItemW(m, 0, TRUE, &middle));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
    EXPECT_FALSE(DestroyMenu(m));
}

TEST_F(MenuTest, AClickReturnsTheChosenIdAndNothingReachesTheOwner) {
    HMENU m = sample();
    std::vector<compat::MenuView> seen;
    then([&] {
        seen = compat::OpenMenus();
        clickItem(0, 3);
    });
    EXPECT_EQ(track(m), 3u);
    ASSERT_EQ(seen.size(), 1u);
    const auto& view = seen[0];
    ASSERT_EQ(view.items.size(), 4u);
    EXPECT_EQ(view.items[0].text, u"Open");
    EXPECT_TRUE(view.items[1].grayed);
    EXPECT_TRUE(view.items[2].separator);
    // The popup never took the focus, and is gone afterwards.
    EXPECT_FALSE(IsWindow(view.window));
    EXPECT_EQ(GetFocus(), owner);
    EXPECT_TRUE(compat::OpenMenus().empty());
    EXPECT_TRUE(only({WM_COMMAND, WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());
    DestroyMenu(m);
}

TEST_F(MenuTest, PopupSitsAtThePointAndStaysOnTheScreen) {
    hl::SetScreenSize(800, 600);
    struct Case {
        int x, y;
        UINT flags;
        bool left, above; // expected: the popup's right edge at x, its bottom at y
    };
    for (const Case& c :
         {Case{150, 150, 0, false, false}, Case{790, 150, 0, true, false}, Case{150, 590, 0, false, true},
          Case{400, 300, TPM_RIGHTALIGN | TPM_BOTTOMALIGN, true, true}}) {
        SCOPED_TRACE(c.x * 1000 + c.y);
        HMENU m = sample();
        RECT r;
        then([&] {
            GetWindowRect(compat::OpenMenus().at(0).window, &r);
            hl::PressKey(VK_ESCAPE);
        });
        EXPECT_EQ(TrackPopupMenu(m, c.flags | TPM_RETURNCMD, c.x, c.y, 0, owner, nullptr), 0);
        EXPECT_EQ(c.left ? r.right : r.left, c.x);
        EXPECT_EQ(c.above ? r.bottom : r.top, c.y);
        DestroyMenu(m);
    }
}

TEST_F(MenuTest, EscapeOrAClickOutsideDismissesWithoutPassingTheClickOn) {
    HMENU m = sample();
    then([] { hl::PressKey(VK_ESCAPE); });
    EXPECT_EQ(track(m), 0u);

    then([&] { hl::Click(owner, 350, 250); });
    EXPECT_EQ(track(m), 0u);
    EXPECT_TRUE(only({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_COMMAND}).empty());
    // The owner hears its clicks again once the menu has gone.
    hl::Click(owner, 350, 250);
    compat::DispatchPendingMessages();
    EXPECT_EQ(only({WM_LBUTTONDOWN}).size(), 1u);
    DestroyMenu(m);
}

TEST_F(MenuTest, AGreyedItemIsNeverChosen) {
    HMENU m = sample();
    // A click on it keeps the menu open; so does a click on the separator.
    bool openAfterClicks = false;
    then([] { clickItem(0, 1); });
    then([] { clickItem(0, 2); });
    then([&] {
        openAfterClicks = compat::OpenMenus().size() == 1;
        hl::PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(track(m), 0u);
    EXPECT_TRUE(openAfterClicks);

    // Enter on it ends the menu with nothing chosen.
    then([] {
        hl::PressKey(VK_DOWN);
        hl::PressKey(VK_DOWN);
        hl::PressKey(VK_RETURN);
    });
    EXPECT_EQ(track(m), 0u);
    DestroyMenu(m);
}

TEST_F(MenuTest, ArrowKeysSkipSeparatorsAndWrapAndEnterChooses) {
    HMENU m = sample();
    struct Case {
        std::vector<int> keys;
        UINT chosen;
    };
    const Case cases[] = {
        {{VK_DOWN, VK_RETURN}, 1},
        {{VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, 3},          // over the separator
        {{VK_UP, VK_RETURN}, 3},                              // from nothing upwards: the last item
        {{VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, 1}, // wraps round
        {{VK_END, VK_UP, VK_UP, VK_RETURN}, 1},
        {{VK_RETURN}, 0}, // nothing highlighted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        then([&] {
            for (int k : c.keys)
                hl::PressKey(k);
        });
        EXPECT_EQ(track(m), c.chosen);
    }
    // A mnemonic chooses its item.
    HMENU marked = CreatePopupMenu();
    append(marked, stringItem(u"&Open", 1));
    append(marked, stringItem(u"E&xit", 2));
    then([] { hl::TypeText(u"x"); });
    EXPECT_EQ(track(marked), 2u);
    DestroyMenu(marked);
    DestroyMenu(m);
}

TEST_F(MenuTest, CascadingSubmenusOpenAndReturnTheirIds) {
    HMENU inner = CreatePopupMenu();
    append(inner, stringItem(u"Deep", 30));
    HMENU sub = CreatePopupMenu();
    append(sub, stringItem(u"Alpha", 21));
    append(sub, stringItem(u"Beta", 22, false));
    appendSubmenu(sub, u"Inner", inner);
    HMENU m = CreatePopupMenu();
    append(m, stringItem(u"Top", 1));
    appendSubmenu(m, u"More", sub, 99);

    // By the pointer: hovering the submenu item opens it beside its item; a click inside chooses.
    RECT parentRect{}, childRect{};
    size_t levels = 0;
    then([] { hoverItem(0, 1); });
    then([&] {
        auto menus = compat::OpenMenus();
        levels = menus.size();
        ASSERT_EQ(levels, 2u);
        GetWindowRect(menus[0].window, &parentRect);
        GetWindowRect(menus[1].window, &childRect);
        hoverItem(1, 2);
    });
    then([&] {
        EXPECT_EQ(compat::OpenMenus().size(), 3u);
        clickItem(2, 0);
    });
    EXPECT_EQ(track(m), 30u);
    EXPECT_EQ(levels, 2u);
    EXPECT_GE(childRect.left, parentRect.right - 5);
    // The submenu's first item lines up with the item that opened it (the second, 22 pixels down).
    EXPECT_EQ(childRect.top, parentRect.top + 22);

    // A click on a submenu item itself chooses nothing.
    then([] { clickItem(0, 1); });
    then([] { hl::PressKey(VK_ESCAPE); }); // closes the submenu only
    then([] {
        EXPECT_EQ(compat::OpenMenus().size(), 1u);
        hl::PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(track(m), 0u);

    // By the keyboard: Right opens the submenu on its first item, Left closes it again.
    then([] {
        hl::PressKey(VK_DOWN);
        hl::PressKey(VK_DOWN);
        hl::PressKey(VK_RIGHT);
    });
    then([] {
        EXPECT_EQ(compat::OpenMenus().size(), 2u);
        EXPECT_EQ(compat::OpenMenus()[1].highlighted, 0);
        hl::PressKey(VK_LEFT);
    });
    then([] {
        EXPECT_EQ(compat::OpenMenus().size(), 1u);
        hl::PressKey(VK_RIGHT);
        hl::PressKey(VK_RETURN);
    });
    EXPECT_EQ(track(m), 21u);
    EXPECT_TRUE(DestroyMenu(m));
    EXPECT_FALSE(IsMenu(inner));
}

TEST_F(MenuTest, WithoutReturnCmdTheChoiceIsPostedAsACommand) {
    HMENU m = sample();
    then([] { clickItem(0, 0); });
    EXPECT_EQ(TrackPopupMenu(m, TPM_LEFTALIGN, 150, 150, 0, owner, nullptr), TRUE);
    compat::DispatchPendingMessages();
    auto commands = only({WM_COMMAND});
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 1u);
    DestroyMenu(m);
}

TEST_F(MenuTest, WhatCannotBeTrackedReturnsAtOnce) {
    HMENU empty = CreatePopupMenu();
    EXPECT_EQ(track(empty), 0u); // no step: nothing is shown, nothing waited for
    DestroyMenu(empty);
    EXPECT_FALSE(TrackPopupMenu(empty, TPM_RETURNCMD, 0, 0, 0, owner, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
    HMENU m = sample();
    EXPECT_FALSE(TrackPopupMenu(m, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr));

    // One menu at a time: a second one asked for while the first is open is refused.
    BOOL nested = TRUE;
    then([&] {
        nested = TrackPopupMenu(m, TPM_RETURNCMD, 10, 10, 0, owner, nullptr);
        hl::PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(track(m), 0u);
    EXPECT_FALSE(nested);

    // A quit request ends the menu and is kept for the outer loop.
    then([] { PostQuitMessage(4); });
    EXPECT_EQ(track(m), 0u);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 4u);
    DestroyMenu(m);
}

TEST_F(MenuTest, TheMenuBarStripCarriesTheWindowsMenuAndPostsItsChoices) {
    HMENU file = CreatePopupMenu();
    append(file, stringItem(u"New", 11));
    append(file, stringItem(u"Quit", 0x10012)); // more than 16 bits: the window gets it whole
    HMENU edit = CreatePopupMenu();
    append(edit, stringItem(u"Undo", 21));
    HMENU bar = CreateMenu();
    appendSubmenu(bar, u"&File", file);
    appendSubmenu(bar, u"Edit", edit);
    append(bar, stringItem(u"Help", 31));

    // An empty bar shows nothing.
    HMENU none = CreateMenu();
    SetMenu(owner, none);
    DrawMenuBar(owner);
    EXPECT_EQ(compat::MenuBarWindow(owner), nullptr);

    SetMenu(owner, bar);
    DrawMenuBar(owner);
    HWND strip = compat::MenuBarWindow(owner);
    ASSERT_NE(strip, nullptr);
    RECT stripRect, ownerRect;
    GetWindowRect(strip, &stripRect);
    GetWindowRect(owner, &ownerRect);
    EXPECT_EQ(stripRect.left, ownerRect.left);
    EXPECT_EQ(stripRect.top, ownerRect.top);
    EXPECT_EQ(stripRect.right, ownerRect.right);
    EXPECT_EQ(stripRect.bottom - stripRect.top, 20);
    auto items = compat::MenuBarItems(owner);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, u"&File");
    EXPECT_EQ(items[0].rect.left, 0);
    EXPECT_EQ(items[1].rect.left, items[0].rect.right);
    auto centre = [](const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };

    // An entry without submenu posts its id on release.
    POINT help = centre(items[2].rect);
    hl::Click(owner, help.x, help.y);
    compat::DispatchPendingMessages();
    auto commands = only({WM_COMMAND});
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 31u);
    EXPECT_TRUE(only({WM_LBUTTONDOWN}).empty()); // the strip took the click

    // An entry with a submenu opens it below itself; moving to the next entry switches menus.
    log.clear();
    RECT popup{};
    POINT filePoint = centre(items[0].rect), editPoint = centre(items[1].rect);
    then([&] {
        GetWindowRect(compat::OpenMenus().at(0).window, &popup);
        hl::MouseMove(owner, editPoint.x, editPoint.y);
    });
    then([&] {
        EXPECT_EQ(compat::OpenMenus().at(0).items.at(0).text, u"Undo");
        hl::MouseMove(owner, filePoint.x, filePoint.y);
    });
    then([] { clickItem(0, 1); });
    hl::Click(owner, filePoint.x, filePoint.y);
    compat::DispatchPendingMessages();
    EXPECT_EQ(popup.left, ownerRect.left + items[0].rect.left);
    EXPECT_EQ(popup.top, ownerRect.top + 20);
    commands = only({WM_COMMAND});
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 0x10012u);

    // The strip follows its window; a disabled window (a modal dialog over it) keeps its strip in
    // sight, as a frame's own menu bar stays under its dialog, and takes no menu choice.
    MoveWindow(owner, 40, 50, 300, 200, TRUE);
    GetWindowRect(strip, &stripRect);
    EXPECT_EQ(stripRect.left, 40);
    EXPECT_EQ(stripRect.right, 340);
    log.clear();
    EnableWindow(owner, FALSE);
    EXPECT_EQ(compat::MenuBarWindow(owner), strip);
    hl::Click(owner, help.x, help.y);
    compat::DispatchPendingMessages();
    EXPECT_TRUE(only({WM_COMMAND}).empty());
    EnableWindow(owner, TRUE);
    EXPECT_EQ(compat::MenuBarWindow(owner), strip);
    ShowWindow(owner, SW_HIDE);
    EXPECT_EQ(compat::MenuBarWindow(owner), nullptr);
    ShowWindow(owner, SW_SHOW);
    EXPECT_EQ(compat::MenuBarWindow(owner), strip);

    // Taking the menu away removes the strip at the window's next message; destroying the menu at once.
    SetMenu(owner, nullptr);
    SendMessageW(owner, WM_NULL, 0, 0);
    EXPECT_EQ(compat::MenuBarWindow(owner), nullptr);
    SetMenu(owner, bar);
    compat::RequestMenuBarRedraw();
    compat::DispatchPendingMessages();
    EXPECT_NE(compat::MenuBarWindow(owner), nullptr);
    DestroyMenu(bar);
    EXPECT_EQ(compat::MenuBarWindow(owner), nullptr);
    EXPECT_FALSE(IsMenu(file));
    DestroyMenu(none);
}

TEST_F(MenuTest, ScriptedAnswersChooseWithoutAMenuWindow) {
    HMENU sub = CreatePopupMenu();
    append(sub, stringItem(u"Inner", 9));
    HMENU m = sample();
    appendSubmenu(m, u"More", sub, 40);
    struct Case {
        const char* what;
        int answer;
        UINT chosen;
    } cases[] = {
        {"an enabled item", 3, 3},       {"an item of a submenu", 9, 9}, {"dismissed", 0, 0},
        {"a greyed item is never chosen", 2, 0}, {"no item of the menu", 77, 0},
    };
    hl::ClearMenuRecords();
    for (const Case& c : cases) {
        hl::ScriptMenuAnswer(c.answer);
        EXPECT_EQ(track(m, 120, 130), c.chosen) << c.what;
        EXPECT_TRUE(compat::OpenMenus().empty()) << c.what;
    }
    ASSERT_EQ(hl::MenuRecords().size(), std::size(cases));
    const hl::MenuRecord& first = hl::MenuRecords().front();
    EXPECT_EQ(first.owner, owner);
    EXPECT_EQ(first.at.x, 120);
    EXPECT_EQ(first.at.y, 130);
    EXPECT_TRUE(first.scripted);
    ASSERT_EQ(first.items.size(), 5u);
    EXPECT_EQ(first.items[0].text, u"Open");
    EXPECT_TRUE(first.items[1].grayed);
    EXPECT_TRUE(first.items[2].separator);
    EXPECT_TRUE(first.items[4].submenu);

    // A function sees the record; the standing answer takes every popup the script has none for.
    hl::ScriptMenuAnswer([](const hl::MenuRecord& r) { return static_cast<int>(r.items.back().id == 40 ? 1 : 0); });
    EXPECT_EQ(track(m), 1u);
    int standingCalls = 0;
    hl::SetStandingMenuAnswer([&](const hl::MenuRecord&) {
        ++standingCalls;
        return 3;
    });
    EXPECT_EQ(track(m), 3u);
    EXPECT_EQ(track(m), 3u);
    EXPECT_EQ(standingCalls, 2);

    // kMenuByInput, and no answer at all, leave the menu to the user.
    hl::SetStandingMenuAnswer(nullptr);
    hl::ScriptMenuAnswer(hl::kMenuByInput);
    then([] { clickItem(0, 0); });
    EXPECT_EQ(track(m), 1u);
    then([] { hl::PressKey(VK_ESCAPE); });
    EXPECT_EQ(track(m), 0u);
    EXPECT_FALSE(hl::MenuRecords().back().scripted);

    // Without TPM_RETURNCMD the scripted choice reaches the owner as WM_COMMAND.
    hl::ScriptMenuAnswer(3);
    log.clear();
    EXPECT_TRUE(TrackPopupMenu(m, TPM_NONOTIFY, 150, 150, 0, owner, nullptr));
    compat::DispatchPendingMessages();
    const auto commands = only({WM_COMMAND});
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 3u);
    DestroyMenu(m);
}
