// "Category Setup" for the categories of one type: stock categories ("STOCK") that group products and
// modifier categories ("MODIFIER"). Creates a category with its name, button colours and sort order,
// and in manage mode edits one and deletes one after moving its products to another category. The two
// static operations put the stock categories, or the products of one category, into a new order.
//
// Life: constructed (type, manage flag; an opener may preset the key and name to edit that one) ->
// doModal -> Save keeps it open ready for the next new category; Save and Close (Enter) closes with
// result 1 and the saved key and name; a refused save keeps the fields | Edit Category loads a picked
// one and enables Delete | Delete (with a replacement for its products) | Close: result 0.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelColorChooserField.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"
#include "records/Category.h"

class kelWindow;

class CategoryDialog : public kelDialog {
public:
    CategoryDialog(const kelString& categoryType, int32_t manageFlag);
    ~CategoryDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { SaveCategory(1); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;

    void SaveCategory(int32_t closing);
    void EditCategory();
    void DeleteCategory();
    void Cancel();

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

private:
    void ShowCategory();
    void ClearFields();

    Category category;
    int32_t manageFlag = 0;
    kelString categoryType;
};
