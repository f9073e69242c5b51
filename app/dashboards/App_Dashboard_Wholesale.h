// The wholesale edition's home panel (its customer figures are still to be built): the stand-in's
// title; it hears the dashboard's customer and tells the sale screen which one is chosen.
#pragma once

#include "app/dashboards/App_PendingDashboard.h"
#include "app/dashboards/App_SaleListener.h"
#include "app/dashboards/CustomerChangeListener.h"

class App_Dashboard_Wholesale : public App_PendingDashboard,
                                public App_SaleListener,
                                public CustomerChangeListener {
public:
    App_Dashboard_Wholesale() : App_PendingDashboard(u"Wholesale Distribution Software") {}
    int32_t GetSelectedCustomer(kelString& customerKey) override { return HostSelectedCustomer(customerKey); }
    void CustomerChanged(const kelString customerKey, const kelString text, int32_t walkIn) override {}
};
