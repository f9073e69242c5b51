// The four message boxes through which screens report errors, warnings and information and ask
// yes/no questions. The box is owned by the top-level window of the component given, so that it is
// modal to the right window; without a component it is owned by no window.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelComponent;

void showInformationMessage(kelComponent* owner, const kelString& message, const kelString& title);
void showWarningMessage(kelComponent* owner, const kelString& message, const kelString& title);
void showErrorMessage(kelComponent* owner, const kelString& message, const kelString& title);

// Button sets of showQuestionMessage; any other value asks Yes or No.
constexpr int32_t questionYesNo = 5;
constexpr int32_t questionYesNoCancel = 6;
constexpr int32_t questionOkCancel = 7;
// Answers of showQuestionMessage; questionOther also when the box was closed without a choice.
constexpr int32_t questionYes = 1;
constexpr int32_t questionNo = 2;
constexpr int32_t questionOk = 3;
constexpr int32_t questionOther = 4;

int32_t showQuestionMessage(kelComponent* owner, const kelString& message, const kelString& title,
                            int32_t buttonSet);
