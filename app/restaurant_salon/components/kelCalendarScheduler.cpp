#include "app/restaurant_salon/components/kelCalendarScheduler.h"

#include <algorithm>
#include <cstdio>

#include "core/kelDateTime.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDrawable.h"

namespace {

const kelColor highlightBackground(0, 162, 232);
const kelColor highlightText(0, 0, 0);
const kelColor headerCellBackground(246, 246, 246);
const kelColor headerCellText(0, 0, 0);
const kelColor gridLine(128, 128, 128);
const kelColor white(255, 255, 255);
const kelColor black(0, 0, 0);

struct StatusColour {
    const char16_t* status;
    const char16_t* label;
    kelColor background;
    kelColor text;
};
// The legend's order; the first is what any other status text shows as.
const StatusColour statusTable[] = {
    {u"ACTIVE", u"Active", kelColor(52, 102, 153), white},
    {u"COMPLETED", u"Completed", kelColor(0, 128, 0), white},
    {u"INPROGRESS", u"In Progress", kelColor(255, 219, 27), black},
    {u"WAITING", u"Waiting", kelColor(237, 125, 49), black},
    {u"NOSHOW", u"No Show", kelColor(192, 192, 192), black},
    {u"CANCELLED", u"Cancelled", kelColor(199, 31, 34), white},
};

int32_t slotOf(int32_t hour, int32_t minute) {
    return hour * 4 + minute / 15;
}

int32_t twoDigits(const kelString& text, int32_t from) {
    return text.substring(from, 2).stripLeadingZeros().toLong();
}

} // namespace

kelCalendarScheduler::kelCalendarScheduler() {
    componentClassName = className();
}

void kelCalendarScheduler::statusColours(const kelString& status, kelColor& background, kelColor& text) {
    background = statusTable[0].background;
    text = statusTable[0].text;
    for (const StatusColour& s : statusTable) {
        if (status.equalsIgnoreCase(s.status)) {
            background = s.background;
            text = s.text;
        }
    }
}

void kelCalendarScheduler::setTitle(const kelString& text) {
    title = text;
    repaint();
}

void kelCalendarScheduler::setEmptyHint(const kelString& text) {
    emptyHint = text;
    repaint();
}

void kelCalendarScheduler::setDayRange(int32_t startHour, int32_t startMinute, int32_t endHour, int32_t endMinute) {
    if (startHour < 0 || startHour > endHour || endHour > 23) return;
    if (startMinute < 0 || startMinute > 45 || endMinute < 0 || endMinute > 45) return;
    timeRows.clear();
    for (int32_t slot = slotOf(startHour, startMinute); slot < slotOf(endHour, endMinute); ++slot) {
        TimeRow row;
        row.hour = slot / 4;
        row.minute = (slot % 4) * 15;
        char text[8];
        std::snprintf(text, sizeof text, "%02d:%02d", row.hour, row.minute);
        row.text = kelString::fromUtf8(text);
        timeRows.push_back(row);
    }
    repaint();
}

void kelCalendarScheduler::addSchedulee(const kelString& keluid, const kelString& name) {
    Schedulee s;
    s.keluid = keluid;
    s.name = name;
    schedulees.push_back(s);
    repaint();
}

void kelCalendarScheduler::setScheduleeHours(const kelString& keluid, const kelString& start, const kelString& end) {
    if (start.length() != 4 || end.length() != 4) return;
    for (Schedulee& s : schedulees) {
        if (!s.keluid.equalsIgnoreCase(keluid)) continue;
        s.firstSlot = slotOf(twoDigits(start, 0), twoDigits(start, 2));
        s.lastSlot = slotOf(twoDigits(end, 0), twoDigits(end, 2));
        repaint();
        return;
    }
}

int32_t kelCalendarScheduler::addAppointment(const kelString& keluid, const kelString& scheduleeKeluid,
                                             const kelString& customerKeluid, const kelString& name,
                                             const kelString& description, int32_t startHour, int32_t startMinute,
                                             int32_t endHour, int32_t endMinute, const kelString& status,
                                             const kelColor& background, const kelColor& text) {
    int32_t index = -1;
    for (size_t i = 0; i < schedulees.size() && index < 0; ++i) {
        if (schedulees[i].keluid.equalsIgnoreCase(scheduleeKeluid)) index = static_cast<int32_t>(i);
    }
    if (index < 0) return 0;
    Entry e;
    e.keluid = keluid;
    e.customerKeluid = customerKeluid;
    e.name = name;
    e.description = description;
    e.status = status;
    e.schedulee = index;
    e.startHour = startHour;
    e.startMinute = startMinute;
    e.endHour = endHour;
    e.endMinute = endMinute;
    minutesBetween(startHour, startMinute, endHour, endMinute, e.length);
    e.background = background;
    e.text = text;
    entries.push_back(e);
    repaint();
    return 1;
}

void kelCalendarScheduler::clearAppointments() {
    entries.clear();
    repaint();
}

void kelCalendarScheduler::clearAll() {
    schedulees.clear();
    entries.clear();
    repaint();
}

int32_t kelCalendarScheduler::scrollRowsDown(int32_t n) {
    const int32_t lastTimeRow = static_cast<int32_t>(timeRows.size()) - 1;
    if (lastRow >= lastTimeRow) return 0;
    const int32_t shownRows = lastRow - firstRow;
    lastRow = std::min(lastRow + n, lastTimeRow);
    firstRow = std::max(lastRow - shownRows, 0);
    return 1;
}

const kelCalendarScheduler::Cell* kelCalendarScheduler::findCell(int32_t timeRow, int32_t schedulee) const {
    for (const Cell& c : cells) {
        if (c.timeRow == timeRow && c.schedulee == schedulee) return &c;
    }
    return nullptr;
}

bool kelCalendarScheduler::isWorkingCell(const Cell& cell) const {
    if (cell.hour < 0 || cell.schedulee < 0 || cell.schedulee >= static_cast<int32_t>(schedulees.size())) return false;
    const Schedulee& s = schedulees[cell.schedulee];
    const int32_t slot = slotOf(cell.hour, cell.minute);
    return s.firstSlot <= slot && slot <= s.lastSlot;
}

void kelCalendarScheduler::drawLegendItem(kelDrawable* g, int32_t& runningX, const kelString& label,
                                          const kelColor& colour) {
    const kelRect square(runningX, legend.y, legend.height, legend.height);
    int32_t next = runningX;
    if (square.getRight() < legend.getRight()) {
        g->fillRectWithColor(square, colour);
        const kelRect text(square.getRight() + 5, legend.y, g->getTextWidth(label) + 5, legend.height);
        if (text.getRight() < legend.getRight()) {
            g->setTextColor(kelDrawable::getComponentForegroundColor());
            g->drawText(label, text, kelAlignment::left, 1, 1);
            legendLabels.push_back(label);
        }
        next = text.getRight();
    }
    runningX = next + 10;
}

// The rows an entry covers, among the shown rows [firstRow, lastRow] (rule 2 of the header).
void kelCalendarScheduler::layoutEntry(Entry& e) {
    e.shown = 0;
    e.rect = kelRect();
    const int32_t start = e.startHour * 60 + e.startMinute;
    const int32_t end = e.endHour * 60 + e.endMinute;
    int32_t r = -1, s = -1;
    for (size_t i = 0; i < timeRows.size(); ++i) {
        const int32_t t = timeRows[i].hour * 60 + timeRows[i].minute;
        if (r < 0 && t >= start) r = static_cast<int32_t>(i);
        if (t < end) s = static_cast<int32_t>(i);
    }
    e.firstRow = r;
    e.lastRow = s;
    if (r < 0 || s < r) return;
    int32_t from = -1, to = -1;
    if (firstRow <= r && s < lastRow) {
        from = r;
        to = s;
    } else if (r <= firstRow && firstRow <= s) {
        from = firstRow;
        to = std::min(s, lastRow);
    } else if (r <= lastRow && lastRow <= s) {
        from = r;
        to = lastRow;
    } else {
        return;
    }
    if (from > lastRow || to < firstRow) return;
    if (e.schedulee < firstColumn || e.schedulee > lastColumn) return;
    const Schedulee& column = schedulees[e.schedulee];
    const kelRect& top = timeRows[from].rect;
    const kelRect& bottom = timeRows[to].rect;
    e.shown = 1;
    e.rect = kelRect(column.header.x + 1, top.y + 1, column.header.width - 1, bottom.getBottom() - top.y);
}

void kelCalendarScheduler::paint(kelDrawable* g, const kelRect& R) {
    if (g == nullptr || paintEnabled == 0) return;
    g->fillThemeBackground(R);
    if (!isShowing() || R.width == 0 || R.height == 0) return;
    g->fillRectWithColor(R, headerCellBackground);
    cells.clear();
    legendLabels.clear();
    headerText = kelString();
    const int32_t L = g->getLineHeight();

    const int32_t n = static_cast<int32_t>(schedulees.size());
    const int32_t v = std::max(1, std::min(n, maximumColumns));
    const int32_t W = (R.width - 80) / v;
    const int32_t T = R.width - W * v;

    const kelRect heading(R.x, R.y, R.width, std::max(L, 25));
    g->setBackgroundMode(1);
    g->setTextColor(headerCellText);
    g->drawText(title.isEmpty() ? kelString(u"A P P O I N T M E N T S") : title, heading, kelAlignment::centre, 1, 1);

    const kelRect headerRow(R.x, heading.getBottom() + 1, R.width, L + L / 2);
    const int32_t avail = R.getBottom() - (L + 2) - headerRow.getBottom() - 1;
    const int32_t rowsShown = std::max(0, avail / L);
    const int32_t bandHeight = L + 2 + (avail - rowsShown * L);
    legend = kelRect(R.x, R.getBottom() + 1 - bandHeight, R.width, bandHeight);

    const kelRect grid(R.x + T, headerRow.getBottom() + 1, R.getRight() - (R.x + T), legend.y - headerRow.getBottom() - 1);
    g->fillPanelShade(grid);

    showAllButton = kelRect();
    if (!selectedSchedulee.isEmpty()) {
        showAllButton = kelRect(heading.getRight() - 150, heading.y, 150, heading.height);
        g->drawButton(showAllButton, u"Show All Stylists", 1, 0, 0, 0, kelString(), 0, white, white, 0);
    }

    lastColumn = std::min(firstColumn + v - 1, n - 1);
    if (n == 0) {
        headerText = u"No Schedulees Added";
        g->setTextColor(headerCellText);
        g->drawText(headerText, headerRow, kelAlignment::centre, 1, 1);
    }

    lastRow = firstRow - 1;
    for (int32_t i = 0; i < rowsShown; ++i) {
        const int32_t y = grid.y + i * L;
        if (y + L - 1 > grid.getBottom()) break;
        const int32_t index = firstRow + i;
        const bool hasRow = index >= 0 && index < static_cast<int32_t>(timeRows.size());
        int32_t hour = -1, minute = -1;
        if (hasRow) {
            TimeRow& row = timeRows[index];
            const kelRect label(R.x, y, T, L);
            g->fillHeaderGradient(label);
            g->setTextColor(headerCellText);
            g->drawText(row.text, label, kelAlignment::centre, 1, 1);
            g->drawGrayBorder(label);
            row.rect = kelRect(label.getRight(), y, R.getRight() - label.getRight(), L);
            ++lastRow;
            hour = row.hour;
            minute = row.minute;
        }
        for (int32_t j = 0; j < v; ++j) {
            Cell cell;
            cell.rect = kelRect(grid.x + j * W, y, W, L);
            if (cell.rect.getRight() > R.getRight()) cell.rect.width = R.getRight() - cell.rect.x + 1;
            cell.timeRow = hasRow ? index : -1;
            cell.schedulee = firstColumn + j;
            cell.hour = hour;
            cell.minute = minute;
            cells.push_back(cell);
            if (hasRow && isWorkingCell(cell)) g->fillRectWithColor(cell.rect, white);
            g->drawLineWithColor(cell.rect.x, cell.rect.y, cell.rect.x, cell.rect.getBottom(), gridLine);
            g->drawLineWithColor(cell.rect.x, cell.rect.y, cell.rect.getRight(), cell.rect.y, gridLine);
            if (i == 0 && cell.schedulee < n) {
                Schedulee& s = schedulees[cell.schedulee];
                s.header = kelRect(cell.rect.x, headerRow.y, cell.rect.width, headerRow.height);
                g->fillHeaderGradient(s.header);
                g->setTextColor(headerCellText);
                g->drawText(s.name, s.header, kelAlignment::centre, 1, 1);
                g->drawGrayBorder(s.header);
            }
        }
    }
    // Columns out of view keep no header to be hit.
    for (int32_t c = 0; c < n; ++c) {
        if (c < firstColumn || c > lastColumn) schedulees[c].header = kelRect();
    }

    if (n == 0 && !emptyHint.isEmpty()) {
        const kelRect band(grid.x + 20, grid.y + L, std::max(0, grid.width - 40), 3 * L);
        g->fillRectWithColor(band, white);
        g->setTextColor(headerCellText);
        g->drawWrappedText(emptyHint, band, kelAlignment::centre);
    }
    if (n > 0) {
        for (size_t k = 0; k < entries.size(); ++k) {
            Entry& e = entries[k];
            layoutEntry(e);
            if (!e.shown) continue;
            const bool cancelled = e.status.equalsIgnoreCase(u"CANCELLED");
            if (cancelled && !showCancelled) continue;
            kelColor background, text;
            if (static_cast<int32_t>(k) == selectedEntry) {
                background = highlightBackground;
                text = highlightText;
            } else {
                statusColours(e.status, background, text);
            }
            g->fillRectWithColor(e.rect, background);
            kelString caption = e.name;
            if (!e.description.isEmpty()) caption += (e.name.isEmpty() ? kelString() : kelString(u"\n")) + e.description;
            caption += kelString(u" ( ") + kelString(e.length) + u" Minutes )";
            caption += kelString(u"\n") + e.status;
            g->setTextColor(text);
            g->drawWrappedText(caption, e.rect, kelAlignment::left);
        }
    }

    g->fillRectWithColor(legend, kelDrawable::getGridBackgroundColor());
    int32_t runningX = legend.x;
    const int32_t items = showCancelled ? 6 : 5;
    for (int32_t i = 0; i < items; ++i)
        drawLegendItem(g, runningX, statusTable[i].label, statusTable[i].background);
    g->drawGrayBorder(legend);

    const kelString cancelledText = showCancelled ? kelString(u"Hide Cancelled Appointments")
                                                  : kelString(u"Show Cancelled Appointments");
    const int32_t buttonWidth = g->getTextWidth(u"Show Cancelled Appointments") + 30;
    cancelledButton = kelRect(legend.getRight() + 1 - buttonWidth, legend.y, buttonWidth, legend.height);
    g->drawButton(cancelledButton, cancelledText, 1, 0, 0, 0, kelString(), 0, white, white, 0);

    leftArrow = kelRect();
    rightArrow = kelRect();
    if (firstColumn > 0 || lastColumn < n - 1) {
        const int32_t h = T / 2;
        rightArrow = kelRect(R.x + T - h, headerRow.y + 1, h, headerRow.height - 2);
        leftArrow = kelRect(R.x, headerRow.y + 1, h, headerRow.height - 2);
        g->drawLeftArrowButton(leftArrow, isLeftArrowEnabled());
        g->drawRightArrowButton(rightArrow, isRightArrowEnabled());
    }
    g->drawGrayBorder(R);
}
