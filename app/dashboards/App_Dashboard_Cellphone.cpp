/*
 * Two grids, airtime payments and repair orders, are filled from the database and worked through
 * buttons, look-ups and clicked rows. Construction builds the controls and then lays them out,
 * which ends by running the first queries. A view is shown in steps: a Show method picks the
 * condition, listQuery turns it into a statement, fillGrid runs it, and on success the view's flag
 * and filters are stored in members. The refresh after a dialog passes those members back to the
 * Show method, so the list returns to the view on screen. Events are told apart by the id of the
 * control they come from.
 */
#include "app/dashboards/App_Dashboard_Cellphone.h"

#include <initializer_list>

#include "app/dashboards/DashboardTasks.h"
#include "app/dashboards/ICustomerDashboard.h"
#include "app/gas_repair/App_AirtimePaymentDialog.h"
#include "app/gas_repair/App_RepairOrderDialog.h"
#include "app/sale/App_SaleDialog.h"
#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
#include "db/RecordsetFilter.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/MouseEvent.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/RecordOperations.h"

namespace {

constexpr int32_t textKind = kelGridColumn::typeText;
constexpr int32_t dateKind = kelGridColumn::typeDate;

// The name is what a Cell's column has to match when fillGrid writes a value; the title is only
// the heading, so CarrierReferenceNumber can be headed "Carrier Reference#".
struct Column {
    const char16_t* name;
    const char16_t* title;
    int32_t width;
    int32_t alignment;
    int32_t kind;
};

// The row's number for the dialogs, kept out of sight.
void addColumns(kelGrid& grid, std::initializer_list<Column> columns) {
    for (const Column& c : columns) grid.addColumn(c.name, c.title, c.width, c.alignment, 0, c.kind, kelString());
    // mouseClicked reads this column back by the name itemid, and both Show methods fill it from
    // NativeID. The open methods take an empty id as a request for a new entry, so a view's cells
    // have to include it.
    grid.addColumn(u"itemid", u"itemid", 2, kelAlignment::centre, 0, textKind, kelString(), 9, 2,
                   kelColor(255, 255, 255), kelColor(0, 0, 0), 0);
}

// "<table>.<column> LIKE ?" with the typed text matched as it stands, wildcards and all.
void addContains(SqlStatement& query, const kelString& column, const kelString& text) {
    // An empty text adds no condition, so the same query builder serves the narrowed and the full
    // list.
    if (text.isEmpty()) return;
    IDatabase* database = GetDatabase();
    // likePattern is told that a bracket is a wildcard for dialect 1 alone; with no database the
    // answer is no.
    const bool bracketIsWildcard = database != nullptr && database->GetDialect() == 1;
    // The column name goes into the SQL as it stands and so must come from the code, while the
    // typed text goes through appendText. The leading AND relies on a condition already standing
    // after WHERE.
    query.append(u" AND ").append(column).append(u" LIKE ");
    query.appendText(RecordsetFilter::likePattern(u"contains", text, bracketIsWildcard));
    query.append(RecordsetFilter::likeEscape);
}

// The rows of the table joined with their customer, under the view's condition and look-ups, newest
// entry first.
SqlStatement listQuery(const char16_t* table, const kelString& condition, const kelString& imei,
                       const kelString& telephone) {
    const kelString t(table);
    // The inner join leaves out a row whose CustomerID matches no customer. Further tests are
    // joined to the condition with AND, which binds tighter than OR, so a condition with an OR at
    // its top level must bring its own parentheses. Without them "A OR B AND IMEI LIKE x" would
    // let a row with A through whatever its IMEI.
    SqlStatement query(kelString(u"SELECT Customer.Name AS CustomerName, ") + t + u".* FROM " + t +
                       u" INNER JOIN Customer ON Customer.keluid = " + t + u".CustomerID WHERE " + condition);
    addContains(query, t + u".IMEI", imei);
    addContains(query, t + u".Telephone", telephone);
    // The order clause has to come after the last LIKE. Newest first also decides which rows
    // fillGrid's limit cuts off: the oldest.
    query.append(u" ORDER BY ").append(t).append(u".EntryDate DESC");
    return query;
}

// A grid cell and the query column that fills it; an amount shows with two decimals, whatever
// form the database gives it in.
struct Cell {
    const char16_t* column;
    // The two names may differ: the airtime grid's CarrierReferenceNumber is filled from
    // ReferenceNumber, and itemid from NativeID.
    const char16_t* field;
    bool amount = false;
};

// Fills the grid from the query, at most one row past the limit. False, with the grid untouched,
// when the query cannot run.
bool fillGrid(kelGrid& grid, const SqlStatement& query, const kelString& title, std::initializer_list<Cell> cells) {
    // Painting is off while the rows are replaced. Both ways out of the function turn it on again,
    // and a new early return would have to do the same.
    grid.setPaintEnabled(0);
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query)) {
        grid.setPaintEnabled(1);
        return false;
    }
    // The title and the old rows go only once the cursor is open; clearing them earlier would
    // empty the list when the query fails.
    grid.setTitle(title);
    grid.removeAllRows();
    int32_t added = 0;
    // The count is tested before the fetch and with <=, so with a limit of 250 the loop still runs
    // at added = 250 and ends at 251.
    while (added <= App_Dashboard_Cellphone::listLimit && cursor.FetchNext()) {
        const int64_t row = grid.storeAddRow();
        // A negative index means the grid gave no row; the record is passed over and does not
        // count towards the limit.
        if (row < 0) continue;
        for (const Cell& cell : cells) {
            const kelString value = cursor.GetValue(cell.field);
            // An amount read as "12.5" is parsed and written as 12.50; other values are shown as
            // the cursor returns them.
            grid.setCellValue(row, cell.column, cell.amount ? kelString(value.toDouble(), 2) : value);
        }
        ++added;
    }
    cursor.Close();
    grid.setPaintEnabled(1);
    return true;
}

} // namespace

// The order matters: LayoutContents ends by filling the grids, whose columns and itemid are added
// by BuildContents.
App_Dashboard_Cellphone::App_Dashboard_Cellphone() {
    BuildContents();
    LayoutContents();
}

void App_Dashboard_Cellphone::BuildContents() {
    airtimeImei = airtimeTelephone = repairImei = repairTelephone = kelString();
    airtimeProcessed = repairCompleted = 0;
    titleLabel.setText(u"Cellular Store POS Software");
    titleLabel.setAlignment(kelAlignment::left);
    titleLabel.setFont(kelApplication::getDefaultFontName(), 16, 1, 0);
    // The reference makes the loop below set up the panel's own buttons; with a plain value it
    // would set up copies that are then thrown away.
    struct ButtonSetup {
        kelButton& button;
        const char16_t* caption;
        const char16_t* image;
    };
    for (const ButtonSetup& b : {ButtonSetup{airtimePaymentButton, u"Airtime Payment", u"payment.gif"},
                                 ButtonSetup{repairButton, u"Repair", u"repair.gif"},
                                 ButtonSetup{orderButton, u"Order", u"order.gif"},
                                 ButtonSetup{returnsNoReceiptButton, u"Returns / No Receipt", u"returnsnoreceipt.gif"},
                                 ButtonSetup{returnsReceiptButton, u"Returns / Receipt", u"returnsreceipt.gif"},
                                 ButtonSetup{processedButton, u"Processed Payments", u"processed.gif"},
                                 ButtonSetup{unprocessedButton, u"Unprocessed Payments", u"unprocessed.gif"},
                                 ButtonSetup{completedButton, u"Completed Repairs", u"processed.gif"},
                                 ButtonSetup{queuedButton, u"Queued Repairs", u"unprocessed.gif"},
                                 ButtonSetup{findImeiButton, u"Find IMEI", u"find.gif"},
                                 ButtonSetup{findTelephoneButton, u"Find Telephone", u"find.gif"}}) {
        b.button.setText(b.caption);
        // All the buttons report to this panel, so one added here also needs its branch in
        // actionPerformed.
        b.button.setActionHandler(this);
        b.button.setImage(kelStandardDialog::imagePath(b.image), 0);
    }
    imeiSearchField.setPlaceholder(u"IMEI");
    telephoneSearchField.setPlaceholder(u"Telephone#");

    airtimeGrid.setTitle(u"U n p r o c e s s e d  A i r t i m e   P a y m e n t s");
    airtimeGrid.setShowRowNumbers(0);
    airtimeGrid.setMouseHandler(this);
    addColumns(airtimeGrid,
               {{u"IMEI", u"IMEI", 2, kelAlignment::centre, textKind},
                {u"Telephone", u"Telephone", 2, kelAlignment::centre, textKind},
                {u"Description", u"Description", 3, kelAlignment::left, textKind},
                {u"PaymentAmount", u"Payment<br>Amount", 2, kelAlignment::right, textKind},
                {u"CustomerName", u"Customer", 2, kelAlignment::left, textKind},
                {u"CarrierReferenceNumber", u"Carrier Reference#", 2, kelAlignment::left, textKind},
                {u"EntryDate", u"Entered On", 2, kelAlignment::centre, dateKind}});

    repairGrid.setTitle(u"Q u e u e d   R e p a i r s");
    repairGrid.setShowRowNumbers(0);
    repairGrid.setMouseHandler(this);
    addColumns(repairGrid, {{u"IMEI", u"IMEI", 2, kelAlignment::centre, textKind},
                            {u"Telephone", u"Telephone", 2, kelAlignment::centre, textKind},
                            {u"Description", u"Description", 3, kelAlignment::left, textKind},
                            {u"CustomerName", u"Customer", 3, kelAlignment::left, textKind},
                            {u"RepairStatus", u"Repair Status", 2, kelAlignment::centre, textKind},
                            {u"ReturnedToOwner", u"Returned to Owner", 2, kelAlignment::centre, textKind},
                            {u"EntryDate", u"Entered On", 2, kelAlignment::centre, dateKind}});
}

void App_Dashboard_Cellphone::LayoutContents() {
    // Column 0 holds the lists, column 1 is a gap of 10 and column 2 holds the buttons.
    for (int32_t w : {kelTablePanel::stretch, 10, 220}) addColumn(w, -1);
    constexpr int32_t s = kelTablePanel::stretch;
    // Sixteen rows: 0 and 1 for the header, 5 and 9 as narrow gaps, the rest sharing the height.
    // The positions below are indexes into this list, so a row put in here shifts them.
    for (int32_t h : {40, 30, s, s, s, 5, s, s, s, 5, s, s, s, s, s, s}) addRow(h, -1);
    add(&headerPanel, 0, 0, 1, 2);
    // Seven rows from row 2 reach row 8, across the gap in row 5 that parts the two groups of
    // buttons; row 9 then separates this list from the repairs, which take rows 10 to 15.
    add(&airtimeGrid, 0, 2, 1, 7);
    add(&airtimePaymentButton, 2, 2, 1, 1);
    add(&processedButton, 2, 3, 1, 1);
    add(&unprocessedButton, 2, 4, 1, 1);
    add(&repairButton, 2, 6, 1, 1);
    add(&completedButton, 2, 7, 1, 1);
    add(&queuedButton, 2, 8, 1, 1);
    add(&repairGrid, 0, 10, 1, 6);
    add(&orderButton, 2, 11, 1, 1);
    add(&returnsNoReceiptButton, 2, 13, 1, 1);
    add(&returnsReceiptButton, 2, 14, 1, 1);

    for (int32_t w : {kelTablePanel::stretch, 150, 150}) headerPanel.addColumn(w, -1);
    headerPanel.addRow(kelTablePanel::stretch, -1);
    headerPanel.addRow(kelTablePanel::stretch, -1);
    headerPanel.add(&titleLabel, 0, 0, 1, 2);
    headerPanel.add(&findImeiButton, 1, 0, 1, 1);
    headerPanel.add(&imeiSearchField, 1, 1, 1, 1);
    headerPanel.add(&findTelephoneButton, 2, 0, 1, 1);
    headerPanel.add(&telephoneSearchField, 2, 1, 1, 1);

    // The first fill, with both flags 0 and no filters: unprocessed payments and queued repairs.
    ShowAirtimePayments(0, kelString(), kelString());
    ShowRepairOrders(0, kelString(), kelString());
}

void App_Dashboard_Cellphone::ShowAirtimePayments(int32_t processed, const kelString& imei,
                                                  const kelString& telephone) {
    IDatabase* database = GetDatabase();
    // The name of the SQL length function depends on the database; LENGTH is the fallback when
    // there is none to ask.
    const kelString length = database != nullptr ? database->GetLengthFunctionName() : kelString(u"LENGTH");
    const kelString reference(u"AirtimePayment.ReferenceNumber");
    // The state of a payment is read from its reference number alone: null and empty both count as
    // unprocessed. The two conditions are exact opposites, so a payment is in one view or the
    // other, and the outer parentheses keep the OR together when look-up tests follow.
    const kelString condition =
        processed ? kelString(u"(") + reference + u" IS NOT NULL AND " + length + u"(" + reference + u") > 0)"
                  : kelString(u"(") + reference + u" IS NULL OR " + length + u"(" + reference + u") = 0)";
    const bool filled = fillGrid(airtimeGrid, listQuery(u"AirtimePayment", condition, imei, telephone),
                                 processed ? u"Most Recent Processed Airtime Payments"
                                           : u"Airtime Payments Requiring Processing With the Carrier",
                                 {{u"itemid", u"NativeID"},
                                  {u"IMEI", u"IMEI"},
                                  {u"Telephone", u"Telephone"},
                                  {u"Description", u"Description"},
                                  {u"PaymentAmount", u"PaymentAmount", true},
                                  {u"CustomerName", u"CustomerName"},
                                  {u"CarrierReferenceNumber", u"ReferenceNumber"},
                                  {u"EntryDate", u"EntryDate"}});
    // The members must describe the list on screen. If a switch to processed payments fails, the
    // old rows stay and so does airtimeProcessed = 0, and the next refresh asks for the same view
    // again.
    if (!filled) return;
    airtimeProcessed = processed;
    airtimeImei = imei;
    airtimeTelephone = telephone;
}

void App_Dashboard_Cellphone::ShowRepairOrders(int32_t completed, const kelString& imei, const kelString& telephone) {
    // In SQL a comparison with null is not true, so without COALESCE a repair whose
    // ReturnedToOwner was never set would drop out of the list.
    kelString condition(u"COALESCE(RepairOrder.ReturnedToOwner, '') <> 'Y'");
    if (!completed)
        condition.append(u" AND (RepairOrder.RepairStatus = 'Not Started' OR RepairOrder.RepairStatus = 'In Progress')");
    const bool filled = fillGrid(repairGrid, listQuery(u"RepairOrder", condition, imei, telephone),
                                 completed ? u"Most Recent Completed Repairs Which Have Not Been Picked Up"
                                           : u"Queued Repairs",
                                 {{u"itemid", u"NativeID"},
                                  {u"IMEI", u"IMEI"},
                                  {u"Telephone", u"Telephone"},
                                  {u"Description", u"Description"},
                                  {u"CustomerName", u"CustomerName"},
                                  {u"RepairStatus", u"RepairStatus"},
                                  {u"ReturnedToOwner", u"ReturnedToOwner"},
                                  {u"EntryDate", u"EntryDate"}});
    // As with the payments, a failed query leaves the remembered view alone, in step with the rows
    // still shown.
    if (!filled) return;
    repairCompleted = completed;
    repairImei = imei;
    repairTelephone = telephone;
}

void App_Dashboard_Cellphone::RefreshAirtimePayments() {
    ShowAirtimePayments(airtimeProcessed, airtimeImei, airtimeTelephone);
}

void App_Dashboard_Cellphone::RefreshRepairOrders() { ShowRepairOrders(repairCompleted, repairImei, repairTelephone); }

int32_t App_Dashboard_Cellphone::GetSelectedCustomer(kelString& customerKey) {
    // Emptied first, so a caller without a host gets 0 and an empty key and not what its variable
    // held before. The name and walk-in flag the host also fills in are dropped.
    customerKey = kelString();
    if (customerDashboard == nullptr) return 0;
    kelString name;
    int32_t walkIn = 0;
    return customerDashboard->GetSelectedCustomer(customerKey, name, walkIn);
}

void App_Dashboard_Cellphone::Lookup(const kelTextField& field, const char16_t* tooShortMessage, bool byImei) {
    const kelString text = field.getText();
    // The length is that of the text as typed: "123" brings the message and leaves both lists
    // alone, "1234" is searched for.
    if (text.length() < lookupMinimum) {
        showError(tooShortMessage, u"");
        return;
    }
    const kelString imei = byImei ? text : kelString();
    const kelString telephone = byImei ? kelString() : text;
    // One text narrows both lists, and the other filter is passed empty, so an IMEI look-up
    // replaces an earlier telephone look-up. Flag 0 also puts the lists back to unprocessed
    // payments and queued repairs.
    ShowAirtimePayments(0, imei, telephone);
    ShowRepairOrders(0, imei, telephone);
}

// An empty id opens the dialog for a new payment. The refresh runs the remembered view, so a
// look-up in force before the dialog still narrows the list after it.
void App_Dashboard_Cellphone::OpenAirtimePayment(const kelString& nativeId) {
    App_AirtimePaymentDialog dialog(nativeId);
    dialog.doModal(this);
    // A new payment's list is read again however the dialog ended; a stored one's only after a save.
    if (nativeId.isEmpty() || dialog.GetSavedFlag()) RefreshAirtimePayments();
}

void App_Dashboard_Cellphone::OpenRepairOrder(const kelString& nativeId) {
    App_RepairOrderDialog dialog(nativeId);
    dialog.doModal(this);
    if (nativeId.isEmpty() || dialog.GetSavedFlag()) RefreshRepairOrders();
}

void App_Dashboard_Cellphone::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == airtimePaymentButton.getId()) {
        OpenAirtimePayment(kelString());
    } else if (source == repairButton.getId()) {
        OpenRepairOrder(kelString());
    } else if (source == orderButton.getId()) {
        // The braces are needed: with round brackets this line would declare a function named
        // sale, not an object.
        App_SaleDialog sale{kelString()};
        kelString orderKey;
        sale.NewPickupOrder(this, orderKey);
    } else if (source == returnsNoReceiptButton.getId()) {
        runReturnsTask(this, u"CustomerReturnsNoReceipt");
    } else if (source == returnsReceiptButton.getId()) {
        runReturnsTask(this, u"CustomerReturnsWithReceipt");
    } else if (source == processedButton.getId()) {
        // The four list buttons pass empty filters, which ends a look-up for that list; the other
        // list keeps its own.
        ShowAirtimePayments(1, kelString(), kelString());
    } else if (source == unprocessedButton.getId()) {
        ShowAirtimePayments(0, kelString(), kelString());
    } else if (source == completedButton.getId()) {
        ShowRepairOrders(1, kelString(), kelString());
    } else if (source == queuedButton.getId()) {
        ShowRepairOrders(0, kelString(), kelString());
    } else if (source == findImeiButton.getId()) {
        Lookup(imeiSearchField, u"Please enter at least 4 characters of the IMEI you wish to lookup", true);
    } else if (source == findTelephoneButton.getId()) {
        Lookup(telephoneSearchField, u"Please enter at least 4 digits of the Telephone number you wish to find",
               false);
    }
}

void App_Dashboard_Cellphone::mouseClicked(const MouseEvent& event) {
    const int64_t source = event.getSourceId();
    kelGrid* grid = source == airtimeGrid.getId() ? static_cast<kelGrid*>(&airtimeGrid)
                    : source == repairGrid.getId() ? static_cast<kelGrid*>(&repairGrid)
                                                   : nullptr;
    if (grid == nullptr) return;
    // The row comes from the grid's selection, not from the event, and with nothing selected the
    // click is ignored.
    const int64_t row = grid->getSelectedRow();
    if (row < 0) return;
    kelString nativeId;
    grid->getCellValue(row, u"itemid", nativeId);
    if (grid == &airtimeGrid)
        OpenAirtimePayment(nativeId);
    else
        OpenRepairOrder(nativeId);
}
