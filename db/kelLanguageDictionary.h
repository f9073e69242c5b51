// The in-memory dictionary of label translations, keyed by the label's key form (makeLabelKey), so that
// captions differing only in spacing, case or a trailing colon share one translation. Keys and values
// keep at most 99 characters.
#pragma once

#include "core/kelDictionary.h"
#include "core/kelString.h"

// The dictionary key of a label: ASCII letters, digits and the characters ! @ # $ % * ( ) { } [ ] / \ < >
// ? : ; | _ - + = . , ~ ` stay, every run of other characters becomes one space, spaces at both ends go,
// and one trailing ":" is dropped.
kelString makeLabelKey(const kelString& text);

class kelLanguageDictionary : public kelDictionary {
public:
    static constexpr int32_t maxLength = 99;

    kelLanguageDictionary() = default;
    ~kelLanguageDictionary() override = default;

    void setTranslation(const kelString& label, const kelString& translation);
    // The label's translation, keeping a trailing colon of the label; the label itself when there is
    // no translation (an empty one counts as none); "" for a label of spaces only.
    kelString translate(const kelString& label) const;
};
