#include "app/inventory/adjustments/App_InventoryAdjustments.h"

#include "app/shell/search/ProductSearchDialog.h"
#include "core/kelColor.h"
#include "db/DatabaseHooks.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/InventoryAdjustment.h"

App_InventoryAdjustments::App_InventoryAdjustments() { BuildLayout(); }

void App_InventoryAdjustments::CreateControls() {
    noteLabel.setText(u"NOTE: The adjustment quantity will add/subtract from the product current inventory count");
    noteLabel.setAlignment(kelAlignment::left);
    noteLabel.setForeground(kelColor(158, 0, 0));

    // Equal colours take the theme's menu-button colours.
    const kelColor theme;
    commandMenu.setItemHeight(40);
    commandMenu.addItem(kelString(), u"Select Product", kelString(static_cast<int>(selectProductCommand)), 0, theme,
                        theme);
    commandMenu.addSeparator();
    commandMenu.addItem(kelString(), u"Add Adjustment", kelString(static_cast<int>(addCommand)), 0, theme, theme);
    commandMenu.addSeparator();
    commandMenu.addItem(kelString(), u"Edit Adjustment", kelString(static_cast<int>(editCommand)), 0, theme, theme);
    commandMenu.addItem(kelString(), u"Delete Adjustment", kelString(static_cast<int>(deleteCommand)), 0, theme,
                        theme);
    commandMenu.setActionHandler(this);

    using Column = kelGridColumn;
    adjustmentGrid.setShowRowNumbers(0);
    adjustmentGrid.addColumn(u"AdjustmentReason", u"Adjustment Reason", 50, kelAlignment::left, 0, Column::typeText,
                             kelString());
    adjustmentGrid.addColumn(u"AdjustmentQuantity", u"Adjustment Quantity", 15, kelAlignment::centre, 0,
                             Column::typeText, kelString());
    adjustmentGrid.addColumn(u"LastUpdateDate", u"Adjustment Date", 15, kelAlignment::centre, 0, Column::typeDate,
                             kelString());
    adjustmentGrid.addColumn(u"EnteredBy", u"Entered By", 20, kelAlignment::centre, 0, Column::typeLookup,
                             kelString());
    adjustmentGrid.addColumn(u"keluid", u"itemid", 30, kelAlignment::left, 0, Column::typeText, kelString());
    // Employees have a first and a last name; the administrator's key "0" shows "Administrator".
    adjustmentGrid.setLookupColumn(u"EnteredBy", u"Employee", u"keluid", u"FirstName+LastName");
    adjustmentGrid.setTitle(u"PRODUCT ADJUSTMENT HISTORY");
    SetItemsEnabled(0);
}

void App_InventoryAdjustments::BuildLayout() {
    CreateControls();
    for (int32_t w : {120, 120, 120, 120, 120, 120, stretch, 120, 10, 170})
        addColumn(w, -1);
    for (int32_t h : {25, 10, stretch})
        addRow(h, -1);
    add(&noteLabel, 0, 0, 8, 1);
    add(&adjustmentGrid, 0, 2, 8, 1);
    add(&commandMenu, 9, 0, 1, 3);
}

void App_InventoryAdjustments::SetItemsEnabled(int32_t flag) {
    for (int32_t command : {addCommand, editCommand, deleteCommand})
        commandMenu.setItemEnabled(kelString(command), flag);
}

void App_InventoryAdjustments::LoadAdjustments() {
    adjustmentGrid.setPaintEnabled(0);
    adjustmentGrid.clearFilters();
    adjustmentGrid.addFilter(u"ProductID", u"=", selectedProductId, 0, 0);
    adjustmentGrid.open(InventoryAdjustment::TableName(), u"LastUpdateDate", 0);
    adjustmentGrid.setPaintEnabled(1);
}

void App_InventoryAdjustments::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() != commandMenu.getId()) return;
    switch (event.getCommandId()) {
    case selectProductCommand: SelectProduct(); break;
    case addCommand: AddAdjustment(); break;
    case editCommand: EditAdjustment(); break;
    case deleteCommand: DeleteAdjustment(); break;
    default: break;
    }
}

void App_InventoryAdjustments::SelectProduct() {
    ProductSearchDialog picker;
    picker.doModal(this);
    kelString key, name;
    if (!picker.GetSelection(key, name)) return;
    selectedProductId = key;
    selectedProductName = name;
    adjustmentGrid.setTitle(kelString(u"PRODUCT [") + name + u"] ADJUSTMENT HISTORY");
    LoadAdjustments();
    SetItemsEnabled(1);
}

int32_t App_InventoryAdjustments::AskAdjustment(InventoryAdjustment& adjustment) {
    kelString reason = adjustment.AdjustmentReason;
    kelString quantity = adjustment.keluid.isEmpty() ? kelString() : kelString(adjustment.AdjustmentQuantity, 2);
    // A number as it is stored, two decimals, a minus in front for units taken off.
    if (!askValues(this,
                   {{u"Reason for the adjustment:", reason},
                    {u"Adjustment Quantity:", quantity, 80, kelNumberEntry::Rules{.decimalPlaces = 2, .negative = true}}},
                   u"Inventory Adjustment"))
        return 0;
    adjustment.AdjustmentReason = reason;
    // Text that is no number gives 0, which the record refuses.
    adjustment.AdjustmentQuantity = quantity.toDouble();
    adjustment.EnteredBy = CurrentEmployeeKey();
    return 1;
}

void App_InventoryAdjustments::AddAdjustment() {
    if (selectedProductId.isEmpty()) return;
    InventoryAdjustment adjustment;
    adjustment.ProductID = selectedProductId;
    if (!AskAdjustment(adjustment)) return;
    kelString error;
    if (!adjustment.Save(error)) {
        showError(kelString(u"Error saving the adjustment: ") + error, kelString());
        return;
    }
    LoadAdjustments();
}

void App_InventoryAdjustments::EditAdjustment() {
    const int64_t row = adjustmentGrid.getSelectedRow();
    if (row < 0) {
        showError(u"Please select the adjustment you wish to modify", kelString());
        return;
    }
    kelString key;
    if (!adjustmentGrid.getCellValue(row, u"keluid", key) || key.isEmpty()) return;
    InventoryAdjustment adjustment;
    if (!adjustment.FindByKeluid(key)) {
        showError(u"Error retrieving the selected adjustment record from the database", kelString());
        return;
    }
    if (!AskAdjustment(adjustment)) return;
    kelString error;
    if (!adjustment.Save(error)) {
        showError(kelString(u"Error updating the adjustment: ") + error, kelString());
        return;
    }
    LoadAdjustments();
}

void App_InventoryAdjustments::DeleteAdjustment() {
    const int64_t row = adjustmentGrid.getSelectedRow();
    if (row < 0) {
        showError(u"Please select the adjustment you wish to delete", kelString());
        return;
    }
    if (askQuestion(u"Are you sure you want to delete the selected adjustment?", u"Confirm Deletion", askYesNo) !=
        answeredYes)
        return;
    kelString key;
    if (!adjustmentGrid.getCellValue(row, u"keluid", key) || key.isEmpty()) return;
    if (InventoryAdjustment::Remove(key)) LoadAdjustments();
}
