// The entry field for structured values: amounts with a fixed count of decimals, patterned texts
// such as a telephone number, and e-mail addresses. The field owns the text and its frame; the
// embedded engine does the editing and paints the text. Every change fires a ChangeEvent with the
// old and the new text and marks the window modified; Enter fires an ActionEvent.
#pragma once

#include "gui/controls/kelTextFieldHelper.h"
#include "gui/platform/kelComponent.h"

class kelMaskedField : public kelComponent {
public:
    kelMaskedField();
    ~kelMaskedField() override = default;

    int32_t validate() override;
    void paint(kelDrawable* g, const kelRect& area) override;
    // The text when the last paint could not show it whole.
    kelString getWholeTextAt(int32_t x, int32_t y) override { return textCut != 0 ? fieldText : kelString(); }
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

    // Text and committed text become the value; no event.
    void setText(const kelString& value);
    // The value without the mask: a custom mask's letters and digits, a telephone number's digits.
    void getText(kelString& out);
    kelString getText();
    // The text as the field holds it (in the mask's layout after a paint).
    kelString getShownText() const { return fieldText; }
    // The value laid out in the mask as the field shows it ("(503) 555-0199") when it fills every
    // place of the mask; else the value alone (fewer digits, or no mask at all).
    kelString getLaidOutText();
    void setMask(const kelString& mask);
    void setDecimalPlaces(int32_t count);
    // A number entry's own bound (a question's range), in place of the bound of its kind.
    void setNumberMaximum(double maximum) { engine.setNumberMaximum(maximum); }
    void setPhoneMask();
    void setPhoneEntry() { setPhoneMask(); }
    void setEmailMode();
    void setEmailEntry() { setEmailMode(); }
    void setKeyboardEnabled(int32_t flag = 1);

    const kelTextFieldHelper& getEngine() const { return engine; }
    kelRect getKeyboardArea() const { return keyboardArea; }
    int32_t isValidated() const { return validated; }

    static kelString className() { return kelString(u"kelMaskedField"); }

private:
    // Runs one engine answer: repaint and report when it was 1.
    void afterEdit(int32_t answer, const kelString& oldText, bool markModified);
    void fireChange(const kelString& oldText, const kelString& newText);
    void openKeyboard();

    kelTextFieldHelper engine;
    kelString fieldText;
    kelString committedText;
    kelRect keyboardArea{0, 0, 1, 1};
    int32_t keyboardEnabled = 1;
    int32_t validated = 0;
    int32_t textCut = 0;
};
