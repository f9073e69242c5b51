/*
 * Fills a sectioned grid with one customer's recent dealings and opens an order from its purchase
 * row. The sections are created once, in the constructor, and their ids kept in members; a load
 * only removes and adds rows, so the ids stay good for the life of the panel. LoadCustomer stores
 * the key, empties the sections and runs the loaders, which take the customer from that stored key
 * and mostly share readRows, with a counter that stops them at the row limit. Editing an order
 * ends in a full reload for the same customer.
 */
#include "app/reports/history/App_CustomerHistoryPanel.h"

#include <functional>

#include "app/sale/App_SaleDialog.h"
#include "core/App_Software.h"
#include "core/kelDateTime.h"
#include "db/ReadOnlyCursor.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/Customer.h"
#include "records/CustomerHistory.h"
#include "records/Product.h"
#include "records/RecordOperations.h"
#include "records/Rebuilds.h"
#include "records/Returns.h"

namespace {

constexpr int32_t left = kelAlignment::left;
constexpr int32_t right = kelAlignment::right;
constexpr int32_t centre = kelAlignment::centre;
const kelColor headerBackground(246, 246, 246);
const kelColor headerText(0, 0, 0);
const kelColor summaryBackground(0, 128, 0);
const kelColor summaryText(255, 255, 255);

// "10 Most Recent transactions/type".
kelString mostRecentText() {
    return kelString(static_cast<long long>(App_CustomerHistoryPanel::rowsPerSection)) +
           u" Most Recent transactions/type";
}

// An amount as the sections show money.
kelString money(const kelString& stored) { return kelString(stored.toDouble(), 2); }
// Rounding to two decimals happens only here, for display: 12.5 shows as 12.50, while the
// summary's balance is worked out from the unrounded amounts.
kelString money(double value) { return kelString(value, 2); }

// Reads the rows of the query one at a time while more() holds; a query that cannot be opened reads
// nothing.
void readRows(const SqlStatement& query, const std::function<bool()>& more,
              const std::function<void(ReadOnlyCursor&)>& take) {
    // The caller does the counting: more() only looks at the counter, and take() has to raise it
    // for each row it adds, or reading goes on to the end of the query.
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, query)) return;
    // more() is asked before the fetch, so no row is read beyond the limit.
    while (more() && cursor.FetchNext())
        take(cursor);
    cursor.Close();
}

} // namespace

App_CustomerHistoryPanel::App_CustomerHistoryPanel() { CreateContents(); }

void App_CustomerHistoryPanel::CreateContents() {
    CreateSections();
    // Makes the grid report its commands to this panel, which is how commandClicked gets to run.
    grid.setListener(this);
    addColumn(stretch, -1);
    addRow(stretch, -1);
    add(&grid, 0, 0, 1, 1);
}

void App_CustomerHistoryPanel::CreateSections() {
    grid.setTitle(mostRecentText());
    const int32_t leftColumn = grid.addColumn(50);
    const int32_t rightColumn = grid.addColumn(50);
    struct SectionColumn {
        const char16_t* name;
        int32_t alignment;
        int32_t width;
    };
    // Creates one section and writes its id into the member passed by reference; a section that is
    // never created keeps its -1, which the loaders test. The column names double as keys, since
    // the loaders address cells by them, so a renamed heading must be renamed in its loader too.
    // The widths of each section add up to 100.
    auto section = [&](int32_t& id, int32_t column, const char16_t* title, std::initializer_list<SectionColumn> columns,
                       bool summary = false, int32_t edit = 0) {
        id = grid.addTable(column, title, 0, edit, edit, summary ? summaryBackground : headerBackground,
                           summary ? summaryText : headerText);
        for (const SectionColumn& c : columns)
            grid.addTableColumn(id, c.name, c.alignment, c.width);
    };
    const App_Software& software = *GetSoftware();
    // An edition without rentals skips this, and LoadRentals then returns at once. The delivered
    // items and the repairs further down work the same way.
    if (software.IsRental())
        section(rentalsSection, leftColumn, u" R E N T A L S",
                {{u"Product Name", left, 50}, {u"SerialNumber", left, 30}, {u"Rental Date", right, 20}});
    // The only section in the summary colours, which the true at the end selects.
    section(summarySection, rightColumn, u" S U M M A R Y", {{u"Type", left, 75}, {u"Amount", right, 25}}, true);
    // Its rows open their orders.
    section(purchasesSection, leftColumn, u" P U R C H A S E S",
            {{u"Product Name", left, 35},
             {u"Order Number", left, 20},
             {u"Quantity", right, 15},
             {u"Price/Unit", right, 15},
             {u"Tax", right, 15}},
            false, 1);
    section(paymentsSection, rightColumn, u" P A Y M E N T S",
            {{u"Date", centre, 20}, {u"Payment Type", left, 40}, {u"Order Number", left, 20}, {u"Amount", right, 20}});
    section(returnsSection, leftColumn, u" R E T U R N S",
            {{u"Date", left, 20}, {u"Product", left, 40}, {u"Quantity", right, 20}, {u"Amount", right, 20}});
    section(refundsSection, rightColumn, u" R E F U N D S",
            {{u"Refund Date", centre, 25}, {u"Refund Amount", right, 25}, {u"Note", left, 50}});
    if (software.IsWholesale())
        section(itemsDeliveredSection, leftColumn, u" I T E M S   D E L I V E R E D",
                {{u"Order Number", left, 50}, {u"Product", left, 25}, {u"Quantity", right, 25}});
    section(layawayPurchasesSection, rightColumn, u" L A Y A W A Y   P UR C H A S E S",
            {{u"Product Name", left, 50}, {u"Quantity", right, 25}, {u"Price/Unit", right, 25}});
    section(layawayPaymentsSection, rightColumn, u" L A Y A W A Y   P A Y M E N T S",
            {{u"Date", centre, 25}, {u"Payment Type", left, 50}, {u"Amount", right, 25}});
    if (software.IsJewelry() || software.IsCellular())
        section(repairsSection, leftColumn, u" R E P A I R S",
                {{u"Description", left, 50}, {u"Repair Status", left, 30}, {u"Entry Date", centre, 20}});
}

std::vector<int32_t> App_CustomerHistoryPanel::Sections() const {
    std::vector<int32_t> ids;
    // LoadCustomer empties exactly these sections. A new section has to be added here as well, or
    // the rows of the previous customer would stay in it.
    for (int32_t id : {rentalsSection, summarySection, purchasesSection, paymentsSection, returnsSection,
                       refundsSection, itemsDeliveredSection, layawayPurchasesSection, layawayPaymentsSection,
                       repairsSection})
        if (id >= 0) ids.push_back(id);
    return ids;
}

void App_CustomerHistoryPanel::LoadCustomer(const kelString& key) {
    // Stored before anything is loaded, because the loaders read the member and not the parameter.
    // It is stored for the walk-in customer and for unknown keys too, so GetCustomerKey returns
    // the key last asked for, not proof of a customer found.
    customerKey = key;
    // Painting stays off until the end of the method, so the grid is drawn once rather than row by
    // row. An early return added in between would leave it switched off.
    grid.setPaintEnabled(0);
    // Takes the previous customer's name out of the title, which matters when the new key loads
    // nobody.
    grid.setTitle(mostRecentText());
    for (int32_t id : Sections())
        grid.removeAllRows(id);
    kelString walkIn;
    kelApplication::getWalkInCustomerKey(walkIn);
    Customer customer;
    // The two cheap tests come first, so the customer is looked up in the database only for a key
    // that can have a history.
    if (!key.equalsIgnoreCase(walkIn) && !key.isEmpty() && customer.FindByKeluid(key)) {
        grid.setTitle(kelString(u"Customer Name: ") + customer.Name + u"     -     " + mostRecentText());
        // Each loader runs its own query and fills its own sections; none uses what another has
        // put in the grid.
        LoadPayments();
        LoadReturns();
        LoadRefunds();
        LoadPurchases();
        LoadItemsDelivered();
        LoadLayawayPurchases();
        LoadRentals();
        LoadRepairs();
        LoadSummary();
    }
    grid.setPaintEnabled(1);
    grid.repaint();
}

// One query feeds two sections, each with its own limit. Reading goes on while either has room:
// with ten ordinary payments shown and only three layaway payments found, the remaining rows are
// still searched for more layaway payments.
void App_CustomerHistoryPanel::LoadPayments() {
    int32_t payments = 0, layawayPayments = 0;
    readRows(
        CustomerPaymentsHistory(customerKey, false, true),
        [&] { return payments < rowsPerSection || layawayPayments < rowsPerSection; },
        [&](ReadOnlyCursor& row) {
            kelString layawayItem = row.GetValue(u"LayawayItemID");
            // A payment belongs to a layaway when it names a layaway item; an id made only of
            // blanks counts as none.
            const bool ofLayaway = !layawayItem.trim().isEmpty();
            // A reference, so that the increment below raises the counter of the section this row
            // goes to.
            int32_t& count = ofLayaway ? layawayPayments : payments;
            // This kind is full while the other still has room, so the row is passed over and
            // reading continues.
            if (count >= rowsPerSection) return;
            const int32_t id = ofLayaway ? layawayPaymentsSection : paymentsSection;
            const int32_t line = grid.addRow(id, row.GetValue(u"keluid"), 0);
            ++count;
            grid.setCell(id, line, u"Payment Type", row.GetValue(u"PaymentMethodName"));
            grid.setCell(id, line, u"Date", formatTextDate(row.GetValue(u"PaymentDate")));
            grid.setCell(id, line, u"Amount", money(row.GetValue(u"PaymentAmount")));
            // The layaway payments section has no such column.
            if (!ofLayaway) grid.setCell(id, line, u"Order Number", row.GetValue(u"OrderNativeID"));
        });
}

void App_CustomerHistoryPanel::LoadReturns() {
    // What the customer was credited for each, as the summary's Returns counts it.
    std::vector<ReturnCredit> credits;
    // The credited amounts are worked out beforehand from the same query and up to the same limit
    // as the rows read below, so that each row shown can find its credit. If one of the two
    // queries changes, the other has to follow.
    Returns::CreditRows(CustomerReturnsHistory(customerKey, false, true), credits, rowsPerSection);
    int32_t count = 0;
    readRows(
        CustomerReturnsHistory(customerKey, false, true), [&] { return count < rowsPerSection; },
        [&](ReadOnlyCursor& row) {
            const kelString key = row.GetValue(u"keluid");
            const int32_t line = grid.addRow(returnsSection, key, 0);
            ++count;
            // A return for which no credit was worked out shows 0.00.
            double credited = 0;
            // Matched by record key rather than by position, so the two lists need not be in the
            // same order. With ten rows at most on the screen, the plain search costs little.
            for (const ReturnCredit& credit : credits)
                if (credit.row.keluid.equalsIgnoreCase(key)) credited = credit.worth.total;
            grid.setCell(returnsSection, line, u"Date", formatTextDate(row.GetValue(u"lastupdatedate")));
            grid.setCell(returnsSection, line, u"Product", row.GetValue(u"ProductID"));
            grid.setCell(returnsSection, line, u"Quantity", row.GetValue(u"Quantity"));
            grid.setCell(returnsSection, line, u"Amount", money(credited));
        });
}

// As in the other loaders, the first rows of the query are the ones shown, so the "Most Recent" in
// the grid's title rests on the query delivering the newest rows first.
void App_CustomerHistoryPanel::LoadRefunds() {
    int32_t count = 0;
    readRows(
        CustomerRefundsHistory(customerKey, false, true), [&] { return count < rowsPerSection; },
        [&](ReadOnlyCursor& row) {
            const int32_t line = grid.addRow(refundsSection, row.GetValue(u"keluid"), 0);
            ++count;
            grid.setCell(refundsSection, line, u"Note", row.GetValue(u"Note"));
            grid.setCell(refundsSection, line, u"Refund Date", formatTextDate(row.GetValue(u"RefundDate")));
            grid.setCell(refundsSection, line, u"Refund Amount", money(row.GetValue(u"RefundAmount")));
        });
}

void App_CustomerHistoryPanel::LoadPurchases() {
    int32_t count = 0;
    readRows(
        CustomerSalesHistory(customerKey, false, true), [&] { return count < rowsPerSection; },
        [&](ReadOnlyCursor& row) {
            const int32_t line = grid.addRow(purchasesSection, row.GetValue(u"keluid"), 0);
            ++count;
            grid.setCell(purchasesSection, line, u"Product Name", row.GetValue(u"Name"));
            // commandClicked reads this cell back to know which order to open. The row's own key
            // is the keluid of the record, which would not serve there.
            grid.setCell(purchasesSection, line, u"Order Number", row.GetValue(u"OrderNumber"));
            grid.setCell(purchasesSection, line, u"Quantity", row.GetValue(u"OrderQuantity"));
            grid.setCell(purchasesSection, line, u"Price/Unit", money(row.GetValue(u"UnitPrice")));
            grid.setCell(purchasesSection, line, u"Tax", money(row.GetValue(u"Tax1Amount")));
        });
}

void App_CustomerHistoryPanel::LoadItemsDelivered() {
    // Without the section there is no table to add rows to, so the query is not run either.
    if (itemsDeliveredSection < 0) return;
    int32_t count = 0;
    readRows(
        CustomerFulfilmentHistory(customerKey, true), [&] { return count < rowsPerSection; },
        [&](ReadOnlyCursor& row) {
            const int32_t line = grid.addRow(itemsDeliveredSection, row.GetValue(u"OrderID"), 0);
            ++count;
            grid.setCell(itemsDeliveredSection, line, u"Order Number", row.GetValue(u"OrderID"));
            grid.setCell(itemsDeliveredSection, line, u"Product", row.GetValue(u"ProductID"));
            grid.setCell(itemsDeliveredSection, line, u"Quantity", row.GetValue(u"Quantity"));
        });
}

// Needs no test of the section id, since this section is created in every edition.
void App_CustomerHistoryPanel::LoadLayawayPurchases() {
    int32_t count = 0;
    readRows(
        CustomerLayawayHistory(customerKey, true), [&] { return count < rowsPerSection; },
        [&](ReadOnlyCursor& row) {
            const int32_t line = grid.addRow(layawayPurchasesSection, row.GetValue(u"keluid"), 0);
            ++count;
            grid.setCell(layawayPurchasesSection, line, u"Product Name", row.GetValue(u"Name"));
            grid.setCell(layawayPurchasesSection, line, u"Quantity", row.GetValue(u"OrderQuantity"));
            grid.setCell(layawayPurchasesSection, line, u"Price/Unit", money(row.GetValue(u"UnitPrice")));
        });
}

void App_CustomerHistoryPanel::LoadRentals() {
    if (rentalsSection < 0) return;
    int32_t count = 0;
    readRows(
        CustomerRentalsOut(customerKey, false), [&] { return count < rowsPerSection; },
        [&](ReadOnlyCursor& row) {
            const kelString serial = row.GetValue(u"SerialNumber");
            const int32_t line = grid.addRow(rentalsSection, serial, 0);
            ++count;
            const kelString productKey = row.GetValue(u"ProductID");
            // A new record for each row, so nothing of the previous product can show through. This
            // is one lookup per row, kept small by the row limit.
            Product product;
            // When the product is not found, its key is shown in place of the name, so the rental
            // stays visible.
            grid.setCell(rentalsSection, line, u"Product Name",
                         product.FindByKeluid(productKey) ? product.Name : productKey);
            grid.setCell(rentalsSection, line, u"SerialNumber", serial);
            // The start is shown with its time, where the other sections show a date only.
            grid.setCell(rentalsSection, line, u"Rental Date",
                         formatTextTimestamp(row.GetValue(u"RentalStartDateTime")));
        });
}

void App_CustomerHistoryPanel::LoadRepairs() {
    // Only the jewelry and cellular editions have this section; elsewhere the id is still -1.
    if (repairsSection < 0) return;
    int32_t count = 0;
    readRows(
        CustomerOpenRepairs(customerKey, false), [&] { return count < rowsPerSection; },
        [&](ReadOnlyCursor& row) {
            const int32_t line = grid.addRow(repairsSection, row.GetValue(u"NativeID"), 0);
            ++count;
            grid.setCell(repairsSection, line, u"Description", row.GetValue(u"Description"));
            grid.setCell(repairsSection, line, u"Repair Status", row.GetValue(u"RepairStatus"));
            grid.setCell(repairsSection, line, u"Entry Date", formatTextDate(row.GetValue(u"EntryDate")));
        });
}

void App_CustomerHistoryPanel::LoadSummary() {
    double sales = 0, returns = 0, refunds = 0, payments = 0;
    // Fills the four totals through its reference parameters, without the row limit, so they can
    // be larger than the rows on the screen add up to.
    ComputeCustomerBalance(customerKey, sales, returns, refunds, payments);
    // The balance is what the customer still owes. Returns and payments lower it, and a refund
    // raises it again because that money went back to the customer: purchases 500, returns 50,
    // payments 400 and refunds 20 leave 500 - 50 - 400 + 20 = 70. A negative balance is in the
    // customer's favour.
    struct SummaryRow {
        const char16_t* key;
        const char16_t* type;
        double amount;
        int32_t shaded;
    } rows[] = {
        {u"PurchasesTotal", u"Purchases", sales, 0},
        {u"ReturnsTotal", u"Returns", returns, 0},
        {u"PaymentsTotal", u"Payments", payments, 0},
        {u"RefundsTotal", u"Refunds", refunds, 0},
        {u"Balance", u"BALANCE", sales - returns - payments + refunds, 1},
    };
    for (const SummaryRow& r : rows) {
        const int32_t line = grid.addRow(summarySection, r.key, r.shaded);
        grid.setCell(summarySection, line, u"Type", r.type);
        grid.setCell(summarySection, line, u"Amount", money(r.amount));
    }
}

void App_CustomerHistoryPanel::commandClicked(int32_t, const kelString& command, const kelString&, int32_t tableId,
                                              int32_t row) {
    // The grid id is not looked at, as the panel listens to one grid. The section is checked
    // because commands arrive from the whole grid, and the row because a negative one names no row
    // to read.
    if (!command.equalsIgnoreCase(u"Edit") || tableId != purchasesSection || row < 0) return;
    kelString orderNumber;
    // Copied into a local variable, because EditOrder ends by emptying the section the number came
    // from. An empty cell opens nothing.
    grid.getCell(purchasesSection, row, u"Order Number", orderNumber);
    if (!orderNumber.isEmpty()) EditOrder(orderNumber);
}

void App_CustomerHistoryPanel::EditOrder(const kelString& orderNumber) {
    App_SaleDialog dialog;
    dialog.ShowOrderByNativeID(this, orderNumber);
    // Runs once the dialog call has returned and rebuilds all sections, not just the purchases,
    // since a changed order can also affect payments, returns and the balance. Row numbers taken
    // before this call no longer hold.
    LoadCustomer(customerKey);
}
