// The restaurant panel's commands: the main menu and the order menu by their command texts (ignoring
// case), the refresh button, and Save and Cancel under the embedded sale screen. Dialogs run modally
// over the panel; an order taken in a dialog is built on the stack without a customer and with its
// order lookup off.
#include "app/dashboards/App_Dashboard_Restaurant.h"

#include "app/restaurant_salon/App_ReservationsDialog.h"
#include "app/returns/App_RefundEntryDialog.h"
#include "app/returns/paidouts/App_ExpenseEntryDialog.h"
#include "app/sale/App_SaleDialog.h"
#include "app/shell/App_PunchCardDialog.h"
#include "app/shell/UserRights.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/search/OrderSearchDialog.h"
#include "app/staff/cash/App_CashTipEntryDialog.h"
#include "app/staff/cash/App_CloseCashierShiftDialog.h"
#include "app/staff/cash/App_StartCashierShiftDialog.h"
#include "app/staff/cash/CashDrawer.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/ActionEvent.h"
#include "records/OrderHeader.h"

namespace {

constexpr const char16_t* homeCard = u"Home";
constexpr const char16_t* orderCard = u"Order";

} // namespace

void App_Dashboard_Restaurant::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    const kelString& command = event.commandText;
    if (source == floorMap.getId()) return TableClicked(event);
    if (source == refreshButton.getId()) return LoadUnsettledOrders();
    if (source == saveButton.getId()) return SaveOrderPage();
    if (source == cancelButton.getId()) return CancelOrderPage();
    if (source == orderMenu.getId()) {
        if (command.equalsIgnoreCase(u"Delivery")) {
            NewDeliveryOrder(1);
        } else if (command.equalsIgnoreCase(u"Pickup")) {
            NewPickupOrder(1);
        } else if (command.equalsIgnoreCase(u"EditOrder")) {
            MouseEvent doubleClick;
            doubleClick.setSourceId(unsettledOrders.getId());
            doubleClick.clickCount = 2;
            mouseClicked(doubleClick);
        } else if (command.equalsIgnoreCase(u"Reservation")) {
            App_ReservationsDialog reservations;
            reservations.doModal(this);
        }
        return;
    }
    if (source != mainMenu.getId()) return;
    if (command.equalsIgnoreCase(u"DineIn")) {
        ShowTableLayout();
    } else if (command.equalsIgnoreCase(u"Delivery")) {
        NewDeliveryOrder(0);
    } else if (command.equalsIgnoreCase(u"Pickup") || command.equalsIgnoreCase(u"BarTab")) {
        // A bar tab is a pickup order.
        NewPickupOrder(0);
    } else if (command.equalsIgnoreCase(u"EditOrder")) {
        EditOrderByNumber();
    } else if (command.equalsIgnoreCase(u"PickOrder")) {
        PickOrder();
    } else if (command.equalsIgnoreCase(u"ReportCashTips")) {
        ReportCashTips();
    } else if (command.equalsIgnoreCase(u"Expenses")) {
        AddExpenses();
    } else if (command.equalsIgnoreCase(u"CashDrawer")) {
        OpenCashDrawerByHand();
    } else if (command.equalsIgnoreCase(u"PunchIn") || command.equalsIgnoreCase(u"PunchOut")) {
        App_PunchCardDialog punch(command.equalsIgnoreCase(u"PunchIn") ? 1 : 0);
        punch.doModal(this);
    } else if (command.equalsIgnoreCase(u"StartShift")) {
        App_StartCashierShiftDialog shift;
        shift.doModal(this);
    } else if (command.equalsIgnoreCase(u"CloseShift")) {
        App_CloseCashierShiftDialog shift;
        shift.doModal(this);
    } else if (command.equalsIgnoreCase(u"CustomerRefund")) {
        if (CheckRight(this, &EmployeePermissions::IssueRefunds, u"issue refunds")) IssueCustomerRefund(this, kelString());
    }
}

// ---- New orders.

int32_t App_Dashboard_Restaurant::PickCustomer(bool delivery, kelString& customerKey) {
    // A delivery needs an address: the long quick-add form and no walk-in customer.
    CustomerSearchDialog search(1, delivery ? 0 : 1, delivery ? 0 : 1, delivery ? 1 : 0);
    search.doModal(this);
    kelString display;
    return search.GetSelection(customerKey, display);
}

void App_Dashboard_Restaurant::NewOrderOfType(const kelString& type, bool delivery, int32_t inDialog) {
    kelString customerKey;
    if (!PickCustomer(delivery, customerKey)) return;
    if (inDialog == 0) {
        salePanel.StartNewOrder(type, customerKey);
        cardPanel.showCard(orderCard);
        return;
    }
    App_SaleDialog dialog;
    dialog.DisableOrderLookup();
    kelString orderKey;
    dialog.NewOrder(this, type, orderKey, customerKey);
    LoadUnsettledOrders();
}

void App_Dashboard_Restaurant::NewDeliveryOrder(int32_t inDialog) {
    NewOrderOfType(u"Delivery", true, inDialog);
}

void App_Dashboard_Restaurant::NewPickupOrder(int32_t inDialog) {
    NewOrderOfType(u"Pickup", false, inDialog);
}

// ---- Finding orders.

void App_Dashboard_Restaurant::EditOrderByNumber() {
    kelString number;
    int32_t masked = 0;
    if (!askString(this, u"Order Number:", number, masked, u"Enter the order number you wish to view/edit", -1)) return;
    if (number.isEmpty()) return;
    // An unknown number stays on "Home": the sale screen would go on showing the order it held.
    OrderHeader order;
    if (!order.FindByNativeID(number)) {
        showError(u"Order not found", kelString());
        return;
    }
    salePanel.LoadOrderByNumber(order.keluid);
    cardPanel.showCard(orderCard);
}

void App_Dashboard_Restaurant::PickOrder() {
    OrderSearchDialog search;
    search.doModal(this);
    kelString key, display;
    if (!search.GetSelection(key, display) || key.isEmpty()) return;
    salePanel.LoadOrderByNumber(key);
    cardPanel.showCard(orderCard);
}

// ---- Cash.

namespace {

// A refused save is told; a cancelled entry leaves the error empty and says nothing.
void reportEntryError(kelComponent* owner, int32_t saved, const kelString& error) {
    if (saved == 0 && !error.isEmpty()) owner->showError(kelString(u"Error adding entry to the database: ") + error, kelString());
}

} // namespace

void App_Dashboard_Restaurant::ReportCashTips() {
    kelString date, error;
    reportEntryError(this, AddCashTip(this, date, error), error);
}

void App_Dashboard_Restaurant::AddExpenses() {
    kelString date, error;
    reportEntryError(this, AddExpense(this, date, error), error);
}

void App_Dashboard_Restaurant::OpenCashDrawerByHand() {
    // The reason is asked for, required and logged with the opening.
    OpenCashDrawerForReason(this);
}

// ---- The order page.

void App_Dashboard_Restaurant::SaveOrderPage() {
    if (salePanel.SaveOrder(0)) cardPanel.showCard(homeCard);
}

void App_Dashboard_Restaurant::CancelOrderPage() {
    if (salePanel.ConfirmSaveChanges() == 1) cardPanel.showCard(homeCard);
}
