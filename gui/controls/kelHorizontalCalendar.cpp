#include "gui/controls/kelHorizontalCalendar.h"

#include "core/kelDateTime.h"
#include "db/Translation.h"
#include "gui/controls/kelCalendarDate.h"
#include "gui/controls/kelCalendarMonthMenu.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"

namespace {

const kelColor todayGreen(0, 85, 0);
const kelColor todayOutline(255, 0, 0);
const kelColor black(0, 0, 0);

} // namespace

kelHorizontalCalendar::kelHorizontalCalendar() {
    componentClassName = className();
    getTodayDate(year, month, day);
}

kelString kelHorizontalCalendar::getSelectedDate() const {
    return kelCalendarDate::format(year, month, day);
}

int32_t kelHorizontalCalendar::formatSelectedDate(kelString& out) const {
    out = getSelectedDate();
    return 1;
}

void kelHorizontalCalendar::layout(kelDrawable* g, const kelRect& area) {
    const kelRect inner(area.x + 10, area.y + 10, area.width - 20, area.height - 20);
    const int32_t captionWidth = g->getTextWidth(u" Year: ") + 6;
    const int32_t yearWidth = g->getTextWidth(u" 9999 ") + 6;
    const int32_t todayWidth = g->getTextWidth(u"Today") + 20;
    const int32_t monthWidth = (inner.width - todayWidth - yearWidth - captionWidth - 47) / 12;
    rowHeight = g->getLineHeight() + 6;
    const kelRect top(inner.x + 5, inner.y + 5, inner.width - 10, rowHeight);
    cellWidth = top.width / 21;
    band = kelRect(inner.x, top.getBottom() + 2, top.getRight() + 1 - inner.x, rowHeight);
    const kelRect row1(band.x, band.getBottom() + 2, band.width, rowHeight);
    const kelRect row2(band.x, row1.getBottom() + 2, band.width, rowHeight);

    previousYearRect = kelRect(inner.x + captionWidth + 1, top.y, 20, rowHeight);
    nextYearRect = kelRect(previousYearRect.getRight() + 1, top.y, 20, rowHeight);
    yearField = kelRect(nextYearRect.getRight(), top.y, yearWidth, rowHeight);
    todayRect = kelRect(yearField.getRight() + 3, top.y, todayWidth, rowHeight);

    const bool rtl = isRightToLeft();
    for (int32_t m = 0; m < 12; ++m) {
        const int32_t mx =
            rtl ? top.getRight() - monthWidth * (m + 1) : top.getRight() - 12 * monthWidth + m * monthWidth;
        monthRects[m] = kelRect(mx, top.y, monthWidth + 1, rowHeight);
    }

    const int32_t margin = (top.width - 21 * cellWidth) / 2;
    for (int32_t i = 0; i < cellCount; ++i) {
        const int32_t column = i % 21;
        const kelRect& row = i < 21 ? row1 : row2;
        int32_t cx = rtl ? inner.getRight() - margin - cellWidth - column * cellWidth
                         : inner.x + margin + column * cellWidth;
        int32_t cw = cellWidth + 1;
        if (!rtl && column == 0) {
            cw += cx - inner.x;
            cx = inner.x;
        }
        if (!rtl && column == 20) cw = band.getRight() - cx + 1;
        dayCells[i].rect = kelRect(cx, row.y, cw, rowHeight);
    }
}

void kelHorizontalCalendar::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr || paintEnabled == 0) return;
    g->fillThemeBackground(area);
    if (!isShowing() || area.width == 0 || area.height == 0) return;
    g->setFont(kelApplication::getDefaultFontName(), 8, 0, 0, 0);
    g->fillComponentBackground(area);
    const kelColor oldText = g->getTextColor();
    const kelColor fore = kelDrawable::getComponentForegroundColor();
    g->setTextColor(fore);
    layout(g, area);

    const kelRect inner(area.x + 10, area.y + 10, area.width - 20, area.height - 20);
    const int32_t captionWidth = previousYearRect.x - 1 - inner.x;
    g->drawText(u" Year:", kelRect(inner.x, previousYearRect.y, captionWidth, rowHeight), kelAlignment::left, 1, 1);
    g->drawText(kelString().setInt(getShownYear(), 4, u'0'), yearField, kelAlignment::centre, 1, 1);
    g->drawLineWithColor(yearField.getRight(), yearField.y, yearField.getRight(), yearField.getBottom() + 1,
                         fore);

    for (int32_t m = 0; m < 12; ++m) {
        g->drawButton(monthRects[m], kelCalendarDate::shortMonthName(m), 1, m + 1 == month ? 1 : 0, 0, 0,
                      kelString(), 0, kelColor(), kelColor(), 0);
    }

    int32_t todayYear = 0, todayMonth = 0, todayDay = 0;
    getTodayDate(todayYear, todayMonth, todayDay);
    const int32_t first = firstWeekdayOfMonth(year, month, 1);
    const int32_t days = daysInMonth(year, month);
    int32_t running = 1;
    for (int32_t i = 0; i < cellCount; ++i) {
        CStateRect& cell = dayCells[i];
        const int32_t n = i - first;
        g->setTextColor(fore);
        if (n == day - 1) {
            g->fillHighlight(cell.rect);
            g->setTextColor(kelDrawable::getHighlightTextColor());
        }
        if (i >= first && running <= days) {
            g->drawText(kelString().setInt(running, 2, u'0'), cell.rect, kelAlignment::centre, 1, 1);
            cell.state = 1;
            ++running;
        } else {
            cell.state = 0;
        }
        if (n == day - 1) g->draw3DButton(cell.rect, 1, kelString(), kelAlignment::left);
        if (n == todayDay - 1 && month == todayMonth && year == todayYear)
            g->drawRectWithColor(cell.rect, todayOutline);
    }

    g->fillHeaderGradient(band);
    g->setTextColor(kelDrawable::getHeaderTextColor());
    for (int32_t column = 0; column < 21; ++column) {
        const kelRect& under = dayCells[column].rect;
        g->drawText(kelCalendarDate::shortWeekdayName(column % 7),
                    kelRect(under.x, band.y, under.width, band.height), kelAlignment::centre, 1, 1);
    }
    g->drawGrayBorder(band);

    g->drawLeftArrowButton(previousYearRect, 1);
    g->drawRightArrowButton(nextYearRect, 1);
    g->drawButton(todayRect, kelString(), 1, 0, 0, 0, kelString(), 0, kelColor(), kelColor(), 0);
    g->setTextColor(todayGreen);
    g->drawText(u"Today", todayRect, kelAlignment::centre, 1, 1);
    g->setTextColor(oldText);
    g->drawGrayBorder(area);
}

template <typename Change> void kelHorizontalCalendar::changeDate(Change change) {
    SelectionEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    event.firstSelectionText = getSelectedDate();
    yearEntry.end();
    change();
    kelCalendarDate::clampDate(year, month, day);
    repaint();
    event.secondSelectionText = getSelectedDate();
    fireSelectionEvent(event);
}

void kelHorizontalCalendar::mousePressed(const MouseEvent& event) {
    setFocus(this);
    const int32_t px = event.x, py = event.y;
    if (todayRect.contains(px, py)) {
        changeDate([this] { getTodayDate(year, month, day); });
        return;
    }
    if (previousYearRect.contains(px, py)) {
        if (year > kelCalendarDate::firstYear) changeDate([this] { --year; });
        return;
    }
    if (nextYearRect.contains(px, py)) {
        if (year < kelCalendarDate::lastYear) changeDate([this] { ++year; });
        return;
    }
    for (int32_t m = 0; m < 12; ++m) {
        if (monthRects[m].contains(px, py)) {
            changeDate([this, m] { month = m + 1; });
            return;
        }
    }
    int32_t firstCounting = -1;
    for (int32_t i = 0; i < cellCount; ++i) {
        if (dayCells[i].state != 1) continue;
        if (firstCounting < 0) firstCounting = i;
        if (dayCells[i].rect.contains(px, py)) {
            const int32_t newDay = i - firstCounting + 1;
            changeDate([this, newDay] { day = newDay; });
            return;
        }
    }
}

void kelHorizontalCalendar::mouseDoubleClicked(const MouseEvent& event) {
    mousePressed(event);
}

void kelHorizontalCalendar::rightMousePressed(const MouseEvent& event) {
    showCalendarMonthMenu(this, monthRects, event);
}

void kelHorizontalCalendar::typeYear(int32_t value) {
    if (yearEntry.type(value) != 0) {
        year = value;
        day = kelCalendarDate::clampDay(year, month, day);
    }
    repaint();
}

void kelHorizontalCalendar::keyTyped(const KeyEvent& event) {
    const int32_t next = yearEntry.afterDigit(event.character, year);
    if (next >= 0) typeYear(next);
}

void kelHorizontalCalendar::deleteKeyPressed(const KeyEvent&) {
    typeYear(0);
}

void kelHorizontalCalendar::backspaceKeyPressed(const KeyEvent&) {
    const int32_t next = yearEntry.afterBackspace(year);
    if (next >= 0) typeYear(next);
}

void kelHorizontalCalendar::focusLost(const FocusEvent&) {
    if (yearEntry.end() != 0) repaint();
}
