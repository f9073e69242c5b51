// The kitchen's view of every order line not yet fully prepared: one card per order in a fulfilment
// queue in count-down mode, each line with its remaining count and its options under it. The panel
// rebuilds the cards from the database when it is made, every 30 seconds and on Refresh; a confirmed
// press counts one unit of the line as done in OrderDetail.FullfilledQuantity.
//
// A kitchen item (one order line) and its states:
//   waiting (fulfilled < ordered; on a card with ordered - fulfilled left)
//     --press, Yes, one unit counted in the database--> waiting with one less, or
//                                                        done (fulfilled = ordered: off the card)
//   waiting --press, No / unreadable line / refused write--> waiting, unchanged
//   any --line or order deactivated--> not shown at the next refresh
// Invariants:
//   1. A press adds one to the stored count, in one write transaction with its check against the
//      ordered quantity, and the card then shows what the database holds: two monitors pressing the
//      same stale card count two units, never overwrite each other, and never count past the order.
//   2. busy is 1 while a refresh or a press runs (the press's question runs a nested loop); a tick
//      then does nothing, so no refresh rebuilds the cards under a press.
#pragma once

#include <cstdint>

#include "app/restaurant_salon/components/kelFulfillmentQueue.h"
#include "app/restaurant_salon/components/kelFulfillmentQueueListener.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelActionHandler.h"
#include "gui/platform/kelTimer.h"
#include "gui/platform/kelTimerHandler.h"

class App_KitchenMonitor : public kelTablePanel,
                           public kelActionHandler,
                           public kelTimerHandler,
                           public kelFulfillmentQueueListener {
public:
    static constexpr int32_t refreshIntervalMs = 30000;

    App_KitchenMonitor();
    ~App_KitchenMonitor() override = default;

    void actionPerformed(const ActionEvent& event) override {}
    void onTimer(int64_t timerId) override;
    // Asks, then counts one unit of the line in the database; 1 keeps the press (the card then shows
    // the stored count), 0 makes the queue undo it.
    int32_t itemToggled(int32_t lineIndex, kelFulfillmentOrder& order, kelFulfillmentLine& line,
                        const kelString& text, int32_t quantity, int32_t done) override;

    void Initialize();
    void Refresh();
    void LoadItemOptions();
    void StopRefreshTimer() { refreshTimer.stop(); }

    // One more unit of the stored line counted as done, unless it is done already, in one write
    // transaction; gives the ordered and the fulfilled count as stored afterwards. 0 when the line
    // cannot be read or the write fails (nothing changed).
    static int32_t CountOneFulfilled(const kelString& lineKey, int32_t& ordered, int32_t& fulfilled);

    int32_t IsBusy() const { return busy; }
    kelTimer& GetRefreshTimer() { return refreshTimer; }

    kelFulfillmentQueue queue;

private:
    kelTimer refreshTimer;
    int32_t busy = 0;
};
