// Where Ctrl+Left and Ctrl+Right put the caret in the text controls. A word is a run of characters
// between spaces; the field, the helper-driven fields and each line of the text area move by the
// same words so that the keys feel alike everywhere.
#pragma once

#include <cstdint>

#include "core/kelString.h"

namespace kelTextWords {

// The start of the word before `from` (the one it stands in, else the one before the blanks).
int32_t previousWordStart(const kelString& text, int32_t from);
// Past the blanks at `from`, the word after them and the blanks after that word.
int32_t nextWordEnd(const kelString& text, int32_t from);

} // namespace kelTextWords
