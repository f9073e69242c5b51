// The multi-line text entry: notes, descriptions, messages. The text is a list of lines drawn in a
// fixed-pitch font; a line ends only at a line break of the text or where the user pressed Enter
// (lines are not word-wrapped), and a line longer than the visible width scrolls sideways with the
// caret. Caret keys, Shift and mouse selection, a clipboard menu and keyboard clipboard commands.
#pragma once

#include "gui/controls/kelTextEngine.h"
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
    using Position = kelTextEngine::Position;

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
    int32_t takesEscapeKey() const override { return hasSelection(); }
    int64_t getScrollRowCount() override { return engine.getLineCount(); }
    int64_t getScrollPosition() override { return engine.getFirstVisibleLine(); }
    int64_t getScrollPageSize() override { return engine.getVisibleLines(); }
    void setScrollPosition(int64_t position) override;
    void onTimer(int64_t timerId) override;

    // CR, LF and CR LF break lines; empty lines are dropped; a tab becomes four blanks.
    void setText(const kelString& value);
    // The lines joined with CR LF.
    void getText(kelString& out) const;
    kelString getText() const;
    // Above 0: typing, Enter and pasting keep the text (as getText gives it) within that length.
    void setMaxLength(int32_t length) { engine.setMaxLength(length); }

    int32_t selectAll();
    void getSelectedText(kelString& out) const;
    int32_t copySelection();
    int32_t deleteSelection();
    int32_t paste();
    void scrollToCaret();
    int32_t moveCaretToPoint(int32_t px, int32_t py);

    int32_t getLineCount() const { return engine.getLineCount(); }
    kelString getLine(int32_t index) const { return engine.getLine(index); }
    Position getCaret() const { return engine.getCaret(); }
    int32_t getFirstVisibleLine() const { return engine.getFirstVisibleLine(); }
    int32_t getFirstVisibleColumn() const { return engine.getFirstVisible(); }
    int32_t getVisibleLines() const { return engine.getVisibleLines(); }
    int32_t hasSelection() const { return engine.hasSelection() ? 1 : 0; }
    Position getSelectionStart() const { return engine.getSelectionStart(); }
    Position getSelectionEnd() const { return engine.getSelectionEnd(); }
    int32_t isValidated() const { return validated; }

    static kelString className() { return kelString(u"kelTextArea"); }

private:
    bool atVeryStart() const;
    bool atVeryEnd() const;
    void normaliseCaretLine();
    // A caret key at the end it would move past only ends a selection, unless Shift holds it.
    void dropSelectionAtEdge(const KeyEvent& event);
    // After a key moved the caret to another line: the column kept within that line, the view
    // following, and the selection extended with Shift or ended without it.
    void finishLineMove(const Position& before, const KeyEvent& event);
    // The caret on another line, the column kept as it is.
    void caretToLine(int32_t line);
    void stopTimers();
    void changed();

    // The lines, caret, selection and view.
    kelTextEngine engine;
    kelTimer leftTimer;
    kelTimer rightTimer;
    kelTimer upTimer;
    kelTimer downTimer;
    int32_t validated = 0;
};
