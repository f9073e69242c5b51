// The gas-station home panel over the real tables: the day's totals per grade and product summed in
// full, an empty day listing every active grade, the table titles, and a table's Edit opening its day
// sheet, whose save reloads that table while a cancel leaves it.
#include "app/dashboards/App_Dashboard_Gas.h"

#include "app/dashboards/DashboardTest.h"
#include "app/gas_repair/GasStationTest.h"
#include "app/gas_repair/day/App_FuelSalesDialog.h"
#include "app/gas_repair/invoices/App_FuelPurchasesDialog.h"

using namespace gastest;

namespace {

// Day key in year-month-day text, the same form the rows carry in EntryDate and InvoiceDate. The
// first test expects a new panel to select this day by itself, so rows dated with it fall into the
// panel's totals.
constexpr const char16_t* today = u"20250115";

// The helpers address the tables of one shared grid, panel.daySheet, by table id and compare cells
// as displayed text, so the expectations cover rounding and decimals as well as sums.
class GasPanelTest : public GasStationTest {
protected:
    // Every data row of the table as "cell|cell|...".
    static std::vector<std::string> table(App_Dashboard_Gas& panel, int32_t id, std::initializer_list<const char16_t*> columns) {
        std::vector<std::string> out;
        int32_t first = 0, last = -1;
        // A table whose range is not found gives an empty vector, and so does a range whose last
        // row lies before its first. An empty result alone therefore does not prove that the table
        // exists.
        if (!panel.daySheet.getRowRange(id, first, last)) return out;
        for (int32_t row = first; row <= last; ++row) {
            std::string line;
            for (const char16_t* c : columns) {
                kelString text;
                panel.daySheet.getCell(id, row, c, text);
                // The bar goes in once line holds text: "Regular" then "0.00" gives
                // "Regular|0.00", while an empty leading cell puts no bar before the next one.
                line += (line.empty() ? "" : "|") + u8(text);
            }
            out.push_back(line);
        }
        return out;
    }
    // A click on the table's Add or Edit button as last painted.
    static void pressCommand(App_Dashboard_Gas& panel, int32_t id, bool add) {
        int32_t column = 0;
        kelMultiGridTable found;
        // A failed ASSERT leaves this helper but not the test that called it, so later steps still
        // run.
        ASSERT_EQ(panel.daySheet.findTable(id, column, found), 1);
        const kelRect button = add ? found.addButton : found.editButton;
        // The rectangle has a width once the button has been painted, which is why the tests call
        // this from a step while the panel is hosted.
        ASSERT_GT(button.width, 0) << (add ? "Add" : "Edit") << " was not painted";
        clickAt(button.x + button.width / 2, button.y + button.height / 2);
    }
    static std::string title(App_Dashboard_Gas& panel, int32_t id) {
        int32_t column = 0;
        kelMultiGridTable found;
        return panel.daySheet.findTable(id, column, found) ? u8(found.title) : std::string("<none>");
    }
};

} // namespace

// Two grades exist but one is deactivated before the panel is built. The remaining grade must
// appear with zeros although no sale or purchase was stored, while the other five tables must have
// no rows.
TEST_F(GasPanelTest, AnEmptyDayListsEveryActiveGradeWithZeroAndTheTitlesStandAsWritten) {
    fuelType(u"Regular");
    const kelString gone = fuelType(u"Kerosene");
    ASSERT_EQ(FuelType::Deactivate(gone), 1);
    App_Dashboard_Gas panel;
    EXPECT_EQ(u8(panel.SelectedDay()), u8(kelString(today)));
    EXPECT_EQ(table(panel, panel.fuelSalesTable, {u"Grade", u"Volume", u"Amount"}), std::vector<std::string>{"Regular|0.00|0.00"});
    EXPECT_EQ(table(panel, panel.fuelPurchasesTable, {u"Grade", u"Volume", u"Amount"}),
              std::vector<std::string>{"Regular|0.00|0.00"});
    for (int32_t id : {panel.storeSalesTable, panel.storePurchasesTable, panel.incomeTable, panel.priceAdjustmentsTable,
                       panel.expensesTable})
        EXPECT_TRUE(table(panel, id, {u"Amount"}).empty()) << title(panel, id);
    EXPECT_EQ(title(panel, panel.incomeTable), "I N C O M E    B Y    I N C O M E    T Y P E");
    EXPECT_EQ(title(panel, panel.fuelSalesTable), "T O T A L   F U E L   S A L E S");
    EXPECT_EQ(u8(panel.dateLabel.getText()), "Today: 01/15/2025  ");
}

// The rows are chosen so that rounding too early, or averaging instead of summing, would change a
// displayed figure.
TEST_F(GasPanelTest, DayTotalsAreSummedInFull) {
    const kelString regular = fuelType(u"Regular");
    const kelString tank1 = tank(u"1", regular);
    const kelString coffee = product(u"Coffee");
    const kelString vendor = supplier(u"Alpha Fuels");
    // 10.6 + 10.6 must show as 21.20; adding whole gallons would give 20 or 22. The amounts give
    // 31.25 + 31.25 = 62.50.
    for (const char16_t* gallons : {u"10.6", u"10.6"})
        row(u"FuelSale", {{u"TankID", s16(tank1)}, {u"FuelTypeID", s16(regular)}, {u"EntryDate", today},
                          {u"Gallons", gallons}, {u"Amount", u"31.25"}});
    // No amount is passed for this row. The expected one comes from volume times cost per gallon:
    // 1000.5 * 2.5 = 2501.25.
    row(u"FuelPurchase", {{u"SupplierID", s16(vendor)}, {u"InvoiceNo", u"1"}, {u"InvoiceDate", today},
                          {u"TankID", s16(tank1)}, {u"FuelTypeID", s16(regular)}, {u"Volume", u"1000.5"},
                          {u"TotalCostPerGallon", u"2.5"}});
    // Sums to 15 units for 32.50, so Cost/Unit is 32.50 / 15 = 2.17. Averaging the two unit costs,
    // 2.00 and 2.50, would give 2.25 instead.
    for (const auto& [quantity, amount] : {std::pair{u"10", u"20.00"}, std::pair{u"5", u"12.50"}})
        row(u"GasStationStorePurchase", {{u"SupplierID", s16(vendor)}, {u"InvoiceNo", u"2"}, {u"InvoiceDate", today},
                                         {u"ProductID", s16(coffee)}, {u"Quantity", quantity}, {u"Amount", amount}});
    row(u"GasStationStoreSale", {{u"ProductID", s16(coffee)}, {u"EntryDate", today}, {u"Quantity", u"2.5"}, {u"Amount", u"5"}});
    // Another day's rows are not counted.
    row(u"FuelSale", {{u"TankID", s16(tank1)}, {u"FuelTypeID", s16(regular)}, {u"EntryDate", u"20250114"},
                      {u"Gallons", u"99"}, {u"Amount", u"99"}});
    // Built after the rows are stored, because construction loads the tables and nothing here
    // reloads them.
    App_Dashboard_Gas panel;
    EXPECT_EQ(table(panel, panel.fuelSalesTable, {u"Grade", u"Volume", u"Amount"}),
              std::vector<std::string>{"Regular|21.20|62.50"});
    EXPECT_EQ(table(panel, panel.fuelPurchasesTable, {u"Volume", u"Amount"}), std::vector<std::string>{"1000.50|2501.25"});
    EXPECT_EQ(table(panel, panel.storePurchasesTable, {u"Product", u"Quantity", u"Amount", u"Cost/Unit"}),
              std::vector<std::string>{"Coffee|15|32.50|2.17"});
    EXPECT_EQ(table(panel, panel.storeSalesTable, {u"Product", u"Quantity", u"Amount"}),
              std::vector<std::string>{"Coffee|2.5|5.00"});
}

// The steps are queued here and run later inside doModal, so each one can act on the dialog that
// the step before it opened.
TEST_F(GasPanelTest, EditOpensTheDaySheetAndOnlyASaveReloadsItsTable) {
    const kelString regular = fuelType(u"Regular");
    const kelString tank1 = tank(u"1", regular);
    supplier(u"Alpha Fuels");
    App_Dashboard_Gas panel;
    step([&] { pressCommand(panel, panel.fuelPurchasesTable, true); }); // the fuel purchase invoice
    step([&] {
        EXPECT_NE(open<App_FuelPurchasesDialog>(), nullptr) << "Add on the fuel purchases opens the invoice";
        press(VK_ESCAPE);
    });
    step([&] { pressCommand(panel, panel.fuelSalesTable, false); });
    step([&] {
        auto* dialog = open<App_FuelSalesDialog>();
        ASSERT_NE(dialog, nullptr);
        typeCell(dialog->grid, rowOf(dialog->grid, tank1), u"Volume", u"8");
    });
    // Looks the dialog up again, since the pointer in the previous step was local to it and each
    // opening of the sheet has to be found anew.
    step([&] { click(open<App_FuelSalesDialog>()->cancelButton); });
    step([&] {
        // The 8 typed before Cancel must not show up in the panel; the sheet is then opened a
        // second time for the save.
        EXPECT_EQ(table(panel, panel.fuelSalesTable, {u"Volume"}), std::vector<std::string>{"0.00"}) << "cancelled";
        pressCommand(panel, panel.fuelSalesTable, false);
    });
    step([&] {
        auto* dialog = open<App_FuelSalesDialog>();
        ASSERT_NE(dialog, nullptr);
        typeCell(dialog->grid, rowOf(dialog->grid, tank1), u"Volume", u"8.25");
    });
    step([&] {
        auto* dialog = open<App_FuelSalesDialog>();
        typeCell(dialog->grid, rowOf(dialog->grid, tank1), u"SalesAmount", u"33");
    });
    step([&] { click(open<App_FuelSalesDialog>()->saveButton); });
    step([&] {
        EXPECT_EQ(table(panel, panel.fuelSalesTable, {u"Volume", u"Amount"}), std::vector<std::string>{"8.25|33.00"});
    });
    dashboardtest::PanelHost host(panel);
    // Queued last, so the host closes and doModal returns after the other steps have run.
    step([&host] { host.close(); });
    host.doModal(frame.get());
    // One row proves that the cancelled sheet stored nothing and that the save stored the sale
    // once.
    EXPECT_EQ(count(u"FuelSale"), 1);
}
