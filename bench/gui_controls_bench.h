// The program as the benches run it around the screens they measure: the headless window layer and
// the controls layer, an edition's settings file for the embedded database in a data folder, the
// application opened on it, and a frame shown as the main window. Named after the lowest folder that
// has all it needs (the controls layer), which the benches of the areas above include.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "compat/win32/Display.h"
#include "compat/win32/Window.h"
#include "core/App_Software.h"
#include "gui/controls/kelControlsLayer.h"
#include "gui/platform/Win32Window.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"

namespace programbench {

// The headless display with the window and controls layers over it, the data root at the folder.
inline void startHeadlessLayers(const std::filesystem::path& root) {
    setenv("CORVANTA_HOME", root.c_str(), 1);
    setenv("CORVANTA_DISPLAY", "headless", 1);
    compat::InitDisplay();
    kelApplication::installWindowLayer();
    installControlsLayer();
}

// The edition's data folder below the root, its settings file naming SQLite, and the application
// opened on them, its database object made (not yet connected).
inline void openApplication(const std::filesystem::path& root, const char16_t* edition) {
    GetSoftware()->SetApplicationName(u"Corvanta");
    GetSoftware()->SetEdition(edition);
    const std::filesystem::path data = root / "Corvanta";
    std::filesystem::create_directories(data / "images");
    const std::string settings = (data / (kelString(edition).toUtf8() + ".ini")).string();
    std::ofstream(settings, std::ios::binary) << "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n";
    kelApplication& app = getApplication();
    app.init(kelString::fromUtf8(data.string()), kelString::fromUtf8((data / "images").string()),
             kelString::fromUtf8(settings));
    app.createDatabase(kelString::fromUtf8(settings));
}

// The frame shown at the top left of a 1280 x 1024 screen as the application's main window.
inline void showAsMainWindow(kelFrame& frame) {
    attachWindowObject(frame.getHandle(), &frame);
    ShowWindow(frame.getHandle(), SW_SHOW);
    MoveWindow(frame.getHandle(), 0, 0, 1280, 1024, TRUE);
    compat::DispatchPendingMessages();
    getApplication().setMainWindow(&frame);
}

} // namespace programbench
