// The two services of the application that the database layer calls before the application object
// exists in the build order: the "Invalid function" error box for misuse of the recordset interface,
// and the application database from which the translation dictionary loads. The application object
// registers both at start-up; tests register their own.
#pragma once

#include <functional>

#include "core/kelString.h"

class IDatabase;

// Shows an error box owned by the main window. Without a registered handler the text goes to the
// standard error stream.
using InvalidFunctionHandler = std::function<void(const kelString& message, const kelString& title)>;
void setInvalidFunctionHandler(InvalidFunctionHandler handler);
void showInvalidFunction(const kelString& message);

// The application database, null when there is none; without a registered provider there is none.
using ApplicationDatabaseProvider = std::function<IDatabase*()>;
void setApplicationDatabaseProvider(ApplicationDatabaseProvider provider);
IDatabase* applicationDatabase();
