/*
 * Builds the message and entry texts and the number rules that the field templates share, none of
 * which depends on the screen or record type.
 */
#include "app/shell/setup/RecordScreen.h"

#include <cmath>

namespace {

// The caption without its trailing colon and blanks ("Price:" is "Price").
kelString FieldName(const char16_t* caption) {
    kelString name(caption);
    name.trim();
    // The second trim handles a blank before the colon: "Price :" becomes "Price " and then
    // "Price".
    if (!name.isEmpty() && name.charAt(name.length() - 1) == u':') name = name.left(name.length() - 1);
    name.trim();
    return name;
}

} // namespace

kelString MissingFieldText(const char16_t* caption, const FieldMessage& missing) {
    if (missing.text != nullptr) return kelString(missing.text);
    return kelString(u"Please enter the ") + FieldName(caption);
}

bool NumberKindRules(FieldKind kind, kelNumberEntry::Rules& rules) {
    // Reset first, so a kind without number rules leaves the defaults, not an earlier field's
    // rules.
    rules = kelNumberEntry::Rules{};
    switch (kind) {
    case FieldKind::Amount: rules.decimalPlaces = 2; return true;
    case FieldKind::Quantity: rules.decimalPlaces = -1; return true;
    case FieldKind::WholeNumber:
    case FieldKind::WholeCount:
        rules.decimalPlaces = 0;
        rules.whole = true;
        return true;
    default: return false;
    }
}

kelString NotANumberText(const char16_t* caption, const kelString& entry, bool whole) {
    return FieldName(caption) + u" must be " + (whole ? u"a whole number" : u"a number") + u": \"" + entry +
           u"\" is not one. Please correct it and save again.";
}

kelString WholeCountText(double count) {
    // Converting NaN or infinity to an integer is undefined, so both show "0".
    if (!std::isfinite(count)) return kelString(u"0");
    const double whole = std::trunc(count);
    // Huge counts stay doubles, which keeps the cast below within the int64_t range.
    if (std::fabs(whole) >= 1e15) return kelString(whole, 0);
    return kelString(static_cast<int64_t>(whole));
}

void ShowDateOrNone(kelDateSelector& selector, const kelString& stored) {
    selector.setEmptyAllowed(1);
    // Text order equals date order for YYYYMMDD, so earlier days such as "18991231" also show
    // blank.
    if (stored.isEmpty() || stored.compareTo(u"19000101") <= 0)
        selector.setDate(kelString());
    else
        selector.setDate(stored);
}
