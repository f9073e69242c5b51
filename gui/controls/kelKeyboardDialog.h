// The on-screen keyboard: a modal dialog with an entry line of the kind of the field that opened it
// and two grids of large touch keys, letters and symbols on the left and a number pad on the right.
// The line is filled with a copy of the field's text; the field takes the edited text back only
// when the dialog ended with OK.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/kelString.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"

// The dialog's entry line: the field it stands for, whose caret stands at the end of the text
// whenever the line receives the focus, so that keys from the grids go behind a prefilled text
// rather than replace it. In a masked line the end of the text is the place after the last filled
// position of the mask (an open position shows as '_' or a blank).
template <typename Field> class kelKeyboardEntryLine : public Field {
public:
    void focusGained(const FocusEvent& event) override {
        Field::focusGained(event);
        Field::endKeyPressed(KeyEvent());
        if constexpr (std::is_base_of_v<kelMaskedField, Field>) {
            const kelTextFieldHelper& engine = Field::getEngine();
            if (engine.isMaskEntry() == 0 && engine.isPhoneEntry() == 0) return;
            const int32_t target = endOfEntry(Field::getShownText(), engine.getMask());
            for (int32_t caret = engine.getCaret(); caret > target;) {
                Field::leftKeyPressed(KeyEvent());
                if (engine.getCaret() >= caret) break;
                caret = engine.getCaret();
            }
        }
    }

private:
    static int32_t endOfEntry(const kelString& shown, const kelString& mask) {
        int32_t end = 0;
        for (int32_t i = 0; i < shown.length() && i < mask.length(); ++i) {
            const char16_t m = mask.charAt(i);
            const bool placeholder = m == u'#' || m == u'*' || m == u'y' || m == u'm' || m == u'd';
            const char16_t c = shown.charAt(i);
            if (placeholder && c != u'_' && c != u' ') end = i + 1;
        }
        return end;
    }
};

class kelKeyboardDialog : public kelDialog {
public:
    // Entry kinds, as the text-entry engine numbers them, and the date kind of the keyboard.
    static constexpr int32_t kindPlain = 1;
    static constexpr int32_t kindMask = 3;
    static constexpr int32_t kindNumber = 6;
    static constexpr int32_t kindDate = 7;
    static constexpr int32_t kindEmail = 14;
    static constexpr int32_t kindHidden = 15;
    static constexpr int32_t kindPhone = 16;

    kelKeyboardDialog(int32_t kind, const kelString& mask, int32_t decimalPlaces);
    ~kelKeyboardDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;

    // Gives the text to both entry lines.
    void setText(const kelString& text);
    // The entered text: the masked line's value for the masked kinds (a date typed month first comes
    // back year first), else the text line's text.
    kelString getText();
    // 1 only after OK.
    int32_t getResult() const { return result; }

    // Makes text and masked fields open this keyboard when they are touched.
    static void install();

    kelTextField& getTextField() { return textField; }
    kelMaskedField& getMaskedField() { return maskedField; }
    kelComponent& getEntryLine();
    kelButtonGrid& getLetterKeys() { return letterKeys; }
    kelButtonGrid& getNumberKeys() { return numberKeys; }
    kelButton& getOkButton() { return okButton; }
    kelButton& getCancelButton() { return cancelButton; }

    static kelString className() { return kelString(u"kelKeyboardDialog"); }

private:
    bool usesMaskedField() const;
    void buildKeys();

    int32_t kind = kindPlain;
    kelString mask;
    int32_t decimalPlaces = 0;
    kelKeyboardEntryLine<kelTextField> textField;
    kelKeyboardEntryLine<kelMaskedField> maskedField;
    kelButtonGrid letterKeys;
    kelButtonGrid numberKeys;
    kelButton okButton;
    kelButton cancelButton;
    int32_t result = 0;
    int32_t built = 0;
};
