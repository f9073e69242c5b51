// What the customer-centred home panels of the title-rental and wholesale editions share: the title
// and today's date, the task buttons on the left, the selected customer's name, address, telephone and
// e-mail, the customer's note (which can be saved), the history summary (sales, returns, payments,
// refunds and the balance, whose lines open the detailed lists), and the customer tasks common to both
// (select a customer, a new order, the two kinds of returns, a refund, layaways). Each edition adds its
// own list beside the summary and its own tasks.
//
// The panel's customer: none at first; "Select Customer" or a selection on the host (CustomerChanged)
// makes it the panel's customer, and the fields, the summary and the edition's list show it. The sale
// screen and every task act on the customer the panel shows (GetSelectedCustomer answers it).
#pragma once

#include <cstdint>
#include "app/dashboards/TodayDateLabel.h"
#include <initializer_list>

#include "app/dashboards/App_SaleListener.h"
#include "app/dashboards/CustomerChangeListener.h"
#include "app/dashboards/DashboardTasks.h"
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

class App_CustomerHomePanel : public kelTablePanel,
                              public kelActionHandler,
                              public App_SaleListener,
                              public CustomerChangeListener,
                              public IDashboard {
public:
    ~App_CustomerHomePanel() override = default;

    // Keeps the host; the host decides who hears its customer changes.
    void SetCustomerDashboard(ICustomerDashboard* host) { customerDashboard = host; }
    int32_t CanClose() { return 1; }
    // The panel's customer: 1 and its key, or 0 and an empty key.
    int32_t GetSelectedCustomer(kelString& customerKey) override;
    // The customer becomes the panel's, and its figures and list are read again.
    void CustomerChanged(const kelString customerKey, const kelString text, int32_t walkIn) override;
    void ShowHome() override {}
    void actionPerformed(const ActionEvent& event) override;

    const kelString& GetPanelCustomer() const { return selectedCustomerKey; }

    // The controls, for the screens' tests.
    kelButtonGrid taskButtons;
    kelGridMemory summaryGrid;
    kelTextField nameField;
    kelTextField addressField;
    kelTextField cityField;
    kelTextField telephoneField;
    kelTextField emailField;
    kelTextArea noteArea;
    kelButton saveNoteButton;

protected:
    struct Look {
        const char16_t* title;
        // The summary's "Details" column heading and the summary's column widths.
        const char16_t* detailsHeading;
        int32_t typeWidth, totalWidth, detailsWidth;
        // The height of the row of the note's heading, and whether the customer box has a titled border.
        int32_t noteRowHeight;
        bool titledCustomerBox;
    };
    App_CustomerHomePanel(const Look& look, std::initializer_list<DashboardTask> tasks);
    // The edition's list beside the summary; the edition's constructor places it once it is built.
    void PlaceList(kelComponent& list);

    // The edition's list for the customer.
    virtual void LoadList(const kelString& customerKey) = 0;
    // The edition's own events (its list's, its own tasks); the common ones are handled before.
    virtual void EditionAction(const ActionEvent& event) = 0;

    // Reads the figures and the list again for the panel's customer (with the wait cursor).
    void Refresh();
    bool IsWalkIn(const kelString& key) const;

    kelString selectedCustomerKey;

private:
    void ShowCustomer(const kelString& customerKey);
    void LoadSummary(const kelString& customerKey);
    void ShowHistory();
    void SelectCustomer();
    void IssueRefund();
    void SaveNote();
    int32_t CommonTask(const kelString& command);

    kelTablePanel headerPanel;
    kelTablePanel customerPanel;
    kelSeparator separator;
    kelLabel titleLabel;
    ICustomerDashboard* customerDashboard = nullptr;
    kelLabel labels[6];
    TodayDateLabel dateLabel;
};
