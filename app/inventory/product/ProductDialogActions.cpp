#include "app/inventory/product/ProductDialog.h"

#include "app/inventory/product/ProductComboItemsDialog.h"
#include "app/inventory/product/ProductConsignmentDialog.h"
#include "app/inventory/product/ProductCostingDialog.h"
#include "app/inventory/product/ProductInventoryDialog.h"
#include "app/inventory/product/ProductPartsDialog.h"
#include "app/shell/search/ProductSearchDialog.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "core/App_Software.h"
#include "gui/controls/kelAskFunctions.h"
#include "records/Rebuilds.h"

void ProductDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    auto is = [source](const kelComponent& control) { return control.getId() == source; };
    if (is(saveButton)) {
        SaveProduct(0);
    } else if (is(saveAndCloseButton)) {
        SaveProduct(1);
    } else if (is(closeButton)) {
        CloseDialog();
    } else if (is(editButton)) {
        EditProduct();
    } else if (is(newButton)) {
        NewProduct();
    } else if (is(renameSkuButton)) {
        RenameSku();
    } else if (is(recalculateButton)) {
        RecalculateInventory();
    } else if (is(consignmentDetailButton)) {
        EditConsignment();
    } else if (is(productInventoryButton)) {
        OpenProductInventory();
    } else if (is(productPartsButton)) {
        OpenProductParts();
    } else if (is(comboItemsButton)) {
        OpenComboItems();
    } else if (is(costBreakdownButton)) {
        OpenCostBreakdown();
    } else if (is(serializedBox)) {
        ShowStockButton();
    } else if (is(isComboBox)) {
        comboItemsButton.setEnabled(isComboBox.isChecked() ? 1 : 0);
    } else if (is(picture)) {
        picture.repaint();
    } else if (is(categoryMenu)) {
        ChooseCategory();
    } else if (is(itemGrid)) {
        OpenItem(event.commandText);
    } else if (is(cancelItemButton)) {
        cardPanel.showCard(u"CategoryItems", 1);
    } else if (is(addCategoryButton)) {
        AddCategory();
    } else if (is(renameCategoryButton)) {
        RenameCategory();
    } else if (is(deleteCategoryButton)) {
        DeleteCategory();
    } else if (is(rearrangeCategoriesButton)) {
        RearrangeCategories();
    } else if (is(rearrangeItemsButton)) {
        RearrangeItems();
    } else if (is(newDepartmentButton)) {
        NewDepartment();
    }
}

int32_t ProductDialog::SaveProduct(int32_t closeAfter) {
    if (!CheckNumberFields(*this)) return 0;
    ReadForm();
    if (!RequiredFieldsValid(*this)) return 0;
    if (product.ProductCost < 0.01 &&
        askQuestion(u"You did not specify the product cost, by not setting its value, the profit report will not "
                    u"be able to calculate the profit correctly, would you like to enter the product cost now?",
                    u"Warning", askYesNo) == answeredYes)
        return 0;
    if (product.CommissionRate > 100) {
        showWarning(u"The Commission Rate cannot exceed 100%", kelString());
        return 0;
    }
    if (product.CommissionRate > 70 &&
        askQuestion(kelString(u"The Commission Rate seems to be fairly high, are you sure you want the commission "
                              u"rate that your employees receive to be at ") +
                        kelString(product.CommissionRate, 2) + u" Percent?",
                    u"Confirm Commission Rate", askYesNo) != answeredYes)
        return 0;
    kelString error;
    if (!product.Save(error)) {
        showError(error, kelString(u"Error saving the ") + productWord);
        return 0;
    }
    if (closeAfter) {
        result = 1;
        close();
        return 1;
    }
    // The fields stay as typed; what depends on the product being stored follows it, so that its SKU
    // now changes only through "Rename Sku" and its stock and parts can be entered at once.
    ShowKeyState();
    if (GetSoftware()->IsRestaurant()) {
        LoadCategoryItems(currentCategoryId);
        cardPanel.showCard(u"CategoryItems", 1);
    } else {
        showInformation(u"Successfully Saved!", kelString());
    }
    return 1;
}

void ProductDialog::CloseDialog() {
    result = 0;
    close();
}

void ProductDialog::EditProduct() {
    ProductSearchDialog picker;
    if (!LoadPickedRecord(picker, this, product)) return;
    ShowProduct();
}

void ProductDialog::NewProduct() {
    product.Reset();
    ShowProduct();
    if (GetSoftware()->IsRestaurant()) {
        categoryList.selectValue(currentCategoryId);
        cardPanel.showCard(u"ItemDetail", 1);
    }
}

void ProductDialog::RenameSku() {
    if (product.keluid.isEmpty()) return;
    kelString answer;
    int32_t hidden = 0;
    if (!askString(this, kelString(u"Rename SKU [") + product.Sku + u"] to:", answer, hidden, u"Rename SKU")) return;
    answer.trim();
    kelString error;
    if (!Product::ChangeSku(product.keluid, product.Sku, answer, error)) {
        showError(error, kelString());
        return;
    }
    skuField.setText(answer);
    product.Sku = answer;
}

void ProductDialog::RecalculateInventory() {
    if (product.keluid.isEmpty()) {
        showWarning(u"No product is currently selected", u"Nothing selected");
        return;
    }
    setCursor(4);
    RebuildProductInventory(product.keluid);
    ShowStoredInventory();
    setCursor(1);
}

void ProductDialog::ShowStoredInventory() {
    Product stored;
    if (product.keluid.isEmpty() || !stored.FindByKeluid(product.keluid)) return;
    product.CurrentInventory = stored.CurrentInventory;
    currentInventoryField.setText(WholeCountText(stored.CurrentInventory));
}

int32_t ProductDialog::HasStoredProduct(const char16_t* message, const char16_t* title, int32_t warning) {
    if (!product.keluid.isEmpty()) return 1;
    if (warning)
        showWarning(message, title);
    else
        showError(message, title);
    return 0;
}

void ProductDialog::EditConsignment() {
    if (!HasStoredProduct(u"You must select an existing product in order to edit the consignment",
                          u"No product is currently selected", 1))
        return;
    int32_t consigned = 0;
    if (EditProductConsignment(this, product.keluid, kelString(), consigned))
        consignmentBox.setChecked(consigned);
}

void ProductDialog::OpenProductInventory() {
    if (!HasStoredProduct(u"You must select an existing product before you can enter inventory", u"", 0)) return;
    ProductInventoryDialog dialog(product.keluid);
    dialog.doModal(this);
    ShowStoredInventory();
}

void ProductDialog::OpenProductParts() {
    if (!HasStoredProduct(u"You must select an existing product before you can enter/update skus", u"", 0)) return;
    ProductPartsDialog dialog(product.keluid);
    dialog.doModal(this);
}

void ProductDialog::OpenComboItems() {
    if (!HasStoredProduct(u"You must select a product first", u"", 0)) return;
    ProductComboItemsDialog dialog(product.keluid, product.Name);
    dialog.doModal(this);
}

void ProductDialog::OpenCostBreakdown() {
    if (!HasStoredProduct(u"You must select an existing product to specify costing information", u"", 0)) return;
    ProductCostingDialog dialog(product.keluid);
    dialog.doModal(this);
}
