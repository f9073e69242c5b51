// A whole number (or, in free-text mode, a short text) between a decrement button on the left and an
// increment button on the right, changed by a step within a range: by the buttons (repeating while
// one is held), the Up and Down keys, the wheel, and, when keyboard entry is on, digits typed at a
// caret. Changes reach the owner's data-change handler as ChangeEvents.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelTimer.h"
#include "gui/platform/kelTimerHandler.h"

class kelSpinner : public kelComponent, public kelTimerHandler {
public:
    static constexpr int64_t incrementTimerId = 2034;
    static constexpr int64_t decrementTimerId = 2035;
    static constexpr int32_t repeatMs = 200;
    static constexpr int32_t buttonWidth = 18;

    kelSpinner();
    ~kelSpinner() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseReleased(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void mouseMoved(const MouseEvent& event) override { repaint(); }
    void mouseWheelMoved(const MouseEvent& event) override;
    void keyTyped(const KeyEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override { increment(); }
    void downKeyPressed(const KeyEvent& event) override { decrement(); }
    void leftKeyPressed(const KeyEvent& event) override;
    void rightKeyPressed(const KeyEvent& event) override;
    void deleteKeyPressed(const KeyEvent& event) override;
    void backspaceKeyPressed(const KeyEvent& event) override;
    void focusGained(const FocusEvent& event) override { repaint(); }
    void focusLost(const FocusEvent& event) override { repaint(); }
    void onTimer(int64_t timerId) override;

    // Number mode (the default): the current value is not brought into the new range.
    void setRange(int32_t minimum, int32_t maximum, int32_t step);
    // Free text until setRange: the value is kept as set or typed (any input character, "7.5" too),
    // and the buttons step the whole number it starts with.
    void setFreeText() { freeText = 1; }
    int32_t isFreeText() const { return freeText; }
    void setKeyboardEntry(int32_t flag) { keyboardEntry = flag; }
    // The text read as a number becomes the value (in free text the text itself); reported when it
    // differs.
    void setValue(const kelString& text);
    kelString getValue() const { return value; }

    // A value outside the range moves only towards it.
    void increment();
    void decrement();
    void changeValue(int32_t number);

    int32_t getCaret() const { return caret; }
    kelRect getIncrementButton() const { return incrementButton; }
    kelRect getDecrementButton() const { return decrementButton; }
    // 1 while a held button's timer runs.
    int32_t isRepeating() const { return isRunning(incrementTimer) || isRunning(decrementTimer) ? 1 : 0; }

    static kelString className() { return kelString(u"kelSpinner"); }

private:
    static bool isRunning(const kelTimer& timer) {
        return timer.getHandler() != nullptr && timer.isStopped() == 0;
    }
    bool acceptsKeyboardEntry() const;
    void clampCaret();
    // Keyboard edits are reported like every other change of the value.
    void reportEdit(const kelString& before);

    int32_t keyboardEntry = 1;
    int32_t freeText = 0;
    int32_t step = 1;
    int32_t minimum = 0;
    int32_t maximum = 99999;
    kelTimer incrementTimer;
    kelTimer decrementTimer;
    kelString value;
    int32_t caret = 0;
    kelRect incrementButton;
    kelRect decrementButton;
    int32_t incrementPressed = 0;
    int32_t decrementPressed = 0;
    int32_t wheelRemainder = 0;
};
