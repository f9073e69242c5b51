// The start-up of the program: the product identity and edition, the colour theme, the folders and the
// settings file, the schema build a settings file asks for, the application database, the language,
// and the main frame's run. Also the small operations that start-up shares with the main frame and the
// database rebuild. main installs every layer's hooks and then calls wWinMain.
#pragma once

#include <cstdint>

#include "compat/win32/Win32Types.h"
#include "core/kelString.h"

class IDatabase;

// Runs the program (the steps in App_Startup.cpp) and answers 0 in every case; only the instance is used.
int wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);

// Where the installation's own files are (images and Defaults.ini, main's CORVANTA_ASSETS_DIR); set by
// main before wWinMain. Empty: nothing is copied and no shipped setting is installed.
void SetInstallationFilesFolder(const kelString& folder);

// The edition: VelJewelry, unless the environment setting CORVANTA_EDITION names one of the eight
// editions (ignoring case). Order fulfilment is off until the settings file says otherwise.
void SetBusinessType();
// Order fulfilment is on when section Installation of the settings file holds OrderFulfillment=Y.
void LoadInstallationSettings(const kelString& settingsPath);
// Reads (or, when it is missing, writes) "AppTheme.ini" in the data folder and applies its colour.
void LoadAppTheme(const kelString& dataFolder);

// Creates or upgrades every table of the schema in that database; 1 when the whole build succeeded.
int32_t BuildDatabaseTables(IDatabase& database);
// Called after every schema build; it does nothing.
void OnDatabaseBuilt(IDatabase& database);
// Opens the application database through the application object's one opener (the settings file read
// once; a damaged one left as it is; a schema build it asks for run first); 1 when open. A failure has
// shown the "Connection Error" box already.
int32_t ConnectApplicationDatabase(const kelString& settingsPath);
