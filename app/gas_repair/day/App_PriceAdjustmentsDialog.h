// "Price Adjustments for <day>": per active product, the quantity sold at its unit price against what
// whole packages of it brought at the package price: the calculated amount (quantity x unit price) and
// the adjustment (the sale amount less the calculated amount), computed by
// PriceAdjustment::ComputeAdjustment as the user types (a package size below one unit sells no
// package: adjustment 0.00). A save stores each row with a quantity above 0 with the three amounts
// computed again. Without an active product the dialog says so as it opens and closes. The day-entry
// pattern of App_GasDayEntryDialog.
#pragma once

#include "app/gas_repair/day/App_GasDayEntryDialog.h"

class App_PriceAdjustmentsDialog : public App_GasDayEntryDialog {
public:
    explicit App_PriceAdjustmentsDialog(const kelString& day);
    ~App_PriceAdjustmentsDialog() override = default;

    int32_t BuildContents();
    int32_t SaveAdjustments() { return SaveDay(); }
    int32_t GetProductCount() const { return productCount; }

protected:
    const DaySheet& Sheet() const override;
    int32_t ShowStoredDay() override;
    int32_t StoredRow(int32_t rowId, ColumnValueList& values) override;
    void RecomputeRow(int32_t rowId) override;
    kelString NothingToEnterText() override;

private:
    // The row's four entries through ComputeAdjustment; the adjustment.
    double Compute(int32_t rowId, double& calculatedAmount, double& saleAmount);

    int32_t productCount = 0;
};
