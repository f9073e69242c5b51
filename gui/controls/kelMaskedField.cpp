#include "gui/controls/kelMaskedField.h"

#include "gui/controls/kelOnScreenKeyboard.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelWindow.h"

kelMaskedField::kelMaskedField() {
    componentClassName = className();
    border = 1;
    alignment = 4;
}

void kelMaskedField::setText(const kelString& value) {
    fieldText = value;
    committedText = value;
    validated = 0;
    repaint();
}

void kelMaskedField::getText(kelString& out) {
    out = engine.getValue(fieldText);
}

kelString kelMaskedField::getText() {
    return engine.getValue(fieldText);
}

kelString kelMaskedField::getLaidOutText() {
    return engine.laidOut(fieldText);
}

void kelMaskedField::setMask(const kelString& mask) {
    engine.setMask(mask);
    repaint();
}

void kelMaskedField::setDecimalPlaces(int32_t count) {
    engine.setDecimalPlaces(count);
    repaint();
}

void kelMaskedField::setPhoneMask() {
    engine.setPhoneEntry();
    repaint();
}

void kelMaskedField::setEmailMode() {
    engine.setEmailEntry();
    repaint();
}

void kelMaskedField::setKeyboardEnabled(int32_t flag) {
    keyboardEnabled = flag;
    repaint();
}

int32_t kelMaskedField::validate() {
    validated = 1;
    if (isRequired() == 0) return 1;
    kelString value = engine.valueOf(fieldText);
    value.trim();
    if (!value.isEmpty()) return 1;
    repaint();
    return 0;
}

// ---- Edits.

void kelMaskedField::fireChange(const kelString& oldText, const kelString& newText) {
    ChangeEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    event.oldText = oldText;
    event.newText = newText;
    fireDataChangeEvent(event);
}

void kelMaskedField::afterEdit(int32_t answer, const kelString& oldText, bool markModified) {
    if (answer != 1) return;
    if (markModified) {
        if (kelWindow* window = getWindow()) window->setModified(1);
    }
    repaint();
    fireChange(oldText, fieldText);
}

void kelMaskedField::keyTyped(const KeyEvent& event) {
    const kelString old = fieldText;
    afterEdit(engine.keyTyped(fieldText, event.character, this), old, true);
}

void kelMaskedField::deleteKeyPressed(const KeyEvent&) {
    const kelString old = fieldText;
    afterEdit(engine.deleteKeyPressed(fieldText, this), old, true);
}

void kelMaskedField::backspaceKeyPressed(const KeyEvent&) {
    const kelString old = fieldText;
    afterEdit(engine.backspaceKeyPressed(fieldText, this), old, true);
}

void kelMaskedField::rightMousePressed(const MouseEvent& event) {
    const kelString old = fieldText;
    afterEdit(engine.rightMousePressed(kelPoint(event.screenX, event.screenY), fieldText, this), old, true);
}

void kelMaskedField::insertKeyPressed(const KeyEvent&) {
    // Every Insert key answers; only a paste that changed the text marks the window.
    const kelString old = fieldText;
    const int32_t answer = engine.insertKeyPressed(fieldText, this);
    afterEdit(answer, old, fieldText.compareTo(old) != 0);
}

void kelMaskedField::enterKeyPressed(const KeyEvent&) {
    if (fieldText.isEmpty()) return;
    ActionEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    event.firstText = fieldText;
    repaint();
    fireActionEvent(event);
}

// ---- Caret keys and mouse.

void kelMaskedField::leftKeyPressed(const KeyEvent&) {
    if (engine.leftKeyPressed(fieldText, this) == 1) repaint();
}

void kelMaskedField::rightKeyPressed(const KeyEvent&) {
    if (engine.rightKeyPressed(fieldText, this) == 1) repaint();
}

void kelMaskedField::homeKeyPressed(const KeyEvent&) {
    if (engine.homeKeyPressed(fieldText, this) == 1) repaint();
}

void kelMaskedField::endKeyPressed(const KeyEvent&) {
    if (engine.endKeyPressed(fieldText, this) == 1) repaint();
}

void kelMaskedField::mouseReleased(const MouseEvent&) {
    if (engine.mouseReleased() == 1) repaint();
}

void kelMaskedField::mouseMoved(const MouseEvent&) {
    if (!hasFocus()) return;
    int32_t mx = 0, my = 0;
    getMousePosition(mx, my);
    if (engine.mouseMoved(kelPoint(mx, my), fieldText, this) == 1) repaint();
}

void kelMaskedField::openKeyboard() {
    kelKeyboardRequest request;
    request.kind = kelTextFieldHelper::kindPlain;
    if (engine.isMaskEntry() != 0) {
        request.kind = kelTextFieldHelper::kindMask;
        request.mask = engine.getMask();
    } else if (engine.isNumberEntry() != 0) {
        request.kind = kelTextFieldHelper::kindNumber;
        request.first = kelTextFieldHelper::numberKeyboardMaximum;
        request.second = engine.getDecimalPlaces();
    } else if (engine.isEmailEntry() != 0) {
        request.kind = kelTextFieldHelper::kindEmail;
    } else if (engine.isPhoneEntry() != 0) {
        request.kind = kelTextFieldHelper::kindPhone;
    }
    const kelString old = fieldText;
    kelString entered = fieldText;
    if (runOnScreenKeyboard(this, request, entered) != 1) return;
    fieldText = entered;
    if (fieldText.compareTo(old) != 0) {
        if (kelWindow* window = getWindow()) window->setModified(1);
    }
    repaint();
    fireChange(old, fieldText);
}

void kelMaskedField::mousePressed(const MouseEvent& event) {
    setFocus(this);
    if (keyboardEnabled != 0 && getApplication().onScreenKeyboard != 0 && enabled != 0 &&
        keyboardArea.contains(event.x, event.y)) {
        openKeyboard();
        return;
    }
    if (engine.mousePressed(kelPoint(event.x, event.y), fieldText, this) == 1) repaint();
}

void kelMaskedField::mouseDoubleClicked(const MouseEvent&) {
    if (!helpText.isEmpty()) showTooltip(x, y + height, helpText);
}

// ---- Focus.

void kelMaskedField::focusGained(const FocusEvent&) {
    engine.focusGained();
    repaint();
}

void kelMaskedField::focusLost(const FocusEvent&) {
    if (kelWindow* window = getWindow()) window->hideCaret();
    engine.focusLost();
    repaint();
    // Compared by value: the paint lays a mask text out, which alone is no change.
    if (!engine.valueOf(fieldText).equalsIgnoreCase(engine.valueOf(committedText))) {
        fireChange(committedText, fieldText);
        committedText = fieldText;
    }
}

// ---- Paint.

void kelMaskedField::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    if (!isShowing()) return;
    const bool warning = isRequired() != 0 && validated != 0 && engine.valueOf(fieldText).isEmpty();
    g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
    if (warning) {
        g->fillRequiredFieldBackground(area);
        g->setTextColor(kelColor(0, 0, 0));
    } else {
        g->fillFieldBackground(area, enabled);
        g->setTextColor(kelDrawable::getFieldTextColor(enabled));
    }
    keyboardArea = kelRect(area.getRight(), area.y, 1, 1);
    const kelRect textRect(area.x + 4, area.y + 2, keyboardArea.x - (area.x + 4) + 1, area.height - 4);
    engine.paint(g, textRect, fieldText, hasFocus() ? 1 : 0, this);
    textCut = engine.isHiddenEntry() == 0 && g->getTextWidth(fieldText) > textRect.width ? 1 : 0;
    if (border != 0) g->drawSunkenBox(area, kelColor(128, 128, 128), kelString(), 0);
}
