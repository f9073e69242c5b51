// The reports menu of the administration panel: its entries with their prompts and reports in one
// table, and the menu's shape by edition (ShowReportsMenu), decided anew at each opening.
#include <vector>

#include "app/admin/panel/AdminMenus.h"
#include "app/admin/panel/App_AdminPanel.h"
#include "app/reports/fixed/CatalogueReports.h"
#include "app/reports/fixed/CellularReports.h"
#include "app/reports/fixed/EmployeeReports.h"
#include "app/reports/fixed/FulfilmentReports.h"
#include "app/reports/fixed/LaborReport.h"
#include "app/reports/fixed/PaymentReports.h"
#include "app/reports/fixed/ReconciliationReport.h"
#include "app/reports/fixed/RentalReports.h"
#include "app/reports/fixed/SalesReports.h"
#include "app/reports/fixed/TaxReports.h"
#include "app/reports/filtered/FilteredReports.h"
#include "app/reports/gas/GasStationReports.h"
#include "app/reports/history/App_CustomerHistoryReport.h"
#include "app/reports/summary/App_DailyReport.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/search/EmployeeSearchDialog.h"
#include "app/shell/search/FuelTankSearchDialog.h"
#include "app/shell/search/SupplierSearchDialog.h"
#include "app/staff/PayrollReport.h"
#include "core/App_Software.h"
#include "db/Translation.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/kelMenu.h"
#include "gui/platform/kelPopupMenu.h"
#include "records/Rebuilds.h"

namespace {

// What an entry asks before it runs; a picker always comes before the date.
enum class Prompt { None, Range, CustomerThenRange, EmployeeThenRange, Customer, TankThenMonth, SupplierThenRange, PayrollDate };

// The prompts' answers: the range (or the payroll date in start), the picked key, the month.
struct Answers {
    // Every prompt fills just some of these fields and the rest keep their defaults, so a runner
    // may read only what its own entry's prompt asks for. A Range entry, for example, has no key.
    kelString start;
    kelString end;
    kelString key;
    int32_t month = 0;
    int32_t year = 0;
};

using Runner = void (*)(App_AdminPanel& panel, const Answers& answers);

// One menu entry. The id is also the command the popup returns, so it must be unique in the table
// (Find stops at the first match) and must not be 0, which stands for a dismissed menu.
struct ReportEntry {
    int32_t id;
    const char16_t* caption;
    Prompt prompt;
    // Null while the report waits to be built: the entry stands greyed.
    Runner run;
};

// The report screens run modally over the panel; nothing is read back.
template <class Screen> void RunScreen(App_AdminPanel& panel, const Answers&) {
    // The screen needs a default constructor. The unnamed Answers parameter is there only to match
    // Runner, so that an instantiation can stand in the table directly.
    Screen screen;
    screen.doModal(&panel);
}

// Changes the panel's cursor for the length of the rebuild call and sets it to 1 once that call
// has returned.
void RebuildInventory(App_AdminPanel& panel, const Answers&) {
    panel.setCursor(4);
    RebuildAllInventory();
    panel.setCursor(1);
}

// The warning is advice only: its outcome is not looked at and the report follows in any case.
// Nothing is rebuilt here; that takes a separate choice of entry 35.
void ProductInventory(App_AdminPanel& panel, const Answers&) {
    panel.showWarning(u"If you suspect the current inventory is showing the wrong quantities, we recommend rebuilding "
                      u"the inventory first by selecting Rebuild->Rebuild Inventory from this menu",
                      u"");
    ShowProductInventoryReport(&panel);
}

// Ids 9, 21, 25, 31 and 34 are the submenus' own and never come back as a choice.
const std::vector<ReportEntry>& Entries() {
    using enum Prompt;
    // Built at the first call and constant from then on, so the pointers Find hands out stay
    // valid. Row order has no effect on the menu, whose order is set by the id lists in
    // ShowReportsMenu. Several rows share one report and differ in arguments: 28 passes an empty
    // supplier key and 29 the picked one, 23 passes a customer without dates and 24 dates without
    // a customer, 32 and 33 pass 1 and 0 to the payroll report.
    static const std::vector<ReportEntry> entries = {
        {99, u"Filtered Reports", None, RunScreen<FilteredReports>},
        {1, u"Daily Report", None, RunScreen<App_DailyReport>},
        {2, u"Tax Report Totals", Range, [](App_AdminPanel& p, const Answers& a) { ShowTaxTotalsReport(&p, a.start, a.end); }},
        {3, u"Tax Report - Detailed", Range,
         [](App_AdminPanel& p, const Answers& a) { ShowDetailedTaxReport(&p, a.start, a.end); }},
        {4, u"Tax Report - Summarized By Day", Range,
         [](App_AdminPanel& p, const Answers& a) { ShowTaxSummaryByDayReport(&p, a.start, a.end); }},
        {5, u"Sales Report - Detailed", Range,
         [](App_AdminPanel& p, const Answers& a) { ShowDetailedSalesReport(&p, a.start, a.end); }},
        {6, u"Revenue Report", Range, [](App_AdminPanel& p, const Answers& a) { ShowRevenueReport(&p, a.start, a.end); }},
        {7, u"Reconciliation Report", Range,
         [](App_AdminPanel& p, const Answers& a) { ShowReconciliationReport(&p, a.start, a.end); }},
        {8, u"Profit Report", Range, [](App_AdminPanel& p, const Answers& a) { ShowProfitReport(&p, a.start, a.end); }},
        {10, u"All Customers", Range,
         [](App_AdminPanel& p, const Answers& a) { ShowOrderFulfilmentReport(&p, a.start, a.end); }},
        {11, u"By Customer", CustomerThenRange,
         [](App_AdminPanel& p, const Answers& a) { ShowOrderFulfilmentByCustomerReport(&p, a.start, a.end, a.key); }},
        {12, u"Un-shipped Orders", None, [](App_AdminPanel& p, const Answers&) { ShowUnshippedOrdersReport(&p, u""); }},
        {13, u"Payments Received Report", Range,
         [](App_AdminPanel& p, const Answers& a) { ShowPaymentsReceivedReport(&p, a.start, a.end, kelString()); }},
        {38, u"Cellular Payments Report", Range,
         [](App_AdminPanel& p, const Answers& a) { ShowAirtimePaymentsReport(&p, a.start, a.end, kelString()); }},
        {39, u"Cellular Repairs Report", Range,
         [](App_AdminPanel& p, const Answers& a) { ShowRepairsReport(&p, a.start, a.end, kelString()); }},
        {14, u"Expenses Report", Range,
         [](App_AdminPanel& p, const Answers& a) { ShowExpensesReport(&p, a.start, a.end, kelString()); }},
        {15, u"Product Costing Report", None, [](App_AdminPanel& p, const Answers&) { ShowProductCostingReport(&p); }},
        {16, u"Customer History", None, RunScreen<App_CustomerHistoryReport>},
        {17, u"Commissions Report", Range,
         [](App_AdminPanel& p, const Answers& a) { ShowCommissionsReport(&p, a.start, a.end); }},
        {18, u"Commissions Report By Employee", EmployeeThenRange,
         [](App_AdminPanel& p, const Answers& a) { ShowCommissionsByEmployeeReport(&p, a.start, a.end, a.key); }},
        {19, u"Cash Tips Report", Range, [](App_AdminPanel& p, const Answers& a) { ShowCashTipsReport(&p, a.start, a.end); }},
        {20, u"Labor Report", Range, [](App_AdminPanel& p, const Answers& a) { ShowLaborReport(&p, a.start, a.end); }},
        {22, u"Products Rented Out", None, [](App_AdminPanel& p, const Answers&) { ShowProductsRentedOutReport(&p); }},
        {23, u"Rental History By Customer", Customer,
         [](App_AdminPanel& p, const Answers& a) { ShowRentalHistoryReport(&p, a.key, kelString(), kelString()); }},
        {24, u"Rental History By Date", Range,
         [](App_AdminPanel& p, const Answers& a) { ShowRentalHistoryReport(&p, kelString(), a.start, a.end); }},
        {26, u"Tank Reconciliation Report", TankThenMonth,
         [](App_AdminPanel& p, const Answers& a) { ShowTankReconciliationReport(&p, a.year, a.month, a.key); }},
        {27, u"Fuel Sales Report", Range,
         [](App_AdminPanel& p, const Answers& a) { ShowFuelSalesReport(&p, a.start, a.end); }},
        {28, u"Fuel Purchases Report", Range,
         [](App_AdminPanel& p, const Answers& a) { ShowFuelPurchasesReport(&p, a.start, a.end, kelString()); }},
        {29, u"Fuel Purchases By Vendor Report", SupplierThenRange,
         [](App_AdminPanel& p, const Answers& a) { ShowFuelPurchasesReport(&p, a.start, a.end, a.key); }},
        {30, u"Price Adjustments Report", Range,
         [](App_AdminPanel& p, const Answers& a) { ShowPriceAdjustmentsReport(&p, a.start, a.end); }},
        {32, u"Summary", PayrollDate, [](App_AdminPanel&, const Answers& a) { PrintPayrollReport(a.start, 1); }},
        {33, u"Detailed", PayrollDate, [](App_AdminPanel&, const Answers& a) { PrintPayrollReport(a.start, 0); }},
        {35, u"Rebuild Inventory", None, RebuildInventory},
        {36, u"Rebuild Customers Balance", None, [](App_AdminPanel&, const Answers&) { RebuildAllCustomerBalances(); }},
        {37, u"Product Inventory Report", None, ProductInventory},
    };
    return entries;
}

// Null for an id that has no row, which covers both the 0 of a dismissed menu and the submenus'
// own ids.
const ReportEntry* Find(int32_t id) {
    for (const ReportEntry& entry : Entries())
        if (entry.id == id) return &entry;
    return nullptr;
}

// The id must have a row in Entries(), since the pointer from Find is used unchecked. A new id in
// one of the lists of ShowReportsMenu therefore needs its table row at the same time.
void Add(kelPopupMenu& menu, int32_t id) {
    const ReportEntry* entry = Find(id);
    menu.addItem(entry->caption, id, entry->run != nullptr ? 1 : 0);
}

// A submenu whose items are the entries of the ids; its own title and items are translated here, as
// the popup translates its own items.
void AddSubmenu(kelPopupMenu& menu, int32_t id, const char16_t* title, std::initializer_list<int32_t> ids) {
    // The submenu carries an id of its own, taken from the numbers that the table leaves free.
    kelMenu submenu(translate(title), id);
    // The same precondition as in Add holds for each of these ids: it must have a row in the
    // table.
    for (int32_t item : ids) {
        const ReportEntry* entry = Find(item);
        submenu.add(kelMenuItem(translate(entry->caption), item, entry->run != nullptr ? 1 : 0));
    }
    menu.addMenu(submenu);
}

// The picked row's key; 0 when the picker closed without a choice.
template <class Picker> int32_t Pick(App_AdminPanel& panel, Picker& picker, kelString& key) {
    // The result of doModal is not used; whether a row was picked is learned from GetSelection
    // afterwards, so the picker has to outlive its own closing. That is why the caller owns it.
    picker.doModal(&panel);
    // GetSelection also hands out the row's display text, which no report needs, so it is dropped
    // here.
    kelString display;
    return picker.GetSelection(key, display);
}

int32_t AskRange(App_AdminPanel& panel, Answers& answers) {
    return askDateRange(&panel, answers.start, answers.end, u"Date Range");
}

// Runs the entry's prompts in their order; 0 when one of them was cancelled.
int32_t Ask(App_AdminPanel& panel, Prompt prompt, Answers& answers) {
    // Each case returns non-zero only when all its prompts were answered. Answers may be partly
    // filled after a cancel, for example with a customer key but no dates, so the caller must not
    // use them when this returns 0.
    switch (prompt) {
    case Prompt::None: return 1;
    case Prompt::Range: return AskRange(panel, answers);
    case Prompt::CustomerThenRange: {
        CustomerSearchDialog picker(0, 0, 0, 0);
        // The && keeps the order and stops early: a picker closed without a choice means the date
        // dialog is never opened.
        return Pick(panel, picker, answers.key) && AskRange(panel, answers);
    }
    case Prompt::EmployeeThenRange: {
        EmployeeSearchDialog picker;
        return Pick(panel, picker, answers.key) && AskRange(panel, answers);
    }
    // Asks for no dates; the rental history entry that uses this prompt passes empty ones to its
    // report.
    case Prompt::Customer: {
        CustomerSearchDialog picker(0, 0, 0, 0);
        return Pick(panel, picker, answers.key);
    }
    case Prompt::TankThenMonth: {
        FuelTankSearchDialog picker;
        // Required by askMonth but not used afterwards; the tank report takes the numeric month
        // and year from the answers.
        kelString monthText;
        return Pick(panel, picker, answers.key) && askMonth(&panel, monthText, answers.month, answers.year, u"");
    }
    case Prompt::SupplierThenRange: {
        SupplierSearchDialog picker(0);
        return Pick(panel, picker, answers.key) && AskRange(panel, answers);
    }
    case Prompt::PayrollDate: {
        // The day is a by-product of askDate and is dropped. Month and year land in the answers
        // too, but the payroll entries read only the date in start.
        int32_t day = 0;
        return askDate(&panel, answers.start, day, answers.month, answers.year, u"Payroll Date");
    }
    }
    // Reached only by a value outside the enumeration, which then counts as cancelled.
    return 0;
}

} // namespace

// Builds the menu, waits for a choice, asks the entry's prompts and runs its report. Choosing "By
// Customer", for instance, returns 11, Find gives its row, Ask opens the customer picker and then
// the date range, and the runner gets the key together with both dates.
void ShowReportsMenu(App_AdminPanel& panel, kelButton& button) {
    const App_Software* software = GetSoftware();
    kelPopupMenu menu;
    for (int32_t id : {99, 1, 2, 3, 4, 5, 6, 7, 8}) Add(menu, id);
    menu.addSeparator();
    // A gas station edition does not get this submenu, even when order fulfilment is switched on.
    if (software->IsOrderFulfillment() && !software->IsGasStation())
        AddSubmenu(menu, 9, u"Order Fullfilment Reports", {10, 11, 12});
    Add(menu, 13);
    // Ids 38 and 39 are placed by this list, not by their numbers: they follow 13 and come before
    // 14.
    if (software->IsCellular()) {
        Add(menu, 38);
        Add(menu, 39);
    }
    for (int32_t id : {14, 15, 16, 17, 18, 19, 20}) Add(menu, id);
    // The separator belongs to the rental submenu and is added only with it, so other editions do
    // not get two separators in a row before the payroll submenu.
    if (software->IsRental()) {
        menu.addSeparator();
        AddSubmenu(menu, 21, u"Rental Reports", {22, 23, 24});
    }
    if (software->IsGasStation()) AddSubmenu(menu, 25, u"Gas Station Reports", {26, 27, 28, 29, 30});
    menu.addSeparator();
    AddSubmenu(menu, 31, u"Payroll Reports", {32, 33});
    menu.addSeparator();
    // The warning in ProductInventory sends the user to "Rebuild->Rebuild Inventory", so this
    // title and the caption of entry 35 should change together with that text.
    AddSubmenu(menu, 34, u"Rebuild", {35, 36});
    Add(menu, 37);

    // A dismissed menu returns 0, for which Find has no row, so it ends at the null test below.
    const ReportEntry* chosen = Find(ShowAdminMenu(panel, button, menu));
    if (chosen == nullptr || chosen->run == nullptr) return;
    // Fresh for each choice, so no date or key of an earlier report can slip into this one.
    Answers answers;
    if (!Ask(panel, chosen->prompt, answers)) return;
    chosen->run(panel, answers);
}
