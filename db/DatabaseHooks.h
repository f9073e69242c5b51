// The two services of the application that the database layer calls before the application object
// exists in the build order: the "Invalid function" error box for misuse of the recordset interface,
// and the application database from which the translation dictionary loads. One table for the layer;
// only the window layer's install function (kelApplication::installWindowLayer) fills it, at start-up;
// tests fill it under a HookGuard (tests/support/HookGuard.h). Every hook is a std::function, and each
// says what happens while it is empty.
#pragma once

#include <functional>

#include "core/kelString.h"

class IDatabase;

struct DatabaseHooks {
    // Shows an error box owned by the main window. Empty: the text goes to the standard error stream.
    std::function<void(const kelString& message, const kelString& title)> showInvalidFunction;
    // The application database, null when there is none. Empty: there is none.
    std::function<IDatabase*()> applicationDatabase;
};

// The table of the process.
DatabaseHooks& databaseHooks();

// The hooks as the database layer calls them, with their empty behaviour.
void showInvalidFunction(const kelString& message);
IDatabase* applicationDatabase();
