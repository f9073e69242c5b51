#include "db/DatabaseHooks.h"

#include <iostream>
#include <utility>

namespace {
InvalidFunctionHandler& invalidFunctionHandler() {
    static InvalidFunctionHandler handler;
    return handler;
}
ApplicationDatabaseProvider& databaseProvider() {
    static ApplicationDatabaseProvider provider;
    return provider;
}
}  // namespace

void setInvalidFunctionHandler(InvalidFunctionHandler handler) { invalidFunctionHandler() = std::move(handler); }

void showInvalidFunction(const kelString& message) {
    const kelString title(u"Invalid function");
    if (invalidFunctionHandler()) {
        invalidFunctionHandler()(message, title);
    } else {
        std::cerr << title << ": " << message << '\n';
    }
}

void setApplicationDatabaseProvider(ApplicationDatabaseProvider provider) { databaseProvider() = std::move(provider); }

IDatabase* applicationDatabase() { return databaseProvider() ? databaseProvider()() : nullptr; }
