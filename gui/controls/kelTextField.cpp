#include "gui/controls/kelTextField.h"

#include <algorithm>

#include "compat/win32/Window.h"
#include "core/kelFile.h"
#include "core/kelUtilities.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/controls/kelOnScreenKeyboard.h"
#include "gui/controls/kelTextWords.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelWindow.h"

namespace {

const kelColor frameGrey(128, 128, 128);

kelString piece(const kelString& text, int32_t start, int32_t count) {
    if (count <= 0) return kelString();
    return text.substring(start, count);
}

bool leftButtonDown() {
    return (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
}

} // namespace

kelTextField::kelTextField() {
    componentClassName = className();
    leftTimer.setId(leftScrollTimerId);
    rightTimer.setId(rightScrollTimerId);
}

kelTextField::~kelTextField() {
    stopScrollTimers();
}

// ---- Settings.

void kelTextField::setText(const kelString& text) {
    value = text;
    validated = 0;
    repaint();
}

void kelTextField::setPlaceholder(const kelString& hint) {
    placeholder = hint;
    repaint();
}

void kelTextField::setPasswordMode() {
    password = 1;
    repaint();
}

void kelTextField::setKeyboardEnabled(int32_t flag) {
    keyboardEnabled = flag;
    repaint();
}

int32_t kelTextField::validate() {
    validated = 1;
    if (isRequired() == 0) return 1;
    kelString trimmed = value;
    trimmed.trim();
    if (!trimmed.isEmpty()) return 1;
    repaint();
    return 0;
}

kelString kelTextField::displayText() const {
    if (password == 0) return value;
    kelString stars;
    stars.fill(u'*', value.length());
    return stars;
}

bool kelTextField::keyboardAvailable() const {
    return keyboardEnabled != 0 && getApplication().onScreenKeyboard != 0 && enabled != 0;
}

void kelTextField::clampCaret() {
    caret = std::clamp(caret, 0, value.length());
}

void kelTextField::followCaret() {
    selStart = std::min(caret, anchor);
    selEnd = std::max(caret, anchor);
}

void kelTextField::valueChanged() {
    if (kelWindow* window = getWindow()) window->setModified(1);
    notifyChange();
}

void kelTextField::notifyChange() {
    ChangeEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    event.newText = value;
    fireDataChangeEvent(event);
}

// ---- Selection and clipboard.

void kelTextField::getSelectedText(kelString& out) const {
    out = kelString();
    const int32_t start = std::max(selStart, 0);
    const int32_t end = std::min(selEnd, value.length());
    if (selecting == 0 || end <= start) return;
    out = value.substring(start, end - start);
}

int32_t kelTextField::deleteSelection() {
    if (value.isEmpty() || selecting == 0 || selEnd <= selStart) {
        selecting = 0;
        return 0;
    }
    const int32_t start = std::max(selStart, 0);
    const int32_t end = std::min(selEnd, value.length());
    kelString rest = value.left(start);
    rest.append(value.substring(end, value.length() - end));
    value = rest;
    caret = std::clamp(start, 0, value.length());
    selecting = 0;
    if (caret <= lastVisible) {
        // The view is scrolled as for a caret just after the last visible character.
        if (kelDrawable* g = getGraphics(this)) {
            g->setFont(kelString(u"Courier New"), kelApplication::getDefaultFontSize(), 0, 0, 0);
            firstVisible = firstVisibleFor(g, std::min(lastVisible + 1, value.length()));
        }
    }
    repaint();
    return 1;
}

void kelTextField::copySelection() {
    if (getWindow() == nullptr) return;
    // A password never leaves the field.
    if (password != 0) return;
    kelString selected;
    getSelectedText(selected);
    if (!selected.isEmpty()) copyToClipboard(selected);
}

void kelTextField::paste() {
    if (enabled == 0 || getWindow() == nullptr) return;
    kelString clip;
    if (!pasteFromClipboard(clip) || clip.isEmpty()) return;
    deleteSelection();
    kelString inserted;
    for (int32_t i = 0; i < clip.length(); ++i) {
        const char16_t c = clip.charAt(i);
        if (c == u'\t') {
            inserted.append(u"    ");
        } else if (c != u'\r') {
            inserted.append(c);
        }
    }
    clampCaret();
    kelString combined = value.left(caret);
    combined.append(inserted);
    combined.append(value.substring(caret, value.length() - caret));
    value = combined;
    caret += inserted.length();
    if (maxLength >= 1 && value.length() >= maxLength) value = value.left(maxLength);
    clampCaret();
    scrollToCaretRequest = 1;
    repaint();
    valueChanged();
}

// ---- Editing keys.

void kelTextField::keyTyped(const KeyEvent& event) {
    if (enabled == 0) return;
    const char16_t c = event.character;
    if (event.ctrlDown != 0) {
        if (c == u'A' || c == u'a') {
            if (value.isEmpty()) return;
            selecting = 1;
            anchor = 0;
            selStart = 0;
            selEnd = value.length();
            caret = value.length();
            scrollToCaretRequest = 1;
            repaint();
            notifyChange();
            return;
        }
        if (c == u'C' || c == u'c') {
            copySelection();
            return;
        }
        if (c == u'V' || c == u'v') {
            paste();
            return;
        }
    }
    const kelString remembered = value;
    deleteSelection();
    if (maxLength >= 1 && value.length() >= maxLength) {
        if (!remembered.equalsIgnoreCase(value)) {
            repaint();
            valueChanged();
        }
        return;
    }
    clampCaret();
    const int32_t at = caret;
    const bool atEnd = at == value.length();
    value.insert(at, c);
    caret = at + 1;
    if (at == 0) {
        // The view stays where it is.
    } else if (atEnd) {
        scrollToCaretRequest = 1;
    } else if (caret > lastVisible) {
        // The character after the caret comes into view too.
        scrollToCaretRequest = 1;
    }
    repaint();
    valueChanged();
}

void kelTextField::backspaceKeyPressed(const KeyEvent&) {
    if (enabled == 0 || value.isEmpty()) return;
    if (deleteSelection() != 0) {
        valueChanged();
        return;
    }
    clampCaret();
    if (caret == 0) return;
    value.deleteCharAt(caret - 1);
    --caret;
    if (firstVisible > 0) scrollToCaretRequest = 1;
    repaint();
    valueChanged();
}

void kelTextField::deleteKeyPressed(const KeyEvent&) {
    if (enabled == 0 || value.isEmpty()) return;
    if (deleteSelection() != 0) {
        valueChanged();
        return;
    }
    if (caret < 0 || caret >= value.length()) return;
    value.deleteCharAt(caret);
    if (caret >= value.length() && firstVisible > 0) --firstVisible;
    repaint();
    valueChanged();
}

void kelTextField::insertKeyPressed(const KeyEvent& event) {
    if (enabled == 0) return;
    if (event.ctrlDown != 0) {
        copySelection();
    } else if (event.shiftDown != 0) {
        paste();
    }
}

void kelTextField::enterKeyPressed(const KeyEvent&) {
    if (enabled == 0 || !isShowing()) return;
    ActionEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    event.firstText = value;
    fireActionEvent(event);
}

// ---- Caret keys.

void kelTextField::anchorSelection() {
    if (selecting != 0) return;
    selecting = 1;
    anchor = caret;
}

void kelTextField::dropSelectionAtEdge(const KeyEvent& event) {
    if (event.shiftDown != 0 || selecting == 0) return;
    selecting = 0;
    repaint();
}

void kelTextField::leftKeyPressed(const KeyEvent& event) {
    if (value.isEmpty()) return;
    clampCaret();
    if (caret == 0) {
        dropSelectionAtEdge(event);
        return;
    }
    if (event.ctrlDown != 0) {
        // Words as the user sees them: a password is one run of stars.
        caret = kelTextWords::previousWordStart(displayText(), caret);
        selecting = 0;
    } else if (event.shiftDown != 0) {
        anchorSelection();
        --caret;
        followCaret();
    } else {
        selecting = 0;
        --caret;
    }
    if (caret < firstVisible) firstVisible = caret;
    repaint();
}

void kelTextField::rightKeyPressed(const KeyEvent& event) {
    if (value.isEmpty()) return;
    clampCaret();
    const int32_t length = value.length();
    if (caret >= length) {
        dropSelectionAtEdge(event);
        return;
    }
    if (event.ctrlDown != 0) {
        caret = kelTextWords::nextWordEnd(displayText(), caret);
        selecting = 0;
    } else if (event.shiftDown != 0) {
        anchorSelection();
        ++caret;
        followCaret();
    } else {
        selecting = 0;
        ++caret;
    }
    if (caret > lastVisible) scrollToCaretRequest = 1;
    repaint();
}

void kelTextField::homeKeyPressed(const KeyEvent& event) {
    if (value.isEmpty()) return;
    clampCaret();
    if (caret == 0) {
        dropSelectionAtEdge(event);
        return;
    }
    if (event.shiftDown != 0) {
        anchorSelection();
        selStart = 0;
        selEnd = anchor;
    } else {
        selecting = 0;
    }
    caret = 0;
    firstVisible = 0;
    repaint();
}

void kelTextField::endKeyPressed(const KeyEvent& event) {
    if (value.isEmpty()) return;
    clampCaret();
    const int32_t length = value.length();
    if (caret >= length) {
        dropSelectionAtEdge(event);
        return;
    }
    if (event.shiftDown != 0) {
        anchorSelection();
        selStart = anchor;
        selEnd = length;
    } else {
        selecting = 0;
    }
    caret = length;
    if (length - 1 > lastVisible) scrollToCaretRequest = 1;
    repaint();
}

// ---- Focus.

void kelTextField::focusGained(const FocusEvent&) {
    selecting = 1;
    anchor = 0;
    selStart = 0;
    selEnd = value.length();
    caret = value.length();
    scrollToCaretRequest = 1;
    repaint();
}

void kelTextField::focusLost(const FocusEvent&) {
    stopScrollTimers();
    selecting = 0;
    repaint();
}

// ---- Mouse.

void kelTextField::moveCaretToPoint(int32_t px, int32_t py) {
    requestedPoint = kelPoint(px, py);
    caretFromPointRequest = 1;
    repaint();
    caretFromPointRequest = 0;
    clampCaret();
}

void kelTextField::stopScrollTimers() {
    leftTimer.stop();
    rightTimer.stop();
}

void kelTextField::openKeyboard() {
    kelKeyboardRequest request;
    request.kind = password != 0 ? 15 : 1;
    request.title = text;
    kelString entered = value;
    if (runOnScreenKeyboard(this, request, entered) != 1) return;
    value = entered;
    clampCaret();
    repaint();
    valueChanged();
}

void kelTextField::mousePressed(const MouseEvent& event) {
    setFocus(this);
    if (keyboardAvailable() && keyboardRect.contains(event.x, event.y)) {
        openKeyboard();
        return;
    }
    if (event.shiftDown != 0) {
        anchorSelection();
        moveCaretToPoint(event.x, event.y);
        followCaret();
    } else {
        moveCaretToPoint(event.x, event.y);
        selecting = 1;
        anchor = caret;
        selStart = caret;
        selEnd = caret;
    }
    repaint();
}

void kelTextField::mouseMoved(const MouseEvent& event) {
    if (selecting == 0 || event.leftButtonDown == 0) {
        stopScrollTimers();
        repaint();
        return;
    }
    int32_t mx = 0, my = 0;
    getMousePosition(mx, my);
    if (mx < textRect.x) {
        moveCaretToPoint(mx, my);
        followCaret();
        leftTimer.start(this, 25, 0);
    } else if (mx > textRect.getRight()) {
        moveCaretToPoint(mx, my);
        followCaret();
        rightTimer.start(this, 25, 0);
    } else {
        stopScrollTimers();
        moveCaretToPoint(mx, my);
        followCaret();
    }
    repaint();
}

void kelTextField::onTimer(int64_t timerId) {
    if (!leftButtonDown()) {
        if (timerId == leftScrollTimerId) leftTimer.stop();
        if (timerId == rightScrollTimerId) rightTimer.stop();
        repaint();
        return;
    }
    int32_t mx = 0, my = 0;
    getMousePosition(mx, my);
    if (mx >= textRect.x && mx <= textRect.getRight()) {
        stopScrollTimers();
        repaint();
        return;
    }
    clampCaret();
    if (timerId == leftScrollTimerId) {
        if (mx >= textRect.x || caret == 0) {
            leftTimer.stop();
        } else {
            --caret;
            if (caret < firstVisible) firstVisible = caret;
        }
    } else if (timerId == rightScrollTimerId) {
        if (mx <= textRect.getRight() || caret >= value.length()) {
            rightTimer.stop();
        } else {
            ++caret;
            scrollToCaretRequest = 1;
        }
    }
    followCaret();
    repaint();
}

void kelTextField::mouseReleased(const MouseEvent&) {
    stopScrollTimers();
    repaint();
}

void kelTextField::mouseDoubleClicked(const MouseEvent& event) {
    setFocus(this);
    selecting = 0;
    if (!value.isEmpty()) moveCaretToPoint(event.x, event.y);
    const int32_t length = value.length();
    if (caret >= length) {
        selecting = length > 0 ? 1 : 0;
        anchor = 0;
        selStart = 0;
        selEnd = length;
        caret = length;
    } else {
        // What the user sees decides the run: a password is all '*'.
        const kelString shown = displayText();
        const bool word = kelString::isLetterOrDigit(shown.charAt(caret));
        int32_t start = caret;
        while (start > 0 && kelString::isLetterOrDigit(shown.charAt(start - 1)) == word)
            --start;
        int32_t end = caret;
        while (end < length && kelString::isLetterOrDigit(shown.charAt(end)) == word)
            ++end;
        selecting = 1;
        anchor = start;
        selStart = start;
        selEnd = end;
        caret = end;
        if (caret > lastVisible) scrollToCaretRequest = 1;
    }
    repaint();
}

void kelTextField::rightMousePressed(const MouseEvent& event) {
    kelContextMenu menu;
    menu.addItem(kelString(u"Copy"), copyCommand);
    if (enabled != 0) menu.addItem(kelString(u"Paste"), pasteCommand);
    const int32_t chosen = menu.show(event.screenX, event.screenY, getWindow());
    if (chosen == copyCommand) {
        copySelection();
    } else if (chosen == pasteCommand) {
        paste();
    }
}

// ---- Paint.

int32_t kelTextField::firstVisibleFor(kelDrawable* g, int32_t index) {
    const kelString shown = displayText();
    const int32_t length = shown.length();
    index = std::clamp(index, 0, length);
    int32_t start = index < length ? index : length - 1;
    if (start < 0) return 0;
    int32_t first = start;
    kelString collected(shown.charAt(start));
    if (g->getTextWidth(collected) > textRect.width) return start;
    for (int32_t i = start - 1; i >= 0; --i) {
        kelString wider(shown.charAt(i));
        wider.append(collected);
        if (g->getTextWidth(wider) > textRect.width) break;
        collected = wider;
        first = i;
    }
    return first;
}

void kelTextField::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    const bool warning = isRequired() != 0 && validated != 0 && value.isEmpty();
    g->setFont(kelString(u"Courier New"), kelApplication::getDefaultFontSize(), 0, 0, 0);
    if (warning) {
        g->fillRequiredFieldBackground(area);
    } else {
        g->fillFieldBackground(area, enabled);
    }

    const bool keyboard = keyboardAvailable();
    const int32_t right = area.getRight();
    keyboardRect = keyboard ? kelRect(right - 25, area.y, 25, area.height) : kelRect(right, area.y, 1, 1);
    textRect = kelRect(area.x + 3, area.y + 2, keyboardRect.x - (area.x + 3) + 1, area.height - 4);

    const kelColor fieldText = kelDrawable::getFieldTextColor(enabled);
    const kelString shown = displayText();
    const int32_t length = shown.length();
    int32_t caretX = textRect.x;

    if (enabled == 0) {
        g->setTextColor(fieldText);
        g->drawText(shown, textRect, alignment, 1, 1);
    } else if (length == 0) {
        caretX = textRect.x;
        if (!placeholder.isEmpty()) {
            g->setTextColor(warning ? kelColor(0, 0, 0) : frameGrey);
            g->drawText(placeholder, textRect, 4, 1, 1);
        }
    } else {
        if (scrollToCaretRequest != 0) {
            scrollToCaretRequest = 0;
            clampCaret();
            firstVisible = firstVisibleFor(g, caret);
        } else if (caretFromPointRequest != 0) {
            caretFromPointRequest = 0;
            firstVisible = std::clamp(firstVisible, 0, length - 1);
            caret = length;
            for (int32_t i = firstVisible; i < length; ++i) {
                const int32_t w = g->getTextWidth(piece(shown, firstVisible, i - firstVisible + 1));
                if (textRect.x + w - 1 > requestedPoint.x) {
                    caret = i;
                    break;
                }
            }
        }
        firstVisible = std::clamp(firstVisible, 0, length - 1);
        clampCaret();

        // The visible run.
        int32_t count = 0;
        while (firstVisible + count < length &&
               g->getTextWidth(piece(shown, firstVisible, count + 1)) <= textRect.width)
            ++count;
        lastVisible = firstVisible + count - 1;
        const kelString run = piece(shown, firstVisible, count);
        if (caret >= firstVisible && caret <= firstVisible + count) {
            caretX = textRect.x + g->getTextWidth(piece(shown, firstVisible, caret - firstVisible));
        } else if (caret > firstVisible + count) {
            caretX = textRect.x + g->getTextWidth(run);
        }

        const int32_t from = std::max(selStart, firstVisible);
        const int32_t to = std::min(selEnd - 1, lastVisible);
        if (selecting == 0 || selEnd <= selStart || to < from) {
            g->setTextColor(fieldText);
            g->drawText(run, textRect, 0, 1, 1);
        } else {
            const kelString before = piece(shown, firstVisible, from - firstVisible);
            const kelString selected = piece(shown, from, to - from + 1);
            const kelString after = piece(shown, to + 1, lastVisible - to);
            const int32_t wBefore = g->getTextWidth(before);
            const int32_t wSelected = g->getTextWidth(selected);
            const kelRect r1(textRect.x, textRect.y, wBefore, textRect.height);
            const kelRect r2(textRect.x + wBefore, textRect.y, wSelected, textRect.height);
            const kelRect r3(r2.x + wSelected, textRect.y, textRect.width - wBefore - wSelected,
                             textRect.height);
            g->setTextColor(kelColor(0, 0, 0));
            if (!before.isEmpty()) g->drawText(before, r1, 0, 1, 1);
            g->fillRectWithColor(kelRect(r2.x, r2.y, r2.width + 1, r2.height + 1),
                                 kelDrawable::getHighlightColor());
            g->setTextColor(kelDrawable::getHighlightTextColor());
            g->drawText(selected, r2, 0, 1, 1);
            g->setTextColor(fieldText);
            if (!after.isEmpty()) g->drawText(after, r3, 0, 1, 1);
            caretX = caret <= selStart ? r2.x : r2.x + wSelected;
        }
    }

    if (keyboard) {
        g->drawButton(keyboardRect, kelString(), 1, 0, 0, 1, kelString(), 0, background, foreground, 0, 3);
        kelString image = getApplication().getImagesFolder();
        image.append(getPathSeparator());
        image.append(u"keyboard.gif");
        kelRect drawn;
        g->drawImage(image, keyboardRect, 1, drawn, 4);
    }
    g->drawSunkenBox(area, frameGrey, kelString(), 0);

    if (enabled != 0 && hasFocus()) {
        const int32_t x = std::clamp(caretX, textRect.x, textRect.getRight());
        g->drawLineWithColor(x, textRect.y, x, textRect.getBottom(), fieldText);
    }
}
