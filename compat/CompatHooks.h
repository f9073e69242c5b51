// The one call of the platform stand-ins that the program above them supplies: the open-file dialog
// that GetOpenFileNameW shows. One table for the layer; only a higher layer's install function fills
// it (installControlsLayer), at start-up; tests fill it under a HookGuard (tests/support/HookGuard.h).
// Every hook is a std::function, and each says what happens while it is empty.
#pragma once

#include <functional>

#include "compat/win32/Shell.h"

struct CompatHooks {
    // Shows the open-file dialog; TRUE when the user chose a file (its path in lpstrFile).
    // Empty: every open-file dialog answers "cancel".
    std::function<BOOL(OPENFILENAMEW* dialog)> openFileDialog;
};

// The table of the process.
CompatHooks& compatHooks();
