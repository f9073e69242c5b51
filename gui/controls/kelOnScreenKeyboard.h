// The way a text or masked field opens the on-screen keyboard: the keyboard dialog installs the
// runner, which builds the dialog with the field's entry kind, mask and two numbers, fills it with the
// field's text, runs it modally over the field and, when it ended with OK, writes the entered text
// back. Without a runner no keyboard opens.
#pragma once

#include <cstdint>
#include <functional>

#include "core/kelString.h"

class kelComponent;

struct kelKeyboardRequest {
    // Entry kind: 1 plain, 3 custom mask, 6 number, 14 e-mail, 15 hidden (password), 16 telephone.
    int32_t kind = 1;
    kelString mask;
    // Text fields pass 9 and 2; number fields 99999999 and their count of decimals.
    int32_t first = 9;
    int32_t second = 2;
    // An empty title keeps the dialog's own.
    kelString title;
};

// 1 when the keyboard ended with OK; text is then the entered text.
using kelKeyboardRunner =
    std::function<int32_t(kelComponent* field, const kelKeyboardRequest& request, kelString& text)>;
void setOnScreenKeyboardRunner(kelKeyboardRunner runner);
int32_t runOnScreenKeyboard(kelComponent* field, const kelKeyboardRequest& request, kelString& text);
