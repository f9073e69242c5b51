/*
 * Lays out a title row above an empty stretching row, and passes on the customer selected in the
 * host dashboard, if one has been set.
 */
#include "app/dashboards/App_PendingDashboard.h"

#include "app/dashboards/ICustomerDashboard.h"
#include "gui/platform/kelApplication.h"

App_PendingDashboard::App_PendingDashboard(const kelString& title) {
    titleLabel.setText(title);
    titleLabel.setAlignment(0);
    titleLabel.setFont(kelApplication::getDefaultFontName(), 16, 1, 0);
    addColumn(kelTablePanel::stretch, -1);
    addRow(30, -1);
    addRow(kelTablePanel::stretch, -1);
    add(&titleLabel, 0, 0, 1, 1);
}

int32_t App_PendingDashboard::HostSelectedCustomer(kelString& customerKey) {
    // Emptied first, because the host leaves its outputs untouched when no customer is selected.
    customerKey = kelString();
    if (customerDashboard == nullptr) return 0;
    kelString name;
    int32_t walkIn = 0;
    return customerDashboard->GetSelectedCustomer(customerKey, name, walkIn);
}
