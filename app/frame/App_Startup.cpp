#include "app/frame/App_Startup.h"

#include <cstdlib>

#include "app/frame/TavrinMainFrame.h"
#include "core/App_Software.h"
#include "core/kelFile.h"
#include "core/kelIniFile.h"
#include "db/IDatabase.h"
#include "db/Translation.h"
#include "db/kelDatabase.h"
#include "gui/controls/kelLabelTextMenu.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelMessageBox.h"
#include "gui/platform/kelTheme.h"
#include "gui/platform/kelToolBar.h"
#include "records/AdminLogin.h"
#include "records/Employee.h"
#include "records/InstallationPassword.h"
#include "records/SchemaBuild.h"

namespace {

kelString installationFilesFolder;

constexpr const char16_t* editionNames[] = {u"VelRetail",   u"VelRestaurant", u"VelSalon",     u"VelGasStation",
                                            u"VelCellular", u"VelRental",     u"VelWholesale", u"VelJewelry"};

struct ConnectionValues {
    kelString name, provider, server, port, user, password, dialect;
    int32_t windowsAuthentication = 0;
    int32_t rebuild = 0;
};

ConnectionValues readConnection(const kelString& settingsPath) {
    ConnectionValues v;
    getApplication().readConnectionSettings(settingsPath, v.name, v.provider, v.server, v.port, v.user, v.password,
                                            v.windowsAuthentication, v.dialect, v.rebuild);
    return v;
}

// A first start has no settings file yet: it gets one for the embedded database in the data folder,
// with the schema build asked for, so that the new database has its tables before anybody logs in. 1
// when this is the first start (the file was written here).
int32_t writeDefaultSettings(const kelString& settingsPath, const kelString& databasePath) {
    if (kelFile::exists(settingsPath)) return 0;
    kelIniFile settings;
    settings.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"SQLITE");
    settings.setValue(u"CONNECTIONTYPE", u"RebuildDatabase", u"Y");
    settings.setValue(u"Connection", u"DatabaseName", databasePath);
    return kelApplication::saveSettingsFile(settings, settingsPath);
}

// The installation's images are copied into the images folder when missing there, so that a user may
// replace one without it being overwritten.
void installImages(const kelString& imagesFolder) {
    if (installationFilesFolder.isEmpty()) return;
    std::vector<kelFileEntry> entries;
    if (!kelFile::listFolder(entries, installationFilesFolder + u"/images/", kelString())) return;
    for (const kelFileEntry& entry : entries)
        if (!entry.folder) copyFileIfAbsent(entry.path, imagesFolder + getPathSeparator() + entry.name);
}

// The passwords and guards that the installation configures, from its shipped settings.
void installShippedSettings() {
    if (installationFilesFolder.isEmpty()) return;
    const kelString shipped = installationFilesFolder + u"/settings/Defaults.ini";
    AdminLogin::InstallDefaultPassword(shipped);
    Employee::InstallDefaultPassword(shipped);
    InstallationPassword::Install(u"Administrator", u"EncryptGuard", shipped);
}

// The schema build that the settings file asks for, on a database object of its own. A missing SQLite
// file is made only at the first start: at any other start a damaged DatabaseName must lead to the
// "Connection Error" box, never to a new, empty database.
void rebuildRequested(const kelString& settingsPath, const ConnectionValues& v, int32_t firstStart) {
    {
        kelDatabase database;
        const int32_t type = kelApplication::connectionTypeOf(v.dialect);
        database.SetConnectionType(type);
        const int32_t port = v.port.toInt();
        if (firstStart || type != kelApplication::connectionSqlite)
            database.CreateDatabase(v.name, v.provider, v.server, port, v.user, v.password, v.windowsAuthentication);
        if (database.Open(v.name, v.provider, v.server, port, v.user, v.password, v.windowsAuthentication)) {
            // The version is stamped only on a complete build, so that a failed one is tried again.
            if (BuildDatabaseTables(database)) StampDatabaseVersion(database, ProgramSchemaVersion());
            database.Close();
            if (database.Open(v.name, v.provider, v.server, port, v.user, v.password, v.windowsAuthentication)) {
                OnDatabaseBuilt(database);
                database.Close();
            }
        }
    }
    getApplication().saveConnectionSettings(settingsPath, v.name, v.provider, v.server, v.port, v.user, v.password,
                                            v.windowsAuthentication, v.dialect, 0);
}

} // namespace

void SetInstallationFilesFolder(const kelString& folder) { installationFilesFolder = folder; }

void SetBusinessType() {
    App_Software* software = GetSoftware();
    software->SelectJewelryEdition();
    if (const char* chosen = std::getenv("CORVANTA_EDITION")) {
        const kelString name = kelString::fromUtf8(chosen);
        for (const char16_t* edition : editionNames)
            if (name.equalsIgnoreCase(edition)) software->SetEdition(edition);
    }
    software->SetOrderFulfillment(0);
}

void LoadInstallationSettings(const kelString& settingsPath) {
    kelIniFile settings;
    if (settings.load(settingsPath) && settings.getValue(u"Installation", u"OrderFulfillment").equalsIgnoreCase(u"Y"))
        GetSoftware()->SetOrderFulfillment(1);
}

void LoadAppTheme(const kelString& dataFolder) {
    const kelString path = dataFolder + getPathSeparator() + u"AppTheme.ini";
    kelIniFile theme;
    kelString colour(u"silver");
    if (theme.load(path)) {
        colour = theme.getValue(u"Theme", u"DefaultColor");
        applyTheme(colour);
    } else {
        theme.setValue(u"Theme", u"AvailableColors", u"silver|gold|244,250,210|197,188,142|214,225,199|60,98,143");
        theme.setValue(u"Theme", u"DefaultColor", colour);
        // A theme file that cannot be written is no reason not to start.
        theme.saveAs(path, true);
    }
    kelToolBar::setDefaultSpinnerValue(colour);
}

int32_t BuildDatabaseTables(IDatabase& database) { return BuildAllTables(database); }

void OnDatabaseBuilt(IDatabase&) {}

int32_t ConnectApplicationDatabase(IDatabase* database, const kelString& settingsPath) {
    if (database == nullptr) return 0;
    const ConnectionValues v = readConnection(settingsPath);
    if (database->Open(v.name, v.provider, v.server, v.port.toInt(), v.user, v.password, v.windowsAuthentication))
        return 1;
    kelString error;
    database->GetLastError(error);
    showWarningMessage(nullptr,
                       error + u"\nMake sure the application settings file " + settingsPath +
                           u" is configured with the correct database path/name",
                       u"Connection Error");
    return 0;
}

int wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
    App_Software* software = GetSoftware();
    software->SetApplicationName(u"Corvanta");
    SetBusinessType();

    kelString dataFolder;
    kelFile::getProgramFilesDrive(dataFolder);
    dataFolder.append(software->GetApplicationName());
    const kelString imagesFolder = dataFolder + getPathSeparator() + u"images";
    kelFile::createFolders(imagesFolder + getPathSeparator());
    installImages(imagesFolder);
    LoadAppTheme(dataFolder);

    const kelString settingsPath = dataFolder + getPathSeparator() + software->GetEdition() + u".ini";
    const kelString databasePath = dataFolder + getPathSeparator() + software->GetEdition() + u".db";
    const int32_t firstStart = writeDefaultSettings(settingsPath, databasePath);
    LoadInstallationSettings(settingsPath);

    kelApplication& app = getApplication();
    app.createDatabase(settingsPath);
    app.init(dataFolder, imagesFolder, settingsPath);
    installShippedSettings();

    const ConnectionValues connection = readConnection(settingsPath);
    if (connection.rebuild) rebuildRequested(settingsPath, connection, firstStart);
    if (!ConnectApplicationDatabase(app.getDatabase(), settingsPath)) return 0;

    IDatabase* database = app.getDatabase();
    // A new installation gets the translation tables, so the label menu's "Change Text" works at once.
    ensureTranslationTables(*database);
    loadLanguageSettings();
    {
        TavrinMainFrame frame;
        frame.setInstance(instance);
        frame.run();
    }
    database->Close();
    return 0;
}
