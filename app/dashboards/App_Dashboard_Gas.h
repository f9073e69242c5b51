// The gas-station edition's home panel (its day sheet is still to be built): the stand-in's title and
// the reset to today's sheet that the dashboard asks for after Administration.
#pragma once

#include "app/dashboards/App_PendingDashboard.h"

class App_Dashboard_Gas : public App_PendingDashboard {
public:
    App_Dashboard_Gas() : App_PendingDashboard(u"Gas Station Software") {}
    // Nothing yet.
    void ResetTypeRows() {}
    void RefreshDay() {}
};
