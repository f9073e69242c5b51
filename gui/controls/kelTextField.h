// The single-line entry field of every screen: names, SKUs, amounts typed as text, search texts,
// user name and password. It draws its text itself in a fixed-pitch font with a caret and a
// selection, scrolls long text sideways, copies and pastes, can hide its text as a password, cap
// its length and show a hint while empty. Every edit fires a ChangeEvent; Enter fires an
// ActionEvent that carries the text.
#pragma once

#include "gui/platform/kelComponent.h"
#include "gui/platform/kelTimer.h"
#include "gui/platform/kelTimerHandler.h"

class kelTextField : public kelComponent, public kelTimerHandler {
public:
    static constexpr int64_t leftScrollTimerId = 1001;
    static constexpr int64_t rightScrollTimerId = 1002;
    static constexpr int32_t copyCommand = 1;
    static constexpr int32_t pasteCommand = 2;

    kelTextField();
    ~kelTextField() override;

    int32_t validate() override;
    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseReleased(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override;
    void mouseMoved(const MouseEvent& event) override;
    void keyTyped(const KeyEvent& event) override;
    void leftKeyPressed(const KeyEvent& event) override;
    void rightKeyPressed(const KeyEvent& event) override;
    void homeKeyPressed(const KeyEvent& event) override;
    void endKeyPressed(const KeyEvent& event) override;
    void insertKeyPressed(const KeyEvent& event) override;
    void deleteKeyPressed(const KeyEvent& event) override;
    void backspaceKeyPressed(const KeyEvent& event) override;
    void enterKeyPressed(const KeyEvent& event) override;
    void focusGained(const FocusEvent& event) override;
    void focusLost(const FocusEvent& event) override;
    void onTimer(int64_t timerId) override;

    // Fires no ChangeEvent; caret and selection stay.
    void setText(const kelString& value);
    kelString getText() const { return value; }
    void setPlaceholder(const kelString& hint);
    // Every character shows as '*' from then on; there is no way back.
    void setPasswordMode();
    int32_t isPasswordMode() const { return password; }
    // 0 or less: no limit.
    void setMaxLength(int32_t length) { maxLength = length; }
    void setKeyboardEnabled(int32_t flag);

    void getSelectedText(kelString& out) const;
    // 1 when a selection was removed.
    int32_t deleteSelection();
    void copySelection();
    void paste();
    void notifyChange();

    // The state the paint and the handlers share, for the screens and tests that look at it.
    int32_t getCaret() const { return caret; }
    int32_t getFirstVisible() const { return firstVisible; }
    int32_t getLastVisible() const { return lastVisible; }
    int32_t hasSelection() const { return selecting != 0 && selEnd > selStart ? 1 : 0; }
    int32_t getSelectionStart() const { return selStart; }
    int32_t getSelectionEnd() const { return selEnd; }
    kelRect getTextRect() const { return textRect; }
    kelRect getKeyboardRect() const { return keyboardRect; }
    int32_t isValidated() const { return validated; }

    static kelString className() { return kelString(u"kelTextField"); }

private:
    // The text as drawn: '*' for every character of a password.
    kelString displayText() const;
    bool keyboardAvailable() const;
    // An edit changed the value: the window is marked modified and the change reported.
    void valueChanged();
    void clampCaret();
    void followCaret();
    // Shift with a caret key or a press starts a selection at the caret unless one is running.
    void anchorSelection();
    // A caret key at the end it would move past only ends a selection, unless Shift holds it.
    void dropSelectionAtEdge(const KeyEvent& event);
    // The caret under a client point, found by a synchronous paint.
    void moveCaretToPoint(int32_t px, int32_t py);
    // The first visible index that makes the character at the index (or the last one) the rightmost.
    int32_t firstVisibleFor(kelDrawable* g, int32_t index);
    void stopScrollTimers();
    void openKeyboard();

    int32_t maxLength = -1;
    kelString value;
    kelString placeholder;
    int32_t password = 0;
    int32_t keyboardEnabled = 1;
    kelTimer rightTimer;
    kelTimer leftTimer;
    int32_t firstVisible = 0;
    int32_t lastVisible = -1;
    int32_t caret = 0;
    int32_t scrollToCaretRequest = 0;
    int32_t caretFromPointRequest = 0;
    kelPoint requestedPoint;
    int32_t selecting = 0;
    int32_t anchor = 0;
    int32_t selStart = 0;
    int32_t selEnd = 0;
    kelRect textRect;
    kelRect keyboardRect{0, 0, 1, 1};
    int32_t validated = 0;
};
