/*
 * Books received goods into stock, one item at a time, for a shipment chosen beforehand.
 * ChoosePurchaseOrder or ChooseNoPurchaseOrder sets the order key, supplier, invoice number and
 * date that later receipts share, and ShowShipment then enables the receive buttons. ReceivePoItem
 * and ReceiveNonPoItem ask for quantity and cost and pass them to StoreReceipt, which writes
 * everything in one transaction. The grid shows the result only after that succeeded, so closing
 * the window has nothing left to save.
 */
#include "app/inventory/purchasing/App_ReceivedInventoryDialog.h"

#include "app/shell/UserRights.h"
#include "app/shell/search/CategorySearchDialog.h"
#include "app/shell/setup/SupplierDialog.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/EmployeePermissions.h"
#include "records/Product.h"
#include "records/ProductInventory.h"
#include "records/PurchaseOrderHeader.h"
#include "records/RecordTransaction.h"
#include "records/Supplier.h"

namespace {

// Shown alone or followed by ": " and the reason, so it carries no full stop.
constexpr const char16_t* notSavedMessage = u"Error encountered when saving the entered quantity";

// Drops the fraction toward zero: 12.75 shows as "12".
kelString wholeNumber(double quantity) { return kelString(static_cast<long long>(quantity)); }

// What the questions of a receipt take: units as a count of whole things, the cost as an amount.
constexpr kelNumberEntry::Rules wholeCount{.decimalPlaces = 0, .whole = true};
constexpr kelNumberEntry::Rules amount{.decimalPlaces = 2};

} // namespace

// The controls are made ready here, and windowOpening later places them in the window.
App_ReceivedInventoryDialog::App_ReceivedInventoryDialog() { CreateControls(); }

void App_ReceivedInventoryDialog::CreateControls() {
    const struct {
        kelButton* button;
        const char16_t* text;
        const char16_t* image;
    } buttons[] = {{&purchaseOrderButton, u"Purchase Order", u"select.gif"},
                   {&noPurchaseOrderButton, u"No Purchase Order", u"select.gif"},
                   {&receivePoItemButton, u"Receive PO Item", u"add.gif"},
                   {&receiveNonPoItemButton, u"Receive Non-PO Item", u"add.gif"},
                   {&doneButton, u"Done", u"ok.gif"}};
    for (const auto& b : buttons) {
        b.button->setText(b.text);
        b.button->setImage(kelStandardDialog::imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }
    // Both stay disabled until ShowShipment, because a receipt takes its supplier, invoice number
    // and date from the chosen shipment.
    receivePoItemButton.setEnabled(0);
    receiveNonPoItemButton.setEnabled(0);

    supplierLabel.setText(u"Selected Supplier:");
    invoiceLabel.setText(u"Supplier Invoice No.:");
    shipmentDateLabel.setText(u"Shipment Received Date:");
    for (kelLabel* label : {&supplierLabel, &invoiceLabel, &shipmentDateLabel})
        label->setAlignment(kelAlignment::left);
    // These fields only display the shipment. The values that are stored come from the members,
    // which the two Choose methods set.
    for (kelTextField* field : {&supplierField, &invoiceField, &shipmentDateField})
        field->setEnabled(0);
    shipmentPanel.setBorderTitle(u"SELECTED SUPPLIER");
    for (int32_t w : {kelTablePanel::stretch, 10, 200, 10, 200})
        shipmentPanel.addColumn(w, -1);
    for (int32_t h : {30, 30})
        shipmentPanel.addRow(h, -1);
    shipmentPanel.add(&supplierLabel, 0, 0, 1, 1);
    shipmentPanel.add(&invoiceLabel, 2, 0, 1, 1);
    shipmentPanel.add(&shipmentDateLabel, 4, 0, 1, 1);
    shipmentPanel.add(&supplierField, 0, 1, 1, 1);
    shipmentPanel.add(&invoiceField, 2, 1, 1, 1);
    shipmentPanel.add(&shipmentDateField, 4, 1, 1, 1);

    using Column = kelGridColumn;
    // ReceivePoItem works from the selected row alone, so the row also carries the product's key,
    // the key of the order line and the "Y" or "N" that tells whether a product was matched. The
    // names are used as text in the methods below and must match them.
    const struct {
        const char16_t* name;
        const char16_t* title;
        int32_t width;
        int32_t alignment;
        int32_t type;
    } columns[] = {
        {u"Description", u"Product Name", 40, kelAlignment::left, Column::typeText},
        {u"Sku", u"Sku", 30, kelAlignment::left, Column::typeText},
        {u"OrderQuantity", u"Ordered<br>Quantity", 15, kelAlignment::right, Column::typeText},
        {u"ReceivedQuantity", u"Received<br>Quantity", 15, kelAlignment::right, Column::typeText},
        {u"Cost", u"Cost/Unit", 15, kelAlignment::right, Column::typeAmount},
        {u"ProductID", u"Product ID", 30, kelAlignment::centre, Column::typeText},
        {u"SupplierID", u"Supplier ID", 30, kelAlignment::left, Column::typeText},
        {u"SupplierInvoiceNo", u"SupplierInvoiceNo", 30, kelAlignment::left, Column::typeText},
        {u"ShipmentDate", u"ShipmentDate", 30, kelAlignment::left, Column::typeText},
        {u"PurchaseOrderItemID", u"PurchaseOrderItemID", 30, kelAlignment::centre, Column::typeText},
        {u"MappedToExistingProduct", u"MappedToExistingProduct", 30, kelAlignment::centre, Column::typeText},
    };
    lineGrid.setShowRowNumbers(0);
    lineGrid.setTitle(u"RECEIVED INVENTORY");
    for (const auto& c : columns)
        lineGrid.addColumn(c.name, c.title, c.width, c.alignment, 0, c.type, kelString());
}

// Lays out the window. The fixed columns take 150 + 150 + 10 + 180 = 490 and the grid's stretch
// column the rest. The right to receive inventory is not asked here but in the two receive
// methods.
void App_ReceivedInventoryDialog::windowOpening(const WindowEvent&) {
    setTitle(u"RECEIVE INVENTORY");
    setSize(1200, 720);
    setCentered(1);
    setCancelOnEscape(1);
    result = 0;
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {150, 150, kelTablePanel::stretch, 10, 180})
        pane->addColumn(w, -1);
    for (int32_t h : {50, 50, 5, 30, 30, kelTablePanel::stretch, 30})
        pane->addRow(h, -1);
    pane->add(&shipmentPanel, 0, 0, 3, 2);
    pane->add(&purchaseOrderButton, 4, 0, 1, 1);
    pane->add(&noPurchaseOrderButton, 4, 1, 1, 1);
    pane->add(&lineGrid, 0, 3, 3, 4);
    pane->add(&receivePoItemButton, 4, 3, 1, 1);
    pane->add(&receiveNonPoItemButton, 4, 4, 1, 1);
    pane->add(&doneButton, 4, 6, 1, 1);
}

void App_ReceivedInventoryDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == purchaseOrderButton.getId())
        ChoosePurchaseOrder();
    else if (source == noPurchaseOrderButton.getId())
        ChooseNoPurchaseOrder();
    else if (source == receivePoItemButton.getId())
        ReceivePoItem();
    else if (source == receiveNonPoItemButton.getId())
        ReceiveNonPoItem();
    else if (source == doneButton.getId())
        Cancel();
}

void App_ReceivedInventoryDialog::Accept() {
    result = 1;
    close();
}

// "Done" ends here too. The 0 undoes nothing, since the receipts entered so far were committed one
// by one.
void App_ReceivedInventoryDialog::Cancel() {
    result = 0;
    close();
}

// Shows the shipment held in the members, so the caller must set them first. It also removes the
// rows of the previous shipment; the lines of an order are therefore added after this call, not
// before.
void App_ReceivedInventoryDialog::ShowShipment(const kelString& supplierName) {
    supplierField.setText(supplierName);
    invoiceField.setText(supplierInvoiceNo);
    shipmentDateField.setText(shipmentDate);
    receivePoItemButton.setEnabled(1);
    receiveNonPoItemButton.setEnabled(1);
    lineGrid.removeAllRows();
}

// Looks up the order by its number, asks for the invoice number and date, and lists the order's
// lines as rows to receive against.
void App_ReceivedInventoryDialog::ChoosePurchaseOrder() {
    kelString number;
    int32_t masked = 0;
    if (!askString(this, u"Purchase Order Number:", number, masked, kelString())) return;
    PurchaseOrderHeader order;
    if (!order.FindByNativeID(number)) {
        showWarning(u"Unable to retrieve the specified purchase order number.", u"Purchase order not found");
        return;
    }
    kelString invoice, date;
    if (!askTwoValues(this, u"Supplier Invoice Number:", invoice, u"Shipment Date:", date, kelString(), -1, -1))
        return;
    // The members change only once the order is found and both questions are answered. Until then
    // a cancel leaves the previous shipment and its rows in force.
    purchaseOrderId = order.keluid;
    supplierId = order.SupplierID;
    supplierInvoiceNo = invoice;
    shipmentDate = date;
    Supplier supplier;
    // If the supplier's record is not found, its key is shown in place of the name, so the field
    // still tells which supplier is meant.
    ShowShipment(supplier.FindByKeluid(supplierId) ? supplier.Name : supplierId);
    for (const PurchaseOrderLine& line : order.lines) {
        const int64_t row = lineGrid.storeAddRow();
        if (row < 0) continue;
        Product product;
        // The product is matched by the line's Sku, not by its ProductID. A line without a match
        // becomes an "N" row with empty Sku and ProductID cells but keeps its name, by which
        // ReceivePoItem can try again.
        const bool mapped = product.FindBySku(line.Sku) != 0;
        lineGrid.setCellValue(row, u"MappedToExistingProduct", mapped ? u"Y" : u"N");
        lineGrid.setCellValue(row, u"Description", line.Name);
        lineGrid.setCellValue(row, u"Sku", mapped ? product.Sku : kelString());
        lineGrid.setCellValue(row, u"OrderQuantity", wholeNumber(line.OrderQuantity));
        lineGrid.setCellValue(row, u"ReceivedQuantity", wholeNumber(line.ReceivedQuantity));
        lineGrid.setCellValue(row, u"Cost", kelString(line.UnitCost, 2));
        lineGrid.setCellValue(row, u"ProductID", mapped ? product.keluid : kelString());
        lineGrid.setCellValue(row, u"SupplierID", supplierId);
        lineGrid.setCellValue(row, u"SupplierInvoiceNo", supplierInvoiceNo);
        lineGrid.setCellValue(row, u"ShipmentDate", shipmentDate);
        // StoreReceipt adds the received quantity to the order line with this key.
        lineGrid.setCellValue(row, u"PurchaseOrderItemID", line.keluid);
    }
    lineGrid.clearModified();
}

// Sets up a shipment that belongs to no order. A supplier name that is not found opens the
// supplier window, where one can be added or selected; without a supplier nothing is changed. The
// grid starts empty and fills through ReceiveNonPoItem.
void App_ReceivedInventoryDialog::ChooseNoPurchaseOrder() {
    kelString name, invoice, date;
    if (!askThreeValues(this, u"Supplier Name:", name, u"Supplier Invoice Number:", invoice, u"Shipment Date:", date,
                        kelString(), -1, -1, -1))
        return;
    Supplier supplier;
    kelString key, supplierName;
    if (supplier.FindByName(name)) {
        key = supplier.keluid;
        supplierName = supplier.Name;
    } else {
        SupplierDialog setup(1);
        setup.doModal(this);
        if (setup.GetResult() == 0 || !setup.GetSelection(key, supplierName)) {
            showError(u"You must add or select an existing supplier in order to receive shipments that are not "
                      u"associated with a purchase order",
                      kelString());
            return;
        }
    }
    // Emptied so that receipts of this shipment are not booked to an order chosen earlier in the
    // same window.
    purchaseOrderId = kelString();
    supplierId = key;
    supplierInvoiceNo = invoice;
    shipmentDate = date;
    ShowShipment(supplierName);
}

// The entry has two decimals, so 0.01 is the smallest cost that passes unasked; 0 leads to the
// question. The user may confirm a receipt without a cost, and any other answer gives 0, on which
// the callers store nothing.
int32_t App_ReceivedInventoryDialog::CostAccepted(double cost) {
    if (cost >= 0.01) return 1;
    if (askQuestion(u"You did not specify a cost, are you sure you want to save the received quantity without "
                    u"specifying the cost?",
                    u"Cost Missing", askYesNo) == answeredYes)
        return 1;
    showWarning(u"Nothing added", kelString());
    return 0;
}

// Writes the new product if there is one, then the receipt, then the quantity on the order line,
// and commits last. Each failure shows its message and returns before Commit, so none of the steps
// is kept without the others. newProduct is null for a product already stored, and an empty
// lineKey means that no order line is concerned.
int32_t App_ReceivedInventoryDialog::StoreReceipt(const kelString& productKey, int32_t quantity, double cost,
                                                  const kelString& lineKey, Product* newProduct) {
    RecordTransaction transaction;
    kelString error;
    if (!transaction.IsBegun(error)) {
        showError(kelString(notSavedMessage) + u": " + error, kelString());
        return 0;
    }
    if (newProduct != nullptr && !newProduct->Save(error)) {
        showError(error, kelString());
        return 0;
    }
    ProductInventory receipt;
    // A new product has its key only after the Save above; the productKey passed with it was read
    // earlier and is still empty.
    receipt.ProductID = newProduct != nullptr ? newProduct->keluid : productKey;
    // Empty for a shipment without an order. An item received outside the lines of a chosen order
    // still carries that order's key here, though it has no line key.
    receipt.PurchaseOrderID = purchaseOrderId;
    receipt.SupplierID = supplierId;
    receipt.SupplierInvoiceNo = supplierInvoiceNo;
    receipt.ShipmentDate = shipmentDate;
    receipt.Cost = cost;
    receipt.Quantity = quantity;
    if (!receipt.Save(error)) {
        showError(notSavedMessage, kelString());
        return 0;
    }
    // The line's key is gone when the order was saved again since it was loaded here: the quantity
    // would be received against nothing, so the receipt is not kept either.
    if (!lineKey.isEmpty() && !PurchaseOrderDetail::AddReceivedQuantity(lineKey, quantity, error)) {
        // A failure without an error text means that the line was not found, and the message asks
        // for the order to be chosen again. With a text, the text itself is shown.
        showError(kelString(notSavedMessage) + u": " +
                      (error.isEmpty() ? kelString(u"the purchase order has been changed since it was chosen here, "
                                                   u"please choose it again")
                                       : error),
                  kelString());
        return 0;
    }
    if (!transaction.Commit(error)) {
        showError(kelString(notSavedMessage) + u": " + error, kelString());
        return 0;
    }
    return 1;
}

// Receives a quantity for the selected row, first finding the row's product if none was matched.
// It can be used several times on one row, for instance for a delivery in two parts; each use
// stores its own receipt and adds to the quantity shown.
void App_ReceivedInventoryDialog::ReceivePoItem() {
    const int64_t row = lineGrid.getSelectedRow();
    if (row < 0) {
        showWarning(u"Please select the item for which you received inventory", kelString());
        return;
    }
    if (!CheckRight(this, &EmployeePermissions::ReceiveInventory, u"receive inventory")) return;
    kelString sku, description, productKey, mapped;
    lineGrid.getCellValue(row, u"Sku", sku);
    lineGrid.getCellValue(row, u"Description", description);
    lineGrid.getCellValue(row, u"ProductID", productKey);
    lineGrid.getCellValue(row, u"MappedToExistingProduct", mapped);
    if (!mapped.equalsIgnoreCase(u"Y")) {
        Product product;
        // Tries the Sku first and the name only if that fails, and never searches for an empty
        // text. The product therefore holds the match of whichever look-up succeeded.
        const bool found = (!sku.isEmpty() && product.FindBySku(sku)) ||
                           (!description.isEmpty() && product.FindByName(description));
        if (!found) {
            showError(u"Unable to map the selected item to an existing product", kelString());
            return;
        }
        productKey = product.keluid;
        // The match is written back to the row with a "Y", so the next receipt on it needs no
        // look-up. It stays even if the questions below are cancelled, as it does not depend on
        // the receipt.
        lineGrid.setCellValue(row, u"Sku", product.Sku);
        lineGrid.setCellValue(row, u"ProductID", product.keluid);
        lineGrid.setCellValue(row, u"Description", product.Name);
        lineGrid.setCellValue(row, u"MappedToExistingProduct", u"Y");
    }
    kelString quantityText, costText;
    if (!askValues(this, {{u"Quantity Received:", quantityText, -1, wholeCount}, {u"Cost Per Item", costText, -1, amount}},
                   kelString()))
        return;
    const int32_t quantity = quantityText.toLong();
    // A quantity of 0 or less ends here without a message, before the question about a missing
    // cost.
    if (quantity <= 0) return;
    const double cost = costText.toDouble();
    if (!CostAccepted(cost)) return;
    kelString lineKey;
    // The line key is read only for a shipment with an order. It is also empty for a row that
    // ReceiveNonPoItem added, and StoreReceipt then leaves the order lines alone.
    if (!purchaseOrderId.isEmpty()) lineGrid.getCellValue(row, u"PurchaseOrderItemID", lineKey);
    if (!StoreReceipt(productKey, quantity, cost, lineKey, nullptr)) return;
    kelString received;
    lineGrid.getCellValue(row, u"ReceivedQuantity", received);
    // Adds to what the row already shows: 4 received before and 6 now give "10". The sum is formed
    // in 64 bits, so two large 32-bit quantities cannot overflow it.
    lineGrid.setCellValue(row, u"ReceivedQuantity", kelString(static_cast<long long>(received.toLong()) + quantity));
    // The row shows the cost of the latest receipt; an earlier one at another cost keeps its own
    // stored value.
    lineGrid.setCellValue(row, u"Cost", kelString(cost, 2));
    lineGrid.setCellValue(row, u"SupplierID", supplierId);
    lineGrid.setCellValue(row, u"ShipmentDate", shipmentDate);
    lineGrid.setCellValue(row, u"SupplierInvoiceNo", supplierInvoiceNo);
}

// Receives an item that is not taken from a row of the grid, and creates the product if its Sku is
// not known. The product, the receipt and the stock quantity it carries are stored together by
// StoreReceipt.
void App_ReceivedInventoryDialog::ReceiveNonPoItem() {
    if (!CheckRight(this, &EmployeePermissions::ReceiveInventory, u"receive inventory")) return;
    kelString sku, name, quantityText, costText;
    if (!askValues(this,
                   {{u"Sku:", sku},
                    {u"Product Name:", name},
                    {u"Received Quantity:", quantityText, -1, wholeCount},
                    {u"Cost Per Item", costText, -1, amount}},
                   kelString()))
        return;
    const int32_t quantity = quantityText.toLong();
    // Unlike in ReceivePoItem, a quantity of 0 or less gets a message here, together with a
    // missing sku or name.
    if (quantity <= 0 || sku.isEmpty() || name.isEmpty()) {
        showError(u"You must enter the product sku, product name, and the received quantity", kelString());
        return;
    }
    const double cost = costText.toDouble();
    if (!CostAccepted(cost)) return;
    Product product;
    // The Sku alone decides whether the product exists. For a known one the typed name is not
    // used, and the row shows the stored name.
    const bool known = product.FindBySku(sku) != 0;
    if (!known) {
        // A product is saved with its category, so a new one asks for it first.
        CategorySearchDialog picker(u"STOCK");
        // The title names the sku, so the user can see which product the category is for.
        picker.setTitle(kelString(u"Category of the new product ") + sku);
        picker.doModal(this);
        kelString categoryKey, categoryName;
        // Without a category nothing is stored, neither the product nor the receipt.
        if (!picker.GetSelection(categoryKey, categoryName)) return;
        // Clears whatever the failed look-up left behind before the typed values are filled in.
        // The product is not saved here but inside the transaction of StoreReceipt.
        product.Reset();
        product.Sku = sku;
        product.Name = name;
        product.CategoryID = categoryKey;
    }
    // For a new product the key passed first is still empty; StoreReceipt saves the product and
    // uses the key it then has. The same object fills the row below, so that key reaches the grid
    // too.
    if (!StoreReceipt(product.keluid, quantity, cost, kelString(), known ? nullptr : &product)) return;
    const int64_t row = lineGrid.storeAddRow();
    // The receipt is already committed at this point; without a row it is just not listed.
    if (row < 0) return;
    // Receiving the same Sku twice this way gives two rows, one for each receipt.
    // PurchaseOrderItemID is left unset, so a later ReceivePoItem on the row touches no order
    // line.
    lineGrid.setCellValue(row, u"Sku", product.Sku);
    lineGrid.setCellValue(row, u"ProductID", product.keluid);
    lineGrid.setCellValue(row, u"Description", product.Name);
    lineGrid.setCellValue(row, u"MappedToExistingProduct", u"Y");
    // Written with two decimals, so 5 shows as "5.00", while rows loaded from an order show whole
    // numbers.
    lineGrid.setCellValue(row, u"ReceivedQuantity", kelString(static_cast<double>(quantity), 2));
    lineGrid.setCellValue(row, u"Cost", kelString(cost, 2));
    lineGrid.setCellValue(row, u"SupplierID", supplierId);
    lineGrid.setCellValue(row, u"ShipmentDate", shipmentDate);
    lineGrid.setCellValue(row, u"SupplierInvoiceNo", supplierInvoiceNo);
}
