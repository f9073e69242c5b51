// Corvanta program entry: it makes sure a display can be reached, installs every layer's hooks in layer
// order, tells the start-up where the installation's own files are, and runs the start-up (wWinMain of
// app/frame), which runs the program until its main frame closes. The install functions of the later
// layers take their places here as they come.
#include <cstdio>
#include <string>

#include <unistd.h>

#include "app/admin/AdminLayer.h"
#include "app/frame/App_Startup.h"
#include "app/inventory/InventoryLayer.h"
#include "app/reports/ReportsLayer.h"
#include "app/restaurant_salon/RestaurantSalonLayer.h"
#include "app/returns/ReturnsLayer.h"
#include "app/sale/SaleLayer.h"
#include "compat/win32/Display.h"
#include "compat/win32/Gdi.h"
#include "compat/win32/Window.h"
#include "gui/controls/kelControlsLayer.h"
#include "gui/platform/kelApplication.h"

int main() {
    if (const std::string problem = compat::InitDisplay(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    // The fonts the first screen draws with (10 pt Arial, bold and not, and Courier New; the
    // dashboard's 24 and 9 pt bold), made while the start-up reads its database. One missing
    // here is made when first drawn, as every other font is.
    const DWORD swiss = VARIABLE_PITCH | FF_SWISS;
    compat::PrepareFirstWindow({{-13, FW_BOLD, swiss, u"Arial"},
                                {-13, FW_NORMAL, swiss, u"Courier New"},
                                {-13, FW_NORMAL, swiss, u"Arial"},
                                {-32, FW_BOLD, swiss, u"Arial"},
                                {-12, FW_BOLD, swiss, u"Arial"}});
    // The only place that fills hooks: each layer's install function, bottom up.
    kelApplication::installWindowLayer();
    installControlsLayer();
    installSaleLayer();
    installReportsLayer();
    installReturnsLayer();
    installInventoryLayer();
    installRestaurantSalonLayer();
    installAdminLayer();

    SetInstallationFilesFolder(kelString::fromUtf8(CORVANTA_ASSETS_DIR));
    const int code = wWinMain(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOWDEFAULT);
    // A start-up that ended early (a box, no first paint) may leave the helpers at work.
    compat::WaitForFirstWindowHelpers();
#ifndef __SANITIZE_ADDRESS__
    // Everything the program keeps is saved and closed by now: the database, the settings and the
    // log. What is left (caches, fonts, windows' memory) is the system's to take back, which it does
    // faster than a teardown of every object. The sanitizer build tears down, for its leak check.
    std::fflush(nullptr);
    _exit(code);
#endif
    return code;
}
