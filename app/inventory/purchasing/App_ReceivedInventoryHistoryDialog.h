// "RECEIVED INVENTORY HISTORY": the receipts (App_ReceivedInventoryHistory) of a date range, narrowed
// to one purchase order by its number or to one supplier, with "Edit Item" and "Delete Item" on the
// selected receipt. The administration panel opens it without arguments and reads nothing back.
//
// Life: constructed -> doModal: windowOpening shows this month up to today, every supplier and order,
// result 0 -> the date, supplier and order-number controls change the filter, which "Filter" applies
// (a supplier, once chosen, stays) | "Edit Item", "Delete Item" store at once and list again ->
// "Close" (okPressed): result 1, close | cancelPressed: result 0, close. The date buttons choose as
// the dated lists do (DatedRange::ChooseDate); the panel's changes run on the list engine.
#pragma once

#include <cstdint>

#include "app/inventory/purchasing/App_ReceivedInventoryHistory.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"

class App_ReceivedInventoryHistoryDialog : public kelDialog {
public:
    App_ReceivedInventoryHistoryDialog() = default;
    ~App_ReceivedInventoryHistoryDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { Accept(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;

    // The receipts of the dates, and of the typed order number (an unknown one lists none) or else
    // of the chosen supplier.
    void ApplyFilter();
    void Accept();
    void Cancel();

    kelString startDate;
    kelString endDate;
    kelString supplierFilterId;
    App_ReceivedInventoryHistory historyPanel;
    kelLabel startLabel;
    kelLabel endLabel;
    kelLabel orderNumberLabel;
    kelLabel supplierLabel;
    kelTextField startDateField;
    kelTextField endDateField;
    kelTextField orderNumberField;
    kelTextField supplierFilterField;
    kelButton startDateButton;
    kelButton endDateButton;
    kelButton supplierButton;
    kelButton filterButton;
    kelButton editButton;
    kelButton deleteButton;
    kelButton closeButton;
    int32_t result = 0;

private:
    void ChooseSupplier();
};
