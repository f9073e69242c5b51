// The catalogue's setup screen ("Product Setup", "Item Setup" in the restaurant edition): the category
// menu with its buttons on the left, the form of one product (a service or a rental item) in the form
// of the edition, the restaurant's item grid, and the sub-dialogs of a saved product (received stock,
// serial numbers, combo parts, cost lines, consignment). The main frame's command 1 and the
// administration panel's "Product Setup" build it with the flag 0, run it with doModal over their own
// window and read nothing back.
//
// States of the form (the product on it is `product`):
//   new      - no keluid: the SKU field takes entries; the buttons that need a stored product
//              (Rename Sku, Product Inventory, Product Parts, Cost Break-down) are disabled.
//   stored   - a keluid (after Edit, a click on an item, or a save): the SKU changes only through
//              Rename Sku (Product::ChangeSku), and the stored product's buttons are enabled.
//   New moves to new, Edit and an item to stored, a successful save from new to stored.
// Invariants:
//   1. A save never writes the stock count of a stored product (Product::Save writes it on insert
//      only); Recalculate shows the count the rebuild stored.
//   2. A list whose stored value is not among its items shows no selection, and a save then keeps
//      the stored value (FieldKind::Listed): no value of the product shown before is written.
//   3. Every sub-dialog is run with the stored product's key and writes its own rows; the editor
//      reads nothing back but the consignment flag.
//
// Declarations are grouped by the source file that holds them.
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "core/kelString.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelButtonMenu.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelColorChooserField.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelPicture.h"
#include "gui/controls/kelSpinner.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelCardPanel.h"
#include "gui/platform/kelDialog.h"
#include "records/Product.h"

class ProductDialog : public kelDialog, public kelSelectionHandler {
public:
    // ---- ProductDialog.cpp: construction and layout.
    // The flag names the editing mode; its openers (the main frame's command 1, the administration
    // panel's "Product Setup") pass 0, plain catalogue editing, the only mode there is.
    explicit ProductDialog(int32_t flag = 0);
    ~ProductDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void InitControls();
    void BuildLayout();

    // ---- ProductDialogForm.cpp: the form.
    static const RecordScreenTable<ProductDialog, Product>& ScreenTable();
    void ShowProduct();
    void ReadForm();
    void selectionChanged(const SelectionEvent& event) override;
    // The type switch of the selected product type.
    void ShowProductType();

    // ---- ProductDialogActions.cpp: the actions.
    void actionPerformed(const ActionEvent& event) override;
    void okPressed() override { SaveProduct(1); }
    void cancelPressed() override { CloseDialog(); }
    // 1 when the product was saved.
    int32_t SaveProduct(int32_t closeAfter);
    void CloseDialog();
    void EditProduct();
    void NewProduct();
    void RenameSku();
    void RecalculateInventory();
    // "Current Inventory:" and the product take the count stored now (receipts move it at once).
    void ShowStoredInventory();
    void EditConsignment();
    // The product's received stock; the count its receipts moved is shown when it closes.
    void OpenProductInventory();
    void OpenProductParts();
    void OpenComboItems();
    void OpenCostBreakdown();

    // ---- ProductDialogCategories.cpp: the category menu, the item grid and the departments.
    void LoadCategories();
    void LoadCategoryItems(const kelString& categoryKey);
    void LoadDepartments();
    void ChooseCategory();
    void OpenItem(const kelString& productKey);
    void AddCategory();
    void RenameCategory();
    void DeleteCategory();
    void RearrangeCategories();
    void RearrangeItems();
    void NewDepartment();

    // What the opener and the steps read.
    Product product;
    kelString productWord;
    kelString currentCategoryId;
    int32_t result = 0;

    // The controls, public for the screen's tests as in the other setup screens.
    kelButton editButton;
    kelButton newButton;
    kelButton addCategoryButton;
    kelButton renameCategoryButton;
    kelButton deleteCategoryButton;
    kelButton rearrangeCategoriesButton;
    kelButton rearrangeItemsButton;
    kelButton cancelItemButton;
    kelButton saveButton;
    kelButton saveAndCloseButton;
    kelButton closeButton;
    kelButton newDepartmentButton;
    kelButton comboItemsButton;
    kelButton costBreakdownButton;
    kelButton productInventoryButton;
    kelButton productPartsButton;
    kelButton renameSkuButton;
    kelButton recalculateButton;
    kelButton consignmentDetailButton;

    kelButtonMenu categoryMenu;
    kelButtonGrid itemGrid;
    kelCardPanel cardPanel;
    kelPicture picture;

    kelLabel productTypeLabel;
    kelComboBox productTypeList;
    kelLabel categoryLabel;
    kelComboBox categoryList;
    kelLabel departmentLabel;
    kelComboBox departmentList;
    kelLabel skuLabel;
    kelTextField skuField;
    kelLabel vendorSkuLabel;
    kelTextField vendorSkuField;
    kelLabel nameLabel;
    kelTextField nameField;
    kelCheckBox serializedBox;
    kelCheckBox isComboBox;
    kelLabel releaseDateLabel;
    kelTextField releaseDateField;
    kelLabel optionsLabel;
    kelComboBox optionList;
    kelLabel priceLabel;
    kelTextField priceField;
    kelLabel wholesalePriceLabel;
    kelTextField wholesalePriceField;
    kelLabel returnPriceLabel;
    kelTextField returnPriceField;
    kelLabel costLabel;
    kelTextField costField;
    kelLabel commissionLabel;
    kelTextField commissionField;
    kelCheckBox consignmentBox;
    kelCheckBox taxExemptBox;
    kelCheckBox vatIncludedBox;
    kelLabel vatAmountLabel;
    kelTextField vatAmountField;
    kelLabel minimumLabel;
    kelTextField minimumField;
    kelLabel maximumLabel;
    kelTextField maximumField;
    kelLabel reorderLabel;
    kelTextField reorderField;
    kelLabel currentInventoryLabel;
    kelTextField currentInventoryField;
    kelLabel weightLabel;
    kelTextField weightField;
    kelLabel sizeLabel;
    kelTextField sizeField;
    kelLabel makeLabel;
    kelTextField makeField;
    kelLabel styleLabel;
    kelTextField styleField;
    kelLabel colorLabel;
    kelTextField colorField;
    kelLabel backgroundLabel;
    kelColorChooserField backgroundChooser;
    kelLabel foregroundLabel;
    kelColorChooserField foregroundChooser;
    kelCheckBox rentalBox;
    kelLabel rentalLengthLabel;
    kelSpinner rentalLengthSpinner;
    kelLabel rentalPeriodLabel;
    kelComboBox rentalPeriodList;

private:
    // The stored product's buttons, the SKU field, the serial-number button and the picture follow the
    // product's key (ProductDialogForm.cpp).
    void ShowKeyState();
    // The received-stock or the serial-number button, by the "Is Serialized" box.
    void ShowStockButton();
    // 1 with a stored product; else the box and 0 (ProductDialogActions.cpp).
    int32_t HasStoredProduct(const char16_t* message, const char16_t* title, int32_t warning);
    // The detail panel and its sub-panels (ProductDialog.cpp).
    void LayOutIdentity();
    void LayOutPrices();
    void LayOutRental();
    void LayOutTaxes();
    void LayOutInventory();
    void LayOutAttributes();

    // The category whose products the item grid shows; empty while it shows none.
    kelString itemsCategoryId;

    kelTablePanel itemsPanel;
    kelTablePanel detailPanel;
    kelTablePanel identityPanel;
    kelTablePanel pricePanel;
    kelTablePanel rentalPanel;
    kelTablePanel taxPanel;
    kelTablePanel inventoryPanel;
    kelTablePanel picturePanel;
    kelTablePanel attributesPanel;
};
