// The editing engine of the masked entry field: the input kinds with their rules and the mask
// with its layout, over the text engine that keeps the caret, the selection and the horizontal
// scroll. It carries out every key, mouse, clipboard and focus action on the text that its field
// owns and hands in by reference, and paints that text. Operations that return an int answer 1
// when the field must repaint (and, for the editing ones, report a change).
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/controls/kelNumberEntry.h"
#include "gui/controls/kelTextEngine.h"
#include "gui/platform/kelPoint.h"
#include "gui/platform/kelRect.h"

class kelComponent;
class kelDrawable;

// Input kinds:
//   1 plain text; 6 number with a limited count of decimals; 14 e-mail address   (free kinds: the
//     text is what was typed)
//   3 custom mask; 16 telephone number with the application's mask              (mask kinds: the
//     text has the layout of the mask)
// Mask placeholders: '#' a digit, '*' any input character, 'y' 'm' 'd' a digit; every other mask
// character is a literal. Editing marks an emptied placeholder with '_'; every paint lays the text
// out in the mask again, packing what was typed into the leading placeholders.
//
// State between focus changes: idle; a Shift or pointer selection (selecting, selStart < selEnd);
// the whole text selected (selectAll, from gaining the focus until the first key, click or paste).
class kelTextFieldHelper {
public:
    static constexpr int32_t kindPlain = 1;
    static constexpr int32_t kindMask = 3;
    static constexpr int32_t kindNumber = 6;
    static constexpr int32_t kindDate = 7;
    static constexpr int32_t kindEmail = 14;
    static constexpr int32_t kindHidden = 15;
    static constexpr int32_t kindPhone = 16;
    // The upper value a number field hands to the on-screen keyboard.
    static constexpr int32_t numberKeyboardMaximum = 99999999;
    static constexpr int32_t copyCommand = 2024;
    static constexpr int32_t cutCommand = 2025;
    static constexpr int32_t pasteCommand = 2026;

    kelTextFieldHelper();
    virtual ~kelTextFieldHelper() = default;

    // ---- Kinds. None of them touches the text or repaints.
    void setMask(const kelString& maskText);
    void setPhoneEntry();
    void setDecimalPlaces(int32_t count);
    // The largest number a number entry takes (either side of zero); 0 for the bound of its kind.
    void setNumberMaximum(double maximum) { numberMaximum = maximum; }
    void setEmailEntry();
    int32_t isMaskEntry() const { return kind == kindMask ? 1 : 0; }
    int32_t isNumberEntry() const { return kind == kindNumber ? 1 : 0; }
    // What a number entry takes as it is typed.
    kelNumberEntry::Rules numberRules() const;
    int32_t isEmailEntry() const { return kind == kindEmail ? 1 : 0; }
    int32_t isPhoneEntry() const { return kind == kindPhone ? 1 : 0; }
    int32_t isDateEntry() const { return kind == kindDate ? 1 : 0; }
    int32_t isHiddenEntry() const { return kind == kindHidden ? 1 : 0; }
    kelString getMask() const { return mask; }
    int32_t getDecimalPlaces() const { return decimalPlaces; }
    int32_t getKind() const { return kind; }

    // ---- Caret keys; Shift and Ctrl as the platform reports them now.
    int32_t leftKeyPressed(kelString& text, kelComponent* holder);
    int32_t rightKeyPressed(kelString& text, kelComponent* holder);
    int32_t homeKeyPressed(kelString& text, kelComponent* holder);
    int32_t endKeyPressed(kelString& text, kelComponent* holder);

    // ---- Editing.
    // A character refused by the number rules is told below the holder. Ctrl+A selects everything.
    int32_t keyTyped(kelString& text, char16_t character, kelComponent* holder);
    int32_t backspaceKeyPressed(kelString& text, kelComponent* holder);
    int32_t deleteKeyPressed(kelString& text, kelComponent* holder);
    // Ctrl copies the whole text, Shift pastes; 1 in every case.
    int32_t insertKeyPressed(kelString& text, kelComponent* holder);
    // Inserts the clipboard text at the caret, each character taken as if it were typed.
    int32_t paste(kelString& text);
    void deleteSelection(kelString& text);

    // ---- Pointer; the points are in the holder's (window client) coordinates. A press puts the
    // caret under the pointer (at the next paint), but in a mask no further than its first free
    // place; a press on an amount's zero default selects it instead.
    int32_t mousePressed(const kelPoint& point, kelString& text, kelComponent* holder);
    int32_t mouseMoved(const kelPoint& point, kelString& text, kelComponent* holder);
    int32_t mouseReleased() { return 1; }
    // The Copy, Paste and Cut menu at a screen point; 0 when it was dismissed.
    int32_t rightMousePressed(const kelPoint& screenPoint, kelString& text, kelComponent* holder);

    void focusGained();
    void focusLost();

    // The value without the mask (the digits of a telephone number, the letters and digits of a
    // custom mask); it also replaces the text, which the next paint lays out in the mask again.
    kelString getValue(kelString& text);
    // The same value, leaving the text as it is.
    kelString valueOf(const kelString& text) const;
    void formatForDisplay(kelString& text);
    // The value in the mask's layout when it fills every place of a mask; else the value.
    kelString laidOut(const kelString& text);

    void paint(kelDrawable* g, const kelRect& area, kelString& text, int32_t focused, kelComponent* holder);
    int32_t paintText(kelDrawable* g, const kelRect& inner, kelString& text, int32_t focused,
                      kelComponent* holder);

    // The state the paint and the operations share, for the field and the tests.
    int32_t getCaret() const { return engine.getCaret().column; }
    int32_t getFirstVisible() const { return engine.getFirstVisible(); }
    int32_t getLastVisible() const { return engine.getLastVisible(); }
    int32_t getSelectionStart() const { return engine.getSelectionStart().column; }
    int32_t getSelectionEnd() const { return engine.getSelectionEnd().column; }
    int32_t isSelecting() const { return engine.isSelecting(); }
    int32_t isAllSelected() const { return engine.isWholeTextSelected(); }

private:
    // The field's text stands in the text engine for the length of one operation (the engine
    // keeps no copy between calls). Operations that make the holder repaint do not borrow it:
    // the paint borrows it in turn.
    class Borrowed {
    public:
        Borrowed(kelTextEngine& engine, kelString& text) : engine(engine), text(text) {
            engine.swapText(text);
        }
        ~Borrowed() { engine.swapText(text); }
        Borrowed(const Borrowed&) = delete;
        Borrowed& operator=(const Borrowed&) = delete;

    private:
        kelTextEngine& engine;
        kelString& text;
    };

    bool isMaskKind() const { return kind == kindMask || kind == kindPhone; }
    // keyTyped on the borrowed text, without telling: the refusal, and the answer in lastAnswer.
    kelNumberEntry::Refusal typeCharacter(kelString& text, char16_t character);
    int32_t typeHere(char16_t character);
    static bool isPlaceholder(char16_t c);
    // A number that is all zeros ("0.00"), as a form presets an amount.
    bool showsZeroDefault(const kelString& text) const;
    // The first placeholder of the mask layout without a letter or digit; the mask's length when
    // every one holds one.
    int32_t firstFreePlace(const kelString& text) const;
    // The mask with '_' for each placeholder.
    kelString editForm() const;
    // The operations of the same name on the borrowed text.
    int32_t pasteHere();
    void deleteSelected();
    int32_t paintRun(kelDrawable* g, const kelRect& inner, int32_t focused, kelComponent* holder);
    // One character by the rules of the kind; false when refused. Refusing leaves the flags alone
    // for the number and e-mail rules.
    bool insertCharacter(char16_t character);
    int32_t indexAtPointer(kelDrawable* g);
    int32_t firstVisibleForCaret(kelDrawable* g, const kelRect& inner);

    // The caret, selection, view, the pointer of a press and the text area of the paint.
    kelTextEngine engine;
    int32_t kind = kindPlain;
    kelString mask;
    int32_t decimalPlaces = 20;
    double numberMaximum = 0;
    // Why the last character that the number rules saw was refused, and keyTyped's answer.
    kelNumberEntry::Refusal refusal = kelNumberEntry::Refusal::None;
    int32_t lastAnswer = 0;
};
