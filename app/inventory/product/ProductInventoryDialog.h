// The received stock of one product ("Product Inventory"): its receipts with supplier (shown by its
// name), quantity and cost per unit. A receipt moves the product's stock when it is booked: adding one adds its whole
// units, changing one moves the stock by the difference, deleting one takes its units off, each in
// one transaction with the row. Quantities are whole units, stored as booked ("2.5" books 2).
#pragma once

#include <cstdint>

#include "app/inventory/product/ProductRowsDialog.h"
#include "app/shell/setup/RecordScreen.h"
#include "records/ProductInventory.h"

class ProductInventoryDialog : public ProductRowsDialog {
public:
    explicit ProductInventoryDialog(const kelString& productKey);
    ~ProductInventoryDialog() override = default;

    static const RecordScreenTable<ProductInventoryDialog, ProductInventory>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void AddItem() override;
    void EditItem() override;
    void DeleteItem() override { DeleteSelected(); }

    kelGridMemory& inventoryGrid = rowsGrid;

private:
    // The receipt written with the stock it moves, in one transaction; a refusal shows its box.
    int32_t SaveReceipt(ProductInventory& receipt);
    int32_t RemoveRow(const kelString& key) override;
    int32_t RemoveReceipt(const kelString& key);
    // The Supplier column shows each supplier by its name; its cells keep the keys.
    void ShowSupplierNames();
    void Load();
};
