/*
 * Loads an order into a grid, takes a quantity to ship for each line and stores the shipment.
 * LoadOrder fills the held order, the grid and the customer block; SaveShipment checks the typed
 * quantities, hands them to OrderHeader::Ship and makes the order it returns the held one. Extra
 * columns tie each grid row back to its order line. The grid's modified mark is cleared after a
 * load and a stored shipment, and ConfirmClose relies on it to decide whether to ask.
 */
#include "app/sale/App_OrderFullfilment.h"

#include <cmath>
#include <vector>

#include "app/sale/SaleHooks.h"
#include "app/shell/UserRights.h"
#include "app/shell/search/OrderSearchDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "records/Customer.h"
#include "records/OrderFullfilment.h"
#include "records/Product.h"

namespace {

constexpr const char16_t* emptyTitle = u"ORDER FULLFILMENT";

// Cuts toward zero, so 2.75 units show as 2; the grid and the checks in SaveShipment work in whole
// units.
int32_t wholeNumber(double quantity) { return static_cast<int32_t>(std::trunc(quantity)); }

int32_t cellNumber(kelGrid& grid, int64_t row, const char16_t* column) {
    kelString text;
    grid.getCellValue(row, column, text);
    return text.trim().toLong();
}

} // namespace

App_OrderFullfilment::App_OrderFullfilment() {
    order.Reset();
    BuildLayout();
}

void App_OrderFullfilment::BuildLayout() {
    CreateControls();
    addColumn(kelTablePanel::stretch, -1);
    addColumn(10, -1);
    addColumn(180, -1);
    addRow(120, -1);
    addRow(kelTablePanel::stretch, -1);
    add(&customerBlock, 0, 0, 1, 1);
    add(&linesGrid, 0, 1, 1, 1);
    add(&commandMenu, 2, 0, 1, 2);
}

void App_OrderFullfilment::CreateControls() {
    commandMenu.setItemHeight(40);
    commandMenu.setActionHandler(this);
    const kelColor background = kelDrawable::getMenuButtonColor(), text = kelDrawable::getMenuButtonTextColor();
    // The command number is passed as text and comes back through getCommandId in actionPerformed,
    // so a new item also needs a case there.
    commandMenu.addItem(kelString(), u"View Unshipped Orders", kelString(int(unshippedCommand)), 0, background, text);
    commandMenu.addItem(kelString(), u"Select Order", kelString(int(selectCommand)), 0, background, text);
    commandMenu.addSeparator();
    commandMenu.addItem(kelString(), u"Save", kelString(int(saveCommand)), 0, background, text);
    commandMenu.addItem(kelString(), u"Print", kelString(int(printCommand)), 0, background, text);

    linesGrid.setTitle(emptyTitle);
    linesGrid.setShowRowNumbers(0);
    struct Column {
        const char16_t* name;
        const char16_t* title;
        int32_t width;
        int32_t alignment;
        int32_t editable;
        int32_t type;
    };
    constexpr int32_t text1 = kelGridColumn::typeText;
    const Column columns[] = {
        {u"Sku", u"Sku", 30, kelAlignment::left, 0, text1},
        {u"Name", u"Name", 70, kelAlignment::left, 0, text1},
        {u"OrderQuantity", u"Ordered Qty", 20, kelAlignment::left, 0, text1},
        {u"ShippedQuantity", u"Shipped Qty", 20, kelAlignment::left, 0, text1},
        {u"QuantityToShip", u"Qty To Ship", 20, kelAlignment::right, 1, kelGridColumn::typeDecimal},
        {u"itemid", u"itemid", 30, kelAlignment::left, 0, text1},
        {u"customerid", u"customerid", 30, kelAlignment::left, 0, text1},
        {u"serialnumber", u"serialnumber", 30, kelAlignment::left, 0, text1},
        {u"modelItemIndex", u"modelItemIndex", 30, kelAlignment::left, 0, text1},
    };
    for (size_t i = 0; i < std::size(columns); ++i) {
        const Column& c = columns[i];
        // The last argument goes by position: 1 for the first five columns, 0 for the four that
        // hold keys and indexes for the code. Adding or moving a column means checking the 5 as
        // well.
        linesGrid.addColumn(c.name, c.title, c.width, c.alignment, c.editable, c.type, kelString(), 9, 2,
                            kelColor(255, 255, 255), kelColor(0, 0, 0), i < 5 ? 1 : 0);
    }
    // SaveShipment reads this column as an integer, so only whole counts are wanted although its
    // type is decimal.
    linesGrid.setWholeCountColumn(u"QuantityToShip");
}

// Resets the order together with the grid and the customer block, so that no rows stay behind
// without their order.
void App_OrderFullfilment::ClearOrder() {
    order.Reset();
    linesGrid.removeAllRows();
    linesGrid.setTitle(emptyTitle);
    customerBlock.clear();
}

// Accepts either the order's key or its NativeID, trying the key first. Returns 1 once the order
// is shown and 0 when neither search finds it.
int32_t App_OrderFullfilment::LoadOrder(const kelString& keyOrNumber) {
    OrderHeader found;
    if (!found.FindByKeluid(keyOrNumber) && !found.FindByNativeID(keyOrNumber)) {
        // The held order is gone with the failed search; rows of another order would invite a save
        // that stores nothing.
        ClearOrder();
        showError(u"Error retrieving the order with the specified order id", kelString());
        return 0;
    }
    order = found;
    setCursor(4);
    // Painting stays off while the rows are replaced. A return added between here and the matching
    // call below would leave the grid unpainted and the cursor changed.
    linesGrid.setPaintEnabled(0);
    linesGrid.removeAllRows();
    linesGrid.setTitle(kelString(u"O R D E R # ") + order.NativeID);
    for (int32_t i = 0; i < order.GetLineCount(); ++i) {
        OrderDetail line;
        // A line that cannot be read gets no row, so row numbers and line indexes can drift apart;
        // modelItemIndex keeps the true index for SaveShipment.
        if (!order.GetLine(i, line)) continue;
        const int64_t row = linesGrid.storeAddRow();
        if (row < 0) continue;
        Product product;
        linesGrid.setCellValue(row, u"itemid", line.keluid);
        linesGrid.setCellValue(row, u"customerid", order.CustomerID);
        linesGrid.setCellValue(row, u"serialnumber", line.SerialNumber);
        linesGrid.setCellValue(row, u"modelItemIndex", kelString(int(i)));
        // A line whose product is not found is still listed, with an empty Sku; its name comes
        // from the order line.
        linesGrid.setCellValue(row, u"Sku", product.FindByKeluid(line.ProductID) ? product.Sku : kelString());
        linesGrid.setCellValue(row, u"Name", line.Name);
        linesGrid.setCellValue(row, u"OrderQuantity", kelString(int(wholeNumber(line.OrderQuantity))));
        linesGrid.setCellValue(row, u"ShippedQuantity", kelString(int(wholeNumber(line.ShippedQuantity))));
        linesGrid.setCellValue(row, u"QuantityToShip", kelString());
    }
    ShowCustomer(order.CustomerID);
    // Filling the cells is not an edit by the clerk; without this ConfirmClose could ask about an
    // order nobody touched.
    linesGrid.clearModified();
    linesGrid.setPaintEnabled(1);
    setCursor(1);
    return 1;
}

int32_t App_OrderFullfilment::SelectOrder() {
    OrderSearchDialog search;
    search.doModal(this);
    kelString key, display;
    // Leaving the search without a selection keeps the order now on the screen.
    if (!search.GetSelection(key, display)) return 0;
    return LoadOrder(key);
}

void App_OrderFullfilment::CustomerRow(const kelString& label, const kelString& value, int32_t boldLabel) {
    const int32_t row = customerBlock.addRow(15);
    const kelString face = kelApplication::getDefaultFontName();
    const int32_t size = kelApplication::getDefaultFontSize();
    customerBlock.setCell(row, 0, label, kelAlignment::right, boldLabel, 0, face, size, 0,
                          getThemeBackgroundColor(), kelDrawable::getThemeTextColor());
    customerBlock.setCell(row, 1, value, kelAlignment::left, 0, 0, face, size, 1, kelColor(231, 231, 231),
                          kelColor(0, 0, 0));
}

void App_OrderFullfilment::ShowCustomer(const kelString& customerKey) {
    if (customerKey.isEmpty()) return;
    kelString walkIn;
    kelApplication::getWalkInCustomerKey(walkIn);
    // The walk-in customer is recognised by key alone, so no customer record is looked up and
    // fixed texts are shown.
    const bool isWalkIn = customerKey.equalsIgnoreCase(walkIn);
    Customer customer;
    if (!isWalkIn && !customer.FindByKeluid(customerKey)) return;
    customerBlock.setPaintEnabled(0);
    customerBlock.clear();
    for (int32_t w : {30, 40, 30}) customerBlock.addColumn(w);
    if (isWalkIn) {
        CustomerRow(u"Customer:", u"Walk-in Customer", 1);
        CustomerRow(u"Address:", u"Unknown", 0);
        CustomerRow(u"Telephone:", u"Unknown", 0);
    } else {
        CustomerRow(u"Customer:", customer.FirstName + u" " + customer.LastName, 1);
        CustomerRow(u"Address:", customer.AddressLine1, 1);
        CustomerRow(kelString(), customer.AddressLine2, 1);
        CustomerRow(u"Telephone:", customer.Telephone, 1);
    }
    customerBlock.setPaintEnabled(1);
}

// Returns 1 when the shipment is stored or there is nothing to ship, 0 when it is refused. Every
// row is checked before anything is stored, so an error in the third row also holds back the first
// two.
int32_t App_OrderFullfilment::SaveShipment() {
    if (order.keluid.isEmpty()) return 0;
    if (!CheckRight(this, &EmployeePermissions::ShipInventory, u"ship inventory")) return 0;
    struct Shipment {
        int64_t row;
        int32_t lineIndex;
        int32_t quantity;
    };
    std::vector<Shipment> shipments;
    const int64_t rows = linesGrid.storeRowCount();
    for (int64_t row = 0; row < rows; ++row) {
        const int32_t quantity = cellNumber(linesGrid, row, u"QuantityToShip");
        // Messages count items from 1, while grid rows start at 0.
        const kelString item = kelString(int(row + 1));
        if (quantity < 0) {
            showError(kelString(u"The quantity to ship for item ") + item + u" cannot be negative.",
                      u"Invalid shipping quantity");
            return 0;
        }
        if (quantity == 0) continue;
        // With 10 ordered and 4 shipped, 6 more pass and 7 are refused, since 4 + 7 = 11. The
        // shipped figure is the one on the screen, not a fresh reading.
        if (cellNumber(linesGrid, row, u"ShippedQuantity") + quantity > cellNumber(linesGrid, row, u"OrderQuantity")) {
            showError(kelString(u"The shipped quantity for item ") + item + u" cannot exceed the order quantity.",
                      u"Invalid shipping quantity");
            return 0;
        }
        shipments.push_back({row, cellNumber(linesGrid, row, u"modelItemIndex"), quantity});
    }
    if (shipments.empty()) return 1;

    // Shipped on the order as stored now, so that units another station shipped meanwhile count; the
    // held order changes only once everything is stored.
    std::vector<OrderHeader::LineShipment> units;
    for (const Shipment& s : shipments) {
        OrderDetail line;
        // The index finds the line in the held order; Ship is given the line's key, which does not
        // depend on its position.
        if (order.GetLine(s.lineIndex, line)) units.push_back({line.keluid, s.quantity});
    }
    kelString error;
    OrderHeader shipped;
    // On failure the held order and the grid are left alone, so the typed quantities are still
    // there for another try.
    if (!OrderHeader::Ship(order.keluid, units, shipped, error)) {
        showError(error, u"Error Saving the Order");
        return 0;
    }
    order = shipped;
    for (int64_t row = 0; row < rows; ++row) {
        kelString item;
        linesGrid.getCellValue(row, u"itemid", item);
        // Rows are matched to the returned order by line key. The new figure is taken from that
        // order rather than added up here: with 2 shown, 3 shipped elsewhere meanwhile and 1
        // shipped now, the row shows 6.
        for (const OrderDetail& line : order.lines) {
            if (!line.keluid.equalsIgnoreCase(item)) continue;
            linesGrid.setCellValue(row, u"ShippedQuantity", kelString(int(wholeNumber(line.ShippedQuantity))));
            break;
        }
        // Emptied so that a second Save does not ship the same units again.
        linesGrid.setCellValue(row, u"QuantityToShip", kelString());
    }
    linesGrid.clearModified();
    return 1;
}

// Gives 1 when nothing was changed or the clerk declines to save; otherwise the result of
// SaveShipment, so a refused shipment gives 0.
int32_t App_OrderFullfilment::ConfirmClose() {
    if (!linesGrid.isModified()) return 1;
    if (askQuestion(u"This order has been modified, SAVE CHANGES?", u"SAVE CHANGES?", askYesNo) != answeredYes)
        return 1;
    return SaveShipment();
}

void App_OrderFullfilment::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() != commandMenu.getId()) return;
    switch (event.getCommandId()) {
    case unshippedCommand:
        // The report is a hook that may not be set; the command then does nothing.
        if (saleHooks().unshippedOrdersReport) saleHooks().unshippedOrdersReport(this);
        break;
    case selectCommand:
        SelectOrder();
        break;
    case saveCommand:
        SaveShipment();
        break;
    default: // "Print" has nothing to print yet.
        break;
    }
}
