// The fulfilment queue on the headless display, in a dialog over the main frame, worked with clicks
// and keys: the row paging over nine orders, a press in count-down and check-box mode with a listener
// that keeps or refuses it, a double click as two presses, and a listener that removes the card it
// was told of.
#include "app/restaurant_salon/components/kelFulfillmentQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/restaurant_salon/RestaurantTest.h"
#include "app/restaurant_salon/components/kelFulfillmentQueueListener.h"

using namespace restauranttest;

namespace {

// Records each toggle as "order/line #index text quantity", with " done" added when the line is
// finished. The quantity and the tick are those after the press, before the listener has accepted
// it: an answer of 1 keeps them and 0 has the queue put them back.
struct QueueListener : kelFulfillmentQueueListener {
    int32_t itemToggled(int32_t index, kelFulfillmentOrder& order, kelFulfillmentLine& line, const kelString& text,
                        int32_t quantity, int32_t done) override {
        calls.push_back(u8(order.key) + "/" + u8(line.key) + " #" + std::to_string(index) + " " + u8(text) + " " +
                        std::to_string(quantity) + (done ? " done" : ""));
        // Runs after the note is written, because it may remove the order and line that the
        // references point to. Neither may be touched below this point.
        if (then) then(order, line);
        return answer;
    }
    std::vector<std::string> calls;
    int32_t answer = 1;
    std::function<void(kelFulfillmentOrder&, kelFulfillmentLine&)> then;
};

// Shows the queue in a modal dialog and works it with real clicks. A test fills the queue, sets up
// its steps and then calls run, which returns only when a step has closed the dialog, here with
// Escape.
class FulfillmentQueue : public RestaurantTest {
protected:
    FulfillmentQueue() { queue.setListener(&listener); }
    void run() {
        HostDialog host(queue, 1000, 700);
        host.doModal(frame.get());
    }
    // Keys run from O0, each with one Soup line such as O0-1, and the count starts at 0 on each
    // call.
    void addOrders(int count) {
        for (int i = 0; i < count; ++i) {
            const kelString key = kelString(u"O") + kelString(i);
            queue.addOrder(key, kelString(u"Order ") + kelString(i));
            queue.addItem(key, key + u"-1", u"Soup", 1);
        }
    }
    // A click into the middle of a rectangle of the last paint, apart in time from the one before.
    static void clickIn(const kelRect& r) {
        // An area that was not painted has width 0. The assertion leaves only this helper, so the
        // step that called it goes on.
        ASSERT_GT(r.width, 0) << "not shown";
        // Moves the input clock on, so that two clicks on the same spot count as separate ones and
        // not as a double click.
        hl::AdvanceInputTime(1000);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    const kelFulfillmentLine& line(int32_t order, int32_t index) const {
        return queue.getOrder(order).lines.at(static_cast<size_t>(index));
    }

    kelFulfillmentQueue queue;
    QueueListener listener;
};

TEST_F(FulfillmentQueue, NineOrdersShowEightAndNextThenOneStepShowsTheFifthToTheNinthAndPrev) {
    addOrders(9);
    kelRect firstPlace;
    step([&] {
        EXPECT_EQ(queue.getFirstOrder(), 0);
        // Eight places, numbers 0 to 7, are filled; the ninth order is what makes the next link
        // appear.
        EXPECT_EQ(queue.getLastOrder(), 7);
        EXPECT_GT(queue.getNextRowLink().width, 0);
        EXPECT_EQ(queue.getPreviousRowLink().width, 0);
        // Kept outside the step, since the next step compares the fifth order's place with it
        // after the queue has been painted again.
        firstPlace = queue.getOrder(0).card;
        clickIn(queue.getNextRowLink());
    });
    step([&] {
        // One step moves on by four orders, from 0 to 4, so orders 4 to 8 fill five of the eight
        // places.
        EXPECT_EQ(queue.getFirstOrder(), 4);
        EXPECT_EQ(queue.getLastOrder(), 8) << "the last three places stay empty";
        EXPECT_EQ(queue.getOrder(4).card.x, firstPlace.x) << "the fifth order stands in the first place";
        EXPECT_EQ(queue.getOrder(4).card.y, firstPlace.y);
        EXPECT_GT(queue.getPreviousRowLink().width, 0);
        EXPECT_EQ(queue.getNextRowLink().width, 0);
        // The Up key goes back one step, just like the previous link.
        press(VK_UP);
    });
    step([&] {
        EXPECT_EQ(queue.getFirstOrder(), 0);
        press(VK_ESCAPE);
    });
    run();
}

TEST_F(FulfillmentQueue, ACountDownPressFromOneGivesZeroAndDoneAndARefusingListenerPutsBothBack) {
    queue.setCountdownMode(1);
    queue.addOrder(u"A", u"Order 1");
    queue.addItem(u"A", u"L1", u"Soup", 1);
    queue.addItemOption(u"A", u"L1", u"No salt");
    // Starts at 0 so that a press on it has nothing to count down.
    queue.addItem(u"A", u"L2", u"Bread", 0);
    listener.answer = 0;
    step([&] { clickIn(line(0, 0).pressBox); });
    step([&] {
        // The refusal restored the quantity and the tick together. Had either stayed changed, the
        // second press would start from the wrong state.
        EXPECT_EQ(line(0, 0).quantity, 1);
        EXPECT_EQ(line(0, 0).done, 0);
        EXPECT_EQ(line(0, 1).pressBox.width, 0) << "an option line has no press box";
        listener.answer = 1;
        clickIn(line(0, 0).pressBox);
    });
    step([&] {
        EXPECT_EQ(line(0, 0).quantity, 0);
        EXPECT_EQ(line(0, 0).done, 1);
        clickIn(line(0, 0).pressBox); // nothing left to count
        clickIn(line(0, 2).pressBox); // 0 already
        clickIn(line(0, 0).textBox);  // outside the press box
    });
    step([] { press(VK_ESCAPE); });
    run();
    // Two calls for five clicks: the refused press is reported just like the kept one, and the
    // last three clicks reach no listener.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"A/L1 #0 Soup 0 done", "A/L1 #0 Soup 0 done"}));
    EXPECT_EQ(queue.getItemCount(u"a"), 2) << "options are not items";
    // -1 means that there is no such order, as opposed to 0 for an order without items.
    EXPECT_EQ(queue.getItemCount(u"B"), -1);
}

TEST_F(FulfillmentQueue, ADoubleClickIsTwoPressesInEitherMode) {
    queue.setCountdownMode(1);
    queue.addOrder(u"A", u"Order 1");
    queue.addItem(u"A", u"L1", u"Soup", 3);
    queue.addOrder(u"B", u"Order 2");
    queue.addItem(u"B", u"L2", u"Tea", 1);
    step([&] {
        const kelRect r = line(0, 0).pressBox;
        hl::AdvanceInputTime(1000);
        hl::DoubleClick(openWindow()->getHandle(), r.x + r.width / 2, r.y + r.height / 2);
    });
    step([&] {
        // Both halves of the double click counted: 3 went to 2 and then to 1.
        EXPECT_EQ(line(0, 0).quantity, 1);
        // The mode changes while the dialog is open, so the next step presses the second order's
        // line in check-box mode.
        queue.setCountdownMode(0);
    });
    step([&] {
        const kelRect r = line(1, 0).pressBox;
        hl::AdvanceInputTime(1000);
        hl::DoubleClick(openWindow()->getHandle(), r.x + r.width / 2, r.y + r.height / 2);
    });
    step([] { press(VK_ESCAPE); });
    run();
    // In check-box mode the quantity stays 1 and only the tick changes, on with the first press
    // and off with the second.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"A/L1 #0 Soup 2", "A/L1 #0 Soup 1", "B/L2 #0 Tea 1 done",
                                                         "B/L2 #0 Tea 1"}));
    EXPECT_EQ(line(1, 0).done, 0) << "the tick ends where it started";
}

TEST_F(FulfillmentQueue, AListenerThatKeepsThePressMayRemoveTheLineAndItsCard) {
    queue.setCountdownMode(1);
    queue.addOrder(u"A", u"Order 1");
    queue.addItem(u"A", u"L1", u"Soup", 1);
    queue.addItemOption(u"A", u"L1", u"No salt");
    queue.addOrder(u"B", u"Order 2");
    queue.addItem(u"B", u"L2", u"Tea", 2);
    listener.then = [&](kelFulfillmentOrder& order, kelFulfillmentLine& pressed) {
        // Copied before anything is removed: the order that the reference points to goes away two
        // lines below, and its key is needed until then.
        const kelString orderKey = order.key;
        queue.removeItem(orderKey, pressed.key);
        // The count leaves options out, so removing Soup brings it to 0 and the card goes, while
        // the queue is still handling the press.
        if (queue.getItemCount(orderKey) < 1) queue.removeOrder(orderKey);
    };
    step([&] { clickIn(line(0, 0).pressBox); });
    step([&] {
        ASSERT_EQ(queue.getOrderCount(), 1);
        kelString key, title;
        queue.getOrderAt(0, key, title);
        EXPECT_EQ(u8(title), "Order 2");
        press(VK_ESCAPE);
    });
    run();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"A/L1 #0 Soup 0 done"}));
}

// Cards are found by their keys ignoring letter case, also after a card before them left and after
// the queue was emptied: a line goes to its own card, and a key already there adds no second card.
TEST_F(FulfillmentQueue, CardsAreFoundByKeyIgnoringCaseAfterOthersLeave) {
    for (const char16_t* key : {u"a1", u"b2", u"c3"}) queue.addOrder(key, kelString(u"Order ") + key);
    // Removes the middle card, so c3 moves from place 1 + 1 to place 1 and a lookup by an old
    // position would miss it.
    queue.removeOrder(u"B2");
    // The key exists in another letter case, so no card is added and the first title, "Order a1",
    // stays.
    queue.addOrder(u"A1", u"again");
    queue.addItem(u"C3", u"L3", u"Tea", 2);
    queue.addItem(u"c3", u"L4", u"Pie", 1);
    queue.addItem(u"A1", u"L1", u"Soup", 1);
    // Its order is gone, so the line is dropped: it makes no new card and does not land on a
    // neighbour's.
    queue.addItem(u"b2", u"L2", u"Lost", 1);
    ASSERT_EQ(queue.getOrderCount(), 2);
    EXPECT_EQ(u8(queue.getOrder(0).title), "Order a1");
    EXPECT_EQ(queue.getItemCount(u"a1"), 1);
    EXPECT_EQ(queue.getItemCount(u"C3"), 2);
    EXPECT_EQ(queue.getItemCount(u"b2"), -1);
    queue.removeAllOrders();
    queue.addOrder(u"C3", u"Order C3");
    EXPECT_EQ(queue.getOrderCount(), 1);
    // 0 and not -1 shows that the new card is found, and not 2 shows that the lines of the former
    // c3 did not come back with its key.
    EXPECT_EQ(queue.getItemCount(u"c3"), 0);
}

} // namespace
