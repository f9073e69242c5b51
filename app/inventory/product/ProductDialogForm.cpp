#include "app/inventory/product/ProductDialog.h"

#include <initializer_list>

#include "app/inventory/product/ProductImages.h"

namespace {

const char16_t* const noOptionSet = u"--";

} // namespace

const RecordScreenTable<ProductDialog, Product>& ProductDialog::ScreenTable() {
    using enum FieldKind;
    using D = ProductDialog;
    using P = Product;
    static const RecordScreenTable<D, P> table{
        .fields = {{u"Category:", &D::categoryList, &P::CategoryID, Listed},
                   {u"Department:", &D::departmentList, &P::DepartmentID, Listed},
                   {u"SKU:", &D::skuField, &P::Sku, Text, true},
                   {u"Vendor SKU:", &D::vendorSkuField, &P::ManufacturerSku},
                   {u"Name:", &D::nameField, &P::Name, Text, true},
                   {u"Is Serialized", &D::serializedBox, &P::IsSerialized, Flag},
                   {u"Is Combo", &D::isComboBox, &P::IsCombo, Flag},
                   {u"Release Date:", &D::releaseDateField, &P::ReleaseDate},
                   {u"Options", &D::optionList, &P::ProductOption, Listed},
                   {u"Price:", &D::priceField, &P::Price, Amount, true},
                   {u"Wholesale Price:", &D::wholesalePriceField, &P::WholesalePrice, Amount},
                   {u"Return Price:", &D::returnPriceField, &P::ReturnPrice, Amount},
                   {u"Product Cost:", &D::costField, &P::ProductCost, Amount, true},
                   {u"Commission Rate(%):", &D::commissionField, &P::CommissionRate, Amount},
                   {u"Consignment", &D::consignmentBox, &P::IsConsignment, Flag, false, FieldAccess::ReadOnly},
                   {u"Tax Exempt", &D::taxExemptBox, &P::IsTaxExempt, Flag},
                   {u"VAT Included", &D::vatIncludedBox, &P::VATIncluded, Flag},
                   {u"VAT Amount:", &D::vatAmountField, &P::VATAmount, Amount},
                   {u"Minimum Inventory:", &D::minimumField, &P::MinimumInventory, WholeCount},
                   {u"Maximum Inventory:", &D::maximumField, &P::MaximumInventory, WholeCount},
                   {u"Re-order Level:", &D::reorderField, &P::ReorderLevel, WholeCount},
                   {u"Current Inventory:", &D::currentInventoryField, &P::CurrentInventory, WholeCount, false,
                    FieldAccess::ShownOnly},
                   {u"Weight:", &D::weightField, &P::Weight},
                   {u"Size:", &D::sizeField, &P::Size},
                   {u"Make:", &D::makeField, &P::Make},
                   {u"Style:", &D::styleField, &P::Style},
                   {u"Color:", &D::colorField, &P::Color},
                   {u"POS Button Background:", &D::backgroundChooser, &P::BackgroundColor, Color},
                   {u"POS Button Foreground:", &D::foregroundChooser, &P::ForegroundColor, Color},
                   {u"Rental Product", &D::rentalBox, &P::IsRentalProduct, Flag},
                   {u"Rental Length:", &D::rentalLengthSpinner, &P::RentalDurationLength, WholeNumber},
                   {u"Rental Period Type:", &D::rentalPeriodList, &P::RentalDurationPeriod, Listed}},
        // The editor's save is its own (SaveProduct); the table serves the showing and reading of
        // the form and the required fields.
        .record = &D::product,
    };
    return table;
}

void ProductDialog::ShowProduct() {
    ShowRecordFields(*this, product);
    productTypeList.selectText(product.IsRentalProduct    ? u"Rental"
                               : product.IsServiceProduct ? u"Service"
                                                          : u"Product");
    comboItemsButton.setEnabled(product.IsCombo ? 1 : 0);
    ShowKeyState();
}

void ProductDialog::ReadForm() {
    ReadRecordFields(*this, product);
    product.IsServiceProduct = productTypeList.getSelectedText().equalsIgnoreCase(u"Service");
    // "--" stands for no option set.
    if (product.ProductOption.compareTo(noOptionSet) == 0 && optionList.getSelectedIndex() == 0)
        product.ProductOption = kelString();
}

void ProductDialog::ShowKeyState() {
    const int32_t stored = product.keluid.isEmpty() ? 0 : 1;
    skuField.setEnabled(!stored || product.Sku.isEmpty() ? 1 : 0);
    for (kelButton* button : {&renameSkuButton, &productInventoryButton, &productPartsButton, &costBreakdownButton})
        button->setEnabled(stored);
    ShowStockButton();
    picture.setImage(stored ? ProductImages().FindOrPlace(ProductImages::ProductPictureName(product.NativeID))
                            : kelString(),
                     1);
}

void ProductDialog::ShowStockButton() {
    const int32_t serialized = serializedBox.isChecked() ? 1 : 0;
    productPartsButton.setVisible(serialized);
    productInventoryButton.setVisible(serialized ? 0 : 1);
}

void ProductDialog::selectionChanged(const SelectionEvent& event) {
    if (event.getSourceId() == productTypeList.getId()) ShowProductType();
}

void ProductDialog::ShowProductType() {
    kelTablePanel* pane = getContentPane();
    pane->setPaintEnabled(0);
    const kelString type = productTypeList.getSelectedText();
    const bool service = type.equalsIgnoreCase(u"Service");
    const bool rental = type.equalsIgnoreCase(u"Rental");
    nameLabel.setText(service ? u"Service Name" : rental ? u"Rental Product Name" : u"Product Name");
    priceLabel.setText(rental ? u"Rental Fee:" : u"Price:");
    colorLabel.setText(service || rental ? u"Color Code:" : u"Color:");
    if (!service && !rental) {
        wholesalePriceLabel.setText(u"Wholesale Price:");
        returnPriceLabel.setText(u"Return Price:");
    }
    // What a service does not have: the attributes and the stock.
    const std::initializer_list<kelComponent*> serviceHides = {
        &attributesPanel, &inventoryPanel, &vendorSkuLabel, &vendorSkuField, &colorLabel, &colorField,
        &sizeLabel, &sizeField, &makeLabel, &makeField, &styleLabel, &styleField, &weightLabel, &weightField,
        &releaseDateLabel, &releaseDateField, &rentalLengthLabel, &rentalLengthSpinner, &rentalPeriodLabel,
        &rentalPeriodList, &backgroundLabel, &backgroundChooser, &foregroundLabel, &foregroundChooser,
        &minimumLabel, &minimumField, &maximumLabel, &maximumField, &reorderLabel, &reorderField,
        &currentInventoryLabel, &currentInventoryField};
    for (kelComponent* control : serviceHides) control->setVisible(service ? 0 : 1);
    for (kelComponent* control : {static_cast<kelComponent*>(&wholesalePriceLabel), static_cast<kelComponent*>(&wholesalePriceField),
                                  static_cast<kelComponent*>(&returnPriceLabel), static_cast<kelComponent*>(&returnPriceField)})
        control->setVisible(service || rental ? 0 : 1);
    if (service) {
        productPartsButton.setVisible(0);
        productInventoryButton.setVisible(0);
    } else {
        ShowStockButton();
    }
    pane->setPaintEnabled(1);
}
