/*
 * Shows one customer's details and note, a history summary with the balance, a column of task
 * buttons and a further list, as the common part of a home panel. A customer comes from outside
 * through CustomerChanged or from the panel's own search in SelectCustomer; both use ShowCustomer,
 * which sets the selectedCustomerKey that the tasks work on. The figures and the list load
 * separately from the fields, so Refresh can renew them after a task without touching a note being
 * typed. Clicks enter at actionPerformed, and task commands that CommonTask does not know go on to
 * EditionAction.
 */
#include "app/dashboards/App_CustomerHomePanel.h"

#include <vector>

#include "app/dashboards/DashboardTasks.h"
#include "app/returns/App_RefundEntryDialog.h"
#include "app/sale/App_SaleDialog.h"
#include "app/shell/UserRights.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/Customer.h"
#include "records/CustomerHistory.h"
#include "records/Rebuilds.h"

namespace {

constexpr int32_t textKind = kelGridColumn::typeText;
constexpr int32_t dateKind = kelGridColumn::typeDate;

} // namespace

// The look supplies the title, the column widths, the details heading, the note row's height and
// the style of the customer box; the rest of the layout is fixed here. Each task gets one row in
// the button column.
App_CustomerHomePanel::App_CustomerHomePanel(const Look& look, std::initializer_list<DashboardTask> tasks) {
    dateLabel.setForeground(kelColor(128, 0, 0));
    dateLabel.setAlignment(kelAlignment::right);
    titleLabel.setText(look.title);
    titleLabel.setAlignment(kelAlignment::left);
    titleLabel.setFont(kelApplication::getDefaultFontName(), 16, 1, 0);
    const char16_t* const captions[6] = {u"Customer Name:", u"Address:", u"City/State/Zip:",
                                         u"Telephone:",     u"Email:",   u"CUSTOMER NOTE:"};
    for (int32_t i = 0; i < 6; ++i) labels[i].setText(captions[i]);
    labels[5].setAlignment(kelAlignment::left);
    // These fields only display the record, so they are disabled; the note is edited in noteArea
    // and has its own save button.
    for (kelTextField* field : {&nameField, &addressField, &cityField, &telephoneField, &emailField})
        field->setEnabled(0);
    saveNoteButton.setText(u"Save Note");
    saveNoteButton.setImage(kelStandardDialog::imagePath(u"save.gif"), 0);
    saveNoteButton.setActionHandler(this);

    taskButtons.setColumns(1);
    taskButtons.setRows(static_cast<int32_t>(tasks.size()));
    taskButtons.setActionHandler(this);
    addDashboardTasks(taskButtons, tasks);

    summaryGrid.setTitle(u"CUSTOMER HISTORY SUMMARY");
    summaryGrid.setShowRowNumbers(0);
    summaryGrid.setActionHandler(this);
    // The Type text is also data: ShowHistory reads it back from the selected row to choose the
    // history.
    summaryGrid.addColumn(u"Type", u"Type", look.typeWidth, kelAlignment::left, 0, textKind, kelString());
    summaryGrid.addColumn(u"Total", u"Total", look.totalWidth, kelAlignment::right, 0, textKind, kelString());
    summaryGrid.addColumn(u"Details", look.detailsHeading, look.detailsWidth, kelAlignment::centre, 0,
                          kelGridColumn::typeButton, kelString());

    // The numbers in add are column, row, columns spanned and rows spanned. The task buttons at 0,
    // 2, 1, 5 thus fill column 0 from row 2 to row 6. Columns 2 and 4 stretch, columns 1 and 3 are
    // gaps, and row 6 takes the height left over.
    for (int32_t w : {300, 10, kelTablePanel::stretch, 10, kelTablePanel::stretch, 100}) addColumn(w, -1);
    for (int32_t h : {30, 10, look.noteRowHeight, 2, 110, 5, kelTablePanel::stretch}) addRow(h, -1);
    add(&headerPanel, 0, 0, 6, 1);
    add(&separator, 0, 1, 6, 1);
    add(&taskButtons, 0, 2, 1, 5);
    add(&customerPanel, 2, 2, 1, 3);
    add(&labels[5], 4, 2, 1, 1);
    add(&saveNoteButton, 5, 2, 1, 1);
    add(&noteArea, 4, 4, 2, 1);
    add(&summaryGrid, 2, 6, 1, 1);
    separator.setHorizontal(1);

    headerPanel.addRow(kelTablePanel::stretch, -1);
    headerPanel.addColumn(kelTablePanel::stretch, -1);
    headerPanel.addColumn(200, -1);
    headerPanel.add(&titleLabel, 0, 0, 1, 1);
    headerPanel.add(&dateLabel, 1, 0, 1, 1);

    if (look.titledCustomerBox)
        customerPanel.setBorderTitle(u"SELECTED CUSTOMER");
    else
        customerPanel.setBorderFlags(1);
    for (int32_t i = 0; i < 4; ++i) customerPanel.addRow(kelTablePanel::stretch, -1);
    for (int32_t w : {200, 130, 100, 100, 100, kelTablePanel::stretch}) customerPanel.addColumn(w, -1);
    customerPanel.add(&labels[0], 0, 0, 1, 1);
    customerPanel.add(&nameField, 1, 0, 5, 1);
    customerPanel.add(&labels[1], 0, 1, 1, 1);
    customerPanel.add(&addressField, 1, 1, 5, 1);
    customerPanel.add(&labels[2], 0, 2, 1, 1);
    customerPanel.add(&cityField, 1, 2, 5, 1);
    customerPanel.add(&labels[3], 0, 3, 1, 1);
    customerPanel.add(&telephoneField, 1, 3, 1, 1);
    customerPanel.add(&labels[4], 2, 3, 1, 1);
    customerPanel.add(&emailField, 3, 3, 3, 1);
}

// Fills columns 4 and 5 of the stretching row 6, beside the summary grid; the constructor leaves
// these cells free for it.
void App_CustomerHomePanel::PlaceList(kelComponent& list) { add(&list, 4, 6, 2, 1); }

bool App_CustomerHomePanel::IsWalkIn(const kelString& key) const { return isWalkInCustomer(key); }

// The walk-in customer counts as selected and gives 1; only an empty key gives 0.
int32_t App_CustomerHomePanel::GetSelectedCustomer(kelString& customerKey) {
    customerKey = selectedCustomerKey;
    return customerKey.isEmpty() ? 0 : 1;
}

// The name and the walk-in flag are ignored, because ShowCustomer works out both from the key.
// Keys are compared without regard to case.
void App_CustomerHomePanel::CustomerChanged(const kelString customerKey, const kelString, int32_t) {
    // The figures follow the key; the fields (and a note being typed) only a customer that changed.
    if (!customerKey.isEmpty() && !customerKey.equalsIgnoreCase(selectedCustomerKey)) ShowCustomer(customerKey);
    LoadSummary(customerKey);
    LoadList(customerKey);
}

void App_CustomerHomePanel::ShowCustomer(const kelString& customerKey) {
    Customer customer;
    const bool walkIn = IsWalkIn(customerKey);
    // An unknown key returns before anything is changed, so the stored key and the fields still
    // belong to the same customer. The walk-in customer skips the lookup, and apart from the name
    // its fields come from a Customer that was not loaded.
    if (!walkIn && !customer.FindByKeluid(customerKey)) return;
    selectedCustomerKey = customerKey;
    nameField.setText(walkIn ? kelString(u"Walk-in Customer") : customer.Name);
    addressField.setText(customer.AddressLine1);
    cityField.setText(customer.AddressLine2);
    telephoneField.setText(customer.Telephone);
    emailField.setText(customer.Email);
    noteArea.setText(customer.Note);
}

void App_CustomerHomePanel::LoadSummary(const kelString& customerKey) {
    double sales = 0, returns = 0, refunds = 0, payments = 0;
    // The figures are computed before the grid is cleared, so a failed computation leaves the old
    // rows standing.
    if (!ComputeCustomerBalance(customerKey, sales, returns, refunds, payments)) return;
    summaryGrid.removeAllRows();
    struct Line {
        const char16_t* type;
        kelString total;
    };
    // The balance is what the customer still owes: returns and payments lower it, refunds raise it
    // again. Sales 100, returns 20, payments 50 and refunds 5 give 100 - 20 - 50 + 5 = 35.00. The
    // empty line sets it apart from the four totals.
    for (const Line& line : {Line{u"Sales", kelString(sales, 2)}, Line{u"Returns", kelString(returns, 2)},
                             Line{u"Payments", kelString(payments, 2)}, Line{u"Refunds", kelString(refunds, 2)},
                             Line{u"", kelString()},
                             Line{u"Balance", kelString(sales - returns - payments + refunds, 2)}}) {
        const int64_t row = summaryGrid.storeAddRow();
        // A negative row means that none was added, so there are no cells to fill for this line.
        if (row < 0) continue;
        summaryGrid.setCellValue(row, u"Type", line.type);
        summaryGrid.setCellValue(row, u"Total", line.total);
    }
}

void App_CustomerHomePanel::Refresh() {
    if (selectedCustomerKey.isEmpty()) return;
    setCursor(4);
    LoadSummary(selectedCustomerKey);
    LoadList(selectedCustomerKey);
    setCursor(1);
}

// The history type is the Type text of the selected row, so the Sales row asks for "Sales".
void App_CustomerHomePanel::ShowHistory() {
    kelString type;
    summaryGrid.getSelectedCellValue(u"Type", type);
    showCustomerHistory(this, type, selectedCustomerKey);
}

void App_CustomerHomePanel::SelectCustomer() {
    CustomerSearchDialog search(1, 0, 0, 0);
    search.doModal(this);
    kelString key, display;
    Customer customer;
    // A cancelled search or a key without a record leaves the panel as it was.
    if (!search.GetSelection(key, display) || !customer.FindByKeluid(key)) return;
    // ShowCustomer fills only the fields, so Refresh must follow to load the figures, and in this
    // order, since it reads the key set here. The key is not compared first: choosing the same
    // customer again rereads the fields and the note.
    ShowCustomer(customer.keluid);
    Refresh();
}

void App_CustomerHomePanel::IssueRefund() {
    // A refund needs a customer of its own, so the walk-in customer is refused like an empty
    // selection. The figures are reloaded only when IssueCustomerRefund reports success.
    if (selectedCustomerKey.isEmpty() || IsWalkIn(selectedCustomerKey)) {
        showWarning(u"You must select a customer to whom you wish to issue a refund first", u"");
        return;
    }
    if (!CheckRight(this, &EmployeePermissions::IssueRefunds, u"issue refunds")) return;
    if (IssueCustomerRefund(this, selectedCustomerKey)) Refresh();
}

void App_CustomerHomePanel::SaveNote() { saveCustomerNote(*this, selectedCustomerKey, noteArea.getText()); }

// Returns 1 when the command was one of the common ones, even if the user then cancelled, and 0
// when it was not, so that the caller can offer it to EditionAction. runReturnsTask comes last
// because it tests the command and runs it in the same call.
int32_t App_CustomerHomePanel::CommonTask(const kelString& command) {
    if (command.equalsIgnoreCase(u"SelectCustomer")) {
        SelectCustomer();
    } else if (command.equalsIgnoreCase(u"ViewCreateOrder")) {
        kelString orderKey;
        App_SaleDialog sale;
        sale.NewOrder(this, u"Pickup", orderKey, selectedCustomerKey);
        Refresh();
    } else if (command.equalsIgnoreCase(u"CustomerRefund")) {
        IssueRefund();
    } else if (runReturnsTask(this, command)) {
        // A return changes the customer's figures; a layaway leaves them.
        if (!command.equalsIgnoreCase(u"Layaway")) Refresh();
    } else {
        return 0;
    }
    return 1;
}

void App_CustomerHomePanel::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == summaryGrid.getId()) {
        // Other commands from the summary grid end here and do not reach EditionAction.
        if (event.commandText.equalsIgnoreCase(u"Details")) ShowHistory();
    } else if (source == saveNoteButton.getId()) {
        SaveNote();
    } else if (source != taskButtons.getId() || !CommonTask(event.commandText)) {
        EditionAction(event);
    }
}
