// Corvanta program entry: the start-up of the program as far as the toolkit carries it. It selects
// the edition, lays out the folders, installs every layer's hooks in layer order, hands the folders
// to the application object, opens the application database and runs the main frame until it
// closes. The install functions of the later layers (grids, records, then the application areas in
// build order) and the application shell's own main frame, login and schema build take their places
// here as they come.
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
#include "records/Employee.h"

namespace {

// The main frame until the application shell supplies its own.
class StartupFrame : public kelFrame {
public:
    void actionPerformed(const ActionEvent&) override {}
};

// A first start has no settings file yet: it gets one for the embedded database in the data folder.
// 1 when this is the first start (the file was written here), so that the database may be created.
int32_t writeDefaultSettings(const kelString& settingsPath, const kelString& databasePath) {
    if (kelFile::exists(settingsPath)) return 0;
    kelIniFile settings;
    settings.setValue(u"CONNECTIONTYPE", u"SqlDialect", u"SQLITE");
    settings.setValue(u"CONNECTIONTYPE", u"RebuildDatabase", u"N");
    settings.setValue(u"Connection", u"DatabaseName", databasePath);
    return kelApplication::saveSettingsFile(settings, settingsPath);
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
    // The only place that fills hooks: each layer's install function, bottom up.
    kelApplication::installWindowLayer();
    installControlsLayer();
    installSaleLayer();

    kelApplication& app = getApplication();
    app.init(dataFolder, imagesFolder, settingsPath);
    const int32_t firstStart = writeDefaultSettings(settingsPath, databasePath);
    // The default administrator and employee passwords come with the installation's shipped settings.
    const kelString shippedSettings = kelString::fromUtf8(CORVANTA_ASSETS_DIR "/settings/Defaults.ini");
    AdminLogin::InstallDefaultPassword(shippedSettings);
    Employee::InstallDefaultPassword(shippedSettings);

    // The settings file is read once; its connection values choose the database object and open it.
    kelString problem;
    if (!app.openApplicationDatabase(settingsPath, firstStart, problem)) {
        showWarningMessage(nullptr, problem, u"Connection Error");
        return 0;
    }
    IDatabase* database = app.getDatabase();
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
