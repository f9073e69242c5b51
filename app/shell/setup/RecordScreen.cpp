#include "app/shell/setup/RecordScreen.h"

kelString MissingFieldText(const char16_t* caption, const FieldMessage& missing) {
    if (missing.text != nullptr) return kelString(missing.text);
    kelString name(caption);
    name.trim();
    if (!name.isEmpty() && name.charAt(name.length() - 1) == u':') name = name.left(name.length() - 1);
    name.trim();
    return kelString(u"Please enter the ") + name;
}
