/*
 * Keeps a grid of a product's cost lines in step with their stored records. Adding and editing ask
 * for the values, save the record and only then change the grid, so a refused save leaves the rows
 * as they were. The grid, the selection and the deletion come from ProductRowsDialog, with
 * RemoveRow as this dialog's share, and the message texts come from ScreenTable.
 */
#include "app/inventory/product/ProductCostingDialog.h"

#include "gui/controls/kelAskFunctions.h"
#include "records/RecordRecordset.h"

ProductCostingDialog::ProductCostingDialog(const kelString& productKey) : ProductRowsDialog(productKey) {}

const RecordScreenTable<ProductCostingDialog, ProductCosting>& ProductCostingDialog::ScreenTable() {
    // No fields are bound, because the values are asked in a box of their own and not typed into
    // controls of this dialog.
    static const RecordScreenTable<ProductCostingDialog, ProductCosting> table{
        .fields = {},
        .addErrorPrefix = u"Error adding item: ",
        .updateErrorPrefix = u"Error updating item: ",
        .deleteQuestion = u"Are you sure you want to delete the selected item?",
        .deleteTitle = u"Confirm deletion",
        .removeFailedMessage = u"Error deleting selected item",
    };
    return table;
}

void ProductCostingDialog::windowOpening(const WindowEvent&) {
    LayOut(u"Product Costing", u"Product Ingredients", u"Description", u"Description");
    Load();
}

void ProductCostingDialog::Load() {
    RecordRecordset recordset;
    // If the filter or the table cannot be set up, the grid stays empty.
    if (!recordset.AddFilter(u"ProductID", u"=", productId) || !recordset.Open(ProductCosting::TableName())) return;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        ProductCosting line;
        line.Load(recordset.Id());
        ShowLine(-1, line);
    }
}

void ProductCostingDialog::ShowLine(int64_t row, const ProductCosting& line) {
    // A negative row appends a line and any other overwrites that row; both store the keluid with
    // it.
    if (row < 0)
        AddRow(line.keluid, line.Description, kelString(line.Quantity, 2), kelString(line.Cost, 2));
    else
        SetRow(row, line.keluid, line.Description, kelString(line.Quantity, 2), kelString(line.Cost, 2));
}

int32_t ProductCostingDialog::AskLine(const kelString& title, kelString& description, kelString& quantity,
                                      kelString& cost) {
    // A part's quantity may be a fraction (grams of gold), kept with two decimals as it is shown; the cost
    // is an amount.
    const kelNumberEntry::Rules twoDecimals{.decimalPlaces = 2};
    // The texts are the starting values as well as the results. Cancel and an empty description
    // both give 0, and the callers then stop without saving.
    return askValues(this,
                     {{u"Description:", description},
                      {u"Quantity:", quantity, 2, twoDecimals},
                      {u"Cost:", cost, 2, twoDecimals}},
                     title) &&
                   !description.isEmpty()
               ? 1
               : 0;
}

void ProductCostingDialog::AddItem() {
    if (!HasProduct()) return;
    kelString description, quantity, cost;
    if (!AskLine(u"Add Item", description, quantity, cost)) return;
    ProductCosting line;
    line.ProductID = productId;
    line.Description = description;
    line.Quantity = quantity.toDouble();
    line.Cost = cost.toDouble();
    // Saved before it is shown, because the grid row carries the record's keluid.
    if (!SaveScreenRecord(*this, line)) return;
    ShowLine(-1, line);
}

void ProductCostingDialog::EditItem() {
    if (!HasProduct()) return;
    const int64_t row = SelectedRow(u"Please select the item you wish to edit");
    if (row < 0) return;
    kelString description, quantity, cost;
    costingGrid.getCellValue(row, u"Description", description);
    costingGrid.getCellValue(row, u"Quantity", quantity);
    costingGrid.getCellValue(row, u"Cost", cost);
    ProductCosting line;
    // The grid's description finds the record, so this must come before AskLine, which overwrites
    // that text with the new description.
    if (!line.FindByProductIDAndDescription(productId, description)) {
        showError(u"Error retrieving the selected item information from the database", kelString());
        return;
    }
    if (!AskLine(u"Edit Item", description, quantity, cost)) return;
    // The copy keeps the stored record's keluid, so a changed description still updates the same
    // line.
    ProductCosting edited = line;
    edited.ProductID = productId;
    edited.Description = description;
    edited.Quantity = quantity.toDouble();
    edited.Cost = cost.toDouble();
    if (!SaveScreenRecord(*this, edited)) return;
    ShowLine(row, edited);
}

int32_t ProductCostingDialog::RemoveRow(const kelString& key) {
    return RemoveOnScreen<ProductCostingDialog, ProductCosting>(*this, key);
}
