// The gas-station edition's home panel: the back-office day sheet of the station. A date strip selects
// the day; a multi-table grid shows its fuel sales and fuel purchases per grade, its store sales and
// store purchases per product, its income per income type, its price adjustments per product and its
// expenses per payee. Each table's "Edit" (and, on the two purchase tables, "Add"; a double click on a
// row is "Edit" too) opens the dialog in which that table's figures of the day are entered; a save
// there (result 1) reloads that table alone. Totals are summed in full: volumes and amounts with two
// decimals (a day without a sale too: "0.00" beside "1000.00"), store quantities with their fractions.
//
// State: the day is the strip's; choosing another reloads every table (RefreshDay), the "Today:" label
// keeps the day of construction. The rows of the two fuel tables are the active fuel types, made by
// ResetTypeRows (at construction, and by the host after Administration); a loader only fills them.
// A table whose rows cannot be read stays as its loader's first step left it, without a message.
#pragma once

#include <cstdint>

#include "app/dashboards/IDashboard.h"
#include "gui/controls/kelHorizontalCalendar.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelMultiGrid.h"
#include "gui/grids/kelMultiGridListener.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelSelectionHandler.h"
#include "gui/platform/kelSeparator.h"

class ICustomerDashboard;

class App_Dashboard_Gas : public kelTablePanel,
                          public kelActionHandler,
                          public kelMultiGridListener,
                          public kelSelectionHandler,
                          public IDashboard {
public:
    App_Dashboard_Gas();
    ~App_Dashboard_Gas() override = default;

    // Kept; the panel makes no call on its host.
    void SetCustomerDashboard(ICustomerDashboard* host) { customerDashboard = host; }
    int32_t CanClose() { return 1; }
    void ShowHome() override {}
    void actionPerformed(const ActionEvent& event) override {}
    void commandClicked(int32_t gridId, const kelString& command, const kelString& tableTitle, int32_t tableId,
                        int32_t row) override;
    void selectionChanged(const SelectionEvent& event) override;

    void BuildContents();
    void LayoutPanel();
    // The fuel sales, fuel purchases and income tables rebuilt with a zero row per active type.
    void ResetTypeRows();
    // Every table of the selected day.
    void RefreshDay();
    // With repaint 1 the day sheet does not paint while the table loads.
    void LoadFuelSales(int32_t repaint);
    void LoadFuelPurchases(int32_t repaint);
    void LoadStoreSales(int32_t repaint);
    void LoadStorePurchases(int32_t repaint);
    void LoadIncome(int32_t repaint);
    void LoadExpenses(int32_t repaint);
    void LoadPriceAdjustments(int32_t repaint);

    // The selected day, "YYYYMMDD".
    kelString SelectedDay() const { return dateStrip.getSelectedDate(); }

    // The controls and the table ids, for the panel's tests.
    kelHorizontalCalendar dateStrip;
    kelMultiGrid daySheet;
    kelLabel titleLabel;
    kelLabel dateLabel;
    int32_t fuelSalesTable = -1;
    int32_t fuelPurchasesTable = -1;
    int32_t storeSalesTable = -1;
    int32_t storePurchasesTable = -1;
    int32_t incomeTable = -1;
    int32_t priceAdjustmentsTable = -1;
    int32_t expensesTable = -1;

private:
    // Runs the reload with the sheet's painting off when asked.
    template <class Load> void Reload(int32_t repaint, Load load);
    // Every data row of the table: Volume "0", Amount "0.00".
    void ZeroTypeRows(int32_t table);

    kelTablePanel headerPanel;
    kelSeparator separator;
    ICustomerDashboard* customerDashboard = nullptr;
};
