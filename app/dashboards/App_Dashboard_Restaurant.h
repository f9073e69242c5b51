// The restaurant edition's home panel, three pages on one card panel: "Home", the main menu of
// thirteen large buttons (dine-in, delivery, pickup, bar tab, order lookup, tips, expenses, the cash
// drawer, punches and shifts); "TableLayout", the floor map of the tables with the unsettled orders
// and a small order menu; and "Order", a sale screen of the panel's own with Save and Cancel under it.
// A press on a table seats or reserves it, or opens its dine-in order in an order-entry dialog.
//
// The pages: "Home" first, after every login and on the toolbar's "Main Menu" (ShowHome) ->
// "TableLayout" through "DineIn" -> "Order" through "Delivery", "Pickup", "BarTab", "EditOrder" and
// "PickOrder" (the sale screen keeps its order while other pages show) -> "Home" again through Save
// or Cancel that succeeded. Orders taken in dialogs (the order menu, the floor) never change the page.
//
// A table (a FloorLayoutItem row) and its states:
//   "Available" or empty --Seat Guest(s)--> "Occupied" --its dine-in order saved--> "Occupied" with
//   OrderID; "Available" or empty --Reserve Table--> "Reserved" (keeps that status when its first
//   order is opened); any --Mark Table as Available, or its order settled--> "Available", no guests,
//   no order.
// Invariants:
//   1. A table's colours are those of its row; its status and guests are text lines on it.
//   2. A table holds the key of a stored order only while that order is unsettled: an order settled
//      in the dialog that opened it from the table frees the table.
//   3. The floor and the unsettled orders are read again when the panel is shown, after an order was
//      opened from a table or from the list, and by the commands that say so.
//   4. Seating, reserving or freeing a table writes it only over the table as it was clicked: one
//      that another station seated, freed or changed meanwhile is not written over; the box says so
//      and the floor is read again.
#pragma once

#include <cstdint>
#include "app/dashboards/TodayDateLabel.h"

#include "app/dashboards/IDashboard.h"
#include "app/restaurant_salon/components/kelIconGrid.h"
#include "app/sale/App_Sale.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelButtonGrid.h"
#include "gui/controls/kelButtonMenu.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelCardPanel.h"
#include "gui/platform/kelMouseHandler.h"
#include "gui/platform/kelSeparator.h"

class App_SaleDialog;
class FloorLayoutItem;
class ICustomerDashboard;

class App_Dashboard_Restaurant : public kelTablePanel,
                                 public kelActionHandler,
                                 public kelMouseHandler,
                                 public IDashboard {
public:
    // The popup entries of a table.
    static constexpr int32_t seatCommand = 1;
    static constexpr int32_t reserveCommand = 2;
    static constexpr int32_t editOrderCommand = 1;
    static constexpr int32_t markAvailableCommand = 2;

    App_Dashboard_Restaurant();
    ~App_Dashboard_Restaurant() override = default;

    // ---- What the host calls.
    void SetCustomerDashboard(ICustomerDashboard* host) { customerDashboard = host; }
    int32_t CanClose() { return 1; }
    void ShowHome() override { ShowHomeCard(); }
    void ShowHomeCard();
    void Refresh() { panelShown(); }
    // The floor and the unsettled orders, read again.
    void panelShown() override;
    // The show that follows the construction at once reads nothing again: the construction has just
    // read the floor and the unsettled orders.
    void setShown(int32_t flag) override;
    // The most unsettled orders the list holds, the oldest first.
    static constexpr int32_t unsettledOrdersShown = 500;

    // ---- The pages and their loads (App_Dashboard_Restaurant.cpp).
    void CreateContents();
    void BuildMainMenu();
    void BuildTableLayoutPage();
    void BuildOrderPage();
    void ShowTableLayout();
    void LoadTables();
    void LoadUnsettledOrders();
    // A double click on an unsettled order opens it in a dialog.
    void mouseClicked(const MouseEvent& event) override;
    // A press on a table (the floor's action event): seat, reserve, or open its order.
    void TableClicked(const ActionEvent& event);

    // ---- The commands (App_Dashboard_RestaurantCommands.cpp).
    void actionPerformed(const ActionEvent& event) override;
    // 1: the order is taken in a dialog; 0: on the page "Order".
    void NewDeliveryOrder(int32_t inDialog);
    void NewPickupOrder(int32_t inDialog);
    void EditOrderByNumber();
    void PickOrder();
    void OpenCashDrawerByHand();
    void ReportCashTips();
    void AddExpenses();
    void SaveOrderPage();
    void CancelOrderPage();

    kelString GetCurrentCard() const { return cardPanel.getCurrentCardName(); }

    kelCardPanel cardPanel;
    kelTablePanel mainMenuPage;
    kelTablePanel headerPanel;
    kelTablePanel tablePage;
    kelTablePanel orderPage;
    kelButtonGrid mainMenu;
    kelIconGrid floorMap;
    kelSeparator separator;
    kelGridMemory unsettledOrders;
    kelButtonMenu orderMenu;
    kelLabel titleLabel;
    kelLabel tablesLabel;
    kelLabel hintLabel;
    App_Sale salePanel;
    kelButton refreshButton;
    kelButton saveButton;
    kelButton cancelButton;
    TodayDateLabel dateLabel;

private:
    void ShowTableLines(const FloorLayoutItem& table);
    // The table's guests asked for and stored with the status; 1 when stored.
    int32_t SeatOrReserve(FloorLayoutItem& table, int32_t command);
    // A new dine-in order for the table in a dialog; the table takes it once it is stored.
    void OpenTableOrder(FloorLayoutItem& table);
    // The order of the table (or of the list) in a dialog; afterwards the panel reads everything again.
    void ShowOrderInDialog(const kelString& orderKey, const kelString& tableName);
    // Whatever order the dialog stored last, given to the table: its key while the order is open,
    // the table freed when it was settled.
    static void KeepTableOrder(FloorLayoutItem& table, const App_SaleDialog& dialog);
    // A customer picked for a new delivery or pickup order; 0 when none was chosen.
    int32_t PickCustomer(bool delivery, kelString& customerKey);
    void NewOrderOfType(const kelString& type, bool delivery, int32_t inDialog);

    ICustomerDashboard* customerDashboard = nullptr;
    bool loadedByConstruction = false;
};
