#include "gui/controls/kelTextArea.h"

#include <algorithm>

#include "core/kelUtilities.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/controls/kelTextWords.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelWindow.h"

namespace {

bool isBlank(char16_t c) {
    return c == u' ';
}

} // namespace

kelTextArea::kelTextArea() {
    componentClassName = className();
    lines.push_back(Line());
    leftTimer.setId(leftTimerId);
    rightTimer.setId(rightTimerId);
    upTimer.setId(upTimerId);
    downTimer.setId(downTimerId);
}

kelTextArea::~kelTextArea() {
    stopTimers();
}

// ---- Text.

std::vector<kelString> kelTextArea::splitLines(const kelString& value, bool keepEmpty) {
    std::vector<kelString> pieces;
    kelString current;
    const int32_t length = value.length();
    for (int32_t i = 0; i < length; ++i) {
        const char16_t c = value.charAt(i);
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < length && value.charAt(i + 1) == u'\n') ++i;
            if (keepEmpty || !current.isEmpty()) pieces.push_back(current);
            current = kelString();
        } else if (c == u'\t') {
            current.append(u"    ");
        } else {
            current.append(c);
        }
    }
    if (keepEmpty || !current.isEmpty()) pieces.push_back(current);
    return pieces;
}

void kelTextArea::setText(const kelString& value) {
    lines.clear();
    for (const kelString& piece : splitLines(value, false))
        lines.push_back(Line{piece, kelRect()});
    if (lines.empty()) lines.push_back(Line());
    selecting = 0;
    firstVisibleLine = 0;
    lastVisibleLine = -1;
    caret = Position();
    firstVisibleColumn = 0;
    validated = 0;
    repaint();
}

void kelTextArea::getText(kelString& out) const {
    out = kelString();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out.append(u"\r\n");
        out.append(lines[i].text);
    }
}

kelString kelTextArea::getText() const {
    kelString out;
    getText(out);
    return out;
}

kelString kelTextArea::getLine(int32_t index) const {
    if (index < 0 || index > lastLine()) return kelString();
    return lines[static_cast<size_t>(index)].text;
}

int32_t kelTextArea::lineLength(int32_t line) const {
    if (line < 0 || line > lastLine()) return 0;
    return lines[static_cast<size_t>(line)].text.length();
}

int32_t kelTextArea::totalLength() const {
    int32_t total = 0;
    for (const Line& line : lines)
        total += line.text.length();
    return total + 2 * (static_cast<int32_t>(lines.size()) - 1);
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
    return caret.line == 0 && caret.column == 0;
}

bool kelTextArea::atVeryEnd() const {
    return caret.line == lastLine() && caret.column >= lineLength(caret.line);
}

void kelTextArea::normaliseCaretLine() {
    caret.line = std::clamp(caret.line, 0, lastLine());
    // Before the first paint nothing is known to be visible.
    if (lastVisibleLine >= 0 && (caret.line < firstVisibleLine || caret.line > lastVisibleLine))
        caret.line = std::clamp(firstVisibleLine, 0, lastLine());
}

void kelTextArea::beginExtend(const Position& before) {
    if (selecting != 0) return;
    selecting = 1;
    anchor = before;
}

void kelTextArea::followCaret() {
    selStart = std::min(anchor, caret);
    selEnd = std::max(anchor, caret);
}

void kelTextArea::dropSelectionAtEdge(const KeyEvent& event) {
    if (event.shiftDown == 0) clearSelection();
    repaint();
}

void kelTextArea::finishLineMove(const Position& before, const KeyEvent& event) {
    caret.column = std::min(caret.column, lineLength(caret.line));
    scrollToCaret();
    if (event.shiftDown != 0) {
        beginExtend(before);
        followCaret();
    } else {
        clearSelection();
    }
    repaint();
}

void kelTextArea::scrollToCaret() {
    firstVisibleColumn = std::max(caret.column - visibleColumns + 1, 0);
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
    const Position before = caret;
    auto oneLeft = [this] {
        if (caret.column > 0) {
            --caret.column;
        } else {
            --caret.line;
            caret.column = lineLength(caret.line);
            if (caret.line < firstVisibleLine) firstVisibleLine = caret.line;
            scrollToCaret();
        }
    };
    if (event.shiftDown != 0) {
        beginExtend(before);
        oneLeft();
        followCaret();
    } else {
        if (event.ctrlDown != 0) {
            caret.column =
                kelTextWords::previousWordStart(lines[static_cast<size_t>(caret.line)].text, caret.column);
        } else {
            oneLeft();
        }
        clearSelection();
        if (caret.column < firstVisibleColumn) firstVisibleColumn = caret.column;
    }
    repaint();
}

void kelTextArea::rightKeyPressed(const KeyEvent& event) {
    normaliseCaretLine();
    if (atVeryEnd()) {
        dropSelectionAtEdge(event);
        return;
    }
    const Position before = caret;
    auto oneRight = [this] {
        if (caret.column < lineLength(caret.line)) {
            ++caret.column;
            return true;
        }
        ++caret.line;
        caret.column = 0;
        firstVisibleColumn = 0;
        if (caret.line > lastVisibleLine)
            firstVisibleLine = std::max(caret.line - std::max(visibleLines, 1) + 1, 0);
        return false;
    };
    if (event.shiftDown != 0) {
        beginExtend(before);
        if (oneRight()) scrollToCaret();
        followCaret();
    } else {
        if (event.ctrlDown != 0) {
            caret.column =
                kelTextWords::nextWordEnd(lines[static_cast<size_t>(caret.line)].text, caret.column);
        } else {
            oneRight();
        }
        clearSelection();
        if (caret.column >= firstVisibleColumn + visibleColumns - 1) ++firstVisibleColumn;
    }
    repaint();
}

void kelTextArea::upKeyPressed(const KeyEvent& event) {
    normaliseCaretLine();
    if (caret.line == 0) return;
    const Position before = caret;
    --caret.line;
    if (caret.line < firstVisibleLine) firstVisibleLine = caret.line;
    finishLineMove(before, event);
}

void kelTextArea::downKeyPressed(const KeyEvent& event) {
    normaliseCaretLine();
    if (caret.line >= lastLine()) return;
    const Position before = caret;
    ++caret.line;
    if (caret.line > lastVisibleLine) ++firstVisibleLine;
    finishLineMove(before, event);
}

void kelTextArea::pageUpKeyPressed(const KeyEvent& event) {
    normaliseCaretLine();
    if (caret.line == 0) return;
    const Position before = caret;
    caret.line = std::max(caret.line - std::max(visibleLines, 1), 0);
    if (caret.line < firstVisibleLine) firstVisibleLine = caret.line;
    finishLineMove(before, event);
}

void kelTextArea::pageDownKeyPressed(const KeyEvent& event) {
    normaliseCaretLine();
    if (caret.line >= lastLine()) return;
    const Position before = caret;
    const int32_t step = std::max(visibleLines, 1);
    caret.line = std::min(caret.line + step, lastLine());
    firstVisibleLine = std::max(caret.line - step + 1, 0);
    finishLineMove(before, event);
}

void kelTextArea::homeKeyPressed(const KeyEvent& event) {
    normaliseCaretLine();
    if (atVeryStart()) {
        dropSelectionAtEdge(event);
        return;
    }
    const Position before = caret;
    caret.column = 0;
    if (event.ctrlDown != 0) {
        caret.line = 0;
        firstVisibleLine = 0;
    }
    if (event.shiftDown != 0) {
        beginExtend(before);
        followCaret();
    }
    firstVisibleColumn = 0;
    repaint();
}

void kelTextArea::endKeyPressed(const KeyEvent& event) {
    normaliseCaretLine();
    if (atVeryEnd()) {
        dropSelectionAtEdge(event);
        return;
    }
    const Position before = caret;
    caret.column = lineLength(caret.line);
    if (event.ctrlDown != 0) {
        caret.line = lastLine();
        caret.column = lineLength(caret.line);
        firstVisibleLine = std::max(lastLine() - std::max(visibleLines, 1) + 1, 0);
    }
    if (event.shiftDown != 0) {
        beginExtend(before);
        followCaret();
    }
    if (caret.column >= firstVisibleColumn + visibleColumns - 1) scrollToCaret();
    repaint();
}

void kelTextArea::escapeKeyPressed(const KeyEvent&) {
    clearSelection();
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
    if (maxLength > 0 && totalLength() >= maxLength) {
        if (removed) {
            changed();
            repaint();
        }
        return;
    }
    kelString& line = lines[static_cast<size_t>(caret.line)].text;
    caret.column = std::clamp(caret.column, 0, line.length());
    const bool atEnd = caret.column == line.length();
    line.insert(caret.column, c);
    ++caret.column;
    if (atEnd) {
        scrollToCaret();
    } else if (caret.column >= firstVisibleColumn + visibleColumns - 1) {
        ++firstVisibleColumn;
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
    if (maxLength > 0 && totalLength() + 2 > maxLength) return;
    kelString& line = lines[static_cast<size_t>(caret.line)].text;
    caret.column = std::clamp(caret.column, 0, line.length());
    Line next;
    next.text = line.substring(caret.column, line.length() - caret.column);
    line = line.left(caret.column);
    lines.insert(lines.begin() + caret.line + 1, next);
    ++caret.line;
    caret.column = 0;
    firstVisibleColumn = 0;
    if (caret.line > lastVisibleLine)
        firstVisibleLine = std::max(caret.line - std::max(visibleLines, 1) + 1, 0);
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
    caret.column = std::min(caret.column, lineLength(caret.line));
    if (caret.column == 0) {
        if (caret.line == 0) return;
        Line& previous = lines[static_cast<size_t>(caret.line - 1)];
        const int32_t join = previous.text.length();
        previous.text.append(lines[static_cast<size_t>(caret.line)].text);
        lines.erase(lines.begin() + caret.line);
        --caret.line;
        caret.column = join;
        if (caret.line < firstVisibleLine) firstVisibleLine = caret.line;
        scrollToCaret();
    } else {
        lines[static_cast<size_t>(caret.line)].text.deleteCharAt(caret.column - 1);
        --caret.column;
        if (firstVisibleColumn > 0) --firstVisibleColumn;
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
    kelString& line = lines[static_cast<size_t>(caret.line)].text;
    if (caret.column >= line.length()) {
        if (caret.line >= lastLine()) return;
        line.append(lines[static_cast<size_t>(caret.line + 1)].text);
        lines.erase(lines.begin() + caret.line + 1);
    } else {
        line.deleteCharAt(std::max(caret.column, 0));
        if (line.length() <= caret.column && firstVisibleColumn > 0) --firstVisibleColumn;
    }
    changed();
    repaint();
}

// ---- Selection and clipboard.

int32_t kelTextArea::selectAll() {
    selecting = 1;
    anchor = Position();
    selStart = Position();
    caret.line = lastLine();
    caret.column = lineLength(caret.line);
    selEnd = caret;
    firstVisibleLine = std::max(lastLine() - std::max(visibleLines, 1) + 1, 0);
    scrollToCaret();
    return 1;
}

void kelTextArea::getSelectedText(kelString& out) const {
    out = kelString();
    if (hasSelection() == 0) return;
    const kelString& first = lines[static_cast<size_t>(selStart.line)].text;
    if (selStart.line == selEnd.line) {
        out = first.substring(selStart.column, selEnd.column - selStart.column);
        return;
    }
    out = first.substring(selStart.column, first.length() - selStart.column);
    out.append(u"\r\n");
    for (int32_t i = selStart.line + 1; i < selEnd.line; ++i) {
        out.append(lines[static_cast<size_t>(i)].text);
        out.append(u"\r\n");
    }
    out.append(lines[static_cast<size_t>(selEnd.line)].text.left(selEnd.column));
}

int32_t kelTextArea::copySelection() {
    kelString selected;
    getSelectedText(selected);
    if (selected.isEmpty()) return 0;
    copyToClipboard(selected);
    return 1;
}

int32_t kelTextArea::deleteSelection() {
    if (hasSelection() == 0) return 0;
    const kelString& first = lines[static_cast<size_t>(selStart.line)].text;
    const kelString& last = lines[static_cast<size_t>(selEnd.line)].text;
    kelString joined = first.left(selStart.column);
    joined.append(last.substring(selEnd.column, last.length() - selEnd.column));
    lines.erase(lines.begin() + selStart.line + 1, lines.begin() + selEnd.line + 1);
    lines[static_cast<size_t>(selStart.line)].text = joined;
    caret = selStart;
    if (caret.column < firstVisibleColumn) firstVisibleColumn = caret.column;
    selecting = 0;
    return 1;
}

int32_t kelTextArea::paste() {
    kelString clip;
    if (!pasteFromClipboard(clip) || clip.isEmpty()) return 0;
    normaliseCaretLine();
    deleteSelection();
    if (maxLength > 0) {
        // Only as much as fits; a break counts two characters, as getText writes it.
        const int32_t room = std::max(maxLength - totalLength(), 0);
        int32_t used = 0;
        int32_t i = 0;
        for (; i < clip.length() && used < room; ++i) {
            const char16_t c = clip.charAt(i);
            if (c == u'\r' && clip.charAt(i + 1) == u'\n') {
                if (used + 2 > room) break;
                used += 2;
                ++i;
            } else {
                used += c == u'\t' ? 4 : (c == u'\n' || c == u'\r' ? 2 : 1);
            }
        }
        clip = clip.left(i);
        if (clip.isEmpty()) return 0;
    }
    std::vector<kelString> pieces = splitLines(clip, true);
    Line& line = lines[static_cast<size_t>(caret.line)];
    const int32_t column = std::clamp(caret.column, 0, line.text.length());
    const kelString before = line.text.left(column);
    const kelString after = line.text.substring(column, line.text.length() - column);
    pieces.front() = before + pieces.front();
    pieces.back().append(after);
    std::vector<Line> replacement;
    for (const kelString& piece : pieces)
        replacement.push_back(Line{piece, kelRect()});
    lines.erase(lines.begin() + caret.line);
    lines.insert(lines.begin() + caret.line, replacement.begin(), replacement.end());
    changed();
    repaint();
    return 1;
}

// ---- Mouse.

int32_t kelTextArea::moveCaretToPoint(int32_t px, int32_t py) {
    if (lines.empty() || characterWidth < 1) return 0;
    const int32_t last = std::min(lastVisibleLine, lastLine());
    for (int32_t i = std::max(firstVisibleLine, 0); i <= last; ++i) {
        const kelRect& drawn = lines[static_cast<size_t>(i)].drawn;
        if (!drawn.contains(px, py)) continue;
        caret.line = i;
        caret.column = std::min(firstVisibleColumn + (px - drawn.x + 1) / characterWidth, lineLength(i));
        return 1;
    }
    if (last < 0) return 0;
    if (py <= lines[static_cast<size_t>(last)].drawn.getBottom()) return 0;
    caret.line = last;
    caret.column = lineLength(last);
    return 1;
}

void kelTextArea::mousePressed(const MouseEvent& event) {
    setFocus(this);
    const Position before = caret;
    moveCaretToPoint(event.x, event.y);
    if (event.shiftDown != 0) {
        beginExtend(before);
        followCaret();
    } else {
        anchor = caret;
        selStart = caret;
        selEnd = caret;
    }
    selecting = 1;
    repaint();
}

void kelTextArea::mouseMoved(const MouseEvent& event) {
    if (selecting == 0 || event.leftButtonDown == 0) {
        stopTimers();
        return;
    }
    if (textRect.contains(event.x, event.y)) {
        stopTimers();
        moveCaretToPoint(event.x, event.y);
        followCaret();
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
    caret.line = std::clamp(caret.line, 0, lastLine());
    if (timerId == leftTimerId) {
        if (caret.column > 0) {
            --caret.column;
            if (caret.column < firstVisibleColumn) firstVisibleColumn = caret.column;
        } else {
            leftTimer.stop();
        }
    } else if (timerId == rightTimerId) {
        if (caret.column < lineLength(caret.line)) {
            ++firstVisibleColumn;
            ++caret.column;
        } else {
            rightTimer.stop();
        }
    } else if (timerId == upTimerId) {
        if (caret.line > 0) {
            --caret.line;
            if (caret.line < firstVisibleLine) firstVisibleLine = caret.line;
            caret.column = std::min(caret.column, lineLength(caret.line));
        } else {
            upTimer.stop();
        }
    } else if (timerId == downTimerId) {
        if (caret.line < lastLine()) {
            ++firstVisibleLine;
            ++caret.line;
            caret.column = std::min(caret.column, lineLength(caret.line));
        } else {
            downTimer.stop();
        }
    }
    followCaret();
    repaint();
}

void kelTextArea::mouseReleased(const MouseEvent&) {
    stopTimers();
}

void kelTextArea::mouseDoubleClicked(const MouseEvent& event) {
    stopTimers();
    clearSelection();
    moveCaretToPoint(event.x, event.y);
    const kelString& line = lines[static_cast<size_t>(caret.line)].text;
    if (caret.column < line.length() && !isBlank(line.charAt(caret.column))) {
        int32_t start = caret.column;
        while (start > 0 && !isBlank(line.charAt(start - 1)))
            --start;
        int32_t end = caret.column;
        while (end < line.length() && !isBlank(line.charAt(end)))
            ++end;
        selecting = 1;
        selStart = Position{caret.line, start};
        selEnd = Position{caret.line, end};
        anchor = selStart;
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
    if (position < 0 || position >= static_cast<int64_t>(lines.size())) return;
    firstVisibleLine = static_cast<int32_t>(position);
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
    textRect = kelRect(area.x + 3, area.y + 2, area.width - 6, area.height - 4);
    const int32_t lineHeight = g->getLineHeight() + 2;
    characterWidth = g->getTextWidth(kelString(u"M"));
    if (lineHeight > 0 && characterWidth > 0) {
        visibleLines = std::max(textRect.height / lineHeight, 1);
        if (firstVisibleLine < 0 || firstVisibleLine >= getLineCount()) firstVisibleLine = 0;
        if (firstVisibleColumn < 0 || firstVisibleColumn >= lineLength(caret.line)) firstVisibleColumn = 0;
        visibleColumns = textRect.width / characterWidth;

        const bool selected = hasSelection() != 0;
        int32_t y = textRect.y;
        lastVisibleLine = firstVisibleLine - 1;
        for (int32_t i = firstVisibleLine; i <= lastLine() && i < firstVisibleLine + visibleLines; ++i) {
            Line& line = lines[static_cast<size_t>(i)];
            line.drawn = kelRect(textRect.x, y, textRect.width, lineHeight);
            lastVisibleLine = i;
            const int32_t length = line.text.length();
            const int32_t from = std::min(firstVisibleColumn, length);
            const int32_t to = std::min(firstVisibleColumn + visibleColumns, length);
            const kelString visible = line.text.substring(from, to - from);
            if (!selected || i < selStart.line || i > selEnd.line) {
                g->setTextColor(textColour);
                g->drawText(visible, line.drawn, 0, 1, 0);
            } else {
                // The selected columns of this line, cut to the visible part.
                const int32_t selFrom = i == selStart.line ? selStart.column : 0;
                const int32_t selTo = i == selEnd.line ? selEnd.column : length;
                const int32_t a = std::clamp(selFrom, from, to);
                const int32_t b = std::clamp(selTo, from, to);
                const kelString parts[3] = {line.text.substring(from, a - from),
                                            line.text.substring(a, b - a), line.text.substring(b, to - b)};
                int32_t x = line.drawn.x;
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

        if (hasFocus() && caret.line >= firstVisibleLine && caret.line <= lastVisibleLine) {
            const kelRect& drawn = lines[static_cast<size_t>(caret.line)].drawn;
            const int32_t x =
                std::min((caret.column - firstVisibleColumn) * characterWidth + drawn.x, textRect.getRight());
            g->drawLineWithColor(x, drawn.y, x, drawn.y + std::min(lineHeight, textRect.height), textColour);
        }
    }
    g->drawGrayBorder(area, 0);
}
