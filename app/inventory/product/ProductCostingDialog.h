// The cost lines of one product ("Product Costing", "Product Ingredients"): its ingredients or
// components, each with a description unique to the product, a quantity and a cost. A plain list:
// nothing is totalled and neither the product's cost nor its stock changes. Each line is written at
// once; the grid shows what is stored (a quantity of 2.75 stays 2.75, a cost of 3.5 shows 3.50).
#pragma once

#include <cstdint>

#include "app/inventory/product/ProductRowsDialog.h"
#include "app/shell/setup/RecordScreen.h"
#include "records/ProductCosting.h"

class ProductCostingDialog : public ProductRowsDialog {
public:
    explicit ProductCostingDialog(const kelString& productKey);
    ~ProductCostingDialog() override = default;

    static const RecordScreenTable<ProductCostingDialog, ProductCosting>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void AddItem() override;
    void EditItem() override;
    void DeleteItem() override { DeleteSelected(); }

    kelGridMemory& costingGrid = rowsGrid;

private:
    // The three texts asked under the title; 1 on OK with a description.
    int32_t AskLine(const kelString& title, kelString& description, kelString& quantity, kelString& cost);
    void ShowLine(int64_t row, const ProductCosting& line);
    int32_t RemoveRow(const kelString& key) override;
    void Load();
};
