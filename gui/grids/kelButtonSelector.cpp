/*
 * Draws equal-width buttons side by side and turns a press on one of them into a selection. paint
 * stores each button's rectangle, and mousePressed and getButtonBounds read it later, so a button
 * can be hit only once it has been painted. A press that changes the selection repaints first and
 * then informs the action handler, if there is one.
 */
#include "gui/grids/kelButtonSelector.h"

#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"

namespace {

const kelColor grey(128, 128, 128);

} // namespace

kelButtonSelector::kelButtonSelector() {
    componentClassName = className();
}

void kelButtonSelector::addItem(const kelString& caption, const kelString& value) {
    if (value.isEmpty()) return;
    buttons.emplace_back(caption, value);
    // The first button is selected silently: no ActionEvent is fired for it.
    if (buttons.size() == 1) selected = 0;
    repaint();
}

int32_t kelButtonSelector::getSelected(kelString& caption, kelString& value) const {
    caption = kelString();
    value = kelString();
    if (selected < 0 || selected >= getButtonCount()) return 0;
    caption = buttons[static_cast<size_t>(selected)].firstText;
    value = buttons[static_cast<size_t>(selected)].secondText;
    return 1;
}

kelRect kelButtonSelector::getButtonBounds(int32_t index) const {
    if (index < 0 || index >= getButtonCount()) return kelRect();
    return buttons[static_cast<size_t>(index)].bounds;
}

void kelButtonSelector::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
    g->fillRectWithColor(area, getThemeBackgroundColor());
    const int32_t count = getButtonCount();
    if (count > 0) {
        // The division rounds down: three buttons in a width of 100 get 33 each, and the last
        // pixel shows the background filled in above.
        const int32_t buttonWidth = area.width / count;
        const int32_t areaRight = area.getRight();
        for (int32_t i = 0; i < count; ++i) {
            kelListItem& button = buttons[static_cast<size_t>(i)];
            kelRect place(area.x + i * buttonWidth, area.y, buttonWidth, area.height);
            if (place.getRight() > areaRight) place.width = areaRight - place.x + 1;
            button.bounds = place;
            g->drawButton(place, button.firstText, 1, i == selected ? 1 : 0, 0, 0, kelString(), 0, kelColor(),
                          kelColor(), 0);
            if (i < count - 1)
                g->drawLineWithColor(place.getRight(), place.y, place.getRight(), place.getBottom(), grey);
        }
    }
    g->drawGrayBorder(area, 0);
}

void kelButtonSelector::mousePressed(const MouseEvent& event) {
    int32_t hit = -1;
    for (int32_t i = 0; i < getButtonCount() && hit < 0; ++i) {
        if (buttons[static_cast<size_t>(i)].bounds.contains(event.x, event.y)) hit = i;
    }
    // A press beside the buttons or on the selected one neither repaints nor fires an event.
    if (hit < 0 || hit == selected) return;
    selected = hit;
    repaint();
    // Checked after the selection has changed, so the control also works without a handler.
    if (actionHandler == nullptr) return;

    const kelListItem& button = buttons[static_cast<size_t>(hit)];
    ActionEvent action;
    action.commandText = button.secondText;
    // The value travels twice, as text and as a number, so a handler can switch on the id when the
    // values are numeric.
    action.setCommandId(button.secondText.toLong());
    action.firstText = button.firstText;
    action.x = event.x;
    action.y = event.y;
    action.screenX = event.screenX;
    action.screenY = event.screenY;
    action.leftButtonDown = event.leftButtonDown;
    action.rightButtonDown = event.rightButtonDown;
    action.ctrlDown = event.ctrlDown;
    action.shiftDown = event.shiftDown;
    action.setSourceId(getId());
    // Fired last, so a handler that calls getSelected already gets the new button.
    fireActionEvent(action);
}

void kelButtonSelector::mouseDoubleClicked(const MouseEvent& event) {
    // If the first press has already selected the button, this one finds it selected and fires no
    // second event.
    mousePressed(event);
}

void kelButtonSelector::focusGained(const FocusEvent&) {
    repaint();
}

void kelButtonSelector::focusLost(const FocusEvent&) {
    repaint();
}
