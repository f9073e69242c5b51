// The calls the core layer makes into the layers above it: the program's log, the native window that
// owns a file dialog, and the error box of the desktop mail path. One table for the layer; only the
// install functions of the higher layers fill it (kelApplication::installWindowLayer,
// installControlsLayer), called from main in layer order; tests fill it under a HookGuard
// (tests/support/HookGuard.h). Every hook is a std::function, and each says what happens while it is
// empty.
#pragma once

#include <functional>

#include "compat/win32/Win32Types.h"
#include "core/kelString.h"

class kelComponent;

struct CoreHooks {
    // Writes one line to the program's log (kelFile's open failures). Empty: the line is lost.
    std::function<void(const kelString& text)> writeLog;
    // The native window of the component's top-level window, or of the main window for null: the owner
    // of the open-file dialog. Empty: no owner.
    std::function<HWND(kelComponent* component)> windowOfComponent;
    // Shows an error box of the Simple MAPI path of kelEmail (no owner). Empty: the error goes unshown.
    std::function<void(const kelString& message, const kelString& title)> showMailError;
};

// The table of the process.
CoreHooks& coreHooks();
