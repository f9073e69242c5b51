// Every entry of the administration panel and its menus, pressed as a user presses it on the headless
// display over the sale tests' shop (the whole schema, the administrator logged in): each opens its
// screen or report, recorded by its window's title as it opens and closed by the script (a date prompt
// is accepted, a picker left without a choice unless the entry's case picks its first row, any other
// window closed by its close box); message boxes and print dialogs are answered with their default
// and recorded. The menus are answered from a script and recorded with what they showed and where.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/admin/panel/App_AdminPanel.h"
#include "app/sale/SaleDatabaseTest.h"
#include "app/shell/search/SearchDialog.h"
#include "compat/win32/Display.h"
#include "compat/win32/Print.h"
#include "core/App_Software.h"
#include "gui/controls/kelCalendarDialog.h"
#include "gui/controls/kelGetDateRangeDialog.h"
#include "gui/controls/kelMonthlyCalendarDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "records/Employee.h"
#include "records/RecordHooks.h"
#include "app/sale/SaleLayer.h"
#include "support/HookGuard.h"
#include "support/EnvironmentGuard.h"
#include "support/Wait.h"

using saletest::u8;
namespace hl = compat::headless;

namespace {

// A dialog that holds the panel over its whole content pane, as the main frame's "Admin" card does.
class CardHost : public kelDialog {
public:
    explicit CardHost(kelComponent& panel) : panel(panel) {}
    void actionPerformed(const ActionEvent&) override {}
    void windowOpening(const WindowEvent&) override {
        setTitle(u"Admin card");
        setSize(1024, 740);
        kelTablePanel* pane = getContentPane();
        pane->addRow(kelTablePanel::stretch, -1);
        pane->addColumn(kelTablePanel::stretch, -1);
        pane->add(&panel, 0, 0, 1, 1);
    }

private:
    kelComponent& panel;
};

class AdminPanelEntriesTest : public saletest::SaleDatabaseTest {
protected:
    void prepare() override {
        SaleDatabaseTest::prepare();
        // The records' boxes (the rebuilds' own) are the window layer's, as at start-up.
        installSaleLayer();
        hl::SetIdleHandler([this] {
            if (!answerOpened()) runNextStep();
        });
    }

    // Answers the window that opened over the host, once; true when it did.
    bool answerOpened() {
        HWND active = GetActiveWindow();
        kelWindow* window = windowObjectOf(active);
        if (window == nullptr || window == host || window == frame.get() || answered.count(active)) return false;
        answered.insert(active);
        char16_t caption[200] = {};
        GetWindowTextW(active, reinterpret_cast<LPWSTR>(caption), 200);
        opened.push_back(u8(kelString(caption)));
        if (dynamic_cast<kelGetDateRangeDialog*>(window) || dynamic_cast<kelCalendarDialog*>(window) ||
            dynamic_cast<kelMonthlyCalendarDialog*>(window))
            hl::PressKey(VK_RETURN);
        else if (dynamic_cast<SearchDialog*>(window))
            hl::PressKey(pickFirst ? VK_RETURN : VK_ESCAPE);
        else
            PostMessageW(active, WM_CLOSE, 0, 0);
        return true;
    }

    // What pressing the button of a new panel (and, for a menu button, choosing the id) brought: the
    // windows opened, the boxes, the print dialogs asked, in order. The panel is the card of a host
    // of its own for its whole life, as in the main frame; `pressing` sees it just before the press.
    std::string press(const char16_t* caption, int32_t menuId = -1,
                      const std::function<void(App_AdminPanel&, kelButton&)>& pressing = nullptr) {
        App_AdminPanel panel;
        kelButton* button = panel.GetButton(caption);
        if (button == nullptr) return "<no button>";
        opened.clear();
        answered.clear();
        hl::ClearMessageBoxRecords();
        compat::ClearPrintJobRecords();
        const size_t dialogsBefore = compat::PrintDialogRecords().size();
        if (menuId >= 0) hl::ScriptMenuAnswer(menuId);
        CardHost card(panel);
        host = &card;
        step([&] {
            if (pressing) pressing(panel, *button);
            click(*button);
        });
        // Whatever the press opened has run and closed when the host's loop is idle again.
        step([&card] { card.close(); });
        card.doModal(frame.get());
        host = nullptr;
        steps.clear();
        std::string out;
        for (const std::string& title : opened) out += (out.empty() ? "" : ", ") + title;
        if (!boxes().empty()) out += " | boxes: " + boxes();
        if (compat::PrintDialogRecords().size() > dialogsBefore) out += " | print dialog";
        return out;
    }

    corvanta::test::HookGuard<RecordHooks> recordBoxes{recordHooks()};
    kelWindow* host = nullptr;
    std::set<HWND> answered;
    std::vector<std::string> opened;
    bool pickFirst = false;
};

} // namespace

TEST_F(AdminPanelEntriesTest, EveryButtonOpensItsScreen) {
    struct Case {
        const char16_t* caption;
        const char* opens;
    } cases[] = {
        {u"Company Information", "Company Information"},
        {u"Business Settings", "Business Settings"},
        {u"Tax Rate(s) Setup", "Tax Rate Setup"},
        {u"Email Account Settings", "Email Setup"},
        {u"Currency Denominations Setup", "Currency Denominations"},
        {u"Income Types", "Income Types"},
        {u"Payment Methods", "Payment Method Setup"},
        {u"Printer Settings", "Printer Setup"},
        {u"Cash Drawer Setup", "Cash Drawer Setup"},
        {u"SMS Carriers Setup", "SMS Carrier Setup"},
        {u"Customer Consent Terms", "Customer Consent Terms"},
        {u"Customers", "Customer Setup"},
        {u"Job Titles", "Job Titles"},
        {u"Labor Hours", "Labor Records"},
        {u"Payroll Entries", "Payroll Register"},
        {u"Suppliers", "Supplier Setup"},
        {u"Email and SMS Marketing", "Email/SMS Marketing Campaign"},
        {u"Payment Gateway", "Payment Gateway Account Setup"},
        {u"Gift Cards", "Gift Certificate Entry"},
        {u"Cash Tips", "Cash Tips History"},
        {u"Expense History", "Expenses History"},
        {u"Refund History", "Refund History"},
        {u"Payment History", "Payment History"},
        {u"Sales Cost Base", "Sales History"},
        {u"Import Data", "Data Import"},
        {u"Department Setup", "Department Setup"},
        {u"Category Setup", "Category Setup"},
        {u"Product Setup", "Product Setup"},
        {u"Product Options Setup", "Product Option Setup"},
        {u"Product Modifiers", "Product Modifier Setup"},
        {u"Inventory Adjustment(s)", "Inventory Adjustment History"},
        {u"Purchase Orders", "Purchase Order"},
        {u"Receive Inventory", "RECEIVE INVENTORY"},
        {u"Received Inventory History", "RECEIVED INVENTORY HISTORY"},
    };
    for (const Case& c : cases) EXPECT_EQ(press(c.caption), c.opens) << u8(c.caption);
    // The gas station's fuel setups in column 7.
    GetSoftware()->SetEdition(u"VelGasStation");
    EXPECT_EQ(press(u"Fuel Type Setup"), "Fuel Types Setup");
    EXPECT_EQ(press(u"Fuel Tank Setup"), "Fuel Tanks Setup");
    EXPECT_EQ(press(u"Fuel Pump Setup"), "Fuel Pumps Setup");
    GetSoftware()->SetEdition(u"VelRetail");
    EXPECT_EQ(press(u"Returns History"), "Returns History");
    // With order fulfilment, column 7 starts with the shipping screen.
    GetSoftware()->SetOrderFulfillment(1);
    EXPECT_EQ(press(u"Ship Order"), "Order Fullfilment");
    GetSoftware()->SetOrderFulfillment(0);
    // The restaurant's floor designer in the same place.
    GetSoftware()->SetEdition(u"VelRestaurant");
    EXPECT_EQ(press(u"Floor Layout"), "Restaurant Floor Layout Designer");
    GetSoftware()->SetEdition(u"VelRetail");
}

TEST_F(AdminPanelEntriesTest, TheMenusOpenAtTheButtonAndRunTheirEntries) {
    // A calculator of the test's own stands first on the PATH; the menu starts it without a shell.
    const auto bin = home.root() / "bin";
    std::filesystem::create_directories(bin);
    const auto marker = home.root() / "calculator-started";
    std::ofstream(bin / "gnome-calculator") << "#!/bin/sh\necho started > '" << marker.string() << "'\n";
    std::filesystem::permissions(bin / "gnome-calculator", std::filesystem::perms::owner_all);
    corvanta::test::EnvironmentGuard path;
    path.set("PATH", bin.string());

    struct Case {
        const char16_t* button;
        int32_t id;
        const char* opens;
    } cases[] = {
        {u"Employees", 1, "Employee Setup"},
        {u"Employees", 2, "Employee Schedule"},
        {u"Employees", 3, "Employees Vacation/Time-off"},
        {u"Employees", 0, ""},
        {u"Utilities", 3, "Payment Calculator"},
        {u"Utilities", 5, ""},
        {u"Reports", 2, "Please select the start and end dates, TAX REPORT TOTALS"},
        {u"Reports", 3, "Please select the start and end dates, DETAILED TAX REPORT"},
        {u"Reports", 4, "Please select the start and end dates, TAX REPORT SUMMARY BY DAY"},
        {u"Reports", 5, "Please select the start and end dates, DETAILED SALES REPORT"},
        {u"Reports", 6, "Please select the start and end dates, REVENUE SUMMARY REPORT"},
        {u"Reports", 7, "Please select the start and end dates | print dialog"},
        {u"Reports", 8, "Please select the start and end dates, PROFIT SUMMARY REPORT"},
        {u"Reports", 13, "Please select the start and end dates, RECEIVED PAYMENTS REPORT"},
        {u"Reports", 14, "Please select the start and end dates, PAID-OUTS/EXPENSES REPORT"},
        {u"Reports", 15, "PRODUCT COSTING REPORT"},
        {u"Reports", 17, "Please select the start and end dates, COMMISSIONS REPORT"},
        {u"Reports", 18, "Employee Selection"},
        {u"Reports", 19, "Please select the start and end dates, CASH TIPS REPORT"},
        {u"Reports", 20, "Please select the start and end dates"},
        {u"Reports", 32, "Calendar"},
        {u"Reports", 33, "Calendar"},
        {u"Reports", 35, " | boxes: Done...: Rebuilding the inventory has completed"},
        {u"Reports", 36, " | boxes: Done...: Rebuilding the customers balance has completed"},
        {u"Reports", 37, "PRODUCT INVENTORY REPORT | boxes: : If you suspect the current inventory is showing the "
                         "wrong quantities, we recommend rebuilding the inventory first by selecting Rebuild->Rebuild "
                         "Inventory from this menu"},
        {u"Reports", 99, "Filtered Reports"},
        {u"Reports", 1, "Daily Summary Report"},
        {u"Reports", 16, "Customer History"},
        {u"Reports", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(press(c.button, c.id), c.opens) << u8(c.button) << " " << c.id;
    EXPECT_TRUE(corvanta::test::waitFor([&] { return std::filesystem::exists(marker); }, 10)) << "the calculator";

    // The cell-phone shop's two reports stand in its menu only.
    GetSoftware()->SetEdition(u"VelCellular");
    EXPECT_EQ(press(u"Reports", 38), "Please select the start and end dates, AIRTIME PAYMENTS REPORT");
    EXPECT_EQ(press(u"Reports", 39), "Please select the start and end dates, REPAIRS REPORT");
    // The gas station's submenu: its pickers come first, then the date.
    GetSoftware()->SetEdition(u"VelGasStation");
    EXPECT_EQ(press(u"Reports", 26), "Fuel Tank Selection");
    EXPECT_EQ(press(u"Reports", 27), "Please select the start and end dates, FUEL SALES REPORT ( 01/15/2025 - 01/15/2025 )");
    EXPECT_EQ(press(u"Reports", 28), "Please select the start and end dates, FUEL PURCHASES REPORT ( 01/15/2025 - 01/15/2025 )");
    EXPECT_EQ(press(u"Reports", 29), "Supplier Selection");
    EXPECT_EQ(press(u"Reports", 30), "Please select the start and end dates, PRICE ADJUSTMENTS REPORT ( 01/15/2025 - 01/15/2025 )");
    // The title-rental shop's submenu.
    GetSoftware()->SetEdition(u"VelRental");
    EXPECT_EQ(press(u"Reports", 22), "RENTED OUT PRODUCTS REPORT");
    EXPECT_EQ(press(u"Reports", 23), "Customer Selection");
    EXPECT_EQ(press(u"Reports", 24),
              "Please select the start and end dates, RENTAL HISTORY REPORT ( From Date: 20250115 To Date: 20250115 )");
    GetSoftware()->SetEdition(u"VelRetail");
    GetSoftware()->SetOrderFulfillment(1);
    EXPECT_EQ(press(u"Reports", 10), "Please select the start and end dates");
    EXPECT_EQ(press(u"Reports", 11), "Customer Selection");
    EXPECT_EQ(press(u"Reports", 12), "Orders that have NOT been shipped");
    GetSoftware()->SetOrderFulfillment(0);

    // Each menu drops down at its button's lower-left corner, on the screen.
    POINT corner{};
    press(u"Reports", 0, [&corner](App_AdminPanel& panel, kelButton& button) {
        kelPoint p(button.getX(), button.getY() + button.getHeight());
        panel.clientToScreen(p);
        corner = POINT{p.x, p.y};
    });
    ASSERT_FALSE(hl::MenuRecords().empty());
    EXPECT_EQ(hl::MenuRecords().back().at.x, corner.x);
    EXPECT_EQ(hl::MenuRecords().back().at.y, corner.y);
    EXPECT_GT(corner.y, 0);
}

TEST_F(AdminPanelEntriesTest, APickerClosedWithoutAChoiceRunsNothingAndAsksNoDate) {
    Employee clerk;
    clerk.FirstName = u"Nora";
    clerk.LastName = u"Quinn";
    kelString error;
    ASSERT_EQ(clerk.Save(error), 1) << u8(error);
    EXPECT_EQ(press(u"Reports", 18), "Employee Selection");
    pickFirst = true;
    EXPECT_EQ(press(u"Reports", 18), "Employee Selection, Please select the start and end dates, COMMISSIONS EARNED BY EMPLOYEE: Nora Quinn");
}

TEST_F(AdminPanelEntriesTest, TheReportsMenuFollowsTheEdition) {
    struct Case {
        const char16_t* edition;
        int32_t fulfilment;
        std::vector<std::string> around;
    } cases[] = {
        {u"VelRetail", 0, {"Profit Report", "-", "Payments Received Report", "Expenses Report"}},
        {u"VelRetail", 1, {"Profit Report", "-", "Order Fullfilment Reports", "Payments Received Report"}},
        {u"VelGasStation", 1, {"Labor Report", "Gas Station Reports", "-", "Payroll Reports"}},
        {u"VelCellular", 0, {"Payments Received Report", "Cellular Payments Report", "Cellular Repairs Report",
                             "Expenses Report"}},
        {u"VelRental", 0, {"Labor Report", "-", "Rental Reports", "-", "Payroll Reports"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(c.edition));
        GetSoftware()->SetEdition(c.edition);
        GetSoftware()->SetOrderFulfillment(c.fulfilment);
        hl::ClearMenuRecords();
        press(u"Reports", 0);
        ASSERT_EQ(hl::MenuRecords().size(), 1u);
        std::vector<std::string> texts;
        for (const auto& item : hl::MenuRecords()[0].items) texts.push_back(item.separator ? "-" : u8(kelString(item.text)));
        const auto at = std::search(texts.begin(), texts.end(), c.around.begin(), c.around.end());
        EXPECT_NE(at, texts.end()) << "the menu: " << ::testing::PrintToString(texts);
        // The end stands the same in every edition.
        const std::vector<std::string> end = {"-", "Payroll Reports", "-", "Rebuild", "Product Inventory Report"};
        EXPECT_TRUE(std::equal(end.begin(), end.end(), texts.end() - 5)) << ::testing::PrintToString(texts);
        EXPECT_EQ(texts.front(), "Filtered Reports");
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Order Fullfilment Reports"),
                  c.fulfilment && !GetSoftware()->IsGasStation() ? 1 : 0);
    }
}
