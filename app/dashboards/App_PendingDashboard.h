// The common stand-in of the home panels whose editions are still to be built (salon, restaurant,
// title rental, wholesale, gas station, cell phone): a title bar naming the edition, the host kept
// for the panel's later work, and the operations the customer dashboard calls, all doing nothing
// yet. Each edition's own panel replaces its stand-in when its screens are built.
#pragma once

#include <cstdint>

#include "app/dashboards/IDashboard.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"

class ICustomerDashboard;

class App_PendingDashboard : public kelTablePanel, public IDashboard {
public:
    explicit App_PendingDashboard(const kelString& title);
    ~App_PendingDashboard() override = default;

    void SetCustomerDashboard(ICustomerDashboard* host) { customerDashboard = host; }
    int32_t CanClose() { return 1; }
    void ShowHome() override {}

protected:
    // The host's selected customer, for the sale screen: 1 and its key, or 0 and an empty key.
    int32_t HostSelectedCustomer(kelString& customerKey);

    ICustomerDashboard* customerDashboard = nullptr;

private:
    kelLabel titleLabel;
};
