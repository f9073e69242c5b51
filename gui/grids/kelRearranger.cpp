/*
 * Shows the list and reorders it by swapping the texts of neighbouring items. Painting and mouse
 * handling depend on each other: paint stores each drawn row's place, the last row that fitted and
 * both button places, and mousePressed tests clicks against those stored values. Handlers
 * therefore change only texts and indexes, then ask for a repaint, which brings the places and
 * lastShown up to date.
 */
#include "gui/grids/kelRearranger.h"

#include <utility>

#include "gui/platform/kelDrawable.h"

namespace {

const kelColor grey(128, 128, 128);
constexpr int32_t barHeight = 30;

// Moves the texts only: a place stays with its position until the next paint draws there again.
void swapTexts(kelListItem& a, kelListItem& b) {
    std::swap(a.firstText, b.firstText);
    std::swap(a.secondText, b.secondText);
}

} // namespace

kelRearranger::kelRearranger() {
    componentClassName = className();
}

void kelRearranger::addItem(const kelString& text, const kelString& key) {
    items.emplace_back(key, text);
    repaint();
}

void kelRearranger::getItems(std::vector<kelProperty>& out) const {
    out.clear();
    for (const kelListItem& item : items) {
        kelProperty property;
        property.name = item.firstText;
        property.value = item.secondText;
        out.push_back(property);
    }
}

void kelRearranger::setCaption(const kelString& value) {
    caption = value;
    repaint();
}

void kelRearranger::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    if (!isShowing()) return;
    g->setFont(kelDrawable::getDefaultFontName(), kelDrawable::getDefaultFontSize(), 0, 0, 0);

    const int32_t bottom = area.y + area.height - 1;
    // With area.y 0 and height 131, bottom is 130, the list is 100 high and the bar starts at 100.
    const kelRect list(area.x, area.y, area.width, bottom - barHeight - area.y);
    const kelRect bar(area.x, bottom - barHeight, area.width, barHeight);
    const int32_t lineHeight = g->getLineHeight();

    int32_t top = area.y + 2;
    const int32_t count = getItemCount();
    for (int32_t i = firstShown < 0 ? 0 : firstShown; i < count; ++i) {
        const kelRect place(area.x + 4, top, area.width - 8, lineHeight);
        // A row that would not fit whole is left out, so lastShown counts only fully visible rows.
        if (place.getBottom() > list.getBottom()) break;
        kelListItem& item = items[static_cast<size_t>(i)];
        item.bounds = place;
        lastShown = i;
        if (i == selected) {
            g->fillRectWithColor(place, kelDrawable::getHighlightColor());
            g->setTextColor(kelDrawable::getHighlightTextColor());
        } else {
            g->setTextColor(kelDrawable::getComponentForegroundColor());
        }
        g->drawText(item.secondText, place, 0, 1, 1);
        // Rows advance by one less than their height, so neighbours share a pixel line; the hit
        // test stops at its first match, giving that line to the upper row.
        top += lineHeight - 1;
    }

    const int32_t half = area.width / 2;
    const int32_t barRight = area.x + area.width - 1;
    upButton = kelRect(area.x, bar.y + 1, half, 28);
    // Set flush right: for a width of 101 at x 0, half is 50, up starts at 0 and down at 51,
    // leaving one pixel between them.
    downButton = kelRect(barRight + 1 - half, bar.y + 1, half, 28);
    g->drawUpArrowButton(upButton, 1);
    g->drawDownArrowButton(downButton, 1);
    g->drawLineWithColor(area.x, bar.y, barRight, bar.y, grey);
    g->drawGrayBorder(area, 0);
}

void kelRearranger::mousePressed(const MouseEvent& event) {
    if (isEnabled() == 0 || !isShowing()) return;
    setFocus(this);
    const int32_t count = getItemCount();
    if (upButton.contains(event.x, event.y)) {
        // On an empty list count - 1 is -1, which means no selection, so nothing is swapped.
        if (selected > count - 1) selected = count - 1;
        if (selected >= 1) {
            swapTexts(items[static_cast<size_t>(selected)], items[static_cast<size_t>(selected - 1)]);
            --selected;
            if (firstShown > selected) firstShown = selected;
        }
        repaint();
    } else if (downButton.contains(event.x, event.y)) {
        // With nothing selected, down takes the first item and moves it in the same click; up
        // leaves the order alone.
        if (selected == -1) selected = 0;
        if (selected < count - 1) {
            swapTexts(items[static_cast<size_t>(selected)], items[static_cast<size_t>(selected + 1)]);
            ++selected;
            // The moved item went below the view, so the view follows by one row.
            if (lastShown < selected) ++firstShown;
        }
        repaint();
    }

    if (firstShown < 0 || firstShown >= count) firstShown = 0;
    // An empty list gives lastShown -1, so the loop below does not run.
    if (lastShown < firstShown || lastShown >= count) lastShown = count - 1;

    for (int32_t i = firstShown; i <= lastShown && i < count; ++i) {
        if (!items[static_cast<size_t>(i)].bounds.contains(event.x, event.y)) continue;
        selected = i;
        repaint();
        break;
    }
}

void kelRearranger::mouseDoubleClicked(const MouseEvent& event) {
    mousePressed(event);
}

void kelRearranger::upKeyPressed(const KeyEvent&) {
    if (isEnabled() == 0 || !isShowing() || firstShown <= 0) return;
    --firstShown;
    // Both ends shift together, so another key press before the next paint still sees a consistent
    // range.
    --lastShown;
    repaint();
}

void kelRearranger::downKeyPressed(const KeyEvent&) {
    if (isEnabled() == 0 || !isShowing() || lastShown >= getItemCount() - 1) return;
    ++firstShown;
    ++lastShown;
    repaint();
}

void kelRearranger::focusGained(const FocusEvent&) {
    repaint();
}

void kelRearranger::focusLost(const FocusEvent&) {
    repaint();
}
