// The editing engine of the masked entry field: caret, selection, horizontal scroll and the input
// kind with its mask. It carries out every key, mouse, clipboard and focus action on the text that
// its field owns and hands in by reference, and paints that text. Operations that return an int
// answer 1 when the field must repaint (and, for the editing ones, report a change).
#pragma once

#include <cstdint>

#include "core/kelString.h"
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

    kelTextFieldHelper() = default;
    virtual ~kelTextFieldHelper() = default;

    // ---- Kinds. None of them touches the text or repaints.
    void setMask(const kelString& maskText);
    void setPhoneEntry();
    void setDecimalPlaces(int32_t count);
    void setEmailEntry();
    int32_t isMaskEntry() const { return kind == kindMask ? 1 : 0; }
    int32_t isNumberEntry() const { return kind == kindNumber ? 1 : 0; }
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
    int32_t keyTyped(kelString& text, char16_t character, kelComponent* holder);
    int32_t backspaceKeyPressed(kelString& text, kelComponent* holder);
    int32_t deleteKeyPressed(kelString& text, kelComponent* holder);
    // Ctrl copies the whole text, Shift pastes; 1 in every case.
    int32_t insertKeyPressed(kelString& text, kelComponent* holder);
    // Inserts the clipboard text at the caret, each character taken as if it were typed.
    int32_t paste(kelString& text);
    void deleteSelection(kelString& text);

    // ---- Pointer; the points are in the holder's (window client) coordinates.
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

    void paint(kelDrawable* g, const kelRect& area, kelString& text, int32_t focused, kelComponent* holder);
    int32_t paintText(kelDrawable* g, const kelRect& inner, kelString& text, int32_t focused,
                      kelComponent* holder);

    // The state the paint and the operations share, for the field and the tests.
    int32_t getCaret() const { return caret; }
    int32_t getFirstVisible() const { return firstVisible; }
    int32_t getLastVisible() const { return lastVisible; }
    int32_t getSelectionStart() const { return selStart; }
    int32_t getSelectionEnd() const { return selEnd; }
    int32_t isSelecting() const { return selecting; }
    int32_t isAllSelected() const { return selectAll; }

private:
    bool isMaskKind() const { return kind == kindMask || kind == kindPhone; }
    static bool isPlaceholder(char16_t c);
    // The mask with '_' for each placeholder.
    kelString editForm() const;
    void clampCaret(const kelString& text);
    void clearFlags();
    // Shift with a caret key starts a selection at the caret unless one is running.
    void anchorSelection();
    // A caret key at the end it would move past: it only ends a selection, unless Shift holds it.
    // 1 when that changed what is shown.
    int32_t leaveEdge(bool shift);
    // One character by the rules of the kind; false when refused. Refusing leaves the flags alone
    // for the number and e-mail rules.
    bool insertCharacter(kelString& text, char16_t character);
    int32_t indexAtPointer(kelDrawable* g, const kelString& text);
    int32_t firstVisibleForCaret(kelDrawable* g, const kelString& text, const kelRect& inner);

    kelPoint pointer;
    kelRect textArea;
    int32_t scrollToCaret = 0;
    int32_t placeCaretAtPointer = 0;
    int32_t selecting = 0;
    int32_t selectAll = 0;
    int32_t caret = 0;
    int32_t firstVisible = 0;
    int32_t lastVisible = 0;
    int32_t selStart = 0;
    int32_t selEnd = -1;
    int32_t anchor = 0;
    int32_t kind = kindPlain;
    kelString mask;
    int32_t decimalPlaces = 20;
};
