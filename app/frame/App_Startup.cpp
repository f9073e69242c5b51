#include "app/frame/App_Startup.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/frame/TavrinMainFrame.h"
#include "app/shell/CompanyProfile.h"
#include "core/App_Software.h"
#include "core/kelAtomicFile.h"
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

// When a folder's list of files last changed, as text; empty when it cannot be read.
std::string folderChanged(const kelString& folder) {
    struct stat facts {};
    if (::stat(folder.toUtf8().c_str(), &facts) != 0 || !S_ISDIR(facts.st_mode)) return {};
    return std::to_string(facts.st_mtim.tv_sec) + "." + std::to_string(facts.st_mtim.tv_nsec);
}

// The installation's images are copied into the images folder when missing there, so that a user may
// replace one without it being overwritten. A copy of ours that a power loss cut short (it is empty,
// or has the shipped file's time but not its size) is copied again; so a copy needs no sync of its
// own, and the folder is synced once when all are there.
// A start that finds every picture whole notes when the two folders' lists last changed (in
// "images.checked" beside the images folder); while neither list has changed since (no picture
// shipped anew, none removed from the images folder), a start looks at no picture. A start that
// copied pictures empties the note, so that the next one looks at them all again (a copy that a
// power loss cut short is found there); the note is written in place, so a later start makes no file.
void installImages(const kelString& imagesFolder) {
    if (installationFilesFolder.isEmpty()) return;
    const kelString shippedFolder = installationFilesFolder + u"/images/";
    const std::string checkedFile = (imagesFolder + u".checked").toUtf8();
    const std::string shippedChanged = folderChanged(shippedFolder), imagesChanged = folderChanged(imagesFolder);
    const bool known = !shippedChanged.empty() && !imagesChanged.empty();
    const std::string checked = shippedChanged + " " + imagesChanged;
    if (known) {
        std::ifstream noted(checkedFile, std::ios::binary);
        std::string line;
        if (std::getline(noted, line) && line == checked) return;
    }
    std::vector<kelFileEntry> entries;
    if (!kelFile::listFolder(entries, shippedFolder, kelString())) return;
    int32_t copied = 0;
    for (const kelFileEntry& entry : entries)
        if (!entry.folder) copied += copyShippedFile(entry.path, imagesFolder + getPathSeparator() + entry.name);
    if (copied) kelAtomicFile::syncFolder(imagesFolder);
    std::ofstream(checkedFile, std::ios::binary | std::ios::trunc) << (copied || !known ? std::string() : checked + "\n");
}

// A value of the shipped settings that the settings file lacks; true when it was added.
bool installShippedValue(kelIniFile& settings, const char16_t* section, const char16_t* key, const kelIniFile& shipped) {
    if (!settings.getValue(section, key).isEmpty()) return false;
    const kelString value = shipped.getValue(section, key);
    return !value.isEmpty() && settings.setValue(section, key, value) != kelIniFile::valueRefused;
}

// The passwords, guards and server defaults that the installation configures, from its shipped
// settings, into the settings file's contents in memory; true when any was added.
bool installShippedSettings(kelIniFile& settings) {
    if (installationFilesFolder.isEmpty()) return false;
    const kelString shipped = installationFilesFolder + u"/settings/Defaults.ini";
    const int32_t administrator = AdminLogin::InstallDefaultPassword(settings, shipped);
    const int32_t employee = Employee::InstallDefaultPassword(settings, shipped);
    const int32_t guard = InstallationPassword::Install(settings, u"Administrator", u"EncryptGuard", shipped);
    // The default SQL Server connection of the database export dialog.
    kelIniFile shippedValues;
    shippedValues.load(shipped);
    const bool exportServer = installShippedValue(settings, u"DatabaseExport", u"SqlServerDataSource", shippedValues);
    const bool exportUser = installShippedValue(settings, u"DatabaseExport", u"SqlServerUserId", shippedValues);
    const int32_t exportPassword = InstallationPassword::Install(settings, u"DatabaseExport", u"SqlServerPassword", shipped);
    return administrator || employee || guard || exportServer || exportUser || exportPassword;
}

// A schema build that the settings file asked for, on the database object that the application's
// opener made for it. The version is stamped only on a complete build, so that a failed one is tried
// again. A newer release's database is left as it is (the main frame's check then ends the program).
void buildRequested(IDatabase& database) {
    if (IsNewerDatabase(database, ProgramSchemaVersion())) return;
    if (BuildDatabaseTables(database)) StampDatabaseVersion(database, ProgramSchemaVersion());
    OnDatabaseBuilt(database);
}

// A first start's database is built beside its name, where nobody opens it, without a journal or syncs
// of its own, and is put under its name once it is whole: one sync for the whole build. The
// translation tables come with it, so that the label menu's "Change Text" works at once, and the
// default company profile, which the main frame would otherwise write when it first opens.
int32_t buildNewDatabase(const kelString& databasePath, kelString& problem) {
    kelAtomicFile staged(databasePath);
    if (!staged.isOpen()) {
        problem = kelString::fromUtf8(std::strerror(errno)) + u": " + databasePath;
        return 0;
    }
    {
        kelDatabase database;
        database.SetConnectionType(connectionTypeSqlite);
        database.SetUnsharedBuild(1);
        const kelString none;
        const bool built = database.CreateDatabase(staged.temporaryName(), none, none, 0, none, none, 0) &&
                           BuildDatabaseTables(database) &&
                           StampDatabaseVersion(database, ProgramSchemaVersion()) &&
                           ensureTranslationTables(database) == 1;
        if (built) {
            CompanyProfile profile;
            LoadCompanyProfile(&database, profile);
            OnDatabaseBuilt(database);
        }
        if (!built) database.GetLastError(problem);
        database.Close();
        if (!built) return 0;
    }
    // Its entry in the data folder reaches the disk with the settings file's, which is saved after it.
    if (staged.commit(false, kelAtomicFile::Durability::fileOnly)) return 1;
    problem = kelString::fromUtf8(std::strerror(errno)) + u": " + databasePath;
    return 0;
}

// A first start has no settings file yet. Its database is built first and the settings file that names
// it is saved once, last: a kill at any moment leaves no settings file (the next start is a first
// start again) or a whole installation. A database that is there already (its settings file went
// missing) is kept as it is, and the new settings ask for the schema build on it. 1 when installed;
// otherwise problem says why.
int32_t installFirstStart(const kelString& settingsPath, const kelString& databasePath, kelString& problem) {
    kelIniFile settings;
    const bool databaseThere = kelFile::exists(databasePath);
    // A first start killed just after its database got its name may have left the build's file beside
    // it (a new build removes it itself).
    if (databaseThere) kelAtomicFile::removeStaleSiblings(databasePath);
    settings.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"SQLITE");
    settings.setValue(u"CONNECTIONTYPE", u"RebuildDatabase", databaseThere ? u"Y" : u"N");
    settings.setValue(u"Connection", u"DatabaseName", databasePath);
    installShippedSettings(settings);
    if (!databaseThere && !buildNewDatabase(databasePath, problem)) return 0;
    if (kelApplication::saveSettingsFile(settings, settingsPath)) return 1;
    problem = kelString::fromUtf8(std::strerror(errno)) + u": " + settingsPath;
    return 0;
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
        // A theme file that cannot be written is no reason not to start. It holds the defaults only,
        // so it needs no sync: lost, it is written again; left empty, it reads as silver all the same.
        theme.saveAs(path, true, kelAtomicFile::Durability::none);
    }
    kelToolBar::setDefaultSpinnerValue(colour);
}

int32_t BuildDatabaseTables(IDatabase& database) { return BuildAllTables(database); }

void OnDatabaseBuilt(IDatabase&) {}

int32_t ConnectApplicationDatabase(const kelString& settingsPath) {
    kelString problem;
    if (getApplication().openApplicationDatabase(settingsPath, problem, &buildRequested)) return 1;
    showWarningMessage(nullptr, problem, u"Connection Error");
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
    kelApplication& app = getApplication();
    app.init(dataFolder, imagesFolder, settingsPath);
    // The first start is told by the settings file alone, which a first start saves last.
    if (!kelFile::exists(settingsPath)) {
        kelString problem;
        if (!installFirstStart(settingsPath, databasePath, problem)) {
            showWarningMessage(nullptr,
                               problem + u"\nThe program could not make its database and settings in " + dataFolder,
                               u"Connection Error");
            return 0;
        }
    }
    LoadInstallationSettings(settingsPath);
    if (!ConnectApplicationDatabase(settingsPath)) return 0;
    // Written only into a settings file that opened the database: a damaged one stays as it is.
    kelIniFile settings;
    if (settings.load(settingsPath) && installShippedSettings(settings))
        kelApplication::saveSettingsFile(settings, settingsPath);

    IDatabase* database = app.getDatabase();
    // An installation made before the translation tables gets them, so "Change Text" works at once.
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
