// How the ask functions run their dialog: titled, modal over the caller (the main window when there
// is none), and answered with the dialog's accepted flag. Shared by the entry and chooser questions.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/controls/kelStandardDialog.h"

// The parent, or the main window when there is none.
kelComponent* askOwnerOf(kelComponent* parent);
// 1 when the user accepted the dialog.
int32_t runAskDialog(kelStandardDialog& dialog, kelComponent* parent, const kelString& title);
