// The parts of a combo product ("Combo Items"): each part's product key and quantity, added through the
// product search, deleted from the list, and quantities typed into the grid. "Save" stores the list as
// the combo's parts (ProductComboItem::ReplaceForProduct, one transaction), so that the dialog shows
// them when it is opened again; Cancel with changes asks first.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonMenu.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDialog.h"

class ProductComboItemsDialog : public kelDialog {
public:
    ProductComboItemsDialog(const kelString& productKey, const kelString& productName);
    ~ProductComboItemsDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { Save(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;

    void AddItem();
    void DeleteItem();
    // 1 when the parts were stored and the dialog closed.
    int32_t Save();
    void Cancel();

    kelString productId;
    kelString productName;
    kelButtonMenu comboMenu;
    kelGridMemory comboGrid;
    kelButton saveButton;
    kelButton cancelButton;
    int32_t result = 0;

private:
    void Load();
    void AddPart(const kelString& partKey, const kelString& quantity);
    // A part added or deleted since the list was loaded (typed quantities the grid tracks itself).
    int32_t partsChanged = 0;
};
