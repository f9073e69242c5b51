// "Store Purchase Invoice": a vendor's invoice for goods of the station's shop, one row per active
// product: the quantity and the amount, with the cost per unit (the amount over the quantity, its
// fraction counted: 1.5 for 3.00 shows 2.00); Total shows the invoice's sum. Quantities show with their
// fractions and are stored as shown. Without an active product the dialog says so as it opens and
// closes. The invoice pattern of App_GasInvoiceDialog.
#pragma once

#include <vector>

#include "app/gas_repair/invoices/App_GasInvoiceDialog.h"

class App_GasStationStorePurchasesDialog : public App_GasInvoiceDialog {
public:
    explicit App_GasStationStorePurchasesDialog(const kelString& date);
    ~App_GasStationStorePurchasesDialog() override = default;

    int32_t BuildContents();
    int32_t GetProductCount() const { return productCount; }

protected:
    const InvoiceSheet& Sheet() const override;
    int32_t AddLineRows() override;
    int32_t ReadStoredLines(const GasSheetRows& invoice, std::vector<StoredLine>& lines, kelString& error) override;
    int32_t StoredRow(int32_t rowId, ColumnValueList& values) override;
    void RecomputeRow(int32_t rowId) override;
    void ShowTotals() override;
    kelString NothingToEnterText() override;

private:
    int32_t productCount = 0;
};
