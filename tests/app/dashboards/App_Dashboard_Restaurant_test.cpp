// The restaurant home panel over real FloorLayoutItem and OrderHeader rows, run in its host as the
// main frame's card holds it and worked with clicks: the text lines of a table, seating and reserving
// with the guests' question, a seated "Available" table opening its dine-in order with the table on
// its kitchen ticket, a table seated at another station meanwhile not written over, "Bar Tab" as a
// pickup order on the page "Order", an unknown order number, the
// cash commands, and the toolbar's "Main Menu" and "Kitchen Monitor" of the customer dashboard.
#include "DashboardTest.h"

#include "app/dashboards/App_CustomerDashboard.h"
#include "app/dashboards/App_Dashboard_Restaurant.h"
#include "app/restaurant_salon/App_KitchenMonitorDialog.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "gui/controls/kelGetStringDialog.h"
#include "gui/controls/kelMultipleInputDialog.h"
#include "records/FloorLayoutItem.h"
#include "db/ReadOnlyCursor.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"
#include "support/StatementTrace.h"

using namespace dashboardtest;
using corvanta::test::ScriptedMenus;

namespace {

// Fixture for the restaurant panel. Tests write tables with addTable, work the panel by clicks,
// and then compare two views of the same table: lines() gives what the floor map shows, stored()
// what the database holds. The two can differ, for example when guests are stored but not shown.
class RestaurantPanelTest : public DashboardTest {
protected:
    void prepare() override {
        DashboardTest::prepare();
        // The table must exist before addTable saves a row or a panel reads the floor.
        ASSERT_EQ(FloorLayoutItem::CreateTable(db()), 1);
        GetSoftware()->SetEdition(u"VelRestaurant");
        logInAsAdministrator();
    }

    // Saves a table on row 1 and returns the key the record received in Save. The callers keep
    // tables apart by column and find them again by key, since names may repeat.
    static kelString addTable(const char16_t* name, int32_t column, const char16_t* status = u"Available",
                              const char16_t* guest = u"", int32_t count = 0) {
        FloorLayoutItem table;
        table.Name = name;
        table.ActionName = u"Table";
        table.StartColumn = column;
        table.StartRow = 1;
        table.Status = status;
        table.GuestName = guest;
        table.GuestCount = count;
        kelString error;
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void;
        // stored() has the same limit.
        EXPECT_EQ(table.Save(error), 1) << u8(error);
        return table.keluid;
    }
    // Reads the row afresh, so a test sees what was written and not the copy the panel holds in
    // memory.
    static FloorLayoutItem stored(const kelString& key) {
        FloorLayoutItem found;
        EXPECT_EQ(found.FindByKeluid(key), 1);
        return found;
    }
    // The text lines of the floor's item of the table, joined by "/".
    static std::string lines(const App_Dashboard_Restaurant& panel, const kelString& key) {
        // Keys are compared without regard to case. A missing table yields "<no item>", which
        // keeps it apart from a table that has no text lines and yields an empty string.
        for (int32_t i = 0; i < panel.floorMap.getItemCount(); ++i) {
            const kelIconGrid::Item& item = panel.floorMap.getItem(i);
            if (!item.key.equalsIgnoreCase(key)) continue;
            std::string out;
            for (const kelString& line : item.textLines)
                out += (out.empty() ? "" : "/") + u8(line);
            return out;
        }
        return "<no item>";
    }
    static void clickMainMenu(App_Dashboard_Restaurant& panel, const char16_t* command) {
        const kelRect r = panel.mainMenu.getItemBounds(panel.mainMenu.indexOfKey(command));
        ASSERT_GT(r.width, 0) << u8(kelString(command)) << " was not painted";
        // Moves the input clock on before the click; otherwise two quick clicks on the same spot
        // could count as a double click.
        hl::AdvanceInputTime(1000);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Clicks the middle of the table's item. The item's rectangle is set by painting, so the card
    // with the floor must have been shown in an earlier step.
    static void clickTable(App_Dashboard_Restaurant& panel, const kelString& key) {
        for (int32_t i = 0; i < panel.floorMap.getItemCount(); ++i) {
            const kelIconGrid::Item& item = panel.floorMap.getItem(i);
            if (!item.key.equalsIgnoreCase(key)) continue;
            ASSERT_GT(item.rect.width, 0) << "the table was not painted";
            hl::AdvanceInputTime(1000);
            clickAt(item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2);
            return;
        }
        // Reached only if no item has the key; the found table returns above.
        ADD_FAILURE() << "no table " << u8(key);
    }
    // Answers the guests' question with the name and the count, OK.
    static void answerGuests(const std::u16string& name, const std::u16string& count) {
        // Row 0 is the guest name and row 1 the count. Both are typed as text, so that a test can
        // also enter a count that is no number.
        auto* ask = open<kelMultipleInputDialog>();
        ASSERT_NE(ask, nullptr) << boxes();
        EXPECT_EQ(u8(ask->getTitle()), "Enter guest name and count");
        typeInto(ask->getRow(0).field, name);
        typeInto(ask->getRow(1).field, count);
        press(VK_RETURN);
    }
};

} // namespace

TEST_F(RestaurantPanelTest, ATableShowsItsGuestsOnlyWithANameAndACountOfAtLeastOne) {
    struct Case {
        const char16_t* status;
        const char16_t* guest;
        int32_t count;
        std::string lines;
    };
    // Name and count are needed together: "Lee" with 0 and an empty name with 3 both show the
    // status alone. An empty status leaves no blank line, so the last case starts with the name:
    // "Lee/4".
    const Case cases[] = {
        {u"Occupied", u"Lee", 0, "Occupied"},
        {u"Occupied", u"", 3, "Occupied"},
        {u"Reserved", u"Lee", 1, "Reserved/Lee/1"},
        {u"", u"Lee", 4, "Lee/4"},
    };
    std::vector<kelString> keys;
    int32_t column = 0;
    for (const Case& c : cases) keys.push_back(addTable(u"T", column++, c.status, c.guest, c.count));
    // The rows are written first because the constructor reads the floor: the lines are checked
    // without the panel ever being run.
    App_Dashboard_Restaurant panel;
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(lines(panel, keys[i]), cases[i].lines) << i;
    EXPECT_EQ(u8(panel.hintLabel.getText()), "Click or right-click a table to view the options");
    EXPECT_EQ(u8(panel.GetCurrentCard()), "Home");
}

// The start of a station: the dashboard built and shown reads the unsettled orders once, through
// the index of their status and last change, the oldest as many as the list holds; other editions
// read none.
TEST_F(RestaurantPanelTest, AStartReadsTheUnsettledOrdersOnceThroughTheirIndexAndAtMostAListFull) {
    const int32_t bound = App_Dashboard_Restaurant::unsettledOrdersShown;
    // One transaction around all the inserts spares a commit for each row.
    ASSERT_EQ(db().BeginTransaction(), 1);
    for (int32_t i = 0; i < 2 * bound; ++i) {
        char stamp[32];
        // The stamp falls as i rises: the first row gets 2 * bound, the last gets 1. The oldest
        // change is thus the row written last, and a list in insertion order would fail the test.
        // Nine padded digits make the text sort as the number does.
        std::snprintf(stamp, sizeof stamp, "20250101%09d", 2 * bound - i);
        const std::u16string number(kelString(i + 1).view());
        // Every fourth row is settled, which leaves about one and a half times the bound
        // unsettled, more than the list may hold. The last row has an odd i and so is never a
        // settled one, as the check of the first list entry needs.
        row(u"OrderHeader",
            {{u"NativeID", number}, {u"OrderStatus", i % 4 ? u"New" : u"Settled"},
             {u"updatedatetime", std::u16string(kelString::fromUtf8(stamp).view())}},
            u"ORD-" + number);
    }
    ASSERT_EQ(db().CommitTransaction(), 1);
    for (const char16_t* edition : {u"VelRestaurant", u"VelRetail", u"VelSalon"}) {
        GetSoftware()->SetEdition(edition);
        // The trace starts before the dashboard is built, so that reads made by the constructor
        // count as well as those made on showing.
        corvanta::test::StatementTrace trace(db().GetNativeHandle());
        App_CustomerDashboard dashboard;
        dashboard.setShown(1);
        const bool restaurant = std::u16string(edition) == u"VelRestaurant";
        // Exactly one for the restaurant: a second read on showing, after one in the constructor,
        // would fail here.
        EXPECT_EQ(trace.countHolding("FROM OrderHeader"), restaurant ? 1u : 0u) << u8(kelString(edition));
        if (!restaurant) continue;
        // The list is read from the panel inside the dashboard, without running a host.
        const std::vector<std::string> orders = column(dashboard.restaurantPanel->unsettledOrders, u"orderid");
        ASSERT_EQ(orders.size(), size_t(bound));
        // The oldest change first: the last rows written.
        EXPECT_EQ(orders.front(), "ORD-" + std::to_string(2 * bound));
        // Takes the statement the dashboard really sent and asks SQLite for its plan, so the check
        // follows the query if it is changed.
        for (const std::string& text : trace.statements()) {
            if (text.find("FROM OrderHeader") == std::string::npos) continue;
            ReadOnlyCursor plan;
            ASSERT_EQ(OpenRecordCursor(plan, SqlStatement(kelString(u"EXPLAIN QUERY PLAN ") + kelString::fromUtf8(text))),
                      1);
            std::string steps;
            while (plan.FetchNext()) steps += plan.GetValue(u"detail").toUtf8() + "\n";
            // The index gives both the selection by status and the order by last change.
            EXPECT_NE(steps.find("USING INDEX OrderHeader_OrderStatus_updatedatetime"), std::string::npos) << steps;
            // SQLite names a temporary B-tree when it has to sort the rows itself. That would mean
            // reading all matching orders before the limit could apply.
            EXPECT_EQ(steps.find("TEMP B-TREE"), std::string::npos) << steps;
        }
    }
}

TEST_F(RestaurantPanelTest, WithoutTablesTheHintAsksForTheFloorLayout) {
    App_Dashboard_Restaurant panel;
    EXPECT_EQ(panel.floorMap.getItemCount(), 0);
    EXPECT_EQ(u8(panel.hintLabel.getText()), "You have not completed the floor layout setup");
}

TEST_F(RestaurantPanelTest, SeatingStoresTheGuestsAndOpensTheDineInOrderWithTheTableOnItsTicket) {
    const kelString t1 = addTable(u"T1", 0);
    const kelString t2 = addTable(u"T2", 2);
    ScriptedMenus menus;
    // T1 seated with a count that is no number; T2 reserved for two.
    menus.answers = {App_Dashboard_Restaurant::seatCommand, App_Dashboard_Restaurant::reserveCommand};
    App_Dashboard_Restaurant panel;
    // Filled inside the steps and compared after runHosted; they must outlive the steps, which
    // capture them by reference.
    std::string seatedLines, reservedLines;
    // The change to the table card is a step of its own, because the tables can be clicked only
    // after that card has been painted.
    step([&] { clickMainMenu(panel, u"DineIn"); });
    step([&] {
        EXPECT_EQ(u8(panel.GetCurrentCard()), "TableLayout");
        clickTable(panel, t1);
    });
    step([&] { answerGuests(u"Lee", u"abc"); });
    // The new order's screen was answered (closed without an order) before this step.
    step([&] {
        // Taken before the next click, while the floor shows the state right after the seating.
        seatedLines = lines(panel, t1);
        clickTable(panel, t2);
    });
    step([&] { answerGuests(u"Kim", u"2"); });
    step([&] { reservedLines = lines(panel, t2); });
    runHosted(panel);

    ASSERT_EQ(menus.shown.size(), 2u);
    // An available table offers both ways to take it; "-" is the separator between them.
    EXPECT_EQ(menus.shown[0], (std::vector<std::u16string>{u"Seat Guest(s)", u"-", u"Reserve Table"}));
    const FloorLayoutItem seated = stored(t1);
    EXPECT_EQ(u8(seated.Status), "Occupied");
    EXPECT_EQ(u8(seated.GuestName), "Lee");
    // The typed "abc" does not stop the seating: the status and the name are stored all the same,
    // and the order opens.
    EXPECT_EQ(seated.GuestCount, 0) << "a count that is no number is stored as 0";
    EXPECT_EQ(seatedLines, "Occupied") << "and shows no guests";
    const FloorLayoutItem reserved = stored(t2);
    EXPECT_EQ(u8(reserved.Status), "Reserved");
    EXPECT_EQ(reserved.GuestCount, 2);
    // The same question stored with a valid count shows all three lines, unlike T1 above.
    EXPECT_EQ(reservedLines, "Reserved/Kim/2");
    // Only the seated table opened an order: a dine-in one of the walk-in customer, for the kitchen
    // ticket of table T1.
    EXPECT_EQ(opened, std::vector<std::string>{"newOrder:DineIn:99999999@T1"});
    EXPECT_EQ(boxes(), "");
}

TEST_F(RestaurantPanelTest, ATableSeatedAtAnotherStationWhileItsGuestsAreAskedIsNotWrittenOver) {
    const kelString t1 = addTable(u"T1", 0);
    ScriptedMenus menus;
    menus.answers = {App_Dashboard_Restaurant::seatCommand};
    App_Dashboard_Restaurant panel;
    std::string shown;
    step([&] { clickMainMenu(panel, u"DineIn"); });
    step([&] { clickTable(panel, t1); });
    // Runs while the guests' question is open. The panel has already read the table as available,
    // and this second copy of the record is saved first, so the panel's own save meets a changed
    // row.
    step([&] {
        FloorLayoutItem other = stored(t1);
        other.Status = u"Occupied";
        other.GuestName = u"Ann";
        other.GuestCount = 4;
        kelString error;
        ASSERT_EQ(other.Save(error), 1) << u8(error);
        // Only now is the question answered; answering before the other save would let the seating
        // through.
        answerGuests(u"Lee", u"2");
    });
    step([&] { shown = lines(panel, t1); });
    runHosted(panel);

    EXPECT_EQ(boxes(), ": Error updating table: " + u8(kelString(changedElsewhereText)));
    // The refusal must also refresh the floor, or this station would go on showing the table as
    // free.
    EXPECT_EQ(shown, "Occupied/Ann/4") << "the floor read again";
    EXPECT_EQ(u8(stored(t1).GuestName), "Ann");
    // The order is opened only after the table was saved, so a refused save leaves nothing behind
    // at the kitchen.
    EXPECT_TRUE(opened.empty()) << "no order opened for the refused seating";
}

TEST_F(RestaurantPanelTest, ATableWithAnOrderOffersOnlyItsOrderAndAFreedTableShowsAvailable) {
    row(u"OrderHeader", {{u"NativeID", u"7"}, {u"OrderStatus", u"New"}, {u"OrderType", u"DineIn"}}, u"ORD-7");
    // Built by hand because addTable sets no OrderID, and it is the OrderID that ties the table to
    // the order row above.
    FloorLayoutItem withOrder;
    withOrder.Name = u"T1";
    withOrder.ActionName = u"Table";
    withOrder.Status = u"Occupied";
    withOrder.OrderID = u"ORD-7";
    kelString error;
    ASSERT_EQ(withOrder.Save(error), 1) << u8(error);
    const kelString t2 = addTable(u"T2", 3, u"Reserved", u"Kim", 2);
    ScriptedMenus menus;
    // One answer for each table: T1 opens its order, T2 is given free.
    menus.answers = {App_Dashboard_Restaurant::editOrderCommand, App_Dashboard_Restaurant::markAvailableCommand};
    App_Dashboard_Restaurant panel;
    std::vector<std::string> unsettled;
    std::string freedLines;
    step([&] { clickMainMenu(panel, u"DineIn"); });
    step([&] {
        unsettled = column(panel.unsettledOrders, u"orderid");
        clickTable(panel, withOrder.keluid);
    });
    step([&] { clickTable(panel, t2); });
    step([&] { freedLines = lines(panel, t2); });
    runHosted(panel);

    ASSERT_EQ(menus.shown.size(), 2u);
    // A table with an order cannot be marked available from its menu, which would cut it off from
    // an unsettled order.
    EXPECT_EQ(menus.shown[0], std::vector<std::u16string>{u"Edit Order"});
    // T2 is reserved and has no order, so the freeing entry is offered too.
    EXPECT_EQ(menus.shown[1],
              (std::vector<std::u16string>{u"Edit Order", u"-", u"Mark Table as Available For Other Guests"}));
    // The order is listed because its status is "New".
    EXPECT_EQ(unsettled, std::vector<std::string>{"ORD-7"});
    EXPECT_EQ(opened, std::vector<std::string>{"showOrder:ORD-7@T1"});
    const FloorLayoutItem freed = stored(t2);
    EXPECT_EQ(u8(freed.Status), "Available");
    // Freeing clears the guest fields along with the status; a name and count left over would
    // appear again as lines under "Available".
    EXPECT_EQ(u8(freed.GuestName), "");
    EXPECT_EQ(freed.GuestCount, 0);
    EXPECT_EQ(freedLines, "Available");
}

TEST_F(RestaurantPanelTest, BarTabStartsAPickupOrderOnTheOrderPageAndAnUnknownNumberStaysHome) {
    App_Dashboard_Restaurant panel;
    std::string barTab;
    step([&] { clickMainMenu(panel, u"EditOrder"); });
    // Answers the number question with an order that has no row in the database.
    step([] {
        auto* ask = open<kelGetStringDialog>();
        ASSERT_NE(ask, nullptr) << boxes();
        EXPECT_EQ(u8(ask->getTitle()), "Enter the order number you wish to view/edit");
        typeInto(ask->entryField, u"4711");
        press(VK_RETURN);
    });
    step([&] {
        EXPECT_EQ(u8(panel.GetCurrentCard()), "Home") << "an unknown number stays on the main menu";
        // The sale panel must stay empty too, not merely hidden behind the home card.
        EXPECT_EQ(u8(panel.salePanel.GetOrderKeluid()), "");
        clickMainMenu(panel, u"BarTab");
    });
    step([] {
        auto* search = open<CustomerSearchDialog>();
        ASSERT_NE(search, nullptr) << boxes();
        // Sends the button's command directly instead of clicking; it chooses the walk-in
        // customer, whose key is part of the text expected below.
        search->CustomButtonClicked(u"WalkinCustomer");
    });
    step([&] {
        // Card, order type and customer are taken together before Cancel, which returns to the
        // home card.
        barTab = u8(panel.GetCurrentCard()) + ":" + u8(panel.salePanel.GetOrderType()) + ":" +
                 u8(panel.salePanel.GetCustomerKey());
        // Cancel with nothing typed goes back without a question.
        click(panel.cancelButton);
    });
    runHosted(panel);
    EXPECT_EQ(barTab, "Order:Pickup:99999999");
    EXPECT_EQ(u8(panel.GetCurrentCard()), "Home");
    EXPECT_EQ(boxes(), ": Order not found");
    // The bar tab is entered in the panel's own sale panel, so no separate order screen is
    // recorded.
    EXPECT_EQ(opened, std::vector<std::string>{});
}

TEST_F(RestaurantPanelTest, TheCashCommandsAndTheShiftsRunTheirScreens) {
    App_Dashboard_Restaurant panel;
    step([&] { clickMainMenu(panel, u"CashDrawer"); });
    step([] {
        auto* ask = open<kelGetStringDialog>();
        ASSERT_NE(ask, nullptr) << boxes();
        EXPECT_EQ(u8(ask->getTitle()), "Enter a Reason");
        // Blanks alone count as no reason, so the drawer command ends in a message.
        typeInto(ask->entryField, u"   ");
        press(VK_RETURN);
    });
    // The administrator reports no tips of their own.
    step([&] { clickMainMenu(panel, u"ReportCashTips"); });
    step([&] { clickMainMenu(panel, u"StartShift"); });
    step([&] { clickMainMenu(panel, u"CloseShift"); });
    runHosted(panel);
    // The two shift commands are the only ones that reach a screen.
    EXPECT_EQ(opened, (std::vector<std::string>{"Start Cashier Shift", "Shift Closing"}));
    const std::string shown = boxes();
    // rfind with position 0 tests whether the text starts with the message. The second box, from
    // the tips command, is only counted below.
    EXPECT_EQ(shown.rfind(": You must enter a reason for manually opening the cash drawer", 0), 0u) << shown;
    EXPECT_EQ(compat::headless::MessageBoxRecords().size(), 2u) << shown;
}

TEST_F(RestaurantPanelTest, MainMenuReturnsToHomeAndTheKitchenMonitorAsksForItsRight) {
    App_CustomerDashboard dashboard;
    App_Dashboard_Restaurant& panel = dashboard.restaurantPanel;
    // Sends the toolbar's command straight to the dashboard. It needs no painted entry, so it can
    // also try a command for a user whose toolbar does not show it.
    auto command = [&](int32_t id) {
        ActionEvent event;
        event.setCommandId(id);
        event.setSourceId(dashboard.toolbar.getId());
        dashboard.actionPerformed(event);
    };
    std::string before, monitorTitle;
    step([&] { clickMainMenu(panel, u"DineIn"); });
    step([&] {
        // Taken before the main menu command, to prove that the panel had really left the home
        // card.
        before = u8(panel.GetCurrentCard());
        command(App_CustomerDashboard::mainMenuCommand);
        // The clerk has a right, but not the one for the kitchen, so this command must end in "Not
        // Authorized".
        logIn(u"EMP-1", u"clerk", {u"ViewOrders"});
        command(App_CustomerDashboard::kitchenMonitorCommand);
        // The cook's login places the kitchen entries; the monitor opens from its entry.
        logIn(u"EMP-2", u"cook", {u"ViewOrdersInKitchen"});
        // Rebuilds the toolbar for the cook. The click waits for the next step, because the new
        // entry must be painted before it has a rectangle.
        dashboard.CheckSetupAfterLogin();
    });
    step([&] {
        // If the entry is missing, nothing is clicked and the failure shows in the next step,
        // where no monitor is open.
        for (const auto& entry : dashboard.toolbar.getEntries())
            if (entry.commandId == App_CustomerDashboard::kitchenMonitorCommand)
                clickAt(entry.entryRect.x + entry.entryRect.width / 2, entry.entryRect.y + entry.entryRect.height / 2);
    });
    step([&] {
        auto* monitor = open<App_KitchenMonitorDialog>();
        ASSERT_NE(monitor, nullptr) << boxes();
        monitorTitle = u8(monitor->getTitle());
        click(monitor->closeButton);
    });
    runHosted(dashboard);
    EXPECT_EQ(before, "TableLayout");
    EXPECT_EQ(u8(panel.GetCurrentCard()), "Home");
    // The cook's login then warns of the setup this database lacks.
    const std::string shown = boxes();
    // Only the beginning is compared, since the warning that follows depends on what the database
    // lacks.
    EXPECT_EQ(shown.rfind("Not Authorized: You are not authorized to view orders in the kitchen. | Warning: ", 0), 0u)
        << shown;
    EXPECT_EQ(monitorTitle, "Active Orders");
}
