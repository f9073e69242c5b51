/*
 * Builds the product setup screen in two stages: the constructor gives the controls their
 * captions, choices, limits and starting states, and opening the window arranges them. BuildLayout
 * divides the content pane, and the LayOut methods each fill one sub-panel and place it in
 * detailPanel, so their cell positions must fit together in its six columns and three rows. The
 * edition from GetSoftware decides the wording, the rental periods and which lines appear; a
 * control can therefore be prepared here and still have no place on the screen.
 */
#include "app/inventory/product/ProductDialog.h"

#include "app/shell/setup/SetupDialogParts.h"
#include "core/App_Software.h"
#include "gui/platform/kelDrawable.h"
#include "records/ProductOption.h"

namespace {

constexpr int32_t stretch = kelTablePanel::stretch;

// A sub-panel of the detail panel: its margins, its frame and its columns.
void prepareSubPanel(kelTablePanel& panel, std::initializer_list<int32_t> columns) {
    // The caller adds the rows itself, since their number depends on the panel and, for some
    // panels, on the edition.
    panel.setMargins(5, 5, 5, 5);
    panel.setBorderFlags(1);
    for (int32_t width : columns) panel.addColumn(width, -1);
}

} // namespace

// productWord is settled in the initializer list because InitControls builds captions from it:
// "New Item" for a restaurant, "New Product" elsewhere.
ProductDialog::ProductDialog(int32_t) : productWord(GetSoftware()->IsRestaurant() ? u"Item" : u"Product") {
    product.Reset();
    InitControls();
}

void ProductDialog::InitControls() {
    // The buttons are prepared for every edition alike; whether one is seen is decided later by
    // the layout.
    PrepareSetupButtons(this, {{&editButton, kelString(u"Edit ") + productWord, u"edit.gif"},
                               {&newButton, kelString(u"New ") + productWord, u"add.gif"},
                               {&addCategoryButton, u"Add Category", u"add.gif"},
                               {&renameCategoryButton, u"Rename Category", u"rename.gif"},
                               {&deleteCategoryButton, u"Delete Category", u"delete.gif"},
                               {&rearrangeCategoriesButton, u"Rearrange Categories", u"shuffle.gif"},
                               {&rearrangeItemsButton, u"Rearrange Items", u"shuffle.gif"},
                               {&cancelItemButton, u"Cancel", u"cancel.gif"},
                               {&saveButton, u"Save", u"ok.gif"},
                               {&saveAndCloseButton, u"Save and Close", u"ok.gif"},
                               {&closeButton, u"Close", u"close.gif"},
                               {&newDepartmentButton, u"New Department", u"add.gif"},
                               {&comboItemsButton, u"Combo Items", u"edit.gif"},
                               {&costBreakdownButton, u"Cost Break-down", u"calculator.gif"},
                               {&productInventoryButton, u"Product Inventory", u"productinventory.gif"},
                               {&productPartsButton, u"Product Parts", u"productparts.gif"},
                               {&renameSkuButton, u"Rename Sku", u"rename.gif"},
                               {&recalculateButton, u"Recalculate", u"refresh.gif"},
                               {&consignmentDetailButton, u"Consignment Detail", u"associate.gif"}});
    categoryMenu.setSelectable(1);
    categoryMenu.setItemHeight(40);
    categoryMenu.setActionHandler(this);
    itemGrid.setTitle(u"Menu Items");
    itemGrid.setColumns(4);
    itemGrid.setRows(4);
    itemGrid.setActionHandler(this);
    picture.setActionHandler(this);
    for (kelCheckBox* box : {&serializedBox, &isComboBox}) box->setActionHandler(this);

    // The type first: its switch captions the name "Product Name", and the built form shows the
    // edition's own caption.
    for (const char16_t* type : {u"Product", u"Rental", u"Service"}) productTypeList.addItem(type, type, 1);
    // The handler is set before the first selection, so that choosing "Product" already runs the
    // type's switch. The captions below then have the last word on the labels.
    productTypeList.setSelectionHandler(this);
    productTypeList.selectText(u"Product");
    const struct {
        kelLabel* label;
        kelString text;
    } captions[] = {
        {&productTypeLabel, u"Product Type"},
        {&categoryLabel, u"Category:"},
        {&departmentLabel, u"Department:"},
        {&skuLabel, u"SKU:"},
        {&vendorSkuLabel, u"Vendor SKU:"},
        {&nameLabel, productWord + u" Name:"},
        {&releaseDateLabel, u"Release Date:"},
        {&optionsLabel, productWord + u" Options"},
        {&priceLabel, u"Price:"},
        {&wholesalePriceLabel, u"Wholesale Price:"},
        {&returnPriceLabel, u"Return Price:"},
        {&costLabel, u"Product Cost:"},
        {&commissionLabel, u"Commission Rate(%):"},
        {&vatAmountLabel, u"VAT Amount:"},
        {&minimumLabel, u"Minimum Inventory:"},
        {&maximumLabel, u"Maximum Inventory:"},
        {&reorderLabel, u"Re-order Level:"},
        {&currentInventoryLabel, u"Current Inventory:"},
        {&weightLabel, u"Weight:"},
        {&sizeLabel, u"Size:"},
        {&makeLabel, u"Make:"},
        {&styleLabel, u"Style:"},
        {&colorLabel, u"Color:"},
        {&backgroundLabel, u"POS Button Background:"},
        {&foregroundLabel, u"POS Button Foreground:"},
        {&rentalLengthLabel, u"Rental Length:"},
        {&rentalPeriodLabel, u"Rental Period Type:"},
    };
    // Only the name and options captions vary with productWord, so a restaurant reads "Item Name:"
    // and "Item Options".
    for (const auto& caption : captions) caption.label->setText(caption.text);
    serializedBox.setText(u"Is Serialized");
    isComboBox.setText(u"Is Combo");
    consignmentBox.setText(u"Consignment");
    taxExemptBox.setText(u"Tax Exempt");
    vatIncludedBox.setText(u"VAT Included");
    rentalBox.setText(u"Rental Product");
    // Changed only through "Consignment Detail".
    consignmentBox.setEnabled(0);

    // The rental edition offers three periods, the others six.
    if (GetSoftware()->IsRental()) {
        for (const char16_t* period : {u"DAYS", u"HOURS", u"WEEKS"}) rentalPeriodList.addItem(period, period, 1);
    } else {
        for (const char16_t* period : {u"DAYS", u"HOURS", u"MONTHS", u"QUARTERS", u"WEEKS", u"YEARS"})
            rentalPeriodList.addItem(period, period, 1);
    }
    // Goes in ahead of the stored option names and carries an empty text, so that the list has an
    // entry without an option.
    optionList.addItem(u"--", kelString(), 0);
    for (const kelString& name : ProductOption::GetProductOptionNames()) optionList.addItem(name, name, 0);

    vendorSkuField.setMaxLength(30);
    nameField.setMaxLength(50);
    releaseDateField.setMaxLength(10);
    weightField.setMaxLength(20);
    sizeField.setMaxLength(10);
    for (kelTextField* field : {&makeField, &styleField, &colorField}) field->setMaxLength(20);
    rentalLengthSpinner.setRange(0, 360, 1);
    // The current inventory is shown and not typed, so the field is disabled.
    currentInventoryField.setEnabled(0);
    currentInventoryField.setAlignment(4);

    LoadCategories();
    LoadDepartments();
    ShowStockButton();
    MarkRequiredFields(*this);
    // product has only been reset at this point, so the buttons for renaming the SKU, combo items,
    // inventory, parts and costs start disabled.
    for (kelButton* button :
         {&renameSkuButton, &comboItemsButton, &productInventoryButton, &productPartsButton, &costBreakdownButton})
        button->setEnabled(0);
}

void ProductDialog::windowOpening(const WindowEvent&) {
    setTitle(productWord + u" Setup");
    setCentered(1);
    BuildLayout();
}

void ProductDialog::BuildLayout() {
    const App_Software& edition = *GetSoftware();
    setSize(1100, 1000);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // The fixed columns add up to 770. Of the 1100 pixels, less the two margins of 20, about 290
    // remain for the stretching column.
    for (int32_t width : {170, 150, 100, stretch, 160, 90, 100}) pane->addColumn(width, -1);
    for (int32_t height : {35, 10, stretch, 30, 30, 30, 30, 15, 30}) pane->addRow(height, -1);

    // A restaurant has no edit button, and its cell stays empty; the other controls keep their
    // places.
    if (!edition.IsRestaurant()) pane->add(&editButton, 0, 0, 1, 1);
    pane->add(&newButton, 1, 0, 1, 1);
    pane->add(&productTypeLabel, 3, 0, 2, 1);
    pane->add(&productTypeList, 5, 0, 2, 1);
    pane->add(&categoryMenu, 0, 2, 1, 1);
    pane->add(&addCategoryButton, 0, 3, 1, 1);
    pane->add(&renameCategoryButton, 0, 4, 1, 1);
    pane->add(&deleteCategoryButton, 0, 5, 1, 1);
    pane->add(&rearrangeCategoriesButton, 0, 6, 1, 1);

    detailPanel.setMargins(5, 5, 5, 5);
    // Columns 0 to 2 share the room that is left, column 3 is a gap of 10, and columns 4 and 5
    // hold the two fixed side columns of sub-panels.
    for (int32_t width : {stretch, stretch, stretch, 10, 200, 200}) detailPanel.addColumn(width, -1);
    for (int32_t height : {250, 250, 500}) detailPanel.addRow(height, -1);
    // A restaurant has two cards in the same area, the category's items and the item detail. Code
    // that switches between them must use the names given here. The other editions place the
    // detail panel there directly.
    if (edition.IsRestaurant()) {
        itemsPanel.addColumn(stretch, -1);
        itemsPanel.addRow(stretch, -1);
        itemsPanel.add(&itemGrid, 0, 0, 1, 1);
        cardPanel.addCard(u"CategoryItems", &itemsPanel);
        cardPanel.addCard(u"ItemDetail", &detailPanel);
        pane->add(&cardPanel, 1, 2, 6, 5);
        pane->add(&rearrangeItemsButton, 1, 8, 1, 1);
    } else {
        pane->add(&detailPanel, 1, 2, 6, 5);
    }
    // Row 8 holds the closing buttons. The area above ends with row 6, as it starts at row 2 and
    // spans five, and row 7 is the gap between them.
    pane->add(&saveAndCloseButton, 4, 8, 1, 1);
    pane->add(&saveButton, 5, 8, 1, 1);
    pane->add(&closeButton, 6, 8, 1, 1);

    serializedBox.setChecked(0);
    consignmentBox.setChecked(0);
    LayOutIdentity();
    LayOutPrices();
    // Placed beside the prices, which LayOutPrices has narrowed for this edition under the same
    // condition.
    if (edition.IsRental()) LayOutRental();
    LayOutTaxes();
    LayOutInventory();
    prepareSubPanel(picturePanel, {stretch});
    picturePanel.addRow(stretch, -1);
    picturePanel.add(&picture, 0, 0, 1, 1);
    detailPanel.add(&picturePanel, 5, 0, 1, 1);
    LayOutAttributes();
    // The two choosers start with the colours that kelDrawable gives for menu buttons.
    backgroundChooser.setColor(kelDrawable::getMenuButtonColor());
    foregroundChooser.setColor(kelDrawable::getMenuButtonTextColor());
}

void ProductDialog::LayOutIdentity() {
    const App_Software& edition = *GetSoftware();
    kelTablePanel& panel = identityPanel;
    prepareSubPanel(panel, {160, 100, 100, 100, 100});
    // Counts the lines placed so far. A line that the edition leaves out adds no row, so the next
    // ones move up: the name stands in row 2 after category and SKU alone, and in row 4 when
    // department and vendor SKU are there too.
    int32_t row = 0;
    // A caption in the first column, its field in the next two (or all four) and a button beside it
    // in the last two; a check box stands in the field columns.
    auto line = [&](kelComponent* caption, kelComponent* field, int32_t span, kelComponent* button) {
        panel.addRow(30, -1);
        if (caption != nullptr) panel.add(caption, 0, row, 1, 1);
        // A field that spans four columns covers columns 3 and 4, where the button would go, so
        // such a line must pass no button, as the name line does.
        panel.add(field, 1, row, span, 1);
        if (button != nullptr) panel.add(button, 3, row, 2, 1);
        ++row;
    };
    line(&categoryLabel, &categoryList, 2, nullptr);
    if (edition.IsWholesale()) line(&departmentLabel, &departmentList, 2, &newDepartmentButton);
    line(&skuLabel, &skuField, 2, &renameSkuButton);
    if (!edition.IsRestaurant()) line(&vendorSkuLabel, &vendorSkuField, 2, nullptr);
    line(&nameLabel, &nameField, 4, nullptr);
    if (!edition.IsRestaurant() && !edition.IsGasStation()) {
        line(nullptr, &serializedBox, 2, &productPartsButton);
        // Exactly one of the two shows in the cell they share.
        panel.add(&productInventoryButton, 3, row - 1, 2, 1);
    }
    // A restaurant gets the combo line and a gas station neither line; the rest get the release
    // date.
    if (edition.IsRestaurant())
        line(nullptr, &isComboBox, 2, &comboItemsButton);
    else if (!edition.IsGasStation())
        line(&releaseDateLabel, &releaseDateField, 2, nullptr);
    if (!edition.IsGasStation() && !edition.IsSalon()) line(&optionsLabel, &optionList, 2, nullptr);
    // The last row takes up the spare height, which keeps the lines of 30 pixels together at the
    // top. The other sub-panels use a stretching row for the same purpose.
    panel.addRow(stretch, -1);
    detailPanel.add(&panel, 0, 0, 3, 2);
}

void ProductDialog::LayOutPrices() {
    const App_Software& edition = *GetSoftware();
    kelTablePanel& panel = pricePanel;
    // The captions, then the fields in the last column; a button under a field reaches back into
    // the captions' room so that its caption shows whole.
    prepareSubPanel(panel, {stretch, 70, 100});
    int32_t row = 0;
    auto line = [&](kelComponent* caption, kelComponent* field) {
        panel.addRow(30, -1);
        if (caption != nullptr) panel.add(caption, 0, row, 2, 1);
        // With a caption the control has column 2 to itself, 100 pixels wide; without one it
        // starts in column 1 and gets 70 + 100 = 170.
        panel.add(field, caption != nullptr ? 2 : 1, row, caption != nullptr ? 1 : 2, 1);
        ++row;
    };
    line(&priceLabel, &priceField);
    line(&wholesalePriceLabel, &wholesalePriceField);
    line(&returnPriceLabel, &returnPriceField);
    line(&costLabel, &costField);
    line(nullptr, &costBreakdownButton);
    if (!edition.IsRestaurant() && !edition.IsGasStation()) line(&commissionLabel, &commissionField);
    // The consignment box and its button belong together and appear in these three editions only.
    if (edition.IsRetail() || edition.IsJewelry() || edition.IsWholesale()) {
        line(nullptr, &consignmentBox);
        line(nullptr, &consignmentDetailButton);
    }
    panel.addRow(stretch, -1);
    // In the rental edition the panel stops after columns 0 and 1, because LayOutRental places its
    // panel in column 2 of the same row. A change to one span needs the other changed with it.
    detailPanel.add(&panel, 0, 2, edition.IsRental() ? 2 : 3, 1);
}

void ProductDialog::LayOutRental() {
    kelTablePanel& panel = rentalPanel;
    prepareSubPanel(panel, {stretch});
    int32_t row = 0;
    // The panel has a single column, so the order of this list is the order on the screen, with
    // each label directly above its control.
    for (kelComponent* control : std::initializer_list<kelComponent*>{
             &rentalBox, &rentalLengthLabel, &rentalLengthSpinner, &rentalPeriodLabel, &rentalPeriodList}) {
        panel.addRow(30, -1);
        panel.add(control, 0, row++, 1, 1);
    }
    panel.addRow(stretch, -1);
    detailPanel.add(&panel, 2, 2, 1, 1);
}

void ProductDialog::LayOutTaxes() {
    kelTablePanel& panel = taxPanel;
    prepareSubPanel(panel, {stretch});
    int32_t row = 0;
    for (kelComponent* control :
         std::initializer_list<kelComponent*>{&taxExemptBox, &vatIncludedBox, &vatAmountLabel, &vatAmountField}) {
        panel.addRow(30, -1);
        panel.add(control, 0, row++, 1, 1);
    }
    panel.addRow(stretch, -1);
    // Stands at the top of column 4, beside the picture in column 5 and above the inventory panel.
    detailPanel.add(&panel, 4, 0, 1, 1);
}

void ProductDialog::LayOutInventory() {
    kelTablePanel& panel = inventoryPanel;
    prepareSubPanel(panel, {stretch});
    int32_t row = 0;
    for (kelComponent* control : std::initializer_list<kelComponent*>{
             &minimumLabel, &minimumField, &maximumLabel, &maximumField, &reorderLabel, &reorderField,
             &currentInventoryLabel, &currentInventoryField, &recalculateButton}) {
        panel.addRow(30, -1);
        panel.add(control, 0, row++, 1, 1);
    }
    panel.addRow(stretch, -1);
    // The nine controls of 30 pixels need 270, more than the 250 of row 1, and the panel spans
    // rows 1 and 2.
    detailPanel.add(&panel, 4, 1, 1, 2);
}

void ProductDialog::LayOutAttributes() {
    kelTablePanel& panel = attributesPanel;
    prepareSubPanel(panel, {stretch, 60});
    int32_t row = 0;
    // Gives a control a line of its own across both columns. It advances row by one, so it must be
    // called once for each row it adds.
    auto whole = [&](kelComponent* control) {
        panel.addRow(30, -1);
        panel.add(control, 0, row++, 2, 1);
    };
    whole(&weightLabel);
    whole(&weightField);
    if (GetSoftware()->IsRestaurant()) {
        // Each colour caption over its chooser: beside it, in the panel's 200 pixels, the caption
        // lost its first letters ("utton Background:").
        for (auto [caption, chooser] : {std::pair<kelLabel*, kelColorChooserField*>{&backgroundLabel, &backgroundChooser},
                                        {&foregroundLabel, &foregroundChooser}}) {
            whole(caption);
            panel.addRow(30, -1);
            // The chooser takes only the narrow second column, 60 pixels wide, in the row below
            // its caption.
            panel.add(chooser, 1, row++, 1, 1);
        }
        panel.addRow(stretch, -1);
        // The stretching row holds no control but still takes an index, so row is moved past it by
        // hand. After weight and the two colours row is 6, the stretching row is 6 and the cancel
        // button goes to 7, at the bottom; without this step it would land in the stretching row
        // itself.
        ++row;
        whole(&cancelItemButton);
    } else {
        for (auto [caption, field] : {std::pair<kelLabel*, kelTextField*>{&sizeLabel, &sizeField},
                                      {&makeLabel, &makeField},
                                      {&styleLabel, &styleField},
                                      {&colorLabel, &colorField}}) {
            whole(caption);
            whole(field);
        }
        // Nothing follows the stretching row here, so row need not be moved past it.
        panel.addRow(stretch, -1);
    }
    // Fills column 5 below the picture, over rows 1 and 2, level with the inventory panel.
    detailPanel.add(&panel, 5, 1, 1, 2);
}
