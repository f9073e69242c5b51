#include "gui/controls/kelSpinner.h"

#include <algorithm>

#include "core/kelUtilities.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelWindow.h"

kelSpinner::kelSpinner() {
    componentClassName = className();
    incrementTimer.setId(incrementTimerId);
    decrementTimer.setId(decrementTimerId);
}

void kelSpinner::setRange(int32_t newMinimum, int32_t newMaximum, int32_t newStep) {
    freeText = 0;
    minimum = newMinimum;
    maximum = newMaximum;
    step = newStep;
    repaint();
}

void kelSpinner::setValue(const kelString& text) {
    if (freeText) {
        const kelString before = value;
        value = text;
        clampCaret();
        repaint();
        reportEdit(before);
        return;
    }
    changeValue(text.toLong());
}

void kelSpinner::changeValue(int32_t number) {
    if (value.toLong() == number) return;
    value = kelString(number);
    repaint();
    ChangeEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    event.newText = value;
    fireDataChangeEvent(event);
    if (kelWindow* window = getWindow()) window->setModified(1);
}

void kelSpinner::increment() {
    const int64_t v = value.toLong();
    if (v >= maximum) return;
    changeValue(static_cast<int32_t>(std::min<int64_t>(v + step, maximum)));
}

void kelSpinner::decrement() {
    const int64_t v = value.toLong();
    if (v <= minimum) return;
    changeValue(static_cast<int32_t>(std::max<int64_t>(v - step, minimum)));
}

// ---- Buttons and auto-repeat

void kelSpinner::mousePressed(const MouseEvent& event) {
    setFocus(this);
    incrementPressed = 0;
    decrementPressed = 0;
    if (incrementButton.contains(event.x, event.y)) {
        if (isEnabled() == 0) return;
        incrementPressed = 1;
        increment();
        incrementTimer.start(this, repeatMs, 0);
    } else if (decrementButton.contains(event.x, event.y)) {
        if (isEnabled() == 0) return;
        decrementPressed = 1;
        decrement();
        decrementTimer.start(this, repeatMs, 0);
    }
}

void kelSpinner::onTimer(int64_t timerId) {
    if (isEnabled() == 0) return;
    if (timerId == incrementTimer.getId())
        increment();
    else if (timerId == decrementTimer.getId())
        decrement();
}

void kelSpinner::mouseReleased(const MouseEvent& event) {
    incrementPressed = 0;
    decrementPressed = 0;
    incrementTimer.stop();
    decrementTimer.stop();
    repaint();
}

void kelSpinner::mouseDoubleClicked(const MouseEvent& event) {
    mousePressed(event);
    mouseReleased(event);
}

void kelSpinner::mouseWheelMoved(const MouseEvent& event) {
    const int32_t sum = wheelRemainder + event.wheelDelta;
    const int32_t steps = sum / 120;
    wheelRemainder = sum % 120;
    setPaintEnabled(0);
    for (int32_t i = 0; i < steps; ++i)
        increment();
    for (int32_t i = 0; i < -steps; ++i)
        decrement();
    setPaintEnabled(1);
}

// ---- Keyboard entry

bool kelSpinner::acceptsKeyboardEntry() const {
    return keyboardEntry == 1 && isEnabled() != 0 && hasFocus();
}

void kelSpinner::clampCaret() {
    caret = std::clamp(caret, 0, value.length());
}

void kelSpinner::reportEdit(const kelString& before) {
    if (value.compareTo(before) == 0) return;
    ChangeEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    event.oldText = before;
    event.newText = value;
    fireDataChangeEvent(event);
    if (kelWindow* window = getWindow()) window->setModified(1);
}

void kelSpinner::keyTyped(const KeyEvent& event) {
    if (!acceptsKeyboardEntry()) return;
    if (freeText ? !isInputCharacter(event.character) : !kelString::isDigit(event.character)) return;
    const kelString before = value;
    clampCaret();
    value.insert(caret, event.character);
    ++caret;
    if (freeText) {
        repaint();
        reportEdit(before);
        return;
    }
    // Digits that take the number past the maximum are dropped from the end; the minimum is left to
    // the buttons, so that a number can be typed digit by digit.
    while (value.toLong() > 0 && value.toLong() > maximum)
        value.deleteCharAt(value.length() - 1);
    caret = std::min(caret, value.length());
    repaint();
    reportEdit(before);
}

void kelSpinner::backspaceKeyPressed(const KeyEvent& event) {
    if (!acceptsKeyboardEntry()) return;
    clampCaret();
    if (caret <= 0) return;
    const kelString before = value;
    value.deleteCharAt(caret - 1);
    --caret;
    repaint();
    reportEdit(before);
}

void kelSpinner::deleteKeyPressed(const KeyEvent& event) {
    if (!acceptsKeyboardEntry()) return;
    clampCaret();
    if (caret >= value.length()) return;
    const kelString before = value;
    value.deleteCharAt(caret);
    repaint();
    reportEdit(before);
}

void kelSpinner::leftKeyPressed(const KeyEvent& event) {
    if (!acceptsKeyboardEntry()) return;
    if (caret > 0) --caret;
    repaint();
}

void kelSpinner::rightKeyPressed(const KeyEvent& event) {
    if (!acceptsKeyboardEntry()) return;
    if (caret < value.length()) ++caret;
    repaint();
}

// ---- Painting

void kelSpinner::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr || paintEnabled == 0) return;
    g->fillThemeBackground(area);
    if (!isShowing() || width == 0 || height == 0) return;
    int32_t mouseX = 0;
    int32_t mouseY = 0;
    getMousePosition(mouseX, mouseY);

    decrementButton = kelRect(area.x, area.y, buttonWidth, area.height);
    incrementButton = kelRect(area.getRight() + 1 - buttonWidth, area.y, buttonWidth, area.height);
    const kelRect textBox(decrementButton.getRight() + 2, area.y,
                          incrementButton.x - decrementButton.getRight() - 3, area.height);

    const int32_t enabledLook = isEnabled();
    g->setFont(kelDrawable::getDefaultFontName(), kelDrawable::getDefaultFontSize(), 0, 0, 0);
    g->fillFieldBackground(area, enabledLook);
    const kelColor textColour = kelDrawable::getFieldTextColor(enabledLook);
    g->setTextColor(textColour);
    if (!value.isEmpty()) g->drawText(value, textBox, kelAlignment::centre, 1, 1);

    if (acceptsKeyboardEntry()) {
        clampCaret();
        int32_t caretX = value.isEmpty() ? textBox.x + textBox.width / 2
                                         : textBox.x + (textBox.width - g->getTextWidth(value)) / 2;
        caretX += g->getTextWidth(value.left(caret));
        caretX = std::min(caretX, textBox.getRight());
        g->drawLineWithColor(caretX, textBox.y + 2, caretX, textBox.y + textBox.height - 3, textColour);
    }

    g->drawLeftArrowButton(decrementButton, enabledLook);
    g->drawRightArrowButton(incrementButton, enabledLook);
    if (incrementPressed != 0 && incrementButton.contains(mouseX, mouseY))
        g->draw3DButton(incrementButton, 0, kelString(), kelAlignment::left);
    else if (decrementPressed != 0 && decrementButton.contains(mouseX, mouseY))
        g->draw3DButton(decrementButton, 0, kelString(), kelAlignment::left);
    g->drawGrayBorder(area);
}
