// The toolkit's menus over the window layer's: popups shown once over a frame and answered by
// injected clicks and keys, their translated items, submenus that outlive their kelMenu object, and
// the frame's menu bar whose choices reach the frame as action events.
#include "WindowLayerSupport.h"

#include "compat/win32/Menu.h"
#include "db/Translation.h"
#include "gui/platform/kelMenu.h"
#include "gui/platform/kelMenuBar.h"
#include "gui/platform/kelPopupMenu.h"

using namespace winlayer;
namespace hl = compat::headless;

namespace {

class PopupMenus : public WindowLayer {
protected:
    void SetUp() override {
        WindowLayer::SetUp();
        frame = std::make_unique<RecordingFrame>();
        attach(*frame);
        MoveWindow(frame->getHandle(), 0, 0, 600, 400, FALSE);
        ShowWindow(frame->getHandle(), SW_SHOW);
        compat::DispatchPendingMessages();
    }
    void TearDown() override {
        frame.reset();
        resetLanguageState();
        WindowLayer::TearDown();
    }
    static void clickItem(size_t level, size_t item) {
        auto menus = compat::OpenMenus();
        ASSERT_GT(menus.size(), level);
        const RECT& r = menus[level].items.at(item).rect;
        hl::Click(menus[level].window, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    std::unique_ptr<RecordingFrame> frame;
};

} // namespace

TEST_F(PopupMenus, ShowAnswersTheChoiceOnceAndLaterCallsRepeatIt) {
    kelPopupMenu popup;
    popup.addItem(u"Copy", 1);
    popup.addSeparator();
    popup.addItem(u"Paste", 2, 0);
    popup.addItem(u"Select All", 3);
    std::vector<compat::MenuView> open;
    HWND owner = nullptr;
    then([&] {
        open = compat::OpenMenus();
        owner = GetParent(open.at(0).window);
        clickItem(0, 2); // greyed: the menu stays
    });
    then([] { clickItem(0, 3); });
    EXPECT_EQ(popup.show(20, 30, frame.get()), 3);
    ASSERT_EQ(open.size(), 1u);
    const auto& items = open[0].items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].text, u"Copy");
    EXPECT_TRUE(items[1].separator);
    EXPECT_TRUE(items[2].grayed);
    EXPECT_EQ(items[3].text, u"Select All");
    EXPECT_EQ(owner, frame->getHandle());
    RECT r;
    // The popup is gone with its native menu; later calls show nothing and repeat the answer.
    EXPECT_FALSE(GetWindowRect(open[0].window, &r));
    EXPECT_FALSE(IsMenu(popup.getPlatformPopup().getHandle()));
    popup.addItem(u"Later", 4);
    EXPECT_EQ(popup.addMenu(*std::make_unique<kelMenu>(u"Sub", 5)), 0);
    EXPECT_EQ(popup.show(20, 30, frame.get()), 3);
    EXPECT_EQ(frame->count("action"), 0); // a popup's choice goes to its caller only
}

TEST_F(PopupMenus, AnAmpersandInAnItemIsPartOfItsTextNotAMnemonic) {
    // A combo box's carriers, as the shop typed them.
    kelPopupMenu popup;
    popup.addItem(u"AT&T", 1);
    popup.addItem(u"Salon & Spa", 2);
    then([] {
        hl::TypeText(u"t"); // would choose "AT&T" if its "&" marked the T
        hl::PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(popup.show(20, 30, frame.get()), 0);
}

TEST_F(PopupMenus, DismissedEmptyOrOwnerlessPopupsAnswerZeroOrMinusOne) {
    kelPopupMenu dismissed;
    dismissed.addItem(u"Copy", 1);
    then([] { hl::PressKey(VK_ESCAPE); });
    EXPECT_EQ(dismissed.show(10, 10, frame.get()), 0);

    kelPopupMenu empty;
    EXPECT_EQ(empty.show(10, 10, frame.get()), 0);

    // Without a window the main window owns the popup; without that too nothing is shown.
    kelPopupMenu byMain;
    byMain.addItem(u"Copy", 7);
    HWND owner = nullptr;
    then([&] {
        owner = GetParent(compat::OpenMenus().at(0).window);
        hl::PressKey(VK_DOWN);
        hl::PressKey(VK_RETURN);
    });
    EXPECT_EQ(byMain.show(10, 10, nullptr), 7);
    EXPECT_EQ(owner, frame->getHandle());

    frame.reset();
    kelPopupMenu ownerless;
    ownerless.addItem(u"Copy", 1);
    EXPECT_EQ(ownerless.show(10, 10, nullptr), -1);
    EXPECT_TRUE(ownerless.getPlatformPopup().isHeld()); // still shown later
}

TEST_F(PopupMenus, ItemsAreTranslatedButSubmenuTitlesAndTheirItemsAreNot) {
    getLanguageDictionary().setTranslation(u"Copy", u"Copiar");
    getLanguageDictionary().setTranslation(u"More", u"Mas");
    getLanguageDictionary().setTranslation(u"Inner", u"Dentro");
    kelPopupMenu popup;
    popup.addItem(u"Copy", 1);
    {
        // The submenu object goes before the popup is shown; the popup keeps its native menu.
        kelMenu more(u"More", 50);
        more.add(kelMenuItem(u"Inner", 51));
        more.add(kelMenuItem(u"Second", 52));
        EXPECT_EQ(popup.addMenu(more), 1);
    }
    std::u16string first, title, inner;
    then([&] {
        auto menus = compat::OpenMenus();
        first = menus.at(0).items.at(0).text;
        title = menus.at(0).items.at(1).text;
        hl::PressKey(VK_UP);
        hl::PressKey(VK_RIGHT);
    });
    then([&] {
        inner = compat::OpenMenus().at(1).items.at(0).text;
        clickItem(1, 1);
    });
    EXPECT_EQ(popup.show(40, 40, frame.get()), 52);
    EXPECT_EQ(first, u"Copiar");
    EXPECT_EQ(title, u"More");
    EXPECT_EQ(inner, u"Inner");
}

TEST_F(PopupMenus, AMenuNeverAttachedDestroysItsNativeMenu) {
    HMENU handle = nullptr;
    {
        kelMenu alone(u"Alone", 1);
        handle = alone.getPlatformMenu().getHandle();
        EXPECT_TRUE(IsMenu(handle));
    }
    EXPECT_FALSE(IsMenu(handle));
}

TEST_F(PopupMenus, MenuBarChoicesReachTheFrameAsActionsWithTheLow16Bits) {
    kelMenuBar bar;
    {
        kelMenu file(u"File", 100);
        file.add(kelMenuItem(u"Open", 0x10005));
        file.add(kelMenuItem(u"Close", 6));
        ASSERT_EQ(bar.addMenu(file), 1);
    }
    frame->setMenuBar(&bar);
    EXPECT_EQ(frame->hasMenuBar(), 1);
    compat::DispatchPendingMessages();
    ASSERT_NE(compat::MenuBarWindow(frame->getHandle()), nullptr);
    auto entries = compat::MenuBarItems(frame->getHandle());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, u"File");

    then([] { clickItem(0, 0); });
    hl::Click(frame->getHandle(), entries[0].rect.left + 5, entries[0].rect.top + 5);
    compat::DispatchPendingMessages();
    ASSERT_EQ(frame->count("action"), 1);
    EXPECT_EQ(frame->last.getCommandId(), 5);
    EXPECT_EQ(frame->count("pressed"), 0); // the bar took the click, not the frame's components

    // A bar taken off the window shows no more.
    frame->setMenuBar(nullptr);
    compat::DispatchPendingMessages();
    SendMessageW(frame->getHandle(), WM_NULL, 0, 0);
    EXPECT_EQ(compat::MenuBarWindow(frame->getHandle()), nullptr);
}
