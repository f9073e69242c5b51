/*
 * Fills the invoice frame of App_GasInvoiceDialog with fuel deliveries: one grid row per active
 * tank, holding volumes, a net cost and four taxes per unit. Typed cells pass through
 * RecomputeRow, which writes the two computed cells of the row, and ShowTotals then adds those
 * cells up. A save takes its values from the grid through StoredRow, and ReadStoredLines turns
 * stored rows back into the same cells. The column names tie these methods together, so a renamed
 * column has to change in all of them.
 */
#include "app/gas_repair/invoices/App_FuelPurchasesDialog.h"

#include "app/gas_repair/GasSetupHints.h"
#include "core/kelFormat.h"
#include "records/FuelPurchase.h"
#include "records/FuelTank.h"
#include "records/FuelType.h"

namespace {

// The entry columns after the volumes, in the grid's order.
constexpr const char16_t* priceColumns[] = {u"CostPerGallon", u"FederalExciseTax", u"StateExciseTax", u"OtherStateTax",
                                            u"SalesTax"};

} // namespace

// The contents are built here and not in the base constructor, because building calls Sheet and
// AddLineRows, which are pure virtual until the base part is finished.
App_FuelPurchasesDialog::App_FuelPurchasesDialog(const kelString& date) : App_GasInvoiceDialog(date) { BuildContents(); }

const App_GasInvoiceDialog::InvoiceSheet& App_FuelPurchasesDialog::Sheet() const {
    static const InvoiceSheet sheet{
        .table = u"FuelPurchase",
        .keyColumn = u"TankID",
        .title = u"Fuel Purchase Invoice",
        .gridTitle = u"Fuel Purchase",
        .newGridTitle = u"New Gas Load",
        .invoicesCaption = u"Selected Date Invoices:",
        .dateButtonText = u"Modify Invoice Date",
        .noVendorMessage = u"Please select a vendor",
        .noRowsMessage = u"You have not setup any fuel type(s) and/or fuel tanks, please do so before attempting to "
                         u"enter invoices in this system.",
        .saveErrorMessage = u"Error committing the changes to the database",
        .saveErrorTitle = u"Error saving invoice",
        .hasTaxTotal = true,
    };
    return sheet;
}

int32_t App_FuelPurchasesDialog::BuildContents() {
    // Loaded before the columns are made, since their headings carry the unit. Only headings
    // follow it: with the unit "Liter" the first reads "Gross Liters", while the column names stay
    // CostPerGallon and so on.
    businessSettings.LoadActive();
    const kelString unit = businessSettings.VolumeUnit.isEmpty() ? kelString(u"Gallon") : businessSettings.VolumeUnit;
    BuildInvoiceContents({{u"GrossVolume", kelString(u"Gross<br>") + unit + u"s", 1},
                          {u"Volume", kelString(u"Net<br>") + unit + u"s", 1},
                          {u"CostPerGallon", kelString(u"Net Cost/<br>") + unit, 1},
                          {u"FederalExciseTax", u"Federal<br>Excise Tax", 1},
                          {u"StateExciseTax", u"State<br>Excise Tax", 1},
                          {u"OtherStateTax", u"Other<br>State Tax", 1},
                          {u"SalesTax", u"Sales Tax", 1},
                          {u"TaxAmount", u"Tax Amount", 0},
                          {u"TotalCostPerGallon", kelString(u"Total Cost/<br>") + unit, 0}});
    return 1;
}

int32_t App_FuelPurchasesDialog::AddLineRows() {
    std::vector<FuelType> types;
    LoadActiveRows(types);
    std::vector<FuelTank> tanks;
    LoadActiveRows(tanks);
    for (const FuelTank& tank : tanks) {
        kelString fuelName;
        // A tank whose type is not among the loaded ones keeps an empty name, and its label ends
        // after the dash.
        for (const FuelType& type : types)
            if (type.keluid.equalsIgnoreCase(tank.FuelTypeID)) fuelName = type.Name;
        kelString label = kelString(u"Tank ") + tank.TankNo + u" - " + fuelName;
        const int32_t row = grid.addSheetRow(tank.keluid, label.toUpper());
        // StoredRow writes this property with the line. When an invoice is loaded, the fuel type
        // stored with the line replaces it, so a later change of the tank's type does not alter
        // old lines.
        grid.setRowProperty(row, u"FuelTypeID", tank.FuelTypeID);
    }
    return static_cast<int32_t>(tanks.size());
}

kelString App_FuelPurchasesDialog::NothingToEnterText() {
    std::vector<int32_t> rows;
    // The rows were added during construction, so the grid itself tells whether there is a tank to
    // enter.
    grid.getDataRows(rows);
    if (!rows.empty()) return kelString();
    return WithWhereMade(Sheet().noRowsMessage, fuelTanksMadeText);
}

int32_t App_FuelPurchasesDialog::ReadStoredLines(const GasSheetRows& invoice, std::vector<StoredLine>& lines,
                                                 kelString& error) {
    std::vector<FuelPurchase> purchases;
    if (!LoadSheetRows(invoice, purchases, error)) return 0;
    for (const FuelPurchase& p : purchases) {
        // The first two values have different uses: the row's own key goes into the loaded
        // version, and the tank finds the grid row. The computed cells come from storage and are
        // not calculated here.
        lines.push_back({p.keluid,
                         p.TankID,
                         p.InvoiceDate,
                         {{u"FuelTypeID", p.FuelTypeID}},
                         {{u"GrossVolume", formatQuantity(p.GrossVolume)},
                          {u"Volume", formatQuantity(p.Volume)},
                          {u"CostPerGallon", kelString(p.CostPerGallon, 6)},
                          {u"FederalExciseTax", kelString(p.FederalExciseTax, 6)},
                          {u"StateExciseTax", kelString(p.StateExciseTax, 6)},
                          {u"OtherStateTax", kelString(p.OtherStateTax, 6)},
                          {u"SalesTax", kelString(p.SalesTax, 6)},
                          {u"TaxAmount", kelString(p.TaxAmount, 6)},
                          {u"TotalCostPerGallon", kelString(p.TotalCostPerGallon, 6)}}});
    }
    return 1;
}

void App_FuelPurchasesDialog::RecomputeRow(int32_t rowId) {
    if (!grid.hasCell(rowId, u"Volume")) return;
    const double volume = grid.cellNumber(rowId, u"Volume");
    const double cost = grid.cellNumber(rowId, u"CostPerGallon");
    const double federal = grid.cellNumber(rowId, u"FederalExciseTax");
    const double state = grid.cellNumber(rowId, u"StateExciseTax");
    const double other = grid.cellNumber(rowId, u"OtherStateTax");
    const double sales = grid.cellNumber(rowId, u"SalesTax");
    // With a net volume of 1000 and taxes of 0.184, 0.2, 0.01 and 0.006 the tax amount is 400. A
    // net cost of 2.5 makes the total cost per unit 2.9.
    const double tax = volume * federal + volume * state + volume * other + volume * sales;
    const double totalCost = federal + cost + state + other + sales;
    grid.setCell(rowId, u"TaxAmount", kelString(tax, 6));
    grid.setCell(rowId, u"TotalCostPerGallon", kelString(totalCost, 6));
}

void App_FuelPurchasesDialog::ShowTotals() {
    std::vector<int32_t> ids;
    grid.getDataRows(ids);
    double total = 0.0;
    // Uses the computed cost cell, so RecomputeRow must have run for a changed row first. The 1000
    // units at 2.9 add 2900, taxes included.
    for (int32_t id : ids) total += grid.cellNumber(id, u"Volume") * grid.cellNumber(id, u"TotalCostPerGallon");
    taxTotalField.setText(kelString(grid.columnSum(u"TaxAmount"), 2));
    totalField.setText(kelString(total, 2));
}

int32_t App_FuelPurchasesDialog::StoredRow(int32_t rowId, ColumnValueList& values) {
    // The net volume alone decides whether the row is stored; a gross volume or prices without it
    // are not written.
    if (grid.cellNumber(rowId, u"Volume") <= 0.0) return 0;
    kelString fuelType;
    grid.getRowProperty(rowId, u"FuelTypeID", fuelType);
    values.push_back({kelString(u"FuelTypeID"), fuelType});
    for (const char16_t* column : {u"GrossVolume", u"Volume"}) values.push_back({kelString(column), grid.storedNumber(rowId, column)});
    for (const char16_t* column : priceColumns) values.push_back({kelString(column), grid.storedNumber(rowId, column)});
    // Both computed values are taken from the grid and not worked out again.
    for (const char16_t* column : {u"TaxAmount", u"TotalCostPerGallon"})
        values.push_back({kelString(column), grid.storedNumber(rowId, column)});
    return 1;
}
