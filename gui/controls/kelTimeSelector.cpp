#include "gui/controls/kelTimeSelector.h"

#include <algorithm>

#include "gui/controls/kelSpinBoxLayout.h"
#include "gui/controls/kelTimeOfDay.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDrawable.h"

namespace {

constexpr int32_t hourField = 0;
constexpr int32_t minuteField = 1;
constexpr int32_t periodField = 2;

} // namespace

kelTimeSelector::kelTimeSelector() {
    componentClassName = className();
}

void kelTimeSelector::setTime(const kelString& text) {
    int32_t h = 0, m = 0;
    if (!parseTimeOfDay(text, h, m)) return;
    setHourMinute(h, m);
}

void kelTimeSelector::setHourMinute(int32_t hours, int32_t minutes) {
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return;
    minute = minutes;
    toTwelveHourClock(hours, hour, period);
    repaint();
}

kelString kelTimeSelector::getTime() const {
    return formatTwelveHourTime(hour, period, minute);
}

void kelTimeSelector::layout(const kelRect& a) {
    splitIntoThreeBoxes(a, hourBox, minuteBox, periodBox);
    layoutSpinButtons(hourBox, hourUp, hourDown);
    layoutSpinButtons(minuteBox, minuteUp, minuteDown);
    layoutSpinButtons(periodBox, periodUp, periodDown);
}

void kelTimeSelector::paint(kelDrawable* g, const kelRect& a) {
    if (g == nullptr || paintEnabled == 0) return;
    g->fillThemeBackground(a);
    if (!isShowing() || a.width == 0 || a.height == 0) return;
    g->fillComponentBackground(a);
    layout(a);
    const kelColor oldText = g->getTextColor();
    const struct {
        const kelRect* box;
        int32_t field;
        kelString text;
    } boxes[3] = {{&hourBox, hourField, u" " + kelString(hour).padLeft(2, u'0')},
                  {&minuteBox, minuteField, u" " + kelString(minute).padLeft(2, u'0')},
                  {&periodBox, periodField, u" " + period}};
    for (const auto& b : boxes) {
        const bool active = hasFocus() && focusedField == b.field;
        const kelColor textColour =
            active ? kelDrawable::getHighlightTextColor() : kelDrawable::getComponentForegroundColor();
        g->fillRectWithColor(*b.box, active ? kelDrawable::getHighlightColor()
                                            : kelDrawable::getComponentBackgroundColor());
        g->setTextColor(textColour);
        g->drawText(b.text, *b.box, kelAlignment::left, 1, 1);
        if (b.field != periodField) {
            g->drawLineWithColor(b.box->getRight(), b.box->y, b.box->getRight(), b.box->getBottom() + 1,
                                 textColour);
        }
    }
    g->setTextColor(oldText);
    const int32_t on = isEnabled();
    g->drawUpArrowButton(hourUp, on);
    g->drawUpArrowButton(minuteUp, on);
    g->drawUpArrowButton(periodUp, on);
    g->drawDownArrowButton(hourDown, on);
    g->drawDownArrowButton(minuteDown, on);
    g->drawDownArrowButton(periodDown, on);
    g->drawGrayBorder(a);
}

void kelTimeSelector::stepField(int32_t field, int32_t direction) {
    if (field == hourField) {
        hour = std::clamp(hour + direction, 0, 12);
    } else if (field == minuteField) {
        minute = std::clamp(minute + direction, 0, 59);
    } else if (field == periodField) {
        period = direction > 0 ? u"PM" : u"AM";
    }
}

void kelTimeSelector::mousePressed(const MouseEvent& event) {
    setFocus(this);
    const int32_t px = event.x, py = event.y;
    const bool on = isEnabled() != 0;
    if (hourBox.contains(px, py)) {
        focusedField = hourField;
        if (on && hourUp.contains(px, py))
            stepField(hourField, 1);
        else if (on && hourDown.contains(px, py))
            stepField(hourField, -1);
    } else if (minuteBox.contains(px, py)) {
        focusedField = minuteField;
        if (on && minuteUp.contains(px, py))
            stepField(minuteField, 1);
        else if (on && minuteDown.contains(px, py))
            stepField(minuteField, -1);
    } else if (periodBox.contains(px, py)) {
        focusedField = periodField;
        if (on && periodUp.contains(px, py))
            stepField(periodField, 1);
        else if (on && periodDown.contains(px, py))
            stepField(periodField, -1);
    } else {
        return;
    }
    repaint();
}

void kelTimeSelector::mouseDoubleClicked(const MouseEvent& event) {
    mousePressed(event);
}

void kelTimeSelector::mouseWheelMoved(const MouseEvent& event) {
    if (event.wheelDelta == 0) return;
    const int32_t direction = event.wheelDelta < 0 ? 1 : -1;
    if (minuteBox.contains(event.x, event.y))
        stepField(minuteField, direction);
    else if (periodBox.contains(event.x, event.y))
        stepField(periodField, direction);
    else if (hourBox.contains(event.x, event.y))
        stepField(hourField, direction);
    else
        return;
    repaint();
}

// The Up key lowers the value and the Down key raises it: the opposite way to the buttons.
void kelTimeSelector::upKeyPressed(const KeyEvent&) {
    if (focusedField < 0) return;
    stepField(focusedField, -1);
    repaint();
}

void kelTimeSelector::downKeyPressed(const KeyEvent&) {
    if (focusedField < 0) return;
    stepField(focusedField, 1);
    repaint();
}

void kelTimeSelector::pageUpKeyPressed(const KeyEvent&) {
    if (focusedField == hourField)
        hour = std::max(hour - 3, 0);
    else if (focusedField == minuteField)
        minute = std::max(minute - 10, 0);
    else if (focusedField == periodField)
        period = u"AM";
    else
        return;
    repaint();
}

void kelTimeSelector::pageDownKeyPressed(const KeyEvent&) {
    if (focusedField == hourField)
        hour = std::min(hour + 3, 12);
    else if (focusedField == minuteField)
        minute = std::min(minute + 10, 59);
    else if (focusedField == periodField)
        period = u"PM";
    else
        return;
    repaint();
}

void kelTimeSelector::leftKeyPressed(const KeyEvent&) {
    focusedField = focusedField <= hourField ? periodField : focusedField - 1;
    repaint();
}

void kelTimeSelector::rightKeyPressed(const KeyEvent&) {
    focusedField = focusedField >= periodField ? hourField : focusedField + 1;
    repaint();
}

int32_t kelTimeSelector::tabKeyPressed(const KeyEvent& event) {
    if (event.shiftDown != 0 && focusedField > hourField) {
        --focusedField;
    } else if (event.shiftDown == 0 && focusedField < periodField) {
        ++focusedField;
    } else {
        return 0;
    }
    repaint();
    return 1;
}

void kelTimeSelector::focusGained(const FocusEvent&) {
    focusedField = hourField;
    repaint();
}

void kelTimeSelector::focusLost(const FocusEvent&) {
    repaint();
}
