#include "db/DatabaseHooks.h"

#include <iostream>

DatabaseHooks& databaseHooks() {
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
