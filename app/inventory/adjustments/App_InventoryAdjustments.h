// The inventory adjustments of one product: a note that they count toward the stock, the command menu
// (choose the product, add, edit, delete) and the grid of the product's adjustments, newest first.
// Each add, edit and delete writes the adjustment row at once and lists again; the stock itself
// follows when it is rebuilt. App_InventoryAdjustmentsDialog hosts it.
//
// Life: constructed (no product: the caption "PRODUCT ADJUSTMENT HISTORY", no rows, add, edit and
// delete disabled) -> "Select Product" with a choice: that product's adjustments, the items enabled
// -> add | edit (the editor becomes who entered it) | delete -> listed again.
#pragma once

#include <cstdint>

#include "gui/controls/kelButtonMenu.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelActionHandler.h"

class InventoryAdjustment;

class App_InventoryAdjustments : public kelTablePanel, public kelActionHandler {
public:
    enum Command : int32_t {
        selectProductCommand = 1000,
        addCommand = 1001,
        editCommand = 1002,
        deleteCommand = 1003,
    };

    App_InventoryAdjustments();
    ~App_InventoryAdjustments() override = default;

    void CreateControls();
    void BuildLayout();
    void SetItemsEnabled(int32_t flag);
    void LoadAdjustments();
    void actionPerformed(const ActionEvent& event) override;

    void SelectProduct();
    void AddAdjustment();
    void EditAdjustment();
    void DeleteAdjustment();

    kelString selectedProductId;
    kelString selectedProductName;
    kelLabel noteLabel;
    kelButtonMenu commandMenu;
    kelGridDatabase adjustmentGrid;

private:
    // The reason and quantity asked, then stored into the adjustment with the logged-in user as who
    // entered it; 1 when the user accepted.
    int32_t AskAdjustment(InventoryAdjustment& adjustment);
};
