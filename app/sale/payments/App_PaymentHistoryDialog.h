// The payment history of the administration: the stored payments of all orders and layaways, newest
// change first, filtered by customer and by payment date, and the one place where a stored payment is
// deleted for good. A card payment that reached the gateway goes only after the gateway approved its
// void; the row, the customer's balance and the order's payments total then change in one
// transaction.
//
// Life of the dialog (the opener holds it on the stack for one modal run): opened with an empty grid
// and no filter -> "Select" (a customer) or "Filter Dates" (both dates) sets a filter and lists ->
// "Clear Filters" lists every payment -> "Delete Payment" removes the selected one and lists again.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/grids/kelGridComputedColumnListener.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelDialog.h"

class OrderPayment;

class App_PaymentHistoryDialog : public kelDialog, public kelGridComputedColumnListener {
public:
    App_PaymentHistoryDialog();
    ~App_PaymentHistoryDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void okPressed() override { Accept(); }
    void cancelPressed() override { Cancel(); }
    // The "Reference#" column: a card number by its last four digits, other references as stored.
    kelString computeColumnValue(int gridId, int64_t row, const kelString& columnName) override;

    void Accept();
    void Cancel();
    void LoadPayments();
    void SelectCustomer();
    void FilterDates();
    void ClearFilters();
    void DeletePayment();

    // Eight-digit dates; all empty at first.
    kelString customerFilter;
    kelString fromDate;
    kelString toDate;
    int32_t result = 0;

    kelGridDatabase grid;
    kelLabel customerCaption;
    kelLabel fromCaption;
    kelLabel toCaption;
    kelLabel customerName;
    kelLabel fromDateValue;
    kelLabel toDateValue;
    kelButton closeButton;
    kelButton selectButton;
    kelButton filterDatesButton;
    kelButton clearFiltersButton;
    kelButton deleteButton;
};
