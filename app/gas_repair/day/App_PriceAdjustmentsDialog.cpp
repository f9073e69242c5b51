/*
 * Lets the user enter quantities and prices per product for one day and derives the adjustment
 * amounts from them. Active products make the rows and the day's stored adjustments are laid over
 * them. Compute is the one place that reads the entry cells for the calculation; both the refresh
 * after an edit and the save go through it, so the two apply the same formula. The base class
 * drives the loading, the editing and the save.
 */
#include "app/gas_repair/day/App_PriceAdjustmentsDialog.h"

#include <vector>

#include "app/gas_repair/GasSetupHints.h"
#include "core/kelDateTime.h"
#include "core/kelFormat.h"
#include "records/GasSheetRows.h"
#include "records/PriceAdjustment.h"
#include "records/Product.h"

// Building here rather than in the base constructor lets the virtual calls reach this class's
// Sheet and ShowStoredDay.
App_PriceAdjustmentsDialog::App_PriceAdjustmentsDialog(const kelString& day) : App_GasDayEntryDialog(day) {
    BuildContents();
}

const App_GasDayEntryDialog::DaySheet& App_PriceAdjustmentsDialog::Sheet() const {
    static const DaySheet sheet{u"PriceAdjustment", u"ProductID", 1200, 620, u"Error saving the changes"};
    return sheet;
}

int32_t App_PriceAdjustmentsDialog::BuildContents() {
    PrepareContents(kelString(u"Price Adjustments for ") + formatTextDate(day));
    // The last value of a column tells whether it can be edited: the two amounts with 0 are filled
    // by RecomputeRow.
    AddColumns({{u"Quantity", u"Quantity", 1},
                {u"PricePerUnit", u"Price<br>Per Unit", 1},
                {u"CalculatedAmount", u"Calculated<br>Amount", 0},
                {u"QuantityPerPackage", u"Qty Per<br>Package", 1},
                {u"PackagePrice", u"Package<br>Price", 1},
                {u"AdjustmentAmount", u"Adjustment<br>Amount", 0}});
    return ShowStoredDay();
}

int32_t App_PriceAdjustmentsDialog::ShowStoredDay() {
    grid.removeAllRows();
    // A reload after a save conflict comes through here again, so the count starts over.
    productCount = 0;
    std::vector<Product> products;
    LoadActiveRows(products);
    for (const Product& product : products) {
        ++productCount;
        const int32_t row = grid.addSheetRow(product.keluid, product.Name);
        // Computed cells start at 0 too, so a product without a stored adjustment shows a full row
        // of zeros.
        for (int32_t column = 0; column < grid.getColumnCount(); ++column) grid.setCellAt(row, column, u"0");
    }
    std::vector<PriceAdjustment> adjustments;
    LoadDayRows(adjustments);
    for (const PriceAdjustment& a : adjustments) {
        int32_t row = 0;
        // An adjustment of a product that is not active finds no row and is not shown.
        if (!grid.findRowByKey(a.ProductID, row)) continue;
        grid.setCell(row, u"Quantity", formatQuantity(a.Quantity));
        grid.setCell(row, u"PricePerUnit", kelString(a.PricePerUnit, 2));
        // The computed amounts appear as they were stored; they are not calculated again until the
        // row is edited or saved.
        grid.setCell(row, u"CalculatedAmount", kelString(a.CalculatedAmount, 2));
        grid.setCell(row, u"QuantityPerPackage", kelString(a.QuantityPerPackage, 2));
        grid.setCell(row, u"PackagePrice", kelString(a.PackagePrice, 2));
        grid.setCell(row, u"AdjustmentAmount", kelString(a.AdjustmentAmount, 2));
    }
    return 1;
}

kelString App_PriceAdjustmentsDialog::NothingToEnterText() {
    if (productCount > 0) return kelString();
    return WithWhereMade(
        u"You have not setup any products yet, please do so before attempting to enter your price adjustments",
        productsMadeText);
}

// Returns the adjustment and hands back the calculated and sale amounts through the two
// references. It reads the cells as they stand, so it must run after the edit has reached the
// grid.
double App_PriceAdjustmentsDialog::Compute(int32_t rowId, double& calculatedAmount, double& saleAmount) {
    return PriceAdjustment::ComputeAdjustment(grid.cellNumber(rowId, u"Quantity"), grid.cellNumber(rowId, u"PricePerUnit"),
                                              grid.cellNumber(rowId, u"QuantityPerPackage"),
                                              grid.cellNumber(rowId, u"PackagePrice"), calculatedAmount, saleAmount);
}

void App_PriceAdjustmentsDialog::RecomputeRow(int32_t rowId) {
    if (!grid.hasCell(rowId, u"Quantity") || !grid.hasCell(rowId, u"PricePerUnit")) return;
    // The sale amount has no column; it is received here because Compute delivers it, and goes
    // unused until the save.
    double calculated = 0.0, sale = 0.0;
    const double adjustment = Compute(rowId, calculated, sale);
    grid.setCell(rowId, u"CalculatedAmount", kelString(calculated, 2));
    grid.setCell(rowId, u"AdjustmentAmount", kelString(adjustment, 2));
}

int32_t App_PriceAdjustmentsDialog::StoredRow(int32_t rowId, ColumnValueList& values) {
    // Without a quantity above 0 the prices typed in the row are not written, and an adjustment
    // stored earlier for the product is removed by the save.
    if (grid.cellNumber(rowId, u"Quantity") <= 0.0) return 0;
    double calculated = 0.0, sale = 0.0;
    // Calculated anew from the entry cells instead of read from the computed ones, so the stored
    // amounts follow from the entries stored beside them even when the row was not edited.
    const double adjustment = Compute(rowId, calculated, sale);
    // The column names of the grid double as those of the table, so one name serves for reading
    // and storing.
    for (const char16_t* column : {u"Quantity", u"QuantityPerPackage", u"PackagePrice", u"PricePerUnit"})
        values.push_back({kelString(column), grid.storedNumber(rowId, column)});
    // The derived amounts are stored with two decimals, as the grid shows them.
    values.push_back({kelString(u"CalculatedAmount"), kelString(calculated, 2)});
    values.push_back({kelString(u"SaleAmount"), kelString(sale, 2)});
    values.push_back({kelString(u"AdjustmentAmount"), kelString(adjustment, 2)});
    return 1;
}
