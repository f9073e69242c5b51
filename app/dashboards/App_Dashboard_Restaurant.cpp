// The restaurant panel's pages, the loads of the floor and of the unsettled orders, and what a press
// on a table or a double click on an unsettled order opens. The commands are in
// App_Dashboard_RestaurantCommands.cpp.
#include "app/dashboards/App_Dashboard_Restaurant.h"

#include <vector>

#include "app/dashboards/DashboardTasks.h"
#include "app/sale/App_SaleDialog.h"
#include "core/kelDateTime.h"
#include "db/ReadOnlyCursor.h"
#include "db/SqlStatement.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelPopupMenu.h"
#include "records/FloorLayoutItem.h"
#include "records/OrderHeader.h"
#include "records/RecordOperations.h"

namespace {

// Written to the table record and compared with it, so a change here would no longer match tables
// already stored.
constexpr const char16_t* available = u"Available";
// The card names are the keys for cardPanel: a page is shown by the same name under which
// CreateContents added it.
constexpr const char16_t* homeCard = u"Home";
constexpr const char16_t* tableLayoutCard = u"TableLayout";
constexpr const char16_t* orderCard = u"Order";

kelString walkInKey() {
    // The key stays empty when the application supplies none. Orders opened from a table are
    // started for this customer.
    kelString key;
    kelApplication::getWalkInCustomerKey(key);
    return key;
}

bool isAvailable(const kelString& status) {
    // A table whose status was never filled counts as available, and letter case does not matter.
    return status.isEmpty() || status.equalsIgnoreCase(available);
}

// The table back to "Available": no guests, no order.
void freeTable(FloorLayoutItem& table) {
    // Changes only the record in memory; each caller has to save it afterwards.
    table.OrderID = kelString();
    table.GuestName = kelString();
    table.GuestCount = 0;
    table.Status = available;
}

} // namespace

App_Dashboard_Restaurant::App_Dashboard_Restaurant() {
    CreateContents();
}

// ---- The pages.

void App_Dashboard_Restaurant::CreateContents() {
    // The pages are filled before they become cards. Building the table page also loads its data,
    // so constructing the panel already reads the database.
    BuildMainMenu();
    BuildTableLayoutPage();
    BuildOrderPage();
    cardPanel.addCard(homeCard, &mainMenuPage);
    cardPanel.addCard(tableLayoutCard, &tablePage);
    cardPanel.addCard(orderCard, &orderPage);
    addColumn(kelTablePanel::stretch, -1);
    addRow(kelTablePanel::stretch, -1);
    add(&cardPanel, 0, 0, 1, 1);
}

void App_Dashboard_Restaurant::BuildMainMenu() {
    mainMenu.setTitle(u"Main Menu");
    mainMenu.setCaptionAlignment(3);
    mainMenu.setFont(12, 0);
    mainMenu.setMargins(30, 30);
    // Four by four gives sixteen cells for the thirteen tasks below.
    mainMenu.setColumns(4);
    mainMenu.setRows(4);
    mainMenu.setHorizontalGap(10);
    mainMenu.setVerticalGap(10);
    mainMenu.setMaxButtonHeight(120);
    mainMenu.setMaxButtonWidth(300);
    mainMenu.setButtonStyle(1);
    mainMenu.setActionHandler(this);
    // The second string of each entry is the command sent to the handler. "Delivery", "Pickup" and
    // "EditOrder" are also sent by the order menu on the table page, so a renamed command must be
    // changed in both.
    addDashboardTasks(mainMenu, {{u"Dine-in", u"DineIn", u"dineinorder.gif"},
                                 {u"Delivery", u"Delivery", u"deliveryorder.gif"},
                                 {u"Pickup", u"Pickup", u"pickuporder.gif"},
                                 {u"Bar Tab", u"BarTab", u"barorder.gif"},
                                 {u"Edit Order", u"EditOrder", u"edit.gif"},
                                 {u"Pick Order", u"PickOrder", u"select.gif"},
                                 {u"Report Cash Tips", u"ReportCashTips", u"cashtips.gif"},
                                 {u"Expenses", u"Expenses", u"expenses.gif"},
                                 {u"Open Cash Drawer", u"CashDrawer", u"opencashdrawer.gif"},
                                 {u"Punch In", u"PunchIn", u"punchin.gif"},
                                 {u"Punch Out", u"PunchOut", u"punchout.gif"},
                                 {u"Start Shift", u"StartShift", u"startshift.gif"},
                                 {u"Close Shift", u"CloseShift", u"closeshift.gif"}});
    mainMenuPage.addColumn(kelTablePanel::stretch, -1);
    mainMenuPage.addRow(kelTablePanel::stretch, -1);
    mainMenuPage.add(&mainMenu, 0, 0, 1, 1);
}

void App_Dashboard_Restaurant::BuildTableLayoutPage() {
    refreshButton.setText(u"R E F R E S H");
    refreshButton.setImage(kelStandardDialog::imagePath(u"refresh.gif"), 0);
    refreshButton.setActionHandler(this);
    dateLabel.setForeground(kelColor(128, 0, 0));
    dateLabel.setAlignment(kelAlignment::right);
    tablesLabel.setText(u"Restaurant Tables");
    tablesLabel.setAlignment(kelAlignment::centre);
    tablesLabel.setFont(kelApplication::getDefaultFontName(), 12, 1, 0);
    hintLabel.setText(u"Click or right-click a table to view the options");
    hintLabel.setAlignment(kelAlignment::centre);
    hintLabel.setFont(kelApplication::getDefaultFontName(), 12, 1, 0);
    titleLabel.setText(u"Restaurant POS Software");
    titleLabel.setAlignment(kelAlignment::left);
    titleLabel.setFont(kelApplication::getDefaultFontName(), 16, 1, 0);

    const kelColor menuColour = kelDrawable::getMenuButtonColor(), menuText = kelDrawable::getMenuButtonTextColor();
    orderMenu.setActionHandler(this);
    orderMenu.addItem(kelString(), u"New Delivery Order", u"Delivery", 0, menuColour, menuText);
    orderMenu.addItem(kelString(), u"New Pickup Order", u"Pickup", 0, menuColour, menuText);
    orderMenu.addSeparator();
    orderMenu.addItem(kelString(), u"Edit Selected Order", u"EditOrder", 0, menuColour, menuText);
    orderMenu.addSeparator();
    orderMenu.addItem(kelString(), u"Reservations", u"Reservation", 0, menuColour, menuText);

    // The grid in which LoadTables places the tables by start column, start row and spans.
    floorMap.setColumnCount(10);
    floorMap.setRowCount(8);
    floorMap.setHorizontalGap(5);
    floorMap.setVerticalGap(5);
    floorMap.setShowCellFrames(0);
    floorMap.setHighlightClickedItem(1);
    floorMap.setButtonFaceItems(1);
    floorMap.setDesignListener(0, nullptr);
    floorMap.setActionHandler(this);

    unsettledOrders.setTitle(u"U N - S E T T L L E D    O R D E R S");
    unsettledOrders.setShowRowNumbers(0);
    // The order of these columns must match the SELECT in LoadUnsettledOrders, because its rows
    // are added whole, by position. The "orderid" column receives the record key (keluid), not the
    // visible number, and mouseClicked reads it to open the order.
    const struct {
        const char16_t* name;
        const char16_t* title;
        int32_t width;
    } columns[] = {{u"orderno", u"Order Number", 2},
                   {u"OrderType", u"Order Type", 1},
                   {u"OrderStatus", u"Status", 1},
                   {u"orderid", u"OrderID", 2}};
    for (const auto& c : columns)
        unsettledOrders.addColumn(c.name, c.title, c.width, kelAlignment::centre, 0, kelGridColumn::typeText,
                                  kelString());
    unsettledOrders.setMouseHandler(this);

    tablePage.addColumn(kelTablePanel::stretch, -1);
    // The unsettled orders share the rest, up to 450 pixels.
    tablePage.addColumn(kelTablePanel::stretch, 450);
    tablePage.addColumn(5, -1);
    tablePage.addColumn(170, -1);
    // The floor map and the unsettled orders start at row 3 and span four rows, the stretching one
    // and 40 + 40 + 25 pixels; row 7 below them holds the hint and the refresh button. The menu
    // runs beside them from row 2 to row 7.
    for (int32_t h : {30, 15, 50, kelTablePanel::stretch, 40, 40, 25, 25}) tablePage.addRow(h, -1);
    tablePage.add(&headerPanel, 0, 0, 3, 1);
    tablePage.add(&separator, 0, 1, 3, 1);
    tablePage.add(&tablesLabel, 0, 2, 1, 1);
    tablePage.add(&floorMap, 0, 3, 1, 4);
    tablePage.add(&hintLabel, 0, 7, 1, 1);
    tablePage.add(&unsettledOrders, 1, 3, 1, 4);
    tablePage.add(&refreshButton, 1, 7, 1, 1);
    tablePage.add(&orderMenu, 3, 2, 1, 6);
    separator.setHorizontal(1);
    headerPanel.addRow(kelTablePanel::stretch, -1);
    headerPanel.addColumn(kelTablePanel::stretch, -1);
    headerPanel.addColumn(200, -1);
    headerPanel.add(&titleLabel, 0, 0, 1, 1);
    headerPanel.add(&dateLabel, 1, 0, 1, 1);

    Refresh();
    // Set after the load, because panelShown clears this flag; set earlier, it could be lost and
    // the first show would not be recognised.
    loadedByConstruction = true;
}

void App_Dashboard_Restaurant::BuildOrderPage() {
    saveButton.setText(u"Save");
    saveButton.setActionHandler(this);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(kelStandardDialog::imagePath(u"cancel.gif"), 0);
    cancelButton.setActionHandler(this);
    // The sale panel covers all three columns; the stretching first column pushes the two 90 pixel
    // buttons to the right edge.
    for (int32_t w : {kelTablePanel::stretch, 90, 90}) orderPage.addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 10, 35}) orderPage.addRow(h, -1);
    orderPage.add(&salePanel, 0, 0, 3, 1);
    orderPage.add(&saveButton, 1, 2, 1, 1);
    orderPage.add(&cancelButton, 2, 2, 1, 1);
}

void App_Dashboard_Restaurant::ShowHomeCard() {
    // Switches the card only; nothing is read.
    cardPanel.showCard(homeCard);
}

void App_Dashboard_Restaurant::ShowTableLayout() {
    // The floor and the orders are loaded before the card is switched, so the page appears with
    // current data.
    panelShown();
    cardPanel.showCard(tableLayoutCard);
}

void App_Dashboard_Restaurant::panelShown() {
    // After a reload the data no longer dates from construction, so the next setShown takes the
    // normal way through the base class.
    loadedByConstruction = false;
    LoadTables();
    LoadUnsettledOrders();
}

void App_Dashboard_Restaurant::setShown(int32_t flag) {
    // Until it is hidden again or reloaded, a show of a panel just built reads nothing again.
    if (flag != 0 && loadedByConstruction) {
        // Only the flag is set here and the base class's setShown is skipped. The construction
        // mark stays, so a repeated show also ends here.
        setShownFlag(flag);
        return;
    }
    // Hiding the panel comes here too and ends the exception, so a later show goes through the
    // base class.
    loadedByConstruction = false;
    kelTablePanel::setShown(flag);
}

// ---- The loads.

void App_Dashboard_Restaurant::ShowTableLines(const FloorLayoutItem& table) {
    // Lines are appended to an item, so the old ones must go first or each update would add to
    // them.
    floorMap.clearItemText(table.keluid);
    floorMap.addItemText(table.keluid, table.Status);
    // Name and count appear together or not at all. A table seated for Smith with 4 guests shows
    // "Occupied", "Smith" and "4"; with a count of 0 it shows the status alone.
    if (!table.GuestName.isEmpty() && table.GuestCount >= 1) {
        floorMap.addItemText(table.keluid, table.GuestName);
        floorMap.addItemText(table.keluid, kelString(table.GuestCount));
    }
}

void App_Dashboard_Restaurant::LoadTables() {
    floorMap.setPaintEnabled(0);
    // The map is rebuilt from the stored tables, so tables deleted or moved elsewhere are
    // corrected too.
    floorMap.clearItems();
    std::vector<FloorLayoutItem> tables;
    FloorLayoutItem::LoadAll(tables);
    for (const FloorLayoutItem& t : tables) {
        floorMap.addItem(t.keluid, t.Name, t.ActionName, t.StartColumn, t.StartRow, t.ColumnSpan, t.RowSpan,
                         t.ImagePath, t.BackgroundColor, t.ForegroundColor);
        // Has to follow addItem: the lines are attached to the item by the table's key.
        ShowTableLines(t);
    }
    floorMap.setPaintEnabled(1);
    // The hint doubles as the message for an empty floor, and is set on each load so that it
    // changes back once tables exist.
    hintLabel.setText(tables.empty() ? u"You have not completed the floor layout setup"
                                     : u"Click or right-click a table to view the options");
}

void App_Dashboard_Restaurant::LoadUnsettledOrders() {
    unsettledOrders.setPaintEnabled(0);
    unsettledOrders.removeAllRows();
    // A forward-only read of the orders as they stand, deactivated ones too, through the index of the
    // status and the time of the last change: the oldest ones, as many as the list holds, whatever the
    // number of orders kept.
    // The columns in the list's order (number, type, status, key), so that each row goes in whole.
    SqlStatement query(u"SELECT NativeID, OrderType, OrderStatus, keluid FROM OrderHeader WHERE OrderStatus = ");
    query.appendText(kelString(u"New")).append(u" ORDER BY updatedatetime ASC");
    // The row limit is added only for the two dialects named here. On another database, or with
    // none at hand, the loop's own count below keeps the list to the same length.
    if (IDatabase* database = GetDatabase();
        database && (database->GetDialect() == dialectSqlite || database->GetDialect() == dialectMariaDb))
        query.append(kelString(u" LIMIT ") + kelString(unsettledOrdersShown));
    ReadOnlyCursor cursor;
    if (OpenRecordCursor(cursor, query)) {
        // One vector serves all rows: its contents are moved into the grid, and GetRowValues fills
        // it again on the next pass. The count is tested before FetchNext, so no row beyond the
        // limit is fetched.
        std::vector<kelString> row;
        for (int32_t read = 0; read < unsettledOrdersShown && cursor.FetchNext() && cursor.GetRowValues(row); ++read)
            unsettledOrders.addRowValues(std::move(row));
        cursor.Close();
    }
    unsettledOrders.setPaintEnabled(1);
}

// ---- The tables and the unsettled orders.

void App_Dashboard_Restaurant::TableClicked(const ActionEvent& event) {
    // The table is read again by its key, so the choices below follow the stored status and not
    // what the map still shows. A table deleted meanwhile is ignored.
    FloorLayoutItem table;
    if (!table.FindByKeluid(event.secondText)) return;
    // Kept as a copy because SeatOrReserve changes table.Status, while the branches below must
    // know the status at the time of the click.
    const kelString oldStatus = table.Status;
    kelWindow* window = getWindow();
    kelString orderKey;
    if (isAvailable(oldStatus)) {
        kelPopupMenu menu;
        menu.addItem(u"Seat Guest(s)", seatCommand);
        menu.addSeparator();
        menu.addItem(u"Reserve Table", reserveCommand);
        const int32_t chosen = menu.show(event.screenX, event.screenY, window);
        if (chosen != seatCommand && chosen != reserveCommand) return;
        // A cancelled entry or a failed save ends the click, and so does a reservation, which
        // needs no order yet. Only a table just seated goes on, with orderKey still empty.
        if (!SeatOrReserve(table, chosen) || chosen == reserveCommand) return;
    } else {
        orderKey = table.OrderID;
    }

    // A table with an order offers only editing it. It cannot be marked available from here;
    // ShowOrderInDialog frees it when the order is no longer open.
    if (!orderKey.isEmpty()) {
        kelPopupMenu menu;
        menu.addItem(u"Edit Order", editOrderCommand);
        if (menu.show(event.screenX, event.screenY, window) != editOrderCommand) return;
        ShowOrderInDialog(orderKey, table.Name);
        panelShown();
    } else if (oldStatus.equalsIgnoreCase(available)) {
        // A table that was "Available" at the click and is now seated goes straight to a new
        // order, without a second menu.
        OpenTableOrder(table);
        panelShown();
    } else {
        // An occupied or reserved table without an order lands here. For example, "Reserved" with
        // an empty OrderID is not available and has no order key, so it can be given an order or
        // be freed.
        kelPopupMenu menu;
        menu.addItem(u"Edit Order", editOrderCommand);
        menu.addSeparator();
        menu.addItem(u"Mark Table as Available For Other Guests", markAvailableCommand);
        const int32_t chosen = menu.show(event.screenX, event.screenY, window);
        if (chosen == editOrderCommand) {
            OpenTableOrder(table);
            panelShown();
        } else if (chosen == markAvailableCommand) {
            freeTable(table);
            kelString error;
            if (!table.Save(error)) {
                // Seated, freed or changed at another station since it was clicked: the map shows it
                // as stored.
                showError(kelString(u"Error updating table: ") + error, kelString());
                LoadTables();
                return;
            }
            // Only this table's text changed, so it is updated in place instead of reloading the
            // whole floor.
            floorMap.setPaintEnabled(0);
            floorMap.clearItemText(table.keluid);
            floorMap.addItemText(table.keluid, available);
            floorMap.setPaintEnabled(1);
        }
    }
}

int32_t App_Dashboard_Restaurant::SeatOrReserve(FloorLayoutItem& table, int32_t command) {
    // The name starts with the one stored for the table; the number of guests starts empty.
    // Cancelling returns 0 before the record is touched.
    kelString guestName = table.GuestName;
    kelString guestCount;
    if (!askValues(this,
                   {{u"Guest Name:", guestName},
                    {u"Number of Guests:", guestCount, 1, kelNumberEntry::Rules{.decimalPlaces = 0, .whole = true}}},
                   u"Enter guest name and count"))
        return 0;
    table.GuestName = guestName;
    table.GuestCount = guestCount.toInt();
    // Any command other than the reservation seats the guests.
    table.Status = command == reserveCommand ? u"Reserved" : u"Occupied";
    kelString error;
    if (!table.Save(error)) {
        showError(kelString(u"Error updating table: ") + error, kelString());
        // The caller's record already holds the new values although they were not stored; the map
        // is loaded again to show what the database has, and 0 stops the caller from opening an
        // order.
        LoadTables();
        return 0;
    }
    floorMap.setPaintEnabled(0);
    ShowTableLines(table);
    floorMap.setPaintEnabled(1);
    return 1;
}

void App_Dashboard_Restaurant::OpenTableOrder(FloorLayoutItem& table) {
    App_SaleDialog dialog;
    dialog.DisableOrderLookup();
    // Has to be set before NewOrder, which runs the dialog. The outcome is then taken from the
    // dialog by KeepTableOrder, not from orderKey.
    dialog.sale.ticket.setTableText(table.Name);
    kelString orderKey;
    dialog.NewOrder(this, u"DineIn", orderKey, walkInKey());
    KeepTableOrder(table, dialog);
}

void App_Dashboard_Restaurant::KeepTableOrder(FloorLayoutItem& table, const App_SaleDialog& dialog) {
    // The order the dialog stored last, also when it was saved and the dialog then closed without a
    // result: the table keeps it while it is open, and is free once it was settled or voided.
    const kelString orderKey = dialog.resultText;
    // Nothing was stored in the dialog, so the table stays as it is: one just seated remains
    // "Occupied" without an order.
    if (orderKey.isEmpty()) return;
    OrderHeader order;
    // An order that cannot be found counts as no longer open, just like one whose status is not
    // "New".
    const bool open = order.FindByKeluid(orderKey) && order.OrderStatus.equalsIgnoreCase(u"New");
    FloorLayoutItem stored;
    // Read again because the table may have changed while the dialog was open; saving the caller's
    // older copy could overwrite that.
    if (!stored.FindByKeluid(table.keluid)) return;
    if (open) {
        stored.OrderID = orderKey;
    } else if (stored.OrderID.isEmpty() || stored.OrderID.equalsIgnoreCase(orderKey)) {
        // A finished order frees the table only if the table has no order or still has this one.
        // If order A was settled while the table was given order B, the branch below leaves B in
        // place.
        freeTable(stored);
    } else {
        return;
    }
    // As the order flow goes on, a table that cannot be written is not reported.
    kelString error;
    stored.Save(error);
    // Gives the caller's record the state that was worked out here.
    table = stored;
}

void App_Dashboard_Restaurant::ShowOrderInDialog(const kelString& orderKey, const kelString& tableName) {
    App_SaleDialog dialog;
    dialog.DisableOrderLookup();
    FloorLayoutItem table;
    // The table holding the order decides the caption; the name passed in is used only when no
    // table has it, as for a delivery order.
    const bool atTable = table.FindByOrderID(orderKey) != 0;
    dialog.sale.ticket.setTableText(atTable ? table.Name : tableName);
    dialog.ShowOrderByNumber(this, orderKey);
    if (!atTable) return;
    // A voided order frees its table as a settled one does.
    OrderHeader order;
    // An order that is still "New" keeps its table, so nothing is written.
    if (order.FindByKeluid(orderKey) && order.OrderStatus.equalsIgnoreCase(u"New")) return;
    FloorLayoutItem stored;
    // The table is read again after the dialog and freed only if it still holds this order; one
    // that has since been freed or given another order is left alone.
    if (!stored.FindByKeluid(table.keluid) || !stored.OrderID.equalsIgnoreCase(orderKey)) return;
    freeTable(stored);
    kelString error;
    stored.Save(error);
}

void App_Dashboard_Restaurant::mouseClicked(const MouseEvent& event) {
    if (event.getSourceId() != unsettledOrders.getId()) return;
    const int64_t row = unsettledOrders.getSelectedRow();
    // No row is selected, as when the list is empty.
    if (row < 0) return;
    kelString orderKey;
    unsettledOrders.getCellValue(row, u"orderid", orderKey);
    if (orderKey.isEmpty()) return;
    // The table name can be left empty, because ShowOrderInDialog looks up the table by the order
    // itself.
    ShowOrderInDialog(orderKey, kelString());
    // The order may have been settled and its table freed, so both the floor and the list are
    // loaded again.
    panelShown();
}
