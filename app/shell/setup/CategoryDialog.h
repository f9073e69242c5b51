// "Category Setup" for the categories of one type: stock categories ("STOCK") that group products and
// modifier categories ("MODIFIER"). Creates a category with its name, button colours and sort order,
// and in manage mode edits one and deletes one after moving its products to another category. The two
// static operations put the stock categories, or the products of one category, into a new order.
//
// Life: the cycle of a record screen (app/shell/setup/RecordScreen.h). An opener may preset the key
// and name to edit that category: every save loads it first. A save that closes hands back the saved
// key and name; one that keeps the screen open leaves it white on black for the next new category.
// Delete first moves the category's products to a replacement chosen in the picker; the move and the
// removal are one transaction. The static DeleteCategory runs that delete for an opener that shows
// its own list of categories (the product editor), its boxes over the opener.
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelColorChooserField.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextField.h"
#include "records/Category.h"

class CategoryDialog : public RecordScreenDialog<CategoryDialog> {
public:
    CategoryDialog(const kelString& categoryType, int32_t manageFlag);
    ~CategoryDialog() override = default;

    static const RecordScreenTable<CategoryDialog, Category>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;

    void SaveCategory(int32_t closing);
    void EditCategory();
    void DeleteCategory();
    void Cancel();
    // The delete of the category with the key, asked and reported over the owner without opening the
    // dialog. 1 when the category was removed (its products moved to the replacement chosen).
    static int32_t DeleteCategory(kelComponent* owner, const kelString& categoryKey);

    // 1 when at least one stock category's sort order was written.
    static int32_t RearrangeCategories(kelComponent* parent);
    // 1 when at least one product's sort order was written.
    static int32_t RearrangeCategoryItems(kelComponent* parent, const kelString& categoryKey);

    const Category& GetCategory() const { return category; }

    kelButton editButton;
    kelButton saveButton;
    kelButton saveAndCloseButton;
    kelButton closeButton;
    kelButton deleteButton;
    kelLabel nameLabel;
    kelLabel backgroundLabel;
    kelLabel textColorLabel;
    kelLabel sortLabel;
    kelColorChooserField backgroundChooser;
    kelColorChooserField textColorChooser;
    kelTextField nameField;
    kelMaskedField sortField;

    // Read by the opener after the run; the key and name may be preset before it.
    int32_t result = 0;
    kelString categoryKey;
    kelString categoryName;
    // While a step runs for another window (the static DeleteCategory): that window.
    kelComponent* actingFor = nullptr;

private:
    // The screen's own steps of the cycle (app/shell/setup/RecordScreen.h).
    int32_t LoadPresetCategory();
    void TakeSavedCategory(int32_t closing);
    void ShowNewColors();
    int32_t PickCategory(Category& picked);
    int32_t ChooseReplacement();
    int32_t RemoveCategory(const kelString& key);

    Category category;
    // The category that takes the products of the one deleted; empty when it had none.
    kelString replacementKey;
    int32_t manageFlag = 0;
    kelString categoryType;
};
