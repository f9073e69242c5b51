/*
 * Edits and paints a one-line text that belongs to the caller, while the caret, selection and view
 * stay in an engine between calls. A Borrowed ties the caller's string to the engine for the
 * length of a call; inner methods such as typeHere, pasteHere and paintRun work on engine.text()
 * and must run within one. Typed and pasted characters alike go through insertCharacter, which
 * applies the rules of the current kind. Pointer positions and scroll requests are noted in the
 * engine and resolved by paint, where text widths can be measured.
 */
#include "gui/controls/kelTextFieldHelper.h"

#include <algorithm>

#include "compat/win32/Window.h"
#include "core/kelUtilities.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelDrawable.h"

namespace {

using Position = kelTextEngine::Position;

// Callers hand over no key event, so modifiers and the mouse button are read from the keyboard
// state; the high bit means down.
bool held(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

} // namespace

kelTextFieldHelper::kelTextFieldHelper() {
    engine.setLastVisible(0);
    // An end column of -1 lies before the start, so nothing is selected.
    engine.setSelection(Position(), Position{0, -1});
}

// ---- Kinds.

void kelTextFieldHelper::setMask(const kelString& maskText) {
    // The kind setters overwrite each other and the last call wins. A mask set earlier stays in
    // place when a number or email kind follows, so the mask alone does not tell the kind.
    kind = kindMask;
    mask = maskText;
}

void kelTextFieldHelper::setPhoneEntry() {
    kind = kindPhone;
    kelApplication::getPhoneMask(mask);
}

void kelTextFieldHelper::setDecimalPlaces(int32_t count) {
    kind = kindNumber;
    decimalPlaces = count;
}

void kelTextFieldHelper::setEmailEntry() {
    kind = kindEmail;
}

// Anything else in a mask is a literal, which typing and backspace step over.
bool kelTextFieldHelper::isPlaceholder(char16_t c) {
    return c == u'#' || c == u'*' || c == u'y' || c == u'm' || c == u'd';
}

// The mask with each place left open: "(###) ###-####" gives "(___) ___-____".
kelString kelTextFieldHelper::editForm() const {
    kelString form;
    for (int32_t i = 0; i < mask.length(); ++i)
        form.append(isPlaceholder(mask.charAt(i)) ? u'_' : mask.charAt(i));
    return form;
}

// ---- Caret keys.

int32_t kelTextFieldHelper::leftKeyPressed(kelString& text, kelComponent*) {
    Borrowed borrowed(engine, text);
    return engine.leftKey(held(VK_SHIFT), held(VK_CONTROL));
}

int32_t kelTextFieldHelper::rightKeyPressed(kelString& text, kelComponent*) {
    Borrowed borrowed(engine, text);
    return engine.rightKey(held(VK_SHIFT), held(VK_CONTROL));
}

int32_t kelTextFieldHelper::homeKeyPressed(kelString& text, kelComponent*) {
    Borrowed borrowed(engine, text);
    return engine.homeKey(held(VK_SHIFT));
}

int32_t kelTextFieldHelper::endKeyPressed(kelString& text, kelComponent*) {
    Borrowed borrowed(engine, text);
    const int32_t length = engine.text().length();
    // Must be taken before endKey moves the caret, so that End pressed at the end leaves the view
    // alone. With 10 characters and last visible 9 the request below is still made, because 10 >
    // 9.
    const bool atEnd = std::clamp(engine.getCaret().column, 0, length) == length;
    const int32_t answer = engine.endKey(held(VK_SHIFT));
    // The view fills from the right also when the last character is just in view.
    if (answer != 0 && !atEnd && length > engine.getLastVisible()) engine.requestScrollToCaret();
    return answer;
}

// ---- Editing.

bool kelTextFieldHelper::insertCharacter(char16_t c) {
    // Tells whether the character went in. A mask kind overwrites one cell and keeps the mask's
    // length; the other kinds insert and grow the text.
    kelString& text = engine.text();
    int32_t caret = engine.getCaret().column;
    if (isMaskKind()) {
        const int32_t maskLength = mask.length();
        caret = std::min(caret, maskLength);
        engine.setCaretColumn(caret);
        if (caret >= maskLength) {
            engine.endSelection();
            return false;
        }
        // The work is done on a copy that is stored only on success, so a refused character does
        // not alter the text, though the caret may have moved past literals.
        kelString copy = text;
        // A short text is filled up with the rest of the empty form: "(12" under "(###) ###-####"
        // gets "_) ___-____" added, which makes 14 characters.
        if (copy.length() < maskLength) {
            const kelString form = editForm();
            copy.append(form.substring(copy.length(), maskLength - copy.length()));
        }
        // Literals need not be typed: under "(###) ###-####" a caret at 4 moves over the bracket
        // and the blank to 6.
        while (caret < maskLength && !isPlaceholder(mask.charAt(caret)))
            ++caret;
        engine.setCaretColumn(caret);
        if (caret > engine.getLastVisible()) engine.requestScrollToCaret();
        // Reached when nothing but literals followed the caret.
        if (caret >= maskLength) {
            engine.endSelection();
            return false;
        }
        const char16_t slot = mask.charAt(caret);
        // A '*' place takes any character that gets this far, every other place a digit.
        if (slot != u'*' && !kelString::isDigit(c)) {
            engine.endSelection();
            return false;
        }
        copy.setCharAt(caret, c);
        // The caret may now stand on a literal; the next character skips it.
        engine.setCaretColumn(caret + 1);
        text = copy;
        engine.endSelection();
        return true;
    }

    // A character of the wrong class is refused before the caret is looked at.
    if (kind == kindNumber && !kelString::isDigit(c) && c != u'.') {
        refusal = kelNumberEntry::Refusal::NotANumber;
        return false;
    }
    // Refused without setting `refusal`, so an email field ignores the key and no notice is given.
    if (kind == kindEmail && !kelString::isLetterOrDigit(c) && c != u'_' && c != u'.' && c != u'@')
        return false;
    // A caret left of the view is brought to the first visible column, so the character goes in
    // where the user can see it: caret 0 with the view at 5 inserts at 5. The kind's rules then
    // need the caret read again.
    engine.setCaretColumn(std::max(caret, engine.getFirstVisible()));
    engine.clampCaret();
    caret = engine.getCaret().column;
    if (kind == kindNumber) {
        refusal = kelNumberEntry::check(text, caret, c, numberRules());
        if (refusal != kelNumberEntry::Refusal::None) return false;
    } else if (kind == kindEmail) {
        if (c == u'@' && text.indexOf(u"@", 0, true) >= 0) return false;
        // A dot may be neither first nor next to another dot. In "a.b" it is refused at caret 1,
        // where a dot follows, and at caret 2, where one precedes.
        if (c == u'.' && (caret == 0 || text.charAt(caret - 1) == u'.' || text.charAt(caret) == u'.'))
            return false;
    }
    engine.insertCharacter(c);
    if (engine.getCaret().column > engine.getLastVisible()) engine.requestScrollToCaret();
    engine.endSelection();
    return true;
}

int32_t kelTextFieldHelper::keyTyped(kelString& text, char16_t c, kelComponent* holder) {
    // The notice waits until typeCharacter has returned and its borrow has ended. The same call
    // sets lastAnswer, so it has to come before the return.
    const kelNumberEntry::Refusal told = typeCharacter(text, c);
    if (holder != nullptr) kelNumberEntry::tell(*holder, told, numberRules());
    return lastAnswer;
}

kelNumberEntry::Rules kelTextFieldHelper::numberRules() const {
    kelNumberEntry::Rules rules;
    rules.decimalPlaces = decimalPlaces;
    // Screens give a count of whole things (notes, coins, a sort order) no decimal places.
    rules.whole = decimalPlaces == 0;
    rules.maximum = numberMaximum;
    return rules;
}

kelNumberEntry::Refusal kelTextFieldHelper::typeCharacter(kelString& text, char16_t c) {
    Borrowed borrowed(engine, text);
    // insertCharacter writes this only for numbers, so without the reset an old refusal would be
    // told again for a later key.
    refusal = kelNumberEntry::Refusal::None;
    lastAnswer = typeHere(c);
    return refusal;
}

// Gives 1 for a key that was handled, even if insertCharacter turned the character down, and 0 for
// one that calls for nothing, such as Ctrl+A on an empty text.
int32_t kelTextFieldHelper::typeHere(char16_t c) {
    engine.clampCaret();
    if (!isInputCharacter(c)) return 0;
    const bool ctrl = held(VK_CONTROL);
    // Ctrl+A selects the whole text, as focus arrival does: the next key replaces it.
    if (ctrl && (c == u'A' || c == u'a')) {
        if (engine.text().isEmpty()) return 0;
        engine.setSelecting(0);
        engine.setWholeTextSelected(1);
        engine.setCaretColumn(engine.text().length());
        engine.requestScrollToCaret();
        return 1;
    }
    if (ctrl && (c == u'C' || c == u'c')) {
        engine.copyAll();
        return 0;
    }
    if (ctrl && (c == u'V' || c == u'v')) {
        pasteHere();
        // pasteHere has asked for a scroll to the caret; with the caret moved to 0 before the next
        // paint, the view is fitted to the start of the text.
        engine.setCaretColumn(0);
        return 1;
    }
    // The selection goes first, so the rules in insertCharacter judge the text without it.
    deleteSelected();
    insertCharacter(c);
    return 1;
}

void kelTextFieldHelper::deleteSelection(kelString& text) {
    Borrowed borrowed(engine, text);
    deleteSelected();
}

void kelTextFieldHelper::deleteSelected() {
    Position from, to;
    if (!engine.selectedRange(from, to)) return;
    // Removing characters would shift the later ones out of their places, so the cells are blanked
    // and the length stays. Literals in the range are blanked as well; formatForDisplay writes
    // them back at the next paint.
    if (isMaskKind()) {
        for (int32_t i = from.column; i < to.column; ++i)
            engine.text().setCharAt(i, u'_');
        engine.setCaret(from);
    } else {
        engine.removeRange(from, to);
    }
    // The caret now stands at `from`, which may be hidden on the left.
    if (from.column < engine.getFirstVisible()) engine.requestScrollToCaret();
    engine.endSelection();
}

int32_t kelTextFieldHelper::backspaceKeyPressed(kelString& text, kelComponent*) {
    Borrowed borrowed(engine, text);
    // A change of the characters counts, not only of the length: a mask keeps its length.
    const kelString before = engine.text();
    // Nothing stands before the caret, so all this key can do is remove a selection, and the
    // answer says whether it did.
    if (engine.getCaret().column == 0 || before.isEmpty()) {
        deleteSelected();
        engine.setCaretColumn(0);
        return engine.text().compareTo(before) != 0 ? 1 : 0;
    }
    engine.clampCaret();
    deleteSelected();
    // A removed selection uses up the key. If the text is still the same, the key goes on to the
    // single character before the caret.
    if (engine.text().compareTo(before) != 0) return 1;
    int32_t caret = engine.getCaret().column;
    if (!isMaskKind()) {
        if (caret > 0) {
            engine.deleteBefore();
            // Moves the view along with the caret, so that characters before it stay in sight.
            if (engine.getFirstVisible() > 0) engine.setFirstVisible(engine.getFirstVisible() - 1);
        }
    } else {
        caret = std::min(caret, mask.length());
        if (caret > 0) {
            --caret;
            // Steps back over literals to the previous place: under "(###) ###-####" a caret at 6
            // passes the blank and the bracket and stops at 3, where the cell is emptied.
            while (caret > 0 && !isPlaceholder(mask.charAt(caret)))
                --caret;
            // The loop can end at column 0 on a literal, and the text can be shorter than the
            // mask; in both cases no cell is emptied.
            if (isPlaceholder(mask.charAt(caret)) && caret < engine.text().length())
                engine.text().setCharAt(caret, u'_');
            if (engine.getFirstVisible() > 0) engine.setFirstVisible(engine.getFirstVisible() - 1);
        }
        engine.setCaretColumn(caret);
    }
    engine.endSelection();
    return 1;
}

int32_t kelTextFieldHelper::deleteKeyPressed(kelString& text, kelComponent*) {
    Borrowed borrowed(engine, text);
    const kelString before = engine.text();
    engine.clampCaret();
    deleteSelected();
    if (engine.text().compareTo(before) != 0) return 1;
    if (!isMaskKind()) {
        engine.deleteAfter();
    } else {
        // Without a selection to remove, Delete empties the whole mask rather than one cell, and
        // editing starts again at the left.
        engine.text() = editForm();
        engine.setCaretColumn(0);
        engine.setFirstVisible(0);
    }
    engine.endSelection();
    return 1;
}

int32_t kelTextFieldHelper::paste(kelString& text) {
    Borrowed borrowed(engine, text);
    return pasteHere();
}

int32_t kelTextFieldHelper::pasteHere() {
    kelString clip;
    // Leaves before anything is deleted, so an unreadable clipboard costs the user no text.
    if (kelTextEngine::readClipboard(clip) == 0) return 0;
    if (engine.isWholeTextSelected() != 0) deleteSelected();
    engine.clampCaret();
    // Pasted text passes the same acceptance as typed text, one character at a time.
    for (int32_t i = 0; i < clip.length(); ++i) {
        const char16_t c = clip.charAt(i);
        if (!isInputCharacter(c)) continue;
        // A refused character is left out and the rest goes on: "12-34" pasted into an empty
        // number field loses its dash and gives "1234", if the number rules allow that many
        // digits.
        insertCharacter(c);
    }
    engine.requestScrollToCaret();
    return 1;
}

int32_t kelTextFieldHelper::insertKeyPressed(kelString& text, kelComponent*) {
    Borrowed borrowed(engine, text);
    // Ctrl+Insert copies and Shift+Insert pastes, Ctrl winning when both are down. The answer is 1
    // in each case.
    if (held(VK_CONTROL)) {
        engine.copyAll();
    } else if (held(VK_SHIFT)) {
        pasteHere();
        engine.endSelection();
    }
    return 1;
}

// ---- Pointer.

bool kelTextFieldHelper::showsZeroDefault(const kelString& text) const {
    return kind == kindNumber && kelNumberEntry::isZeroDefault(text);
}

// A place is free when the text ends before it or holds neither a letter nor a digit there. For
// "(555) 1__-____" this is 7; a full mask gives its length.
int32_t kelTextFieldHelper::firstFreePlace(const kelString& text) const {
    for (int32_t i = 0; i < mask.length(); ++i)
        if (isPlaceholder(mask.charAt(i)) &&
            (i >= text.length() || !kelString::isLetterOrDigit(text.charAt(i))))
            return i;
    return mask.length();
}

int32_t kelTextFieldHelper::mousePressed(const kelPoint& point, kelString& text, kelComponent* holder) {
    // An amount's zero default is there to be replaced: the click selects it, so that typing does.
    if (showsZeroDefault(text) && !held(VK_SHIFT)) {
        // A point still waiting would make the next paint move the caret and collapse the
        // selection.
        engine.clearCaretFromPoint();
        // Keeps a small move of the pressed mouse from starting a drag that replaces the
        // selection, since mouseMoved does nothing unless selecting is on.
        engine.setSelecting(0);
        engine.setCaret(Position());
        engine.setWholeTextSelected(1);
        return 1;
    }
    engine.setSelecting(1);
    // Has to be cleared before placeCaretAt: while the flag is set, paintRun spreads the selection
    // over the whole text again.
    engine.setWholeTextSelected(0);
    // The column is found by paint, which borrows the text itself, so there is no Borrowed here.
    // The calls below need the caret in its new place.
    engine.placeCaretAt(point, holder);
    if (held(VK_SHIFT)) {
        engine.followCaret();
    } else {
        engine.startSelectionAtCaret();
    }
    return 1;
}

int32_t kelTextFieldHelper::mouseMoved(const kelPoint& point, kelString&, kelComponent* holder) {
    // A button released outside shows up here as not held, so later moves leave the selection
    // alone.
    if (engine.isSelecting() == 0 || !held(VK_LBUTTON)) return 0;
    engine.placeCaretAt(point, holder);
    engine.followCaret();
    return 1;
}

int32_t kelTextFieldHelper::rightMousePressed(const kelPoint& screenPoint, kelString& text,
                                              kelComponent* holder) {
    kelContextMenu menu;
    menu.addItem(kelString(u"Copy"), copyCommand);
    menu.addItem(kelString(u"Paste"), pasteCommand);
    menu.addItem(kelString(u"Cut"), cutCommand);
    const int32_t chosen =
        menu.show(screenPoint.x, screenPoint.y, holder != nullptr ? holder->getWindow() : nullptr);
    // Borrowing starts once the menu has closed; a paint while it is open makes its own borrow.
    Borrowed borrowed(engine, text);
    if (chosen == copyCommand) {
        engine.copyAll();
        return 1;
    }
    if (chosen == pasteCommand) {
        kelString clip;
        // An empty clipboard leaves the text as it is rather than wiping it.
        if (kelTextEngine::readClipboard(clip) == 0) return 0;
        // The menu's paste replaces the whole text. For a mask kind, the first accepted character
        // fills the emptied text up from editForm.
        engine.text() = kelString();
        engine.setCaretColumn(0);
        engine.setFirstVisible(0);
        engine.endSelection();
        pasteHere();
        engine.clampCaret();
        engine.setSelecting(0);
        engine.setSelection(Position(), Position{0, -1});
        return 1;
    }
    if (chosen == cutCommand) {
        engine.copyAll();
        engine.text() = kelString();
        engine.setCaretColumn(0);
        engine.setFirstVisible(0);
        // Matches what paintRun works out for an empty text: first 0 plus count 0 minus 1.
        engine.setLastVisible(-1);
        engine.setSelecting(0);
        engine.setSelection(Position(), Position{0, -1});
        return 1;
    }
    return 0;
}

// ---- Focus.

void kelTextFieldHelper::focusGained() {
    // Requests left from an earlier visit would otherwise move the caret or the view at the first
    // paint.
    engine.clearScrollToCaret();
    engine.clearCaretFromPoint();
    engine.setSelecting(0);
    engine.setCaret(Position());
    engine.setFirstVisible(0);
    engine.setLastVisible(0);
    engine.setAnchor(Position());
    engine.setSelection(Position(), Position{0, -1});
    // A flag instead of a range, as the text and its length are not known here; paintRun turns it
    // into columns 0 to length.
    engine.setWholeTextSelected(1);
}

void kelTextFieldHelper::focusLost() {
    // The same reset serves for leaving, but it sets the whole-text flag, so that has to be
    // cleared after it.
    focusGained();
    engine.setWholeTextSelected(0);
}

// ---- Value and layout.

kelString kelTextFieldHelper::valueOf(const kelString& text) const {
    if (mask.isEmpty()) return text;
    // Phone and date values keep digits only, so "(555) 123-4567" gives "5551234567"; a plain mask
    // keeps letters too. Other kinds give the text unchanged.
    const bool digitsOnly = kind == kindPhone || kind == kindDate;
    if (!digitsOnly && kind != kindMask) return text;
    kelString value;
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (digitsOnly ? kelString::isDigit(c) : kelString::isLetterOrDigit(c)) value.append(c);
    }
    return value;
}

// Changes the caller's text as well: it is left as the bare value until formatForDisplay lays it
// out again.
kelString kelTextFieldHelper::getValue(kelString& text) {
    const kelString value = valueOf(text);
    text = value;
    return value;
}

void kelTextFieldHelper::formatForDisplay(kelString& text) {
    if (!isMaskKind()) return;
    if (mask.isEmpty()) {
        text = kelString();
        return;
    }
    const int32_t maskLength = mask.length();
    // A text of full length gets its literals rewritten in place, and if every place holds a digit
    // it is finished. This also repairs literals that deleteSelected blanked.
    if (text.length() == maskLength) {
        bool complete = true;
        for (int32_t i = 0; i < maskLength; ++i) {
            const char16_t m = mask.charAt(i);
            if (!isPlaceholder(m)) {
                text.setCharAt(i, m);
            } else if (!kelString::isDigit(text.charAt(i))) {
                complete = false;
            }
        }
        if (complete) return;
    }
    // An incomplete text is taken apart and laid out from the left, which closes gaps: under the
    // plain mask "###-##", "1_3-4_" has the value "134" and becomes "134-" with two blanks after
    // it.
    const kelString value = getValue(text);
    kelString laid;
    int32_t next = 0;
    const bool phone = kind == kindPhone;
    for (int32_t i = 0; i < maskLength; ++i) {
        const char16_t m = mask.charAt(i);
        const bool more = next < value.length();
        if (m == u'#') {
            laid.append(more ? value.charAt(next++) : u' ');
        } else if (m == u'*') {
            if (phone) {
                laid.append(m);
            } else {
                laid.append(more ? value.charAt(next++) : u'_');
            }
        } else if (m == u'y' || m == u'm' || m == u'd') {
            if (phone) {
                laid.append(more ? value.charAt(next++) : u'0');
            } else {
                laid.append(m);
            }
        } else {
            laid.append(m);
        }
    }
    text = laid;
}

kelString kelTextFieldHelper::laidOut(const kelString& text) {
    const kelString value = valueOf(text);
    if (!isMaskKind() || value.isEmpty()) return value;
    int32_t places = 0;
    for (int32_t i = 0; i < mask.length(); ++i)
        if (isPlaceholder(mask.charAt(i))) ++places;
    // Only a value that fills every place is laid out: under "###-##", "12345" gives "123-45" but
    // "123" comes back as it is.
    if (value.length() != places) return value;
    kelString laid = value;
    formatForDisplay(laid);
    return laid;
}

// ---- Paint.

int32_t kelTextFieldHelper::indexAtPointer(kelDrawable* g) {
    const int32_t length = engine.text().length();
    if (length == 0) return 0;
    const int32_t firstVisible = engine.getFirstVisible();
    // The view may be left over from a longer text; a column outside this one counts as 0, as it
    // does in paintRun.
    const int32_t first = (firstVisible < 0 || firstVisible >= length) ? 0 : firstVisible;
    // A character is taken once its right edge reaches the pointer.
    return engine.indexReaching(g, first, engine.getRequestedPoint().x - engine.getTextRect().x);
}

int32_t kelTextFieldHelper::firstVisibleForCaret(kelDrawable* g, const kelRect& inner) {
    engine.clampCaret();
    return engine.firstVisibleFor(g, engine.getCaret().column, inner.width);
}

void kelTextFieldHelper::paint(kelDrawable* g, const kelRect& area, kelString& text, int32_t focused,
                               kelComponent* holder) {
    if (g == nullptr) return;
    const kelColor remembered = g->getTextColor();
    // Works on the caller's own string and before it is borrowed, so painting can change the text
    // of a mask kind.
    formatForDisplay(text);
    const kelRect inner(area.x + 2, area.y + 1, area.width - 4, area.height - 2);
    if (focused != 0) {
        Borrowed borrowed(engine, text);
        // indexAtPointer measures from the left edge of this rectangle, so it must be set first.
        engine.setTextRect(inner);
        if (engine.isCaretFromPointRequested() != 0) {
            int32_t index = indexAtPointer(g);
            // Past the typed part of a mask a digit would find no place: the caret waits at the first
            // free one, where the next digit goes.
            if (isMaskKind()) index = std::min(index, firstFreePlace(engine.text()));
            engine.setCaretColumn(index);
            // An empty selection at the new caret; the mouse handler that asked for the point then
            // stretches or restarts it.
            engine.setSelection(Position{0, index}, Position{0, index});
        } else if (engine.isScrollToCaretRequested() != 0) {
            engine.setFirstVisible(firstVisibleForCaret(g, inner));
        }
        g->setTextColor(remembered);
        paintRun(g, inner, focused, holder);
        // Both requests are dropped together, so a scroll request that came with a pointer
        // position is not carried over to the next paint.
        engine.clearCaretFromPoint();
        engine.clearScrollToCaret();
    } else {
        // Without focus the text is drawn from its first character and the engine's caret and view
        // play no part.
        g->drawText(text, inner, 0, 1, 1);
    }
    g->setTextColor(holder != nullptr ? holder->getForegroundColor() : remembered);
}

// Paints the run alone, without laying out a mask or answering requests, and gives the last
// visible column.
int32_t kelTextFieldHelper::paintText(kelDrawable* g, const kelRect& r, kelString& text, int32_t focused,
                                      kelComponent* holder) {
    Borrowed borrowed(engine, text);
    return paintRun(g, r, focused, holder);
}

int32_t kelTextFieldHelper::paintRun(kelDrawable* g, const kelRect& r, int32_t focused,
                                     kelComponent* holder) {
    engine.setTextRect(r);
    const kelString& text = engine.text();
    const int32_t length = text.length();
    if (engine.getFirstVisible() < 0 || engine.getFirstVisible() >= length) engine.setFirstVisible(0);
    engine.clampCaret();
    // Read before the selection is drawn, which changes the text colour.
    const kelColor caretColour = g->getTextColor();

    const int32_t first = engine.getFirstVisible();
    const int32_t caret = engine.getCaret().column;
    const int32_t count = engine.visibleCount(g, first, r.width);
    int32_t caretX = r.x;
    if (caret >= first && caret <= first + count) caretX = r.x + engine.widthOf(g, first, caret - first);
    const kelString visible = text.substring(first, count);
    // The whole run is drawn first; a selection is then painted over it.
    g->drawText(visible, r, 0, 1, 1);
    const int32_t lastVisible = first + count - 1;
    engine.setLastVisible(lastVisible);

    if (focused != 0) {
        const bool whole = engine.isWholeTextSelected() != 0;
        // Done at each paint because the flag carries no length and the text may have changed
        // since it was set.
        if (whole && length > 0) engine.setSelection(Position(), Position{0, length});
        if (whole || engine.hasSelection()) {
            const int32_t enabled = holder != nullptr ? holder->isEnabled() : 1;
            const kelColor fieldText = kelDrawable::getFieldTextColor(enabled);
            int32_t from = 0, to = 0;
            if (engine.visibleSelection(from, to)) {
                const kelString before = text.substring(first, from - first);
                const kelString chosen = text.substring(from, to - from + 1);
                const kelString after = text.substring(to + 1, lastVisible - to);
                const int32_t wB = g->getTextWidth(before);
                const int32_t wV = g->getTextWidth(visible);
                const int32_t wA = g->getTextWidth(after);
                const kelRect r1(r.x, r.y, wB, r.height);
                // The middle width is what the other two leave over, so the three pieces together
                // are exactly as wide as the run: 80 in all, 24 before and 16 after leave 40.
                const kelRect r2(r1.x + wB, r.y, wV - wA - wB, r.height);
                const kelRect r3(r2.x + r2.width, r.y, wA, r.height);
                g->setTextColor(fieldText);
                if (!before.isEmpty()) g->drawText(before, r1, 0, 1, 1);
                if (!after.isEmpty()) g->drawText(after, r3, 0, 1, 1);
                g->fillRectWithColor(kelRect(r2.x, r2.y, r2.width + 1, r2.height + 1),
                                     kelDrawable::getHighlightColor());
                g->setTextColor(kelDrawable::getHighlightTextColor());
                g->drawText(chosen, r2, 0, 1, 1);
                // The caret stands at the edge the user is moving, left when the selection was
                // drawn leftwards.
                caretX = caret <= engine.getSelectionStart().column ? r2.x : r2.getRight();
            } else {
                // The selection lies outside the visible part, or the text is empty, so the run is
                // drawn again in the field's colour without a highlight.
                g->setTextColor(fieldText);
                g->drawText(visible, r, 0, 1, 1);
            }
        }
    }

    // Both must agree: the caller paints this text as the focused one and the component really has
    // the focus. Without a holder no caret is drawn.
    if (holder != nullptr && holder->hasFocus() && focused != 0) {
        const int32_t x = length == 0 ? caretX + 1 : caretX;
        g->drawLineWithColor(x, r.y, x, r.getBottom() + 1, caretColour);
    }
    return lastVisible;
}
