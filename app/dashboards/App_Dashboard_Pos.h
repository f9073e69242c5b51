// The retail edition's home panel: a title bar with today's date over seven large touch buttons:
// "Checkout" (a new sale, its customer chosen on the sale screen), the two kinds of returns, a refund,
// layaways, and the price and stock of a product looked up by its SKU. It keeps no customer of its
// own.
#pragma once

#include <cstdint>
#include "app/dashboards/TodayDateLabel.h"

#include "app/dashboards/App_SaleListener.h"
#include "app/dashboards/IDashboard.h"
#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelSeparator.h"

class ICustomerDashboard;

class App_Dashboard_Pos : public kelTablePanel, public kelActionHandler, public App_SaleListener, public IDashboard {
public:
    App_Dashboard_Pos();
    ~App_Dashboard_Pos() override = default;

    void SetCustomerDashboard(ICustomerDashboard* host) { customerDashboard = host; }
    int32_t CanClose() { return 1; }
    int32_t GetSelectedCustomer(kelString& customerKey) override;
    void ShowHome() override {}
    void actionPerformed(const ActionEvent& event) override;

    void BuildContents();
    void LayoutContents();

    // The text of the "Product Information" box for a product (price check or stock check first).
    static kelString ProductInformation(const kelString& name, double price, double stock, bool priceFirst);

    kelButtonGrid& GetTaskButtons() { return taskButtons; }

private:
    void LookUpProduct(bool priceCheck);

    kelTablePanel headerPanel;
    kelButtonGrid taskButtons;
    kelSeparator separator;
    kelLabel titleLabel;
    ICustomerDashboard* customerDashboard = nullptr;
    TodayDateLabel dateLabel;
};
