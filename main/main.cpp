// Corvanta program entry: the start-up of the program as far as the toolkit carries it. It selects
// the edition, lays out the folders, hands them to the application object, opens the application
// database and runs the main frame until it closes. The application shell's own main frame, login
// and schema build take their places here as they come.
#include <cstdio>
#include <string>

#include "app/sale/SaleLayer.h"
#include "compat/win32/Display.h"
#include "core/App_Software.h"
#include "core/kelFile.h"
#include "core/kelIniFile.h"
#include "db/IDatabase.h"
#include "db/Translation.h"
#include "gui/controls/kelControlsLayer.h"
#include "gui/controls/kelLabelTextMenu.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelMessageBox.h"
#include "records/AdminLogin.h"

namespace {

// The main frame until the application shell supplies its own.
class StartupFrame : public kelFrame {
public:
    void actionPerformed(const ActionEvent&) override {}
};

// A first start has no settings file yet: it gets one for the embedded database in the data folder.
void writeDefaultSettings(const kelString& settingsPath, const kelString& databasePath) {
    if (kelFile::exists(settingsPath)) return;
    kelIniFile settings;
    settings.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"SQLITE");
    settings.setValue(u"CONNECTIONTYPE", u"RebuildDatabase", u"N");
    settings.setValue(u"Connection", u"DatabaseName", databasePath);
    kelApplication::saveSettingsFile(settings, settingsPath);
}

// The program's own images (button faces, icons) are copied into the images folder when missing there,
// so a user may replace one without it being overwritten.
void installImages(const kelString& imagesFolder) {
    const kelString shipped = kelString::fromUtf8(CORVANTA_ASSETS_DIR "/images/");
    std::vector<kelFileEntry> entries;
    if (!kelFile::listFolder(entries, shipped, kelString())) return;
    for (const kelFileEntry& entry : entries)
        if (!entry.folder) copyFileIfAbsent(entry.path, imagesFolder + getPathSeparator() + entry.name);
}

} // namespace

int main() {
    App_Software* software = GetSoftware();
    software->SetApplicationName(u"Corvanta");
    software->SelectJewelryEdition();

    kelString dataFolder;
    kelFile::getProgramFilesDrive(dataFolder);
    dataFolder.append(software->GetApplicationName());
    const kelString imagesFolder = dataFolder + getPathSeparator() + u"images";
    const kelString settingsPath = dataFolder + getPathSeparator() + software->GetEdition() + u".ini";
    const kelString databasePath = dataFolder + getPathSeparator() + software->GetEdition() + u".db";
    kelFile::createFolders(imagesFolder + getPathSeparator());
    installImages(imagesFolder);

    if (const std::string problem = compat::InitDisplay(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    kelApplication::installWindowLayer();
    installControlsLayer();
    installSaleLayer();

    kelApplication& app = getApplication();
    app.init(dataFolder, imagesFolder, settingsPath);
    writeDefaultSettings(settingsPath, databasePath);
    // The default administrator password comes with the installation's shipped settings.
    AdminLogin::InstallDefaultPassword(kelString::fromUtf8(CORVANTA_ASSETS_DIR "/settings/Defaults.ini"));
    app.createDatabase(settingsPath);

    kelString name, provider, server, port, user, password, dialect;
    int32_t windowsAuthentication = 0, rebuild = 0;
    app.readConnectionSettings(settingsPath, name, provider, server, port, user, password, windowsAuthentication,
                               dialect, rebuild);
    IDatabase* database = app.getDatabase();
    if (database->Open(name, provider, server, port.toInt(), user, password, windowsAuthentication) == 0) {
        kelString error;
        database->GetLastError(error);
        showWarningMessage(nullptr, error + u"\n" + settingsPath, u"Connection Error");
        return 0;
    }
    // A new installation gets the translation tables, so the label menu's "Change Text" works at once.
    ensureTranslationTables(*database);
    loadLanguageSettings();

    int result = 0;
    {
        StartupFrame frame;
        frame.setTitle(software->GetEditionTitle());
        if (frame.run() == 0) result = 1;
    }
    database->Close();
    return result;
}
