// The window's routing of pointer and keys through a real tree of components: press targets, the
// pressed component holding the pointer, first-match moves and wheel, focus traversal with Tab,
// Enter and Escape as OK and Cancel, and which keys reach a disabled focused component.
#include <gtest/gtest.h>

#include "db/Translation.h"
#include "gui/platform/WindowTestSupport.h"
#include "gui/platform/kelFrame.h"

using namespace testwin;

namespace {
constexpr int32_t VK_TAB_CODE = 0x09;
}

namespace {

// A dialog holding a panel with two buttons-like probes, a probe beside it, and a lower probe that
// overlaps the panel's first child.
struct Routing : FocusReset {
    TestDialog dialog;
    kelContainer panel;
    Probe inPanel{"inPanel"}, second{"second"}, beside{"beside"}, overlap{"overlap"};
    void SetUp() override {
        FocusReset::SetUp();
        dialog.place(panel, 10, 10, 200, 100);
        dialog.place(inPanel, 20, 20, 50, 30, &panel);
        dialog.place(second, 100, 20, 50, 30, &panel);
        dialog.place(beside, 250, 10, 50, 30);
        dialog.place(overlap, 30, 25, 50, 30); // added after the panel: later in the pre-order list
    }
};

} // namespace

TEST_F(Routing, PressGoesToTheLastShowingNonContainerUnderThePointer) {
    dialog.mousePressed(mouseAt(110, 30));
    EXPECT_EQ(second.last(), "press");
    EXPECT_EQ(dialog.getPressedComponent(), &second);

    // Where two overlap, the later one in the pre-order list wins the press...
    dialog.mousePressed(mouseAt(40, 30));
    EXPECT_EQ(overlap.last(), "press");
    EXPECT_TRUE(inPanel.log.empty());
    // ...while the first-match search (moves) finds the panel's child first.
    dialog.mouseReleased(mouseAt(40, 30));
    dialog.mouseMoved(mouseAt(40, 30));
    EXPECT_EQ(inPanel.last(), "move");
}

TEST_F(Routing, PressOnEmptyPanelAreaGoesToThePanel) {
    struct PanelProbe : kelContainer {
        int presses = 0;
        void mousePressed(const MouseEvent&) override { ++presses; }
    } probePanel;
    dialog.place(probePanel, 10, 150, 100, 100);
    Probe child;
    dialog.place(child, 20, 160, 20, 20, &probePanel);

    dialog.mousePressed(mouseAt(25, 165));
    EXPECT_EQ(child.last(), "press");
    EXPECT_EQ(probePanel.presses, 0);
    dialog.mousePressed(mouseAt(90, 240));
    EXPECT_EQ(probePanel.presses, 1);
}

TEST_F(Routing, HiddenComponentsAreNotHit) {
    overlap.setShownFlag(0);
    panel.setVisibleFlag(0);
    dialog.mousePressed(mouseAt(40, 30));
    EXPECT_TRUE(overlap.log.empty());
    EXPECT_TRUE(inPanel.log.empty());
    EXPECT_EQ(dialog.getPressedComponent(), nullptr);
}

TEST_F(Routing, PressedComponentKeepsTheMovesUntilRelease) {
    dialog.mousePressed(mouseAt(260, 20));
    dialog.mouseMoved(mouseAt(110, 30)); // over another component, button still down
    dialog.mouseMoved(mouseAt(-5, -7));  // and left of the window
    EXPECT_EQ(beside.log, (std::vector<std::string>{"press", "move", "move"}));
    EXPECT_TRUE(second.log.empty());

    dialog.mouseReleased(mouseAt(110, 30)); // released over another component
    EXPECT_EQ(beside.last(), "release");
    EXPECT_TRUE(second.log.empty());
    EXPECT_EQ(dialog.getPressedComponent(), nullptr);

    dialog.mouseMoved(mouseAt(110, 30));
    EXPECT_EQ(second.last(), "move");
}

TEST_F(Routing, ReleaseWithoutPressGoesToTheFirstEnabledComponentUnderThePointer) {
    inPanel.enabled = 0;
    dialog.mouseReleased(mouseAt(40, 30));
    EXPECT_TRUE(inPanel.log.empty());
    EXPECT_EQ(overlap.last(), "release");
}

TEST_F(Routing, MovesAlsoReachTheComponentThePointerLeft) {
    dialog.mouseMoved(mouseAt(110, 30));
    EXPECT_EQ(dialog.getHoverComponent(), &second);
    dialog.mouseMoved(mouseAt(260, 20));
    EXPECT_EQ(beside.last(), "move");
    EXPECT_EQ(second.log.size(), 2u); // its own move, then the move that left it
    EXPECT_EQ(dialog.getHoverComponent(), &beside);
}

TEST_F(Routing, AReplacedContentPaneTakesItsHoverAndPressedComponentsWithIt) {
    // The screen's pane and its components are destroyed once another pane replaces it; the next
    // pointer events must not reach them (the sanitizers would see the freed component).
    auto pane = std::make_unique<kelContainer>();
    auto hovered = std::make_unique<Probe>("hovered");
    auto pressed = std::make_unique<Probe>("pressed");
    pane->setBounds(0, 0, 400, 300);
    dialog.setContentPane(pane.get());
    dialog.place(*hovered, 20, 20, 50, 30, pane.get());
    dialog.place(*pressed, 100, 20, 50, 30, pane.get());
    dialog.mouseMoved(mouseAt(30, 30));
    dialog.mousePressed(mouseAt(110, 30));
    ASSERT_EQ(dialog.getHoverComponent(), hovered.get());
    ASSERT_EQ(dialog.getPressedComponent(), pressed.get());

    dialog.setContentPane(nullptr);
    EXPECT_EQ(dialog.getHoverComponent(), nullptr);
    EXPECT_EQ(dialog.getPressedComponent(), nullptr);
    hovered.reset();
    pressed.reset();
    pane.reset();
    dialog.mouseMoved(mouseAt(110, 30));
    dialog.mouseReleased(mouseAt(110, 30));
    dialog.mouseMoved(mouseAt(40, 30));
    EXPECT_EQ(inPanel.last(), "move") << "the window's own pane is routed to again";
}

TEST_F(Routing, DoubleClickAndRightPressSkipDisabledTargets) {
    overlap.enabled = 0;
    dialog.mouseDoubleClicked(mouseAt(40, 30));
    EXPECT_TRUE(overlap.log.empty());
    EXPECT_EQ(inPanel.last(), "double");
    EXPECT_EQ(dialog.getPressedComponent(), nullptr);

    // The right press takes disabled non-containers, as the left press does.
    dialog.rightMousePressed(mouseAt(40, 30));
    EXPECT_EQ(overlap.last(), "right");
}

TEST_F(Routing, WheelGoesToTheFirstMatch) {
    dialog.mouseWheelMoved(mouseAt(40, 30));
    EXPECT_EQ(inPanel.last(), "wheel");
    EXPECT_TRUE(overlap.log.empty());
}

TEST_F(Routing, ResizeReachesEveryEnabledShowingComponent) {
    second.enabled = 0;
    beside.setShownFlag(0);
    dialog.windowResized(WindowEvent());
    EXPECT_EQ(inPanel.last(), "resized");
    EXPECT_EQ(overlap.last(), "resized");
    EXPECT_TRUE(second.log.empty());
    EXPECT_TRUE(beside.log.empty());
}

namespace {

struct Focus : FocusReset {
    TestDialog dialog;
    kelContainer panel;
    Probe a{"a"}, label{"label"}, b{"b"}, c{"c"};
    void SetUp() override {
        FocusReset::SetUp();
        dialog.place(a, 0, 0, 10, 10);
        dialog.place(label, 0, 20, 10, 10);
        label.focusable = 0;
        dialog.place(panel, 0, 40, 100, 100);
        dialog.place(b, 0, 40, 10, 10, &panel);
        dialog.place(c, 0, 60, 10, 10, &panel);
    }
    kelComponent* focused() { return dialog.getFocusedComponent(); }
};

} // namespace

TEST_F(Focus, WindowFocusGoesToTheFirstFocusableEnabledComponent) {
    a.enabled = 0;
    dialog.focusGained(FocusEvent());
    EXPECT_EQ(focused(), &b);
    EXPECT_EQ(b.last(), "gained");
    EXPECT_EQ(b.lastFocusCommand, b.getId());

    // Once a component holds the focus, the window's focus goes back to it.
    b.clear();
    FocusEvent again;
    again.setCommandId(dialog.getId());
    dialog.focusGained(again);
    EXPECT_EQ(b.lastFocusCommand, dialog.getId());
}

TEST_F(Focus, TabWalksShowingFocusableComponentsAndWraps) {
    kelComponent::setFocus(&a);
    EXPECT_EQ(focused(), &a);

    const struct {
        int32_t shift;
        kelComponent* expected;
    } steps[] = {{0, &b}, {0, &c}, {0, &a}, {1, &c}, {1, &b}, {1, &a}, {1, &c}};
    for (const auto& s : steps) {
        dialog.tabKeyPressed(keyEvent(VK_TAB_CODE, s.shift));
        EXPECT_EQ(focused(), s.expected) << (s.shift ? "shift+tab" : "tab");
    }
}

TEST_F(Focus, TabSkipsHiddenAndDisabledComponents) {
    kelComponent::setFocus(&a);
    panel.setShownFlag(0); // b and c are no longer showing
    dialog.tabKeyPressed(keyEvent(VK_TAB_CODE));
    EXPECT_EQ(focused(), &a); // the only candidate keeps it

    panel.setShownFlag(1);
    b.enabled = 0;
    dialog.tabKeyPressed(keyEvent(VK_TAB_CODE));
    EXPECT_EQ(focused(), &c);
}

TEST_F(Focus, AComponentThatUsesTabKeepsTheFocus) {
    kelComponent::setFocus(&b);
    b.keepsTab = 1;
    dialog.tabKeyPressed(keyEvent(VK_TAB_CODE));
    EXPECT_EQ(focused(), &b);
    EXPECT_EQ(b.last(), "tab");
}

TEST_F(Focus, SetFocusTellsTheOldComponentAfterTheIdMoved) {
    kelComponent::setFocus(&a);
    kelComponent::setFocus(&c);
    EXPECT_EQ(a.last(), "lost");
    EXPECT_FALSE(a.focusedWhenLost);
    EXPECT_TRUE(c.focusedWhenGained);
    EXPECT_EQ(c.lastFocusCommand, c.getId());

    c.clear();
    kelComponent::setFocus(&c); // already focused: nothing
    kelComponent::setFocus(nullptr);
    EXPECT_TRUE(c.log.empty());
}

TEST_F(Focus, NavigationKeysReachADisabledFocusedComponentOthersDoNot) {
    kelComponent::setFocus(&b);
    b.enabled = 0;
    b.clear();
    dialog.upKeyPressed(keyEvent());
    dialog.downKeyPressed(keyEvent());
    dialog.pageUpKeyPressed(keyEvent());
    dialog.pageDownKeyPressed(keyEvent());
    dialog.leftKeyPressed(keyEvent());
    dialog.rightKeyPressed(keyEvent());
    dialog.homeKeyPressed(keyEvent());
    dialog.endKeyPressed(keyEvent());
    dialog.deleteKeyPressed(keyEvent());
    dialog.insertKeyPressed(keyEvent());
    dialog.backspaceKeyPressed(keyEvent());
    dialog.f5KeyPressed(keyEvent());
    dialog.enterKeyPressed(keyEvent());
    dialog.keyTyped(keyEvent('x'));
    EXPECT_EQ(b.log, (std::vector<std::string>{"up", "down", "pageup", "pagedown", "left", "rightkey", "home",
                                               "end"}));

    // Hidden, even the navigation keys are dropped.
    b.enabled = 1;
    b.clear();
    b.setShownFlag(0);
    dialog.upKeyPressed(keyEvent());
    EXPECT_TRUE(b.log.empty());
}

TEST_F(Focus, OnlyInputCharactersAreTyped) {
    kelComponent::setFocus(&a);
    for (char16_t ch : {u'a', u'7', u' ', u'~', u'"', u'`', u'\t', u'\n', u'\x01'})
        dialog.keyTyped(keyEvent(ch));
    EXPECT_EQ(a.log,
              (std::vector<std::string>{"gained", "typed:a", "typed:7", "typed: ", "typed:~", "typed:\""}));
}

TEST_F(Focus, EnterAndEscapeBecomeOkAndCancelWhenAsked) {
    kelComponent::setFocus(&a);
    a.clear();
    // A dialog that leaves Escape to its control (the note dialog's text area).
    dialog.setCancelOnEscape(0);
    dialog.enterKeyPressed(keyEvent());
    dialog.escapeKeyPressed(keyEvent());
    EXPECT_EQ(a.log, (std::vector<std::string>{"enter", "escape"}));

    dialog.setOkOnEnter(1);
    dialog.setCancelOnEscape(1);
    dialog.enterKeyPressed(keyEvent());
    dialog.escapeKeyPressed(keyEvent());
    EXPECT_EQ(dialog.oks, 1);
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_EQ(a.log.size(), 2u); // the field never saw them

    // A control with something for Escape to end (a selection, an open list) gets it first.
    a.holdsEscape = 1;
    dialog.escapeKeyPressed(keyEvent());
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_EQ(a.log.back(), "escape");
}

TEST_F(Focus, EscapeMeansCancelInEveryDialog) {
    TestDialog fresh;
    fresh.escapeKeyPressed(keyEvent());
    EXPECT_EQ(fresh.cancels, 1);
}

TEST_F(Focus, KeysWithoutAFocusedComponentInThisWindowAreDropped) {
    TestDialog other;
    Probe elsewhere;
    other.place(elsewhere, 0, 0, 10, 10);
    kelComponent::setFocus(&elsewhere);
    dialog.upKeyPressed(keyEvent());
    dialog.keyTyped(keyEvent('a'));
    EXPECT_TRUE(a.log.empty());
    EXPECT_EQ(dialog.getFocusedComponent(), nullptr);
}

TEST(kelWindow, ShortcutsMatchKeyShiftAndCtrlExactly) {
    TestDialog dialog;
    EXPECT_EQ(dialog.isShortcut(u'S', 0, 1), 0);
    dialog.addShortcut(19, 0, 1);
    EXPECT_EQ(dialog.isShortcut(19, 0, 1), 1);
    EXPECT_EQ(dialog.isShortcut(19, 1, 1), 0);
    EXPECT_EQ(dialog.isShortcut(20, 0, 1), 0);
}

TEST(kelWindow, ConstructionState) {
    TestDialog dialog;
    EXPECT_EQ(dialog.getClassName().compareTo(u"kelDialog"), 0);
    EXPECT_EQ(dialog.isWindow(), 1);
    EXPECT_EQ(dialog.isWindowObject, 1);
    EXPECT_EQ(dialog.getContentContainer()->getParent(), &dialog);
    EXPECT_EQ(dialog.getWindow(), &dialog);
    EXPECT_EQ(dialog.getRootWindow(), &dialog);
    EXPECT_EQ(dialog.isCentered(), 1);
    EXPECT_EQ(dialog.isDecorated(), 1);
    dialog.fullWidth = 1;
    dialog.setMaximized();
    EXPECT_EQ(dialog.isMaximized(), 1);
    EXPECT_EQ(dialog.isFullWidth(), 0);

    // A child finds its window through its parents.
    Probe child;
    dialog.place(child, 0, 0, 5, 5);
    EXPECT_EQ(child.getWindow(), &dialog);
}

TEST(kelWindow, TransientComponentsAreDeletedOnceWithTheWindow) {
    static int destroyed = 0;
    struct Transient : kelComponent {
        ~Transient() override { ++destroyed; }
    };
    destroyed = 0;
    {
        TestDialog dialog;
        auto* t = new Transient;
        dialog.addTransientComponent(t);
        dialog.addTransientComponent(t);
        dialog.place(*t, 0, 0, 10, 10);
        dialog.mousePressed(mouseAt(5, 5));
        EXPECT_EQ(dialog.getPressedComponent(), t);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(kelDialog, ModalRunTranslatesTheTitleAndCloseAsksTheScreen) {
    resetLanguageState(); // no dictionary: a title shows as its English text, without end spaces
    TestDialog dialog;
    dialog.setTitle(u"  Customer Setup ");
    EXPECT_EQ(dialog.doModal(nullptr), 0);
    Probe owner;
    EXPECT_EQ(dialog.doModal(&owner), 1);
    EXPECT_EQ(dialog.platform->shownTitle.compareTo(u"Customer Setup"), 0);
    EXPECT_EQ(dialog.getTitle().compareTo(u"  Customer Setup "), 0);

    dialog.mayClose = 0;
    EXPECT_EQ(dialog.close(), 0);
    dialog.mayClose = 1;
    EXPECT_EQ(dialog.dismiss(), 1);

    dialog.keepOpenOnCloseRequest = 1;
    dialog.closeRequested();
    EXPECT_EQ(dialog.platform->closes, 1);
    dialog.keepOpenOnCloseRequest = 0;
    dialog.closeRequested();
    EXPECT_EQ(dialog.platform->closes, 2);
}

TEST(kelDialog, WithoutAPlatformPartItNeverOpens) {
    struct Bare : kelDialog {
        void actionPerformed(const ActionEvent&) override {}
    } bare;
    Probe owner;
    EXPECT_EQ(bare.doModal(&owner), 0);
    EXPECT_EQ(bare.close(), 0);
    EXPECT_EQ(bare.getGraphics(&bare), nullptr);
}

TEST(kelFrame, RegistersItselfAsTheMainWindowWhileItLives) {
    struct Frame : kelFrame {
        void actionPerformed(const ActionEvent&) override {}
    };
    {
        Frame frame;
        EXPECT_EQ(getApplication().getMainWindow(), &frame);
        EXPECT_EQ(frame.getClassName().compareTo(u"kelFrame"), 0);
        EXPECT_EQ(frame.isMaximized(), 1);
        EXPECT_EQ(frame.getWindow(), &frame);
        EXPECT_EQ(frame.getRootWindow(), &frame);
        EXPECT_EQ(frame.getGraphics(&frame), nullptr); // no platform part installed
    }
    EXPECT_EQ(getApplication().getMainWindow(), nullptr);
}
