// The table's paint: it lays the table out (caption band, row-number column, header, data area,
// totals row, row slots, choice list, menu button; the page size and the visible rows) and draws it.
// Only the cells of the rows on the page are read, one at a time through the recordset.
#include <algorithm>

#include "core/kelDateTime.h"
#include "gui/grids/kelRowExport.h"
#include "gui/grids/kelTable.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"

namespace {

const kelColor grey(128, 128, 128);
const kelColor white(255, 255, 255);
const kelColor black(0, 0, 0);
const kelColor choiceHighlight(209, 234, 205);
const kelColor choiceStrip(212, 212, 212);
const kelColor dragLine(0, 0, 255);

// Marks the table as painting for as long as paint runs, whichever way it returns.
class PaintingFlag {
public:
    explicit PaintingFlag(int32_t& flag) : flag(flag) { flag = 1; }
    ~PaintingFlag() { flag = 0; }

private:
    int32_t& flag;
};

void drawLine(kelDrawable* g, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const kelColor& colour) {
    // Lines leave out their end point; the table's lines include both ends.
    if (x1 == x2) {
        g->drawLineWithColor(x1, y1, x2, y2 + 1, colour);
    } else {
        g->drawLineWithColor(x1, y1, x2 + 1, y2, colour);
    }
}

void selectDefaultFont(kelDrawable* g, int bold) {
    g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), bold, 0, 0);
}

} // namespace

kelString kelTable::displayText(const ListBaseColumn& column, const kelString& value) {
    kelString text = value;
    switch (column.type) {
    case ListBaseColumn::typeDate:
        return formatTextDate(value);
    case ListBaseColumn::typeTime:
        return formatTextTime(value);
    case ListBaseColumn::typeDateOrStamp:
        if (value.length() == 8) return formatTextDate(value);
        if (value.length() == 14 || value.length() == 17) return formatTextTimestamp(value);
        return value;
    case ListBaseColumn::typeDecimal:
        if (!text.isEmpty()) text.setDouble(value.toDouble(), 2);
        return text;
    case ListBaseColumn::typeMasked:
    case ListBaseColumn::typePhone:
        if (!text.isEmpty()) text.formatWithMask(column.format);
        return text;
    case kelRowExport::hiddenTextType:
        // A hidden text (a PIN, a password) is shown as the grid shows it, never as stored.
        return kelRowExport::maskedText(value);
    default:
        return text;
    }
}

void kelTable::paint(kelDrawable* g, const kelRect& area) {
    pageSize = 0;
    rowRects.clear();
    shownChoices.clear();
    canScrollChoicesUp = 0;
    canScrollChoicesDown = 0;
    if (g == nullptr || paintEnabled == 0) return;
    PaintingFlag flag(painting);
    g->fillThemeBackground(area);
    if (!isShowing() || width == 0 || height == 0) return;
    g->fillRectWithColor(area, kelDrawable::getComponentBackgroundColor());
    g->setTextColor(kelDrawable::getComponentForegroundColor());

    innerRect = kelRect(area.x + 6, area.y + 6, area.width - 8, area.height - 8);
    const int32_t drawnCount = visibleColumnCount();
    totalsRowShown = 0;
    bool twoLineHeader = false;
    for (int32_t c = 0; c < drawnCount; ++c) {
        const ListBaseColumn& column = columns[static_cast<size_t>(c)];
        if (column.showTotal) totalsRowShown = 1;
        if (column.title.indexOf(u"\n", 0, true) >= 0) twoLineHeader = true;
    }

    kelRect body;
    paintTitle(g, innerRect, body);

    selectDefaultFont(g, 0);
    const int32_t line = g->getLineHeight();
    rowHeight = line + 2;
    int32_t headerHeight = line + line / 5;
    if (twoLineHeader) headerHeight *= 2;
    // The rows found so far: the others are counted a moment later, and the next paint shows them.
    const int64_t count = readRowsFound();
    const int32_t numberWidth =
        std::clamp(g->getTextWidth(kelString(static_cast<long long>(count + 1)) + u"M"), 30, 80);
    rowNumberRect = kelRect(body.x, body.y, numberWidth, body.height);
    body.x = rowNumberRect.x + numberWidth - 1;
    body.width -= numberWidth;
    bodyRect = body;

    headerRect = kelRect(body.x, body.y, body.width, headerHeight);
    const int32_t headerBottom = headerRect.getBottom();
    if (totalsRowShown) {
        totalsRect = kelRect(body.x, body.getBottom() - rowHeight - 2, body.width, rowHeight + 2);
        dataRect = kelRect(body.x, headerBottom + 2, body.width, totalsRect.y - headerBottom - 1);
    } else {
        totalsRect = kelRect();
        dataRect = kelRect(body.x, headerBottom + 2, body.width, body.getBottom() - headerBottom - 1);
    }
    pageSize = dataRect.height > 0 ? dataRect.height / rowHeight : 0;

    if (!isValidRow(currentRow)) setCurrentCell(0, currentColumn);
    if (currentRow < firstVisibleRow || currentRow > lastVisibleRow) {
        firstVisibleRow = std::max<int64_t>(currentRow - pageSize + 1, 0);
    }
    lastVisibleRow = std::min<int64_t>(firstVisibleRow + pageSize - 1, count - 1);

    int64_t widthSum = 0;
    for (int32_t c = 0; c < drawnCount; ++c)
        widthSum += columns[static_cast<size_t>(c)].relativeWidth;
    for (int32_t c = 0; c < drawnCount; ++c) {
        ListBaseColumn& column = columns[static_cast<size_t>(c)];
        column.pixelWidth = widthSum > 0
                                ? static_cast<int32_t>(column.relativeWidth * headerRect.width / widthSum)
                                : headerRect.width / drawnCount;
    }

    paintHeader(g, drawnCount);
    paintRows(g, drawnCount);
    if (totalsRowShown) paintTotals(g);
    paintGridLines(g);
    paintEditor(g);

    if (resizeInProgress) {
        drawLine(g, resizeX, y, resizeX, y + height - 1, dragLine);
        drawLine(g, resizeX + 1, y, resizeX + 1, y + height - 1, dragLine);
    }
    if (area.width > 50 && area.height > 50) {
        menuButtonRect = kelRect(area.x + 10, area.y + 10, 16, 16);
        g->drawRightArrowButton(menuButtonRect, 1);
    } else {
        menuButtonRect = kelRect();
    }
    drawLine(g, headerRect.x, headerBottom, headerRect.getRight(), headerBottom, grey);
}

void kelTable::paintTitle(kelDrawable* g, const kelRect& inner, kelRect& body) {
    if (title.isEmpty()) {
        body = inner;
        return;
    }
    selectDefaultFont(g, 1);
    const kelRect band(inner.x, inner.y, inner.width, g->getLineHeight() + 2);
    g->fillRectWithColor(band, kelDrawable::getComponentBackgroundColor());
    g->setTextColor(kelDrawable::getComponentForegroundColor());
    g->drawText(title, band, 4, 1, 1);
    const int32_t top = band.getBottom() + 1;
    body = kelRect(inner.x, top, inner.width, inner.getBottom() - top + 1);
}

void kelTable::paintHeader(kelDrawable* g, int32_t drawnCount) {
    g->fillHeaderGradient(headerRect, 0);
    lastColumn = firstColumn - 1;
    int32_t x = bodyRect.x;
    const int32_t right = bodyRect.getRight();
    for (int32_t i = firstColumn; i < drawnCount && x < right; ++i) {
        ListBaseColumn& column = columns[static_cast<size_t>(i)];
        lastColumn = i;
        column.headerRect = kelRect(x, headerRect.y, column.pixelWidth, headerRect.height);
        if (i == drawnCount - 1 && column.headerRect.getRight() < right)
            column.headerRect.width = right - x + 1;
        const kelRect& h = column.headerRect;
        if (column.type != ListBaseColumn::typeButton) {
            g->setTextColor(kelDrawable::getHeaderTextColor());
            g->drawWrappedText(column.title, h, 4);
        }
        column.sortArrowRect = kelRect(h.x + 2, h.y + 2, std::min(16, h.getRight() - h.x - 2), h.height - 4);
        if (column.name.equalsIgnoreCase(sortColumn) && h.width >= 20) {
            if (sortDirection == u'D') {
                g->drawUpArrow(column.sortArrowRect, kelDrawable::getHeaderTextColor());
            } else if (sortDirection == u'A') {
                g->drawDownArrow(column.sortArrowRect, kelDrawable::getHeaderTextColor());
            }
        }
        x = h.getRight() + 1;
    }
}

void kelTable::paintRows(kelDrawable* g, int32_t drawnCount) {
    selectDefaultFont(g, 0);
    const int64_t count = readRowsFound();
    for (int32_t k = 0; k < pageSize; ++k) {
        const int64_t row = firstVisibleRow + k;
        const int32_t top = dataRect.y + k * rowHeight;
        const kelRect rowRect(dataRect.x, top, dataRect.width, rowHeight);
        rowRects.push_back(rowRect);
        const kelRect numberCell(rowNumberRect.x, top, rowNumberRect.width - 2, rowHeight);
        g->fillHeaderGradient(numberCell, 0);
        g->drawRectWithColor(numberCell, grey);
        g->fillRectWithColor(rowRect, kelDrawable::getComponentBackgroundColor());
        if (row < count) {
            g->fillHeaderGradient(numberCell, 0);
            g->drawRectWithColor(numberCell, grey);
            g->setTextColor(kelDrawable::getHeaderTextColor());
            g->drawText(kelString(static_cast<long long>(row + 1)), numberCell, 4, 1, 1);
            for (int32_t c = firstColumn; c <= lastColumn && c < drawnCount; ++c) {
                const kelRect& h = columns[static_cast<size_t>(c)].headerRect;
                paintCell(g, kelRect(h.x + 1, top, h.width - 2, rowHeight - 1), row, c);
            }
        }
        drawLine(g, dataRect.x, rowRect.getBottom(), dataRect.getRight(), rowRect.getBottom(), grey);
    }
}

void kelTable::paintCell(kelDrawable* g, const kelRect& cell, int64_t row, int32_t c) {
    const ListBaseColumn& column = columns[static_cast<size_t>(c)];
    if (row == currentRow && c == currentColumn && column.editable) {
        g->fillRectWithColor(cell, white);
        g->setTextColor(black);
    } else if (row == currentRow) {
        g->fillRectWithColor(cell, kelDrawable::getHighlightColor());
        g->setTextColor(kelDrawable::getHighlightTextColor());
    } else if (column.editable) {
        g->fillRectWithColor(cell, white);
        g->setTextColor(black);
    } else {
        g->setTextColor(kelDrawable::getComponentForegroundColor());
    }
    kelString value;
    getCellValue(row, column.name, value);
    switch (column.type) {
    case ListBaseColumn::typeCheck:
        paintCheckBox(g, cell, column, value);
        return;
    case ListBaseColumn::typeLookup: {
        kelString text;
        if (!getLookupText(column.name, value, text)) text = value;
        if (column.editable) {
            kelRect button;
            g->drawDropDownField(cell, text, button, 1, 0);
        } else {
            g->drawText(text, cell, 0, 1, 1);
        }
        return;
    }
    case ListBaseColumn::typeButton:
        g->fillHeaderGradient(cell, 0);
        g->setTextColor(kelDrawable::getHeaderTextColor());
        g->drawText(column.title, cell, 4, 1, 1);
        return;
    default:
        break;
    }
    kelString text = displayText(column, value);
    int32_t alignment = 0;
    if (text.isEmpty() || g->getTextWidth(text) < cell.width) {
        if (column.alignment == 2) {
            alignment = 2;
            text.append(u' ');
        } else if (column.alignment == 4) {
            alignment = 4;
        }
    }
    g->drawText(text, cell, alignment, 1, 1);
    if (column.type == ListBaseColumn::typeDate && column.datePicker) paintCalendarGlyph(g, cell);
}

void kelTable::paintTotals(kelDrawable* g) {
    g->setTextColor(kelDrawable::getComponentForegroundColor());
    for (int32_t c = firstColumn; c <= lastColumn; ++c) {
        const ListBaseColumn& column = columns[static_cast<size_t>(c)];
        if (!column.showTotal) continue;
        const kelRect r(column.headerRect.x, totalsRect.y, column.headerRect.width, totalsRect.height);
        g->drawText(kelString(column.total, 2) + u" ", r, 2, 1, 1);
    }
}

void kelTable::paintGridLines(kelDrawable* g) {
    const int32_t bottom = rowRects.empty() ? bodyRect.getBottom() : rowRects.back().getBottom();
    for (int32_t c = firstColumn; c <= lastColumn; ++c) {
        const kelRect& h = columns[static_cast<size_t>(c)].headerRect;
        if (c == firstColumn) drawLine(g, h.x, bodyRect.y, h.x, bottom, grey);
        drawLine(g, h.getRight(), bodyRect.y, h.getRight(), bottom, grey);
    }
    drawLine(g, headerRect.x, headerRect.y, headerRect.getRight(), headerRect.y, grey);
}

void kelTable::paintEditor(kelDrawable* g) {
    // A list opened by the first click on a lookup cell is drawn too, not only that of a cell being
    // edited: an open list that nobody sees would still take the keys.
    if (!currentCellEditable && !choiceListOpen) return;
    if (currentColumn < firstColumn || currentColumn > lastColumn) return;
    if (currentRow < firstVisibleRow || currentRow > lastVisibleRow) return;
    const size_t slot = static_cast<size_t>(currentRow - firstVisibleRow);
    if (slot >= rowRects.size()) return;
    const ListBaseColumn& column = columns[static_cast<size_t>(currentColumn)];
    const kelRect& h = column.headerRect;
    const kelRect cell(h.x + 1, rowRects[slot].y, h.width - 2, rowHeight);
    if (column.editable) {
        g->fillRectWithColor(cell, white);
        g->setTextColor(black);
    } else {
        g->fillRectWithColor(cell, kelDrawable::getComponentBackgroundColor());
        g->setTextColor(kelDrawable::getComponentForegroundColor());
    }
    kelString value;
    getCellValue(currentRow, column.name, value);
    switch (column.type) {
    case ListBaseColumn::typeCheck:
        paintCheckBox(g, cell, column, value);
        return;
    case ListBaseColumn::typeLookup: {
        kelString text;
        if (!getLookupText(column.name, value, text)) text = value;
        kelRect button;
        g->drawDropDownField(cell, text, button, 1, 0);
        if (choiceListOpen) {
            g->fillRectWithColor(button, kelDrawable::getHighlightColor());
            g->drawDownArrow(button, kelDrawable::getHighlightTextColor());
            paintChoiceList(g, cell);
        }
        return;
    }
    default:
        break;
    }
    if (column.type == kelRowExport::hiddenTextType) value = kelRowExport::maskedText(value);
    selectDefaultFont(g, 0);
    caretPosition = std::clamp(caretPosition, 0, value.length());
    int32_t shown = value.length();
    while (shown > 0 && g->getTextWidth(value.left(shown)) > cell.width)
        --shown;
    if (cellTextSelected != 0 && shown > 0) {
        // The selected text over the highlight, as the entry fields show a selection.
        g->fillRectWithColor(kelRect(cell.x, cell.y + 2, g->getTextWidth(value.left(shown)) + 1, cell.height - 4),
                             kelDrawable::getHighlightColor());
        g->setTextColor(kelDrawable::getHighlightTextColor());
    }
    g->drawText(value.left(shown), cell, 0, 1, 1);
    if (hasFocus()) {
        const int32_t caretX = cell.x + g->getTextWidth(value.left(caretPosition));
        drawLine(g, caretX, cell.y + 2, caretX, cell.getBottom() - 2,
                 kelDrawable::getComponentForegroundColor());
    }
    if (column.type == ListBaseColumn::typeDate && column.datePicker) paintCalendarGlyph(g, cell);
}

void kelTable::paintChoiceList(kelDrawable* g, const kelRect& cell) {
    const ListBaseColumn& column = columns[static_cast<size_t>(currentColumn)];
    const int32_t total = static_cast<int32_t>(column.choices.size());
    int32_t listX = cell.x;
    int32_t listWidth = cell.width;
    if (cell.width < 200) {
        if (currentColumn == lastColumn) {
            listWidth = std::min(200, cell.getRight() - innerRect.x);
            listX = cell.getRight() - listWidth + 1;
        } else {
            listWidth = std::min(200, innerRect.getRight() - cell.x);
        }
    }
    const int32_t n = std::min(7, total);
    const int32_t below = innerRect.getBottom() - cell.getBottom();
    int32_t listY = cell.getBottom() + 1;
    int32_t listHeight = n * rowHeight;
    if (below / rowHeight < n) {
        if (cell.y - innerRect.y > below) {
            listY = innerRect.y + 1;
            listHeight = cell.y - innerRect.y - 2;
            if (listHeight > n * rowHeight) {
                listHeight = n * rowHeight;
                listY = cell.y - n * rowHeight - 1;
            }
        } else {
            listHeight = innerRect.getBottom() - listY + 1;
        }
    }
    choiceListRect = kelRect(listX, listY, listWidth, listHeight);
    g->fillRectWithColor(choiceListRect, white);

    firstShownChoice = std::clamp(firstShownChoice, 0, std::max(total - 1, 0));
    lastShownChoice = firstShownChoice - 1;
    g->setTextColor(black);
    for (int32_t i = firstShownChoice; i < total; ++i) {
        const int32_t top = listY + (i - firstShownChoice) * rowHeight;
        if (top + rowHeight - 1 > choiceListRect.getBottom()) break;
        const kelRect r(listX, top, listWidth, rowHeight);
        if (i == highlightedChoice) g->fillRectWithColor(r, choiceHighlight);
        g->drawText(kelString(u" ") + column.choices[static_cast<size_t>(i)].value, r, 0, 1, 1);
        shownChoices.push_back({i, r});
        lastShownChoice = i;
    }

    const int32_t right = choiceListRect.getRight();
    choiceUpRect = kelRect(right - 20, listY + 1, 19, 19);
    choiceDownRect = kelRect(right - 20, choiceListRect.getBottom() - 20, 19, 19);
    canScrollChoicesUp = firstShownChoice > 0 ? 1 : 0;
    canScrollChoicesDown = lastShownChoice < total - 1 ? 1 : 0;
    g->fillRectWithColor(kelRect(choiceUpRect.x, choiceUpRect.y, choiceUpRect.width,
                                 choiceDownRect.getBottom() - choiceUpRect.y + 1),
                         choiceStrip);
    g->drawUpArrowButton(choiceUpRect, canScrollChoicesUp);
    g->drawDownArrowButton(choiceDownRect, canScrollChoicesDown);
    g->draw3DButton(choiceListRect, 1, kelString(), 0);
    g->setTextColor(black);
    g->drawRect(choiceListRect);
}

void kelTable::paintCheckBox(kelDrawable* g, const kelRect& cell, const ListBaseColumn& column,
                             const kelString& value) {
    int32_t side = cell.height - 3;
    if (cell.width < cell.height - 3) side = cell.width - 3;
    if (side <= 0) return;
    const kelRect box(cell.x + (cell.width - side) / 2 + 1, cell.y + (cell.height - side) / 2 + 1, side, side);
    g->drawCheckCell(box, isEnabled(), value.equalsIgnoreCase(column.checkedText) ? 1 : 0, 0, 4, 1);
}

void kelTable::paintCalendarGlyph(kelDrawable* g, const kelRect& cell) {
    const int32_t bx = std::max(cell.getRight() - 19, cell.x);
    const kelRect r(bx, cell.y, cell.getRight() - bx + 1, cell.height);
    g->fillRectWithColor(r, white);
    kelRect inner = r;
    inner.inset(2);
    const kelColor dark(28, 28, 28), light(192, 192, 192);
    for (int32_t x = inner.x + 2; x <= inner.getRight(); x += 2) {
        drawLine(g, x, inner.y, x, inner.getBottom(), dark);
    }
    bool first = true;
    for (int32_t y = inner.y + 2; y <= inner.getBottom(); y += 2) {
        drawLine(g, inner.x, y, inner.getRight(), y, first ? dark : light);
        first = false;
    }
    g->drawRectWithColor(inner, kelColor(0, 0, 192));
}
