// The install function of the dashboards area, the only place that fills the hooks it serves: the
// application shell's "Main" card (ShellHooks::customerDashboard, the customer dashboard) and the
// dashboards' own table of the screens of other areas (DashboardScreens.h), each entry once its area
// has the screen. Start-up calls it once, after the layers below.
#pragma once

void installDashboardsLayer();
