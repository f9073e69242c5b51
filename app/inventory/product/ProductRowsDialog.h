// The list of one product's rows that the product editor opens for a stored product: received stock
// (ProductInventoryDialog) and cost lines (ProductCostingDialog). A grid of the rows, each with its
// key in a hidden column, beside "Add Item", "Edit Item", "Delete Item" and "Close". Every change is
// written at once, and the grid follows only a successful write.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/controls/kelButton.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDialog.h"

class ProductRowsDialog : public kelDialog {
public:
    explicit ProductRowsDialog(const kelString& productKey);
    ~ProductRowsDialog() override = default;

    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;

    virtual void AddItem() = 0;
    virtual void EditItem() = 0;
    virtual void DeleteItem() = 0;

    kelString productId;
    kelGridMemory rowsGrid;
    kelButton addItemButton;
    kelButton editItemButton;
    kelButton deleteItemButton;
    kelButton closeButton;
    int32_t result = 0;

protected:
    // The title, size and layout, and the grid's columns: the first one given (of the kind given), then
    // "Quantity", "Cost" and the hidden "itemid".
    void LayOut(const kelString& title, const kelString& gridTitle, const kelString& firstColumn,
                const kelString& firstHeading, int32_t firstKind = kelGridColumn::typeText);
    // 1 with a product; else "Product ID not set".
    int32_t HasProduct();
    // The selected row; -1 after the box with the message when none is.
    int64_t SelectedRow(const char16_t* missing);
    // The row's key; empty after the box that the stored row cannot be found.
    kelString RowKey(int64_t row);
    // A new row with its cells.
    void AddRow(const kelString& key, const kelString& first, const kelString& quantity, const kelString& cost);
    void SetRow(int64_t row, const kelString& key, const kelString& first, const kelString& quantity,
                const kelString& cost);
    // Delete Item: the checks, then the screen's removal (its question and its failure box).
    void DeleteSelected();
    virtual int32_t RemoveRow(const kelString& key) = 0;

private:
    kelString firstColumnName;
};
