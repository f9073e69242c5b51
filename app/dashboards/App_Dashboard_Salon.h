// The salon edition's home panel (its schedule is still to be built): the stand-in's title and the
// start view that the dashboard asks for after Administration.
#pragma once

#include "app/dashboards/App_PendingDashboard.h"

class App_Dashboard_Salon : public App_PendingDashboard {
public:
    App_Dashboard_Salon() : App_PendingDashboard(u"Salon & Spa Software") {}
    // Today's schedule; nothing yet.
    void ShowToday() {}
};
