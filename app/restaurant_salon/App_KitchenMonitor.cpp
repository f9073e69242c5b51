#include "app/restaurant_salon/App_KitchenMonitor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "db/ReadOnlyCursor.h"
#include "db/SqlStatement.h"
#include "records/OrderDetail.h"
#include "records/OrderDetailOption.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"
#include "records/RecordRecordset.h"

namespace {

// An empty count reads as 0; the stored decimals are whole numbers here.
constexpr const char16_t* fulfilledCount = u"COALESCE(NULLIF(OrderDetail.FullfilledQuantity,''),0)";

kelString activeRow(const char16_t* table) {
    return kelString(u"(") + table + u".isactive IS NULL OR UPPER(" + table + u".isactive) <> 'N')";
}

// Every active line of an active order that is not fully prepared, the order's number with it, in
// the order the lines were last changed. The waiting term in the words of the engine's index of such
// lines, so that only the lines still waiting are read, never every line ever sold.
SqlStatement waitingLinesQuery(const kelString& indexHint, const kelString& waiting) {
    SqlStatement query(kelString(u"SELECT OrderDetail.keluid, OrderDetail.OrderID, OrderDetail.Name, "
                                 u"OrderDetail.OrderQuantity, ") +
                       fulfilledCount +
                       u" AS FulfilledCount, OrderHeader.NativeID AS OrderNumber FROM OrderDetail" + indexHint +
                       u" JOIN OrderHeader ON OrderHeader.keluid=OrderDetail.OrderID WHERE " +
                       waiting + u" AND " + activeRow(u"OrderDetail") + u" AND " +
                       activeRow(u"OrderHeader") + u" ORDER BY OrderDetail.lastupdatetime ASC");
    return query;
}

} // namespace

App_KitchenMonitor::App_KitchenMonitor() {
    Initialize();
}

void App_KitchenMonitor::Initialize() {
    addColumn(kelTablePanel::stretch, -1);
    addRow(kelTablePanel::stretch, -1);
    add(&queue, 0, 0, 1, 1);
    queue.setListener(this);
    queue.setCountdownMode(1);
    Refresh();
    refreshTimer.start(this, refreshIntervalMs, 0);
}

void App_KitchenMonitor::Refresh() {
    busy = 1;
    queue.removeAllOrders();
    queue.setPaintEnabled(0);
    ReadOnlyCursor cursor;
    // A server that could not make its index of the waiting lines (its stand-in column refused) is
    // still asked by the condition itself.
    const kelString waiting = OrderDetail::WaitingTerm();
    const kelString condition(OrderDetail::waitingCondition);
    if (OpenRecordCursor(cursor, waitingLinesQuery(OrderDetail::WaitingIndexHint(), waiting)) ||
        (waiting.compareTo(condition) != 0 && OpenRecordCursor(cursor, waitingLinesQuery(kelString(), condition)))) {
        // Each row's values read once; an order's lines mostly come one after another, and its card
        // is there from its first.
        std::vector<kelString> row;
        kelString cardOrder;
        while (cursor.FetchNext() && cursor.GetRowValues(row) && row.size() >= 6) {
            const int32_t ordered = row[3].toInt();
            const int32_t fulfilled = row[4].toInt();
            if (ordered <= fulfilled) continue;
            if (row[1].compareTo(cardOrder) != 0) {
                queue.addOrder(row[1], kelString(u"Order ") + row[5]);
                cardOrder = row[1];
            }
            queue.addItem(row[1], std::move(row[0]), std::move(row[2]), ordered - fulfilled);
        }
        cursor.Close();
    }
    LoadItemOptions();
    queue.setPaintEnabled(1);
    busy = 0;
}

// The active options of the cards' orders, a few hundred orders a statement, each card's in the order
// a recordset gives them (the most recently written first): one read for the whole queue rather than
// one per card.
void App_KitchenMonitor::LoadItemOptions() {
    constexpr int32_t ordersPerRead = 500;
    const size_t cards = static_cast<size_t>(queue.getOrderCount());
    for (size_t first = 0; first < cards; first += ordersPerRead) {
        SqlStatement query(kelString(u"SELECT OrderID, OrderDetailID, Description FROM ") +
                           OrderDetailOption::TableName() + u" WHERE OrderID IN (");
        const size_t end = std::min(cards, first + ordersPerRead);
        for (size_t i = first; i < end; ++i) {
            if (i > first) query.append(u",");
            query.appendText(queue.getOrder(static_cast<int32_t>(i)).key);
        }
        query.append(u") AND (isActive IS NULL OR UPPER(isActive) <> 'N') ORDER BY lastupdatedate DESC, "
                     u"lastupdatetime DESC, NativeID DESC");
        ReadOnlyCursor cursor;
        if (!OpenRecordCursor(cursor, query)) continue;
        while (cursor.FetchNext()) queue.addItemOption(cursor.GetValueAt(0), cursor.GetValueAt(1), cursor.GetValueAt(2));
    }
}

void App_KitchenMonitor::onTimer(int64_t) {
    if (busy == 0) Refresh();
}

int32_t App_KitchenMonitor::CountOneFulfilled(const kelString& lineKey, int32_t& ordered, int32_t& fulfilled) {
    return OrderDetail::CountFulfilled(lineKey, ordered, fulfilled);
}

int32_t App_KitchenMonitor::itemToggled(int32_t, kelFulfillmentOrder& order, kelFulfillmentLine& line,
                                        const kelString& text, int32_t, int32_t) {
    busy = 1;
    const kelString orderKey = order.key;
    const kelString lineKey = line.key;
    // The order as the kitchen knows it: by the number its card's title ("Order " and the number) shows.
    const kelString orderNumber = order.title.substring(6, -1);
    if (askQuestion(kelString(u"Update and remove the item [") + text + u"] from order [" + orderNumber + u"]",
                    u"Update item?", askYesNo) != answeredYes) {
        busy = 0;
        return 0;
    }
    int32_t ordered = 0, fulfilled = 0;
    if (!CountOneFulfilled(lineKey, ordered, fulfilled)) {
        busy = 0;
        return 0;
    }
    // The card takes what is stored, which another monitor may have counted too.
    const int32_t remaining = ordered - fulfilled;
    if (remaining < 1) {
        queue.removeItem(orderKey, lineKey);
        if (queue.getItemCount(orderKey) < 1) queue.removeOrder(orderKey);
    } else {
        line.quantity = remaining;
        line.done = 0;
        queue.repaint();
    }
    busy = 0;
    return 1;
}
