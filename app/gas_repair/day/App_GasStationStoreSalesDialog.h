// "Store Sales for <day>": what the station's shop sold on one day, one row per active product: the
// quantity and the sales amount, with the average price (the amount over the quantity, its fraction
// counted; 0.00 without a quantity), shown for the stored rows as the dialog opens and after every
// keystroke. Quantities show with their fractions and are stored as shown. Without an active product
// the dialog says so as it opens and closes. The day-entry pattern of App_GasDayEntryDialog.
#pragma once

#include "app/gas_repair/day/App_GasDayEntryDialog.h"

class App_GasStationStoreSalesDialog : public App_GasDayEntryDialog {
public:
    explicit App_GasStationStoreSalesDialog(const kelString& day);
    ~App_GasStationStoreSalesDialog() override = default;

    int32_t BuildContents();
    int32_t SaveSales() { return SaveDay(); }
    int32_t GetProductCount() const { return productCount; }

protected:
    const DaySheet& Sheet() const override;
    int32_t ShowStoredDay() override;
    int32_t StoredRow(int32_t rowId, ColumnValueList& values) override;
    void RecomputeRow(int32_t rowId) override;
    kelString NothingToEnterText() override;

private:
    int32_t productCount = 0;
};
