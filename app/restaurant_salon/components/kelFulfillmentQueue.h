// A queue of orders shown as a grid of cards (two rows of four), each card listing its order's item
// lines with a press box and its option lines indented under them: the kitchen monitor's screen. The
// owner feeds orders and lines through plain calls and hears of presses through one listener. In
// count-down mode a press lowers a line's remaining count (done at 0); in check-box mode it toggles
// the line's tick. Paging moves one row of cards (Up, Down, the bar's links) or one line of a card
// (its links, the wheel).
//
// Invariants:
//   1. Order keys are unique ignoring case; an item line and its option lines share one key, and the
//      options of an item follow it in the order they were added.
//   2. Last order and each card's last line are what the latest paint drew; presses, the wheel and
//      row paging act only on those, so they act on what is on the screen.
//   3. Removals never move first order or a card's first line; the next paint puts an index that is
//      out of range back to 0.
//   4. After a listener call that answered nonzero the queue reads no card and no line again.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/restaurant_salon/components/kelFulfillmentOrder.h"
#include "core/kelString.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelRect.h"

class kelFulfillmentQueueListener;

class kelFulfillmentQueue : public kelComponent {
public:
    static constexpr int32_t barHeight = 23;
    static constexpr int32_t pressBoxWidth = 16;

    kelFulfillmentQueue();
    ~kelFulfillmentQueue() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    // A double click is a second press.
    void mouseDoubleClicked(const MouseEvent& event) override { mousePressed(event); }
    void mouseWheelMoved(const MouseEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override { showPreviousRow(); }
    void downKeyPressed(const KeyEvent& event) override { showNextRow(); }

    // ---- Feeding and reading; every change repaints.
    // Nothing when an order with an equal key is held.
    void addOrder(const kelString& orderKey, kelString title);
    void addItem(const kelString& orderKey, kelString itemKey, kelString text, int32_t quantity);
    // After the last line of the order with the item key (and so after that item's earlier options).
    void addItemOption(const kelString& orderKey, const kelString& itemKey, const kelString& text);
    // Every line of the order with the key: the item line and its options.
    void removeItem(const kelString& orderKey, const kelString& itemKey, int32_t unused = 0);
    void removeOrder(const kelString& orderKey);
    void removeAllOrders();
    int32_t getOrderCount() const { return static_cast<int32_t>(orders.size()); }
    // -1 for a key not held; else the order's item lines (options not counted).
    int32_t getItemCount(const kelString& orderKey) const;
    int32_t getOrderAt(int32_t index, kelString& key, kelString& title) const;
    void setListener(kelFulfillmentQueueListener* queueListener) { listener = queueListener; }
    // Repaints only when the mode changes.
    void setCountdownMode(int32_t flag);

    void showPreviousRow();
    void showNextRow();

    // ---- State, for the owner and the tests.
    const kelFulfillmentOrder& getOrder(int32_t index) const { return orders[static_cast<size_t>(index)]; }
    int32_t getFirstOrder() const { return firstOrder; }
    int32_t getLastOrder() const { return lastOrder; }
    int32_t getPressedOrder() const { return pressedOrder; }
    int32_t isCountdownMode() const { return countdownMode; }
    const kelRect& getPreviousRowLink() const { return previousRowLink; }
    const kelRect& getNextRowLink() const { return nextRowLink; }

    static kelString className() { return kelString(u"kelFulfillmentQueue"); }

private:
    int32_t findOrder(const kelString& orderKey) const;
    void paintCard(kelDrawable* g, kelFulfillmentOrder& order, const kelRect& card, int32_t lineHeight);
    // The index of the drawn card under the point; -1 for none.
    int32_t drawnOrderAt(int32_t x, int32_t y) const;

    std::vector<kelFulfillmentOrder> orders;
    // Each card's place by its key as keys compare (letter case aside): a refresh feeds every line of
    // the queue by its order's key, hundreds of them, and must not look through every card for each.
    std::unordered_map<std::u16string, int32_t> orderPlaces;
    static std::u16string placeKey(const kelString& orderKey);
    mutable int32_t lastFound = -1;
    kelFulfillmentQueueListener* listener = nullptr;
    kelRect edgeStrip;
    kelRect previousRowLink;
    kelRect nextRowLink;
    int32_t rows = 2;
    int32_t columns = 4;
    int32_t verticalGap = 10;
    int32_t horizontalGap = 10;
    int32_t firstOrder = 0;
    int32_t lastOrder = -1;
    int32_t pressedOrder = -1;
    int32_t countdownMode = 0;
};
