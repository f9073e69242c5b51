// "Fuel Sales for <day>": the fuel sold on one day, one row per active tank ("TANK 2 - PREMIUM"): the
// volume sold, the sales amount and the stick reading, with the average price per volume unit (the
// amount over the volume, 0.00 without a volume). Volumes and readings show with their fractions and
// are stored as shown. The volume unit ("Gallon" unless the business settings name another) titles
// two columns. Without an active tank the grid says so and has no rows, and a box as the window opens
// says where tanks are made; a save then keeps the day's stored sales. The day-entry pattern of
// App_GasDayEntryDialog.
#pragma once

#include <utility>
#include <vector>

#include "app/gas_repair/day/App_GasDayEntryDialog.h"
#include "records/BusinessSettings.h"

class App_FuelSalesDialog : public App_GasDayEntryDialog {
public:
    explicit App_FuelSalesDialog(const kelString& day);
    ~App_FuelSalesDialog() override = default;

    // 0 when there is no active tank.
    int32_t BuildContents();
    int32_t SaveSales() { return SaveDay(); }
    void windowOpening(const WindowEvent& event) override;

protected:
    const DaySheet& Sheet() const override;
    int32_t ShowStoredDay() override;
    int32_t StoredRow(int32_t rowId, ColumnValueList& values) override;
    void RecomputeRow(int32_t rowId) override;

private:
    BusinessSettings businessSettings;
    // The active fuel types: keluid and name.
    std::vector<std::pair<kelString, kelString>> fuelTypes;
};
