// "Product Modifier Setup": the restaurant's modifier categories at the left (added, renamed and
// deleted through the category setup of type "MODIFIER") and the shown category's modifiers as
// buttons, each opening its modifier (App_ModifierDetailDialog) to change or delete it, with "Add
// Modifier" for the category selected in the menu. Every change is stored by the dialog that makes
// it; the administration panel opens this one without arguments ("Product Modifiers").
//
// Life: constructed (count 0, no category shown) -> doModal: windowOpening lists the categories ->
// a category clicked: its modifiers shown, and it is the shown category until another is clicked |
// categories and modifiers added, renamed, changed, deleted -> "Close", Escape, the close box: close.
// Invariant: count is the number of buttons in the grid, all of the shown category; a category is
// deleted only while it shows none.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelButtonMenu.h"
#include "gui/platform/kelDialog.h"

class App_ModifierSetupDialog : public kelDialog {
public:
    App_ModifierSetupDialog() = default;
    ~App_ModifierSetupDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { dismiss(); }
    void cancelPressed() override { dismiss(); }
    void actionPerformed(const ActionEvent& event) override;

    void LoadCategories();
    void ShowCategory(const kelString& categoryKey, const kelString& categoryName);
    // 1 when the category setup saved one; its key and name.
    int32_t AddCategory(kelString& categoryKey, kelString& categoryName);
    // 1 when the category setup saved it; its new name.
    int32_t RenameCategory(const kelString& categoryKey, kelString& categoryName);
    // 1 when confirmed and removed.
    int32_t ConfirmDeleteCategory(const kelString& categoryKey);
    // 1 when the modifier dialog saved; the modifier's key (add only), name and price.
    int32_t AddModifier(const kelString& categoryKey, kelString& modifierKey, kelString& name, kelString& price);
    // 1 when saved; else 0 and whether the modifier was deleted.
    int32_t EditModifier(const kelString& categoryKey, const kelString& modifierKey, kelString& name,
                         kelString& price, int32_t& deleted);

    int32_t modifierCount = 0;
    kelString shownCategory;
    kelButtonMenu categoryMenu;
    kelButtonGrid modifierGrid;
    kelButton addCategoryButton;
    kelButton renameCategoryButton;
    kelButton deleteCategoryButton;
    kelButton addModifierButton;
    kelButton closeButton;

private:
    void AddCategoryItem(const kelString& key, const kelString& name);
    void AddModifierButton(const kelString& key, const kelString& name);
    // The category selected in the menu; 0 when none.
    int32_t SelectedCategory(kelString& key, kelString& name) const;
};
