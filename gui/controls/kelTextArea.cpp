#include "gui/controls/kelTextArea.h"

#include <algorithm>

#include "gui/controls/kelContextMenu.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelWindow.h"

namespace {

using Position = kelTextArea::Position;

bool isBlank(char16_t c) {
    return c == u' ';
}

bool isNonBlank(char16_t c) {
    return !isBlank(c);
}

} // namespace

kelTextArea::kelTextArea() {
    componentClassName = className();
    engine.setMultiLine(1);
    leftTimer.setId(leftTimerId);
    rightTimer.setId(rightTimerId);
    upTimer.setId(upTimerId);
    downTimer.setId(downTimerId);
}

kelTextArea::~kelTextArea() {
    stopTimers();
}

// ---- Text.

void kelTextArea::setText(const kelString& value) {
    engine.setText(value);
    engine.setSelecting(0);
    engine.setFirstVisibleLine(0);
    engine.setLastVisibleLine(-1);
    engine.setCaret(Position());
    engine.setFirstVisible(0);
    validated = 0;
    repaint();
}

void kelTextArea::getText(kelString& out) const {
    out = engine.getText();
}

kelString kelTextArea::getText() const {
    return engine.getText();
}

int32_t kelTextArea::validate() {
    validated = 1;
    if (isRequired() == 0) return 1;
    kelString all = getText();
    all.trim();
    if (!all.isEmpty()) return 1;
    repaint();
    return 0;
}

void kelTextArea::changed() {
    if (kelWindow* window = getWindow()) window->setModified(1);
}

// ---- Shared steps of the key handlers.

bool kelTextArea::atVeryStart() const {
    const Position caret = engine.getCaret();
    return caret.line == 0 && caret.column == 0;
}

bool kelTextArea::atVeryEnd() const {
    const Position caret = engine.getCaret();
    return caret.line == engine.lastLine() && caret.column >= engine.lineLength(caret.line);
}

void kelTextArea::caretToLine(int32_t line) {
    engine.setCaret(Position{line, engine.getCaret().column});
}

void kelTextArea::normaliseCaretLine() {
    const int32_t last = engine.lastLine();
    int32_t line = std::clamp(engine.getCaret().line, 0, last);
    // Before the first paint nothing is known to be visible.
    const int32_t firstVisible = engine.getFirstVisibleLine();
    const int32_t lastVisible = engine.getLastVisibleLine();
    if (lastVisible >= 0 && (line < firstVisible || line > lastVisible))
        line = std::clamp(firstVisible, 0, last);
    caretToLine(line);
}

void kelTextArea::dropSelectionAtEdge(const KeyEvent& event) {
    if (event.shiftDown == 0) engine.endSelection();
    repaint();
}

void kelTextArea::finishLineMove(const Position& before, const KeyEvent& event) {
    const Position caret = engine.getCaret();
    engine.setCaretColumn(std::min(caret.column, engine.lineLength(caret.line)));
    engine.scrollColumnsToCaret();
    if (event.shiftDown != 0) {
        engine.beginExtend(before);
        engine.followCaret();
    } else {
        engine.endSelection();
    }
    repaint();
}

void kelTextArea::scrollToCaret() {
    engine.scrollColumnsToCaret();
}

void kelTextArea::stopTimers() {
    leftTimer.stop();
    rightTimer.stop();
    upTimer.stop();
    downTimer.stop();
}

// ---- Caret keys.

void kelTextArea::leftKeyPressed(const KeyEvent& event) {
    normaliseCaretLine();
    if (atVeryStart()) {
        dropSelectionAtEdge(event);
        return;
    }
    const Position before = engine.getCaret();
    auto oneLeft = [this, &before] {
        engine.stepLeft();
        const int32_t line = engine.getCaret().line;
        if (line == before.line) return;
        if (line < engine.getFirstVisibleLine()) engine.setFirstVisibleLine(line);
        engine.scrollColumnsToCaret();
    };
    if (event.shiftDown != 0) {
        engine.beginExtend(before);
        oneLeft();
        engine.followCaret();
    } else {
        if (event.ctrlDown != 0) {
            engine.wordLeft();
        } else {
            oneLeft();
        }
        engine.endSelection();
        const int32_t column = engine.getCaret().column;
        if (column < engine.getFirstVisible()) engine.setFirstVisible(column);
    }
    repaint();
}

void kelTextArea::rightKeyPressed(const KeyEvent& event) {
    normaliseCaretLine();
    if (atVeryEnd()) {
        dropSelectionAtEdge(event);
        return;
    }
    const Position before = engine.getCaret();
    auto oneRight = [this] {
        if (engine.stepRight()) return true;
        engine.setFirstVisible(0);
        const int32_t line = engine.getCaret().line;
        if (line > engine.getLastVisibleLine()) engine.setFirstVisibleLine(engine.firstLineShowing(line));
        return false;
    };
    if (event.shiftDown != 0) {
        engine.beginExtend(before);
        if (oneRight()) engine.scrollColumnsToCaret();
        engine.followCaret();
    } else {
        if (event.ctrlDown != 0) {
            engine.wordRight();
        } else {
            oneRight();
        }
        engine.endSelection();
        if (engine.getCaret().column >= engine.getFirstVisible() + engine.getVisibleColumns() - 1)
            engine.setFirstVisible(engine.getFirstVisible() + 1);
    }
    repaint();
}

void kelTextArea::upKeyPressed(const KeyEvent& event) {
    normaliseCaretLine();
    const Position before = engine.getCaret();
    if (before.line == 0) return;
    caretToLine(before.line - 1);
    if (before.line - 1 < engine.getFirstVisibleLine()) engine.setFirstVisibleLine(before.line - 1);
    finishLineMove(before, event);
}

void kelTextArea::downKeyPressed(const KeyEvent& event) {
    normaliseCaretLine();
    const Position before = engine.getCaret();
    if (before.line >= engine.lastLine()) return;
    caretToLine(before.line + 1);
    if (before.line + 1 > engine.getLastVisibleLine())
        engine.setFirstVisibleLine(engine.getFirstVisibleLine() + 1);
    finishLineMove(before, event);
}

void kelTextArea::pageUpKeyPressed(const KeyEvent& event) {
    normaliseCaretLine();
    const Position before = engine.getCaret();
    if (before.line == 0) return;
    const int32_t line = std::max(before.line - std::max(engine.getVisibleLines(), 1), 0);
    caretToLine(line);
    if (line < engine.getFirstVisibleLine()) engine.setFirstVisibleLine(line);
    finishLineMove(before, event);
}

void kelTextArea::pageDownKeyPressed(const KeyEvent& event) {
    normaliseCaretLine();
    const Position before = engine.getCaret();
    if (before.line >= engine.lastLine()) return;
    const int32_t line = std::min(before.line + std::max(engine.getVisibleLines(), 1), engine.lastLine());
    caretToLine(line);
    engine.setFirstVisibleLine(engine.firstLineShowing(line));
    finishLineMove(before, event);
}

void kelTextArea::homeKeyPressed(const KeyEvent& event) {
    normaliseCaretLine();
    if (atVeryStart()) {
        dropSelectionAtEdge(event);
        return;
    }
    const Position before = engine.getCaret();
    engine.setCaretColumn(0);
    if (event.ctrlDown != 0) {
        caretToLine(0);
        engine.setFirstVisibleLine(0);
    }
    if (event.shiftDown != 0) {
        engine.beginExtend(before);
        engine.followCaret();
    }
    engine.setFirstVisible(0);
    repaint();
}

void kelTextArea::endKeyPressed(const KeyEvent& event) {
    normaliseCaretLine();
    if (atVeryEnd()) {
        dropSelectionAtEdge(event);
        return;
    }
    const Position before = engine.getCaret();
    engine.setCaretColumn(engine.lineLength(before.line));
    if (event.ctrlDown != 0) {
        const int32_t last = engine.lastLine();
        engine.setCaret(Position{last, engine.lineLength(last)});
        engine.setFirstVisibleLine(engine.firstLineShowing(last));
    }
    if (event.shiftDown != 0) {
        engine.beginExtend(before);
        engine.followCaret();
    }
    if (engine.getCaret().column >= engine.getFirstVisible() + engine.getVisibleColumns() - 1)
        engine.scrollColumnsToCaret();
    repaint();
}

void kelTextArea::escapeKeyPressed(const KeyEvent&) {
    engine.endSelection();
    repaint();
}

void kelTextArea::insertKeyPressed(const KeyEvent& event) {
    if (event.ctrlDown != 0) {
        copySelection();
    } else if (event.shiftDown != 0) {
        paste();
    }
}

// ---- Editing.

void kelTextArea::keyTyped(const KeyEvent& event) {
    const char16_t c = event.character;
    if (event.ctrlDown != 0) {
        if (c == u'A' || c == u'a') {
            selectAll();
            repaint();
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
    if (c < u' ' || !kelString::isPrintable(c)) return;
    normaliseCaretLine();
    const bool removed = deleteSelection() != 0;
    if (!engine.hasRoomFor(1)) {
        if (removed) {
            changed();
            repaint();
        }
        return;
    }
    const Position caret = engine.getCaret();
    const int32_t length = engine.lineLength(caret.line);
    const bool atEnd = std::clamp(caret.column, 0, length) == length;
    engine.insertCharacter(c);
    if (atEnd) {
        engine.scrollColumnsToCaret();
    } else if (engine.getCaret().column >= engine.getFirstVisible() + engine.getVisibleColumns() - 1) {
        engine.setFirstVisible(engine.getFirstVisible() + 1);
    }
    changed();
    repaint();
}

void kelTextArea::enterKeyPressed(const KeyEvent&) {
    normaliseCaretLine();
    if (deleteSelection() != 0) {
        changed();
        repaint();
        return;
    }
    if (!engine.hasRoomFor(2)) return;
    engine.splitLine();
    engine.setFirstVisible(0);
    const int32_t line = engine.getCaret().line;
    if (line > engine.getLastVisibleLine()) engine.setFirstVisibleLine(engine.firstLineShowing(line));
    changed();
    repaint();
}

void kelTextArea::backspaceKeyPressed(const KeyEvent&) {
    normaliseCaretLine();
    if (deleteSelection() != 0) {
        changed();
        repaint();
        return;
    }
    const bool joining = std::min(engine.getCaret().column, engine.lineLength(engine.getCaret().line)) <= 0;
    if (engine.deleteBefore() == 0) return;
    if (joining) {
        const int32_t line = engine.getCaret().line;
        if (line < engine.getFirstVisibleLine()) engine.setFirstVisibleLine(line);
        engine.scrollColumnsToCaret();
    } else if (engine.getFirstVisible() > 0) {
        engine.setFirstVisible(engine.getFirstVisible() - 1);
    }
    changed();
    repaint();
}

void kelTextArea::deleteKeyPressed(const KeyEvent&) {
    normaliseCaretLine();
    if (deleteSelection() != 0) {
        changed();
        repaint();
        return;
    }
    const Position caret = engine.getCaret();
    const bool joining = caret.column >= engine.lineLength(caret.line);
    if (engine.deleteAfter() == 0) return;
    if (!joining && engine.lineLength(caret.line) <= caret.column && engine.getFirstVisible() > 0)
        engine.setFirstVisible(engine.getFirstVisible() - 1);
    changed();
    repaint();
}

// ---- Selection and clipboard.

int32_t kelTextArea::selectAll() {
    engine.selectEverything();
    engine.setFirstVisibleLine(engine.firstLineShowing(engine.lastLine()));
    engine.scrollColumnsToCaret();
    return 1;
}

void kelTextArea::getSelectedText(kelString& out) const {
    out = engine.getSelectedText();
}

int32_t kelTextArea::copySelection() {
    return engine.copySelection();
}

int32_t kelTextArea::deleteSelection() {
    if (engine.deleteSelection() == 0) return 0;
    const int32_t column = engine.getCaret().column;
    if (column < engine.getFirstVisible()) engine.setFirstVisible(column);
    return 1;
}

int32_t kelTextArea::paste() {
    kelString clip;
    if (kelTextEngine::readClipboard(clip) == 0) return 0;
    normaliseCaretLine();
    deleteSelection();
    // Only as much as fits.
    clip = engine.fittingPaste(clip);
    if (clip.isEmpty()) return 0;
    engine.insertText(clip);
    changed();
    repaint();
    return 1;
}

// ---- Mouse.

int32_t kelTextArea::moveCaretToPoint(int32_t px, int32_t py) {
    const int32_t characterWidth = engine.getCharacterWidth();
    if (characterWidth < 1) return 0;
    const int32_t last = std::min(engine.getLastVisibleLine(), engine.lastLine());
    for (int32_t i = std::max(engine.getFirstVisibleLine(), 0); i <= last; ++i) {
        const kelRect drawn = engine.getLineRect(i);
        if (!drawn.contains(px, py)) continue;
        const int32_t column = engine.getFirstVisible() + (px - drawn.x + 1) / characterWidth;
        engine.setCaret(Position{i, std::min(column, engine.lineLength(i))});
        return 1;
    }
    if (last < 0) return 0;
    if (py <= engine.getLineRect(last).getBottom()) return 0;
    engine.setCaret(Position{last, engine.lineLength(last)});
    return 1;
}

void kelTextArea::mousePressed(const MouseEvent& event) {
    setFocus(this);
    const Position before = engine.getCaret();
    moveCaretToPoint(event.x, event.y);
    if (event.shiftDown != 0) {
        engine.beginExtend(before);
        engine.followCaret();
    } else {
        engine.startSelectionAtCaret();
    }
    engine.setSelecting(1);
    repaint();
}

void kelTextArea::mouseMoved(const MouseEvent& event) {
    if (engine.isSelecting() == 0 || event.leftButtonDown == 0) {
        stopTimers();
        return;
    }
    const kelRect textRect = engine.getTextRect();
    if (textRect.contains(event.x, event.y)) {
        stopTimers();
        moveCaretToPoint(event.x, event.y);
        engine.followCaret();
        repaint();
        return;
    }
    if (event.x < textRect.x) {
        leftTimer.start(this, 25, 0);
    } else if (event.x > textRect.getRight()) {
        rightTimer.start(this, 25, 0);
    } else if (event.y < textRect.y) {
        upTimer.start(this, 25, 0);
    } else {
        downTimer.start(this, 25, 0);
    }
}

void kelTextArea::onTimer(int64_t timerId) {
    Position caret = engine.getCaret();
    caret.line = std::clamp(caret.line, 0, engine.lastLine());
    if (timerId == leftTimerId) {
        if (caret.column > 0) {
            --caret.column;
            if (caret.column < engine.getFirstVisible()) engine.setFirstVisible(caret.column);
        } else {
            leftTimer.stop();
        }
    } else if (timerId == rightTimerId) {
        if (caret.column < engine.lineLength(caret.line)) {
            engine.setFirstVisible(engine.getFirstVisible() + 1);
            ++caret.column;
        } else {
            rightTimer.stop();
        }
    } else if (timerId == upTimerId) {
        if (caret.line > 0) {
            --caret.line;
            if (caret.line < engine.getFirstVisibleLine()) engine.setFirstVisibleLine(caret.line);
            caret.column = std::min(caret.column, engine.lineLength(caret.line));
        } else {
            upTimer.stop();
        }
    } else if (timerId == downTimerId) {
        if (caret.line < engine.lastLine()) {
            engine.setFirstVisibleLine(engine.getFirstVisibleLine() + 1);
            ++caret.line;
            caret.column = std::min(caret.column, engine.lineLength(caret.line));
        } else {
            downTimer.stop();
        }
    }
    engine.setCaret(caret);
    engine.followCaret();
    repaint();
}

void kelTextArea::mouseReleased(const MouseEvent&) {
    stopTimers();
}

void kelTextArea::mouseDoubleClicked(const MouseEvent& event) {
    stopTimers();
    engine.endSelection();
    moveCaretToPoint(event.x, event.y);
    const Position caret = engine.getCaret();
    const kelString& line = engine.getLine(caret.line);
    if (caret.column < line.length() && !isBlank(line.charAt(caret.column))) {
        int32_t start = 0, end = 0;
        engine.runAround(caret.column, isNonBlank, start, end);
        engine.setSelecting(1);
        engine.setSelection(Position{caret.line, start}, Position{caret.line, end});
        engine.setAnchor(Position{caret.line, start});
    }
    repaint();
}

void kelTextArea::rightMousePressed(const MouseEvent& event) {
    kelContextMenu menu;
    menu.addItem(kelString(u"Select All"), selectAllCommand);
    menu.addSeparator();
    menu.addItem(kelString(u"Cut"), cutCommand);
    menu.addItem(kelString(u"Copy"), copyCommand);
    menu.addItem(kelString(u"Paste"), pasteCommand);
    switch (menu.show(event.screenX, event.screenY, getWindow())) {
    case selectAllCommand:
        selectAll();
        break;
    case cutCommand:
        if (copySelection() != 0 && deleteSelection() != 0) changed();
        break;
    case copyCommand:
        copySelection();
        break;
    case pasteCommand:
        paste();
        break;
    default:
        return;
    }
    repaint();
}

void kelTextArea::mouseWheelMoved(const MouseEvent& event) {
    KeyEvent key;
    const int32_t units = event.wheelDelta < 0 ? -event.wheelDelta : event.wheelDelta;
    for (int32_t i = 0; i < units; ++i) {
        if (event.wheelDelta > 0) {
            upKeyPressed(key);
        } else {
            downKeyPressed(key);
        }
    }
}

void kelTextArea::setScrollPosition(int64_t position) {
    if (position < 0 || position >= engine.getLineCount()) return;
    engine.setFirstVisibleLine(static_cast<int32_t>(position));
    repaint();
}

// ---- Paint.

void kelTextArea::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    const bool warning = isRequired() != 0 && validated != 0 && getText().isEmpty();
    kelColor textColour;
    if (warning) {
        g->fillRequiredFieldBackground(area);
        textColour = kelColor(0, 0, 0);
    } else {
        g->fillFieldBackground(area, enabled);
        textColour = kelDrawable::getFieldTextColor(enabled);
    }
    g->setFont(kelString(u"Courier New"), 10, 0, 0, 0);
    const kelRect textRect(area.x + 3, area.y + 2, area.width - 6, area.height - 4);
    engine.setTextRect(textRect);
    const int32_t lineHeight = g->getLineHeight() + 2;
    const int32_t characterWidth = g->getTextWidth(kelString(u"M"));
    engine.setCharacterWidth(characterWidth);
    if (lineHeight > 0 && characterWidth > 0) {
        const int32_t visibleLines = std::max(textRect.height / lineHeight, 1);
        engine.setVisibleLines(visibleLines);
        int32_t firstLine = engine.getFirstVisibleLine();
        if (firstLine < 0 || firstLine >= engine.getLineCount()) firstLine = 0;
        engine.setFirstVisibleLine(firstLine);
        const Position caret = engine.getCaret();
        int32_t firstColumn = engine.getFirstVisible();
        if (firstColumn < 0 || firstColumn >= engine.lineLength(caret.line)) firstColumn = 0;
        engine.setFirstVisible(firstColumn);
        const int32_t visibleColumns = textRect.width / characterWidth;
        engine.setVisibleColumns(visibleColumns);

        const bool selected = engine.hasSelection();
        const Position selStart = engine.getSelectionStart();
        const Position selEnd = engine.getSelectionEnd();
        int32_t y = textRect.y;
        int32_t lastLine = firstLine - 1;
        for (int32_t i = firstLine; i <= engine.lastLine() && i < firstLine + visibleLines; ++i) {
            const kelString& text = engine.getLine(i);
            const kelRect drawn(textRect.x, y, textRect.width, lineHeight);
            engine.setLineRect(i, drawn);
            lastLine = i;
            const int32_t length = text.length();
            const int32_t from = std::min(firstColumn, length);
            const int32_t to = std::min(firstColumn + visibleColumns, length);
            const kelString visible = text.substring(from, to - from);
            if (!selected || i < selStart.line || i > selEnd.line) {
                g->setTextColor(textColour);
                g->drawText(visible, drawn, 0, 1, 0);
            } else {
                // The selected columns of this line, cut to the visible part.
                const int32_t selFrom = i == selStart.line ? selStart.column : 0;
                const int32_t selTo = i == selEnd.line ? selEnd.column : length;
                const int32_t a = std::clamp(selFrom, from, to);
                const int32_t b = std::clamp(selTo, from, to);
                const kelString parts[3] = {text.substring(from, a - from), text.substring(a, b - a),
                                            text.substring(b, to - b)};
                int32_t x = drawn.x;
                for (int32_t p = 0; p < 3; ++p) {
                    if (parts[p].isEmpty()) continue;
                    const int32_t w = g->getTextWidth(parts[p]);
                    const kelRect box(x, y, w, lineHeight);
                    if (p == 1) {
                        g->fillRectWithColor(kelRect(x, y, w + 1, lineHeight + 1),
                                             kelDrawable::getHighlightColor());
                        g->setTextColor(kelDrawable::getHighlightTextColor());
                    } else {
                        g->setTextColor(textColour);
                    }
                    g->drawText(parts[p], box, 0, 1, 0);
                    x = box.getRight();
                }
            }
            y += lineHeight;
        }
        engine.setLastVisibleLine(lastLine);

        if (hasFocus() && caret.line >= firstLine && caret.line <= lastLine) {
            const kelRect drawn = engine.getLineRect(caret.line);
            const int32_t x =
                std::min((caret.column - firstColumn) * characterWidth + drawn.x, textRect.getRight());
            g->drawLineWithColor(x, drawn.y, x, drawn.y + std::min(lineHeight, textRect.height), textColour);
        }
    }
    g->drawGrayBorder(area, 0);
}
