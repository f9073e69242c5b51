/*
 * Runs a category screen on the shared record cycle: the save, edit, delete and cancel methods
 * hand the dialog to that cycle, and ScreenTable tells it which fields to bind and which private
 * steps to call back. The steps share the category record and the preset key and name. A delete
 * needs two of them in order, since ChooseReplacement leaves in replacementKey the category to
 * which RemoveCategory then moves the products. The two rearranging functions stand apart: they
 * list rows by SortOrder, let the user reorder them and write back places counted from 1.
 */
#include "app/shell/setup/CategoryDialog.h"

#include <vector>

#include "app/shell/search/CategorySearchDialog.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "core/App_Software.h"
#include "db/IDatabase.h"
#include "db/SqlStatement.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelRearrangerDialog.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelMessageBox.h"
#include "records/Product.h"
#include "records/RecordOperations.h"
#include "records/RecordRecordset.h"
#include "records/RecordTransaction.h"

CategoryDialog::CategoryDialog(const kelString& type, int32_t manage)
    : manageFlag(manage), categoryType(type) {
    PrepareRecordSetupButtons(this, manageFlag, editButton, u"Edit Category", saveButton, saveAndCloseButton,
                              closeButton, deleteButton);
    CaptionFieldLabels<CategoryDialog>({&nameLabel, &backgroundLabel, &textColorLabel, &sortLabel});
}

void CategoryDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Category Setup");
    setSize(500, 250);
    setCentered(1);
    result = 0;
    kelTablePanel* pane = getContentPane();
    // The row variable holds the next free pane row from here on; each helper returns it moved
    // past what it added, so rows can be left out without renumbering the rest.
    int32_t row = LayOutSetupTop(pane, manageFlag, editButton, deleteButton);
    row = AddCaptionedRow(pane, row, &nameLabel, &nameField, 4);
    // Only the restaurant's buttons show the colours; the other editions store them all the same.
    if (GetSoftware()->IsRestaurant()) {
        row = AddCaptionedRow(pane, row, &backgroundLabel, &backgroundChooser, 1);
        row = AddCaptionedRow(pane, row, &textColorLabel, &textColorChooser, 1);
    }
    row = AddCaptionedRow(pane, row, &sortLabel, &sortField, 1);
    pane->addRow(20, -1);
    pane->addRow(30, -1);
    row += 2;
    // The spacer takes the old row and the buttons the one after it. If the sort order leaves row
    // at 6, the spacer is row 6, the buttons are row 7 and the height becomes (7 + 5) * 25 = 300.
    const int32_t buttonRow = row - 1;
    LayOutSetupButtons(pane, buttonRow, manageFlag, saveAndCloseButton, saveButton, closeButton);
    setSize(500, (buttonRow + 5) * 25);

    nameField.setMaxLength(80);
    // A preset name is cut to the 80 characters the field accepts.
    nameField.setText(categoryName.left(80));
    backgroundChooser.setColor(kelDrawable::getMenuButtonColor());
    textColorChooser.setColor(kelDrawable::getMenuButtonTextColor());
    sortField.setDecimalPlaces(0);
    deleteButton.setEnabled(0);
}

const RecordScreenTable<CategoryDialog, Category>& CategoryDialog::ScreenTable() {
    using enum FieldKind;
    using D = CategoryDialog;
    // The entries are pointers to members, not to one dialog's fields, so this single static table
    // serves every instance, including the one that the static DeleteCategory builds without
    // opening it.
    static const RecordScreenTable<D, Category> table{
        .fields = {{u"Category Name:", &D::nameField, &Category::Name, Text},
                   {u"Background Color:", &D::backgroundChooser, &Category::BackgroundColor, Color},
                   {u"Text Color:", &D::textColorChooser, &Category::ForegroundColor, Color},
                   {u"Sort Order:", &D::sortField, &Category::SortOrder, WholeNumber}},
        .record = &D::category,
        .saveErrorTitle = u"Error saving category",
        .deleteQuestion = u"Are you sure you want to permanently delete this category?",
        .prepareSave = &D::LoadPresetCategory,
        .recordSaved = &D::TakeSavedCategory,
        .newRecordShown = &D::ShowNewColors,
        .pickRecord = &D::PickCategory,
        .prepareDelete = &D::ChooseReplacement,
        .removeRecord = &D::RemoveCategory,
    };
    return table;
}

void CategoryDialog::SaveCategory(int32_t closing) {
    SaveOnScreen(*this, closing);
}

void CategoryDialog::EditCategory() {
    EditOnScreen(*this);
}

void CategoryDialog::DeleteCategory() {
    DeleteOnScreen(*this);
}

int32_t CategoryDialog::DeleteCategory(kelComponent* owner, const kelString& key) {
    CategoryDialog deleting(u"STOCK", 1);
    // The boxes need a window to appear over, and this dialog is never shown; without an owner the
    // main window stands in.
    deleting.actingFor = owner != nullptr ? owner : getApplication().getMainWindow();
    if (key.isEmpty() || !deleting.category.FindByKeluid(key)) return 0;
    // The type passed to the constructor was only a start. The record's own type replaces it, so
    // that ChooseReplacement offers categories of the same kind, modifier categories for a
    // modifier category.
    deleting.categoryType = deleting.category.CategoryType;
    return DeleteOnScreen(deleting);
}

void CategoryDialog::Cancel() {
    CloseScreen(*this);
}

int32_t CategoryDialog::LoadPresetCategory() {
    // With a preset key the stored row is loaded before the save, so the save updates that row
    // instead of adding another. If the row can't be found the step reports it and returns 0.
    if (!categoryKey.isEmpty() && !category.FindByKeluid(categoryKey)) {
        showError(u"Error updating existing category", kelString());
        return 0;
    }
    category.CategoryType = categoryType;
    return 1;
}

void CategoryDialog::TakeSavedCategory(int32_t closing) {
    // The key is taken only on closing. Were it kept while the screen stays open for another new
    // category, LoadPresetCategory would load the category just saved at the next save and
    // overwrite it.
    if (!closing) return;
    categoryName = category.Name;
    categoryKey = category.keluid;
}

// Later new categories start with a white background and black text, unlike the menu button
// colours that windowOpening puts in the choosers.
void CategoryDialog::ShowNewColors() {
    backgroundChooser.setColor(kelColor(255, 255, 255));
    textColorChooser.setColor(kelColor(0, 0, 0));
}

int32_t CategoryDialog::PickCategory(Category& picked) {
    CategorySearchDialog picker(categoryType);
    return LoadPickedRecord(picker, this, picked);
}

int32_t CategoryDialog::ChooseReplacement() {
    // Cleared first so that a choice made for an earlier delete can't move the products of this
    // one.
    replacementKey = kelString();
    bool hasProducts = false;
    {
        // The recordset lives in its own block and is gone before the warning and the picker wait
        // for the user.
        RecordRecordset products;
        hasProducts = products.AddFilter(u"CategoryID", u"=", category.keluid) &&
                      products.Open(Product::TableName()) && products.MoveFirst();
    }
    if (!hasProducts) return 1;
    kelComponent& boxes = ScreenBoxOwner(*this);
    boxes.showWarning(
        u"There are one or more products in the system which are associated with this category, please "
        u"click OK to select another category that you wish to associate these products with before "
        u"this category is permanently deleted",
        kelString());
    CategorySearchDialog picker(categoryType);
    picker.doModal(&boxes);
    kelString replacement, display;
    // Leaving the picker without a choice returns 0 with replacementKey still empty, as does
    // choosing the category being deleted; its products would otherwise keep pointing at the
    // removed row.
    if (!picker.GetSelection(replacement, display) || replacement.isEmpty()) return 0;
    if (replacement.compareTo(category.keluid) == 0) {
        boxes.showError(u"The category you selected is the same as the category you are attempting to delete",
                        u"Error");
        return 0;
    }
    replacementKey = replacement;
    return 1;
}

int32_t CategoryDialog::RemoveCategory(const kelString& key) {
    // The products move and the category goes together, or neither: a category removed without its
    // products moved would leave them pointing at nothing.
    RecordTransaction transaction;
    if (!transaction.IsBegun()) return 0;
    // An empty replacement means that ChooseReplacement found no products to move. With key 7 and
    // replacement 12, each product whose CategoryID is 7 gets 12.
    if (!replacementKey.isEmpty()) {
        SqlStatement update(kelString(u"UPDATE ") + Product::TableName() + u" SET CategoryID = ");
        update.appendText(replacementKey).append(u" WHERE CategoryID = ").appendText(key);
        if (!ExecuteRecordStatement(update)) {
            ScreenBoxOwner(*this).showError(
                u"An error occurred while updating the products with the replacement category", kelString());
            return 0;
        }
    }
    // The commit is tried only after the removal succeeded, and 1 needs both; on the other paths
    // the transaction goes out of scope uncommitted.
    return Category::Remove(key) && transaction.Commit() ? 1 : 0;
}

int32_t CategoryDialog::RearrangeCategories(kelComponent* parent) {
    kelRearrangerDialog rearranger;
    rearranger.setCaption(u"Rearrange Categories");
    std::vector<kelString> keys;
    {
        RecordRecordset recordset;
        if (recordset.AddFilter(u"CategoryType", u"=", u"STOCK") &&
            recordset.Open(Category::TableName(), u"SortOrder", 1)) {
            for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
                Category row;
                row.Load(recordset.Id());
                rearranger.addItem(row.Name, row.keluid);
                keys.push_back(row.keluid);
            }
        }
    }
    rearranger.doModal(parent != nullptr ? parent : getApplication().getMainWindow());
    // Closing the list without accepting it writes nothing.
    if (!rearranger.isAccepted()) return 0;
    std::vector<kelProperty> items;
    rearranger.getItems(items);
    // The rows as they were listed, each given its new place; saving changes the order they are read
    // in, so the keys were taken first.
    int32_t written = 0;
    for (const kelString& key : keys) {
        Category row;
        if (!row.FindByKeluid(key)) continue;
        // Each item's name holds the key given to addItem, not the text shown. If A, B, C come
        // back as C, A, B, then A is found at i = 1 and gets 2, B gets 3 and C gets 1. A key
        // missing from the items keeps its old place.
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].name.compareTo(key) != 0) continue;
            row.SortOrder = static_cast<int32_t>(i + 1);
            kelString error;
            if (row.Save(error)) written = 1;
            break;
        }
    }
    return written;
}

int32_t CategoryDialog::RearrangeCategoryItems(kelComponent* parent, const kelString& categoryKey) {
    kelRearrangerDialog rearranger;
    rearranger.setCaption(u"Rearrange Category Items");
    {
        RecordRecordset recordset;
        bool opened = recordset.IsCreated() != 0;
        // A key whose number isn't above zero adds no category filter, so the list then runs
        // across categories.
        if (opened && categoryKey.toInt64() > 0)
            opened = recordset.AddFilter(u"CategoryID", u"=", categoryKey) != 0;
        opened = opened && recordset.Open(Product::TableName(), u"SortOrder", 1);
        if (!opened) {
            kelString error;
            if (IDatabase* database = GetDatabase()) database->GetLastError(error);
            showErrorMessage(parent, error, u"Error in CategoryDialog::RearrangeCategoryItems");
            return 0;
        }
        for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
            kelString key, name;
            recordset.GetValue(u"keluid", key);
            recordset.GetValue(u"Name", name);
            rearranger.addItem(name, key);
        }
    }
    // The listing recordset has been closed by now, so it isn't held open while the user moves the
    // items about.
    rearranger.doModal(parent != nullptr ? parent : getApplication().getMainWindow());
    if (!rearranger.isAccepted()) return 0;
    std::vector<kelProperty> items;
    rearranger.getItems(items);
    // Each product's row is written through a recordset of its own: a new sort order moves the row
    // within a recordset ordered by it.
    int32_t written = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        RecordRecordset row;
        // A product that can no longer be found is passed over and the rest are still written; its
        // number stays unused, so the places may have a gap.
        if (!row.AddFilter(u"keluid", u"=", items[i].name) || !row.Open(Product::TableName()) ||
            !row.MoveFirst())
            continue;
        kelString key, number;
        if (row.SetValue(u"SortOrder", kelString(static_cast<int32_t>(i + 1))) && row.Update(key, number))
            written = 1;
    }
    return written;
}
