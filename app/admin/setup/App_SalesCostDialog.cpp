/*
 * Shows the order lines of a product and date range and overwrites their cost per unit, one line
 * at a time or all shown lines at once. The three filter strings are the shared state: the Select,
 * Filter Dates and Clear Filters handlers change them and then reload the list. LoadList turns
 * them into list filters, and the bulk update turns the same strings into SQL conditions through
 * appendShownLines. Costs are written straight to the database, so closing the dialog neither
 * saves nor undoes anything.
 */
#include "app/admin/setup/App_SalesCostDialog.h"

#include "app/shell/search/ProductSearchDialog.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "core/kelDateTime.h"
#include "core/kelUtilities.h"
#include "db/SqlStatement.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelWindow.h"
#include "records/OrderDetail.h"
#include "records/Product.h"
#include "records/RecordOperations.h"

namespace {

constexpr const char16_t* dialogTitle = u"Sales History";

// The conditions of the list's filters, for a statement over the lines the list shows.
void appendShownLines(SqlStatement& statement, const kelString& product, const kelString& from, const kelString& to) {
    // The product condition is always written, so the caller must make sure a product is set. The
    // filters here and those in LoadList have to change together, or the bulk update would touch
    // other lines than the user sees.
    statement.append(u" WHERE ProductID = ").appendText(product);
    // Each bound is optional and inclusive: with only a from date, every line of the product from
    // that day on matches.
    if (!from.isEmpty()) statement.append(u" AND lastupdatedate >= ").appendText(from);
    if (!to.isEmpty()) statement.append(u" AND lastupdatedate <= ").appendText(to);
    // In SQL a NULL compared with 'N' is not true, so lines without a flag would drop out but for
    // the IS NULL test. The parentheses keep the OR from overriding the conditions before it.
    statement.append(u" AND (isactive IS NULL OR UPPER(isactive) <> 'N')");
}

} // namespace

App_SalesCostDialog::App_SalesCostDialog() {
    InitControls();
}

void App_SalesCostDialog::InitControls() {
    PrepareSetupButtons(this, {{&closeButton, u"Close", u"close.gif"},
                               {&selectButton, u"Select", u"select.gif"},
                               {&filterDatesButton, u"Filter Dates", u"calendar.gif"},
                               {&clearFiltersButton, u"Clear Filters", u"clear.gif"},
                               {&updateSelectedButton, u"Update Cost of Selected Item", u"update.gif"},
                               {&updateAllButton, u"Update Cost of ALL Shown Items", u"update.gif"}});
    productLabel.setText(u"Product:");
    fromDateLabel.setText(u"From Date:");
    toDateLabel.setText(u"To Date:");
    for (kelLabel* value : {&productValue, &fromDateValue, &toDateValue}) {
        value->setBorderFlags(1);
        value->setAlignment(kelAlignment::left);
    }
    // Nothing to clear yet; FiltersChanged enables the button and ClearFilters disables it again.
    clearFiltersButton.setEnabled(0);
    list.setTitle(dialogTitle);
    list.setShowRowNumbers(0);
    list.setMouseHandler(this);
}

// Lays out the window but does not call LoadList, so the order lines are first read when a filter
// is set or cleared.
void App_SalesCostDialog::windowOpening(const WindowEvent&) {
    setTitle(dialogTitle);
    setSize(1400, 800);
    setCentered(1);
    result = 0;
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // Ten columns, 0 to 9; the list spans all of them, so its column count below has to follow a
    // change here.
    for (int32_t width : {150, 210, 140, kelTablePanel::stretch, 100, 100, 100, 100, 120, 120})
        pane->addColumn(width, -1);
    for (int32_t height : {30, 10, kelTablePanel::stretch, 10, 30}) pane->addRow(height, -1);
    pane->add(&productLabel, 0, 0, 1, 1);
    pane->add(&productValue, 1, 0, 1, 1);
    pane->add(&selectButton, 2, 0, 1, 1);
    pane->add(&fromDateLabel, 4, 0, 1, 1);
    pane->add(&fromDateValue, 5, 0, 1, 1);
    pane->add(&toDateLabel, 6, 0, 1, 1);
    pane->add(&toDateValue, 7, 0, 1, 1);
    pane->add(&filterDatesButton, 8, 0, 1, 1);
    pane->add(&clearFiltersButton, 9, 0, 1, 1);
    pane->add(&list, 0, 2, 10, 1);
    pane->add(&updateSelectedButton, 0, 4, 2, 1);
    pane->add(&updateAllButton, 2, 4, 3, 1);
    pane->add(&closeButton, 9, 4, 1, 1);
}

void App_SalesCostDialog::okPressed() {
    result = 1;
    close();
}

void App_SalesCostDialog::cancelPressed() {
    result = 0;
    close();
}

void App_SalesCostDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    // Close takes the cancel path, so result is 0 even after costs were updated.
    if (source == closeButton.getId())
        cancelPressed();
    else if (source == selectButton.getId())
        SelectProduct();
    else if (source == filterDatesButton.getId())
        FilterDates();
    else if (source == clearFiltersButton.getId())
        ClearFilters();
    else if (source == updateSelectedButton.getId())
        UpdateSelectedCost();
    else if (source == updateAllButton.getId())
        UpdateAllShownCosts();
}

void App_SalesCostDialog::mouseClicked(const MouseEvent& event) {
    // A click in the list acts like the update button and works on the selected row.
    if (event.getSourceId() == list.getId()) UpdateSelectedCost();
}

void App_SalesCostDialog::LoadList() {
    setCursor(kelWindow::CursorWait);
    // Painting is off while the list is emptied and refilled, and must be switched on again at the
    // end. Columns and filters are set before open, which loads the rows.
    list.setPaintEnabled(0);
    list.reset();
    list.setTitle(dialogTitle);
    list.setShowRowNumbers(0);
    list.addColumn(u"ProductID", u"Product", 3, kelAlignment::left, 0, 2, kelString());
    // Shows the product's Name in place of the key held in ProductID; the filter on that column
    // still compares keys.
    list.setLookupColumn(u"ProductID", Product::TableName(), u"keluid", u"Name");
    list.addColumn(u"Sku", u"Sku", 2, kelAlignment::left, 0, 1, kelString());
    list.addColumn(u"LastUpdateDate", u"Created Date", 1, kelAlignment::centre, 0, 7, kelString());
    list.addColumn(u"ProductCost", u"Cost/Unit", 1, kelAlignment::right, 0, 18, kelString());
    if (!productFilter.isEmpty()) list.addFilter(u"ProductID", u"=", productFilter, 0, 0);
    if (!fromDateFilter.isEmpty()) list.addFilter(u"LastUpdateDate", u">=", fromDateFilter, 0, 0);
    if (!toDateFilter.isEmpty()) list.addFilter(u"LastUpdateDate", u"<=", toDateFilter, 0, 0);
    list.open(OrderDetail::TableName(), u"UpdateDatetime", 1);
    list.setPaintEnabled(1);
    setCursor(kelWindow::CursorArrow);
}

// Common end of the two filter handlers, called after the filter strings and their labels are set.
void App_SalesCostDialog::FiltersChanged() {
    clearFiltersButton.setEnabled(1);
    LoadList();
    repaint();
}

void App_SalesCostDialog::SelectProduct() {
    ProductSearchDialog picker;
    Product product;
    // Leaving the picker without a product keeps the current filter and list.
    if (!LoadPickedRecord(picker, this, product)) return;
    productFilter = product.keluid;
    productValue.setText(product.Name);
    FiltersChanged();
}

void App_SalesCostDialog::FilterDates() {
    // Asked into locals, so that a cancelled dialog leaves the current dates as they were.
    kelString from, to;
    if (!askDateRange(this, from, to, u"Date Range")) return;
    fromDateFilter = from;
    toDateFilter = to;
    // The labels get a formatted copy; the filters keep the dates as askDateRange gave them, since
    // they go into the query.
    fromDateValue.setText(formatTextDate(from));
    toDateValue.setText(formatTextDate(to));
    FiltersChanged();
}

void App_SalesCostDialog::ClearFilters() {
    productFilter = fromDateFilter = toDateFilter = kelString();
    for (kelLabel* value : {&productValue, &fromDateValue, &toDateValue}) value->setText(kelString());
    clearFiltersButton.setEnabled(0);
    // Loads the lines of all products and dates, unlike the opening of the dialog, which loads
    // none.
    LoadList();
    repaint();
}

// Checks a typed cost and gives the text to store, made from the parsed number rather than from
// what was typed. 0 is accepted and -1 refused. On a refusal the message is shown over owner and
// stored is left untouched.
int32_t App_SalesCostDialog::ReadCost(kelComponent* owner, const kelString& text, kelString& stored) {
    if (!IsDecimalNumberText(text) || text.toDouble() < 0) {
        owner->showError(u"Please enter the cost per unit as a number of 0 or more", u"Invalid cost");
        return 0;
    }
    stored = kelString(text.toDouble(), 2);
    return 1;
}

void App_SalesCostDialog::UpdateSelectedCost() {
    const int64_t row = list.getSelectedRow();
    if (row < 0) {
        showWarning(u"No item is selected", u"");
        return;
    }
    kelString key, cost;
    list.getCellValue(row, u"keluid", key);
    // Without a key the statement below could not name its line, so the update ends here without a
    // message.
    if (key.isEmpty()) return;
    // The current cost is passed to the prompt, and the same string brings back the answer.
    list.getCellValue(row, u"ProductCost", cost);
    int32_t plain = 0;
    if (!askString(this, u"Cost Per Unit", cost, plain, u"New Cost per Unit")) return;
    kelString stored;
    if (!ReadCost(this, cost, stored)) return;
    SqlStatement update(u"UPDATE OrderDetail SET ProductCost = ");
    update.appendText(stored).append(u" WHERE keluid = ").appendText(key);
    kelString error;
    if (!ExecuteRecordStatement(update, error)) {
        showError(error, u"Database Error");
        return;
    }
    // Done only after the database accepted the change. A single cell differs, so it is set
    // directly and no reload is needed.
    list.setCellValue(row, u"ProductCost", stored);
}

void App_SalesCostDialog::UpdateAllShownCosts() {
    if (list.storeRowCount() <= 0) {
        showWarning(u"There are no items shown in the list, please filter by the product and dates to show the items "
                    u"whose cost you wish to update.",
                    u"");
        return;
    }
    // Rows can be shown without a product filter, by dates alone or after Clear Filters. This test
    // keeps one cost from being written over different products, and gives appendShownLines the
    // product it requires.
    if (productFilter.isEmpty()) {
        showWarning(u"This function can ONLY be executed against a single product, please filter by the product whose "
                    u"cost you wish to update, and then try again",
                    u"");
        return;
    }
    kelString cost;
    int32_t plain = 0;
    if (!askString(this, u"Cost Per Unit", cost, plain, u"New Cost per Unit")) return;
    kelString stored;
    if (!ReadCost(this, cost, stored)) return;
    // Asked last, once the cost is known to be valid; any answer but yes leaves the lines
    // unchanged.
    if (askQuestion(u"Are you sure you want to overwrite the cost of all the shown items?", u"Confirm Cost Update",
                    askYesNo) != answeredYes)
        return;
    SqlStatement update(u"UPDATE OrderDetail SET ProductCost = ");
    update.appendText(stored);
    // The lines are chosen by the filters when the statement runs, not by the keys of the loaded
    // rows, so a matching line added since the last load is updated too.
    appendShownLines(update, productFilter, fromDateFilter, toDateFilter);
    kelString error;
    if (!ExecuteRecordStatement(update, error)) {
        showError(error, u"Database Error");
        return;
    }
    // Many rows may have changed, so the list is read again instead of being patched cell by cell.
    LoadList();
    repaint();
}

// A new dialog for each call, so the filters start empty every time.
void RunSalesCostDialog(kelComponent* owner) {
    App_SalesCostDialog dialog;
    dialog.doModal(owner);
}
