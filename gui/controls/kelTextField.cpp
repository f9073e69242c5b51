/*
 * Keeps a line of text in an engine and turns keys, mouse and timer ticks into changes of its
 * text, caret, selection and view. Most handlers change the engine and then call repaint; where
 * the view must follow, they leave a request that paintRun answers at the next paint, since
 * fitting the view takes text widths from a drawable. Text edits by the user end in valueChanged,
 * which marks the window and fires the event, while setText fires nothing. paint sets the text and
 * keyboard rectangles that the mouse handlers test against, so those describe the last painted
 * layout. A drag past either edge goes on scrolling by timer.
 */
#include "gui/controls/kelTextField.h"

#include <algorithm>

#include "compat/win32/Window.h"
#include "core/kelFile.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/controls/kelOnScreenKeyboard.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelWindow.h"

namespace {

const kelColor frameGrey(128, 128, 128);

// The high bit of GetKeyState means the button is down; the low bit is a toggle state and must be
// masked off.
bool leftButtonDown() {
    return (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
}

// Widths depend on the font, so it has to be set before anything is measured: in paint, and in
// deleteSelection, which measures outside a paint.
void setFieldFont(kelDrawable* g) {
    g->setFont(kelString(u"Courier New"), kelApplication::getDefaultFontSize(), 0, 0, 0);
}

} // namespace

// Both timers report to the same onTimer, which tells them apart by these ids.
kelTextField::kelTextField() {
    componentClassName = className();
    leftTimer.setId(leftScrollTimerId);
    rightTimer.setId(rightScrollTimerId);
}

kelTextField::~kelTextField() {
    // The timers are started with this field as their handler, so they must not outlive it.
    stopScrollTimers();
}

// ---- Settings.

void kelTextField::setText(const kelString& text) {
    // A shorter text can leave the caret past its end, so code that relies on the caret clamps it
    // or checks its range first.
    engine.text() = text;
    // A new value takes the required-field warning away until validate() runs again.
    validated = 0;
    repaint();
}

void kelTextField::setPlaceholder(const kelString& hint) {
    placeholder = hint;
    repaint();
}

void kelTextField::setPasswordMode() {
    engine.setEcho(u'*');
    repaint();
}

void kelTextField::setKeyboardEnabled(int32_t flag) {
    keyboardEnabled = flag;
    repaint();
}

// The rules apply to characters entered from now on; text already in the field is not checked
// again here.
void kelTextField::setNumberEntry(const kelNumberEntry::Rules& rules) {
    numberEntry = 1;
    numberRules = rules;
}

// The character is judged against the text as it would be once the selection is gone, without
// touching the engine. With "12.50" and the first two characters selected, `after` becomes ".50"
// and `at` becomes 0.
kelNumberEntry::Refusal kelTextField::numberRefusal(char16_t c) const {
    if (numberEntry == 0) return kelNumberEntry::Refusal::None;
    kelString after = engine.text();
    int32_t at = std::clamp(engine.getCaret().column, 0, after.length());
    kelTextEngine::Position from, to;
    if (engine.hasSelection() && engine.selectedRange(from, to)) {
        // `to` is exclusive here: the character in that column is the first one kept.
        after = after.left(from.column) + after.substring(to.column, after.length() - to.column);
        at = from.column;
    }
    return kelNumberEntry::check(after, at, c, numberRules);
}

// Gives 1 when the value may stand and 0 when a required field holds nothing but blanks. The
// trimming works on a copy, so the blanks the user typed stay in the field.
int32_t kelTextField::validate() {
    validated = 1;
    if (isRequired() == 0) return 1;
    kelString trimmed = engine.text();
    trimmed.trim();
    if (!trimmed.isEmpty()) return 1;
    repaint();
    return 0;
}

// paint and mousePressed both ask this, so a click opens the keyboard under the same conditions
// that draw its button.
bool kelTextField::keyboardAvailable() const {
    return keyboardEnabled != 0 && getApplication().onScreenKeyboard != 0 && enabled != 0;
}

void kelTextField::valueChanged() {
    // A field that is in no window yet still reports its change. The window is marked first, so a
    // listener finds it already modified.
    if (kelWindow* window = getWindow()) window->setModified(1);
    notifyChange();
}

void kelTextField::notifyChange() {
    ChangeEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    // The event carries the real characters in password mode too; the echo matters for drawing.
    event.newText = engine.text();
    fireDataChangeEvent(event);
}

// ---- Selection and clipboard.

void kelTextField::getSelectedText(kelString& out) const {
    out = engine.getSelectedText();
}

// Reports no change itself. The callers do that afterwards, so replacing a selection by a typed
// character fires one ChangeEvent and not two.
int32_t kelTextField::deleteSelection() {
    if (engine.text().isEmpty() || !engine.hasSelection()) {
        engine.setSelecting(0);
        return 0;
    }
    engine.deleteSelection();
    // This column dates from the last paint, before the deletion, so it can lie past the end of
    // the text now.
    const int32_t lastVisible = engine.getLastVisible();
    if (engine.getCaret().column <= lastVisible) {
        // The view is scrolled as for a caret just after the last visible character.
        if (kelDrawable* g = getGraphics(this)) {
            setFieldFont(g);
            // With last visible 19 and 25 characters left, the view is fitted for index 20; with
            // 12 left it is fitted for 12, the end of the text.
            const int32_t index = std::min(lastVisible + 1, engine.text().length());
            engine.setFirstVisible(engine.firstVisibleFor(g, index, engine.getTextRect().width));
        }
    }
    repaint();
    return 1;
}

void kelTextField::copySelection() {
    if (getWindow() == nullptr) return;
    engine.copySelection();
}

void kelTextField::paste() {
    if (enabled == 0 || getWindow() == nullptr) return;
    kelString clip;
    // The clipboard is read before the selection is deleted, so an unreadable one leaves the text
    // as it was.
    if (kelTextEngine::readClipboard(clip) == 0) return;
    deleteSelection();
    engine.clampCaret();
    if (numberEntry != 0) {
        // Each character as if typed: an amount pasted as "$1,234.50" keeps its number.
        kelNumberEntry::Refusal first = kelNumberEntry::Refusal::None;
        // Each accepted character moves the caret, so the next one is checked against the text so
        // far: pasting "1.2" into an empty field that takes decimals checks the 2 against "1." at
        // column 2. A character that only lacks room has refusal None, so `first` stays None and
        // can still take a later refusal.
        for (int32_t i = 0; i < clip.length(); ++i) {
            const kelNumberEntry::Refusal refusal = numberRefusal(clip.charAt(i));
            if (refusal == kelNumberEntry::Refusal::None && engine.hasRoomFor(1))
                engine.insertCharacter(clip.charAt(i));
            else if (first == kelNumberEntry::Refusal::None)
                first = refusal;
        }
        engine.clampCaret();
        engine.requestScrollToCaret();
        repaint();
        valueChanged();
        kelNumberEntry::tell(*this, first, numberRules);
        return;
    }
    // The order matters: the paste may exceed the maximum length, the cut then shortens the text,
    // and the clamp brings back a caret left behind the cut. With a maximum of 10 and 5 characters
    // pasted after 8, the caret comes back from 13 to 10.
    engine.setCaret(engine.insertText(engine.pastable(clip)));
    engine.cutToMaxLength();
    engine.clampCaret();
    engine.requestScrollToCaret();
    repaint();
    valueChanged();
}

// ---- Editing keys.

void kelTextField::keyTyped(const KeyEvent& event) {
    if (enabled == 0) return;
    const char16_t c = event.character;
    if (event.ctrlDown != 0) {
        if (c == u'A' || c == u'a') {
            if (engine.text().isEmpty()) return;
            engine.selectEverything();
            engine.requestScrollToCaret();
            repaint();
            // The text has not changed, so listeners are told but the window is not marked as
            // modified, which valueChanged would do.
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
    // A refused character changes nothing, not even the selection.
    if (const kelNumberEntry::Refusal refusal = numberRefusal(c); refusal != kelNumberEntry::Refusal::None) {
        kelNumberEntry::tell(*this, refusal, numberRules);
        return;
    }
    // Kept to find out below whether deleteSelection removed anything; since a deletion shortens
    // the text, comparing without regard to case is enough.
    const kelString remembered = engine.text();
    deleteSelection();
    // Deleting need not make room, because setText does not cut to the maximum length. With a
    // maximum of 5, a text of 8 and 2 selected, 6 remain: the key is dropped, yet the deletion
    // must be reported.
    if (!engine.hasRoomFor(1)) {
        if (!remembered.equalsIgnoreCase(engine.text())) {
            repaint();
            valueChanged();
        }
        return;
    }
    engine.clampCaret();
    const int32_t at = engine.getCaret().column;
    // Taken before the insertion, which makes the text one longer.
    const bool atEnd = at == engine.text().length();
    engine.insertCharacter(c);
    if (at == 0) {
        // The view stays where it is.
    } else if (atEnd) {
        engine.requestScrollToCaret();
    } else if (engine.getCaret().column > engine.getLastVisible()) {
        // The character after the caret comes into view too.
        engine.requestScrollToCaret();
    }
    repaint();
    valueChanged();
}

void kelTextField::backspaceKeyPressed(const KeyEvent&) {
    if (enabled == 0 || engine.text().isEmpty()) return;
    // A selection uses up the whole key stroke; the character before it stays.
    if (deleteSelection() != 0) {
        valueChanged();
        return;
    }
    engine.clampCaret();
    if (engine.getCaret().column == 0) return;
    engine.deleteBefore();
    // With the view at column 0 nothing is hidden on the left. Otherwise the view is fitted again,
    // so that hidden characters can come back as the text shrinks.
    if (engine.getFirstVisible() > 0) engine.requestScrollToCaret();
    repaint();
    valueChanged();
}

void kelTextField::deleteKeyPressed(const KeyEvent&) {
    if (enabled == 0 || engine.text().isEmpty()) return;
    if (deleteSelection() != 0) {
        valueChanged();
        return;
    }
    const int32_t caret = engine.getCaret().column;
    if (caret < 0 || caret >= engine.text().length()) return;
    engine.deleteAfter();
    // Deleting the last character of a scrolled text would leave a gap on the right, so the view
    // steps back by one. With 8 characters, caret 7 and first visible 3, the text drops to 7
    // characters and the view starts at 2.
    if (caret >= engine.text().length() && engine.getFirstVisible() > 0)
        engine.setFirstVisible(engine.getFirstVisible() - 1);
    repaint();
    valueChanged();
}

void kelTextField::insertKeyPressed(const KeyEvent& event) {
    if (enabled == 0) return;
    // Ctrl+Insert copies and Shift+Insert pastes; with both held, Ctrl wins.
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
    event.firstText = engine.text();
    fireActionEvent(event);
}

// ---- Caret keys.

void kelTextField::leftKeyPressed(const KeyEvent& event) {
    if (engine.leftKey(event.shiftDown != 0, event.ctrlDown != 0) != 0) repaint();
}

void kelTextField::rightKeyPressed(const KeyEvent& event) {
    if (engine.rightKey(event.shiftDown != 0, event.ctrlDown != 0) != 0) repaint();
}

void kelTextField::homeKeyPressed(const KeyEvent& event) {
    if (engine.homeKey(event.shiftDown != 0) != 0) repaint();
}

void kelTextField::endKeyPressed(const KeyEvent& event) {
    if (engine.endKey(event.shiftDown != 0) != 0) repaint();
}

// ---- Focus.

void kelTextField::focusGained(const FocusEvent&) {
    // With everything selected, the first key typed after arriving replaces the old value.
    engine.selectEverything();
    engine.requestScrollToCaret();
    repaint();
}

void kelTextField::focusLost(const FocusEvent&) {
    // Without this a drag scroll could go on moving the caret after the focus has left.
    stopScrollTimers();
    engine.setSelecting(0);
    repaint();
}

// ---- Mouse.

void kelTextField::moveCaretToPoint(int32_t px, int32_t py) {
    // The point is only noted by the engine; the paint it sets off runs paintRun, which turns its
    // x into a column. The caret is therefore up to date when this returns, and callers may extend
    // the selection from it at once.
    engine.placeCaretAt(kelPoint(px, py), this);
    engine.clampCaret();
}

void kelTextField::stopScrollTimers() {
    leftTimer.stop();
    rightTimer.stop();
}

void kelTextField::openKeyboard() {
    kelKeyboardRequest request;
    request.kind = isPasswordMode() != 0 ? 15 : 1;
    // `text` is an inherited member, not the typed value, which lives in the engine.
    request.title = text;
    // The keyboard edits a copy, so any answer other than 1 leaves the field unchanged.
    kelString entered = engine.text();
    if (runOnScreenKeyboard(this, request, entered) != 1) return;
    engine.text() = entered;
    engine.clampCaret();
    repaint();
    valueChanged();
}

void kelTextField::mousePressed(const MouseEvent& event) {
    // Focus comes first because focusGained selects everything; the branches below then set the
    // caret or selection this click asks for.
    setFocus(this);
    if (keyboardAvailable() && keyboardRect.contains(event.x, event.y)) {
        openKeyboard();
        return;
    }
    if (event.shiftDown != 0) {
        // The anchor has to be fixed while the caret is still in its old place; afterwards the
        // caret moves and the selection stretches between the two.
        engine.anchorSelection();
        moveCaretToPoint(event.x, event.y);
        engine.followCaret();
    } else if (kelNumberEntry::isZeroDefault(engine.text())) {
        // A preset zero is there to be replaced: the click selects it, so that typing does.
        engine.selectEverything();
        engine.requestScrollToCaret();
    } else {
        moveCaretToPoint(event.x, event.y);
        engine.startSelectionAtCaret();
    }
    repaint();
}

void kelTextField::mouseMoved(const MouseEvent& event) {
    if (engine.isSelecting() == 0 || event.leftButtonDown == 0) {
        stopScrollTimers();
        repaint();
        return;
    }
    int32_t mx = 0, my = 0;
    getMousePosition(mx, my);
    const kelRect textRect = engine.getTextRect();
    // Outside the text the caret follows the pointer once, and the timer goes on from there: a
    // pointer held still sends no more moves.
    if (mx < textRect.x) {
        moveCaretToPoint(mx, my);
        engine.followCaret();
        leftTimer.start(this, 25, 0);
    } else if (mx > textRect.getRight()) {
        moveCaretToPoint(mx, my);
        engine.followCaret();
        rightTimer.start(this, 25, 0);
    } else {
        stopScrollTimers();
        moveCaretToPoint(mx, my);
        engine.followCaret();
    }
    repaint();
}

void kelTextField::onTimer(int64_t timerId) {
    // The button may be released where no mouseReleased reaches this field, so each tick checks
    // it.
    if (!leftButtonDown()) {
        if (timerId == leftScrollTimerId) leftTimer.stop();
        if (timerId == rightScrollTimerId) rightTimer.stop();
        repaint();
        return;
    }
    int32_t mx = 0, my = 0;
    getMousePosition(mx, my);
    const kelRect textRect = engine.getTextRect();
    // With the pointer back over the text, mouseMoved places the caret again and the timers would
    // only pull it away.
    if (mx >= textRect.x && mx <= textRect.getRight()) {
        stopScrollTimers();
        repaint();
        return;
    }
    engine.clampCaret();
    const int32_t caret = engine.getCaret().column;
    if (timerId == leftScrollTimerId) {
        // The first test stops this timer when the pointer has jumped past the other edge.
        // Otherwise each tick goes one column left: caret and first visible both at 5 become 4.
        if (mx >= textRect.x || caret == 0) {
            leftTimer.stop();
        } else {
            engine.setCaretColumn(caret - 1);
            if (caret - 1 < engine.getFirstVisible()) engine.setFirstVisible(caret - 1);
        }
    } else if (timerId == rightScrollTimerId) {
        if (mx <= textRect.getRight() || caret >= engine.text().length()) {
            rightTimer.stop();
        } else {
            engine.setCaretColumn(caret + 1);
            engine.requestScrollToCaret();
        }
    }
    engine.followCaret();
    repaint();
}

// The engine is left in its selecting state; mouseMoved knows a finished drag by the button being
// up.
void kelTextField::mouseReleased(const MouseEvent&) {
    stopScrollTimers();
    repaint();
}

void kelTextField::mouseDoubleClicked(const MouseEvent& event) {
    setFocus(this);
    engine.setSelecting(0);
    // An empty text never reaches paintRun, so there would be no column to find.
    if (!engine.text().isEmpty()) moveCaretToPoint(event.x, event.y);
    const int32_t length = engine.text().length();
    const int32_t caret = engine.getCaret().column;
    if (caret >= length) {
        engine.selectEverything();
        engine.setSelecting(length > 0 ? 1 : 0);
    } else {
        // What the user sees decides the run: a password is all '*'.
        int32_t start = 0, end = 0;
        // In "12 Main St" the word Main runs from start 3 to end 7, end being the column after it,
        // where the caret goes.
        engine.runAround(caret, kelString::isLetterOrDigit, start, end);
        engine.setSelecting(1);
        engine.setAnchor(kelTextEngine::Position{0, start});
        engine.setSelection(kelTextEngine::Position{0, start}, kelTextEngine::Position{0, end});
        engine.setCaretColumn(end);
        if (end > engine.getLastVisible()) engine.requestScrollToCaret();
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

int32_t kelTextField::paintRun(kelDrawable* g, const kelColor& fieldText) {
    const kelRect textRect = engine.getTextRect();
    const kelString shown = engine.shown();
    // paint calls this with a non-empty text only, so length - 1 is at least 0 and the clamps
    // below have valid bounds.
    const int32_t length = shown.length();
    // One request is answered per paint, and scrolling to the caret goes before a noted point.
    if (engine.isScrollToCaretRequested() != 0) {
        engine.clearScrollToCaret();
        engine.clampCaret();
        engine.setFirstVisible(engine.firstVisibleFor(g, engine.getCaret().column, textRect.width));
    } else if (engine.isCaretFromPointRequested() != 0) {
        engine.clearCaretFromPoint();
        engine.setFirstVisible(std::clamp(engine.getFirstVisible(), 0, length - 1));
        // A character is passed once its right edge lies right of the point.
        const int32_t reach = engine.getRequestedPoint().x - textRect.x + 2;
        engine.setCaretColumn(engine.indexReaching(g, engine.getFirstVisible(), reach));
    }
    // Needed without a request too: after setText has put 5 characters in place of a longer text,
    // a first visible column of 12 becomes 4.
    engine.setFirstVisible(std::clamp(engine.getFirstVisible(), 0, length - 1));
    engine.clampCaret();

    const int32_t first = engine.getFirstVisible();
    const int32_t caret = engine.getCaret().column;
    const int32_t count = engine.visibleCount(g, first, textRect.width);
    // Inclusive: first 3 and count 10 give 12. The key handlers compare the caret with it until
    // the next paint.
    engine.setLastVisible(first + count - 1);
    const kelString run = shown.substring(first, count);
    int32_t caretX = textRect.x;
    if (caret >= first && caret <= first + count) {
        caretX = textRect.x + engine.widthOf(g, first, caret - first);
    } else if (caret > first + count) {
        caretX = textRect.x + g->getTextWidth(run);
    }

    int32_t from = 0, to = 0;
    if (!engine.hasSelection() || !engine.visibleSelection(from, to)) {
        g->setTextColor(fieldText);
        g->drawText(run, textRect, 0, 1, 1);
        return caretX;
    }
    const int32_t lastVisible = engine.getLastVisible();
    // `from` and `to` are both inclusive. With columns 2 to 9 in view and 4 to 6 selected, the
    // pieces are 2, 3 and 3 characters long.
    const kelString before = shown.substring(first, from - first);
    const kelString selected = shown.substring(from, to - from + 1);
    const kelString after = shown.substring(to + 1, lastVisible - to);
    const int32_t wBefore = g->getTextWidth(before);
    const int32_t wSelected = g->getTextWidth(selected);
    const kelRect r1(textRect.x, textRect.y, wBefore, textRect.height);
    const kelRect r2(textRect.x + wBefore, textRect.y, wSelected, textRect.height);
    const kelRect r3(r2.x + wSelected, textRect.y, textRect.width - wBefore - wSelected, textRect.height);
    g->setTextColor(kelColor(0, 0, 0));
    if (!before.isEmpty()) g->drawText(before, r1, 0, 1, 1);
    g->fillRectWithColor(kelRect(r2.x, r2.y, r2.width + 1, r2.height + 1), kelDrawable::getHighlightColor());
    g->setTextColor(kelDrawable::getHighlightTextColor());
    g->drawText(selected, r2, 0, 1, 1);
    g->setTextColor(fieldText);
    if (!after.isEmpty()) g->drawText(after, r3, 0, 1, 1);
    // The caret stands at the end of the selection that the user is moving: on the left when it
    // was drawn leftwards.
    return engine.getCaret().column <= engine.getSelectionStart().column ? r2.x : r2.x + wSelected;
}

kelString kelTextField::getWholeTextAt(int32_t, int32_t) {
    // The echo is tested again because setPasswordMode may have been called since the paint that
    // set textCut.
    return textCut != 0 && engine.getEcho() == 0 ? engine.shown() : kelString();
}

void kelTextField::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    const bool warning = isRequired() != 0 && validated != 0 && engine.text().isEmpty();
    setFieldFont(g);
    if (warning) {
        g->fillRequiredFieldBackground(area);
    } else {
        g->fillFieldBackground(area, enabled);
    }

    const bool keyboard = keyboardAvailable();
    const int32_t right = area.getRight();
    // Without a button a 1 by 1 rectangle at the right edge keeps the next formula valid. With
    // area.x 0 and the right edge at 200, the text is 173 wide beside the button and 198 without
    // it.
    keyboardRect = keyboard ? kelRect(right - 25, area.y, 25, area.height) : kelRect(right, area.y, 1, 1);
    const kelRect textRect(area.x + 3, area.y + 2, keyboardRect.x - (area.x + 3) + 1, area.height - 4);
    engine.setTextRect(textRect);

    const kelColor fieldText = kelDrawable::getFieldTextColor(enabled);
    textCut =
        engine.getEcho() == 0 && !engine.text().isEmpty() && g->getTextWidth(engine.shown()) > textRect.width
            ? 1
            : 0;
    int32_t caretX = textRect.x;
    // A disabled field draws from its first character and skips paintRun, so pending requests and
    // the view are left as they are.
    if (enabled == 0) {
        g->setTextColor(fieldText);
        g->drawText(engine.shown(), textRect, alignment, 1, 1);
    } else if (engine.text().isEmpty()) {
        if (!placeholder.isEmpty()) {
            g->setTextColor(warning ? kelColor(0, 0, 0) : frameGrey);
            g->drawText(placeholder, textRect, 4, 1, 1);
        }
    } else {
        caretX = paintRun(g, fieldText);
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
        // Keeps the caret line inside the text area even when the measured run ends beyond it.
        const int32_t x = std::clamp(caretX, textRect.x, textRect.getRight());
        g->drawLineWithColor(x, textRect.y, x, textRect.getBottom(), fieldText);
    }
}
