/*
 * Keeps a list of order cards, draws a page of them as a grid above a paging bar, and turns
 * presses into ticks or counts. The feeding calls find a card by key through orderPlaces, which
 * must match the positions in orders; a card has to be added before its items, and an item before
 * its options. Painting also lays out: it stores the rectangles and the ranges of cards and lines
 * drawn, and the mouse methods and paging work from the latest paint. A press changes the line at
 * once, then asks the listener, whose 0 undoes it.
 */
#include "app/restaurant_salon/components/kelFulfillmentQueue.h"

#include <algorithm>

#include "app/restaurant_salon/components/kelFulfillmentQueueListener.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"

namespace {

const kelColor white(255, 255, 255);
const kelColor edgeColour(221, 221, 221);
const kelColor titleColour(51, 102, 152);
const kelColor ruleColour(128, 128, 128);
const kelColor linkColour(60, 127, 177);
const kelColor barRuleColour(92, 92, 92);

const char16_t* const previousLink = u"<< Prev";
const char16_t* const nextLink = u"Next >>";

} // namespace

kelFulfillmentQueue::kelFulfillmentQueue() {
    componentClassName = className();
}

// ---- Feeding and reading.

std::u16string kelFulfillmentQueue::placeKey(const kelString& orderKey) {
    // As equalsIgnoreCase compares: A-Z as a-z, and null characters at the end counting as its end.
    std::u16string key(orderKey.view());
    while (!key.empty() && key.back() == u'\0') key.pop_back();
    // Only A to Z change, so "Table 7A" becomes "table 7a" and an accented letter stays as it is.
    // The map must fold keys just as equalsIgnoreCase does, or the two lookups in findOrder could
    // disagree.
    for (char16_t& c : key)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return key;
}

// lastFound is only a hint: its range and key are tested before use, so the removing methods need
// not reset it. A miss sets it to -1.
int32_t kelFulfillmentQueue::findOrder(const kelString& orderKey) const {
    // The card found last first: the lines of one order come one after another.
    if (lastFound >= 0 && static_cast<size_t>(lastFound) < orders.size() &&
        orders[static_cast<size_t>(lastFound)].key.equalsIgnoreCase(orderKey))
        return lastFound;
    const auto found = orderPlaces.find(placeKey(orderKey));
    lastFound = found == orderPlaces.end() ? -1 : found->second;
    return lastFound;
}

void kelFulfillmentQueue::addOrder(const kelString& orderKey, kelString title) {
    // The place is recorded before the card is pushed: with three cards stored the new one gets 3,
    // its index after push_back. A key already known keeps its card and its first title.
    const auto [place, added] = orderPlaces.try_emplace(placeKey(orderKey), static_cast<int32_t>(orders.size()));
    if (!added) return;
    kelFulfillmentOrder order;
    order.key = orderKey;
    order.title = std::move(title);
    orders.push_back(std::move(order));
    repaint();
}

void kelFulfillmentQueue::addItem(const kelString& orderKey, kelString itemKey, kelString text, int32_t quantity) {
    const int32_t at = findOrder(orderKey);
    if (at < 0) return;
    kelFulfillmentLine line;
    line.key = std::move(itemKey);
    line.text = std::move(text);
    line.quantity = quantity;
    orders[static_cast<size_t>(at)].lines.push_back(std::move(line));
    repaint();
}

void kelFulfillmentQueue::addItemOption(const kelString& orderKey, const kelString& itemKey, const kelString& text) {
    const int32_t at = findOrder(orderKey);
    if (at < 0) return;
    std::vector<kelFulfillmentLine>& lines = orders[static_cast<size_t>(at)].lines;
    // Goes backwards to the last line with the key, which may be an option, so options stay in
    // order of arrival: with lines A, option of A, B, the next option of A goes in at index 2,
    // before B. An unknown item adds nothing.
    for (size_t i = lines.size(); i-- > 0;) {
        if (!lines[i].key.equalsIgnoreCase(itemKey)) continue;
        kelFulfillmentLine option;
        option.key = itemKey;
        option.text = text;
        option.option = 1;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, option);
        repaint();
        return;
    }
}

void kelFulfillmentQueue::removeItem(const kelString& orderKey, const kelString& itemKey, int32_t) {
    const int32_t at = findOrder(orderKey);
    if (at < 0) return;
    // Option lines share the item's key and go with it. The card stays even when its last line is
    // removed.
    std::erase_if(orders[static_cast<size_t>(at)].lines,
                  [&](const kelFulfillmentLine& line) { return line.key.equalsIgnoreCase(itemKey); });
    repaint();
}

void kelFulfillmentQueue::removeOrder(const kelString& orderKey) {
    const int32_t at = findOrder(orderKey);
    if (at < 0) return;
    orders.erase(orders.begin() + at);
    orderPlaces.erase(placeKey(orderKey));
    // Cards behind the removed one have moved down by one, and their places must follow: after
    // removing card 1 of 0 to 3, places 2 and 3 become 1 and 2.
    for (auto& [key, place] : orderPlaces)
        if (place > at) --place;
    repaint();
}

void kelFulfillmentQueue::removeAllOrders() {
    orders.clear();
    orderPlaces.clear();
    repaint();
}

// -1 tells an unknown order from a card without items, which gives 0. Lines are counted, not
// quantities: one line with quantity 5 counts as 1.
int32_t kelFulfillmentQueue::getItemCount(const kelString& orderKey) const {
    const int32_t at = findOrder(orderKey);
    if (at < 0) return -1;
    const auto& lines = orders[static_cast<size_t>(at)].lines;
    return static_cast<int32_t>(
        std::count_if(lines.begin(), lines.end(), [](const kelFulfillmentLine& line) { return line.option == 0; }));
}

int32_t kelFulfillmentQueue::getOrderAt(int32_t index, kelString& key, kelString& title) const {
    if (index < 0 || index >= getOrderCount()) return 0;
    key = orders[static_cast<size_t>(index)].key;
    title = orders[static_cast<size_t>(index)].title;
    return 1;
}

void kelFulfillmentQueue::setCountdownMode(int32_t flag) {
    if (flag == countdownMode) return;
    countdownMode = flag;
    repaint();
}

// ---- Paging.

void kelFulfillmentQueue::showPreviousRow() {
    if (firstOrder <= 0) return;
    firstOrder = std::max(0, firstOrder - columns);
    repaint();
}

void kelFulfillmentQueue::showNextRow() {
    // lastOrder comes from the latest paint. With 3 columns, 2 rows and 8 cards, 0 to 5 are shown;
    // one step shows 3 to 7, and after that paint the next call returns here.
    if (lastOrder >= getOrderCount() - 1) return;
    firstOrder += columns;
    repaint();
}

// ---- Painting.

void kelFulfillmentQueue::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr || !isShowing()) return;
    g->fillThemeBackground(area);
    if (area.width == 0 || area.height == 0) return;
    g->fillComponentBackground(area);

    const kelRect bar(area.x, area.getBottom() - barHeight, area.width, barHeight);
    g->fillRectWithColor(bar, white);
    edgeStrip = kelRect(area.getRight(), area.y, 1, area.height - barHeight);
    g->fillRectWithColor(edgeStrip, edgeColour);
    const kelRect region(area.x, area.y, area.width - 1, area.height - barHeight);

    g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
    const int32_t lineHeight = g->getLineHeight();

    // Removing cards does not adjust firstOrder, so a page start past the end goes back to the
    // first card here.
    if (firstOrder < 0 || firstOrder >= getOrderCount()) firstOrder = 0;
    // There is one gap more than there are columns: width 620, 3 columns and a gap of 5 give (620
    // - 20) / 3 = 200. The division drops any remainder.
    const int32_t cardWidth = (region.width - (columns + 1) * horizontalGap) / columns;
    const int32_t cardHeight = (region.height - (rows + 1) * verticalGap) / rows;
    // Starts one before the page, so that a paint without cards leaves an empty range for
    // drawnOrderAt.
    lastOrder = firstOrder - 1;
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            const kelRect card(region.x - 1 + horizontalGap + c * (cardWidth + horizontalGap),
                               region.y - 1 + verticalGap + r * (cardHeight + verticalGap), cardWidth, cardHeight);
            const int32_t index = firstOrder + r * columns + c;
            if (index < getOrderCount()) {
                paintCard(g, orders[static_cast<size_t>(index)], card, lineHeight);
                ++lastOrder;
            }
            g->drawRectWithColor(card, ruleColour);
        }
    }

    // Cleared first, so a link that is not drawn keeps no rectangle from an earlier paint to catch
    // a press.
    previousRowLink = kelRect();
    nextRowLink = kelRect();
    const kelColor before = g->getTextColor();
    g->setTextColor(linkColour);
    if (firstOrder > 0) {
        previousRowLink = kelRect(bar.x + 10, bar.y, g->getTextWidth(u"<< Prev "), barHeight);
        g->drawText(previousLink, previousRowLink, kelAlignment::left, 1, 1);
    }
    if (lastOrder < getOrderCount() - 1) {
        const int32_t w = g->getTextWidth(u" Next >>");
        nextRowLink = kelRect(bar.getRight() - 10 - w, bar.y, w, barHeight);
        g->drawText(nextLink, nextRowLink, kelAlignment::right, 1, 1);
    }
    g->setTextColor(before);
    g->drawLineWithColor(bar.x, bar.y, bar.getRight(), bar.y, barRuleColour);
    g->drawRectWithColor(area, ruleColour);
}

// Writes into the order as it draws: boxes, links, lastLine, and a firstLine put back to 0 when it
// lies past the end, as after lines were removed. The caller's text colour is put back before
// returning.
void kelFulfillmentQueue::paintCard(kelDrawable* g, kelFulfillmentOrder& order, const kelRect& card,
                                    int32_t lineHeight) {
    order.card = card;
    const kelRect title(card.x, card.y, card.width, lineHeight + 4);
    const kelRect header(card.x, title.getBottom() + 1, card.width, lineHeight + 4);
    const kelRect footer(card.x, card.getBottom() - 4 - lineHeight, card.width, lineHeight + 4);
    const kelColor before = g->getTextColor();

    g->fillRectWithColor(title, titleColour);
    if (!order.title.isEmpty()) {
        g->setTextColor(white);
        g->drawText(order.title, title, kelAlignment::centre, 1, 1);
    }
    g->fillHeaderGradient(header);
    g->setTextColor(kelDrawable::getHeaderTextColor());
    g->drawText(u" Item", header, kelAlignment::left, 1, 1);
    g->drawText(countdownMode != 0 ? u"Remaining Count    " : u"Fulfilled ", header, kelAlignment::right, 1, 1);
    for (int32_t y : {title.getBottom(), header.getBottom(), footer.y})
        g->drawLineWithColor(card.x, y, card.getRight(), y, ruleColour);

    g->setBackgroundColor(kelDrawable::getComponentBackgroundColor());
    g->setTextColor(kelDrawable::getComponentForegroundColor());
    const int32_t count = static_cast<int32_t>(order.lines.size());
    if (order.firstLine < 0 || order.firstLine >= count) order.firstLine = 0;
    order.lastLine = order.firstLine - 1;
    int32_t y = header.getBottom() + 2;
    for (int32_t i = order.firstLine; i < count; ++i) {
        kelFulfillmentLine& line = order.lines[static_cast<size_t>(i)];
        line.textBox = kelRect(card.x, y, card.width, lineHeight);
        line.pressBox = kelRect();
        // Only whole lines are drawn, and lastLine stays at the one before. With height 16, the
        // first line at 50 and the footer at 100, lines end at 66, 82 and 98; the fourth would end
        // at 114 and stops the loop.
        if (line.textBox.getBottom() > footer.y) break;
        if (line.option != 0) {
            g->drawText(kelString(u"     ") + line.text, line.textBox, kelAlignment::left, 1, 1);
        } else {
            g->drawText(kelString(u" ") + line.text, line.textBox, kelAlignment::left, 1, 1);
            line.pressBox = kelRect(line.textBox.getRight() - 24, y, pressBoxWidth, lineHeight);
            if (countdownMode != 0) {
                g->drawButton(line.pressBox, u"-", 1, 0, 0, 0, kelString(), 0, kelColor(), kelColor(), 0);
                const kelRect count(line.textBox.x, y, line.pressBox.x - line.textBox.x, lineHeight);
                g->drawText(kelString(line.quantity) + u"  ", count, kelAlignment::right, 1, 1);
            } else {
                g->drawCheckCell(line.pressBox, 1, line.done, 0, kelAlignment::centre, 1);
            }
        }
        order.lastLine = i;
        y += lineHeight;
    }

    order.previousLinesLink = kelRect();
    order.nextLinesLink = kelRect();
    g->setTextColor(linkColour);
    if (order.firstLine > 0) {
        order.previousLinesLink = kelRect(footer.x + 10, footer.y, g->getTextWidth(u"<< Prev "), footer.height);
        g->drawText(previousLink, order.previousLinesLink, kelAlignment::left, 1, 1);
    }
    if (order.lastLine < count - 1) {
        const int32_t w = g->getTextWidth(u" Next >>");
        order.nextLinesLink = kelRect(footer.getRight() - 10 - w, footer.y, w, footer.height);
        g->drawText(nextLink, order.nextLinesLink, kelAlignment::right, 1, 1);
    }
    g->setTextColor(before);
}

// ---- Input.

int32_t kelFulfillmentQueue::drawnOrderAt(int32_t x, int32_t y) const {
    // Cards on other pages still hold the rectangle of the paint that last showed them, so only
    // the drawn range may be tested.
    for (int32_t i = std::max(0, firstOrder); i <= lastOrder && i < getOrderCount(); ++i)
        if (orders[static_cast<size_t>(i)].card.contains(x, y)) return i;
    return -1;
}

void kelFulfillmentQueue::mousePressed(const MouseEvent& event) {
    setFocus(this);
    if (orders.empty()) return;
    if (previousRowLink.contains(event.x, event.y)) return showPreviousRow();
    if (nextRowLink.contains(event.x, event.y)) return showNextRow();
    const int32_t at = drawnOrderAt(event.x, event.y);
    if (at < 0) return;
    pressedOrder = at;
    kelFulfillmentOrder& order = orders[static_cast<size_t>(at)];
    const int32_t count = static_cast<int32_t>(order.lines.size());
    if (count == 0) return;
    if (order.previousLinesLink.contains(event.x, event.y)) {
        if (order.firstLine > 0) {
            --order.firstLine;
            repaint();
        }
        return;
    }
    if (order.nextLinesLink.contains(event.x, event.y)) {
        if (order.lastLine < count - 1) {
            ++order.firstLine;
            repaint();
        }
        return;
    }
    int32_t hit = -1;
    for (int32_t i = std::max(0, order.firstLine); i <= order.lastLine && i < count; ++i) {
        const kelFulfillmentLine& line = order.lines[static_cast<size_t>(i)];
        if (line.option == 0 && line.pressBox.contains(event.x, event.y)) {
            hit = i;
            break;
        }
    }
    if (hit < 0) return;
    kelFulfillmentLine& line = order.lines[static_cast<size_t>(hit)];
    const int32_t oldQuantity = line.quantity;
    const int32_t oldDone = line.done;
    // A count of 2 goes to 1 with done unchanged, 1 goes to 0 and sets done; at 0 the press ends
    // without a repaint or a listener call. The other mode flips the tick between 0 and 1.
    if (countdownMode != 0) {
        if (line.quantity < 1) return;
        if (--line.quantity < 1) line.done = 1;
    } else {
        line.done = 1 - line.done;
    }
    repaint();
    if (listener == nullptr) return;
    const kelString text = line.text;
    if (listener->itemToggled(hit, order, line, text, line.quantity, line.done) != 0) return;
    // Refused: the listener left the card and its lines as they were.
    if (at >= getOrderCount() || hit >= static_cast<int32_t>(orders[static_cast<size_t>(at)].lines.size())) return;
    // Looked up again by index, because the reference taken before the call is lost if the
    // listener made a vector grow. A refused press from 3 to 2 puts 3 back.
    kelFulfillmentLine& restored = orders[static_cast<size_t>(at)].lines[static_cast<size_t>(hit)];
    restored.quantity = oldQuantity;
    restored.done = oldDone;
    repaint();
}

// Scrolls the card under the pointer by one line per event, whatever the size of wheelDelta;
// unlike a press it takes no focus. The lastLine test stops it once the final line is drawn.
void kelFulfillmentQueue::mouseWheelMoved(const MouseEvent& event) {
    const int32_t at = drawnOrderAt(event.x, event.y);
    if (at < 0) return;
    kelFulfillmentOrder& order = orders[static_cast<size_t>(at)];
    const int32_t count = static_cast<int32_t>(order.lines.size());
    if (count == 0) return;
    if (event.wheelDelta > 0 && order.firstLine > 0) {
        --order.firstLine;
        repaint();
    } else if (event.wheelDelta < 0 && order.lastLine < count - 1) {
        ++order.firstLine;
        repaint();
    }
}
