// The actions of the customer dashboard: the customer screen's buttons, told apart by their ids, then
// the toolbar's commands by their command ids. Dialogs run modally over the dashboard.
#include "app/dashboards/App_CustomerDashboard.h"

#include "app/dashboards/CustomerChangeListener.h"
#include "app/dashboards/DashboardTasks.h"
#include "app/restaurant_salon/App_KitchenMonitorDialog.h"
#include "app/sale/App_SaleDialog.h"
#include "app/sale/payments/App_GiftCertificate.h"
#include "app/shell/AdminPanelListener.h"
#include "app/shell/App_ChangePassword.h"
#include "app/shell/App_PunchCardDialog.h"
#include "app/shell/IAppController.h"
#include "app/shell/UserRights.h"
#include "app/shell/messaging/EmailProfile.h"
#include "app/shell/messaging/SendEmailDialog.h"
#include "app/shell/setup/CustomerDialog.h"
#include "app/staff/cash/App_CloseCashierShiftDialog.h"
#include "app/staff/cash/App_StartCashierShiftDialog.h"
#include "core/kelEmail.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/kelApplication.h"
#include "records/Customer.h"
#include "records/OrderHeader.h"
#include "records/Product.h"
#include "records/Rentals.h"

// The source control's id is tried first; the toolbar's command id counts only when no button
// matches. A command without a case, such as punchCommand or shiftCommand, ends at the default and
// does nothing here.
void App_CustomerDashboard::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == newCustomerButton.getId()) return NewCustomer();
    if (source == editCustomerButton.getId()) return EditCustomer();
    if (source == newOrderButton.getId()) return NewOrder();
    if (source == editOrderButton.getId()) return EditOrder();
    // The return screens take their customer from the order or the clerk, not from the dashboard.
    if (source == returnsReceiptButton.getId()) {
        runReturnsTask(this, u"CustomerReturnsWithReceipt");
        return;
    }
    if (source == returnsNoReceiptButton.getId()) {
        runReturnsTask(this, u"CustomerReturnsNoReceipt");
        return;
    }
    if (source == sendEmailButton.getId()) return SendEmail();
    if (source == giftCardButton.getId()) return GiftCard();

    switch (event.getCommandId()) {
    case administrationCommand:
        ShowAdministration();
        return;
    case changePasswordCommand: {
        App_ChangePassword dialog;
        dialog.doModal(this);
        return;
    }
    case logoutCommand:
        // The controller is set after construction through SetAppController, so it can still be
        // null; logout then does nothing.
        if (appController != nullptr) appController->Logout();
        return;
    case punchInCommand:
    case punchOutCommand: {
        // Both punch commands share one dialog, told apart by its argument: punchInCommand (1004)
        // passes 1 and punchOutCommand (1005) passes 0.
        App_PunchCardDialog dialog(event.getCommandId() == punchInCommand ? 1 : 0);
        dialog.doModal(this);
        return;
    }
    case startShiftCommand: {
        App_StartCashierShiftDialog dialog;
        dialog.doModal(this);
        return;
    }
    case closeShiftCommand: {
        App_CloseCashierShiftDialog dialog;
        dialog.doModal(this);
        return;
    }
    case kitchenMonitorCommand: {
        // The right is checked before the monitor is constructed, so a refused clerk causes none
        // of its work.
        if (!CheckRight(this, &EmployeePermissions::ViewOrdersInKitchen, u"view orders in the kitchen")) return;
        App_KitchenMonitorDialog monitor;
        monitor.doModal(this);
        return;
    }
    case mainMenuCommand:
        if (IDashboard* panel = RunningDashboard()) panel->ShowHome();
        return;
    case returnRentalCommand:
        ReturnRentalProduct();
        return;
    default:
        return;
    }
}

void App_CustomerDashboard::ShowAdministration() {
    // Administration is the administrator's: the fixed administrator login or an employee who is one.
    if (!CheckRight(this, &EmployeePermissions::IsAdministrator, u"open the system administration")) return;
    // The dashboard does not open the administration itself: it passes its own id to the listener,
    // and without a listener the command ends after the right check.
    if (adminPanelListener != nullptr) adminPanelListener->ShowAdministration(getId());
}

void App_CustomerDashboard::NewCustomer() {
    CustomerDialog dialog(0, 1, 0);
    dialog.doModal(this);
    kelString key;
    kelString name;
    // When GetSelection returns false, the customer selected before the dialog stays selected.
    if (dialog.GetSelection(key, name)) SelectCustomer(key);
}

void App_CustomerDashboard::EditCustomer() {
    if (selectedCustomerKey.isEmpty()) {
        showError(u"Please select a customer first, and then click Edit Customer again to update the customer "
                  u"information",
                  u"No selected customer");
        return;
    }
    // The walk-in customer has a key of its own, so it passes the empty test above and needs this
    // second one.
    if (isWalkInCustomer(selectedCustomerKey)) {
        showError(u"You cannot update the Walk-in customer information", u"No valid customer is selected");
        return;
    }
    CustomerDialog dialog(0, 1, 0);
    if (dialog.RunForCustomer(this, selectedCustomerKey) == 1) {
        // SelectCustomer ignores the key that is already selected, so the selection is emptied
        // first to make it show the edited data. The copy must be taken before that, or the key
        // would be lost: with "K1" selected, key holds "K1", the selection becomes empty, and
        // SelectCustomer("K1") then counts as a change.
        const kelString key = selectedCustomerKey;
        selectedCustomerKey = kelString();
        SelectCustomer(key);
    }
    // This runs whatever the dialog returned, so a closed dialog that changed nothing is reported
    // too.
    NotifyCustomerChanged();
}

// A certificate issued from here goes to the selected customer; the walk-in customer is nobody's.
void App_CustomerDashboard::GiftCard() {
    // With nobody selected the key is empty already, so the dialog gets an empty customer key in
    // that case as well as for the walk-in customer.
    App_GiftCertificate dialog(kelString(), isWalkInCustomer(selectedCustomerKey) ? kelString() : selectedCustomerKey);
    dialog.doModal(this);
}

void App_CustomerDashboard::NewOrder() {
    // Only an empty selection is refused here: unlike EditCustomer, the walk-in customer may have
    // a new order.
    if (selectedCustomerKey.isEmpty()) {
        showError(u"Please select a customer, click New Customer, or click Walk-in customer first in order to create "
                  u"a new order",
                  u"No customer selected");
        return;
    }
    kelString orderKey;
    App_SaleDialog sale;
    sale.NewOrder(this, u"Pickup", orderKey, selectedCustomerKey);
    // The listener is told whether or not an order came of the dialog. The key is the same as
    // before, but a panel can use the call to reload its figures, as
    // App_CustomerHomePanel::CustomerChanged does.
    NotifyCustomerChanged();
}

void App_CustomerDashboard::EditOrder() {
    if (!CheckRight(this, &EmployeePermissions::ViewOrders, u"view orders")) return;
    kelString number;
    kelString key;
    if (!askTwoValues(this, u"Order Number:", number, u"(OR) Order ID:", key,
                      u"Enter the order number or order ID and click OK", -1, -1))
        return;
    OrderHeader order;
    // The order number wins when both values are typed: the ID is then not tried, even if the
    // number finds nothing. With both left empty no lookup runs, found is false and the error
    // below appears.
    const bool found = !number.isEmpty() ? order.FindByNativeID(number) != 0
                                         : (!key.isEmpty() && order.FindByKeluid(key) != 0);
    if (!found) {
        showError(u"The order number you have specified is invalid", u"Order not found");
        return;
    }
    const kelString orderKey = order.GetKeluid();
    // The order's customer becomes the selected one before the sale dialog opens. SelectCustomer
    // ignores an empty or unknown key, so for such an order the earlier selection stays.
    SelectCustomer(order.CustomerID);
    App_SaleDialog sale;
    // Despite the method's name, the value passed is the order's keluid, not the number the clerk
    // typed.
    sale.ShowOrderByNumber(this, orderKey);
    NotifyCustomerChanged();
}

void App_CustomerDashboard::SendEmail() {
    if (selectedCustomerKey.isEmpty()) {
        showError(u"There is no customer currently selected", u"No customer selected");
        return;
    }
    EmailProfile profile;
    // The settings are loaded before anything is asked, so the clerk does not type an address and
    // a message that could not be sent.
    if (!LoadEmailSettings(profile)) return;
    kelString address;
    // No customer record is read for the walk-in customer; the clerk types the address instead,
    // and cancelling that question ends the action.
    if (isWalkInCustomer(selectedCustomerKey)) {
        int32_t masked = 0;
        if (!askString(this, u"Email Address:", address, masked, u"Please enter the email address", -1)) return;
    } else {
        Customer customer;
        if (!customer.FindByKeluid(selectedCustomerKey)) {
            showError(u"Error retrieving the email address of the currently selected customer",
                      u"Database Retrieval Error");
            return;
        }
        address = customer.Email;
    }
    // Both branches meet here, so this and the next check cover a typed address as well as a
    // stored one.
    if (address.isEmpty()) {
        showError(u"Selected customer does not have an email address setup", u"Email address not configured");
        return;
    }
    // One recipient only: a line break, ",", ";", "<" or ">" would name others or forge headers.
    if (!SendEmailDialog::IsSingleAddress(address)) {
        showError(u"Please enter one email address, without \",\", \";\", \"<\" or \">\"", u"Email address not valid");
        return;
    }
    // The variable serves both ways: it goes into the dialog as the starting text and is sent
    // afterwards as the message body.
    kelString note(u"Type the email message here...");
    if (!askNote(this, kelString(u"Send Email To: ") + address, note, kelString())) return;
    kelEmail email;
    ApplyEmailProfile(email, profile);
    if (!email.send(address, u"Email", note)) {
        showError(email.getLastError(), u"Error sending email");
        return;
    }
    showInformation(kelString(u"Email sent to ") + address, u"Email sent...");
}

// Asks for a SKU until a product is found, the clerk cancels or returnRentalAttempts is used up:
// with 5, attempts 0 to 4 run, and the fifth unknown SKU still shows its error before the method
// ends. The two strings are declared outside the loop, so they keep their values from one attempt
// to the next.
void App_CustomerDashboard::ReturnRentalProduct() {
    kelString sku;
    kelString serialNumber;
    for (int32_t attempt = 0; attempt < returnRentalAttempts; ++attempt) {
        if (!askTwoValues(this, u"Enter or scan the returned product Sku", sku, u"Serial Number", serialNumber,
                          u"Returned product Serial Number", -1, -1))
            return;
        Product product;
        if (product.FindBySku(sku)) {
            // The SKU serves only to find the product; the return itself works with the product's
            // keluid and the serial number, which is passed on as typed.
            ReturnRental(this, product.GetKeluid(), serialNumber, kelString());
            return;
        }
        showError(u"Invalid Sku", u"");
    }
}
