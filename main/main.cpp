// Corvanta program entry: it makes sure a display can be reached, installs every layer's hooks in layer
// order, tells the start-up where the installation's own files are, and runs the application shell's
// start-up (wWinMain), which runs the program until its main frame closes. The install functions of
// the later layers take their places here as they come.
#include <cstdio>
#include <string>

#include "app/dashboards/DashboardsLayer.h"
#include "app/inventory/InventoryLayer.h"
#include "app/restaurant_salon/RestaurantSalonLayer.h"
#include "app/returns/ReturnsLayer.h"
#include "app/sale/SaleLayer.h"
#include "app/shell/App_Startup.h"
#include "compat/win32/Display.h"
#include "compat/win32/Window.h"
#include "gui/controls/kelControlsLayer.h"
#include "gui/platform/kelApplication.h"

int main() {
    if (const std::string problem = compat::InitDisplay(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    // The only place that fills hooks: each layer's install function, bottom up.
    kelApplication::installWindowLayer();
    installControlsLayer();
    installSaleLayer();
    installReturnsLayer();
    installInventoryLayer();
    installRestaurantSalonLayer();
    installDashboardsLayer();

    SetInstallationFilesFolder(kelString::fromUtf8(CORVANTA_ASSETS_DIR));
    return wWinMain(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOWDEFAULT);
}
