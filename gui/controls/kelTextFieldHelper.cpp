#include "gui/controls/kelTextFieldHelper.h"

#include <algorithm>

#include "compat/win32/Window.h"
#include "core/kelUtilities.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/controls/kelTextWords.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelDrawable.h"

namespace {

bool held(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

kelString piece(const kelString& text, int32_t start, int32_t count) {
    if (count <= 0) return kelString();
    return text.substring(start, count);
}

} // namespace

// ---- Kinds.

void kelTextFieldHelper::setMask(const kelString& maskText) {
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

bool kelTextFieldHelper::isPlaceholder(char16_t c) {
    return c == u'#' || c == u'*' || c == u'y' || c == u'm' || c == u'd';
}

kelString kelTextFieldHelper::editForm() const {
    kelString form;
    for (int32_t i = 0; i < mask.length(); ++i)
        form.append(isPlaceholder(mask.charAt(i)) ? u'_' : mask.charAt(i));
    return form;
}

void kelTextFieldHelper::clampCaret(const kelString& text) {
    caret = std::clamp(caret, 0, text.length());
}

void kelTextFieldHelper::clearFlags() {
    selecting = 0;
    selectAll = 0;
}

void kelTextFieldHelper::anchorSelection() {
    if (selecting != 0) return;
    selecting = 1;
    anchor = caret;
}

int32_t kelTextFieldHelper::leaveEdge(bool shift) {
    if (shift || (selecting == 0 && selectAll == 0)) return 0;
    clearFlags();
    return 1;
}

// ---- Caret keys.

int32_t kelTextFieldHelper::leftKeyPressed(kelString& text, kelComponent*) {
    if (text.isEmpty()) return 0;
    clampCaret(text);
    const bool shift = held(VK_SHIFT);
    if (caret == 0) {
        return leaveEdge(shift);
    }
    if (held(VK_CONTROL)) {
        caret = kelTextWords::previousWordStart(text, caret);
        selecting = 0;
    } else if (shift) {
        anchorSelection();
        --caret;
        selStart = std::min(caret, anchor);
        selEnd = std::max(caret, anchor);
    } else {
        --caret;
        selecting = 0;
    }
    if (caret < firstVisible) firstVisible = caret;
    selectAll = 0;
    return 1;
}

int32_t kelTextFieldHelper::rightKeyPressed(kelString& text, kelComponent*) {
    if (text.isEmpty()) return 0;
    clampCaret(text);
    const bool shift = held(VK_SHIFT);
    const int32_t length = text.length();
    if (caret == length) {
        return leaveEdge(shift);
    }
    if (held(VK_CONTROL)) {
        caret = kelTextWords::nextWordEnd(text, caret);
        selecting = 0;
    } else if (shift) {
        anchorSelection();
        ++caret;
        selStart = std::min(caret, anchor);
        selEnd = std::max(caret, anchor);
    } else {
        ++caret;
        selecting = 0;
    }
    if (caret > lastVisible) scrollToCaret = 1;
    selectAll = 0;
    return 1;
}

int32_t kelTextFieldHelper::homeKeyPressed(kelString& text, kelComponent*) {
    if (text.isEmpty()) return 0;
    clampCaret(text);
    const bool shift = held(VK_SHIFT);
    if (caret == 0) {
        return leaveEdge(shift);
    }
    if (shift) {
        anchorSelection();
        selStart = 0;
        selEnd = anchor;
    } else {
        selecting = 0;
    }
    caret = 0;
    selectAll = 0;
    firstVisible = 0;
    return 1;
}

int32_t kelTextFieldHelper::endKeyPressed(kelString& text, kelComponent*) {
    if (text.isEmpty()) return 0;
    clampCaret(text);
    const bool shift = held(VK_SHIFT);
    const int32_t length = text.length();
    if (caret == length) {
        return leaveEdge(shift);
    }
    if (shift) {
        anchorSelection();
        selStart = anchor;
        selEnd = length;
    } else {
        selecting = 0;
    }
    caret = length;
    if (length > lastVisible) scrollToCaret = 1;
    selectAll = 0;
    return 1;
}

// ---- Editing.

bool kelTextFieldHelper::insertCharacter(kelString& text, char16_t c) {
    if (isMaskKind()) {
        kelString copy = text;
        const int32_t maskLength = mask.length();
        caret = std::min(caret, maskLength);
        if (caret >= maskLength) {
            clearFlags();
            return false;
        }
        if (copy.length() < maskLength) {
            const kelString form = editForm();
            copy.append(form.substring(copy.length(), maskLength - copy.length()));
        }
        while (caret < maskLength && !isPlaceholder(mask.charAt(caret)))
            ++caret;
        if (caret > lastVisible) scrollToCaret = 1;
        if (caret >= maskLength) {
            clearFlags();
            return false;
        }
        const char16_t slot = mask.charAt(caret);
        if (slot != u'*' && !kelString::isDigit(c)) {
            clearFlags();
            return false;
        }
        copy.setCharAt(caret, c);
        ++caret;
        text = copy;
        clearFlags();
        return true;
    }

    if (kind == kindNumber) {
        if (!kelString::isDigit(c) && c != u'.') return false;
        caret = std::max(caret, firstVisible);
        clampCaret(text);
        const int32_t point = text.indexOf(u".", 0, true);
        if (c == u'.' && point >= 0) return false;
        if (c != u'.' && point >= 0 && point < caret) {
            const int32_t decimals = text.length() - point - 1;
            if (decimals >= 1 && decimals >= decimalPlaces) return false;
        }
    } else if (kind == kindEmail) {
        if (!kelString::isLetterOrDigit(c) && c != u'_' && c != u'.' && c != u'@') return false;
        caret = std::max(caret, firstVisible);
        clampCaret(text);
        if (c == u'@' && text.indexOf(u"@", 0, true) >= 0) return false;
        if (c == u'.' && (caret == 0 || text.charAt(caret - 1) == u'.' || text.charAt(caret) == u'.'))
            return false;
    } else {
        caret = std::max(caret, firstVisible);
        clampCaret(text);
    }
    text.insert(caret, c);
    ++caret;
    if (caret > lastVisible) scrollToCaret = 1;
    clearFlags();
    return true;
}

int32_t kelTextFieldHelper::keyTyped(kelString& text, char16_t c, kelComponent*) {
    clampCaret(text);
    if (!isInputCharacter(c)) return 0;
    const bool ctrl = held(VK_CONTROL);
    if (ctrl && (c == u'C' || c == u'c')) {
        if (!text.isEmpty()) copyToClipboard(text);
        return 0;
    }
    if (ctrl && (c == u'V' || c == u'v')) {
        paste(text);
        caret = 0;
        return 1;
    }
    deleteSelection(text);
    insertCharacter(text, c);
    return 1;
}

void kelTextFieldHelper::deleteSelection(kelString& text) {
    int32_t start = 0;
    int32_t end = 0;
    if (selectAll != 0) {
        end = text.length();
    } else if (selecting != 0 && selEnd > selStart) {
        start = std::max(selStart, 0);
        end = selEnd;
    } else {
        return;
    }
    end = std::min(end, text.length());
    start = std::min(start, end);
    if (isMaskKind()) {
        for (int32_t i = start; i < end; ++i)
            text.setCharAt(i, u'_');
    } else {
        kelString rest = text.left(start);
        rest.append(text.substring(end, text.length() - end));
        text = rest;
    }
    caret = start;
    if (caret < firstVisible) scrollToCaret = 1;
    clearFlags();
}

int32_t kelTextFieldHelper::backspaceKeyPressed(kelString& text, kelComponent*) {
    // A change of the characters counts, not only of the length: a mask keeps its length.
    const kelString before = text;
    if (caret == 0 || text.isEmpty()) {
        deleteSelection(text);
        caret = 0;
        return text.compareTo(before) != 0 ? 1 : 0;
    }
    clampCaret(text);
    deleteSelection(text);
    if (text.compareTo(before) != 0) return 1;
    if (!isMaskKind()) {
        if (caret > 0) {
            text.deleteCharAt(caret - 1);
            --caret;
            if (firstVisible > 0) --firstVisible;
        }
    } else {
        caret = std::min(caret, mask.length());
        if (caret > 0) {
            --caret;
            while (caret > 0 && !isPlaceholder(mask.charAt(caret)))
                --caret;
            if (isPlaceholder(mask.charAt(caret)) && caret < text.length()) text.setCharAt(caret, u'_');
            if (firstVisible > 0) --firstVisible;
        }
    }
    clearFlags();
    return 1;
}

int32_t kelTextFieldHelper::deleteKeyPressed(kelString& text, kelComponent*) {
    const kelString before = text;
    clampCaret(text);
    deleteSelection(text);
    if (text.compareTo(before) != 0) return 1;
    if (!isMaskKind()) {
        if (caret < text.length()) text.deleteCharAt(caret);
    } else {
        text = editForm();
        caret = 0;
        firstVisible = 0;
    }
    clearFlags();
    return 1;
}

int32_t kelTextFieldHelper::paste(kelString& text) {
    kelString clip;
    if (!pasteFromClipboard(clip) || clip.isEmpty()) return 0;
    if (selectAll != 0) deleteSelection(text);
    clampCaret(text);
    // Pasted text passes the same acceptance as typed text, one character at a time.
    for (int32_t i = 0; i < clip.length(); ++i) {
        const char16_t c = clip.charAt(i);
        if (!isInputCharacter(c)) continue;
        insertCharacter(text, c);
    }
    scrollToCaret = 1;
    return 1;
}

int32_t kelTextFieldHelper::insertKeyPressed(kelString& text, kelComponent*) {
    if (held(VK_CONTROL)) {
        if (!text.isEmpty()) copyToClipboard(text);
    } else if (held(VK_SHIFT)) {
        paste(text);
        clearFlags();
    }
    return 1;
}

// ---- Pointer.

int32_t kelTextFieldHelper::mousePressed(const kelPoint& point, kelString&, kelComponent* holder) {
    pointer = point;
    placeCaretAtPointer = 1;
    selecting = 1;
    selectAll = 0;
    if (holder != nullptr) holder->repaint();
    placeCaretAtPointer = 0;
    if (held(VK_SHIFT)) {
        selStart = std::min(anchor, caret);
        selEnd = std::max(anchor, caret);
    } else {
        selStart = caret;
        selEnd = caret;
        anchor = caret;
    }
    return 1;
}

int32_t kelTextFieldHelper::mouseMoved(const kelPoint& point, kelString&, kelComponent* holder) {
    if (selecting == 0 || !held(VK_LBUTTON)) return 0;
    pointer = point;
    placeCaretAtPointer = 1;
    if (holder != nullptr) holder->repaint();
    placeCaretAtPointer = 0;
    selStart = std::min(caret, anchor);
    selEnd = std::max(caret, anchor);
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
    if (chosen == copyCommand) {
        if (!text.isEmpty()) copyToClipboard(text);
        return 1;
    }
    if (chosen == pasteCommand) {
        kelString clip;
        // An empty clipboard leaves the text as it is rather than wiping it.
        if (!pasteFromClipboard(clip) || clip.isEmpty()) return 0;
        text = kelString();
        caret = 0;
        firstVisible = 0;
        selectAll = 0;
        selecting = 0;
        paste(text);
        caret = std::clamp(caret, 0, text.length());
        selecting = 0;
        selStart = 0;
        selEnd = -1;
        return 1;
    }
    if (chosen == cutCommand) {
        if (!text.isEmpty()) copyToClipboard(text);
        text = kelString();
        caret = 0;
        firstVisible = 0;
        lastVisible = -1;
        selecting = 0;
        selStart = 0;
        selEnd = -1;
        return 1;
    }
    return 0;
}

// ---- Focus.

void kelTextFieldHelper::focusGained() {
    scrollToCaret = 0;
    placeCaretAtPointer = 0;
    selecting = 0;
    caret = 0;
    firstVisible = 0;
    lastVisible = 0;
    selStart = 0;
    anchor = 0;
    selEnd = -1;
    selectAll = 1;
}

void kelTextFieldHelper::focusLost() {
    focusGained();
    selectAll = 0;
}

// ---- Value and layout.

kelString kelTextFieldHelper::valueOf(const kelString& text) const {
    if (mask.isEmpty()) return text;
    const bool digitsOnly = kind == kindPhone || kind == kindDate;
    if (!digitsOnly && kind != kindMask) return text;
    kelString value;
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (digitsOnly ? kelString::isDigit(c) : kelString::isLetterOrDigit(c)) value.append(c);
    }
    return value;
}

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

// ---- Paint.

int32_t kelTextFieldHelper::indexAtPointer(kelDrawable* g, const kelString& text) {
    const int32_t length = text.length();
    if (length == 0) return 0;
    const int32_t first = (firstVisible < 0 || firstVisible >= length) ? 0 : firstVisible;
    for (int32_t i = first; i < length; ++i) {
        if (textArea.x + g->getTextWidth(piece(text, first, i - first + 1)) >= pointer.x) return i;
    }
    return length;
}

int32_t kelTextFieldHelper::firstVisibleForCaret(kelDrawable* g, const kelString& text,
                                                 const kelRect& inner) {
    clampCaret(text);
    const int32_t length = text.length();
    int32_t start = caret < length ? caret : length - 1;
    if (start < 0) return 0;
    int32_t first = start;
    for (int32_t i = start - 1; i >= 0; --i) {
        if (g->getTextWidth(piece(text, i, start - i + 1)) > inner.width) break;
        first = i;
    }
    return first;
}

void kelTextFieldHelper::paint(kelDrawable* g, const kelRect& area, kelString& text, int32_t focused,
                               kelComponent* holder) {
    if (g == nullptr) return;
    const kelColor remembered = g->getTextColor();
    formatForDisplay(text);
    const kelRect inner(area.x + 2, area.y + 1, area.width - 4, area.height - 2);
    if (focused != 0) {
        textArea = inner;
        if (placeCaretAtPointer != 0) {
            caret = indexAtPointer(g, text);
            selStart = caret;
            selEnd = caret;
        } else if (scrollToCaret != 0) {
            firstVisible = firstVisibleForCaret(g, text, inner);
        }
        g->setTextColor(remembered);
        paintText(g, inner, text, focused, holder);
        placeCaretAtPointer = 0;
        scrollToCaret = 0;
    } else {
        g->drawText(text, inner, 0, 1, 1);
    }
    g->setTextColor(holder != nullptr ? holder->getForegroundColor() : remembered);
}

int32_t kelTextFieldHelper::paintText(kelDrawable* g, const kelRect& r, kelString& text, int32_t focused,
                                      kelComponent* holder) {
    textArea = r;
    const int32_t length = text.length();
    if (firstVisible < 0 || firstVisible >= length) firstVisible = 0;
    clampCaret(text);
    const kelColor caretColour = g->getTextColor();

    int32_t count = 0;
    while (firstVisible + count < length && g->getTextWidth(piece(text, firstVisible, count + 1)) <= r.width)
        ++count;
    int32_t caretX = r.x;
    if (caret >= firstVisible && caret <= firstVisible + count)
        caretX = r.x + g->getTextWidth(piece(text, firstVisible, caret - firstVisible));
    const kelString visible = piece(text, firstVisible, count);
    g->drawText(visible, r, 0, 1, 1);
    lastVisible = firstVisible + count - 1;

    if (focused != 0) {
        if (selectAll != 0 && length > 0) {
            selStart = 0;
            selEnd = length;
        }
        if (selectAll != 0 || (selecting != 0 && selEnd > selStart)) {
            const int32_t enabled = holder != nullptr ? holder->isEnabled() : 1;
            const kelColor fieldText = kelDrawable::getFieldTextColor(enabled);
            const int32_t from = std::max(selStart, firstVisible);
            const int32_t to = std::min(selEnd - 1, lastVisible);
            if (to >= from) {
                const kelString before = piece(text, firstVisible, from - firstVisible);
                const kelString chosen = piece(text, from, to - from + 1);
                const kelString after = piece(text, to + 1, lastVisible - to);
                const int32_t wB = g->getTextWidth(before);
                const int32_t wV = g->getTextWidth(visible);
                const int32_t wA = g->getTextWidth(after);
                const kelRect r1(r.x, r.y, wB, r.height);
                const kelRect r2(r1.x + wB, r.y, wV - wA - wB, r.height);
                const kelRect r3(r2.x + r2.width, r.y, wA, r.height);
                g->setTextColor(fieldText);
                if (!before.isEmpty()) g->drawText(before, r1, 0, 1, 1);
                if (!after.isEmpty()) g->drawText(after, r3, 0, 1, 1);
                g->fillRectWithColor(kelRect(r2.x, r2.y, r2.width + 1, r2.height + 1),
                                     kelDrawable::getHighlightColor());
                g->setTextColor(kelDrawable::getHighlightTextColor());
                g->drawText(chosen, r2, 0, 1, 1);
                caretX = caret <= selStart ? r2.x : r2.getRight();
            } else {
                g->setTextColor(fieldText);
                g->drawText(visible, r, 0, 1, 1);
            }
        }
    }

    if (holder != nullptr && holder->hasFocus() && focused != 0) {
        const int32_t x = length == 0 ? caretX + 1 : caretX;
        g->drawLineWithColor(x, r.y, x, r.getBottom() + 1, caretColour);
    }
    return lastVisible;
}
