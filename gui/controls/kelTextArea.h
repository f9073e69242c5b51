// The multi-line text entry: notes, descriptions, messages. The text is a list of lines drawn in a
// fixed-pitch font; a line ends only at a line break of the text or where the user pressed Enter
// (lines are not word-wrapped), and a line longer than the visible width scrolls sideways with the
// caret. Caret keys, Shift and mouse selection, a clipboard menu and keyboard clipboard commands.
#pragma once

#include <vector>

#include "gui/platform/kelComponent.h"
#include "gui/platform/kelTimer.h"
#include "gui/platform/kelTimerHandler.h"

class kelTextArea : public kelComponent, public kelTimerHandler {
public:
    static constexpr int64_t leftTimerId = 1001;
    static constexpr int64_t rightTimerId = 1002;
    static constexpr int64_t upTimerId = 1003;
    static constexpr int64_t downTimerId = 1004;
    static constexpr int32_t selectAllCommand = 1;
    static constexpr int32_t cutCommand = 2;
    static constexpr int32_t copyCommand = 3;
    static constexpr int32_t pasteCommand = 4;

    // A place in the text; positions order by line, then by column.
    struct Position {
        int32_t line = 0;
        int32_t column = 0;
        bool operator<(const Position& other) const {
            return line != other.line ? line < other.line : column < other.column;
        }
        bool operator==(const Position& other) const { return line == other.line && column == other.column; }
    };

    kelTextArea();
    ~kelTextArea() override;

    int32_t validate() override;
    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseReleased(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override;
    void mouseMoved(const MouseEvent& event) override;
    void mouseWheelMoved(const MouseEvent& event) override;
    void keyTyped(const KeyEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void pageUpKeyPressed(const KeyEvent& event) override;
    void pageDownKeyPressed(const KeyEvent& event) override;
    void leftKeyPressed(const KeyEvent& event) override;
    void rightKeyPressed(const KeyEvent& event) override;
    void homeKeyPressed(const KeyEvent& event) override;
    void endKeyPressed(const KeyEvent& event) override;
    void insertKeyPressed(const KeyEvent& event) override;
    void deleteKeyPressed(const KeyEvent& event) override;
    void backspaceKeyPressed(const KeyEvent& event) override;
    void enterKeyPressed(const KeyEvent& event) override;
    // The area does not use Tab: the window moves the focus.
    int32_t tabKeyPressed(const KeyEvent& event) override { return 0; }
    void escapeKeyPressed(const KeyEvent& event) override;
    int64_t getScrollRowCount() override { return static_cast<int64_t>(lines.size()); }
    int64_t getScrollPosition() override { return firstVisibleLine; }
    int64_t getScrollPageSize() override { return visibleLines; }
    void setScrollPosition(int64_t position) override;
    void onTimer(int64_t timerId) override;

    // CR, LF and CR LF break lines; empty lines are dropped; a tab becomes four blanks.
    void setText(const kelString& value);
    // The lines joined with CR LF.
    void getText(kelString& out) const;
    kelString getText() const;
    // Above 0: typing, Enter and pasting keep the text (as getText gives it) within that length.
    void setMaxLength(int32_t length) { maxLength = length; }

    int32_t selectAll();
    void getSelectedText(kelString& out) const;
    int32_t copySelection();
    int32_t deleteSelection();
    int32_t paste();
    void scrollToCaret();
    int32_t moveCaretToPoint(int32_t px, int32_t py);

    int32_t getLineCount() const { return static_cast<int32_t>(lines.size()); }
    kelString getLine(int32_t index) const;
    Position getCaret() const { return caret; }
    int32_t getFirstVisibleLine() const { return firstVisibleLine; }
    int32_t getFirstVisibleColumn() const { return firstVisibleColumn; }
    int32_t getVisibleLines() const { return visibleLines; }
    int32_t hasSelection() const { return selecting != 0 && selStart < selEnd ? 1 : 0; }
    Position getSelectionStart() const { return selStart; }
    Position getSelectionEnd() const { return selEnd; }
    int32_t isValidated() const { return validated; }

    static kelString className() { return kelString(u"kelTextArea"); }

private:
    struct Line {
        kelString text;
        kelRect drawn;
    };

    int32_t lineLength(int32_t line) const;
    int32_t lastLine() const { return static_cast<int32_t>(lines.size()) - 1; }
    bool atVeryStart() const;
    bool atVeryEnd() const;
    void normaliseCaretLine();
    void clearSelection() { selecting = 0; }
    // Starts a selection at the position before a move when none is active.
    void beginExtend(const Position& before);
    void followCaret();
    // A caret key at the end it would move past only ends a selection, unless Shift holds it.
    void dropSelectionAtEdge(const KeyEvent& event);
    // After a key moved the caret to another line: the column kept within that line, the view
    // following, and the selection extended with Shift or ended without it.
    void finishLineMove(const Position& before, const KeyEvent& event);
    void stopTimers();
    void changed();
    int32_t totalLength() const;
    // The pieces of a text between its line breaks, tabs made blanks.
    static std::vector<kelString> splitLines(const kelString& value, bool keepEmpty);

    std::vector<Line> lines;
    int32_t maxLength = -1;
    kelTimer leftTimer;
    kelTimer rightTimer;
    kelTimer upTimer;
    kelTimer downTimer;
    int32_t firstVisibleLine = 0;
    int32_t lastVisibleLine = -1;
    int32_t visibleLines = 0;
    int32_t firstVisibleColumn = 0;
    Position caret;
    int32_t visibleColumns = 0;
    int32_t characterWidth = 0;
    int32_t selecting = 0;
    Position anchor;
    Position selStart;
    Position selEnd;
    kelRect textRect;
    int32_t validated = 0;
};
