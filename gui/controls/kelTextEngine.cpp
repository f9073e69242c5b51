#include "gui/controls/kelTextEngine.h"

#include "core/kelUtilities.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelDrawable.h"

namespace {

const kelString noLine;

bool isBlank(char16_t c) {
    return c == u' ';
}

// Where Ctrl+Left puts the caret: the start of the word it stands in, else of the one before the
// blanks. A word is a run of characters between blanks.
int32_t previousWordStart(const kelString& text, int32_t from) {
    int32_t at = std::min(from, text.length());
    if (at > 0) --at;
    while (at > 0 && isBlank(text.charAt(at)))
        --at;
    while (at > 0 && !isBlank(text.charAt(at)))
        --at;
    if (isBlank(text.charAt(at))) ++at;
    return at;
}

// Where Ctrl+Right puts it: past the blanks, the word after them and the blanks after that word.
int32_t nextWordEnd(const kelString& text, int32_t from) {
    const int32_t length = text.length();
    int32_t at = std::clamp(from, 0, length);
    while (at < length && isBlank(text.charAt(at)))
        ++at;
    while (at < length && !isBlank(text.charAt(at)))
        ++at;
    while (at < length && isBlank(text.charAt(at)))
        ++at;
    return at;
}

} // namespace

// ---- Text.

std::vector<kelString> kelTextEngine::splitLines(const kelString& value, bool keepEmpty) {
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

void kelTextEngine::setText(const kelString& value) {
    lines.clear();
    if (multiLine == 0) {
        lines.push_back(Line{value, kelRect()});
        return;
    }
    for (const kelString& piece : splitLines(value, false))
        lines.push_back(Line{piece, kelRect()});
    if (lines.empty()) lines.push_back(Line());
}

kelString kelTextEngine::getText() const {
    kelString out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out.append(u"\r\n");
        out.append(lines[i].text);
    }
    return out;
}

void kelTextEngine::swapText(kelString& other) {
    std::swap(lines.front().text, other);
}

const kelString& kelTextEngine::getLine(int32_t index) const {
    if (index < 0 || index > lastLine()) return noLine;
    return lines[static_cast<size_t>(index)].text;
}

kelString kelTextEngine::shown(int32_t line) const {
    const kelString& text = getLine(line);
    if (echo == 0) return text;
    kelString echoed;
    echoed.fill(echo, text.length());
    return echoed;
}

int32_t kelTextEngine::totalLength() const {
    int32_t total = 0;
    for (const Line& line : lines)
        total += line.text.length();
    return total + 2 * lastLine();
}

kelRect kelTextEngine::getLineRect(int32_t index) const {
    if (index < 0 || index > lastLine()) return kelRect();
    return lines[static_cast<size_t>(index)].drawn;
}

void kelTextEngine::setLineRect(int32_t index, const kelRect& drawn) {
    if (index < 0 || index > lastLine()) return;
    lines[static_cast<size_t>(index)].drawn = drawn;
}

// ---- Caret and selection.

void kelTextEngine::clampCaret() {
    caret.line = std::clamp(caret.line, 0, lastLine());
    caret.column = std::clamp(caret.column, 0, lineLength(caret.line));
}

void kelTextEngine::setSelection(const Position& start, const Position& end) {
    selStart = start;
    selEnd = end;
}

void kelTextEngine::beginExtend(const Position& from) {
    if (selecting != 0) return;
    selecting = 1;
    anchor = from;
}

void kelTextEngine::followCaret() {
    selStart = std::min(anchor, caret);
    selEnd = std::max(anchor, caret);
}

void kelTextEngine::selectEverything() {
    selecting = 1;
    anchor = Position();
    selStart = Position();
    caret = Position{lastLine(), lineLength(lastLine())};
    selEnd = caret;
}

void kelTextEngine::startSelectionAtCaret() {
    selecting = 1;
    anchor = caret;
    selStart = caret;
    selEnd = caret;
}

void kelTextEngine::runAround(int32_t column, bool (*inRun)(char16_t), int32_t& start, int32_t& end) const {
    const kelString line = shown(caret.line);
    const bool kind = inRun(line.charAt(column));
    start = column;
    while (start > 0 && inRun(line.charAt(start - 1)) == kind)
        --start;
    end = column;
    while (end < line.length() && inRun(line.charAt(end)) == kind)
        ++end;
}

bool kelTextEngine::selectedRange(Position& from, Position& to) const {
    // A place beyond the last line is the end of the text.
    auto clamped = [this](Position p) {
        if (p.line < 0) return Position();
        if (p.line > lastLine()) return Position{lastLine(), lineLength(lastLine())};
        p.column = std::clamp(p.column, 0, lineLength(p.line));
        return p;
    };
    if (wholeText != 0) {
        from = Position();
        to = Position{lastLine(), lineLength(lastLine())};
        return true;
    }
    if (!hasSelection()) return false;
    from = clamped(selStart);
    to = clamped(selEnd);
    if (to < from) from = to;
    return true;
}

kelString kelTextEngine::getSelectedText() const {
    Position from, to;
    if (!selectedRange(from, to)) return kelString();
    const kelString& first = getLine(from.line);
    if (from.line == to.line) return first.substring(from.column, to.column - from.column);
    kelString out = first.substring(from.column, first.length() - from.column);
    out.append(u"\r\n");
    for (int32_t i = from.line + 1; i < to.line; ++i) {
        out.append(getLine(i));
        out.append(u"\r\n");
    }
    out.append(getLine(to.line).left(to.column));
    return out;
}

// ---- Moves of the caret.

void kelTextEngine::stepLeft() {
    if (caret.column > 0) {
        --caret.column;
    } else if (caret.line > 0) {
        --caret.line;
        caret.column = lineLength(caret.line);
    }
}

bool kelTextEngine::stepRight() {
    if (caret.column < lineLength(caret.line)) {
        ++caret.column;
        return true;
    }
    if (caret.line >= lastLine()) return true;
    ++caret.line;
    caret.column = 0;
    return false;
}

void kelTextEngine::wordLeft() {
    caret.column = previousWordStart(shown(caret.line), caret.column);
}

void kelTextEngine::wordRight() {
    caret.column = nextWordEnd(shown(caret.line), caret.column);
}

int32_t kelTextEngine::leaveEdge(bool shift) {
    if (shift || (selecting == 0 && wholeText == 0)) return 0;
    endSelection();
    return 1;
}

int32_t kelTextEngine::leftKey(bool shift, bool ctrl) {
    if (text().isEmpty()) return 0;
    clampCaret();
    if (caret.column == 0) return leaveEdge(shift);
    if (ctrl) {
        wordLeft();
        selecting = 0;
    } else if (shift) {
        anchorSelection();
        --caret.column;
        followCaret();
    } else {
        selecting = 0;
        --caret.column;
    }
    if (caret.column < firstVisibleColumn) firstVisibleColumn = caret.column;
    wholeText = 0;
    return 1;
}

int32_t kelTextEngine::rightKey(bool shift, bool ctrl) {
    if (text().isEmpty()) return 0;
    clampCaret();
    if (caret.column >= text().length()) return leaveEdge(shift);
    if (ctrl) {
        wordRight();
        selecting = 0;
    } else if (shift) {
        anchorSelection();
        ++caret.column;
        followCaret();
    } else {
        selecting = 0;
        ++caret.column;
    }
    if (caret.column > lastVisibleColumn) scrollRequest = 1;
    wholeText = 0;
    return 1;
}

int32_t kelTextEngine::homeKey(bool shift) {
    if (text().isEmpty()) return 0;
    clampCaret();
    if (caret.column == 0) return leaveEdge(shift);
    if (shift) {
        anchorSelection();
        selStart = Position();
        selEnd = anchor;
    } else {
        selecting = 0;
    }
    caret.column = 0;
    firstVisibleColumn = 0;
    wholeText = 0;
    return 1;
}

int32_t kelTextEngine::endKey(bool shift) {
    if (text().isEmpty()) return 0;
    clampCaret();
    const int32_t length = text().length();
    if (caret.column >= length) return leaveEdge(shift);
    if (shift) {
        anchorSelection();
        selStart = anchor;
        selEnd = Position{0, length};
    } else {
        selecting = 0;
    }
    caret.column = length;
    if (length - 1 > lastVisibleColumn) scrollRequest = 1;
    wholeText = 0;
    return 1;
}

// ---- Changes of the text.

void kelTextEngine::insertCharacter(char16_t character) {
    caret.line = std::clamp(caret.line, 0, lastLine());
    kelString& line = lineAt(caret.line);
    caret.column = std::clamp(caret.column, 0, line.length());
    line.insert(caret.column, character);
    ++caret.column;
}

kelTextEngine::Position kelTextEngine::insertText(const kelString& piece) {
    caret.line = std::clamp(caret.line, 0, lastLine());
    kelString& line = lineAt(caret.line);
    const int32_t column = std::clamp(caret.column, 0, line.length());
    const kelString before = line.left(column);
    const kelString after = line.substring(column, line.length() - column);
    std::vector<kelString> pieces;
    if (multiLine != 0) {
        pieces = splitLines(piece, true);
    } else {
        pieces.push_back(piece);
    }
    const Position end{caret.line + static_cast<int32_t>(pieces.size()) - 1,
                       (pieces.size() == 1 ? column : 0) + pieces.back().length()};
    pieces.front() = before + pieces.front();
    pieces.back().append(after);
    std::vector<Line> replacement;
    for (const kelString& text : pieces)
        replacement.push_back(Line{text, kelRect()});
    lines.erase(lines.begin() + caret.line);
    lines.insert(lines.begin() + caret.line, replacement.begin(), replacement.end());
    return end;
}

void kelTextEngine::removeRange(const Position& from, const Position& to) {
    const kelString& last = lineAt(to.line);
    kelString joined = lineAt(from.line).left(from.column);
    joined.append(last.substring(to.column, last.length() - to.column));
    lines.erase(lines.begin() + from.line + 1, lines.begin() + to.line + 1);
    lineAt(from.line) = joined;
    caret = from;
}

int32_t kelTextEngine::deleteSelection() {
    Position from, to;
    if (!selectedRange(from, to)) return 0;
    removeRange(from, to);
    endSelection();
    return 1;
}

int32_t kelTextEngine::deleteBefore() {
    caret.line = std::clamp(caret.line, 0, lastLine());
    caret.column = std::clamp(caret.column, 0, lineLength(caret.line));
    if (caret.column > 0) {
        lineAt(caret.line).deleteCharAt(caret.column - 1);
        --caret.column;
        return 1;
    }
    if (caret.line == 0) return 0;
    const int32_t join = lineLength(caret.line - 1);
    lineAt(caret.line - 1).append(lineAt(caret.line));
    lines.erase(lines.begin() + caret.line);
    --caret.line;
    caret.column = join;
    return 1;
}

int32_t kelTextEngine::deleteAfter() {
    caret.line = std::clamp(caret.line, 0, lastLine());
    kelString& line = lineAt(caret.line);
    if (caret.column < line.length()) {
        line.deleteCharAt(std::max(caret.column, 0));
        return 1;
    }
    if (caret.line >= lastLine()) return 0;
    line.append(lineAt(caret.line + 1));
    lines.erase(lines.begin() + caret.line + 1);
    return 1;
}

void kelTextEngine::splitLine() {
    caret.line = std::clamp(caret.line, 0, lastLine());
    kelString& line = lineAt(caret.line);
    caret.column = std::clamp(caret.column, 0, line.length());
    Line next;
    next.text = line.substring(caret.column, line.length() - caret.column);
    line = line.left(caret.column);
    lines.insert(lines.begin() + caret.line + 1, next);
    ++caret.line;
    caret.column = 0;
}

// ---- Clipboard.

int32_t kelTextEngine::copySelection() const {
    // A password never leaves the control.
    if (echo != 0) return 0;
    const kelString selected = getSelectedText();
    if (selected.isEmpty()) return 0;
    copyToClipboard(selected);
    return 1;
}

int32_t kelTextEngine::copyAll() const {
    if (echo != 0) return 0;
    const kelString all = getText();
    if (all.isEmpty()) return 0;
    copyToClipboard(all);
    return 1;
}

int32_t kelTextEngine::readClipboard(kelString& out) {
    if (!pasteFromClipboard(out) || out.isEmpty()) return 0;
    return 1;
}

kelString kelTextEngine::pastable(const kelString& clip) const {
    // A multi-line engine breaks the lines and makes the blanks as it inserts.
    if (multiLine != 0) return clip;
    kelString made;
    for (int32_t i = 0; i < clip.length(); ++i) {
        const char16_t c = clip.charAt(i);
        if (c == u'\t') {
            made.append(u"    ");
        } else if (c != u'\r') {
            made.append(c);
        }
    }
    return made;
}

kelString kelTextEngine::fittingPaste(const kelString& clip) const {
    if (maxLength <= 0) return clip;
    // A break counts two characters, as getText writes it; a tab the four blanks it becomes.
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
    return clip.left(i);
}

void kelTextEngine::cutToMaxLength() {
    if (!hasRoomFor(0)) text() = text().left(maxLength);
}

// ---- View.

void kelTextEngine::placeCaretAt(const kelPoint& point, kelComponent* holder) {
    requestedPoint = point;
    pointRequest = 1;
    if (holder != nullptr) holder->repaint();
    pointRequest = 0;
}

// ---- Measuring.

template <typename Fits> int32_t kelTextEngine::firstFailing(int32_t low, int32_t high, Fits fits) {
    int32_t failing = high + 1;
    while (low <= high) {
        const int32_t middle = low + (high - low) / 2;
        if (fits(middle)) {
            low = middle + 1;
        } else {
            failing = middle;
            high = middle - 1;
        }
    }
    return failing;
}

int32_t kelTextEngine::widthOf(kelDrawable* g, int32_t from, int32_t count) const {
    if (count <= 0) return 0;
    return g->getTextWidth(shown().substring(from, count));
}

int32_t kelTextEngine::visibleCount(kelDrawable* g, int32_t first, int32_t width) const {
    const kelString line = shown();
    const int32_t rest = line.length() - first;
    if (first < 0 || rest <= 0) return 0;
    auto fits = [&](int32_t count) { return g->getTextWidth(line.substring(first, count)) <= width; };
    if (fits(rest)) return rest;
    return firstFailing(1, rest - 1, fits) - 1;
}

int32_t kelTextEngine::firstVisibleFor(kelDrawable* g, int32_t index, int32_t width) const {
    const kelString line = shown();
    const int32_t length = line.length();
    index = std::clamp(index, 0, length);
    const int32_t start = index < length ? index : length - 1;
    if (start < 0) return 0;
    // `more` characters left of the start still fit with it.
    auto fits = [&](int32_t more) {
        return g->getTextWidth(line.substring(start - more, more + 1)) <= width;
    };
    if (start == 0 || fits(start)) return 0;
    return start - firstFailing(1, start - 1, fits) + 1;
}

int32_t kelTextEngine::indexReaching(kelDrawable* g, int32_t first, int32_t reach) const {
    const kelString line = shown();
    const int32_t length = line.length();
    const int32_t rest = length - first;
    if (first < 0 || rest <= 0) return length;
    auto shortOf = [&](int32_t count) { return g->getTextWidth(line.substring(first, count)) < reach; };
    if (shortOf(rest)) return length;
    return first + firstFailing(1, rest - 1, shortOf) - 1;
}

bool kelTextEngine::visibleSelection(int32_t& from, int32_t& to) const {
    from = std::max(selStart.column, firstVisibleColumn);
    to = std::min(selEnd.column - 1, lastVisibleColumn);
    return to >= from;
}
