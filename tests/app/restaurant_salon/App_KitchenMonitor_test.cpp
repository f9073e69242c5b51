// The kitchen monitor over real orders on a SQLite file, in its dialog over the main frame, pressed as
// the kitchen does: each Yes counts one unit into FullfilledQuantity and the card follows what is
// stored, No changes nothing, deactivated lines, orders and options never show, an empty count shows
// the whole quantity, two monitors on two connections pressing the same stale card count two units,
// and the 30-second refresh (on the timers' settable clock) waits while a press's question is open.
#include "app/restaurant_salon/App_KitchenMonitorDialog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "app/restaurant_salon/RestaurantTest.h"
#include "db/DatabaseHooks.h"
#include "db/ReadOnlyCursor.h"
#include "records/RecordOperations.h"
#include "records/SchemaBuild.h"
#include "support/MariaDbTestServer.h"
#include "support/StatementTrace.h"

using namespace restauranttest;

namespace {

class KitchenMonitor : public RestaurantTest {
protected:
    static App_KitchenMonitorDialog* monitorDialog() { return open<App_KitchenMonitorDialog>(); }
    // The cards as "title: line count, line count (option) ..." joined by " | ".
    static std::string cards(const kelFulfillmentQueue& queue) {
        std::string out;
        for (int32_t i = 0; i < queue.getOrderCount(); ++i) {
            const kelFulfillmentOrder& order = queue.getOrder(i);
            out += (out.empty() ? "" : " | ") + u8(order.title) + ":";
            for (const kelFulfillmentLine& line : order.lines)
                out += line.option ? " (" + u8(line.text) + ")" : " " + u8(line.text) + " " + std::to_string(line.quantity);
        }
        return out;
    }
    static void pressLine(const kelFulfillmentQueue& queue, int32_t order, int32_t line) {
        const kelRect r = queue.getOrder(order).lines.at(static_cast<size_t>(line)).pressBox;
        ASSERT_GT(r.width, 0) << "the line is not shown";
        hl::AdvanceInputTime(1000);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    static std::string fulfilled(const kelString& lineKey) {
        SqlStatement query(u"SELECT FullfilledQuantity FROM OrderDetail WHERE keluid = ");
        query.appendText(lineKey);
        return rows(query);
    }
    static void execute(const char16_t* sql, const kelString& key) {
        SqlStatement statement(sql);
        statement.appendText(key);
        ASSERT_EQ(ExecuteRecordStatement(statement), 1);
    }
    static kelString orderNumber(const kelString& orderKey) {
        SqlStatement query(u"SELECT NativeID FROM OrderHeader WHERE keluid = ");
        query.appendText(orderKey);
        return scalar(query);
    }
};

TEST_F(KitchenMonitor, ALineOrderedThreeTimesStoresOneTwoAndThreeAndThenLeavesWithItsCard) {
    std::vector<kelString> lines;
    const kelString order = addOrder({{u"Soup", 3}}, &lines, [](OrderHeader& o) { o.AddLineOption(0, u"No salt", 0); });
    std::vector<std::string> stored, shown;
    std::string title;
    App_KitchenMonitorDialog dialog;
    step([&] {
        title = u8(monitorDialog()->getTitle());
        shown.push_back(cards(monitorDialog()->monitor.queue));
        hl::ScriptMessageBoxAnswer(IDNO);
        pressLine(monitorDialog()->monitor.queue, 0, 0);
    });
    for (int press = 0; press < 3; ++press) {
        step([&] {
            stored.push_back(fulfilled(lines[0]));
            shown.push_back(cards(monitorDialog()->monitor.queue));
            hl::ScriptMessageBoxAnswer(IDYES);
            pressLine(monitorDialog()->monitor.queue, 0, 0);
        });
    }
    step([&] {
        stored.push_back(fulfilled(lines[0]));
        shown.push_back(cards(monitorDialog()->monitor.queue));
        click(monitorDialog()->closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(title, "Active Orders");
    const std::string card = "Order " + u8(orderNumber(order)) + ":";
    EXPECT_EQ(shown, (std::vector<std::string>{card + " Soup 3 (No salt)", card + " Soup 3 (No salt)",
                                               card + " Soup 2 (No salt)", card + " Soup 1 (No salt)", ""}));
    EXPECT_EQ(stored, (std::vector<std::string>{"0", "1", "2", "3"})) << "No changed nothing";
    ASSERT_EQ(hl::MessageBoxRecords().size(), 4u);
    EXPECT_EQ(hl::MessageBoxRecords()[0].title, u"Update item?");
    EXPECT_EQ(kelString(hl::MessageBoxRecords()[0].text).toUtf8(),
              "Update and remove the item [Soup] from order [" + u8(orderNumber(order)) + "]")
        << "the question names the order by the number its card shows, not by its key";
    EXPECT_EQ(dialog.monitor.GetRefreshTimer().isStopped(), 1) << "closing stopped the refresh";
}

TEST_F(KitchenMonitor, DeactivatedLinesOrdersAndOptionsNeverShowAndAnEmptyCountShowsTheWholeQuantity) {
    std::vector<kelString> kept, gone;
    const kelString order = addOrder({{u"Soup", 2}, {u"Tea", 1}, {u"Pie", 4}}, &kept, [](OrderHeader& o) {
        o.AddLineOption(0, u"Large", 0);
        o.AddLineOption(0, u"No salt", 0);
        o.AddLineOption(1, u"Milk", 0);
    });
    const kelString hidden = addOrder({{u"Cake", 1}}, &gone);
    execute(u"UPDATE OrderHeader SET isactive = 'N' WHERE keluid = ", hidden);
    execute(u"UPDATE OrderDetail SET isactive = 'N' WHERE keluid = ", kept[1]);
    execute(u"UPDATE OrderDetail SET FullfilledQuantity = '' WHERE keluid = ", kept[0]);
    execute(u"UPDATE OrderDetail SET FullfilledQuantity = 4 WHERE keluid = ", kept[2]);
    execute(u"UPDATE OrderDetailOption SET isactive = 'N' WHERE Description = 'Large' AND OrderID = ", order);
    App_KitchenMonitorDialog dialog;
    std::string shown;
    step([&] {
        shown = cards(monitorDialog()->monitor.queue);
        click(monitorDialog()->closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(shown, "Order " + u8(orderNumber(order)) + ": Soup 2 (No salt)");
}

TEST_F(KitchenMonitor, TwoMonitorsOnTwoConnectionsPressingTheSameStaleCardCountTwoUnits) {
    std::vector<kelString> lines;
    addOrder({{u"Soup", 3}}, &lines);
    kelDatabase second;
    ASSERT_EQ(second.Open(kelString::fromUtf8((dataFolder / "sale.db").string()), {}, {}, 0, {}, {}, 0), 1);
    IDatabase* current = db;
    databaseHooks().applicationDatabase = [&]() -> IDatabase* { return current; };
    App_KitchenMonitor first;
    current = &second;
    App_KitchenMonitor other;
    hl::ScriptMessageBoxAnswer(IDYES);
    hl::ScriptMessageBoxAnswer(IDYES);
    std::vector<std::string> shown;
    {
        current = db;
        HostDialog host(first, 1000, 700);
        step([&] { pressLine(first.queue, 0, 0); });
        step([&] {
            shown.push_back(cards(first.queue));
            press(VK_ESCAPE);
        });
        host.doModal(frame.get());
    }
    {
        current = &second;
        HostDialog host(other, 1000, 700);
        step([&] {
            shown.push_back(cards(other.queue));
            pressLine(other.queue, 0, 0);
        });
        step([&] {
            shown.push_back(cards(other.queue));
            press(VK_ESCAPE);
        });
        host.doModal(frame.get());
    }
    current = db;
    EXPECT_EQ(fulfilled(lines[0]), "2");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[0].find("Soup 2"), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find("Soup 3"), std::string::npos) << "the stale card: " << shown[1];
    EXPECT_NE(shown[2].find("Soup 1"), std::string::npos) << "the stored count: " << shown[2];
    second.Close();
}

TEST_F(KitchenMonitor, TheRefreshComesEveryThirtySecondsButNotWhileAPressIsAsked) {
    std::vector<kelString> lines;
    addOrder({{u"Soup", 2}}, &lines);
    App_KitchenMonitorDialog dialog;
    std::vector<std::string> shown;
    kelString later;
    step([&] {
        hl::ScriptMessageBoxAnswer(hl::kAnswerByInput);
        pressLine(monitorDialog()->monitor.queue, 0, 0);
    });
    step([&] {
        // Inside the question's loop: a new order, and the refresh's time come and gone.
        ASSERT_EQ(hl::MessageBoxRecords().size(), 1u);
        later = addOrder({{u"Tea", 1}});
        hl::AdvanceTimerClock(App_KitchenMonitor::refreshIntervalMs + 1000);
    });
    step([&] {
        shown.push_back(cards(dialog.monitor.queue));
        press(VK_RETURN); // Yes
    });
    step([&] {
        shown.push_back(cards(monitorDialog()->monitor.queue));
        hl::AdvanceTimerClock(App_KitchenMonitor::refreshIntervalMs + 1000);
    });
    step([&] {
        shown.push_back(cards(monitorDialog()->monitor.queue));
        click(monitorDialog()->closeButton);
    });
    dialog.doModal(frame.get());
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].find("Tea"), std::string::npos) << "no refresh under the question: " << shown[0];
    EXPECT_EQ(shown[1].find("Tea"), std::string::npos) << shown[1];
    EXPECT_NE(shown[1].find("Soup 1"), std::string::npos) << shown[1];
    EXPECT_NE(shown[2].find("Tea 1"), std::string::npos) << "the next tick: " << shown[2];
    EXPECT_EQ(fulfilled(lines[0]), "1");
}

// A refresh reads the lines still waiting through their own index (the lines prepared long ago,
// however many, are not read at all) and the options of all its cards at once.
TEST_F(KitchenMonitor, ARefreshReadsOnlyTheWaitingLinesThroughTheirIndex) {
    std::vector<kelString> done, waiting;
    addOrder({{u"Soup", 2}, {u"Tea", 1}}, &done);
    addOrder({{u"Pie", 3}}, &waiting);
    for (const kelString& line : done)
        execute(u"UPDATE OrderDetail SET FullfilledQuantity = OrderQuantity WHERE keluid = ", line);
    corvanta::test::StatementTrace trace(GetDatabase()->GetNativeHandle());
    App_KitchenMonitor monitor;
    EXPECT_EQ(cards(monitor.queue).find("Soup"), std::string::npos) << cards(monitor.queue);
    EXPECT_NE(cards(monitor.queue).find("Pie 3"), std::string::npos) << cards(monitor.queue);
    monitor.StopRefreshTimer();
    size_t read = 0;
    for (const std::string& text : trace.statements()) {
        if (text.find("FROM OrderDetail JOIN OrderHeader") == std::string::npos) continue;
        ++read;
        ReadOnlyCursor plan;
        ASSERT_EQ(OpenRecordCursor(plan, SqlStatement(kelString(u"EXPLAIN QUERY PLAN ") + kelString::fromUtf8(text))), 1);
        std::string steps;
        while (plan.FetchNext()) steps += plan.GetValue(u"detail").toUtf8() + "\n";
        EXPECT_NE(steps.find("SCAN OrderDetail USING INDEX OrderDetail_waiting"), std::string::npos) << steps;
        EXPECT_EQ(steps.find("TEMP B-TREE"), std::string::npos) << steps;
    }
    EXPECT_EQ(read, 1u);
    // The options of every card come in one read, not one per card.
    addOrder({{u"Tea", 2}});
    trace.clear();
    monitor.Refresh();
    EXPECT_EQ(monitor.queue.getOrderCount(), 2);
    EXPECT_EQ(trace.countHolding("FROM OrderDetailOption"), 1u);
}

// The same monitor on a shop's MariaDB server, which has no index of some rows: the program keeps a
// stand-in of its own there (an invisible column computed by the server, and an index over it).
class KitchenMonitorOnMariaDb : public KitchenMonitor {
protected:
    void prepare() override {
        KitchenMonitor::prepare();
        std::string problem;
        const int port = corvanta::test::MariaDbTestServer::shared(problem);
        if (port == 0) FAIL() << "no MariaDB server for the test: " << problem;
        static int counter = 0;
        serverDatabase = "kitchen_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
        db->Close();
        db->SetConnectionType(connectionTypeMariaDb);
        ASSERT_EQ(db->CreateDatabase(kelString::fromUtf8(serverDatabase), {}, u"127.0.0.1", port, u"root", {}, 0), 1)
            << u8(db->GetLastError());
        ASSERT_EQ(BuildAndStampSchema(*db), 1) << u8(db->GetLastError());
    }
    void release() override {
        if (!serverDatabase.empty() && db && db->IsOpen()) db->Execute(kelString::fromUtf8("DROP DATABASE " + serverDatabase));
        KitchenMonitor::release();
    }
    // The rows the server has read for this connection so far: through an index's range, from its
    // start, and by scanning tables (its own count, which the status query itself leaves as it is).
    int64_t rowsRead() {
        ReadOnlyCursor status;
        EXPECT_EQ(OpenRecordCursor(status, SqlStatement(u"SHOW SESSION STATUS LIKE 'Handler_read%'")), 1);
        int64_t rows = 0;
        while (status.FetchNext()) {
            const kelString name = status.GetValueAt(0);
            if (name.equalsIgnoreCase(u"Handler_read_next") || name.equalsIgnoreCase(u"Handler_read_first") ||
                name.equalsIgnoreCase(u"Handler_read_rnd_next"))
                rows += status.GetValueAt(1).toInt();
        }
        return rows;
    }
    // Two thousand lines that waited and that the kitchen has prepared since (an order's line copied
    // by the server, then counted off as the kitchen counts), and an order whose line waits.
    void fillKitchen() {
        std::vector<kelString> lines;
        addOrder({{u"Soup", 2}}, &lines);
        execute(u"INSERT INTO OrderDetail(keluid, OrderID, Name, OrderQuantity, FullfilledQuantity, lastupdatedate, "
                u"lastupdatetime, isactive) SELECT CONCAT(keluid, '-', seq), OrderID, Name, OrderQuantity, "
                u"FullfilledQuantity, lastupdatedate, lastupdatetime, isactive FROM OrderDetail, seq_1_to_2000 WHERE "
                u"keluid = ",
                lines[0]);
        execute(u"UPDATE OrderDetail SET FullfilledQuantity = OrderQuantity WHERE OrderID = ", orderOf(lines[0]));
        addOrder({{u"Pie", 3}});
        // The statistics a server keeps of a table in use (it gathers them itself a while after many
        // writes).
        ReadOnlyCursor analysed;
        ASSERT_EQ(OpenRecordCursor(analysed, SqlStatement(u"ANALYZE TABLE OrderDetail, OrderHeader")), 1);
        while (analysed.FetchNext()) {
        }
    }
    static kelString orderOf(const kelString& line) {
        SqlStatement query(u"SELECT OrderID FROM OrderDetail WHERE keluid = ");
        query.appendText(line);
        return scalar(query);
    }
    bool hasWaitingIndex() {
        std::vector<DatabaseIndex> indexes;
        db->GetIndexes(indexes);
        for (const DatabaseIndex& index : indexes)
            if (index.name.equalsIgnoreCase(u"OrderDetail_waiting")) return true;
        return false;
    }
    std::string serverDatabase;
};

// The lines prepared long ago are not read: a refresh reads its one waiting line through the index. The
// stand-in column is the server's alone: the rows as SELECT * gives them and the table's columns as
// the layer lists them (for its copies and writes) do not hold it.
TEST_F(KitchenMonitorOnMariaDb, ARefreshReadsTheWaitingLinesAloneThroughTheServersIndex) {
    fillKitchen();
    App_KitchenMonitor monitor;
    monitor.StopRefreshTimer();
    // The refresh of every 30 seconds (the first one read what the layer learns once of the tables).
    const int64_t before = rowsRead();
    monitor.Refresh();
    const int64_t read = rowsRead() - before;
    EXPECT_EQ(cards(monitor.queue).find("Soup"), std::string::npos) << cards(monitor.queue);
    EXPECT_NE(cards(monitor.queue).find("Pie 3"), std::string::npos) << cards(monitor.queue);
    EXPECT_LT(read, 20) << "rows read for one waiting line among 2002";

    ReadOnlyCursor all;
    ASSERT_EQ(OpenRecordCursor(all, SqlStatement(u"SELECT * FROM OrderDetail")), 1);
    std::vector<RecordsetColumn> shown;
    ASSERT_EQ(all.ReadColumns(shown), 1);
    for (const RecordsetColumn& column : shown)
        EXPECT_FALSE(column.name.endsWith(u"_partial", false)) << u8(column.name);
    for (const RecordsetColumn& column : db->GetTableColumns(u"OrderDetail"))
        EXPECT_FALSE(column.name.endsWith(u"_partial", false)) << u8(column.name);
}

// A database made by an older build has no such index: the monitor still lists what waits (by the
// condition itself), and the program's start on it adds the index, through which it reads from then
// on. (That build knew no mark of a finished upgrade, so the start looks for what the database lacks.)
TEST_F(KitchenMonitorOnMariaDb, ADatabaseWithoutTheIndexStillShowsTheWaitingLinesAndGetsItAtStart) {
    fillKitchen();
    ASSERT_EQ(db->Execute(u"ALTER TABLE OrderDetail DROP INDEX OrderDetail_waiting, DROP COLUMN waiting_partial"), 1)
        << u8(db->GetLastError());
    ASSERT_EQ(db->Execute(u"UPDATE DatabaseVersion SET UpgradeComplete = NULL"), 1) << u8(db->GetLastError());
    ASSERT_FALSE(hasWaitingIndex());
    {
        App_KitchenMonitor monitor;
        monitor.StopRefreshTimer();
        EXPECT_NE(cards(monitor.queue).find("Pie 3"), std::string::npos) << cards(monitor.queue);
    }
    ASSERT_EQ(CheckDatabaseVersion(ProgramSchemaVersion()), 1);
    EXPECT_TRUE(hasWaitingIndex());
    App_KitchenMonitor monitor;
    monitor.StopRefreshTimer();
    const int64_t before = rowsRead();
    monitor.Refresh();
    const int64_t read = rowsRead() - before;
    EXPECT_NE(cards(monitor.queue).find("Pie 3"), std::string::npos) << cards(monitor.queue);
    EXPECT_LT(read, 20) << "rows read for one waiting line among 2002";
}

} // namespace
