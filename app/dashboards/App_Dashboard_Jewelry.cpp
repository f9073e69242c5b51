/*
 * Shows one customer's history and open repairs and starts the sales tasks for that customer. The
 * constructor fills the controls and then places them; no records are read until a customer is
 * known. The task buttons, both grids and the note button all report to actionPerformed, which
 * tells them apart by source id first and command text second. SelectCustomer stores the key in
 * selectedCustomerKey, and the tasks that follow work on that key. Refresh hands the same key to
 * CustomerChanged, the one place that loads the summary and the repair list, so a task that
 * changed figures ends with Refresh.
 */
#include "app/dashboards/App_Dashboard_Jewelry.h"

#include "app/dashboards/DashboardTasks.h"
#include "app/dashboards/ICustomerDashboard.h"
#include "app/gas_repair/App_GeneralRepair.h"
#include "app/returns/App_RefundEntryDialog.h"
#include "app/sale/App_SaleDialog.h"
#include "app/shell/UserRights.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "core/kelDateTime.h"
#include "db/ReadOnlyCursor.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "records/Customer.h"
#include "records/CustomerHistory.h"
#include "records/Rebuilds.h"
#include "records/RecordOperations.h"

namespace {

constexpr int32_t textKind = kelGridColumn::typeText;
constexpr int32_t dateKind = kelGridColumn::typeDate;
constexpr int32_t buttonKind = kelGridColumn::typeButton;

// The customer's open repairs: not returned, not started or in progress, newest entry first.
SqlStatement openRepairsQuery(const kelString& customerKey) {
    SqlStatement query(u"SELECT NativeID, Description, RepairStatus, EntryDate FROM RepairOrder WHERE CustomerID = ");
    query.appendText(customerKey);
    // In SQL a comparison with NULL is not true, so ReturnedToOwner <> 'Y' alone would drop the
    // orders where the column was never filled. The IS NULL branches here and for isActive keep
    // those rows in the list.
    query.append(u" AND (ReturnedToOwner IS NULL OR ReturnedToOwner <> 'Y')"
                 u" AND RepairStatus IN ('Not Started', 'In Progress')"
                 u" AND (isActive IS NULL OR isActive <> 'N') ORDER BY EntryDate DESC");
    return query;
}

} // namespace

App_Dashboard_Jewelry::App_Dashboard_Jewelry() {
    BuildContents();
    LayoutContents();
}

void App_Dashboard_Jewelry::BuildContents() {
    dateLabel.setForeground(kelColor(128, 0, 0));
    dateLabel.setAlignment(kelAlignment::right);
    titleLabel.setText(u"Jewelry POS Software");
    titleLabel.setAlignment(kelAlignment::left);
    titleLabel.setFont(kelApplication::getDefaultFontName(), 16, 1, 0);
    const char16_t* const captions[6] = {u"Customer Name:", u"Address:", u"City/State/Zip:",
                                         u"Telephone:",     u"Email:",   u"CUSTOMER NOTE:"};
    // The index is the contract with LayoutContents: labels 0 to 4 stand beside the customer
    // fields and label 5 heads the note. Reordering the captions moves the texts to the wrong
    // fields.
    for (int32_t i = 0; i < 6; ++i) labels[i].setText(captions[i]);
    labels[5].setAlignment(kelAlignment::left);
    // The five customer fields only display; SelectCustomer fills them. The note area is not in
    // this list and stays open for typing.
    for (kelTextField* field : {&nameField, &addressField, &cityField, &telephoneField, &emailField})
        field->setEnabled(0);
    saveNoteButton.setText(u"Save Note");
    saveNoteButton.setImage(kelStandardDialog::imagePath(u"save.gif"), 0);
    saveNoteButton.setActionHandler(this);

    taskButtons.setColumns(1);
    taskButtons.setRows(7);
    taskButtons.setActionHandler(this);
    // The second string of each entry is the command that actionPerformed compares, so renaming
    // one here needs the same change there. The two returns and the layaway are not matched by
    // name first but handed to runReturnsTask.
    addDashboardTasks(taskButtons, {{u"Select Customer", u"SelectCustomer", u"select.gif"},
                                    {u"Order", u"ViewCreateOrder", u"order.gif"},
                                    {u"Repair", u"CustomerRepair", u"repair.gif"},
                                    {u"Returns / Receipt", u"CustomerReturnsWithReceipt", u"returnsreceipt.gif"},
                                    {u"Returns / No Receipt", u"CustomerReturnsNoReceipt", u"returnsnoreceipt.gif"},
                                    {u"Issue Refund", u"CustomerRefund", u"refund.gif"},
                                    {u"Layaway", u"Layaway", u"layaway.gif"}});

    summaryGrid.setTitle(u"CUSTOMER HISTORY SUMMARY");
    summaryGrid.setShowRowNumbers(0);
    summaryGrid.setActionHandler(this);
    // The column names are the keys by which LoadSummary writes the cells and ShowHistory reads
    // the type back.
    summaryGrid.addColumn(u"Type", u"Type", 50, kelAlignment::left, 0, textKind, kelString());
    summaryGrid.addColumn(u"Total", u"Total", 20, kelAlignment::right, 0, textKind, kelString());
    summaryGrid.addColumn(u"Details", u"Details", 20, kelAlignment::centre, 0, buttonKind, kelString());

    repairGrid.setTitle(u"CUSTOMER REPAIR ORDERS");
    repairGrid.setShowRowNumbers(0);
    repairGrid.setActionHandler(this);
    repairGrid.addColumn(u"Description", u"Description", 45, kelAlignment::left, 0, textKind, kelString());
    repairGrid.addColumn(u"EntryDate", u"Entry<br>Date", 15, kelAlignment::centre, 0, dateKind, kelString());
    repairGrid.addColumn(u"Status", u"Repair<br>Status", 15, kelAlignment::centre, 0, textKind, kelString());
    repairGrid.addColumn(u"Details", u"Details", 15, kelAlignment::centre, 0, buttonKind, kelString());
    // The order number, kept out of sight for "Details".
    repairGrid.addColumn(u"itemid", u"itemid", 1, kelAlignment::centre, 0, textKind, kelString(), 9, 2,
                         kelColor(255, 255, 255), kelColor(0, 0, 0), 0);
}

void App_Dashboard_Jewelry::LayoutContents() {
    for (int32_t w : {250, 10, kelTablePanel::stretch, 10, kelTablePanel::stretch, 100}) addColumn(w, -1);
    for (int32_t h : {30, 10, 25, 2, 110, 5, kelTablePanel::stretch}) addRow(h, -1);
    // The arguments are column, row, column span and row span. The task buttons start at row 2 and
    // span five rows, down to the bottom; the customer panel spans rows 2 to 4, which is 25 + 2 +
    // 110 = 137 pixels high.
    add(&headerPanel, 0, 0, 6, 1);
    add(&separator, 0, 1, 6, 1);
    add(&taskButtons, 0, 2, 1, 5);
    add(&customerPanel, 2, 2, 1, 3);
    add(&labels[5], 4, 2, 1, 1);
    add(&saveNoteButton, 5, 2, 1, 1);
    add(&noteArea, 4, 4, 2, 1);
    add(&summaryGrid, 2, 6, 1, 1);
    add(&repairGrid, 4, 6, 2, 1);
    separator.setHorizontal(1);

    headerPanel.addRow(kelTablePanel::stretch, -1);
    headerPanel.addColumn(kelTablePanel::stretch, -1);
    headerPanel.addColumn(200, -1);
    headerPanel.add(&titleLabel, 0, 0, 1, 1);
    headerPanel.add(&dateLabel, 1, 0, 1, 1);

    customerPanel.setBorderTitle(u"SELECTED CUSTOMER");
    for (int32_t i = 0; i < 4; ++i) customerPanel.addRow(kelTablePanel::stretch, -1);
    // Name, address and city span columns 1 to 5. The last row is shared: the telephone takes
    // column 1 (130 pixels), the e-mail caption column 2 and the e-mail field columns 3 to 5.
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

// Answers with the host's customer, not with selectedCustomerKey. The key is emptied first, so
// without a host the caller gets an empty key and 0.
int32_t App_Dashboard_Jewelry::GetSelectedCustomer(kelString& customerKey) {
    customerKey = kelString();
    if (customerDashboard == nullptr) return 0;
    kelString name;
    int32_t walkIn = 0;
    return customerDashboard->GetSelectedCustomer(customerKey, name, walkIn);
}

// Runs both for the host's changes and for Refresh. Only the key is used; the text and the walk-in
// flag are ignored.
void App_Dashboard_Jewelry::CustomerChanged(const kelString customerKey, const kelString, int32_t) {
    LoadSummary(customerKey);
    LoadRepairs(customerKey);
}

void App_Dashboard_Jewelry::LoadSummary(const kelString& customerKey) {
    double sales = 0, returns = 0, refunds = 0, payments = 0;
    // The old rows are removed only after the figures were computed; when that fails the grid
    // stays as it was.
    if (!ComputeCustomerBalance(customerKey, sales, returns, refunds, payments)) return;
    summaryGrid.removeAllRows();
    struct Line {
        const char16_t* type;
        kelString total;
    };
    // Sales and refunds raise the balance, returns and payments lower it: sales 500, returns 50,
    // payments 300 and refunds 20 give 500 - 50 - 300 + 20 = 170.00. The line with an empty type
    // only sets the balance apart.
    for (const Line& line : {Line{u"Sales", kelString(sales, 2)}, Line{u"Returns", kelString(returns, 2)},
                             Line{u"Payments", kelString(payments, 2)}, Line{u"Refunds", kelString(refunds, 2)},
                             Line{u"", kelString()},
                             Line{u"Balance", kelString(sales - returns - payments + refunds, 2)}}) {
        const int64_t row = summaryGrid.storeAddRow();
        summaryGrid.setCellValue(row, u"Type", line.type);
        summaryGrid.setCellValue(row, u"Total", line.total);
    }
}

void App_Dashboard_Jewelry::LoadRepairs(const kelString& customerKey) {
    // Painting is off while the rows are replaced and must be switched on again on every path,
    // which is why a cursor that fails to open skips the loop instead of returning. The list is
    // then empty.
    repairGrid.setPaintEnabled(0);
    repairGrid.removeAllRows();
    ReadOnlyCursor cursor;
    if (OpenRecordCursor(cursor, openRepairsQuery(customerKey))) {
        int32_t added = 0;
        // The count is tested before the fetch, so a row is still read when 1000 have been added
        // and the loop ends at 1001.
        while (added <= repairListLimit && cursor.FetchNext()) {
            const int64_t row = repairGrid.storeAddRow();
            repairGrid.setCellValue(row, u"itemid", cursor.GetValue(u"NativeID"));
            repairGrid.setCellValue(row, u"Description", cursor.GetValue(u"Description"));
            repairGrid.setCellValue(row, u"Status", cursor.GetValue(u"RepairStatus"));
            repairGrid.setCellValue(row, u"EntryDate", cursor.GetValue(u"EntryDate"));
            ++added;
        }
    }
    repairGrid.setPaintEnabled(1);
}

bool App_Dashboard_Jewelry::WalkInSelected() const { return isWalkInCustomer(selectedCustomerKey); }

void App_Dashboard_Jewelry::Refresh() {
    // Before the first selection there is nothing to reload, so tasks may call this without
    // checking.
    if (selectedCustomerKey.isEmpty()) return;
    setCursor(4);
    CustomerChanged(selectedCustomerKey, kelString(), WalkInSelected() ? 1 : 0);
    setCursor(1);
}

void App_Dashboard_Jewelry::ShowHistory() {
    kelString type;
    // The type text of the selected line, such as "Returns", is what tells showCustomerHistory
    // which list to open.
    summaryGrid.getSelectedCellValue(u"Type", type);
    showCustomerHistory(this, type, selectedCustomerKey);
}

// The "Repair" task passes an empty number, the grid's "Details" the number of the selected order.
// The reload follows however the dialog was closed.
void App_Dashboard_Jewelry::OpenRepair(const kelString& nativeId) {
    App_GeneralRepair repair(nativeId, selectedCustomerKey);
    repair.doModal(this);
    Refresh();
}

void App_Dashboard_Jewelry::SelectCustomer() {
    CustomerSearchDialog search(1, 0, 0, 0);
    search.doModal(this);
    kelString key;
    kelString display;
    Customer customer;
    // Both a selection and a stored record are needed. On a cancelled search or a key that is not
    // found, the previous customer, the fields and the grids stay untouched.
    if (!search.GetSelection(key, display) || !customer.FindByKeluid(key)) return;
    // Must be set before Refresh, which reads the key from here.
    selectedCustomerKey = customer.keluid;
    nameField.setText(customer.Name);
    addressField.setText(customer.AddressLine1);
    cityField.setText(customer.AddressLine2);
    telephoneField.setText(customer.Telephone);
    emailField.setText(customer.Email);
    noteArea.setText(customer.Note);
    Refresh();
}

void App_Dashboard_Jewelry::IssueRefund() {
    // The customer is checked before the right, so without a proper customer no rights check is
    // made. The walk-in customer is refused like a missing one.
    if (selectedCustomerKey.isEmpty() || WalkInSelected()) {
        showWarning(u"You must select a customer to whom you wish to issue a refund first", u"");
        return;
    }
    if (!CheckRight(this, &EmployeePermissions::IssueRefunds, u"issue refunds")) return;
    // Figures are reloaded only when a refund was really issued.
    if (IssueCustomerRefund(this, selectedCustomerKey)) Refresh();
}

void App_Dashboard_Jewelry::SaveNote() { saveCustomerNote(*this, selectedCustomerKey, noteArea.getText()); }

void App_Dashboard_Jewelry::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    const kelString& command = event.commandText;
    // Both grids send the same command, "Details", so the source has to be settled before the
    // command is looked at.
    if (source == summaryGrid.getId()) {
        if (command.equalsIgnoreCase(u"Details")) ShowHistory();
        return;
    }
    if (source == repairGrid.getId()) {
        if (!command.equalsIgnoreCase(u"Details")) return;
        kelString nativeId;
        // Reads the hidden column that LoadRepairs filled with NativeID; the visible columns do
        // not identify the order.
        repairGrid.getSelectedCellValue(u"itemid", nativeId);
        OpenRepair(nativeId);
        return;
    }
    if (source == saveNoteButton.getId()) {
        SaveNote();
        return;
    }
    if (source != taskButtons.getId()) return;
    if (command.equalsIgnoreCase(u"SelectCustomer")) {
        SelectCustomer();
    } else if (command.equalsIgnoreCase(u"ViewCreateOrder")) {
        kelString orderKey;
        App_SaleDialog sale;
        // The sale starts with the panel's customer, whose key is empty when none was selected.
        // The reload follows whatever the outcome of the dialog.
        sale.NewOrder(this, u"Pickup", orderKey, selectedCustomerKey);
        Refresh();
    } else if (command.equalsIgnoreCase(u"CustomerRepair")) {
        OpenRepair(kelString());
    } else if (command.equalsIgnoreCase(u"CustomerRefund")) {
        IssueRefund();
    } else if (runReturnsTask(this, command)) {
        // A return changes the customer's figures; a layaway leaves them.
        if (!command.equalsIgnoreCase(u"Layaway")) Refresh();
    }
}
