/*
 * Reduces labels to keys, and stores and looks up translations under them. setTranslation and
 * translate both pass the label through makeLabelKey and cut the result to maxLength; the two must
 * stay in step, or a long label's translation is stored but no longer found.
 */
#include "db/kelLanguageDictionary.h"

namespace {

// The search stops at the terminator, so a null character is not kept; neither are letters outside
// ASCII.
bool keptInKey(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) return true;
    static constexpr char16_t kept[] = u"!@#$%*(){}[]/\\<>?:;|_-+=.,~`";
    for (const char16_t* k = kept; *k; ++k) {
        if (*k == c) return true;
    }
    return false;
}

}  // namespace

// "Größe:" becomes "Gr e": ö and ß form one run, and inRun lets only the first character of a run
// write a space.
kelString makeLabelKey(const kelString& text) {
    kelString key;
    bool inRun = false;
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (keptInKey(c)) {
            key.append(c);
            inRun = false;
        } else if (!inRun) {
            key.append(u' ');
            inRun = true;
        }
    }
    key.trim();
    if (key.endsWith(kelString(u":"), true)) key = key.left(key.length() - 1);
    return key;
}

void kelLanguageDictionary::setTranslation(const kelString& label, const kelString& translation) {
    kelString key = makeLabelKey(label);
    if (key.isEmpty()) return;
    key = key.left(maxLength);
    const kelString value = translation.left(maxLength);
    if (!translation.isEmpty() && get(key).equalsIgnoreCase(value)) return;
    set(key, value);
}

kelString kelLanguageDictionary::translate(const kelString& label) const {
    kelString trimmed = label;
    trimmed.trim();
    if (trimmed.isEmpty()) return kelString();
    const bool colon = trimmed.endsWith(kelString(u":"), true);
    const kelString key = makeLabelKey(trimmed).left(maxLength);
    if (key.isEmpty()) return kelString();
    if (!containsKey(key)) return label;
    kelString value = get(key);
    value.trim();
    if (value.isEmpty()) return label;
    // "Name:" is looked up as "Name"; a stored "Nom" then gets the colon back and gives "Nom:".
    if (colon && !value.endsWith(kelString(u":"), true)) value.append(u':');
    return value;
}
