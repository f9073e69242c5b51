// The spinner: steps and limits, the buttons with their auto-repeat timer on the main window, keys,
// the wheel, and digits typed at the caret.
#include "gui/controls/kelSpinner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "ListControlsSupport.h"
#include "gui/platform/kelFrame.h"
#include "support/Wait.h"

using namespace listtest;
using controlstest::typed;

namespace {

std::string str(const kelString& s) {
    return s.toUtf8();
}

// The program's main window, which carries the timers.
class MainFrame : public kelFrame {
public:
    void actionPerformed(const ActionEvent&) override {}
};

} // namespace

struct Spinner : ListControls {
    corvanta::test::HookGuard<CoreHooks, DatabaseHooks, PlatformHooks> hooks{coreHooks(), databaseHooks(),
                                                                             platformHooks()};
    void SetUp() override {
        ListControls::SetUp();
        kelApplication::installWindowLayer();
        frame = std::make_unique<MainFrame>(); // the timers run on the main window
        dialog = std::make_unique<ScreenDialog>(400, 300);
        spinner = std::make_unique<kelSpinner>();
        dialog->place(*spinner, 10, 10, 120, 25);
        spinner->setDataChangeHandler(&events);
        spinner->repaint();
    }
    void TearDown() override {
        spinner.reset();
        dialog.reset();
        frame.reset();
        // The main window's end asks the program to quit; no loop of the next test may see that.
        MSG quit;
        while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        ListControls::TearDown();
    }
    // Serves the message loop until the condition holds or a generous bound passes.
    template <typename F> bool serveUntil(F condition) {
        return corvanta::test::serveMessagesUntil(condition, std::chrono::seconds(10));
    }
    std::unique_ptr<MainFrame> frame;
    std::unique_ptr<ScreenDialog> dialog;
    std::unique_ptr<kelSpinner> spinner;
    Recorder events;
};

TEST_F(Spinner, StepsStopAtTheLimitsAndOnlyChangesAreReported) {
    enum Op { Up, Down };
    struct Case {
        int32_t minimum, maximum, step;
        const char16_t* start;
        Op op;
        const char* value;
        size_t reports;
    } cases[] = {
        {0, 99999, 1, u"", Up, "1", 1},      // a fresh spinner reads 0
        {15, 360, 15, u"350", Up, "360", 1}, // up to the maximum, not past it
        {15, 360, 15, u"360", Up, "360", 0},
        {15, 360, 15, u"5", Down, "5", 0}, // below the minimum only increments act
        {15, 360, 15, u"5", Up, "20", 1},
        {15, 360, 15, u"400", Up, "400", 0}, // above the maximum only decrements act
        {15, 360, 15, u"400", Down, "385", 1},
        {0, 100, 10, u"5", Down, "0", 1},
    };
    for (const Case& c : cases) {
        kelSpinner s;
        s.setRange(c.minimum, c.maximum, c.step);
        s.setValue(c.start);
        Recorder log;
        s.setDataChangeHandler(&log);
        if (c.op == Up)
            s.upKeyPressed(KeyEvent());
        else
            s.downKeyPressed(KeyEvent());
        EXPECT_EQ(str(s.getValue()), c.value) << str(kelString(c.start)) << " " << c.op;
        EXPECT_EQ(log.changes.size(), c.reports) << str(kelString(c.start)) << " " << c.op;
    }

    spinner->setValue(u"7");
    ASSERT_EQ(events.changes.size(), 1u);
    EXPECT_EQ(str(events.changes[0].newText), "7");
    EXPECT_EQ(events.changes[0].getSourceId(), spinner->getId());
    EXPECT_EQ(events.changes[0].getCommandId(), spinner->getId());
    EXPECT_EQ(dialog->isModified(), 1);
    spinner->setValue(u"007"); // the same number: nothing
    EXPECT_EQ(events.changes.size(), 1u);
}

TEST_F(Spinner, AHeldButtonRepeatsUntilReleased) {
    const kelRect up = spinner->getIncrementButton();
    EXPECT_EQ(up.x, 10 + 120 - 18);
    dialog->mousePressed(pressAt(up));
    EXPECT_EQ(str(spinner->getValue()), "1"); // one step at the press
    EXPECT_EQ(spinner->isRepeating(), 1);
    EXPECT_TRUE(spinner->hasFocus());
    ASSERT_TRUE(serveUntil([&] { return spinner->getValue().toLong() >= 3; }));
    dialog->mouseReleased(pressAt(up));
    EXPECT_EQ(spinner->isRepeating(), 0);
    const int32_t held = spinner->getValue().toLong();
    // A repeat timer left running would be due several times over.
    compat::headless::AdvanceTimerClock(5 * kelSpinner::repeatMs);
    compat::DispatchPendingMessages();
    EXPECT_EQ(spinner->getValue().toLong(), held);
    EXPECT_EQ(events.changes.size(), static_cast<size_t>(held));

    // The timers are told apart by id: the decrement button counts down.
    const kelRect down = spinner->getDecrementButton();
    dialog->mousePressed(pressAt(down));
    EXPECT_EQ(spinner->getValue().toLong(), held - 1);
    spinner->onTimer(kelSpinner::decrementTimerId);
    EXPECT_EQ(spinner->getValue().toLong(), held - 2);
    dialog->mouseReleased(pressAt(down));

    // A double click is one more step, and leaves nothing running.
    dialog->mouseDoubleClicked(pressAt(up));
    EXPECT_EQ(spinner->getValue().toLong(), held - 1);
    EXPECT_EQ(spinner->isRepeating(), 0);

    spinner->setEnabled(0);
    dialog->mousePressed(pressAt(up));
    spinner->onTimer(kelSpinner::incrementTimerId);
    EXPECT_EQ(spinner->getValue().toLong(), held - 1);
    EXPECT_EQ(spinner->isRepeating(), 0);
}

TEST_F(Spinner, TheWheelStepsOncePerNotch) {
    struct Case {
        int32_t delta;
        int32_t value;
    } cases[] = {{240, 2}, {60, 2}, {60, 3}, {-120, 2}, {-600, 0}};
    for (const Case& c : cases) {
        spinner->mouseWheelMoved(wheel(c.delta));
        EXPECT_EQ(spinner->getValue().toLong(), c.value) << c.delta;
    }
}

TEST_F(Spinner, DigitsAreTypedAtTheCaretWithinTheMaximum) {
    spinner->setRange(0, 100, 1);
    for (char16_t c : std::u16string(u"150"))
        spinner->keyTyped(typed(c));
    EXPECT_TRUE(spinner->getValue().isEmpty()); // without the focus nothing is typed

    dialog->setFocus(spinner.get());
    for (char16_t c : std::u16string(u"1x50"))
        spinner->keyTyped(typed(c));
    EXPECT_EQ(str(spinner->getValue()), "15"); // 150 passes the maximum: its last digit goes
    EXPECT_EQ(spinner->getCaret(), 2);
    ASSERT_FALSE(events.changes.empty());
    EXPECT_EQ(str(events.changes.back().oldText), "1");
    EXPECT_EQ(str(events.changes.back().newText), "15");

    spinner->leftKeyPressed(KeyEvent());
    spinner->leftKeyPressed(KeyEvent());
    spinner->keyTyped(typed(u'0'));
    EXPECT_EQ(str(spinner->getValue()), "015"); // leading zeros stay as typed
    spinner->backspaceKeyPressed(KeyEvent());
    EXPECT_EQ(str(spinner->getValue()), "15");
    spinner->deleteKeyPressed(KeyEvent());
    EXPECT_EQ(str(spinner->getValue()), "5");
    spinner->rightKeyPressed(KeyEvent());
    spinner->deleteKeyPressed(KeyEvent()); // at the end: nothing
    EXPECT_EQ(str(spinner->getValue()), "5");

    spinner->setKeyboardEntry(0);
    spinner->keyTyped(typed(u'7'));
    spinner->backspaceKeyPressed(KeyEvent());
    EXPECT_EQ(str(spinner->getValue()), "5");
    spinner->upKeyPressed(KeyEvent()); // the keys still step
    EXPECT_EQ(str(spinner->getValue()), "6");
}

TEST_F(Spinner, FreeTextKeepsWhatIsSetOrTypedUntilARangeIsSet) {
    spinner->setFreeText();
    EXPECT_EQ(spinner->isFreeText(), 1);
    spinner->setValue(u"7.5");
    EXPECT_EQ(str(spinner->getValue()), "7.5");
    ASSERT_EQ(events.changes.size(), 1u);
    spinner->setValue(u"7.5"); // the same text: nothing
    EXPECT_EQ(events.changes.size(), 1u);
    dialog->setFocus(spinner.get());
    spinner->rightKeyPressed(KeyEvent());
    spinner->keyTyped(typed(u'x'));
    EXPECT_EQ(str(spinner->getValue()), "7x.5") << "at the caret, any input character";
    spinner->upKeyPressed(KeyEvent()); // the buttons step the whole number it starts with
    EXPECT_EQ(str(spinner->getValue()), "8");

    spinner->setRange(0, 50, 1);
    EXPECT_EQ(spinner->isFreeText(), 0);
    spinner->setValue(u"7.5");
    EXPECT_EQ(str(spinner->getValue()), "7");
}
