/*
 * Holds the one installed keyboard runner for the whole program and calls it for a field.
 */
#include "gui/controls/kelOnScreenKeyboard.h"

namespace {

kelKeyboardRunner& runner() {
    static kelKeyboardRunner installed;
    return installed;
}

} // namespace

void setOnScreenKeyboardRunner(kelKeyboardRunner keyboardRunner) {
    runner() = std::move(keyboardRunner);
}

int32_t runOnScreenKeyboard(kelComponent* field, const kelKeyboardRequest& request, kelString& text) {
    if (!runner()) return 0;
    // The runner edits a copy, so any answer but 1 leaves text unchanged.
    kelString entered = text;
    if (runner()(field, request, entered) != 1) return 0;
    text = entered;
    return 1;
}
