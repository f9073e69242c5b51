#include "gui/controls/kelYearMonthCalendar.h"

#include "core/kelDateTime.h"
#include "db/Translation.h"
#include "gui/controls/kelCalendarDate.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"

kelYearMonthCalendar::kelYearMonthCalendar() {
    componentClassName = className();
    int32_t m = 1, d = 1;
    getTodayDate(year, m, d);
    monthIndex = m - 1;
}

void kelYearMonthCalendar::getSelection(kelString& text, int32_t& outYear, int32_t& outMonth) const {
    outYear = year;
    outMonth = monthIndex + 1;
    text = kelString().setLong(year, 4, u'0') + kelString().setLong(monthIndex + 1, 2, u'0');
}

void kelYearMonthCalendar::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr || paintEnabled == 0) return;
    g->fillThemeBackground(area);
    if (!isShowing() || area.width == 0 || area.height == 0) return;
    const kelString face = kelApplication::getDefaultFontName();
    const int32_t size = kelApplication::getDefaultFontSize();
    g->setFont(face, size, 0, 0, 0);
    g->fillComponentBackground(area);
    const kelColor oldText = g->getTextColor();
    g->setTextColor(kelDrawable::getComponentForegroundColor());

    const kelRect inner(area.x + 10, area.y + 10, area.width - 21, area.height - 21);
    const kelRect bar(inner.x + 3, inner.y + 3, inner.width - 6, 27);
    previousYearRect = kelRect(bar.x, bar.y, 25, 25);
    nextYearRect = kelRect(bar.getRight() - 24, bar.y, 25, 25);
    const kelRect yearCell(previousYearRect.getRight(), bar.y,
                           nextYearRect.x - previousYearRect.getRight() + 1, 25);
    g->drawHeaderCell(yearCell, kelString().setInt(getShownYear(), 4, u'0'), kelAlignment::centre);
    g->drawLeftArrowButton(previousYearRect, 1);
    g->drawRightArrowButton(nextYearRect, 1);

    const kelRect months(bar.x, bar.getBottom() + 2, bar.width, inner.getBottom() - bar.getBottom() - 2);
    const int32_t monthWidth = bar.width / 3;
    const int32_t monthHeight = months.height / 4;
    g->setFont(face, size, 1, 0, 0);
    const bool rtl = isRightToLeft();
    for (int32_t m = 0; m < 12; ++m) {
        const int32_t column = m % 3;
        const int32_t rowY = months.y + (m / 3) * (monthHeight - 1);
        int32_t mx =
            rtl ? months.getRight() - monthWidth - column * monthWidth : months.x + column * monthWidth;
        int32_t mw = monthWidth;
        if (column == 2) {
            if (rtl) {
                mw += mx - months.x;
                mx = months.x;
            } else {
                mw = months.getRight() - mx + 1;
            }
        }
        monthRects[m] = kelRect(mx, rowY, mw, monthHeight);
        if (m == monthIndex) {
            g->fillHighlight(monthRects[m]);
            g->setTextColor(kelDrawable::getHighlightTextColor());
            g->drawText(kelCalendarDate::shortMonthName(m), monthRects[m], kelAlignment::centre, 1, 1);
            g->setTextColor(kelDrawable::getComponentForegroundColor());
        } else {
            g->drawButton(monthRects[m], kelCalendarDate::shortMonthName(m), 1, 0, 0, 0, kelString(), 0,
                          kelColor(), kelColor(), 0);
            g->drawGrayBorder(monthRects[m]);
        }
    }
    g->setTextColor(oldText);
    g->drawGrayBorder(area);
}

template <typename Change> void kelYearMonthCalendar::changeSelection(Change change) {
    SelectionEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    int32_t y = 0, m = 0;
    getSelection(event.firstSelectionText, y, m);
    yearEntry.end();
    change();
    repaint();
    getSelection(event.secondSelectionText, y, m);
    fireSelectionEvent(event);
}

void kelYearMonthCalendar::mousePressed(const MouseEvent& event) {
    setFocus(this);
    const int32_t px = event.x, py = event.y;
    for (int32_t m = 0; m < 12; ++m) {
        if (monthRects[m].contains(px, py)) {
            changeSelection([this, m] { monthIndex = m; });
            return;
        }
    }
    if (previousYearRect.contains(px, py)) {
        if (year > kelCalendarDate::firstYear) changeSelection([this] { --year; });
        return;
    }
    if (nextYearRect.contains(px, py)) {
        if (year < kelCalendarDate::lastYear) changeSelection([this] { ++year; });
    }
}

void kelYearMonthCalendar::mouseDoubleClicked(const MouseEvent& event) {
    mousePressed(event);
}

void kelYearMonthCalendar::typeYear(int32_t value) {
    if (yearEntry.type(value) != 0) year = value;
    repaint();
}

void kelYearMonthCalendar::keyTyped(const KeyEvent& event) {
    const int32_t next = yearEntry.afterDigit(event.character, year);
    if (next >= 0) typeYear(next);
}

void kelYearMonthCalendar::deleteKeyPressed(const KeyEvent&) {
    typeYear(0);
}

void kelYearMonthCalendar::backspaceKeyPressed(const KeyEvent&) {
    const int32_t next = yearEntry.afterBackspace(year);
    if (next >= 0) typeYear(next);
}

void kelYearMonthCalendar::focusLost(const FocusEvent&) {
    if (yearEntry.end() != 0) repaint();
}
