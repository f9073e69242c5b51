/*
 * Moves one purchase order between the record purchaseOrder and the rows of lineGrid. A look-up
 * fills the record and ShowOrder copies its lines into the grid. From then on typing, AddItem and
 * DeleteItem change the grid alone, until SaveOrder rebuilds the record's lines from the rows,
 * stores them and writes the stored keys back into the cells. The grid's modified mark links the
 * parts: it is cleared once screen and record agree, and AskSaveChanges and the page for printing
 * or mailing depend on it. Code that changes the record must therefore bring the grid into line as
 * well, and clear the mark last.
 */
#include "app/inventory/purchasing/App_PurchaseOrder.h"

#include "app/inventory/purchasing/PurchaseOrderPageFile.h"
#include "app/reports/PurchaseOrderPage.h"
#include "app/shell/ChangedElsewherePrompt.h"
#include "app/shell/CompanyProfile.h"
#include "app/shell/UserRights.h"
#include "app/shell/messaging/EmailProfile.h"
#include "app/shell/messaging/SendEmailDialog.h"
#include "app/shell/search/ProductSearchDialog.h"
#include "app/shell/search/PurchaseOrderSearchDialog.h"
#include "app/shell/search/SupplierSearchDialog.h"
#include "compat/win32/Shell.h"
#include "core/kelColor.h"
#include "core/kelEmail.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/EmployeePermissions.h"
#include "records/Product.h"
#include "records/RecordClaim.h"
#include "records/Supplier.h"

namespace {

constexpr const char16_t* emptyCaption = u"PURCHASE ORDER";
constexpr const char16_t* newOrderCaption = u"O R D E R # (New Order)";
constexpr const char16_t* deletedCaption = u"No order is currently selected";

// The number 1042 gives "O R D E R # 1042". ShowOrder and SaveOrder share this, so a loaded order
// and one just saved read alike.
kelString numberCaption(const kelString& number) { return kelString(u"O R D E R # ") + number; }

// A stored quantity as the screen shows it: the fraction dropped toward zero.
kelString wholeNumber(double quantity) { return kelString(static_cast<long long>(quantity)); }

} // namespace

// The held order is reset here and CreateControls gives the grid the empty caption, so the panel
// starts in the empty state without a call to ShowEmptyOrder.
App_PurchaseOrder::App_PurchaseOrder() {
    purchaseOrder.Reset();
    BuildLayout();
}

// Sets up the controls but places none of them; BuildLayout calls it first and then adds them to
// the panel. The supplier field is disabled because its text follows the order's SupplierID
// through ShowSupplier and is never read back.
void App_PurchaseOrder::CreateControls() {
    supplierLabel.setText(u"Selected Supplier:");
    supplierField.setEnabled(0);

    // Equal colours take the theme's menu-button colours.
    const kelColor theme;
    commandMenu.setItemHeight(40);
    // The entries stand in menu order. Because 0 marks a separator, no real command may have the
    // id 0; the Command enum starts at 1.
    const struct {
        int32_t command; // 0: a separator
        const char16_t* caption;
    } items[] = {{newOrderCommand, u"New Order"},
                 {findOrderCommand, u"Find Order"},
                 {findByNumberCommand, u"Find Order By Number"},
                 {0, nullptr},
                 {addItemCommand, u"Add Item"},
                 {deleteItemCommand, u"Delete Item"},
                 {0, nullptr},
                 {saveCommand, u"Save"},
                 {printCommand, u"Print"},
                 {emailCommand, u"Email Order"}};
    for (const auto& item : items) {
        // The test comes before the caption is used, since a separator's caption is null.
        if (item.command == 0)
            commandMenu.addSeparator();
        else
            commandMenu.addItem(kelString(), item.caption, kelString(item.command), 0, theme, theme);
    }
    commandMenu.setActionHandler(this);

    using Column = kelGridColumn;
    // SaveOrder rebuilds the lines from the cells alone, so whatever a line must keep needs a
    // column here. ProductID names the product and itemid the stored line behind the row. The
    // column names are repeated as text in ShowOrder, AddItem and SaveOrder and must match there.
    lineGrid.setShowRowNumbers(0);
    lineGrid.addColumn(u"Sku", u"Sku", 20, kelAlignment::left, 1, Column::typeText, kelString());
    lineGrid.addColumn(u"SupplierSku", u"Supplier<br>Sku", 20, kelAlignment::left, 1, Column::typeText, kelString());
    lineGrid.addColumn(u"Name", u"Name", 30, kelAlignment::left, 1, Column::typeText, kelString());
    lineGrid.addColumn(u"OrderQuantity", u"Ordered<br>Qty", 10, kelAlignment::centre, 1, Column::typeDecimal,
                       kelString());
    // SaveOrder reads this cell with toLong, so the column is held to whole counts.
    lineGrid.setWholeCountColumn(u"OrderQuantity");
    lineGrid.addColumn(u"ReceivedQuantity", u"Received<br>Qty", 10, kelAlignment::centre, 0, Column::typeText,
                       kelString());
    lineGrid.addColumn(u"UnitCost", u"Unit Cost", 10, kelAlignment::right, 1, Column::typeAmount, kelString());
    lineGrid.addColumn(u"itemid", u"itemid", 30, kelAlignment::left, 0, Column::typeText, kelString());
    lineGrid.addColumn(u"ProductID", u"ProductID", 30, kelAlignment::left, 0, Column::typeText, kelString());
    lineGrid.setTitle(emptyCaption);
}

// The fixed columns take 120 + 300 + 10 + 180 = 610 and the stretch column the rest. Column 3 and
// row 1 stay empty as gaps. The grid spans columns 0 to 2, beside the menu in column 4.
void App_PurchaseOrder::BuildLayout() {
    CreateControls();
    for (int32_t w : {120, 300, stretch, 10, 180})
        addColumn(w, -1);
    for (int32_t h : {30, 10, stretch})
        addRow(h, -1);
    add(&supplierLabel, 0, 0, 1, 1);
    add(&supplierField, 1, 0, 1, 1);
    add(&lineGrid, 0, 2, 3, 1);
    add(&commandMenu, 4, 2, 1, 1);
}

// Handles the menu's commands and ignores events from any other source. DeleteOrder has no command
// here; the hosting dialog calls it from its own button.
void App_PurchaseOrder::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() != commandMenu.getId()) return;
    switch (event.getCommandId()) {
    case newOrderCommand: NewOrder(); break;
    case findOrderCommand: FindOrder(); break;
    case findByNumberCommand: FindOrderByNumber(); break;
    case addItemCommand: AddItem(); break;
    case deleteItemCommand: DeleteItem(); break;
    case saveCommand: SaveOrder(); break;
    case printCommand: PrintOrder(); break;
    case emailCommand: EmailOrder(); break;
    default: break;
    }
}

void App_PurchaseOrder::ShowSupplier(const kelString& supplierKey) {
    // Cleared before the look-up, so a supplier that is not found leaves an empty field and not
    // the name of the order shown before.
    supplierField.setText(kelString());
    Supplier supplier;
    if (!supplierKey.isEmpty() && supplier.FindByKeluid(supplierKey)) supplierField.setText(supplier.Name);
}

// The record and the grid are touched only after a supplier was chosen; a cancelled search leaves
// the order on the screen as it was.
int32_t App_PurchaseOrder::NewOrder() {
    SupplierSearchDialog picker(1);
    picker.doModal(this);
    kelString key, name;
    if (!picker.GetSelection(key, name)) return 0;
    // Reset comes first because it clears the supplier too. It also leaves the key empty, which is
    // what makes the next save write a new order.
    purchaseOrder.Reset();
    purchaseOrder.SupplierID = key;
    lineGrid.setPaintEnabled(0);
    lineGrid.removeAllRows();
    lineGrid.setTitle(newOrderCaption);
    lineGrid.setPaintEnabled(1);
    ShowSupplier(key);
    lineGrid.clearModified();
    return 1;
}

// The key picked in the search decides what is loaded; the number comes along unused. 0 means
// either a cancelled search, with the screen unchanged, or an order that could not be loaded, with
// the screen emptied.
int32_t App_PurchaseOrder::FindOrder() {
    PurchaseOrderSearchDialog picker;
    picker.doModal(this);
    kelString key, number;
    if (!picker.GetSelection(key, number)) return 0;
    return LoadOrderByKeluid(key);
}

// Cancelling the question keeps the current order on the screen, while a number that finds nothing
// empties it.
void App_PurchaseOrder::FindOrderByNumber() {
    kelString number;
    int32_t masked = 0;
    if (!askString(this, u"Order Number:", number, masked, kelString())) return;
    LoadOrderByNumber(number);
}

// Changes the record first and then the screen to match. After a failed look-up the record is
// reset explicitly, so that nothing of an order stays held behind an empty grid.
int32_t App_PurchaseOrder::LoadOrderByKeluid(const kelString& key) {
    if (!purchaseOrder.FindByKeluid(key)) {
        purchaseOrder.Reset();
        ShowEmptyOrder();
        return 0;
    }
    ShowOrder();
    return 1;
}

// The same steps as LoadOrderByKeluid, with the order number as the search value. A change to one
// belongs in the other.
int32_t App_PurchaseOrder::LoadOrderByNumber(const kelString& orderNumber) {
    if (!purchaseOrder.FindByNativeID(orderNumber)) {
        purchaseOrder.Reset();
        ShowEmptyOrder();
        return 0;
    }
    ShowOrder();
    return 1;
}

// Changes the screen only; both callers reset purchaseOrder before the call. The empty key makes
// ShowSupplier clear the field without a look-up.
void App_PurchaseOrder::ShowEmptyOrder() {
    lineGrid.setPaintEnabled(0);
    lineGrid.removeAllRows();
    lineGrid.setTitle(emptyCaption);
    lineGrid.setPaintEnabled(1);
    ShowSupplier(kelString());
    lineGrid.clearModified();
}

// Rebuilds the screen from purchaseOrder, which must already be loaded. Painting is off while the
// rows are replaced, so the grid is not drawn half filled.
void App_PurchaseOrder::ShowOrder() {
    lineGrid.setPaintEnabled(0);
    lineGrid.removeAllRows();
    lineGrid.setTitle(numberCaption(purchaseOrder.GetNativeID()));
    for (const PurchaseOrderLine& line : purchaseOrder.lines) {
        const int64_t row = lineGrid.storeAddRow();
        if (row < 0) continue;
        // The line's key travels with the row so that SaveOrder can hand it back and the line's
        // received quantity is kept.
        lineGrid.setCellValue(row, u"itemid", line.keluid);
        lineGrid.setCellValue(row, u"Sku", line.Sku);
        lineGrid.setCellValue(row, u"SupplierSku", line.SupplierSku);
        lineGrid.setCellValue(row, u"Name", line.Name);
        lineGrid.setCellValue(row, u"ProductID", line.ProductID);
        lineGrid.setCellValue(row, u"OrderQuantity", wholeNumber(line.OrderQuantity));
        lineGrid.setCellValue(row, u"ReceivedQuantity", wholeNumber(line.ReceivedQuantity));
        lineGrid.setCellValue(row, u"UnitCost", kelString(line.UnitCost, 2));
    }
    ShowSupplier(purchaseOrder.SupplierID);
    // Cleared after the cells are filled, so that loading an order does not count as a change the
    // user made.
    lineGrid.clearModified();
    lineGrid.setPaintEnabled(1);
}

// Adds a row to the grid and leaves purchaseOrder alone until the save. itemid and
// ReceivedQuantity stay blank because no stored line stands behind the row yet; a successful save
// fills both.
void App_PurchaseOrder::AddItem() {
    ProductSearchDialog picker;
    picker.doModal(this);
    kelString key, name;
    if (!picker.GetSelection(key, name)) return;
    Product product;
    // The search returns just a key and a name, so the skus are read from the product itself. If
    // it cannot be loaded, no row is added.
    if (!product.FindByKeluid(key)) {
        showError(u"Error loading the selected product profile", kelString());
        return;
    }
    const int64_t row = lineGrid.storeAddRow();
    if (row < 0) return;
    lineGrid.setCellValue(row, u"Sku", product.Sku);
    // A product with Sku "A-100" and no ManufacturerSku gets "A-100" in both sku columns.
    lineGrid.setCellValue(row, u"SupplierSku", product.ManufacturerSku.isEmpty() ? product.Sku : product.ManufacturerSku);
    lineGrid.setCellValue(row, u"ProductID", product.keluid);
    lineGrid.setCellValue(row, u"Name", product.Name);
    lineGrid.setCellValue(row, u"OrderQuantity", u"0");
    lineGrid.setCellValue(row, u"UnitCost", u"0");
}

// Removes the row only. The held order keeps the line until SaveOrder rebuilds its lines from the
// rows that are left.
void App_PurchaseOrder::DeleteItem() {
    const int64_t row = lineGrid.getSelectedRow();
    if (row < 0) return;
    if (askQuestion(u"Delete selected item?", u"Confirm Deletion", askYesNo) != answeredYes) return;
    lineGrid.removeRow(row);
}

// Collects the rows into the held order, stores it and brings the grid up to date with the result.
// Row i and line i must stand for the same item throughout, because the write-back after the save
// matches them by position.
int32_t App_PurchaseOrder::SaveOrder() {
    // Checked before ClearDetails, so a refusal leaves the held lines as they were.
    if (!CheckRight(this, &EmployeePermissions::CreatePurchaseOrders, u"create purchase orders")) return 0;
    // AddDetail appends, so without this an order of 3 lines would be saved with 6.
    purchaseOrder.ClearDetails();
    for (int64_t row = 0; row < lineGrid.storeRowCount(); ++row) {
        kelString quantity, productKey, cost, sku, supplierSku, name, received;
        lineGrid.getCellValue(row, u"OrderQuantity", quantity);
        lineGrid.getCellValue(row, u"ProductID", productKey);
        lineGrid.getCellValue(row, u"UnitCost", cost);
        lineGrid.getCellValue(row, u"Sku", sku);
        lineGrid.getCellValue(row, u"SupplierSku", supplierSku);
        lineGrid.getCellValue(row, u"Name", name);
        lineGrid.getCellValue(row, u"ReceivedQuantity", received);
        // Quantities are whole numbers, typed so.
        const int32_t index = purchaseOrder.AddDetail(productKey, sku, supplierSku, name, quantity.toLong(),
                                                      cost.toDouble());
        // AddDetail takes neither the received quantity nor the line's key, so both are set on the
        // line it has just added, found by the returned index.
        PurchaseOrderLine& line = purchaseOrder.lines[static_cast<size_t>(index)];
        line.ReceivedQuantity = received.toLong();
        // The stored line it stands for, whose received quantity the save keeps as stored.
        lineGrid.getCellValue(row, u"itemid", line.keluid);
    }
    kelString error;
    if (!purchaseOrder.Save(error)) {
        // A copy: the look-up resets the held order first.
        const kelString stored = purchaseOrder.keluid;
        // When the user accepts, the stored order replaces the rows on the screen. The result is 0
        // even then, so the dialog stays open and the order just loaded can be looked at.
        // Otherwise the rows and their modified mark stay for another try.
        if (OfferToLoadAgain(*this, error, u"Error Saving the Order", u"purchase order")) LoadOrderByKeluid(stored);
        return 0;
    }
    // The rows stand for the lines as now stored: their new keys and what they have received.
    for (size_t i = 0; i < purchaseOrder.lines.size(); ++i) {
        // Lines were added in row order, so the index serves both. Without the new itemid a second
        // save would send the keys of lines that the first one replaced.
        const PurchaseOrderLine& line = purchaseOrder.lines[i];
        lineGrid.setCellValue(static_cast<int64_t>(i), u"itemid", line.keluid);
        lineGrid.setCellValue(static_cast<int64_t>(i), u"ReceivedQuantity", wholeNumber(line.ReceivedQuantity));
    }
    // Comes after the cells are written, so that closing the dialog next raises no question about
    // changes.
    lineGrid.clearModified();
    // Read after the save, because a new order has no number before it; the caption then changes
    // from "(New Order)" to that number.
    lineGrid.setTitle(numberCaption(purchaseOrder.GetNativeID()));
    showInformation(u"Purchase order saved!", kelString());
    return 1;
}

// Refuses an order without a key, then one the user has no right to, and asks for confirmation
// last, so the question appears only when a deletion can be tried.
int32_t App_PurchaseOrder::DeleteOrder() {
    if (purchaseOrder.keluid.isEmpty()) {
        showError(u"No purchase order is currently selected", kelString());
        return 0;
    }
    if (!CheckRight(this, &EmployeePermissions::CreatePurchaseOrders, u"create purchase orders")) return 0;
    if (askQuestion(u"Are you sure you want to permanently delete this order?", u"Confirm Deletion", askYesNo) !=
        answeredYes)
        return 0;
    kelString error;
    if (!PurchaseOrderHeader::Remove(purchaseOrder.keluid, purchaseOrder.Revision, error)) {
        // Changed elsewhere: the order as now stored may be looked at again before it is deleted.
        const kelString stored = purchaseOrder.keluid;
        // The kind of failure is known by its text alone, so changedElsewhereText must stay
        // exactly what Remove reports. Other failures go to the plain error box, with the reason
        // after a colon if there is one.
        if (error.compareTo(changedElsewhereText) == 0) {
            if (OfferToLoadAgain(*this, error, u"Error deleteing selected order", u"purchase order"))
                LoadOrderByKeluid(stored);
            return 0;
        }
        showError(error.isEmpty() ? kelString(u"Error deleteing selected order")
                                  : kelString(u"Error deleteing selected order: ") + error,
                  kelString());
        return 0;
    }
    // ShowEmptyOrder is not used here because it would clear the supplier field, while the new
    // order that follows keeps the same supplier.
    lineGrid.setPaintEnabled(0);
    lineGrid.removeAllRows();
    lineGrid.setTitle(deletedCaption);
    lineGrid.setPaintEnabled(1);
    lineGrid.clearModified();
    // The deleted order's key must not come back with a save: what follows is a new order for the
    // same supplier.
    const kelString supplierKey = purchaseOrder.SupplierID;
    purchaseOrder.Reset();
    purchaseOrder.SupplierID = supplierKey;
    showInformation(u"Order Deleted", kelString());
    return 1;
}

// Both refusals show their own message and return an empty path, so the callers just stop. The
// page is built from purchaseOrder, not from the grid; with unsaved edits it would differ from the
// screen, hence the test of the modified mark.
kelString App_PurchaseOrder::WrittenOrderPage(const char16_t* refusedUnsaved, const char16_t* refusedModified) {
    if (purchaseOrder.keluid.isEmpty()) {
        showError(refusedUnsaved, kelString());
        return kelString();
    }
    if (lineGrid.isModified()) {
        showError(refusedModified, kelString());
        return kelString();
    }
    return WritePurchaseOrderPage(BuildPurchaseOrderHtml(purchaseOrder));
}

void App_PurchaseOrder::PrintOrder() {
    const kelString path = WrittenOrderPage(u"Only saved orders can be printed",
                                            u"Only saved orders can be printed, please save the current order first.");
    if (path.isEmpty()) return;
    // The desktop's browser shows the page and prints it.
    kelWindow* window = getWindow();
    // A null owner window is allowed here, so the panel need not be in a window for the page to
    // open.
    ShellExecuteW(window ? window->getHandle() : nullptr, u"open", path.getBuffer(), nullptr, nullptr,
                  SW_SHOWMAXIMIZED);
}

// Writes the page first, so an order that may not be sent is refused before any mail settings or
// address are asked for.
void App_PurchaseOrder::EmailOrder() {
    const kelString path = WrittenOrderPage(u"Only saved orders can be emailed",
                                            u"Only saved orders can be emailed, please save the current order first.");
    if (path.isEmpty()) return;
    EmailProfile profile;
    if (!LoadEmailSettings(profile)) return;
    Supplier supplier;
    kelString address;
    // A supplier that is found but has no address goes straight to the question below; one that is
    // not found shows the error box first and then reaches the same question.
    if (supplier.FindByKeluid(purchaseOrder.SupplierID)) {
        address = supplier.ContactEmail;
    } else {
        showError(u"Error retrieving the email address of the selected supplier, you will next be prompted to enter "
                  u"the email address manually",
                  u"Database Retrieval Error");
    }
    if (address.isEmpty()) {
        int32_t masked = 0;
        if (!askString(this, u"Supplier Email Address:", address, masked, kelString())) return;
    }
    // One recipient only: a line break, ",", ";", "<" or ">" would name others or forge headers.
    if (!SendEmailDialog::IsSingleAddress(address)) {
        showError(u"Please enter one email address, without \",\", \";\", \"<\" or \">\"", u"Email address not valid");
        return;
    }
    CompanyProfile company;
    LoadCompanyProfile(getApplication().getDatabase(), company);
    kelEmail email;
    ApplyEmailProfile(email, profile);
    email.addAttachment(path);
    if (!email.send(address, kelString(u"Purchase order from ") + CompanyProfileText(company.companyName),
                    u"Purchase Order attached")) {
        showError(email.getLastError(), u"Error sending email");
        return;
    }
    showInformation(kelString(u"Email sent to ") + address, u"Email sent...");
}

// Decides whether the dialog may close. Any answer but yes drops the changes and returns 1; yes
// returns the result of SaveOrder, so a save that is refused or fails keeps the dialog open.
int32_t App_PurchaseOrder::AskSaveChanges() {
    if (!lineGrid.isModified()) return 1;
    if (askQuestion(u"This order has been modified, SAVE CHANGES?", u"SAVE CHANGES?", askYesNo) != answeredYes)
        return 1;
    return SaveOrder();
}
