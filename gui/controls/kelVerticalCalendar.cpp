#include "gui/controls/kelVerticalCalendar.h"

#include "core/kelDateTime.h"
#include "db/Translation.h"
#include "gui/controls/kelCalendarDate.h"
#include "gui/controls/kelCalendarMonthMenu.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"

namespace {

const kelColor todayGreen(0, 85, 0);
const kelColor red(255, 0, 0);
const kelColor grey(128, 128, 128);
const kelColor white(255, 255, 255);
const kelColor headerOutline(158, 158, 158);

} // namespace

kelVerticalCalendar::kelVerticalCalendar() {
    componentClassName = className();
    int32_t m = 1, d = 1;
    getTodayDate(year, m, d);
    monthIndex = m - 1;
    dayIndex = d - 1;
}

kelString kelVerticalCalendar::getSelectedDate() const {
    return kelCalendarDate::format(year, monthIndex + 1, dayIndex + 1);
}

void kelVerticalCalendar::formatSelectedDate(kelString& out) const {
    out = getSelectedDate();
}

void kelVerticalCalendar::getDate(int32_t& outYear, int32_t& outMonth, int32_t& outDay) const {
    outYear = year;
    outMonth = monthIndex + 1;
    outDay = dayIndex + 1;
}

void kelVerticalCalendar::setDate(int32_t newYear, int32_t newMonth, int32_t newDay) {
    if (newYear < kelCalendarDate::firstYear || newYear > kelCalendarDate::lastYear) return;
    if (newMonth < 1 || newMonth > 12) return;
    year = newYear;
    monthIndex = newMonth - 1;
    dayIndex = kelCalendarDate::clampDay(newYear, newMonth, newDay) - 1;
    yearEntry.end();
    repaint();
}

void kelVerticalCalendar::getDayCell(int32_t dayOfMonth, int32_t& row, int32_t& column) const {
    row = dayRows[dayOfMonth - 1];
    column = dayColumns[dayOfMonth - 1];
}

void kelVerticalCalendar::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr || paintEnabled == 0) return;
    g->fillThemeBackground(area);
    if (!isShowing() || area.width == 0 || area.height == 0) return;
    g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
    g->fillComponentBackground(area);
    const kelColor oldText = g->getTextColor();
    const kelColor fore = kelDrawable::getComponentForegroundColor();
    const bool rtl = isRightToLeft();

    const kelRect inner(area.x + 6, area.y + 6, area.width - 12, area.height - 12);
    const kelRect bar(inner.x + 3, inner.y + 3, inner.width - 6, 27);
    const int32_t todayX = bar.getRight() - 20 - g->getTextWidth(u"Today");
    todayRect = kelRect(todayX, bar.y, bar.getRight() - todayX + 1, 27);
    previousYearRect = kelRect(bar.x, bar.y, 25, 25);
    nextYearRect = kelRect(todayRect.x - 28, bar.y, 25, 25);
    const kelRect yearCell(previousYearRect.getRight(), bar.y,
                           nextYearRect.x - previousYearRect.getRight() + 1, 25);
    g->drawHeaderCell(yearCell, u"Year " + kelString().setInt(getShownYear(), 4, u'0'), kelAlignment::centre);
    g->drawLeftArrowButton(previousYearRect, 1);
    g->drawRightArrowButton(nextYearRect, 1);
    g->drawButton(todayRect, kelString(), 1, 0, 0, 0, kelString(), 0, kelColor(), kelColor(), 0);
    g->setTextColor(todayGreen);
    g->drawText(u"Today", todayRect, kelAlignment::centre, 1, 1);

    const int32_t rowHeight = g->getLineHeight() + 6;
    const kelRect months(bar.x, bar.getBottom() + 2, bar.width, 2 * rowHeight);
    const int32_t monthWidth = bar.width / 6;
    for (int32_t m = 0; m < 12; ++m) {
        const int32_t column = m % 6;
        const int32_t rowY = m < 6 ? months.y : months.y + rowHeight - 1;
        int32_t mx =
            rtl ? months.getRight() - monthWidth - column * monthWidth : months.x + column * monthWidth;
        int32_t mw = monthWidth + 1;
        if (column == 5) {
            if (rtl) {
                mw += mx - months.x;
                mx = months.x;
            } else {
                mw = months.getRight() - mx + 1;
            }
        }
        monthRects[m] = kelRect(mx, rowY, mw, rowHeight);
        g->drawButton(monthRects[m], kelCalendarDate::shortMonthName(m), 1, m == monthIndex ? 1 : 0, 0, 0,
                      kelString(), 0, kelColor(), kelColor(), 0);
    }

    cellHeight = static_cast<int16_t>((inner.getBottom() - months.getBottom() + 1) / rowCount);
    cellWidth = static_cast<int16_t>(months.width / columnCount);
    const kelRect header(months.x, months.getBottom() + 1, months.width, cellHeight);
    g->fillRectWithColor(header, grey);

    int32_t todayYear = 0, todayMonth = 0, todayDay = 0;
    getTodayDate(todayYear, todayMonth, todayDay);
    const int32_t first = firstWeekdayOfMonth(year, monthIndex + 1, 1);
    const int32_t days = daysInMonth(year, monthIndex + 1);
    int32_t dayNumber = 1;
    for (int32_t r = 0; r < rowCount; ++r) {
        const int32_t cy = header.y + r * cellHeight;
        for (int32_t c = 0; c < columnCount; ++c) {
            int32_t cx = rtl ? months.getRight() - cellWidth - c * cellWidth : months.x + c * cellWidth;
            int32_t cw = cellWidth + 1;
            if (c == columnCount - 1) {
                if (rtl) {
                    cw += cx - header.x;
                    cx = header.x;
                } else {
                    cw = header.getRight() - cx + 1;
                }
            }
            const kelRect cell(cx, cy, cw, cellHeight);
            if (r == 0) {
                g->setTextColor(white);
                g->drawText(kelCalendarDate::shortWeekdayName(c % 7), cell, kelAlignment::centre, 1, 1);
                continue;
            }
            if ((r == 1 && c < first) || dayNumber > days) continue;
            const bool selected = dayNumber == dayIndex + 1;
            if (selected) {
                g->fillHighlight(cell);
                g->setTextColor(kelDrawable::getHighlightTextColor());
            } else {
                g->setTextColor(fore);
            }
            g->drawText(kelString().setInt(dayNumber, 2, u'0'), cell, kelAlignment::centre, 1, 1);
            if (selected) g->draw3DButton(cell, 1, kelString(), kelAlignment::left);
            if (dayNumber == todayDay && monthIndex + 1 == todayMonth && year == todayYear) {
                g->drawRectWithColor(cell, red);
            }
            dayRects[dayNumber - 1] = cell;
            dayRows[dayNumber - 1] = r;
            dayColumns[dayNumber - 1] = c;
            ++dayNumber;
        }
    }
    g->drawRectWithColor(header, headerOutline);
    g->setTextColor(oldText);
    g->drawGrayBorder(area);
}

template <typename Change> void kelVerticalCalendar::changeDate(Change change) {
    SelectionEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    event.firstSelectionText = getSelectedDate();
    yearEntry.end();
    change();
    dayIndex = kelCalendarDate::clampDay(year, monthIndex + 1, dayIndex + 1) - 1;
    repaint();
    event.secondSelectionText = getSelectedDate();
    fireSelectionEvent(event);
}

void kelVerticalCalendar::mousePressed(const MouseEvent& event) {
    setFocus(this);
    const int32_t px = event.x, py = event.y;
    if (todayRect.contains(px, py)) {
        changeDate([this] {
            int32_t y = 0, m = 0, d = 0;
            getTodayDate(y, m, d);
            setDate(y, m, d);
        });
        return;
    }
    const int32_t days = daysInMonth(year, monthIndex + 1);
    for (int32_t d = 0; d < days; ++d) {
        if (dayRects[d].contains(px, py)) {
            changeDate([this, d] { dayIndex = d; });
            // Whoever passed the press on reads the chosen date from it.
            const_cast<MouseEvent&>(event).firstText = getSelectedDate();
            return;
        }
    }
    for (int32_t m = 0; m < 12; ++m) {
        if (monthRects[m].contains(px, py)) {
            changeDate([this, m] { monthIndex = m; });
            return;
        }
    }
    if (previousYearRect.contains(px, py)) {
        if (year > kelCalendarDate::firstYear) changeDate([this] { --year; });
        return;
    }
    if (nextYearRect.contains(px, py)) {
        if (year < kelCalendarDate::lastYear) changeDate([this] { ++year; });
    }
}

void kelVerticalCalendar::mouseDoubleClicked(const MouseEvent& event) {
    mousePressed(event);
}

void kelVerticalCalendar::rightMousePressed(const MouseEvent& event) {
    showCalendarMonthMenu(this, monthRects, event);
}

void kelVerticalCalendar::typeYear(int32_t value) {
    if (yearEntry.type(value) != 0) {
        year = value;
        dayIndex = kelCalendarDate::clampDay(year, monthIndex + 1, dayIndex + 1) - 1;
    }
    repaint();
}

void kelVerticalCalendar::keyTyped(const KeyEvent& event) {
    const int32_t next = yearEntry.afterDigit(event.character, year);
    if (next >= 0) typeYear(next);
}

void kelVerticalCalendar::deleteKeyPressed(const KeyEvent&) {
    typeYear(0);
}

void kelVerticalCalendar::backspaceKeyPressed(const KeyEvent&) {
    const int32_t next = yearEntry.afterBackspace(year);
    if (next >= 0) typeYear(next);
}

void kelVerticalCalendar::focusLost(const FocusEvent&) {
    if (yearEntry.end() != 0) repaint();
}
