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

#include "app/shell/setup/ListScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelButtonMenu.h"
#include "gui/platform/kelDialog.h"
#include "records/Category.h"
#include "records/Modifier.h"

class App_ModifierSetupDialog : public kelDialog {
public:
    App_ModifierSetupDialog() = default;
    ~App_ModifierSetupDialog() override = default;

    // Its two lists on the list engine (app/shell/setup/ListScreen.h): the menu's categories and the
    // shown category's modifier buttons, whose entry dialogs store (and, for a modifier, delete)
    // what they change; the category deletion's question.
    static const ListScreenTable<App_ModifierSetupDialog, Category>& CategoryList();
    static const ListScreenTable<App_ModifierSetupDialog, Modifier>& ModifierList();
    static const RecordScreenTable<App_ModifierSetupDialog, Category>& ScreenTable();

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
    // 1 when confirmed and removed (the menu is then read again); a category that shows modifiers
    // is refused with a box.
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

    // The category list's steps: the menu's selection, its item as the record, the category setup,
    // and the menu following a change.
    int32_t SelectedCategoryRow(ListRow& row);
    int32_t CategoryOfRow(const ListRow& row, Category& category);
    ListEntry EnterCategory(Category& category, const ListRow& row);
    int32_t MayChangeCategory(ListAction action, const ListRow& row);
    void ShowAddedCategory(const Category& category);
    void ShowRenamedCategory(const ListRow& row, const Category& category);
    void CategoryRemoved(const ListRow& row);
    // The modifier list's: a category must be selected, the button as the record, the modifier
    // dialog, and the buttons and the count following a change.
    int32_t MayChangeModifier(ListAction action, const ListRow& row);
    int32_t ModifierOfRow(const ListRow& row, Modifier& modifier);
    ListEntry EnterModifier(Modifier& modifier, const ListRow& row);
    void ShowAddedModifier(const Modifier& modifier);
    void ShowChangedModifier(const ListRow& row, const Modifier& modifier);
    void ModifierRemoved(const ListRow& row);
};
