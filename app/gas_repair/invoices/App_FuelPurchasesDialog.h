// "Fuel Purchase Invoice": a vendor's invoice for a fuel delivery, one row per active tank ("TANK 2 -
// PREMIUM"): gross and net volume, the net cost per volume unit and four taxes per unit, from which
// each row shows its tax amount (net volume x the four taxes) and total cost per unit (cost plus the
// taxes), with six decimals; Tax Total and Total show the invoice's sums. Volumes show with their
// fractions and are stored as shown. The invoice pattern of App_GasInvoiceDialog. A station without
// an active tank yet is told so as the dialog opens, with where fuel types and tanks are made, and the
// dialog closes: an invoice has no line to enter before them.
#pragma once

#include <utility>
#include <vector>

#include "app/gas_repair/invoices/App_GasInvoiceDialog.h"
#include "records/BusinessSettings.h"

class App_FuelPurchasesDialog : public App_GasInvoiceDialog {
public:
    explicit App_FuelPurchasesDialog(const kelString& date);
    ~App_FuelPurchasesDialog() override = default;

    int32_t BuildContents();

protected:
    const InvoiceSheet& Sheet() const override;
    int32_t AddLineRows() override;
    int32_t ReadStoredLines(const GasSheetRows& invoice, std::vector<StoredLine>& lines, kelString& error) override;
    int32_t StoredRow(int32_t rowId, ColumnValueList& values) override;
    void RecomputeRow(int32_t rowId) override;
    void ShowTotals() override;
    kelString NothingToEnterText() override;

private:
    BusinessSettings businessSettings;
};
