/*
 * One sheet shows a gas station's day as seven tables: fuel, store, income, price adjustments and
 * expenses. Construction registers the tables and keeps their ids, lays down a row per fuel type,
 * and then loads the figures. Each Load method reads the records of SelectedDay() and writes them
 * to its own table, finding or adding rows by record key. Choosing another day runs all the loads
 * in one go, while a command on a table opens the matching dialog and reloads that table alone
 * after a save. The fuel loads only fill rows that already exist, so ResetTypeRows has to run
 * before them.
 */
#include "app/dashboards/App_Dashboard_Gas.h"

#include <vector>

#include "app/gas_repair/day/App_FuelSalesDialog.h"
#include "app/gas_repair/day/App_GasStationStoreSalesDialog.h"
#include "app/gas_repair/day/App_IncomeDialog.h"
#include "app/gas_repair/day/App_PriceAdjustmentsDialog.h"
#include "app/gas_repair/invoices/App_FuelPurchasesDialog.h"
#include "app/gas_repair/invoices/App_GasStationStorePurchasesDialog.h"
#include "app/returns/paidouts/App_ExpensesDialog.h"
#include "core/kelDateTime.h"
#include "core/kelFormat.h"
#include "gui/platform/SelectionEvent.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "records/CurrencyType.h"
#include "records/DailyIncome.h"
#include "records/Expense.h"
#include "records/FuelPurchase.h"
#include "records/FuelSale.h"
#include "records/FuelType.h"
#include "records/GasSheetRows.h"
#include "records/GasStationStorePurchase.h"
#include "records/GasStationStoreSale.h"
#include "records/PriceAdjustment.h"
#include "records/Product.h"

namespace {

// A figure of the day summed per key, in the order the keys first came.
struct DayTotal {
    kelString key;
    // Holds gallons for fuel and the quantity for store purchases.
    double volume = 0.0;
    double amount = 0.0;
};

// Finds the key's total without regard to case, or starts one at zero. The reference holds only
// until the next call, because adding an element may move the whole vector.
DayTotal& totalOf(std::vector<DayTotal>& totals, const kelString& key) {
    for (DayTotal& t : totals)
        if (t.key.equalsIgnoreCase(key)) return t;
    totals.push_back({key});
    return totals.back();
}

// The date column decides which day a record belongs to: the entry date for sales, income and
// price adjustments, the invoice date for purchases, the payment date for expenses.
GasSheetRows dayRows(const char16_t* table, const char16_t* dateColumn, const kelString& day) {
    return GasSheetRows{table, {{dateColumn, day}}, u""};
}

// Each row of the table whose key is the keluid of one of the active records shows the record's name.
template <class Record> void nameRows(kelMultiGrid& sheet, int32_t table, const char16_t* column) {
    // With last below first, the loop below runs no rows unless getRowRange sets a real range.
    int32_t first = 0, last = -1, gridColumn = 0;
    kelMultiGridTable found;
    if (!sheet.getRowRange(table, first, last) || !sheet.findTable(table, gridColumn, found)) return;
    // The records are read once and matched in memory, so naming costs one query however many rows
    // there are. A row whose key matches no active record keeps its name cell as it was.
    std::vector<Record> records;
    LoadActiveRows(records);
    // Lines belong to the grid column, in which several tables stand one above the other; the
    // range from getRowRange picks out this table's part, and the size test in the loop keeps the
    // index inside the vector.
    const std::vector<kelMultiGridLine>& lines = sheet.getColumn(gridColumn).lines;
    for (int32_t row = first; row <= last && static_cast<size_t>(row) < lines.size(); ++row)
        for (const Record& record : records)
            if (lines[static_cast<size_t>(row)].key.equalsIgnoreCase(record.keluid))
                sheet.setCell(table, row, column, record.Name);
}

} // namespace

App_Dashboard_Gas::App_Dashboard_Gas() {
    BuildContents();
    LayoutPanel();
}

void App_Dashboard_Gas::BuildContents() {
    // The text is set while building; RefreshDay later changes the sheet's title and leaves this
    // label alone.
    dateLabel.setText(kelString(u"Today: ") + formatTextDate(SelectedDay()) + u"  ");
    dateLabel.setForeground(kelColor(128, 0, 0));
    dateLabel.setAlignment(kelAlignment::right);
    titleLabel.setText(u"Gas Station Back-office Software");
    titleLabel.setAlignment(kelAlignment::left);
    titleLabel.setFont(kelApplication::getDefaultFontName(), 16, 1, 0);
    dateStrip.setSelectionHandler(this);
    daySheet.setListener(this);
    daySheet.setTitle(formatTextDate(SelectedDay()));
    separator.setHorizontal(1);

    // The widths add up to 100, as do those of the columns within each table below.
    for (int32_t width : {35, 35, 30}) daySheet.addColumn(width);
    const kelColor headerBackground = kelDrawable::getHeaderCellBackgroundColor();
    const kelColor headerText = kelDrawable::getHeaderCellTextColor();
    struct Column {
        const char16_t* name;
        int32_t alignment;
        int32_t width;
    };
    // Registers a table with its columns and returns the id, which the loads and commandClicked
    // use to name it. showAdd is 1 just for the two purchase tables, the same two for which
    // commandClicked accepts "Add".
    auto table = [&](int32_t gridColumn, const char16_t* title, int32_t showAdd, std::initializer_list<Column> columns) {
        const int32_t id = daySheet.addTable(gridColumn, title, showAdd, 1, 0, headerBackground, headerText);
        for (const Column& c : columns) daySheet.addTableColumn(id, c.name, c.alignment, c.width);
        return id;
    };
    constexpr int32_t left = kelAlignment::left, right = kelAlignment::right;
    fuelSalesTable = table(0, u"T O T A L   F U E L   S A L E S", 0,
                           {{u"Grade", left, 50}, {u"Volume", right, 25}, {u"Amount", right, 25}});
    fuelPurchasesTable = table(0, u"T O T A L   F U E L   P U R C H A S E S", 1,
                               {{u"Grade", left, 50}, {u"Volume", right, 25}, {u"Amount", right, 25}});
    storeSalesTable = table(1, u"T O T A L   S T O R E   S A L E S", 0,
                            {{u"Product", left, 50}, {u"Quantity", right, 25}, {u"Amount", right, 25}});
    storePurchasesTable =
        table(1, u"T O T A L   S T O R E   P U R C H A S E S", 1,
              {{u"Product", left, 40}, {u"Quantity", right, 20}, {u"Amount", right, 20}, {u"Cost/Unit", right, 20}});
    incomeTable = table(2, u"I N C O M E    B Y    I N C O M E    T Y P E", 0,
                        {{u"Income Type", left, 75}, {u"Amount", right, 25}});
    priceAdjustmentsTable = table(2, u"P R I C E   A D J U S T M E N T S", 0,
                                  {{u"Product", left, 70}, {u"Adjustment Amount", right, 30}});
    expensesTable = table(2, u"E X P E N S E S", 0, {{u"Payee", left, 75}, {u"Amount", right, 25}});
    // The tables must be registered by now, and the type rows must be there before the loads: a
    // fuel total with no row to go to is skipped.
    ResetTypeRows();
    RefreshDay();
}

void App_Dashboard_Gas::LayoutPanel() {
    addColumn(kelTablePanel::stretch, -1);
    // Row 1 holds the separator and row 3 stays empty as a gap, so the sheet goes into row 4, the
    // one that stretches.
    for (int32_t height : {30, 5, 120, 5}) addRow(height, -1);
    addRow(kelTablePanel::stretch, -1);
    add(&headerPanel, 0, 0, 1, 1);
    add(&separator, 0, 1, 1, 1);
    add(&dateStrip, 0, 2, 1, 1);
    add(&daySheet, 0, 4, 1, 1);
    headerPanel.addRow(kelTablePanel::stretch, -1);
    headerPanel.addColumn(kelTablePanel::stretch, -1);
    headerPanel.addColumn(200, -1);
    headerPanel.add(&titleLabel, 0, 0, 1, 1);
    headerPanel.add(&dateLabel, 1, 0, 1, 1);
}

void App_Dashboard_Gas::ResetTypeRows() {
    // Clearing first lets the method run again without doubling the rows.
    for (int32_t table : {fuelSalesTable, fuelPurchasesTable, incomeTable}) daySheet.removeAllRows(table);
    std::vector<FuelType> types;
    LoadActiveRows(types);
    for (int32_t table : {fuelSalesTable, fuelPurchasesTable}) {
        for (const FuelType& type : types) {
            // The row's key is the fuel type's keluid, by which findRow later matches a record's
            // FuelTypeID.
            const int32_t row = daySheet.addRow(table, type.keluid, 0);
            daySheet.setCell(table, row, u"Grade", type.Name);
            daySheet.setCell(table, row, u"Volume", u"0.00");
            daySheet.setCell(table, row, u"Amount", u"0.00");
        }
    }
    std::vector<CurrencyType> incomeTypes;
    LoadActiveRows(incomeTypes);
    for (const CurrencyType& type : incomeTypes) {
        const int32_t row = daySheet.addRow(incomeTable, type.keluid, 0);
        daySheet.setCell(incomeTable, row, u"Income Type", type.Name);
        daySheet.setCell(incomeTable, row, u"Amount", u"0");
    }
}

void App_Dashboard_Gas::RefreshDay() {
    daySheet.setTitle(formatTextDate(SelectedDay()));
    setCursor(4);
    // Painting is switched once around all seven loads. They get 0 so that they leave it alone;
    // with 1 the first of them would turn it on again while the rest were still changing the
    // sheet.
    daySheet.setPaintEnabled(0);
    LoadFuelSales(0);
    LoadFuelPurchases(0);
    LoadStoreSales(0);
    LoadStorePurchases(0);
    LoadIncome(0);
    LoadExpenses(0);
    LoadPriceAdjustments(0);
    daySheet.setPaintEnabled(1);
    setCursor(1);
}

// Runs one load, with painting off around it if asked. A return inside the passed lambda leaves
// only the lambda, so painting comes back on even when the load gives up early.
template <class Load> void App_Dashboard_Gas::Reload(int32_t repaint, Load load) {
    if (repaint) daySheet.setPaintEnabled(0);
    load();
    if (repaint) daySheet.setPaintEnabled(1);
}

// Puts the figures back to 0.00 and keeps the rows. Without it a fuel type with no records on the
// new day would go on showing the figures of the day before. It fits only tables that have both a
// Volume and an Amount column.
void App_Dashboard_Gas::ZeroTypeRows(int32_t table) {
    int32_t first = 0, last = -1;
    if (!daySheet.getRowRange(table, first, last)) return;
    for (int32_t row = first; row <= last; ++row) {
        daySheet.setCell(table, row, u"Volume", u"0.00");
        daySheet.setCell(table, row, u"Amount", u"0.00");
    }
}

void App_Dashboard_Gas::LoadFuelSales(int32_t repaint) {
    Reload(repaint, [this] {
        ZeroTypeRows(fuelSalesTable);
        std::vector<FuelSale> sales;
        // The rows were zeroed before the read, so a failed read shows zeros and not another day's
        // figures.
        if (!LoadSheetRows(dayRows(u"FuelSale", u"EntryDate", SelectedDay()), sales)) return;
        std::vector<DayTotal> totals;
        // Sums the day per fuel type: sales of 100.5 gallons for 350.00 and 49.5 for 172.50 give
        // one row with 150.00 and 522.50.
        for (const FuelSale& sale : sales) {
            DayTotal& t = totalOf(totals, sale.FuelTypeID);
            t.amount += sale.Amount;
            t.volume += sale.Gallons;
        }
        for (const DayTotal& t : totals) {
            int32_t row = 0;
            // A total whose fuel type has no row in the table is left out.
            if (!daySheet.findRow(fuelSalesTable, t.key, row)) continue;
            daySheet.setCell(fuelSalesTable, row, u"Volume", kelString(t.volume, 2));
            daySheet.setCell(fuelSalesTable, row, u"Amount", kelString(t.amount, 2));
        }
    });
}

void App_Dashboard_Gas::LoadFuelPurchases(int32_t repaint) {
    Reload(repaint, [this] {
        ZeroTypeRows(fuelPurchasesTable);
        std::vector<FuelPurchase> purchases;
        if (!LoadSheetRows(dayRows(u"FuelPurchase", u"InvoiceDate", SelectedDay()), purchases)) return;
        std::vector<DayTotal> totals;
        for (const FuelPurchase& purchase : purchases) {
            DayTotal& t = totalOf(totals, purchase.FuelTypeID);
            // The amount is worked out, not read: 1000 gallons at 2.50 and 500 at 2.60 give 2500 +
            // 1300 = 3800.00 for a volume of 1500.00. Rounding to two decimals comes only when the
            // sum is shown.
            t.amount += purchase.Volume * purchase.TotalCostPerGallon;
            t.volume += purchase.Volume;
        }
        for (const DayTotal& t : totals) {
            int32_t row = 0;
            if (!daySheet.findRow(fuelPurchasesTable, t.key, row)) continue;
            daySheet.setCell(fuelPurchasesTable, row, u"Volume", kelString(t.volume, 2));
            daySheet.setCell(fuelPurchasesTable, row, u"Amount", kelString(t.amount, 2));
        }
    });
}

void App_Dashboard_Gas::LoadStoreSales(int32_t repaint) {
    Reload(repaint, [this] {
        daySheet.removeAllRows(storeSalesTable);
        std::vector<GasStationStoreSale> sales;
        if (!LoadSheetRows(dayRows(u"GasStationStoreSale", u"EntryDate", SelectedDay()), sales)) return;
        for (const GasStationStoreSale& sale : sales) {
            // Adds a row per record, with no summing by product as in LoadStorePurchases.
            const int32_t row = daySheet.addRow(storeSalesTable, sale.ProductID, 0);
            daySheet.setCell(storeSalesTable, row, u"Quantity", formatQuantity(sale.Quantity));
            daySheet.setCell(storeSalesTable, row, u"Amount", kelString(sale.Amount, 2));
        }
        // Has to follow the loop, because it finds the products by the keys of the rows just
        // added.
        nameRows<Product>(daySheet, storeSalesTable, u"Product");
    });
}

void App_Dashboard_Gas::LoadStorePurchases(int32_t repaint) {
    Reload(repaint, [this] {
        daySheet.removeAllRows(storePurchasesTable);
        std::vector<GasStationStorePurchase> purchases;
        if (!LoadSheetRows(dayRows(u"GasStationStorePurchase", u"InvoiceDate", SelectedDay()), purchases)) return;
        // Purchases are summed by product first, so that the cost per unit below is an average
        // over the whole day.
        std::vector<DayTotal> totals;
        for (const GasStationStorePurchase& purchase : purchases) {
            DayTotal& t = totalOf(totals, purchase.ProductID);
            t.amount += purchase.Amount;
            t.volume += purchase.Quantity;
        }
        for (const DayTotal& t : totals) {
            int32_t row = 0;
            if (!daySheet.findRow(storePurchasesTable, t.key, row)) row = daySheet.addRow(storePurchasesTable, t.key, 0);
            Product product;
            // The product is looked up by its key for each total; if it is not found the name
            // stays blank and the figures still appear.
            if (product.FindByKeluid(t.key)) daySheet.setCell(storePurchasesTable, row, u"Product", product.Name);
            daySheet.setCell(storePurchasesTable, row, u"Quantity", formatQuantity(t.volume));
            daySheet.setCell(storePurchasesTable, row, u"Amount", kelString(t.amount, 2));
            // Quantities of 10 for 25.00 and 5 for 20.00 show 45 / 15 = 3.00. A total quantity of
            // zero or less shows 0.00, which avoids the division by zero.
            daySheet.setCell(storePurchasesTable, row, u"Cost/Unit", kelString(t.volume > 0.0 ? t.amount / t.volume : 0.0, 2));
        }
    });
}

void App_Dashboard_Gas::LoadIncome(int32_t repaint) {
    Reload(repaint, [this] {
        daySheet.removeAllRows(incomeTable);
        std::vector<DailyIncome> income;
        if (!LoadSheetRows(dayRows(u"DailyIncome", u"EntryDate", SelectedDay()), income)) return;
        for (const DailyIncome& row : income) {
            // Keyed by the income type, so that nameRows can put the type's name in after the
            // loop.
            const int32_t line = daySheet.addRow(incomeTable, row.CurrencyTypeID, 0);
            daySheet.setCell(incomeTable, line, u"Amount", kelString(row.Amount, 2));
        }
        nameRows<CurrencyType>(daySheet, incomeTable, u"Income Type");
    });
}

void App_Dashboard_Gas::LoadPriceAdjustments(int32_t repaint) {
    Reload(repaint, [this] {
        daySheet.removeAllRows(priceAdjustmentsTable);
        std::vector<PriceAdjustment> adjustments;
        if (!LoadSheetRows(dayRows(u"PriceAdjustment", u"EntryDate", SelectedDay()), adjustments)) return;
        for (const PriceAdjustment& a : adjustments) {
            // The key is the product's, not the adjustment's: nameRows compares it with the
            // products' keluids.
            const int32_t row = daySheet.addRow(priceAdjustmentsTable, a.ProductID, 0);
            daySheet.setCell(priceAdjustmentsTable, row, u"Adjustment Amount", kelString(a.AdjustmentAmount, 2));
        }
        nameRows<Product>(daySheet, priceAdjustmentsTable, u"Product");
    });
}

void App_Dashboard_Gas::LoadExpenses(int32_t repaint) {
    Reload(repaint, [this] {
        daySheet.removeAllRows(expensesTable);
        std::vector<Expense> expenses;
        if (!LoadSheetRows(dayRows(u"Expense", u"PaymentDate", SelectedDay()), expenses)) return;
        for (const Expense& expense : expenses) {
            // Keyed by the expense itself, as the payee's name is stored in the record and needs
            // no naming pass. Two payments to one payee are added as separate rows.
            const int32_t row = daySheet.addRow(expensesTable, expense.keluid, 0);
            daySheet.setCell(expensesTable, row, u"Payee", expense.PaidToName);
            daySheet.setCell(expensesTable, row, u"Amount", kelString(expense.PaymentAmount, 2));
        }
    });
}

void App_Dashboard_Gas::selectionChanged(const SelectionEvent& event) {
    // Reloads the figures but does not rebuild the fuel type rows; that is left to ResetTypeRows.
    if (event.getSourceId() == dateStrip.getId()) RefreshDay();
}

void App_Dashboard_Gas::commandClicked(int32_t gridId, const kelString& command, const kelString&, int32_t tableId,
                                       int32_t) {
    if (gridId != daySheet.getId()) return;
    // Taken once, before a dialog opens, and handed to it, so the dialog works on the day the
    // sheet was showing when the command came.
    const kelString day = SelectedDay();
    // Each dialog for this one call, over the panel; only a save (result 1) reloads its table.
    auto run = [this](auto& dialog) { return dialog.doModal(this) && dialog.GetResult() == 1; };
    // For the two purchase tables "Add" and "Edit" open the same dialog for the day, and the
    // returns inside keep them from reaching the chain below.
    if (command.equalsIgnoreCase(u"Add") || command.equalsIgnoreCase(u"Edit")) {
        if (tableId == fuelPurchasesTable) {
            App_FuelPurchasesDialog dialog(day);
            if (run(dialog)) LoadFuelPurchases(1);
            return;
        }
        if (tableId == storePurchasesTable) {
            App_GasStationStorePurchasesDialog dialog(day);
            if (run(dialog)) LoadStorePurchases(1);
            return;
        }
    }
    // The other tables answer to "Edit" alone; a different command ends here without effect.
    if (!command.equalsIgnoreCase(u"Edit")) return;
    if (tableId == fuelSalesTable) {
        App_FuelSalesDialog dialog(day);
        if (run(dialog)) LoadFuelSales(1);
    } else if (tableId == storeSalesTable) {
        App_GasStationStoreSalesDialog dialog(day);
        if (run(dialog)) LoadStoreSales(1);
    } else if (tableId == incomeTable) {
        App_IncomeDialog dialog(day);
        if (run(dialog)) LoadIncome(1);
    } else if (tableId == priceAdjustmentsTable) {
        App_PriceAdjustmentsDialog dialog(day);
        if (run(dialog)) LoadPriceAdjustments(1);
    } else if (tableId == expensesTable) {
        // This dialog is given no day and offers its result as a field, so it does not go through
        // run. The reload still reads the selected day, so an expense dated otherwise does not
        // appear.
        App_ExpensesDialog dialog;
        dialog.doModal(this);
        if (dialog.result == 1) LoadExpenses(1);
    }
}
