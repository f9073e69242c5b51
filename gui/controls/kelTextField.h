// The single-line entry field of every screen: names, SKUs, amounts typed as text, search texts,
// user name and password. It draws its text itself in a fixed-pitch font with a caret and a
// selection, scrolls long text sideways, copies and pastes, can hide its text as a password, cap
// its length and show a hint while empty. Every edit fires a ChangeEvent; Enter fires an
// ActionEvent that carries the text.
#pragma once

#include "gui/controls/kelNumberEntry.h"
#include "gui/controls/kelTextEngine.h"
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
    // The value when the last paint could not show it whole (never a password's).
    kelString getWholeTextAt(int32_t x, int32_t y) override;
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
    kelString getText() const { return engine.text(); }
    void setPlaceholder(const kelString& hint);
    // Every character shows as '*' from then on; there is no way back.
    void setPasswordMode();
    int32_t isPasswordMode() const { return engine.getEcho() != 0 ? 1 : 0; }
    // 0 or less: no limit.
    void setMaxLength(int32_t length) { engine.setMaxLength(length); }
    void setKeyboardEnabled(int32_t flag);
    // The field holds a number (an amount, a count, a percentage): typed and pasted text follows the
    // number rules, and a refused key is told below the field. Whatever the mode, a click on a field
    // that shows a zero default ("0.00") selects it, so that typing replaces it.
    void setNumberEntry(const kelNumberEntry::Rules& rules);
    int32_t isNumberEntry() const { return numberEntry; }
    const kelNumberEntry::Rules& getNumberRules() const { return numberRules; }

    void getSelectedText(kelString& out) const;
    // 1 when a selection was removed.
    int32_t deleteSelection();
    void copySelection();
    // In number mode the characters the rules refuse are left out (and told).
    void paste();
    void notifyChange();

    // The state the paint and the handlers share, for the screens and tests that look at it.
    int32_t getCaret() const { return engine.getCaret().column; }
    int32_t getFirstVisible() const { return engine.getFirstVisible(); }
    int32_t getLastVisible() const { return engine.getLastVisible(); }
    int32_t hasSelection() const { return engine.hasSelection() ? 1 : 0; }
    int32_t getSelectionStart() const { return engine.getSelectionStart().column; }
    int32_t getSelectionEnd() const { return engine.getSelectionEnd().column; }
    kelRect getTextRect() const { return engine.getTextRect(); }
    kelRect getKeyboardRect() const { return keyboardRect; }
    int32_t isValidated() const { return validated; }

    static kelString className() { return kelString(u"kelTextField"); }

private:
    bool keyboardAvailable() const;
    // Number mode: why `c` may not go in at the caret, over the selection; None outside it.
    kelNumberEntry::Refusal numberRefusal(char16_t c) const;
    // An edit changed the value: the window is marked modified and the change reported.
    void valueChanged();
    // The caret under a client point, found by a synchronous paint.
    void moveCaretToPoint(int32_t px, int32_t py);
    void stopScrollTimers();
    void openKeyboard();
    // The visible run from the first visible character, with the selection and the caret; gives
    // the caret's x.
    int32_t paintRun(kelDrawable* g, const kelColor& fieldText);

    // The text, caret, selection and view; the echo is the password mode.
    kelTextEngine engine;
    kelString placeholder;
    int32_t keyboardEnabled = 1;
    kelTimer rightTimer;
    kelTimer leftTimer;
    kelRect keyboardRect{0, 0, 1, 1};
    int32_t validated = 0;
    int32_t textCut = 0;
    int32_t numberEntry = 0;
    kelNumberEntry::Rules numberRules;
};
