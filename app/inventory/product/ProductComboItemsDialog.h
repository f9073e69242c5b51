// The parts of a combo product ("Combo Items"): each part's product key and quantity, added through the
// product search, deleted from the list, and quantities typed into the grid. "Save" stores the list as
// the combo's parts (ProductComboItem::ReplaceForProduct, one transaction), so that the dialog shows
// them when it is opened again; Cancel with changes asks first.
#pragma once

#include <cstdint>

#include "app/shell/setup/ListScreen.h"
#include "core/kelString.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonMenu.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDialog.h"
#include "records/ProductComboItem.h"

class ProductComboItemsDialog : public kelDialog {
public:
    ProductComboItemsDialog(const kelString& productKey, const kelString& productName);
    ~ProductComboItemsDialog() override = default;

    // The parts on the list engine (app/shell/setup/ListScreen.h): picked, and deleted after the
    // question, in the list only; Save stores them all.
    static const ListScreenTable<ProductComboItemsDialog, ProductComboItem>& ListTable();
    static const RecordScreenTable<ProductComboItemsDialog, ProductComboItem>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { Save(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;

    void AddItem() { AddOnList(*this); }
    void DeleteItem() { DeleteOnList(*this); }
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
    // The product search over the dialog; a picked product is a part of one.
    ListEntry PickPart(ProductComboItem& part, const ListRow& row);
    // 1 after the box for the combo itself.
    int32_t IsTheComboItself(const ProductComboItem& part);
    void AddPickedPart(const ProductComboItem& part);
    // A part leaves the list alone; the table follows at Save.
    int32_t KeepRemoval(const kelString& key);
    void DropPart(const ListRow& row);
    // A part added or deleted since the list was loaded (typed quantities the grid tracks itself).
    int32_t partsChanged = 0;
};
