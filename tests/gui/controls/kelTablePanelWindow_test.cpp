// A dialog on a native window of the headless display, with a table panel as its content pane: the
// window's paint lays the screen out over the client area, the mouse reaches the control in the
// cell, and the painted back buffer reaches the window's pixels.
#include <gtest/gtest.h>

#include <memory>

#include "HeadlessTestWindow.h"
#include "TablePanelPanes.h"
#include "compat/win32/Display.h"
#include "compat/win32/MessageBox.h"
#include "compat/win32/Window.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/WindowTestSupport.h"
#include "gui/platform/kelCardPanel.h"
#include "gui/platform/kelTheme.h"
#include "support/HeadlessDisplay.h"

using namespace testwin;

namespace {

// The platform part of a dialog on a real (headless) native window: the window's surface, a back
// buffer that follows the client size, and the copy of painted rectangles onto the window.
class HeadlessDialogPlatform : public IDialogPlatform {
public:
    HeadlessDialogPlatform(kelDialog& dialog, int width, int height) : native(width, height) {
        window = native.window;
        dialog.setHandle(window);
        windowSurface.getGraphic()->attachDC(native.dc);
        backBuffer.createBackBuffer(&windowSurface, 1200, 1000);
        bufferWidth = 1200;
        bufferHeight = 1000;
        ShowWindow(window, SW_SHOW);
    }
    ~HeadlessDialogPlatform() override { backBuffer.releaseBackBuffer(); }
    int32_t run(kelDialog*, kelComponent*, const kelString&) override { return 0; }
    int32_t close(kelDialog*) override { return 1; }
    kelDrawable* getGraphics(kelDialog*) override {
        RECT r;
        GetClientRect(window, &r);
        if (r.right != bufferWidth || r.bottom != bufferHeight) {
            backBuffer.releaseBackBuffer();
            backBuffer.createBackBuffer(&windowSurface, r.right, r.bottom);
            bufferWidth = r.right;
            bufferHeight = r.bottom;
        }
        return &backBuffer;
    }
    void flushArea(int32_t x, int32_t y, int32_t w, int32_t h) override {
        ++flushes;
        windowSurface.copyFrom(&backBuffer, x, y, w, h, x, y);
    }

    // First, so that the window outlives the surfaces painting into it.
    controltest::HeadlessTestWindow native;
    HWND window = nullptr;
    kelGraphics windowSurface;
    kelGraphics backBuffer;
    int bufferWidth = 0;
    int bufferHeight = 0;
    int flushes = 0;
};

class ScreenDialog : public kelDialog {
public:
    ScreenDialog(int width, int height) {
        auto made = std::make_unique<HeadlessDialogPlatform>(*this, width, height);
        platform = made.get();
        setPlatformDialog(std::move(made));
        kelRect client;
        getClientBounds(client);
        setBounds(client.x, client.y, client.width, client.height);
    }
    void actionPerformed(const ActionEvent&) override {}
    HeadlessDialogPlatform* platform = nullptr;
};

struct HeadlessScreen : FocusReset {
    void SetUp() override { ASSERT_TRUE(display.started()); }
    corvanta::test::HeadlessDisplay display;
    controltest::TablePanelPanes panes;
};

kelColor pixel(HWND window, int x, int y) {
    const COLORREF c = compat::GetWindowPixel(window, x, y);
    return kelColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace

TEST_F(HeadlessScreen, EveryWindowHasATablePanelAsContentPane) {
    ScreenDialog dialog(300, 200);
    ASSERT_NE(dialog.getContentPane(), nullptr);
    EXPECT_EQ(dialog.getContentPane()->getParent(), &dialog);
    EXPECT_EQ(static_cast<kelContainer*>(dialog.getContentPane()), dialog.getContentContainer());
    EXPECT_FALSE(dialog.isContentPaneReplaced());

    kelTablePanel own;
    dialog.setContentPane(&own);
    EXPECT_TRUE(dialog.isContentPaneReplaced());
    EXPECT_EQ(dialog.getContentPane(), &own);
    dialog.setContentPane(nullptr);
    EXPECT_FALSE(dialog.isContentPaneReplaced());
}

TEST_F(HeadlessScreen, PaintLaysTheScreenOutAndTheMouseFindsTheCell) {
    ScreenDialog dialog(400, 300);
    kelTablePanel* pane = dialog.getContentPane();
    pane->setMargins(20, 20, 20, 20);
    pane->addColumn(100, -1);
    pane->addColumn(-1, -1);
    pane->addRow(30, -1);
    pane->addRow(10, -1);
    pane->addRow(-1, -1);
    Probe label("label"), field("field"), list("list");
    label.focusable = 0;
    pane->add(&label, 0, 0, 1, 1, -1);
    pane->add(&field, 1, 0, 1, 1, -1);
    pane->add(&list, 0, 2, 2, 1, -1);
    dialog.repaint();

    // The pane covers the client area (sizes follow the client-rectangle rule, one pixel more).
    EXPECT_EQ(pane->getWidth(), 401);
    EXPECT_EQ(pane->getHeight(), 301);
    EXPECT_EQ(field.getX(), 1 + 20 + 100 + 1);
    EXPECT_EQ(field.getY(), 21);
    EXPECT_EQ(list.getY(), 21 + 30 + 1 + 10 + 1);
    EXPECT_EQ(list.getWidth(), 401 - 2 - 40);
    EXPECT_GT(list.paints, 0);
    EXPECT_GT(dialog.platform->flushes, 0);

    dialog.mousePressed(mouseAt(field.getX() + 5, field.getY() + 5));
    EXPECT_EQ(field.last(), "press");
    dialog.mouseReleased(mouseAt(field.getX() + 5, field.getY() + 5));
    dialog.mousePressed(mouseAt(10, 10)); // the pane's margin: no component but the pane
    EXPECT_EQ(dialog.getPressedComponent(), nullptr);

    dialog.focusGained(FocusEvent());
    EXPECT_EQ(dialog.getFocusedComponent(), &field);
    dialog.tabKeyPressed(keyEvent(0x09));
    EXPECT_EQ(dialog.getFocusedComponent(), &list);
}

TEST_F(HeadlessScreen, PaintedPixelsReachTheWindow) {
    ScreenDialog dialog(200, 100);
    kelTablePanel* pane = dialog.getContentPane();
    pane->addColumn(-1, -1);
    pane->addRow(-1, -1);
    Probe filler;
    pane->setMargins(10, 10, 10, 10);
    pane->add(&filler, 0, 0, 1, 1, -1);
    dialog.repaint();

    const kelColor inside = pixel(dialog.getHandle(), 50, 50);
    const kelColor margin = pixel(dialog.getHandle(), 5, 5);
    const kelColor component = kelDrawable::getComponentBackgroundColor();
    const kelColor window = getThemeBackgroundColor();
    EXPECT_TRUE(inside.red == component.red && inside.green == component.green &&
                inside.blue == component.blue)
        << inside.toString().toUtf8();
    EXPECT_TRUE(margin.red == window.red && margin.green == window.green && margin.blue == window.blue)
        << margin.toString().toUtf8();
}

TEST_F(HeadlessScreen, CardPanelSwitchesWhatTheWindowShowsAndHits) {
    ScreenDialog dialog(300, 200);
    kelTablePanel* pane = dialog.getContentPane();
    pane->addColumn(-1, -1);
    pane->addRow(-1, -1);
    kelCardPanel cards;
    pane->add(&cards, 0, 0, 1, 1, -1);
    kelTablePanel login, main;
    Probe loginButton("login"), mainButton("main");
    for (kelTablePanel* page : {&login, &main}) {
        page->addColumn(-1, -1);
        page->addRow(-1, -1);
    }
    login.add(&loginButton, 0, 0, 1, 1, -1);
    main.add(&mainButton, 0, 0, 1, 1, -1);
    cards.addCard(u"Login", &login);
    cards.addCard(u"Main", &main);
    dialog.repaint();

    dialog.mousePressed(mouseAt(100, 100));
    EXPECT_EQ(loginButton.last(), "press");
    dialog.mouseReleased(mouseAt(100, 100));
    EXPECT_FALSE(main.isShowing());
    EXPECT_TRUE(mainButton.log.empty());

    cards.showCard(u"MAIN", 1); // repaints the window, which lays the new card out
    EXPECT_TRUE(mainButton.isShowing());
    EXPECT_FALSE(loginButton.isShowing());
    EXPECT_GT(mainButton.paints, 0);
    dialog.mousePressed(mouseAt(100, 100));
    EXPECT_EQ(mainButton.last(), "press");
}

namespace {

class PickyPanel : public kelTablePanel {
public:
    int32_t checkPanel() override { return answer; }
    int32_t answer = 1;
};

} // namespace

TEST(kelCardPanelPages, CheckCardsAsksEveryTablePanelCard) {
    kelCardPanel cards;
    PickyPanel first, second;
    kelComponent plain;
    cards.addCard(u"First", &first);
    cards.addCard(u"Plain", &plain);
    cards.addCard(u"Second", &second);
    EXPECT_EQ(cards.checkCards(), 1);
    second.answer = 0;
    EXPECT_EQ(cards.checkCards(), 0);
    EXPECT_EQ(first.hasPages(), 0);
    EXPECT_EQ(first.isSpecialPanel(), 0);
}

TEST_F(HeadlessScreen, MessageBoxesAreOwnedByTheTopLevelWindow) {
    ScreenDialog dialog(300, 200);
    Probe field;
    dialog.getContentPane()->add(&field, 0, 0, 1, 1, -1);
    compat::headless::ClearMessageBoxRecords();

    struct Case {
        int32_t buttonSet;
        int answer;
        int32_t expected;
    } cases[] = {{7, IDOK, 3}, {7, IDCANCEL, 4}, {6, IDCANCEL, 4},
                 {6, IDNO, 2}, {5, IDYES, 1},    {99, IDNO, 2}};
    for (const auto& c : cases) {
        compat::headless::ScriptMessageBoxAnswer(c.answer);
        EXPECT_EQ(field.askQuestion(u"Delete the customer?", u"Confirm Deletion", c.buttonSet), c.expected)
            << c.buttonSet << " " << c.answer;
    }
    field.showWarning(u"Nothing was selected.", u"Nothing selected");
    const auto& records = compat::headless::MessageBoxRecords();
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].owner, dialog.getHandle());
    EXPECT_EQ(records[0].icon, MB_ICONQUESTION);
    EXPECT_EQ(records[5].buttons, (std::vector<int>{IDYES, IDNO})); // an unknown set asks Yes or No
    EXPECT_EQ(records[6].icon, MB_ICONWARNING);
    EXPECT_EQ(records[6].title, u"Nothing selected");

    // A component outside any window opens an unowned box.
    Probe loose;
    loose.showError(u"Failed.", u"Database Error");
    EXPECT_EQ(compat::headless::MessageBoxRecords().back().owner, nullptr);
    EXPECT_EQ(compat::headless::MessageBoxRecords().back().icon, MB_ICONERROR);
}

TEST_F(HeadlessScreen, CursorCodesAndPointerPositionGoThroughTheWindow) {
    ScreenDialog dialog(300, 200);
    Probe field;
    dialog.getContentPane()->add(&field, 0, 0, 1, 1, -1);
    const struct {
        int32_t code;
        int cursorId;
    } cases[] = {{2, 32646}, {3, 32649},  {4, 32514}, {5, 32642},  {9, 32642}, {6, 32645}, {10, 32645},
                 {7, 32643}, {11, 32643}, {8, 32644}, {12, 32644}, {1, 32512}, {0, 32512}, {13, 32512}};
    for (const auto& c : cases) {
        field.setCursor(c.code);
        EXPECT_EQ(compat::headless::CurrentCursorId(), c.cursorId) << c.code;
    }

    compat::headless::MouseMove(dialog.getHandle(), 37, 42);
    compat::DispatchPendingMessages();
    int32_t x = -1, y = -1;
    field.getMousePosition(x, y);
    EXPECT_EQ(x, 37);
    EXPECT_EQ(y, 42);
    kelPoint p(10, 20);
    field.clientToScreen(p);
    field.screenToClient(p);
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 20);
}
