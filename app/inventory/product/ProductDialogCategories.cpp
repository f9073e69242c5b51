#include "app/inventory/product/ProductDialog.h"

#include "app/inventory/product/ProductImages.h"
#include "app/shell/setup/CategoryDialog.h"
#include "app/shell/setup/DepartmentDialog.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/kelDrawable.h"
#include "records/Category.h"
#include "records/Department.h"
#include "records/RecordRecordset.h"

void ProductDialog::LoadCategories() {
    categoryMenu.setPaintEnabled(0);
    categoryList.setPaintEnabled(0);
    // The form's choice survives the reload (a category added while a product is being typed).
    const kelString chosen = categoryList.getSelectedValue();
    categoryMenu.removeAllItems();
    categoryList.removeAllItems();
    const ProductImages images;
    RecordRecordset recordset;
    if (recordset.AddFilter(u"CategoryType", u"=", u"STOCK") && recordset.AddFilter(u"isActive", u"<>", u"N") &&
        recordset.Open(Category::TableName(), u"SortOrder", 1)) {
        for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
            Category category;
            category.Load(recordset.Id());
            categoryMenu.addItem(images.Find(ProductImages::CategoryImageName(category.Name)), category.Name,
                                 category.keluid, 0, kelDrawable::getMenuButtonColor(),
                                 kelDrawable::getMenuButtonTextColor());
            categoryList.addItem(category.Name, category.keluid, 0);
        }
    }
    if (!currentCategoryId.isEmpty()) categoryMenu.selectItem(currentCategoryId);
    if (!chosen.isEmpty()) categoryList.selectValue(chosen);
    categoryMenu.setPaintEnabled(1);
    categoryList.setPaintEnabled(1);
}

void ProductDialog::LoadCategoryItems(const kelString& categoryKey) {
    itemGrid.setPaintEnabled(0);
    itemGrid.removeAllItems();
    itemsCategoryId = categoryKey;
    const ProductImages images;
    RecordRecordset recordset;
    if (recordset.AddFilter(u"CategoryID", u"=", categoryKey) &&
        recordset.Open(Product::TableName(), u"SortOrder", 1)) {
        for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
            Product item;
            item.Load(recordset.Id());
            // The grid keeps a picture only when its file is there.
            itemGrid.addItem(item.Name, item.keluid, images.Find(item.Picture), item.BackgroundColor,
                             item.ForegroundColor);
        }
    }
    itemGrid.setPaintEnabled(1);
}

void ProductDialog::LoadDepartments() {
    const kelString chosen = departmentList.getSelectedValue();
    departmentList.removeAllItems();
    RecordRecordset recordset;
    if (recordset.IsCreated() && recordset.Open(Department::TableName())) {
        for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
            Department department;
            department.Load(recordset.Id());
            departmentList.addItem(department.Name, department.keluid, 1);
        }
    }
    if (!chosen.isEmpty()) departmentList.selectValue(chosen);
}

void ProductDialog::ChooseCategory() {
    kelString key, caption;
    kelColor background, text;
    if (!categoryMenu.getSelectedItem(key, caption, background, text)) return;
    // The grid may have been emptied while its category stayed chosen (Rearrange Categories): the
    // same choice fills it again.
    if (key.equalsIgnoreCase(currentCategoryId) && !itemsCategoryId.isEmpty()) return;
    LoadCategoryItems(key);
    currentCategoryId = key;
}

void ProductDialog::OpenItem(const kelString& productKey) {
    if (productKey.isEmpty() || itemGrid.indexOfKey(productKey) < 0) return;
    Product item;
    if (!item.FindByKeluid(productKey)) return;
    product = item;
    ShowProduct();
    cardPanel.showCard(u"ItemDetail", 1);
}

void ProductDialog::AddCategory() {
    CategoryDialog dialog(u"STOCK", 0);
    dialog.doModal(this);
    LoadCategories();
}

void ProductDialog::RenameCategory() {
    if (currentCategoryId.isEmpty()) {
        showError(u"Please select the category you wish to rename.", u"No category is currently selected.");
        return;
    }
    Category category;
    if (!category.FindByKeluid(currentCategoryId)) {
        showError(u"Error retrieving the selected catgegory record.", kelString());
        return;
    }
    kelString name = category.Name;
    int32_t hidden = 0;
    if (!askString(this, u"Category New Name", name, hidden, kelString())) return;
    name.trim();
    if (name.equalsIgnoreCase(category.Name)) return;
    category.Name = name;
    kelString error;
    if (!category.Save(error)) {
        showError(error, kelString());
        return;
    }
    categoryMenu.setItemText(category.keluid, category.Name);
    categoryList.setItemText(category.Name, kelString(), category.keluid);
    categoryMenu.repaint();
    categoryList.repaint();
}

void ProductDialog::DeleteCategory() {
    if (currentCategoryId.isEmpty()) {
        showError(u"Please select the category you wish to delete.", u"No category is currently selected.");
        return;
    }
    const kelString deleted = currentCategoryId;
    if (!CategoryDialog::DeleteCategory(this, deleted)) return;
    currentCategoryId = kelString();
    itemsCategoryId = kelString();
    itemGrid.removeAllItems();
    // The delete moved the products to another category: the product on the form takes the category
    // it now has, so that a save does not write the deleted one back.
    if (product.CategoryID.equalsIgnoreCase(deleted)) {
        Product stored;
        product.CategoryID =
            !product.keluid.isEmpty() && stored.FindByKeluid(product.keluid) ? stored.CategoryID : kelString();
    }
    LoadCategories();
    if (categoryList.getSelectedIndex() < 0 && !product.CategoryID.isEmpty())
        categoryList.selectValue(product.CategoryID);
}

void ProductDialog::RearrangeCategories() {
    if (!CategoryDialog::RearrangeCategories(this)) return;
    LoadCategories();
    itemGrid.removeAllItems();
    itemsCategoryId = kelString();
}

void ProductDialog::RearrangeItems() {
    if (currentCategoryId.isEmpty()) {
        showWarning(u"Please select a category first", kelString());
        return;
    }
    if (CategoryDialog::RearrangeCategoryItems(this, currentCategoryId)) LoadCategoryItems(currentCategoryId);
}

void ProductDialog::NewDepartment() {
    DepartmentDialog dialog(0);
    dialog.doModal(this);
    LoadDepartments();
    if (dialog.result == 1 && !dialog.departmentKey.isEmpty()) departmentList.selectValue(dialog.departmentKey);
}
