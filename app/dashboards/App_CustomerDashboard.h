// The panel behind the main frame's card "Main", the screen a clerk sees after logging in: the main
// toolbar (administration, password, logout, time clock, cashier shift, the theme chooser and the
// edition's extra entries) above a home area with the running edition's home panel, or, when the
// edition is none of the eight, a customer screen of its own (a customer search, the selected
// customer, and buttons for customers, orders, returns and gift cards). It keeps the selected
// customer, tells the one registered CustomerChangeListener when it changes, checks after every
// login what setup is missing, and writes the theme that the toolbar's spinner chooses.
//
// Selection: none (key empty) at start -> SelectCustomer(key) -> that customer, or the walk-in
// customer "99999999"; selecting the selected one again changes nothing. It outlives logouts.
// Only the running edition's panel hears the selection (the jewelry, title-rental or wholesale one).
// A home panel is built when it is first needed, the running edition's when the dashboard is first
// shown (then placed in the home area): the other editions' panels, and their reads, never run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/dashboards/App_Dashboard_Cellphone.h"
#include "app/dashboards/App_Dashboard_Gas.h"
#include "app/dashboards/App_Dashboard_Jewelry.h"
#include "app/dashboards/App_Dashboard_Pos.h"
#include "app/dashboards/App_Dashboard_Restaurant.h"
#include "app/dashboards/App_Dashboard_Salon.h"
#include "app/dashboards/App_Dashboard_TitleRental.h"
#include "app/dashboards/App_Dashboard_Wholesale.h"
#include "app/dashboards/ICustomerDashboard.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelTable.h"
#include "gui/grids/kelTableListener.h"
#include "gui/grids/kelTextGrid.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelDataChangeHandler.h"
#include "gui/platform/kelSeparator.h"
#include "gui/platform/kelToolBar.h"
#include "gui/platform/kelToolBarSpinnerListener.h"

class AdminPanelListener;
class CustomerChangeListener;
class IAppController;

// One home panel of the dashboard, built on first use; built, it is handed to the host once.
template <class Panel> class DashboardHomePanel {
public:
    Panel& get() {
        if (!panel) {
            panel = std::make_unique<Panel>();
            if (built) built(*panel);
        }
        return *panel;
    }
    Panel* operator->() { return &get(); }
    operator Panel&() { return get(); }
    bool isBuilt() const { return panel != nullptr; }
    // What the host does with a panel as soon as it is built.
    std::function<void(Panel&)> built;

private:
    std::unique_ptr<Panel> panel;
};

class App_CustomerDashboard : public kelTablePanel,
                              public kelActionHandler,
                              public kelDataChangeHandler,
                              public kelTableListener,
                              public ICustomerDashboard,
                              public kelToolBarSpinnerListener {
public:
    // The toolbar's command ids.
    static constexpr int32_t administrationCommand = 1001;
    static constexpr int32_t changePasswordCommand = 1002;
    static constexpr int32_t logoutCommand = 1003;
    static constexpr int32_t punchInCommand = 1004;
    static constexpr int32_t punchOutCommand = 1005;
    static constexpr int32_t startShiftCommand = 1006;
    static constexpr int32_t closeShiftCommand = 1007;
    static constexpr int32_t kitchenMonitorCommand = 1008;
    static constexpr int32_t mainMenuCommand = 1009;
    static constexpr int32_t punchCommand = 880;
    static constexpr int32_t shiftCommand = 890;
    static constexpr int32_t returnRentalCommand = 9001;
    // How often "Return Rental" asks for a SKU before it gives up.
    static constexpr int32_t returnRentalAttempts = 5;

    App_CustomerDashboard();
    ~App_CustomerDashboard() override = default;

    // ---- The main frame's side: the two listeners the dashboard reports to, whether the program may
    // close now, the reset to the start view, and the check after every login.
    void SetAppController(IAppController* controller) { appController = controller; }
    void SetAdminPanelListener(AdminPanelListener* listener) { adminPanelListener = listener; }
    int32_t CanClose();
    void ResetDashboard();
    void CheckSetupAfterLogin();

    // ---- The panels' side (ICustomerDashboard).
    int32_t GetSelectedCustomer(kelString& customerKey, kelString& name, int32_t& walkIn) override;
    void SetCustomerChangeListener(CustomerChangeListener* listener) override { customerChangeListener = listener; }

    void BuildContents();
    // Makes the customer the selected one and shows it in the customer box; an empty key, the key
    // already selected, or a key that no customer has changes nothing.
    void SelectCustomer(const kelString& customerKey);
    void dataChanged(const ChangeEvent& event) override;
    // The first show, or else the first paint, places the running edition's home panel.
    void panelShown() override;
    void paint(kelDrawable* g, const kelRect& area) override;
    void buttonColumnClicked(kelTable* table, int64_t row, const kelString& columnName) override;
    void spinnerChanged(int32_t toolbarId, const kelString& value) override;
    // The toolbar commands and the customer screen's buttons (App_CustomerDashboardActions.cpp).
    void actionPerformed(const ActionEvent& event) override;

    // The list of the after-login warning: "" when nothing is missing. The System Administration
    // button that makes each, by its caption, into whereMade when given.
    static kelString MissingSetupText(std::vector<kelString>* whereMade = nullptr);

    CustomerChangeListener* GetCustomerChangeListener() const { return customerChangeListener; }
    const kelString& GetSelectedKey() const { return selectedCustomerKey; }
    const kelString& GetSelectedName() const { return selectedCustomerName; }
    kelTablePanel& GetHomeArea() { return homeArea; }

    // The members, for the screen's tests.
    kelToolBar toolbar;
    DashboardHomePanel<App_Dashboard_Salon> salonPanel;
    DashboardHomePanel<App_Dashboard_Restaurant> restaurantPanel;
    DashboardHomePanel<App_Dashboard_Pos> retailPanel;
    DashboardHomePanel<App_Dashboard_Jewelry> jewelryPanel;
    DashboardHomePanel<App_Dashboard_TitleRental> titleRentalPanel;
    DashboardHomePanel<App_Dashboard_Gas> gasPanel;
    DashboardHomePanel<App_Dashboard_Cellphone> cellphonePanel;
    DashboardHomePanel<App_Dashboard_Wholesale> wholesalePanel;
    kelTable resultTable;
    kelTextField lastNameField;
    kelTextField firstNameField;
    kelTextField telephoneField;
    kelButton newCustomerButton;
    kelButton editCustomerButton;
    kelButton sendEmailButton;
    kelButton newOrderButton;
    kelButton editOrderButton;
    kelButton returnsReceiptButton;
    kelButton returnsNoReceiptButton;
    kelButton giftCardButton;
    kelTextGrid customerBox;

private:
    void FillToolbar(bool kitchenEntries);
    void LayoutHomeArea();
    void BuildCustomerScreen();
    void ShowNoCustomer();
    void ShowCustomerLines(const kelString& name, const std::vector<kelString>& lines);
    void NotifyCustomerChanged();
    // The running edition's home panel as the host drives it; null without an edition.
    kelComponent* RunningPanel();
    CustomerChangeListener* RunningListener();
    // The same, null while that panel is not built yet.
    CustomerChangeListener* RunningListenerIfBuilt();
    bool HasRunningPanel() const;
    void PlaceHomePanel();
    IDashboard* RunningDashboard();
    bool KitchenAllowed() const;

    // Actions (App_CustomerDashboardActions.cpp).
    void NewCustomer();
    void EditCustomer();
    void NewOrder();
    void GiftCard();
    void EditOrder();
    void SendEmail();
    void ReturnRentalProduct();
    void ShowAdministration();

    IAppController* appController = nullptr;
    kelTablePanel homeArea;
    AdminPanelListener* adminPanelListener = nullptr;
    CustomerChangeListener* customerChangeListener = nullptr;
    kelString selectedCustomerKey;
    kelString selectedCustomerName;
    kelTablePanel searchPanel;
    kelTablePanel selectedCustomerPanel;
    kelLabel searchLabels[3];
    kelSeparator separator;
    bool homePanelPlaced = false;
};
