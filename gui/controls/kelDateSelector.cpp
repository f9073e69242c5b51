/*
 * Edits a date held as three numbers plus an empty flag that hides them. Methods that change the
 * date take its text first, change the numbers, and end in repaintAfter, which compares the two
 * texts to decide whether the window was modified. paint lays out the areas and buttons, and the
 * mouse handlers test points against those rectangles. While the flag is set, fillFromEmpty uses
 * up the first change by showing today, so it must run before any step is applied.
 */
#include "gui/controls/kelDateSelector.h"

#include <algorithm>

#include "core/kelDateTime.h"
#include "gui/controls/kelCalendarDate.h"
#include "gui/controls/kelSpinBoxLayout.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelWindow.h"

namespace {

// The blank entry at 0 lets the month number 1 to 12 index the table directly.
const char16_t* const monthNames[13] = {u"",    u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                        u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};

// Made for single steps: with 1 to 12, 13 gives 1 and 0 gives 12. A larger overshoot is not
// carried over, so 15 also gives 1.
int32_t wrap(int32_t value, int32_t low, int32_t high) {
    if (value < low) return high;
    if (value > high) return low;
    return value;
}

} // namespace

kelDateSelector::kelDateSelector() {
    componentClassName = className();
    getTodayDate(year, month, day);
}

void kelDateSelector::setDate(const kelString& text) {
    const kelString before = getDateText();
    // Only the length is tested. "20240315" splits into "2024", "03" and "15", and clampDate
    // brings the numbers into range before they are shown.
    if (text.length() == 8) {
        kelString y = text.substring(0, 4), m = text.substring(4, 2), d = text.substring(6, 2);
        year = y.stripLeadingZeros().toInt();
        month = m.stripLeadingZeros().toInt();
        day = d.stripLeadingZeros().toInt();
        kelCalendarDate::clampDate(year, month, day);
        empty = 0;
    } else {
        // The numbers take today's date even when the selector goes empty; the flag alone makes
        // getDateText answer an empty text.
        getTodayDate(year, month, day);
        empty = emptyAllowed;
    }
    repaintAfter(before);
}

void kelDateSelector::clearDate() {
    if (!emptyAllowed || !isEnabled()) return;
    const kelString before = getDateText();
    empty = 1;
    repaintAfter(before);
}

// Callers return at once on true, so the first Up on an empty selector shows today and not a date
// one step away. Today is fetched afresh, since the hidden numbers may be older.
bool kelDateSelector::fillFromEmpty() {
    if (!empty) return false;
    const kelString before = getDateText();
    getTodayDate(year, month, day);
    empty = 0;
    repaintAfter(before);
    return true;
}

void kelDateSelector::repaintAfter(const kelString& before) {
    repaint();
    // Setting the date already shown repaints but does not mark the window. Going from empty to a
    // date, or back, does count as a change.
    if (getDateText().compareTo(before) == 0) return;
    if (kelWindow* window = getWindow()) window->setModified(1);
}

void kelDateSelector::getDate(kelString& out) const {
    out = getDateText();
}

kelString kelDateSelector::getDateText() const {
    if (empty) return kelString();
    return kelCalendarDate::format(year, month, day);
}

void kelDateSelector::keepDayInMonth() {
    // Going from 31 January to February would leave day 31, and going from 29 February 2024 to
    // 2025 would leave day 29; both are lowered to the month's last day.
    day = kelCalendarDate::clampDay(year, month, day);
}

void kelDateSelector::layout(const kelRect& b) {
    splitIntoThreeBoxes(b, monthArea, dayArea, yearArea);
    layoutSpinButtons(monthArea, monthUp, monthDown, 1);
    layoutSpinButtons(dayArea, dayUp, dayDown, 1);
    layoutSpinButtons(yearArea, yearUp, yearDown, 1);
}

void kelDateSelector::paint(kelDrawable* g, const kelRect& b) {
    if (g == nullptr) return;
    g->fillThemeBackground(b);
    if (!isShowing() || b.width == 0 || b.height == 0) return;
    g->fillComponentBackground(b);
    layout(b);
    const kelColor oldText = g->getTextColor();
    struct Area {
        const kelRect* rect;
        int32_t part;
        kelString text;
    } areas[3] = {{&monthArea, MonthPart, kelString()},
                  {&dayArea, DayPart, kelString()},
                  {&yearArea, YearPart, kelString()}};
    if (!empty) {
        // The range test keeps the month a valid index into the name table.
        if (month >= 1 && month <= 12) areas[0].text = kelString(u" ") + monthNames[month];
        areas[1].text = kelString(u" ") + kelString().setInt(day, 2, u'0');
        areas[2].text = kelString(u" ") + kelString(year);
    }
    for (const Area& a : areas) {
        const bool active = hasFocus() && activePart == a.part;
        g->fillRectWithColor(*a.rect, active ? kelDrawable::getHighlightColor()
                                             : kelDrawable::getComponentBackgroundColor());
        g->setTextColor(active ? kelDrawable::getHighlightTextColor()
                               : kelDrawable::getComponentForegroundColor());
        g->drawText(a.text, *a.rect, kelAlignment::left, 1, 1);
        if (a.part != YearPart) {
            g->drawLineWithColor(a.rect->getRight(), a.rect->y, a.rect->getRight(), a.rect->getBottom() + 1,
                                 kelDrawable::getComponentForegroundColor());
        }
    }
    // The text colour belongs to the drawable, so it is put back for whatever is painted with it
    // next.
    g->setTextColor(oldText);
    const int32_t on = isEnabled();
    g->drawUpArrowButton(monthUp, on);
    g->drawDownArrowButton(monthDown, on);
    g->drawUpArrowButton(dayUp, on);
    g->drawDownArrowButton(dayDown, on);
    g->drawUpArrowButton(yearUp, on);
    g->drawDownArrowButton(yearDown, on);
    g->drawGrayBorder(b);
}

int32_t kelDateSelector::partAt(int32_t px, int32_t py) const {
    if (monthArea.contains(px, py)) return MonthPart;
    if (dayArea.contains(px, py)) return DayPart;
    if (yearArea.contains(px, py)) return YearPart;
    return NoPart;
}

void kelDateSelector::mousePressed(const MouseEvent& event) {
    // focusGained sets the active part to the month, so the clicked part is stored only after the
    // focus was asked for.
    setFocus(this);
    const int32_t part = partAt(event.x, event.y);
    if (part == NoPart) return;
    activePart = part;
    const kelString before = getDateText();
    const bool onArrow = monthUp.contains(event.x, event.y) || monthDown.contains(event.x, event.y) ||
                         dayUp.contains(event.x, event.y) || dayDown.contains(event.x, event.y) ||
                         yearUp.contains(event.x, event.y) || yearDown.contains(event.x, event.y);
    // Only a press on an arrow fills an empty selector; a press elsewhere in a part just makes
    // that part active.
    if (isEnabled() && onArrow && fillFromEmpty()) return;
    if (isEnabled()) {
        const int32_t px = event.x, py = event.y;
        if (part == MonthPart) {
            // The arrow buttons stop at the ends, where stepPart wraps: the up button leaves
            // December as it is. They also count the other way from the keys, as the up button
            // adds 1 and the Up key subtracts 1.
            if (monthUp.contains(px, py) && month < 12)
                ++month;
            else if (monthDown.contains(px, py) && month > 1)
                --month;
            keepDayInMonth();
        } else if (part == DayPart) {
            if (dayUp.contains(px, py) && day < daysInMonth(year, month))
                ++day;
            else if (dayDown.contains(px, py) && day > 1)
                --day;
        } else {
            if (yearUp.contains(px, py) && year < kelCalendarDate::lastYear)
                ++year;
            else if (yearDown.contains(px, py) && year > kelCalendarDate::firstYear)
                --year;
            keepDayInMonth();
        }
    }
    // Also reached when no arrow was hit; the repaint then shows the new active part, and the
    // unchanged text leaves the window unmarked.
    repaintAfter(before);
}

void kelDateSelector::stepPart(int32_t part, int32_t direction) {
    if (part != NoPart && fillFromEmpty()) return;
    const kelString before = getDateText();
    switch (part) {
    case MonthPart:
        month = wrap(month + direction, 1, 12);
        keepDayInMonth();
        break;
    case DayPart:
        // The day wraps inside its own month: one step on from 31 January gives 1 January, not 1
        // February.
        day = wrap(day + direction, 1, daysInMonth(year, month));
        break;
    case YearPart:
        year = kelCalendarDate::clampYear(year + direction);
        keepDayInMonth();
        break;
    default:
        return;
    }
    repaintAfter(before);
}

void kelDateSelector::mouseWheelMoved(const MouseEvent& event) {
    if (event.wheelDelta == 0) return;
    // The wheel steps the part under the pointer, which need not be the active one. Only the sign
    // of the delta counts, so an event is one step whatever its size.
    stepPart(partAt(event.x, event.y), event.wheelDelta < 0 ? 1 : -1);
}

void kelDateSelector::upKeyPressed(const KeyEvent&) {
    stepPart(activePart, -1);
}

void kelDateSelector::downKeyPressed(const KeyEvent&) {
    stepPart(activePart, 1);
}

// Paging stops at the limits instead of wrapping: month 4 goes to 1 and day 25 to 15. The day is
// fitted to the month afterwards, because the month or the year may have changed.
void kelDateSelector::pageUpKeyPressed(const KeyEvent&) {
    if (activePart != NoPart && fillFromEmpty()) return;
    const kelString before = getDateText();
    switch (activePart) {
    case MonthPart:
        month = std::max(month - 6, 1);
        break;
    case DayPart:
        day = std::max(day - 10, 1);
        break;
    case YearPart:
        year = kelCalendarDate::clampYear(year - 10);
        break;
    default:
        return;
    }
    keepDayInMonth();
    repaintAfter(before);
}

void kelDateSelector::pageDownKeyPressed(const KeyEvent&) {
    if (activePart != NoPart && fillFromEmpty()) return;
    const kelString before = getDateText();
    switch (activePart) {
    case MonthPart:
        month = std::min(month + 6, 12);
        break;
    case DayPart:
        // In January, day 28 would become 38 and is held at 31.
        day = std::min(day + 10, daysInMonth(year, month));
        break;
    case YearPart:
        year = kelCalendarDate::clampYear(year + 10);
        break;
    default:
        return;
    }
    keepDayInMonth();
    repaintAfter(before);
}

void kelDateSelector::leftKeyPressed(const KeyEvent&) {
    // NoPart is below MonthPart, so Left goes to the year from there too.
    activePart = activePart <= MonthPart ? YearPart : activePart - 1;
    repaint();
}

void kelDateSelector::rightKeyPressed(const KeyEvent&) {
    activePart = activePart >= YearPart || activePart < MonthPart ? MonthPart : activePart + 1;
    repaint();
}

// Answers 1 when the key moved between parts. Tab on the year, Shift+Tab on the month and either
// with no active part change nothing and answer 0.
int32_t kelDateSelector::tabKeyPressed(const KeyEvent& event) {
    if (event.shiftDown == 0 && (activePart == MonthPart || activePart == DayPart)) {
        ++activePart;
    } else if (event.shiftDown != 0 && (activePart == DayPart || activePart == YearPart)) {
        --activePart;
    } else {
        return 0;
    }
    repaint();
    return 1;
}

void kelDateSelector::focusGained(const FocusEvent&) {
    activePart = MonthPart;
    repaint();
}
