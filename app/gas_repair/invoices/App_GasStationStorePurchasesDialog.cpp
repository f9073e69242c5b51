/*
 * Fills the invoice frame of App_GasInvoiceDialog with store purchases: one grid row per active
 * product, with a quantity, an amount for the whole line and a cost per unit derived from the two.
 * The derived cost is worked out by one helper, both when a line is read and when a cell changes,
 * and is never stored. The product count taken while rows are added later tells whether there is
 * anything to enter.
 */
#include "app/gas_repair/invoices/App_GasStationStorePurchasesDialog.h"

#include "app/gas_repair/GasSetupHints.h"
#include "core/kelFormat.h"
#include "records/GasStationStorePurchase.h"
#include "records/Product.h"

namespace {

// An amount of 24 for 12 pieces gives 2.00. A quantity of 0 or less gives 0.00 and avoids the
// division.
kelString costPerUnitText(double amount, double quantity) {
    return kelString(quantity > 0.0 ? amount / quantity : 0.0, 2);
}

} // namespace

App_GasStationStorePurchasesDialog::App_GasStationStorePurchasesDialog(const kelString& date) : App_GasInvoiceDialog(date) {
    // Runs after the base constructor, since the building calls this class's own Sheet and
    // AddLineRows.
    BuildContents();
}

const App_GasInvoiceDialog::InvoiceSheet& App_GasStationStorePurchasesDialog::Sheet() const {
    static const InvoiceSheet sheet{
        .table = u"GasStationStorePurchase",
        .keyColumn = u"ProductID",
        .title = u"Store Purchase Invoice",
        .gridTitle = u"Store Purchase",
        .newGridTitle = u"New Purchase",
        .invoicesCaption = u"Selected Date Invoices",
        .dateButtonText = u"Change Invoice Date",
        .noVendorMessage = u"Please enter a vendor",
        .noRowsMessage = nullptr,
        .saveErrorMessage = u"Error saving the changes",
        .saveErrorTitle = u"Save Error",
        .hasTaxTotal = false,
    };
    return sheet;
}

int32_t App_GasStationStorePurchasesDialog::BuildContents() {
    BuildInvoiceContents({{u"Quantity", u"Quantity", 1}, {u"Amount", u"Amount", 1}, {u"CostPerUnit", u"Cost Per<br>Unit", 0}});
    return 1;
}

int32_t App_GasStationStorePurchasesDialog::AddLineRows() {
    // Rows are added again for each new or loaded invoice, so without this reset the count would
    // grow each time.
    productCount = 0;
    std::vector<Product> products;
    LoadActiveRows(products);
    for (const Product& product : products) {
        ++productCount;
        grid.addSheetRow(product.keluid, product.Name);
    }
    return productCount;
}

kelString App_GasStationStorePurchasesDialog::NothingToEnterText() {
    // The count is already set, because construction ends in new mode with the rows added.
    if (productCount > 0) return kelString();
    return WithWhereMade(
        u"You have not setup any products yet, please do so before attempting to enter your store sales",
        productsMadeText);
}

int32_t App_GasStationStorePurchasesDialog::ReadStoredLines(const GasSheetRows& invoice, std::vector<StoredLine>& lines,
                                                            kelString& error) {
    std::vector<GasStationStorePurchase> purchases;
    if (!LoadSheetRows(invoice, purchases, error)) return 0;
    for (const GasStationStorePurchase& p : purchases) {
        // The empty braces are the row properties, of which a product line has none.
        lines.push_back({p.keluid,
                         p.ProductID,
                         p.InvoiceDate,
                         {},
                         {{u"Quantity", formatQuantity(p.Quantity)},
                          {u"Amount", kelString(p.Amount, 2)},
                          {u"CostPerUnit", costPerUnitText(p.Amount, p.Quantity)}}});
    }
    return 1;
}

void App_GasStationStorePurchasesDialog::RecomputeRow(int32_t rowId) {
    if (!grid.hasCell(rowId, u"Quantity")) return;
    grid.setCell(rowId, u"CostPerUnit", costPerUnitText(grid.cellNumber(rowId, u"Amount"), grid.cellNumber(rowId, u"Quantity")));
}

void App_GasStationStorePurchasesDialog::ShowTotals() { totalField.setText(kelString(grid.columnSum(u"Amount"), 2)); }

int32_t App_GasStationStorePurchasesDialog::StoredRow(int32_t rowId, ColumnValueList& values) {
    // The quantity decides; an amount typed without one is not stored.
    if (grid.cellNumber(rowId, u"Quantity") <= 0.0) return 0;
    values.push_back({kelString(u"Quantity"), grid.storedNumber(rowId, u"Quantity")});
    values.push_back({kelString(u"Amount"), grid.storedNumber(rowId, u"Amount")});
    return 1;
}
