// The cell-phone edition's home panel (its repairs and airtime are still to be built): the stand-in's
// title; it tells the sale screen which customer is chosen.
#pragma once

#include "app/dashboards/App_PendingDashboard.h"
#include "app/dashboards/App_SaleListener.h"

class App_Dashboard_Cellphone : public App_PendingDashboard, public App_SaleListener {
public:
    App_Dashboard_Cellphone() : App_PendingDashboard(u"Cell Phone Store Software") {}
    int32_t GetSelectedCustomer(kelString& customerKey) override { return HostSelectedCustomer(customerKey); }
};
