// "Returns History": the returned items of table Returns, one row per item as the return screens
// stored it, filtered by customer and by the date each row was last written, newest first, with the
// deletion of a return row. The administration panel opens it with no arguments and reads nothing
// back. Deleting a return takes back what it did (Returns::Remove): the stock, the customer's balance
// and its order line's returned quantity, with the row, in one transaction; it needs the right to
// issue credits.
//
// Life: constructed (no filter) -> doModal: windowOpening lays it out, result 0, the list empty and
// without columns, "Clear Filters" disabled -> "Select" (a customer) or "Filter Dates" sets a filter
// and lists -> "Clear Filters" lists everything -> "Close", Cancel, Escape: result 0 | OK: result 1.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelDialog.h"

class App_ReturnsHistoryDialog : public kelDialog {
public:
    App_ReturnsHistoryDialog();
    ~App_ReturnsHistoryDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void okPressed() override { Close(1); }
    void cancelPressed() override { Close(0); }

    // The returns of the filters set, newest first.
    void LoadReturns();
    void SelectCustomer();
    void FilterDates();
    void ClearFilters();
    void DeleteReturn();
    void Close(int32_t closingResult);

    kelString customerFilterId;
    // "YYYYMMDD"; empty when not set.
    kelString fromDate;
    kelString toDate;

    kelLabel customerLabel;
    kelLabel fromLabel;
    kelLabel toLabel;
    kelLabel customerValue;
    kelLabel fromValue;
    kelLabel toValue;
    kelButton selectButton;
    kelButton filterDatesButton;
    kelButton clearFiltersButton;
    kelButton deleteButton;
    kelButton closeButton;
    kelGridDatabase grid;
    int32_t result = 0;
};
