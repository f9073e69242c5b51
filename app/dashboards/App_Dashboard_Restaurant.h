// The restaurant edition's home panel (its floor and order flow are still to be built): the
// stand-in's title, its card "Home" and the reload of its tables.
#pragma once

#include "app/dashboards/App_PendingDashboard.h"

class App_Dashboard_Restaurant : public App_PendingDashboard {
public:
    App_Dashboard_Restaurant() : App_PendingDashboard(u"Restaurant POS Software") {}
    void panelShown() override {}
    // The card "Home"; nothing yet.
    void ShowHome() override {}
};
