/*
 * Maintains the modifier categories and the modifiers in each of them. Button presses go to the
 * shared list screen code, which calls back through the two tables here: one for the categories in
 * the menu, one for the modifiers in the grid. The callbacks open the entry dialogs and then bring
 * the menu or the grid up to date. Two things must stay in step with the grid: shownCategory,
 * which names the category to delete, and modifierCount, which blocks that deletion while
 * modifiers remain.
 */
#include "app/restaurant_salon/App_ModifierSetupDialog.h"

#include "app/restaurant_salon/App_ModifierDetailDialog.h"
#include "app/shell/setup/CategoryDialog.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelDrawable.h"
#include "records/RecordRecordset.h"

namespace {

// Used both as the filter when the menu is loaded and as the type given to CategoryDialog. The two
// must agree, or a category added here would be missing at the next load.
constexpr const char16_t* modifierType = u"MODIFIER";

} // namespace

const ListScreenTable<App_ModifierSetupDialog, Category>& App_ModifierSetupDialog::CategoryList() {
    using D = App_ModifierSetupDialog;
    // The categories are menu items, known by their key, so there is no key column. The entry
    // dialog does the storing, and the row callbacks only change what is shown.
    static const ListScreenTable<D, Category> table{
        .keyColumn = nullptr,
        .entryStores = true,
        .mayChange = &D::MayChangeCategory,
        .loadRecord = &D::CategoryOfRow,
        .enterRecord = &D::EnterCategory,
        .selectedRow = &D::SelectedCategoryRow,
        .rowAdded = &D::ShowAddedCategory,
        .rowShown = &D::ShowRenamedCategory,
        .rowRemoved = &D::CategoryRemoved,
    };
    return table;
}

const ListScreenTable<App_ModifierSetupDialog, Modifier>& App_ModifierSetupDialog::ModifierList() {
    using D = App_ModifierSetupDialog;
    // There is no selectedRow here: a modifier is changed by pressing its button, and that press
    // already names the row.
    static const ListScreenTable<D, Modifier> table{
        .keyColumn = nullptr,
        .entryStores = true,
        .mayChange = &D::MayChangeModifier,
        .loadRecord = &D::ModifierOfRow,
        .enterRecord = &D::EnterModifier,
        .rowAdded = &D::ShowAddedModifier,
        .rowShown = &D::ShowChangedModifier,
        .rowRemoved = &D::ModifierRemoved,
    };
    return table;
}

const RecordScreenTable<App_ModifierSetupDialog, Category>& App_ModifierSetupDialog::ScreenTable() {
    // Holds only the texts for deleting a category. It lists no fields, because names are entered
    // in CategoryDialog and not on this screen.
    static const RecordScreenTable<App_ModifierSetupDialog, Category> table{
        .deleteQuestion = u"Are you sure you want to delete the selected category?",
        .deleteTitle = u"Confirm deletion",
    };
    return table;
}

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
    // Stands until the first category is clicked; ShowCategory then puts the category's name in
    // its place.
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

// Rebuilds the menu from the database and so drops its selection. The grid is not touched.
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

// Empties the grid, resets the count and notes the category before it reads, so that the three
// agree even when the read fails. The count then rises with each button added: a category with
// three modifiers ends at 3.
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

// The key and the name are written only after a save; otherwise the caller's values stay as they
// were.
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
    // The key and the present name are set before the dialog runs, so that it opens on this
    // category. Only the name is read back, since a rename keeps the key.
    setup.categoryKey = categoryKey;
    setup.categoryName = categoryName;
    setup.doModal(this);
    if (setup.result != 1) return 0;
    categoryName = setup.categoryName;
    return 1;
}

// The row is known by its key alone; -1 stands in for a position, as the menu has no row numbers.
// Whether the deletion may go ahead is decided in MayChangeCategory.
int32_t App_ModifierSetupDialog::ConfirmDeleteCategory(const kelString& categoryKey) {
    // The shown category, which the menu's selection need not be.
    return DeleteListRow(*this, CategoryList(), ListRow{-1, categoryKey});
}

int32_t App_ModifierSetupDialog::AddModifier(const kelString& categoryKey, kelString& modifierKey, kelString& name,
                                             kelString& price) {
    // The empty key makes the detail dialog create a new modifier. It saves the modifier itself,
    // so its key can be read from it afterwards.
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
    // Handed over before the result is tested, because a deletion also ends with result 0 and
    // would otherwise look like a cancel.
    deleted = detail.deleted;
    if (detail.result != 1) return 0;
    name = detail.GetName();
    price = detail.GetPrice();
    return 1;
}

// Gives 0 when no category is selected. The colours are read only because the menu's call returns
// them as well.
int32_t App_ModifierSetupDialog::SelectedCategory(kelString& key, kelString& name) const {
    kelColor background, text;
    return categoryMenu.getSelectedItem(key, name, background, text);
}

// Makes the menu's selection the row to work on, which is how Rename finds its category.
int32_t App_ModifierSetupDialog::SelectedCategoryRow(ListRow& row) {
    kelString name;
    return SelectedCategory(row.key, name);
}

// Takes the key and the name from the menu rather than the database, which is all that a rename
// needs. The row passed in is not used.
int32_t App_ModifierSetupDialog::CategoryOfRow(const ListRow&, Category& category) {
    return SelectedCategory(category.keluid, category.Name);
}

// An empty row key means a new category. For a rename, the record comes in with the old name from
// CategoryOfRow and leaves with the new one, which ShowRenamedCategory then shows.
ListEntry App_ModifierSetupDialog::EnterCategory(Category& category, const ListRow& row) {
    const int32_t saved = row.key.isEmpty() ? AddCategory(category.keluid, category.Name)
                                            : RenameCategory(category.keluid, category.Name);
    return saved ? ListEntry::Entered : ListEntry::Dropped;
}

// Only a deletion can be refused here. The count belongs to the category in the grid, and
// ConfirmDeleteCategory passes that same category, so the two fit together. With two modifiers
// shown the deletion is refused; after both are removed the count is 0 and it may go on.
int32_t App_ModifierSetupDialog::MayChangeCategory(ListAction action, const ListRow&) {
    if (action != ListAction::Delete || modifierCount == 0) return 1;
    showError(u"Selected category contains modifiers, to delete a category, you must first delete all the modifiers "
              u"belonging to the category.",
              u"you can only delete categories that have no modifiers");
    return 0;
}

// An added category is not selected, and the grid stays as it is.
void App_ModifierSetupDialog::ShowAddedCategory(const Category& category) {
    AddCategoryItem(category.keluid, category.Name);
}

// The grid's title keeps the old name until the category is clicked again.
void App_ModifierSetupDialog::ShowRenamedCategory(const ListRow&, const Category& category) {
    categoryMenu.setItemText(category.keluid, category.Name);
}

// The menu then has no selection; the grid and the shown category stay as they are.
void App_ModifierSetupDialog::CategoryRemoved(const ListRow&) {
    LoadCategories();
}

// Adding or changing a modifier needs a selected category, because EnterModifier hands its key to
// the detail dialog. Only Add explains the refusal with a box; other actions stop silently.
int32_t App_ModifierSetupDialog::MayChangeModifier(ListAction action, const ListRow&) {
    kelString key, name;
    if (SelectedCategory(key, name)) return 1;
    if (action == ListAction::Add)
        showWarning(u"You must first select a category to add the modifier to", u"No category selected");
    return 0;
}

// The key is enough, as the detail dialog reads the stored modifier itself.
int32_t App_ModifierSetupDialog::ModifierOfRow(const ListRow& row, Modifier& modifier) {
    modifier.keluid = row.key;
    return 1;
}

// Turns the detail dialog's two flags into one outcome. OK gives result 1 and so Entered; Delete
// gives result 0 with deleted 1, so Removed; Cancel leaves both at 0, so Dropped. The price is
// fetched but not used, since the buttons show only names.
ListEntry App_ModifierSetupDialog::EnterModifier(Modifier& modifier, const ListRow& row) {
    kelString categoryKey, categoryName, price;
    SelectedCategory(categoryKey, categoryName);
    if (row.key.isEmpty())
        return AddModifier(categoryKey, modifier.keluid, modifier.Name, price) ? ListEntry::Entered
                                                                              : ListEntry::Dropped;
    int32_t deleted = 0;
    if (EditModifier(categoryKey, row.key, modifier.Name, price, deleted)) return ListEntry::Entered;
    return deleted ? ListEntry::Removed : ListEntry::Dropped;
}

// The count rises together with the button, so that a later attempt to delete the category sees
// the new modifier.
void App_ModifierSetupDialog::ShowAddedModifier(const Modifier& modifier) {
    AddModifierButton(modifier.keluid, modifier.Name);
    ++modifierCount;
}

// Sets the whole button again under its old key, so the empty image and the colours have to be
// passed along with the new name.
void App_ModifierSetupDialog::ShowChangedModifier(const ListRow& row, const Modifier& modifier) {
    modifierGrid.setItem(row.key, modifier.Name, kelString(), kelDrawable::getMenuButtonColor(),
                         kelDrawable::getMenuButtonTextColor());
}

// The button and the count go down together; once the count reaches 0, the shown category can be
// deleted.
void App_ModifierSetupDialog::ModifierRemoved(const ListRow& row) {
    modifierGrid.removeItem(row.key);
    --modifierCount;
}

// Tells the controls apart by their id. Add and Rename leave the choice of row to the list code,
// while Delete and a modifier press name the key themselves.
void App_ModifierSetupDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == closeButton.getId()) {
        dismiss();
    } else if (source == addCategoryButton.getId()) {
        AddOnList(*this, CategoryList());
    } else if (source == renameCategoryButton.getId()) {
        EditOnList(*this, CategoryList());
    } else if (source == deleteCategoryButton.getId()) {
        ConfirmDeleteCategory(shownCategory);
    } else if (source == addModifierButton.getId()) {
        AddOnList(*this, ModifierList());
    } else if (source == modifierGrid.getId()) {
        // The pressed button is the modifier to change.
        EditListRow(*this, ModifierList(), ListRow{modifierGrid.indexOfKey(event.commandText), event.commandText});
    } else if (source == categoryMenu.getId()) {
        // The clicked category is read back from the menu's selection, and with no selection the
        // grid stays as it is.
        kelString key, name;
        if (SelectedCategory(key, name)) ShowCategory(key, name);
    }
}
