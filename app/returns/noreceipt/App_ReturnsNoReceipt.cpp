#include "app/returns/noreceipt/App_ReturnsNoReceipt.h"

#include "app/returns/ReturnScreenParts.h"
#include "app/shell/UserRights.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/search/ProductLookups.h"
#include "app/shell/setup/SetupDialogParts.h"
#include "core/App_Software.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/ProductPart.h"
#include "records/Refund.h"
#include "records/Returns.h"

namespace {

// A whole number of units at a unit price, as its return row is worth: no tax and no discount apply
// to a return without a receipt.
double itemWorth(int32_t units, double unitPrice) {
    Returns item;
    item.Quantity = units;
    item.UnitPrice = unitPrice;
    return kelString(item.Amounts().total, 2).toDouble();
}

} // namespace

App_ReturnsNoReceipt::App_ReturnsNoReceipt() {
    BuildControls();
    LayOut();
    returnsBatchId = NewReturnsBatchId();
    ShowReceiptNumber();
}

void App_ReturnsNoReceipt::BuildControls() {
    using C = kelGridColumn;
    const kelColor white(255, 255, 255), black(0, 0, 0);
    const App_Software& edition = *GetSoftware();
    skuLabel.setText(edition.IsCellular() ? u"CODE/IMEI: " : u"CODE (SKU): ");
    nameLabel.setText(edition.IsRestaurant() ? u"ITEM NAME: " : u"PRODUCT NAME: ");
    priceLabel.setText(edition.IsRestaurant() ? u"PRICE/ITEM: " : u"PRICE/UNIT: ");
    quantityLabel.setText(u"QUANTITY: ");
    hintLabel.setText(edition.IsRestaurant()
                          ? u"   *** Type a Sku or a Item Name, and the press ENTER to add the item to the current order"
                          : u"   *** Type a Sku or a Product Name, and the press ENTER to add the product to the "
                            u"current order");
    for (kelLabel* label : {&skuLabel, &nameLabel, &priceLabel, &quantityLabel})
        label->setAlignment(kelAlignment::left);
    hintLabel.setAlignment(kelAlignment::centre);
    hintLabel.setForeground(black);
    hintLabel.setBackground(white);
    hintLabel.setBorderFlags(1);
    for (kelTextField* field : {&skuField, &nameField, &quantityField})
        field->setActionHandler(this);
    priceField.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = 2});
    quantityField.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = 0, .whole = true});

    // Equal colours take the theme's menu-button colours.
    const kelColor theme;
    const struct {
        int32_t key;
        const char16_t* caption;
        const char16_t* image;
    } items[] = {{selectCustomerCommand, u"Select Customer", u"select.gif"},
                 {newReturnCommand, u"New Return", u"add.gif"},
                 {lookupNumberCommand, u"Lookup Receipt#", u"edit.gif"},
                 {lookupPickedCommand, u"Lookup Receipt", u"edit.gif"},
                 {deleteItemCommand, u"Delete Item", u"delete.gif"},
                 {printCommand, u"Print", u"print.gif"}};
    commandMenu.setItemHeight(40);
    for (const auto& item : items)
        commandMenu.addItem(kelStandardDialog::imagePath(item.image), item.caption, kelString(item.key), 0, theme,
                            theme);
    commandMenu.setActionHandler(this);

    returnItemsGrid.setTitle(u"ORDER RETURN");
    returnItemsGrid.setShowRowNumbers(0);
    const struct {
        const char16_t* name;
        const char16_t* title;
        int32_t width, alignment, type, visible;
    } itemColumns[] = {
        {u"Sku", u"Sku", 2, kelAlignment::left, C::typeText, 1},
        {u"Name", u"Name", 3, kelAlignment::left, C::typeText, 1},
        {u"ReturnedQuantity", u"Returned Qty", 1, kelAlignment::left, C::typeText, 1},
        {u"unitprice", u"Price/Unit", 1, kelAlignment::right, C::typeAmount, 1},
        {u"total", u"Total", 1, kelAlignment::right, C::typeAmount, 1},
        {u"itemid", u"itemid", 30, kelAlignment::left, C::typeText, 0},
        {u"productid", u"productid", 30, kelAlignment::left, C::typeText, 0},
        {u"serialnumber", u"serialnumber", 30, kelAlignment::left, C::typeText, 0},
    };
    for (const auto& c : itemColumns)
        returnItemsGrid.addColumn(c.name, c.title, c.width, c.alignment, 0, c.type, kelString(), 9, 2, white, black,
                                  c.visible);

    refundsGrid.setTitle(u"Refunds");
    refundsGrid.setShowRowNumbers(0);
    refundsGrid.setShowPaging(0);
    AddRefundColumns(refundsGrid);

    PrepareSetupButtons(this, {{&returnItemButton, u"Return Item", u"add.gif"},
                               {&addRefundButton, u"Add Refund", u"add.gif"},
                               {&deleteRefundButton, u"Delete Refund", u"delete.gif"}});
    const char16_t* captions[] = {u"Returns Total:", u"Refunds Total:", u"Balance:"};
    for (int32_t i = 0; i < 3; ++i) {
        captionLabels[i].setText(captions[i]);
        valueLabels[i].setBorderFlags(1);
        valueLabels[i].setAlignment(kelAlignment::right);
    }
    receiptNumberCaption.setText(u"Receipt Number");
    for (kelLabel* label : {&receiptNumberCaption, &receiptNumberLabel}) {
        label->setAlignment(kelAlignment::centre);
        label->setFont(u"Arial", 12, 1, 0);
    }
    receiptNumberCaption.setForeground(kelColor(128, 0, 0));
    receiptNumberLabel.setBorderFlags(1);
    entryPanel.setBorderTitle(u"ITEM TO RETURN");
}

void App_ReturnsNoReceipt::LayOut() {
    entryPanel.addColumn(160, -1);
    entryPanel.addColumn(stretch, -1);
    entryPanel.addColumn(120, -1);
    entryPanel.addColumn(120, -1);
    for (int32_t i = 0; i < 3; ++i)
        entryPanel.addRow(stretch, -1);
    int32_t column = 0;
    for (kelLabel* label : {&skuLabel, &nameLabel, &priceLabel, &quantityLabel})
        entryPanel.add(label, column++, 0, 1, 1);
    column = 0;
    for (kelTextField* field : {&skuField, &nameField, &priceField, &quantityField})
        entryPanel.add(field, column++, 1, 1, 1);
    entryPanel.add(&hintLabel, 0, 2, 3, 1);
    entryPanel.add(&returnItemButton, 3, 2, 1, 1);

    for (int32_t w : {stretch, 130, 10, 120, 100, 10, 200})
        addColumn(w, -1);
    for (int32_t h : {130, 5, stretch, 5, 25, 25, 25, 25, 25, 25})
        addRow(h, -1);
    add(&entryPanel, 0, 0, 5, 1);
    add(&returnItemsGrid, 0, 2, 5, 1);
    add(&customerPanel, 6, 0, 1, 1);
    add(&commandMenu, 6, 2, 1, 8);
    add(&refundsGrid, 0, 4, 1, 6);
    add(&addRefundButton, 1, 4, 2, 2);
    add(&deleteRefundButton, 1, 6, 2, 2);
    for (int32_t i = 0; i < 3; ++i) {
        add(&captionLabels[i], 3, 4 + i, 1, 1);
        add(&valueLabels[i], 4, 4 + i, 1, 1);
    }
    add(&receiptNumberCaption, 1, 8, 4, 1);
    add(&receiptNumberLabel, 1, 9, 4, 1);
    UpdateControlStates();
}

void App_ReturnsNoReceipt::ShowReceiptNumber() { receiptNumberLabel.setText(returnsBatchId); }

void App_ReturnsNoReceipt::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == commandMenu.getId()) {
        switch (event.getCommandId()) {
        case selectCustomerCommand:
            SelectCustomer();
            break;
        case newReturnCommand:
            NewReturn();
            break;
        case lookupNumberCommand:
            LookupReceiptNumber();
            break;
        case lookupPickedCommand:
            LookupCustomerReceipt();
            break;
        case deleteItemCommand:
            DeleteItem();
            break;
        case printCommand:
            if (isPosted) PrintReceipt();
            FocusSku();
            break;
        default:
            break;
        }
    } else if (source == addRefundButton.getId()) {
        AddRefund();
    } else if (source == deleteRefundButton.getId()) {
        DeleteRefund();
    } else if (source == skuField.getId()) {
        FindProduct(true);
    } else if (source == nameField.getId()) {
        FindProduct(false);
    } else if (source == returnItemButton.getId() || source == quantityField.getId()) {
        AddReturnItem();
    }
}

void App_ReturnsNoReceipt::UpdateControlStates() {
    const int32_t editable = isPosted ? 0 : 1;
    for (kelComponent* c : std::initializer_list<kelComponent*>{&returnItemButton, &addRefundButton,
                                                                &deleteRefundButton, &skuField, &nameField,
                                                                &priceField, &quantityField})
        c->setEnabled(editable);
    commandMenu.setItemEnabled(kelString(static_cast<long>(deleteItemCommand)), editable);
    commandMenu.setItemEnabled(kelString(static_cast<long>(printCommand)), isPosted ? 1 : 0);
    repaint();
}

void App_ReturnsNoReceipt::ClearScreen() {
    customerPanel.Clear();
    for (kelTextField* field : {&skuField, &nameField, &priceField, &quantityField})
        field->setText(kelString());
    for (kelGridMemory* grid : {&returnItemsGrid, &refundsGrid}) {
        grid->setPaintEnabled(0);
        grid->setTitle(kelString());
        grid->removeAllRows();
        grid->clearModified();
        grid->setPaintEnabled(1);
    }
    returnsTotal = refundsTotal = 0;
    for (kelLabel& value : valueLabels)
        value.setText(u"0.00");
    isModified = 0;
    isPosted = 0;
    UpdateControlStates();
}

void App_ReturnsNoReceipt::SelectCustomer() {
    if (isPosted) return;
    CustomerSearchDialog picker(0, 1, 0, 0);
    picker.doModal(this);
    kelString key, display;
    if (picker.GetSelection(key, display) && !key.isEmpty()) {
        customerId = key;
        ShowCustomer(customerId);
    }
    FocusSku();
}

void App_ReturnsNoReceipt::ShowCustomer(const kelString& customerKey) { customerPanel.ShowCustomer(customerKey); }

void App_ReturnsNoReceipt::FindProduct(bool bySku) {
    if (isPosted) return;
    kelTextField& field = bySku ? skuField : nameField;
    int32_t cancelled = 0;
    Product found;
    if (!FindProductBySkuOrName(this, bySku ? skuField.getText() : kelString(),
                                bySku ? kelString() : nameField.getText(), found, cancelled)) {
        setFocus(&field);
        return;
    }
    product = found;
    double price = 0;
    if (!LookupReturnPrice(product.Sku, price)) price = product.ReturnPrice;
    skuField.setText(product.Sku);
    nameField.setText(product.Name);
    priceField.setText(kelString(price, 2));
    quantityField.setText(kelString());
    setFocus(&quantityField);
}

int32_t App_ReturnsNoReceipt::LookupReturnPrice(const kelString& sku, double& price) {
    if (sku.isEmpty()) {
        showError(u"Invalid Sku", kelString());
        return 0;
    }
    Product found;
    if (!found.FindBySku(sku)) {
        showError(u"Cannot lookup the product info given the Sku you have entered", kelString());
        return 0;
    }
    price = found.ReturnPrice < 0.01 ? found.Price : found.ReturnPrice;
    return 1;
}

int32_t App_ReturnsNoReceipt::ItemUnits(int64_t row) { return CellUnits(returnItemsGrid, row, u"ReturnedQuantity"); }

int32_t App_ReturnsNoReceipt::HoldsSerialNumber(const kelString& serialNumber) {
    for (int64_t row = 0; row < returnItemsGrid.storeRowCount(); ++row) {
        kelString held;
        returnItemsGrid.getCellValue(row, u"serialnumber", held);
        if (held.equalsIgnoreCase(serialNumber)) return 1;
    }
    return 0;
}

void App_ReturnsNoReceipt::AddReturnItem() {
    if (isPosted || !kelNumberEntry::checkFields(*this)) return;
    kelString sku = skuField.getText();
    sku.trim();
    const int32_t units = quantityField.getText().toLong();
    const double price = priceField.getText().toDouble();
    if (sku.isEmpty()) {
        showError(u"You did not enter the SKU of the item you want to return", kelString());
        return;
    }
    if (units < 1) {
        showError(u"You did not enter the quantity of the item you want to return", kelString());
        return;
    }
    if (price < 0.01) {
        showError(u"You did not enter the price of the item you want to return", kelString());
        return;
    }
    if (!CheckRight(this, &EmployeePermissions::IssueCredits, u"issue credits")) return;
    if (!skuField.getText().equalsIgnoreCase(product.Sku)) {
        int32_t cancelled = 0;
        Product found;
        if (!FindProductBySkuOrName(this, skuField.getText(), kelString(), found, cancelled)) return;
        product = found;
    }
    ProductPart piece;
    int32_t cancelled = 0;
    if (!FindProductPartBySerialForReturn(this, product.keluid, piece, cancelled)) return;
    if (piece.SerialNumber.isEmpty() && (product.IsSerialized || product.IsRentalProduct)) {
        // Without a piece the count would move, where such a product is stocked by its pieces.
        showError(u"This product is returned by its serial number, and none of its serial numbers can be returned",
                  kelString());
        return;
    }
    if (!piece.SerialNumber.isEmpty()) {
        if (units != 1) {
            showError(u"A serial-numbered item is returned one piece at a time: the quantity must be 1", kelString());
            return;
        }
        if (HoldsSerialNumber(piece.SerialNumber)) {
            showError(kelString(u"Serial number ") + piece.SerialNumber + u" is already on this return", kelString());
            return;
        }
    }
    const int64_t row = returnItemsGrid.storeAddRow();
    if (row < 0) {
        showError(u"Error adding the returned item", kelString());
        return;
    }
    returnItemsGrid.setCellValue(row, u"Sku", product.Sku);
    returnItemsGrid.setCellValue(row, u"Name", product.Name);
    returnItemsGrid.setCellValue(row, u"ReturnedQuantity", kelString(static_cast<long>(units)));
    returnItemsGrid.setCellValue(row, u"itemid", kelString());
    returnItemsGrid.setCellValue(row, u"productid", product.keluid);
    returnItemsGrid.setCellValue(row, u"serialnumber", piece.SerialNumber);
    returnItemsGrid.setCellValue(row, u"unitprice", kelString(price, 2));
    returnItemsGrid.setCellValue(row, u"total", kelString(itemWorth(units, kelString(price, 2).toDouble()), 2));
    UpdateTotals();
    isModified = 1;
    for (kelTextField* field : {&skuField, &nameField, &priceField, &quantityField})
        field->setText(kelString());
    FocusSku();
}

void App_ReturnsNoReceipt::DeleteItem() {
    if (isPosted) return;
    const int64_t row = returnItemsGrid.getSelectedRow();
    if (row < 0) {
        showError(u"Please select the item you want to delete", kelString());
    } else if (askQuestion(u"Are you sure you want to delete the selected item?", u"Confirm Deletion", askYesNo) ==
               answeredYes) {
        returnItemsGrid.removeRow(row);
        UpdateTotals();
        isModified = 1;
    }
    FocusSku();
}

void App_ReturnsNoReceipt::AddRefund() {
    if (isPosted) return;
    if (CheckRight(this, &EmployeePermissions::IssueRefunds, u"issue refunds")) {
        Refund refund;
        if (EnterReturnRefund(this, customerId, refund)) {
            AddRefundRow(refundsGrid, refund);
            isModified = 1;
            UpdateTotals();
        }
    }
    FocusSku();
}

void App_ReturnsNoReceipt::DeleteRefund() {
    if (isPosted) return;
    const int64_t row = refundsGrid.getSelectedRow();
    if (row < 0) {
        showError(u"Please select the refund you want to delete", kelString());
    } else if (askQuestion(u"Are you sure you want to delete the selected refund?", u"Confirm Deletion", askYesNo) ==
               answeredYes) {
        refundsGrid.removeRow(row);
        isModified = 1;
        UpdateTotals();
    }
    FocusSku();
}

void App_ReturnsNoReceipt::UpdateTotals() {
    returnsTotal = 0;
    for (int64_t row = 0; row < returnItemsGrid.storeRowCount(); ++row)
        if (ItemUnits(row) >= 1) returnsTotal += CellNumber(returnItemsGrid, row, u"total");
    refundsTotal = ColumnSum(refundsGrid, u"RefundAmount");
    const double balance = ShownBalance(refundsTotal - returnsTotal);
    valueLabels[0].setText(kelString(returnsTotal, 2));
    valueLabels[1].setText(kelString(refundsTotal, 2));
    valueLabels[2].setText(kelString(balance, 2));
    ShowBalanceCaption(captionLabels[2], balance);
    repaint();
}
