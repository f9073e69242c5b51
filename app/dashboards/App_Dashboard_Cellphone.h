// The cell-phone edition's home panel: the two lists a phone shop works from during the day. The
// airtime payments taken at the counter, either those still to be passed on to the carrier (no
// confirmation number yet) or those already processed; and the repair orders, either the queue of
// repairs not started or in progress or every repair not yet picked up by its owner. Buttons take a
// new airtime payment or repair, start a pickup sale, run the two kinds of returns and switch each
// list between its views; the IMEI and telephone look-ups narrow both lists at once; a double click
// on a row opens that payment or repair for editing.
//
// Each list remembers the view it was last filled with (its filters and flag): a list button or a
// look-up sets it, and the refresh after a dialog runs it again. A query that cannot run leaves the
// list as it was. Nothing is refreshed when the panel is shown again or the customer changes.
#pragma once

#include <cstdint>

#include "app/dashboards/App_SaleListener.h"
#include "app/dashboards/IDashboard.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelMouseHandler.h"

class ICustomerDashboard;

class App_Dashboard_Cellphone : public kelTablePanel,
                                public kelActionHandler,
                                public kelMouseHandler,
                                public App_SaleListener,
                                public IDashboard {
public:
    // Reading a list stops once more than this many rows were added.
    static constexpr int32_t listLimit = 250;
    // The fewest characters a look-up takes.
    static constexpr int32_t lookupMinimum = 4;

    App_Dashboard_Cellphone();
    ~App_Dashboard_Cellphone() override = default;

    void SetCustomerDashboard(ICustomerDashboard* host) { customerDashboard = host; }
    int32_t CanClose() { return 1; }
    int32_t GetSelectedCustomer(kelString& customerKey) override;
    void ShowHome() override {}
    void actionPerformed(const ActionEvent& event) override;
    // The grids' double click.
    void mouseClicked(const MouseEvent& event) override;

    void BuildContents();
    void LayoutContents();
    // processed 1: payments with the carrier's confirmation; 0: those requiring processing. The
    // texts narrow the list to IMEIs or telephones that contain them ("" for none).
    void ShowAirtimePayments(int32_t processed, const kelString& imei, const kelString& telephone);
    // completed 1: every repair not returned to its owner; 0: those not started or in progress.
    void ShowRepairOrders(int32_t completed, const kelString& imei, const kelString& telephone);
    void RefreshAirtimePayments();
    void RefreshRepairOrders();

    // The controls, for the screen's tests.
    kelTextField imeiSearchField;
    kelTextField telephoneSearchField;
    kelButton airtimePaymentButton;
    kelButton repairButton;
    kelButton orderButton;
    kelButton returnsNoReceiptButton;
    kelButton returnsReceiptButton;
    kelButton processedButton;
    kelButton unprocessedButton;
    kelButton completedButton;
    kelButton queuedButton;
    kelButton findImeiButton;
    kelButton findTelephoneButton;
    kelGridMemory airtimeGrid;
    kelGridMemory repairGrid;

private:
    // The look-up of the field's text: too short a text gets the message and changes nothing.
    void Lookup(const kelTextField& field, const char16_t* tooShortMessage, bool byImei);
    void OpenAirtimePayment(const kelString& nativeId);
    void OpenRepairOrder(const kelString& nativeId);

    kelString airtimeImei;
    kelString airtimeTelephone;
    int32_t airtimeProcessed = 0;
    kelString repairImei;
    kelString repairTelephone;
    int32_t repairCompleted = 0;
    kelTablePanel headerPanel;
    kelLabel titleLabel;
    ICustomerDashboard* customerDashboard = nullptr;
};
