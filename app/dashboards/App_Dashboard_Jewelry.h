// The jewelry edition's home panel, built around one customer that its "Select Customer" task picks:
// seven task buttons on the left (select a customer, an order, a repair, the two kinds of returns, a
// refund, layaways); the customer's name, address, telephone and e-mail with a summary of sales,
// returns, payments, refunds and the balance, whose lines open the detailed lists; the customer's
// note, which can be saved; and the customer's repair orders still in work. After a task that may
// change the figures it reloads the summary and the repair list.
//
// The panel's customer is its own: only "Select Customer" sets it. The host's selection changes
// (CustomerChanged) reload the figures for the host's key and leave the panel's customer and fields.
#pragma once

#include <cstdint>
#include "app/dashboards/TodayDateLabel.h"

#include "app/dashboards/App_SaleListener.h"
#include "app/dashboards/CustomerChangeListener.h"
#include "app/dashboards/IDashboard.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextArea.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelSeparator.h"

class ICustomerDashboard;

class App_Dashboard_Jewelry : public kelTablePanel,
                              public kelActionHandler,
                              public App_SaleListener,
                              public CustomerChangeListener,
                              public IDashboard {
public:
    // The most repair orders listed: reading stops once more than this many rows were added.
    static constexpr int32_t repairListLimit = 1000;

    App_Dashboard_Jewelry();
    ~App_Dashboard_Jewelry() override = default;

    // Keeps the host; the host decides who hears its customer changes.
    void SetCustomerDashboard(ICustomerDashboard* host) { customerDashboard = host; }
    int32_t CanClose() { return 1; }
    int32_t GetSelectedCustomer(kelString& customerKey) override;
    void CustomerChanged(const kelString customerKey, const kelString text, int32_t walkIn) override;
    void ShowHome() override {}
    void actionPerformed(const ActionEvent& event) override;

    void BuildContents();
    void LayoutContents();

    const kelString& GetPanelCustomer() const { return selectedCustomerKey; }

    // The controls, for the screen's tests.
    kelButtonGrid taskButtons;
    kelGridMemory summaryGrid;
    kelGridMemory repairGrid;
    kelTextField nameField;
    kelTextField addressField;
    kelTextField cityField;
    kelTextField telephoneField;
    kelTextField emailField;
    kelTextArea noteArea;
    kelButton saveNoteButton;

private:
    void Refresh();
    void LoadSummary(const kelString& customerKey);
    void LoadRepairs(const kelString& customerKey);
    void ShowHistory();
    void OpenRepair(const kelString& nativeId);
    void SelectCustomer();
    void IssueRefund();
    void SaveNote();
    bool WalkInSelected() const;

    kelString selectedCustomerKey;
    kelTablePanel headerPanel;
    kelTablePanel customerPanel;
    kelSeparator separator;
    kelLabel titleLabel;
    ICustomerDashboard* customerDashboard = nullptr;
    kelLabel labels[6];
    TodayDateLabel dateLabel;
};
