/*
 * Lists the rows of the Returns table, narrowed by customer and date range, and deletes the
 * selected one. The filter state is customerFilterId, fromDate and toDate, where empty means no
 * limit. SelectCustomer, FilterDates and ClearFilters change that state and its labels, then call
 * LoadReturns, which rebuilds the grid from it. Button clicks reach these methods through
 * actionPerformed.
 */
#include "app/returns/history/App_ReturnsHistoryDialog.h"

#include "app/shell/UserRights.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/Customer.h"
#include "records/RecordClaim.h"
#include "records/Returns.h"

namespace {

constexpr int32_t waitCursor = 4;
constexpr int32_t arrowCursor = 1;

} // namespace

App_ReturnsHistoryDialog::App_ReturnsHistoryDialog() {
    grid.setTitle(u"Return History");
    grid.setShowRowNumbers(0);
}

void App_ReturnsHistoryDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Returns History");
    setSize(1400, 800);
    setCentered(1);
    setCancelOnEscape(1);
    result = 0;
    customerLabel.setText(u"Customer:");
    fromLabel.setText(u"From Date:");
    toLabel.setText(u"To Date:");
    for (kelLabel* value : {&customerValue, &fromValue, &toValue}) {
        value->setBorderFlags(1);
        value->setAlignment(kelAlignment::left);
    }
    PrepareSetupButtons(this, {{&selectButton, u"Select", u"select.gif"},
                               {&filterDatesButton, u"Filter Dates", u"calendar.gif"},
                               {&clearFiltersButton, u"Clear Filters", u"clear.gif"},
                               {&deleteButton, u"Delete Return", u"delete.gif"},
                               {&closeButton, u"Close", u"close.gif"}});
    // Enabled only while there is a filter to clear: SelectCustomer and FilterDates switch it on,
    // ClearFilters switches it off again.
    clearFiltersButton.setEnabled(0);

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // The stretching column 3 keeps the customer filter at the left and the date filter at the
    // right; the grid spans all ten columns.
    for (int32_t w : {140, 200, 140, kelTablePanel::stretch, 100, 100, 100, 100, 120, 120})
        pane->addColumn(w, -1);
    for (int32_t h : {30, 10, kelTablePanel::stretch, 15, 30})
        pane->addRow(h, -1);
    pane->add(&customerLabel, 0, 0, 1, 1);
    pane->add(&customerValue, 1, 0, 1, 1);
    pane->add(&selectButton, 2, 0, 1, 1);
    pane->add(&fromLabel, 4, 0, 1, 1);
    pane->add(&fromValue, 5, 0, 1, 1);
    pane->add(&toLabel, 6, 0, 1, 1);
    pane->add(&toValue, 7, 0, 1, 1);
    pane->add(&filterDatesButton, 8, 0, 1, 1);
    pane->add(&clearFiltersButton, 9, 0, 1, 1);
    pane->add(&grid, 0, 2, 10, 1);
    pane->add(&deleteButton, 0, 4, 1, 1);
    pane->add(&closeButton, 9, 4, 1, 1);
}

void App_ReturnsHistoryDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == selectButton.getId())
        SelectCustomer();
    else if (source == filterDatesButton.getId())
        FilterDates();
    else if (source == clearFiltersButton.getId())
        ClearFilters();
    else if (source == deleteButton.getId())
        DeleteReturn();
    else if (source == closeButton.getId())
        Close(0);
}

// Starts from an empty grid each time, so that columns and filters from an earlier load do not
// pile up. Title, columns, lookups and filters therefore have to be set again, and before open,
// which fetches the rows by them.
void App_ReturnsHistoryDialog::LoadReturns() {
    using C = kelGridColumn;
    setCursor(waitCursor);
    // Painting stays off while the grid is half built. A return added between here and the end
    // would have to restore both painting and the cursor.
    grid.setPaintEnabled(0);
    grid.reset();
    grid.setTitle(u"Returns History");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"lastupdatedate", u"Return Date", 1, kelAlignment::centre, 0, C::typeDate, kelString());
    grid.addColumn(u"CustomerID", u"Customer", 2, kelAlignment::left, 0, C::typeLookup, kelString());
    grid.addColumn(u"ProductID", u"Product", 2, kelAlignment::left, 0, C::typeLookup, kelString());
    grid.addColumn(u"UnitPrice", u"Unit<br>Price", 1, kelAlignment::right, 0, C::typeAmount, kelString());
    grid.addColumn(u"Quantity", u"Returned<br>Quantity", 1, kelAlignment::centre, 0, C::typeText, kelString());
    grid.addColumn(u"InvoiceItemID", u"Item<br>ID", 1, kelAlignment::centre, 0, C::typeText, kelString());
    grid.setLookupColumn(u"CustomerID", u"Customer", u"keluid", u"Name");
    grid.setLookupColumn(u"ProductID", u"Product", u"keluid", u"Name");
    // Each filter is added only when its value is set, and the ones added apply together: a
    // customer with a from date alone gives that customer's returns from that day on.
    if (!customerFilterId.isEmpty()) grid.addFilter(u"CustomerID", u"=", customerFilterId, 0, 0);
    if (!fromDate.isEmpty()) grid.addFilter(u"lastupdatedate", u">=", fromDate, 0, 0);
    // Both bounds are inclusive, so the same day as from and to date shows the returns of that
    // day.
    if (!toDate.isEmpty()) grid.addFilter(u"lastupdatedate", u"<=", toDate, 0, 0);
    grid.open(Returns::TableName(), u"UpdateDatetime", 0);
    grid.setPaintEnabled(1);
    setCursor(arrowCursor);
}

void App_ReturnsHistoryDialog::SelectCustomer() {
    CustomerSearchDialog picker(0, 0, 0, 0);
    picker.doModal(this);
    kelString key, display;
    if (!picker.GetSelection(key, display)) return;
    // The customer is read again by key, so the filter key and the shown name come from the same
    // stored record. A key that finds none leaves the current filter and list alone.
    Customer customer;
    if (key.isEmpty() || !customer.FindByKeluid(key)) return;
    customerFilterId = customer.keluid;
    customerValue.setText(customer.Name);
    clearFiltersButton.setEnabled(1);
    LoadReturns();
}

void App_ReturnsHistoryDialog::FilterDates() {
    // The question works on copies that start with the current range. Cancelling it leaves
    // fromDate and toDate in step with the labels and the rows on screen.
    kelString from = fromDate, to = toDate;
    if (!askDateRange(this, from, to, u"Date Range")) return;
    fromDate = from;
    toDate = to;
    fromValue.setText(formatTextDate(fromDate));
    toValue.setText(formatTextDate(toDate));
    clearFiltersButton.setEnabled(1);
    LoadReturns();
}

void App_ReturnsHistoryDialog::ClearFilters() {
    // One empty string is assigned through all three members, which lifts the customer and date
    // filters together.
    customerFilterId = fromDate = toDate = kelString();
    for (kelLabel* value : {&customerValue, &fromValue, &toValue})
        value->setText(kelString());
    clearFiltersButton.setEnabled(0);
    LoadReturns();
}

void App_ReturnsHistoryDialog::DeleteReturn() {
    const int64_t row = grid.getSelectedRow();
    // No selection gives a negative row. The right is checked before the question, so a user who
    // may not delete is not asked to confirm.
    if (row < 0) {
        showWarning(u"No return is currently selected", kelString());
        return;
    }
    if (!CheckRight(this, &EmployeePermissions::IssueCredits, u"delete returns")) return;
    if (askQuestion(u"The return will be deleted permanently, are you sure you want to delete the selected return?",
                    u"Confirm Deletion", askYesNo) != answeredYes)
        return;
    kelString key, error;
    grid.getCellValue(row, u"keluid", key);
    // Any error other than a removal elsewhere ends here with the list unchanged. That one case
    // goes on to the reload, just as a successful delete does, since in both the row no longer
    // exists.
    if (!Returns::Remove(key, error)) {
        showError(error, u"Return not deleted");
        // Gone at another station: the list shows what is stored.
        if (error.compareTo(removedElsewhereText) != 0) return;
    }
    LoadReturns();
}

void App_ReturnsHistoryDialog::Close(int32_t closingResult) {
    // Set before close(), so the result is already in place when the window goes.
    result = closingResult;
    close();
}
