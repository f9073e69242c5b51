/*
 * Builds and saves a grid of one day's fuel sales by tank. The constructor loads the business
 * settings, makes the columns and fills the rows by joining active tanks, the day's stored sales
 * and active fuel types. Edits come back through RecomputeRow, which refreshes the average, and
 * the base class's save asks StoredRow what to write. The tank's key identifies a row and its fuel
 * type travels as a row property, so the save needs nothing but the grid.
 */
#include "app/gas_repair/day/App_FuelSalesDialog.h"

#include "app/gas_repair/GasSetupHints.h"
#include "core/kelDateTime.h"
#include "core/kelFormat.h"
#include "records/FuelSale.h"
#include "records/FuelTank.h"
#include "records/FuelType.h"
#include "records/GasSheetRows.h"

namespace {

// One grid row in the making; the zeros remain for a tank without a stored sale that day.
struct TankLine {
    FuelTank tank;
    kelString fuelName;
    double gallons = 0.0;
    double amount = 0.0;
    double stickReading = 0.0;
};

constexpr const char16_t* noTankText =
    u"You have not setup any fuel tanks, you must do that first before you may enter your fuel sales.";

// Guards the division: 300.00 over 120 gives 2.50, while a volume of zero or less gives 0.00.
kelString averageText(double amount, double volume) {
    return volume > 0.0 ? kelString(amount / volume, 2) : kelString(u"0.00");
}

} // namespace

// The contents are built here and not in the base constructor, because Sheet and ShowStoredDay are
// virtual and reach this class's versions only once the base part is complete.
App_FuelSalesDialog::App_FuelSalesDialog(const kelString& day) : App_GasDayEntryDialog(day) { BuildContents(); }

const App_GasDayEntryDialog::DaySheet& App_FuelSalesDialog::Sheet() const {
    static const DaySheet sheet{u"FuelSale", u"TankID", 1000, 620, u"Error saving the fuel sales"};
    return sheet;
}

int32_t App_FuelSalesDialog::BuildContents() {
    const kelString title = kelString(u"Fuel Sales for ") + formatTextDate(day);
    // Must come before the columns, whose titles contain the unit: "Gallon" becomes "Gallons" and
    // "Avg Price/<br>Gallon".
    businessSettings.LoadActive();
    const kelString unit = businessSettings.VolumeUnit.isEmpty() ? kelString(u"Gallon") : businessSettings.VolumeUnit;
    PrepareContents(title);
    AddColumns({{u"Volume", unit + u"s", 1},
                {u"SalesAmount", u"Total Sales<br>Amount", 1},
                {u"StickReading", u"Stick<br>Reading", 1},
                {u"AveragePricePerGallon", kelString(u"Avg Price/<br>") + unit, 0}});
    return ShowStoredDay();
}

int32_t App_FuelSalesDialog::ShowStoredDay() {
    grid.removeAllRows();
    // Read also without a tank: the save keeps the day's sales then, over the version read.
    std::vector<FuelSale> sales;
    LoadDayRows(sales);
    std::vector<TankLine> lines;
    std::vector<FuelTank> tanks;
    LoadActiveRows(tanks);
    // The fuel type's key stands in as the name until the type is found below, so a tank whose
    // type is not active is labelled with that key.
    for (const FuelTank& tank : tanks) lines.push_back({tank, tank.FuelTypeID});
    if (lines.empty()) {
        grid.setTitle(noTankText);
        return 0;
    }
    for (const FuelSale& sale : sales) {
        for (TankLine& line : lines) {
            // A sale whose tank is not active matches no line and stays out of the grid.
            if (!line.tank.keluid.equalsIgnoreCase(sale.TankID)) continue;
            line.gallons = sale.Gallons;
            line.amount = sale.Amount;
            line.stickReading = sale.StickReading;
            break;
        }
    }
    std::vector<FuelType> types;
    LoadActiveRows(types);
    // A reload after a save conflict runs this method again, so the list is emptied before it is
    // filled.
    fuelTypes.clear();
    for (const FuelType& type : types) {
        fuelTypes.emplace_back(type.keluid, type.Name);
        for (TankLine& line : lines)
            if (line.tank.FuelTypeID.equalsIgnoreCase(type.keluid)) line.fuelName = type.Name;
    }
    for (const TankLine& line : lines) {
        kelString label = kelString(u"Tank ") + line.tank.TankNo + u" - " + line.fuelName;
        const int32_t row = grid.addSheetRow(line.tank.keluid, label.toUpper());
        // No column shows the fuel type, so it is kept on the row for StoredRow. It comes from the
        // tank, not from the stored sale: saving again writes the tank's present type.
        grid.addRowProperty(row, u"FuelTypeID", line.tank.FuelTypeID);
        grid.setCell(row, u"Volume", formatQuantity(line.gallons));
        grid.setCell(row, u"SalesAmount", kelString(line.amount, 2));
        grid.setCell(row, u"StickReading", formatQuantity(line.stickReading));
        grid.setCell(row, u"AveragePricePerGallon", averageText(line.amount, line.gallons));
    }
    return 1;
}

void App_FuelSalesDialog::windowOpening(const WindowEvent& event) {
    App_GasDayEntryDialog::windowOpening(event);
    // The sheet stays open over the day's stored sales, which a save keeps; the grid's title says what
    // is missing, the box where it is made.
    if (grid.getRowCount() == 0) showInformation(WithWhereMade(noTankText, fuelTanksMadeText), u"");
}

void App_FuelSalesDialog::RecomputeRow(int32_t rowId) {
    if (!grid.hasCell(rowId, u"Volume") || !grid.hasCell(rowId, u"SalesAmount")) return;
    grid.setCell(rowId, u"AveragePricePerGallon",
                 averageText(grid.cellNumber(rowId, u"SalesAmount"), grid.cellNumber(rowId, u"Volume")));
}

int32_t App_FuelSalesDialog::StoredRow(int32_t rowId, ColumnValueList& values) {
    // The volume alone decides: an amount of 50.00 with volume 0 is not written. Since the row's
    // key still counts as shown, setting a stored volume to 0 and saving removes that tank's sale
    // of the day.
    if (grid.cellNumber(rowId, u"Volume") <= 0.0) return 0;
    kelString fuelType;
    grid.getRowProperty(rowId, u"FuelTypeID", fuelType);
    values.push_back({kelString(u"FuelTypeID"), fuelType});
    values.push_back({kelString(u"Amount"), grid.storedNumber(rowId, u"SalesAmount")});
    values.push_back({kelString(u"Gallons"), grid.storedNumber(rowId, u"Volume")});
    values.push_back({kelString(u"StickReading"), grid.storedNumber(rowId, u"StickReading")});
    return 1;
}
