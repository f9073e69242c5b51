#include "app/dashboards/DashboardsLayer.h"

#include <memory>

#include "app/dashboards/App_CustomerDashboard.h"
#include "app/dashboards/DashboardScreens.h"
#include "app/shell/ShellHooks.h"

void installDashboardsLayer() {
    shellHooks().customerDashboard = [] { return std::make_unique<App_CustomerDashboard>(); };
    // The returns, layaways, cashier shifts and the kitchen monitor connect here when their areas
    // have their screens; until then their commands do nothing.
    (void)dashboardScreens();
}
