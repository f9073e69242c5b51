// The services of the application that the database layer and the records on it call before the
// application object exists in the build order: the "Invalid function" error box for misuse of the
// recordset interface, the application database (from which the translation dictionary loads and
// which every record reaches), the employee who acts (whom records stamp), and the application's
// settings file (which holds the installation's passwords). One table for the layer; only the window
// layer's install function (kelApplication::installWindowLayer) fills it, at start-up; tests fill it
// under a HookGuard (tests/support/HookGuard.h). Every hook is a std::function, and each says what
// happens while it is empty.
#pragma once

#include <functional>

#include "core/kelString.h"

class IDatabase;

struct DatabaseHooks {
    // Shows an error box owned by the main window. Empty: the text goes to the standard error stream.
    std::function<void(const kelString& message, const kelString& title)> showInvalidFunction;
    // The application database, null when there is none. Empty: there is none.
    std::function<IDatabase*()> applicationDatabase;
    // The key of the logged-in employee ("0" for the administrator). Empty: nobody, "".
    std::function<kelString()> actingEmployee;
    // The path of the application's settings file. Empty: there is none, "".
    std::function<kelString()> settingsFile;
};

// The table of the process.
DatabaseHooks& databaseHooks();

// The hooks as the database layer calls them, with their empty behaviour.
void showInvalidFunction(const kelString& message);
IDatabase* applicationDatabase();

// The application database as every record, grid and report reaches it at each call (the window
// layer names the started application object's); null when there is none.
IDatabase* GetDatabase();
// The key of the logged-in employee that records stamp as the one who acted: the application
// object's userKey, which the login sets ("0" for the administrator). Records read it, never write it.
kelString CurrentEmployeeKey();
// The application's settings file; empty when there is none.
kelString ApplicationSettingsFile();
