/*
 * Draws a list of options of which one can be selected, either stacked or side by side, mirrored
 * for right-to-left layouts. paint is the centre of it: starting at firstVisible it places as many
 * options as fit, and stores their bounds and the last index drawn. Mouse handling finds the
 * option under the pointer from those stored bounds, so it depends on the last paint. The arrow
 * keys shift the visible range and leave the selection alone.
 */
#include "gui/controls/kelRadioButton.h"

#include "db/Translation.h"
#include "gui/controls/kelLabelTextMenu.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelWindow.h"

kelRadioButton::kelRadioButton() {
    componentClassName = className();
    alignment = stacked;
}

void kelRadioButton::addOption(const kelString& text, int32_t value) {
    kelRadioOption option;
    option.text = text;
    option.value = value;
    options.push_back(option);
    repaint();
}

void kelRadioButton::setHorizontal(int32_t flag) {
    alignment = flag != 0 ? sideBySide : stacked;
    repaint();
}

// Selects the first option whose text matches, ignoring case. It marks the window modified but
// fires no action event, unlike a mouse press. A text that matches nothing leaves the selection as
// it is.
void kelRadioButton::selectText(const kelString& text) {
    for (size_t i = 0; i < options.size(); ++i) {
        if (options[i].text.compareToIgnoreCase(text) != 0) continue;
        selectedIndex = static_cast<int32_t>(i);
        if (kelWindow* window = getWindow()) window->setModified(1);
        repaint();
        return;
    }
}

kelString kelRadioButton::getSelectedText() const {
    if (selectedIndex < 0 || selectedIndex >= static_cast<int32_t>(options.size())) return kelString();
    return options[static_cast<size_t>(selectedIndex)].text;
}

int32_t kelRadioButton::validate() {
    validated = 1;
    // The first option stands for no choice, like the first item of a required combo box.
    if (isRequired() == 0 || selectedIndex > 0) return 1;
    repaint();
    return 0;
}

void kelRadioButton::paint(kelDrawable* g, const kelRect& r) {
    if (g == nullptr) return;
    g->fillThemeBackground(r);
    if (!isShowing()) return;
    g->setFont(kelDrawable::getDefaultFontName(), kelDrawable::getDefaultFontSize(), 0, 0, 0);
    g->setTextColor(kelDrawable::getThemeTextColor());
    const int32_t h = std::min(g->getLineHeight() + 2, r.height);
    const bool mirrored = isRightToLeft();
    const int32_t count = static_cast<int32_t>(options.size());
    // Options may have changed since the last scroll, so a start outside the list goes back to the
    // first one.
    if (firstVisible < 0 || firstVisible >= count) firstVisible = 0;
    // Starts just before the first option and moves on with each one drawn, so it ends at the last
    // one that fits.
    lastVisible = firstVisible - 1;

    if (alignment == sideBySide) {
        const int32_t y = r.height > h ? r.y + (r.height - h) / 2 : r.y + 10;
        // When mirrored, x is the right-hand side of the next mark and moves left; otherwise it is
        // the left edge of the next mark and moves right.
        int32_t x = mirrored ? r.getRight() - 22 : r.x + 22;
        for (int32_t i = firstVisible; i < count; ++i) {
            kelRadioOption& option = options[static_cast<size_t>(i)];
            const int32_t captionWidth = g->getTextWidth(option.text) + 10;
            kelRect bounds;
            if (!mirrored) {
                const kelRect mark(x, y, h, h);
                const kelRect caption(mark.getRight() + 2, y, captionWidth, h);
                // An option is drawn whole or not at all. The first that does not fit ends the row
                // and can be reached by scrolling.
                if (caption.getRight() > r.getRight()) break;
                bounds = kelRect(mark.x, y, caption.getRight() + 1 - mark.x, h);
                x = bounds.getRight() + 5;
            } else {
                const kelRect mark(x - h, y, h, h);
                const kelRect caption(mark.x - captionWidth - 2, y, captionWidth, h);
                if (caption.x < r.x) break;
                // The bounds take in mark and caption together, so a press on either one selects
                // the option.
                bounds = kelRect(caption.x, y, mark.getRight() + 1 - caption.x, h);
                x = bounds.x - h - 4;
            }
            option.bounds = bounds;
            lastVisible = i;
            g->drawRadioButton(bounds, option.text, i == selectedIndex ? 1 : 0, isEnabled(), 0, 0, 0, 0, kelAlignment::left);
        }
        return;
    }

    const int32_t left = r.x + 4;
    const int32_t right = r.x + r.width - 8;
    int32_t y = r.y;
    for (int32_t i = firstVisible; i < count; ++i) {
        kelRadioOption& option = options[static_cast<size_t>(i)];
        // Stacked options are limited by height alone; a long caption does not stop the loop.
        const kelRect mark = mirrored ? kelRect(right - h + 1, y, h, h) : kelRect(left, y, h, h);
        if (mark.getBottom() > r.getBottom()) break;
        // The bounds span the full width of the line, so a press beside a short caption counts
        // too.
        option.bounds = kelRect(left, y, right - left + 1, h);
        lastVisible = i;
        g->drawRadioButton(option.bounds, option.text, i == selectedIndex ? 1 : 0, isEnabled(), 0, 0, 0, 0,
                           kelAlignment::left);
        y = option.bounds.getBottom() + 5;
    }
}

int32_t kelRadioButton::optionAt(int32_t px, int32_t py) {
    const int32_t count = static_cast<int32_t>(options.size());
    if (firstVisible < 0 || firstVisible >= count) firstVisible = 0;
    // Only the visible range is searched, because options scrolled out of view still hold the
    // bounds of an earlier paint. A range that does not fit the list is widened to the last
    // option.
    if (lastVisible < firstVisible || lastVisible > count - 1) lastVisible = count - 1;
    for (int32_t i = firstVisible; i <= lastVisible; ++i) {
        if (options[static_cast<size_t>(i)].bounds.contains(px, py)) return i;
    }
    return -1;
}

void kelRadioButton::mousePressed(const MouseEvent& event) {
    if (isEnabled() == 0 || !isShowing()) return;
    setFocus(this);
    const int32_t index = optionAt(event.x, event.y);
    // A press between the options takes the focus but changes nothing.
    if (index < 0) return;
    selectedIndex = index;
    repaint();
    if (kelWindow* window = getWindow()) window->setModified(1);
    const kelRadioOption& option = options[static_cast<size_t>(index)];
    ActionEvent action;
    // The listener gets the option's value as the command id and its caption as the text. Pressing
    // the option that is already selected reports it again.
    action.setCommandId(option.value);
    action.setSourceId(getId());
    action.firstText = option.text;
    fireActionEvent(action);
}

void kelRadioButton::rightMousePressed(const MouseEvent& event) {
    const int32_t index = optionAt(event.x, event.y);
    if (index < 0) return;
    // A nonzero answer from the menu calls for a repaint.
    if (showLabelTextMenu(this, kelPoint(event.screenX, event.screenY),
                          options[static_cast<size_t>(index)].text, 1) != 0)
        repaint();
}

void kelRadioButton::scroll(int32_t step) {
    if (isEnabled() == 0 || !isShowing()) return;
    const int32_t count = static_cast<int32_t>(options.size());
    // Both ends move together by one option, and the next paint works out the last one again from
    // what fits. With ten options and 0 to 5 showing, a step down gives 1 to 6; steps down end
    // once option 9 is visible.
    if (step < 0 && firstVisible > 0) {
        --firstVisible;
        --lastVisible;
        repaint();
    } else if (step > 0 && lastVisible < count - 1) {
        ++firstVisible;
        ++lastVisible;
        repaint();
    }
}

// Up and down act only on a stacked list, left and right only on a row.
void kelRadioButton::upKeyPressed(const KeyEvent&) {
    if (alignment != sideBySide) scroll(-1);
}

void kelRadioButton::downKeyPressed(const KeyEvent&) {
    if (alignment != sideBySide) scroll(1);
}

void kelRadioButton::leftKeyPressed(const KeyEvent&) {
    if (alignment == sideBySide) scroll(-1);
}

void kelRadioButton::rightKeyPressed(const KeyEvent&) {
    if (alignment == sideBySide) scroll(1);
}
