#include "app/restaurant_salon/App_ModifierSetupDialog.h"

#include "app/restaurant_salon/App_ModifierDetailDialog.h"
#include "app/shell/setup/CategoryDialog.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelDrawable.h"
#include "records/Category.h"
#include "records/Modifier.h"
#include "records/RecordRecordset.h"

namespace {

constexpr const char16_t* modifierType = u"MODIFIER";

} // namespace

void App_ModifierSetupDialog::windowOpening(const WindowEvent&) {
    setSize(800, 500);
    setTitle(u"Product Modifier Setup");
    setCentered(1);
    setCancelOnEscape(1);
    const struct {
        kelButton* button;
        const char16_t* text;
        const char16_t* image;
    } buttons[] = {{&closeButton, u"Close", u"close.gif"},
                   {&addCategoryButton, u"Add Category", u"add.gif"},
                   {&renameCategoryButton, u"Rename Category", u"rename.gif"},
                   {&deleteCategoryButton, u"Delete Category", u"delete.gif"},
                   {&addModifierButton, u"Add Modifier", u"add.gif"}};
    for (const auto& b : buttons) {
        b.button->setText(b.text);
        b.button->setImage(kelStandardDialog::imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {150, 10, kelTablePanel::stretch, 10, 140})
        pane->addColumn(w, -1);
    for (int32_t h : {30, 5, 30, 5, kelTablePanel::stretch, 5, 30, 5, 30, 5, 30})
        pane->addRow(h, -1);
    pane->add(&categoryMenu, 0, 0, 1, 5);
    pane->add(&addCategoryButton, 0, 6, 1, 1);
    pane->add(&renameCategoryButton, 0, 8, 1, 1);
    pane->add(&deleteCategoryButton, 0, 10, 1, 1);
    pane->add(&modifierGrid, 2, 0, 1, 11);
    pane->add(&addModifierButton, 4, 0, 1, 1);
    pane->add(&closeButton, 4, 10, 1, 1);

    // The menu draws no caption of its own; "Modifier Category" is what its items are.
    categoryMenu.setSelectable(1);
    modifierGrid.setTitle(u"Modifiers");
    modifierGrid.setColumns(2);
    modifierGrid.setRows(8);
    categoryMenu.setActionHandler(this);
    modifierGrid.setActionHandler(this);
    modifierCount = 0;
    LoadCategories();
}

void App_ModifierSetupDialog::AddCategoryItem(const kelString& key, const kelString& name) {
    categoryMenu.addItem(kelString(), name, key, 0, kelDrawable::getMenuButtonColor(),
                         kelDrawable::getMenuButtonTextColor());
}

void App_ModifierSetupDialog::AddModifierButton(const kelString& key, const kelString& name) {
    modifierGrid.addItem(name, key, kelString(), kelDrawable::getMenuButtonColor(),
                         kelDrawable::getMenuButtonTextColor());
}

void App_ModifierSetupDialog::LoadCategories() {
    categoryMenu.removeAllItems();
    RecordRecordset recordset;
    if (!recordset.AddFilter(u"CategoryType", u"=", modifierType) || !recordset.Open(Category::TableName())) return;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        kelString key, name;
        recordset.GetValue(u"keluid", key);
        recordset.GetValue(u"Name", name);
        AddCategoryItem(key, name);
    }
}

void App_ModifierSetupDialog::ShowCategory(const kelString& categoryKey, const kelString& categoryName) {
    modifierGrid.removeAllItems();
    modifierGrid.setTitle(categoryName);
    modifierCount = 0;
    shownCategory = categoryKey;
    RecordRecordset recordset;
    if (!recordset.AddFilter(u"CategoryID", u"=", categoryKey) || !recordset.Open(Modifier::TableName())) return;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        kelString key, name;
        recordset.GetValue(u"keluid", key);
        recordset.GetValue(u"Name", name);
        AddModifierButton(key, name);
        ++modifierCount;
    }
}

int32_t App_ModifierSetupDialog::AddCategory(kelString& categoryKey, kelString& categoryName) {
    CategoryDialog setup(modifierType, 0);
    setup.doModal(this);
    if (setup.result != 1) return 0;
    categoryKey = setup.categoryKey;
    categoryName = setup.categoryName;
    return 1;
}

int32_t App_ModifierSetupDialog::RenameCategory(const kelString& categoryKey, kelString& categoryName) {
    CategoryDialog setup(modifierType, 0);
    setup.categoryKey = categoryKey;
    setup.categoryName = categoryName;
    setup.doModal(this);
    if (setup.result != 1) return 0;
    categoryName = setup.categoryName;
    return 1;
}

int32_t App_ModifierSetupDialog::ConfirmDeleteCategory(const kelString& categoryKey) {
    if (askQuestion(u"Are you sure you want to delete the selected category?", u"Confirm deletion", askYesNo) !=
        answeredYes)
        return 0;
    return Category::Remove(categoryKey);
}

int32_t App_ModifierSetupDialog::AddModifier(const kelString& categoryKey, kelString& modifierKey, kelString& name,
                                             kelString& price) {
    App_ModifierDetailDialog detail(categoryKey, kelString());
    detail.doModal(this);
    if (detail.result != 1) return 0;
    modifierKey = detail.GetKeluid();
    name = detail.GetName();
    price = detail.GetPrice();
    return 1;
}

int32_t App_ModifierSetupDialog::EditModifier(const kelString& categoryKey, const kelString& modifierKey,
                                              kelString& name, kelString& price, int32_t& deleted) {
    App_ModifierDetailDialog detail(categoryKey, modifierKey);
    detail.doModal(this);
    deleted = detail.deleted;
    if (detail.result != 1) return 0;
    name = detail.GetName();
    price = detail.GetPrice();
    return 1;
}

int32_t App_ModifierSetupDialog::SelectedCategory(kelString& key, kelString& name) const {
    kelColor background, text;
    return categoryMenu.getSelectedItem(key, name, background, text);
}

void App_ModifierSetupDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    kelString key, name, price;
    if (source == closeButton.getId()) {
        dismiss();
    } else if (source == addCategoryButton.getId()) {
        if (AddCategory(key, name)) AddCategoryItem(key, name);
    } else if (source == renameCategoryButton.getId()) {
        if (SelectedCategory(key, name) && RenameCategory(key, name)) categoryMenu.setItemText(key, name);
    } else if (source == deleteCategoryButton.getId()) {
        if (modifierCount > 0) {
            showError(u"Selected category contains modifiers, to delete a category, you must first delete all the "
                      u"modifiers belonging to the category.",
                      u"you can only delete categories that have no modifiers");
            return;
        }
        if (ConfirmDeleteCategory(shownCategory)) LoadCategories();
    } else if (source == addModifierButton.getId()) {
        if (!SelectedCategory(key, name)) {
            showWarning(u"You must first select a category to add the modifier to", u"No category selected");
            return;
        }
        kelString modifierKey;
        if (!AddModifier(key, modifierKey, name, price)) return;
        AddModifierButton(modifierKey, name);
        ++modifierCount;
    } else if (source == modifierGrid.getId()) {
        kelString categoryName;
        if (!SelectedCategory(key, categoryName)) return;
        const kelString modifierKey = event.commandText;
        int32_t deleted = 0;
        if (EditModifier(key, modifierKey, name, price, deleted)) {
            modifierGrid.setItem(modifierKey, name, kelString(), kelDrawable::getMenuButtonColor(),
                                 kelDrawable::getMenuButtonTextColor());
        } else if (deleted) {
            modifierGrid.removeItem(modifierKey);
            --modifierCount;
        }
    } else if (source == categoryMenu.getId()) {
        if (SelectedCategory(key, name)) ShowCategory(key, name);
    }
}
