/*
 * Fills a grid with the active products, lays the day's stored shop sales over them and turns the
 * rows back into values for the base class's save. Products are loaded first because a stored sale
 * is placed by finding its product's row. The product count taken on the way later decides whether
 * the dialog stays open.
 */
#include "app/gas_repair/day/App_GasStationStoreSalesDialog.h"

#include "app/gas_repair/GasSetupHints.h"
#include "core/kelDateTime.h"
#include "core/kelFormat.h"
#include "records/GasSheetRows.h"
#include "records/GasStationStoreSale.h"
#include "records/Product.h"

namespace {

// Guards the division: 45.00 over 20 gives 2.25, while a quantity of zero or less gives 0.00.
kelString averageText(double amount, double quantity) {
    return quantity > 0.0 ? kelString(amount / quantity, 2) : kelString(u"0.00");
}

} // namespace

App_GasStationStoreSalesDialog::App_GasStationStoreSalesDialog(const kelString& day) : App_GasDayEntryDialog(day) {
    BuildContents();
}

const App_GasDayEntryDialog::DaySheet& App_GasStationStoreSalesDialog::Sheet() const {
    static const DaySheet sheet{u"GasStationStoreSale", u"ProductID", 800, 620, u"Error saving the changes"};
    return sheet;
}

int32_t App_GasStationStoreSalesDialog::BuildContents() {
    PrepareContents(kelString(u"Store Sales for ") + formatTextDate(day));
    AddColumns({{u"Quantity", u"Quantity", 1}, {u"Amount", u"Sales<br>Amount", 1}, {u"AveragePrice", u"Average<br>Price", 0}});
    return ShowStoredDay();
}

int32_t App_GasStationStoreSalesDialog::ShowStoredDay() {
    grid.removeAllRows();
    // Counted afresh, because a reload after a save conflict runs this method again on the same
    // dialog.
    productCount = 0;
    std::vector<Product> products;
    LoadActiveRows(products);
    for (const Product& product : products) {
        ++productCount;
        const int32_t row = grid.addSheetRow(product.keluid, product.Name);
        grid.setCell(row, u"Quantity", u"0");
        grid.setCell(row, u"Amount", u"0");
    }
    std::vector<GasStationStoreSale> sales;
    LoadDayRows(sales);
    for (const GasStationStoreSale& sale : sales) {
        int32_t row = 0;
        // A sale of a product that is no longer active has no row; its key is then not among those
        // the save replaces.
        if (!grid.findRowByKey(sale.ProductID, row)) continue;
        grid.setCell(row, u"Quantity", formatQuantity(sale.Quantity));
        grid.setCell(row, u"Amount", kelString(sale.Amount, 2));
        grid.setCell(row, u"AveragePrice", averageText(sale.Amount, sale.Quantity));
    }
    return 1;
}

kelString App_GasStationStoreSalesDialog::NothingToEnterText() {
    // The constructor has already loaded the products, so the count is settled when the opening
    // window asks.
    if (productCount > 0) return kelString();
    return WithWhereMade(
        u"You have not setup any products yet, please do so before attempting to enter your store sales",
        productsMadeText);
}

void App_GasStationStoreSalesDialog::RecomputeRow(int32_t rowId) {
    if (!grid.hasCell(rowId, u"Quantity") || !grid.hasCell(rowId, u"Amount")) return;
    grid.setCell(rowId, u"AveragePrice", averageText(grid.cellNumber(rowId, u"Amount"), grid.cellNumber(rowId, u"Quantity")));
}

int32_t App_GasStationStoreSalesDialog::StoredRow(int32_t rowId, ColumnValueList& values) {
    // The quantity alone decides: an amount without a quantity is not written, and a quantity set
    // back to 0 removes the product's stored sale on saving. The average is left out, being
    // derived again on loading.
    if (grid.cellNumber(rowId, u"Quantity") <= 0.0) return 0;
    values.push_back({kelString(u"Amount"), grid.storedNumber(rowId, u"Amount")});
    values.push_back({kelString(u"Quantity"), grid.storedNumber(rowId, u"Quantity")});
    return 1;
}
