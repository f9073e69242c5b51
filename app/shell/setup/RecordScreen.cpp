#include "app/shell/setup/RecordScreen.h"

#include <cmath>

kelString MissingFieldText(const char16_t* caption, const FieldMessage& missing) {
    if (missing.text != nullptr) return kelString(missing.text);
    kelString name(caption);
    name.trim();
    if (!name.isEmpty() && name.charAt(name.length() - 1) == u':') name = name.left(name.length() - 1);
    name.trim();
    return kelString(u"Please enter the ") + name;
}

kelString WholeCountText(double count) {
    if (!std::isfinite(count)) return kelString(u"0");
    const double whole = std::trunc(count);
    if (std::fabs(whole) >= 1e15) return kelString(whole, 0);
    return kelString(static_cast<int64_t>(whole));
}

void ShowDateOrNone(kelDateSelector& selector, const kelString& stored) {
    selector.setEmptyAllowed(1);
    if (stored.isEmpty() || stored.compareTo(u"19000101") <= 0)
        selector.setDate(kelString());
    else
        selector.setDate(stored);
}
