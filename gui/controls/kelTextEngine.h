// The editing engine under every text control (the entry field, the masked field's helper, the
// text area, and through them the grids' cell editors): the text as lines, the caret, the anchor
// and the selection, caret and word moves, cutting and inserting, the clipboard, and the view that
// follows the caret. Single or multi-line, a password echo and a maximum length are its settings.
// Each control maps its keys, pointer and paint onto it and keeps its own look.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "gui/platform/kelPoint.h"
#include "gui/platform/kelRect.h"

class kelComponent;
class kelDrawable;

// Rules the engine keeps, whatever control it serves:
//   1. There is always at least one line; a single-line engine has exactly one.
//   2. A position (line, column) stands before the character of that column; column = the line's
//      length is its end. The caret may be handed stale positions: every operation that reads the
//      text at the caret clamps it first.
//   3. The selection is selStart up to, not including, selEnd, with selStart <= selEnd; it counts
//      only while `selecting` is set and it is not empty. The whole-text state (set when a field
//      gains the focus and wants the next key to replace everything) counts as a selection of the
//      whole text without moving selStart and selEnd.
//   4. With an echo character every character is shown as that character: words, measuring and
//      painting see the echo, and the text never goes to the clipboard.
//   5. The engine cannot measure outside a paint: a pointer position becomes a caret index, and
//      a scroll to the caret becomes a first visible index, in the control's next paint.
class kelTextEngine {
public:
    // A place in the text; positions order by line, then by column.
    struct Position {
        int32_t line = 0;
        int32_t column = 0;
        bool operator<(const Position& other) const {
            return line != other.line ? line < other.line : column < other.column;
        }
        bool operator==(const Position& other) const { return line == other.line && column == other.column; }
    };

    kelTextEngine() : lines(1) {}

    // ---- Settings.
    void setMultiLine(int32_t flag) { multiLine = flag != 0 ? 1 : 0; }
    int32_t isMultiLine() const { return multiLine; }
    // 0 shows the text itself.
    void setEcho(char16_t character) { echo = character; }
    char16_t getEcho() const { return echo; }
    // 0 or less: no limit. A line break counts two characters, as getText writes it.
    void setMaxLength(int32_t length) { maxLength = length; }
    int32_t getMaxLength() const { return maxLength; }
    // Whether `count` more characters fit the maximum length.
    bool hasRoomFor(int32_t count) const { return maxLength <= 0 || totalLength() + count <= maxLength; }

    // ---- Text.
    // Single-line: the text itself. Multi-line: broken at CR, LF and CR LF, empty pieces dropped.
    // A tab becomes four blanks in both.
    void setText(const kelString& value);
    // The lines joined with CR LF.
    kelString getText() const;
    // The single line, for the single-line controls.
    const kelString& text() const { return lines.front().text; }
    kelString& text() { return lines.front().text; }
    // Exchanges the single line with a text the caller owns, for a control that keeps its text.
    void swapText(kelString& other);
    int32_t getLineCount() const { return static_cast<int32_t>(lines.size()); }
    int32_t lastLine() const { return getLineCount() - 1; }
    // An empty text for an index outside the text.
    const kelString& getLine(int32_t index) const;
    int32_t lineLength(int32_t index) const { return getLine(index).length(); }
    // The characters as the user sees them (rule 4).
    kelString shown(int32_t line = 0) const;
    int32_t totalLength() const;
    // Where a line was drawn by the last paint (the control's paint records it).
    kelRect getLineRect(int32_t index) const;
    void setLineRect(int32_t index, const kelRect& drawn);
    // The pieces of a text between its line breaks, tabs made four blanks.
    static std::vector<kelString> splitLines(const kelString& value, bool keepEmpty);

    // ---- Caret and selection.
    Position getCaret() const { return caret; }
    void setCaret(const Position& at) { caret = at; }
    void setCaretColumn(int32_t column) { caret.column = column; }
    // Single-line: the caret within 0 .. length. Multi-line: also the line within the text.
    void clampCaret();
    Position getAnchor() const { return anchor; }
    void setAnchor(const Position& at) { anchor = at; }
    Position getSelectionStart() const { return selStart; }
    Position getSelectionEnd() const { return selEnd; }
    void setSelection(const Position& start, const Position& end);
    int32_t isSelecting() const { return selecting; }
    void setSelecting(int32_t flag) { selecting = flag; }
    int32_t isWholeTextSelected() const { return wholeText; }
    void setWholeTextSelected(int32_t flag) { wholeText = flag; }
    // A selection that counts (rule 3 without the whole-text state).
    bool hasSelection() const { return selecting != 0 && selStart < selEnd; }
    // Ends the selection, the whole-text state included.
    void endSelection() {
        selecting = 0;
        wholeText = 0;
    }
    // Shift or a drag starts a selection at `from` unless one runs; the anchor stays put after.
    void beginExtend(const Position& from);
    void anchorSelection() { beginExtend(caret); }
    // The selection runs between the anchor and the caret.
    void followCaret();
    // The whole text selected, the caret at its end.
    void selectEverything();
    // A press without Shift: an empty selection at the caret, which becomes the anchor.
    void startSelectionAtCaret();
    // The run around `column` on the caret's line, as shown: the characters next to it for which
    // `inRun` answers as it does for the character at `column`; `end` is just after the run.
    void runAround(int32_t column, bool (*inRun)(char16_t), int32_t& start, int32_t& end) const;
    // The selected range (the whole text in the whole-text state), clamped to the text; false when
    // nothing is selected.
    bool selectedRange(Position& from, Position& to) const;
    // Empty without a selection that counts; lines joined with CR LF.
    kelString getSelectedText() const;

    // ---- Moves of the caret.
    // One character left, at column 0 of a line to the end of the line before.
    void stepLeft();
    // One character right, at the end of a line to column 0 of the next; false when it crossed.
    bool stepRight();
    // The start of the word before the caret on its line, as the user sees it.
    void wordLeft();
    // Past the blanks, the word and the blanks after it, on the caret's line.
    void wordRight();
    // The caret keys of a single-line control: a move, with Shift a selection from the anchor, with
    // Ctrl a word move (Shift then does not count); the view follows the caret. At the end the key
    // would move past, it only ends a selection, unless Shift holds it. 1 when what is shown
    // changed, 0 on an empty text or at that end with nothing to end.
    int32_t leftKey(bool shift, bool ctrl);
    int32_t rightKey(bool shift, bool ctrl);
    int32_t homeKey(bool shift);
    int32_t endKey(bool shift);

    // ---- Changes of the text.
    // Inserts at the caret (clamped), which moves one right.
    void insertCharacter(char16_t character);
    // Inserts at the caret (clamped), broken in lines when multi-line; the caret stays. Gives the
    // position just after the inserted text.
    Position insertText(const kelString& piece);
    // Removes the characters from `from` up to `to`, joining lines; the caret goes to `from`.
    void removeRange(const Position& from, const Position& to);
    // Removes the selection (see selectedRange); the caret goes to its start and the selection
    // ends. 0 when nothing was selected, with nothing changed.
    int32_t deleteSelection();
    // Backspace and Delete without a selection: the character before (after) the caret, or at the
    // start (end) of a line the line break. 0 when there was nothing to remove.
    int32_t deleteBefore();
    int32_t deleteAfter();
    // Enter: the caret's line breaks at the caret, which goes to the start of the new line.
    void splitLine();

    // ---- Clipboard.
    // 1 when the selection went to the clipboard.
    int32_t copySelection() const;
    // 1 when the whole text went to the clipboard.
    int32_t copyAll() const;
    // The clipboard's text; 0 when it holds none or an empty one.
    static int32_t readClipboard(kelString& out);
    // A clipboard text made fit to insert: tabs become four blanks; single-line drops CR.
    kelString pastable(const kelString& clip) const;
    // As much of a clipboard text as the maximum length leaves room for (multi-line counting).
    kelString fittingPaste(const kelString& clip) const;
    // Single-line: a text beyond the maximum length keeps its first maximum-length characters.
    void cutToMaxLength();

    // ---- View.
    int32_t getFirstVisible() const { return firstVisibleColumn; }
    void setFirstVisible(int32_t index) { firstVisibleColumn = index; }
    int32_t getLastVisible() const { return lastVisibleColumn; }
    void setLastVisible(int32_t index) { lastVisibleColumn = index; }
    int32_t getFirstVisibleLine() const { return firstVisibleLine; }
    void setFirstVisibleLine(int32_t line) { firstVisibleLine = line; }
    int32_t getLastVisibleLine() const { return lastVisibleLine; }
    void setLastVisibleLine(int32_t line) { lastVisibleLine = line; }
    int32_t getVisibleLines() const { return visibleLines; }
    void setVisibleLines(int32_t count) { visibleLines = count; }
    int32_t getVisibleColumns() const { return visibleColumns; }
    void setVisibleColumns(int32_t count) { visibleColumns = count; }
    int32_t getCharacterWidth() const { return characterWidth; }
    void setCharacterWidth(int32_t width) { characterWidth = width; }
    kelRect getTextRect() const { return textRect; }
    void setTextRect(const kelRect& area) { textRect = area; }
    // A fixed-pitch view: the first visible column that keeps the caret column in view.
    void scrollColumnsToCaret() { firstVisibleColumn = std::max(caret.column - visibleColumns + 1, 0); }
    // The first visible line that puts `line` at the bottom of the view.
    int32_t firstLineShowing(int32_t line) const { return std::max(line - std::max(visibleLines, 1) + 1, 0); }

    // The next paint puts the first visible index where the caret shows (rule 5).
    void requestScrollToCaret() { scrollRequest = 1; }
    int32_t isScrollToCaretRequested() const { return scrollRequest; }
    void clearScrollToCaret() { scrollRequest = 0; }
    // The caret under a point: the holder repaints at once and its paint sets the caret (rule 5).
    void placeCaretAt(const kelPoint& point, kelComponent* holder);
    int32_t isCaretFromPointRequested() const { return pointRequest; }
    void clearCaretFromPoint() { pointRequest = 0; }
    kelPoint getRequestedPoint() const { return requestedPoint; }

    // ---- Measuring one line as shown, during a paint, with the drawable's font. Widths grow with
    // the count of characters, so each answer is a search over prefixes: the whole run is measured
    // once, and more only when it does not fit.
    int32_t widthOf(kelDrawable* g, int32_t from, int32_t count) const;
    // How many characters from `first` fit `width`.
    int32_t visibleCount(kelDrawable* g, int32_t first, int32_t width) const;
    // The first visible index that makes the character at `index` (at the end: the last one) the
    // rightmost one shown within `width`; that character itself when even it does not fit.
    int32_t firstVisibleFor(kelDrawable* g, int32_t index, int32_t width) const;
    // The first index from `first` whose character's right edge lies `reach` or more pixels right
    // of the text's left edge; the length when none does.
    int32_t indexReaching(kelDrawable* g, int32_t first, int32_t reach) const;
    // The visible part of the selection, from `from` to `to` inclusive, within the visible run;
    // false when none of it is visible.
    bool visibleSelection(int32_t& from, int32_t& to) const;

private:
    struct Line {
        kelString text;
        kelRect drawn;
    };

    kelString& lineAt(int32_t index) { return lines[static_cast<size_t>(index)].text; }
    // Searches the smallest count in [low, high] for which `fits` is false (high + 1 when none).
    template <typename Fits> static int32_t firstFailing(int32_t low, int32_t high, Fits fits);
    // The end rule of the single-line caret keys.
    int32_t leaveEdge(bool shift);

    std::vector<Line> lines;
    int32_t multiLine = 0;
    char16_t echo = 0;
    int32_t maxLength = -1;

    Position caret;
    Position anchor;
    Position selStart;
    Position selEnd;
    int32_t selecting = 0;
    int32_t wholeText = 0;

    int32_t firstVisibleLine = 0;
    int32_t lastVisibleLine = -1;
    int32_t visibleLines = 0;
    int32_t firstVisibleColumn = 0;
    int32_t lastVisibleColumn = -1;
    int32_t visibleColumns = 0;
    int32_t characterWidth = 0;
    kelRect textRect;
    int32_t scrollRequest = 0;
    int32_t pointRequest = 0;
    kelPoint requestedPoint;
};
