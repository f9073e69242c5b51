/*
 * Keeps the one hook table and the functions that call through it. Each looks its hook up at call
 * time, so a hook set later counts from the next call.
 */
#include "db/DatabaseHooks.h"

#include <iostream>

DatabaseHooks& databaseHooks() {
    // Built on first use, so it is ready even for callers that run during static initialization.
    static DatabaseHooks hooks;
    return hooks;
}

void showInvalidFunction(const kelString& message) {
    const kelString title(u"Invalid function");
    if (databaseHooks().showInvalidFunction) {
        databaseHooks().showInvalidFunction(message, title);
    } else {
        std::cerr << title << ": " << message << '\n';
    }
}

IDatabase* applicationDatabase() {
    return databaseHooks().applicationDatabase ? databaseHooks().applicationDatabase() : nullptr;
}

IDatabase* GetDatabase() { return applicationDatabase(); }

kelString CurrentEmployeeKey() {
    return databaseHooks().actingEmployee ? databaseHooks().actingEmployee() : kelString();
}

kelString ApplicationSettingsFile() {
    return databaseHooks().settingsFile ? databaseHooks().settingsFile() : kelString();
}
