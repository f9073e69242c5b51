// The grid's paint: caption and its buttons, header, row numbers, cells drawn by column type, the
// in-place editor, grid lines and the paging bar. Each paint reads only the cells of its page (one
// store read per visible cell) and lays out the rectangles that the mouse handlers test.
#include <algorithm>

#include "core/kelDateTime.h"
#include "gui/grids/kelColumnWidths.h"
#include "gui/grids/kelGrid.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"

namespace {

const kelColor gridLineGrey(128, 128, 128);
const kelColor pagingBoxGrey(158, 158, 158);

// Alignment codes that the grid knows; every other one draws as left.
int32_t drawAlignment(int32_t alignment) { return alignment == 2 || alignment == 4 ? alignment : 0; }

// The room a heading keeps around its title.
constexpr int32_t titlePadding = 10;

// Splits a heading at its break marks into one to three lines. An empty result becomes one empty
// line, and a title of five parts keeps the first three. The header height, the title widths and
// the header's drawing use this same split, so they agree on the number of lines.
std::vector<kelString> titleLines(const kelString& title) {
    std::vector<kelString> lines;
    title.split(lines, kelString(u"<br>"));
    if (lines.empty()) lines.emplace_back();
    if (lines.size() > 3) lines.resize(3);
    return lines;
}

// Case does not matter, but any text other than these three, such as 1 or an empty one, draws as
// unchecked.
bool isCheckedText(const kelString& text) {
    return text.equalsIgnoreCase(u"Y") || text.equalsIgnoreCase(u"Yes") || text.equalsIgnoreCase(u"true");
}

} // namespace

// Searches the rectangles left by the last paint, so the answer follows the scroll position and
// column widths of that moment. A cell that is not on the painted page gives a default rectangle.
kelRect kelGrid::getCellRect(int64_t row, int32_t column) const {
    for (const kelGridCellRect& cell : cellHitList) {
        if (cell.row == row && cell.column == column) return cell.bounds;
    }
    return kelRect();
}

// Works from measures to drawing: heights first, then the caption, the column positions, the
// selection and page, the rows with the header, and the paging bar last. It also changes state,
// since it can move selectedRow and topRow and it rebuilds the hit rectangles and page numbers.
void kelGrid::paint(kelDrawable* g, const kelRect& area) {
    // The component's paint runs only while painting is enabled.
    if (!g) return;
    g->fillThemeBackground(area);
    // A hidden or zero-sized grid leaves before the hit list is cleared, so the rectangles of the
    // previous paint stay.
    if (!isShowing() || getWidth() == 0 || getHeight() == 0) return;
    g->fillComponentBackground(area);
    // The font must be set before the line height and text widths are measured, because the layout
    // below is built from them.
    g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
    // The hit list and button rectangles are emptied before anything is drawn, as later steps fill
    // in only what they show: a button left out, or a paging bar with a single page, keeps its
    // default rectangle.
    cellHitList.clear();
    addButtonRect = editButtonRect = deleteButtonRect = kelRect();
    firstPageRect = prevPageRect = nextPageRect = lastPageRect = pagingBarRect = kelRect();
    pageCount = currentPage = 0;

    const int32_t lineHeight = g->getLineHeight();
    // The lower bound gives a line height of 16 a row height of 20, and also keeps the division
    // for rowsPerPage away from zero.
    rowHeight = std::clamp(lineHeight, 20, 100);
    const int32_t captionHeight = title.isEmpty() ? 0 : std::max(lineHeight, 25);
    const int32_t pagingHeight = showPaging ? std::max(lineHeight, 25) : 0;
    const int32_t visibleCount = getVisibleColumnCount();
    int32_t headerLines = 1;
    for (int32_t c = 0; c < visibleCount; ++c) {
        headerLines = std::max(headerLines, static_cast<int32_t>(titleLines(columns[c].title).size()));
    }
    // The heading with the most lines sets the height for all columns, with half a line to spare:
    // two lines of 16 give 32 + 8 = 40.
    const int32_t headerHeight = headerLines * lineHeight + lineHeight / 2;
    const int32_t rowNumberWidth = showRowNumbers ? 80 : 0;
    // Only whole rows count. An area 400 high with a caption of 25, a header of 40 and a paging
    // bar of 25 leaves 310, which holds 15 rows of 20. An area too low gives 0 instead of a
    // negative number.
    rowsPerPage = std::max(0, (area.height - pagingHeight - headerHeight - captionHeight) / rowHeight);

    paintCaption(g, area, captionHeight);
    // Without columns the paint ends here, with the hit list empty but headerRect and
    // lastVisibleColumn still holding their earlier values.
    if (columns.empty()) {
        g->drawGrayBorder(area);
        return;
    }
    layoutColumns(g, area, rowNumberWidth);

    // The selection stays on a row, and the page shows it.
    const int64_t count = storeRowsFound();
    // With no rows found, selectedRow and topRow are left as they are.
    if (count > 0) {
        if (selectedRow < 0) selectedRow = 0;
        if (selectedRow >= count) selectedRow = count - 1;
        if (selectedRow < topRow) topRow = selectedRow;
        // Scrolls down just far enough to make the selection the last row of the page: with 15
        // rows per page, topRow 0 and selectedRow 30, topRow becomes 16 and the page shows 16 to
        // 30. When no row fits there is no page to move, so topRow stays.
        if (rowsPerPage > 0 && selectedRow > topRow + rowsPerPage - 1) {
            topRow = std::max<int64_t>(0, selectedRow - rowsPerPage + 1);
        }
    }

    headerRect = kelRect(area.x, area.y + captionHeight, area.width, headerHeight);
    const int32_t firstRowY = headerRect.y + headerRect.height;
    // Stays -1 when the page holds no valid row.
    lastPaintedRow = -1;
    for (int64_t i = 0; i < rowsPerPage; ++i) {
        const int64_t row = topRow + i;
        const int32_t y = firstRowY + static_cast<int32_t>(i) * rowHeight;
        const bool valid = row >= 0 && row < count;
        if (valid) {
            lastPaintedRow = row;
            if (showRowNumbers) {
                const kelRect numberCell(area.x, y, 80, rowHeight);
                kelString number;
                number.format(u"%ld", static_cast<long>(row + 1));
                if (row == selectedRow) {
                    g->fillRectWithColor(numberCell, kelDrawable::getHighlightColor());
                    g->setTextColor(kelDrawable::getHighlightTextColor());
                } else {
                    g->fillHeaderGradient(numberCell);
                    g->setTextColor(kelDrawable::getHeaderTextColor());
                }
                g->drawText(number, numberCell, 4, 1, 1);
            }
        }
        for (int32_t c = 0; c < visibleCount; ++c) {
            // Places below the last row are recorded too, so that the whole page can be hit. Their
            // row number lies outside the stored rows and their cutText is empty, so a user of the
            // list has to check the row.
            kelGridCellRect hit;
            hit.bounds = kelRect(columns[c].x, y, columns[c].pixelWidth, rowHeight);
            hit.row = row;
            hit.column = c;
            if (valid) hit.cutText = paintCell(g, hit.bounds, row, c);
            cellHitList.push_back(hit);
        }
        // The header is drawn once, after the first row's cells and before the grid lines, because
        // the column lines start at the header's top and would be covered by its gradient.
        if (i == 0) paintHeader(g, lineHeight);
        g->drawLineWithColor(area.x, y, area.x + area.width, y, gridLineGrey);
        // These lines run the full height and are drawn again after each row, since the next row's
        // highlight or cell drawing can cover the stretch it occupies.
        for (int32_t c = 0; c < visibleCount; ++c) {
            g->drawLineWithColor(columns[c].x, headerRect.y, columns[c].x, area.y + area.height, gridLineGrey);
        }
    }
    // When no row fits, the loop above never runs, so the header is drawn here instead.
    if (rowsPerPage == 0) paintHeader(g, lineHeight);
    // Closes the last row from below; the loop draws only the upper edge of a row.
    const int32_t endY = firstRowY + static_cast<int32_t>(rowsPerPage) * rowHeight;
    g->drawLineWithColor(area.x, endY, area.x + area.width, endY, gridLineGrey);
    g->drawGrayBorder(headerRect);
    // The bar comes after the rows because the column lines reach the bottom of the area and its
    // fill has to cover them.
    if (showPaging) paintPagingBar(g, area, pagingHeight);
    g->drawGrayBorder(area);
}

void kelGrid::paintCaption(kelDrawable* g, const kelRect& area, int32_t captionHeight) {
    // The buttons live in the caption, so a grid without a title shows none of them, whatever
    // their show flags say.
    if (title.isEmpty()) return;
    const kelRect caption(area.x, area.y, area.width, captionHeight);
    g->fillRectWithColor(caption, kelDrawable::getHeaderCellBackgroundColor());
    g->setTextColor(kelDrawable::getHeaderCellTextColor());
    g->drawText(title, caption, 4, 1, 1);
    if (columns.empty()) return;
    // The buttons stand at the right, delete outermost: only the shown ones take room.
    const int32_t size = std::min(captionHeight, 16);
    // Centres the buttons in the caption and starts from the right. A caption 25 high gives size
    // 16 and an offset of 4 from the top; the first shown button begins 21 left of the caption's
    // right edge and the next one 39.
    const int32_t y = caption.y + (captionHeight - size) / 2;
    int32_t x = caption.getRight() - 5 - size;
    struct Button {
        int32_t shown;
        kelRect* rect;
        const char16_t* letter;
    } buttons[] = {{showDeleteButton, &deleteButtonRect, u"X"},
                   {showEditButton, &editButtonRect, u"E"},
                   {showAddButton, &addButtonRect, u"+"}};
    for (const Button& button : buttons) {
        if (!button.shown) continue;
        *button.rect = kelRect(x, y, size, size);
        g->drawButton(*button.rect, kelString(button.letter), isEnabled(), 0, 0, 0, kelString(), 0,
                      kelDrawable::getMenuButtonColor(), kelDrawable::getMenuButtonTextColor(), 0);
        x -= size + 2;
    }
}

// Turns the relative widths into pixel positions that the header, the cells and the hit tests
// share, so it must run before any of them. Two needs are kept per column: titleNeeds for the
// heading alone, which later decides whether the title is cut, and needs, which also counts a
// sample date or time.
void kelGrid::layoutColumns(kelDrawable* g, const kelRect& area, int32_t rowNumberWidth) {
    const int32_t visibleCount = getVisibleColumnCount();
    const int32_t room = area.width - rowNumberWidth;
    std::vector<int32_t> widths(static_cast<size_t>(std::max(visibleCount, 0)), 0);
    std::vector<int32_t> needs(widths.size(), 0), titleNeeds(widths.size(), 0);
    // The first row of the page, whose dates and times stand for the column's: they all have the
    // one display format, which a column shows whole when the room allows.
    const int64_t sampleRow = topRow >= 0 && topRow < storeRowsFound() ? topRow : -1;
    for (int32_t c = 0; c < visibleCount; ++c) {
        const kelGridColumn& column = columns[c];
        widths[c] = column.relativeWidth;
        if (column.type != kelGridColumn::typeButton)
            for (const kelString& line : titleLines(column.title))
                titleNeeds[c] = std::max(titleNeeds[c], g->getTextWidth(line) + titlePadding);
        needs[c] = titleNeeds[c];
        kelString value;
        if ((column.type == kelGridColumn::typeDate || column.type == kelGridColumn::typeTime) && sampleRow >= 0 &&
            getCellValue(sampleRow, column.name, value))
            needs[c] = std::max(needs[c], g->getTextWidth(displayText(column, value)) + titlePadding);
    }
    // Goes in with relative widths and comes back with the pixel widths used below.
    kelFitColumnWidths(widths, needs, room);
    int32_t x = area.x + rowNumberWidth;
    for (int32_t c = 0; c < visibleCount; ++c) {
        kelGridColumn& column = columns[c];
        column.x = x;
        column.pixelWidth = widths[c];
        // The last visible column always reaches the right edge.
        if (c == visibleCount - 1) column.pixelWidth = area.x + area.width - x;
        // Compared after the last column has been stretched, so a title that fits thanks to the
        // extra room is not marked as cut. A button column has a title need of 0 and so gets no
        // tip.
        column.cutTitle = titleNeeds[c] > column.pixelWidth ? column.title : kelString();
        column.cutTitle.replaceAll(kelString(u"<br>"), kelString(u" "));
        x += column.pixelWidth;
    }
    lastVisibleColumn = visibleCount - 1;
}

// Gives the text for the hover tip from what the last paint recorded, without reading the store.
// An empty text means that nothing is cut at that point or that no cell is there.
kelString kelGrid::getWholeTextAt(int32_t px, int32_t py) {
    if (headerRect.contains(px, py)) {
        // The second bound matters when columns were removed after the last full paint:
        // lastVisibleColumn may still be the old index, and the loop must not read past the
        // present columns.
        for (int32_t c = 0; c <= lastVisibleColumn && c < getColumnCount(); ++c) {
            const kelGridColumn& column = columns[c];
            if (px >= column.x && px < column.x + column.pixelWidth) return column.cutTitle;
        }
        return kelString();
    }
    for (const kelGridCellRect& hit : cellHitList)
        if (hit.bounds.contains(px, py)) return hit.cutText;
    return kelString();
}

void kelGrid::paintHeader(kelDrawable* g, int32_t lineHeight) {
    for (int32_t c = 0; c < getVisibleColumnCount(); ++c) {
        const kelGridColumn& column = columns[c];
        const kelRect cell(column.x, headerRect.y, column.pixelWidth, headerRect.height);
        g->fillHeaderGradient(cell);
        if (column.type != kelGridColumn::typeButton) {
            const std::vector<kelString> lines = titleLines(column.title);
            const int32_t block = static_cast<int32_t>(lines.size()) * lineHeight;
            // A heading with fewer lines than the tallest one is centred: one line of 16 in a
            // header 40 high starts 12 below the top.
            int32_t y = cell.y + (cell.height - block) / 2;
            g->setTextColor(kelDrawable::getHeaderTextColor());
            for (const kelString& line : lines) {
                g->drawText(line, kelRect(cell.x, y, cell.width, lineHeight), 4, 1, 1);
                y += lineHeight;
            }
        }
        if (!sortColumn.isEmpty() && column.name.equalsIgnoreCase(sortColumn)) {
            // The arrow gets a strip at the left edge, at most 20 wide and never wider than the
            // column. It is drawn after the title and so lies over it.
            const int32_t side = std::min({cell.width, cell.height, 20});
            const kelRect strip(cell.x, cell.y, side, cell.height);
            if (sortAscending) {
                g->drawUpArrow(strip, kelColor(0, 0, 0));
            } else {
                g->drawDownArrow(strip, kelColor(0, 0, 0));
            }
        }
    }
}

// Makes the text a cell shows from the text the store holds, without changing the stored one.
// Column layout, cell drawing and the editor all go through it, so they measure and show the same
// form.
kelString kelGrid::displayText(const kelGridColumn& column, const kelString& value) const {
    kelString text = value;
    switch (column.type) {
    case kelGridColumn::typeLookup:
        // A value that the lookup does not know is shown as it is stored.
        if (const kelString* found = column.lookupText(value)) text = *found;
        break;
    case kelGridColumn::typeDate: {
        kelString trimmed = value;
        trimmed.trim();
        text = formatTextDate(trimmed);
        break;
    }
    case kelGridColumn::typeTime: text = formatTextTime(value); break;
    case kelGridColumn::typeMasked: text.formatWithMask(column.format); break;
    case kelGridColumn::typeDecimal:
    case kelGridColumn::typeAmount:
        text = column.wholeCount ? kelString(value.toDouble(), 0) : kelString(value.toDouble(), 2);
        break;
    // One asterisk per character, so the length can still be seen. The hover tip is made from this
    // text too and shows asterisks as well.
    case kelGridColumn::typeHidden: text = kelString().fill(u'*', value.length()); break;
    default: break;
    }
    return text;
}

// Draws one cell and returns the text for its hover tip, empty when the cell needs none. The order
// of the branches matters: button columns leave before the store is read, and pictures leave
// before the editor is considered.
kelString kelGrid::paintCell(kelDrawable* g, const kelRect& cell, int64_t row, int32_t c) {
    kelGridColumn& column = columns[c];
    const bool selectedHere = row == selectedRow;
    // These columns still get the frame of the current cell below, but not the text editor.
    const bool neverEdited = column.type == kelGridColumn::typeLookup || column.type == kelGridColumn::typeDate ||
                             column.type == kelGridColumn::typeTime;
    // All of these must hold at once, so at most one cell of the grid is being edited, and none
    // when the focus is elsewhere.
    const bool editing = hasFocus() && storeIsEditable() && column.editable && selectedHere && c == selectedColumn;
    if (selectedHere) {
        g->fillRectWithColor(cell, kelDrawable::getHighlightColor());
        g->setTextColor(kelDrawable::getHighlightTextColor());
        if (editing) g->draw3DButton(cell, 1, kelString(), 0);
    } else {
        g->setTextColor(kelDrawable::getComponentForegroundColor());
    }
    if (column.type == kelGridColumn::typeButton) {
        g->drawButton(cell, column.title, isEnabled(), 0, 0, 0, kelString(), 0, kelDrawable::getMenuButtonColor(),
                      kelDrawable::getMenuButtonTextColor(), 0);
        g->draw3DButton(cell, 1, kelString(), 0);
        return kelString();
    }
    kelString value;
    // A failed read draws as an empty cell.
    if (!getCellValue(row, column.name, value)) value = kelString();
    const kelString shown = displayText(column, value);
    const int32_t alignment = drawAlignment(column.alignment);
    const bool inEditor = editing && !neverEdited;
    // What a cell with too little room cannot show whole, the hover tip shows.
    auto cut = [&](const kelString& drawn) { return g->getTextWidth(drawn) > cell.width ? shown : kelString(); };
    // An aligned text keeps a blank from the cell's edge: one, and one more where it is only read.
    auto padded = [&](int blanks) {
        kelString text = shown;
        // The blank goes on the side the text leans against: in front for alignment 0, behind for
        // 2. Alignment 4 gets none.
        for (int i = 0; i < blanks; ++i) {
            if (alignment == 0) text = kelString(u" ") + text;
            if (alignment == 2) text.append(u' ');
        }
        return text;
    };
    if (column.type == kelGridColumn::typePicture) {
        kelRect drawn;
        if (!value.isEmpty()) g->drawImage(value, cell, 1, drawn, alignment);
        return kelString();
    }
    if (inEditor) {
        paintEditor(g, cell, displayText(column, value), column.type == kelGridColumn::typeHidden);
        return kelString();
    }
    if (column.type == kelGridColumn::typeCheck) {
        g->drawCheckCell(cell, isEnabled(), isCheckedText(value) ? 1 : 0, 0, column.alignment, 1);
        return kelString();
    }
    // A disabled grid or a read-only column shows plain text even for times and lookups, so no
    // button or drop-down field appears there.
    if (!isEnabled() || !column.editable) {
        g->drawText(padded(2), cell, alignment, 1, 1);
        // The width is tested with the blanks included, as drawn, while the tip gets the text
        // without them. A text that fits only without its blanks therefore still gets a tip.
        return cut(padded(2));
    }
    if (column.type == kelGridColumn::typeTime) {
        g->drawButton(cell, shown, 1, 0, 0, 0, kelString(), 0, kelDrawable::getMenuButtonColor(),
                      kelDrawable::getMenuButtonTextColor(), 0);
    } else if (column.type == kelGridColumn::typeLookup) {
        kelRect button;
        g->drawDropDownField(cell, shown, button, 1, selectedHere ? 1 : 0);
        // The column has room for one rectangle only, so just the selected row stores it;
        // otherwise the last painted row would overwrite it.
        if (selectedHere) column.dropButton = button;
    } else {
        g->drawText(padded(1), cell, alignment, 1, 1);
    }
    return cut(padded(1));
}

// Draws the text being edited with either a full selection or a caret, depending on
// wholeTextSelected. The box is 3 narrower than the cell on both sides, so a cell of 6 or less
// draws no editor at all.
void kelGrid::paintEditor(kelDrawable* g, const kelRect& cell, const kelString& text, int32_t hidden) {
    const kelRect box(cell.x + 3, cell.y, std::max(0, cell.width - 6), cell.height);
    if (box.width <= 0) return;
    const kelString shown = hidden ? kelString().fill(u'*', text.length()) : text;
    g->fillComponentBackground(box);
    int32_t caretX = box.x;
    if (wholeTextSelected) {
        const int32_t textWidth = g->getTextWidth(shown);
        // The highlight ends with the text or with the box, whichever comes first, and the caret
        // stays at the box's left edge.
        g->fillRectWithColor(kelRect(box.x, box.y + 2, std::min(textWidth, box.width), box.height - 4),
                             kelDrawable::getHighlightColor());
        g->setTextColor(kelDrawable::getHighlightTextColor());
        g->drawText(shown, box, 0, 1, 1);
    } else {
        // The text does not scroll: the characters that fit are shown from the first one.
        int32_t fitting = shown.length();
        while (fitting > 0 && g->getTextWidth(shown.left(fitting)) > box.width) --fitting;
        g->setTextColor(kelDrawable::getFieldTextColor(1));
        g->drawText(shown.left(fitting), box, 0, 1, 1);
        // A caret beyond the visible part stands after the last character shown: with 20
        // characters of which 12 fit, caretPosition 15 is drawn at 12. caretPosition itself is not
        // changed.
        const int32_t caret = std::clamp(caretPosition, 0, fitting);
        if (!shown.isEmpty()) caretX = box.x + g->getTextWidth(shown.left(caret));
    }
    // A text that fills the box exactly would put the caret one pixel outside. The early return
    // for an empty box ensures that the upper limit here is not below the lower one.
    caretX = std::clamp(caretX, box.x, box.x + box.width - 1);
    g->drawLineWithColor(caretX, cell.y, caretX, cell.y + cell.height, kelDrawable::getFieldTextColor(1));
}

// Draws the bar and, when the rows need more than one page, sets the page numbers and the four
// button rectangles. With a single page the bar stays blank and those values keep their reset
// state.
void kelGrid::paintPagingBar(kelDrawable* g, const kelRect& area, int32_t pagingHeight) {
    pagingBarRect = kelRect(area.x, area.y + area.height - pagingHeight, area.width, pagingHeight);
    g->fillRectWithColor(pagingBarRect, kelDrawable::getGridBackgroundColor());
    const int64_t count = storeRowsFound();
    pageCount = currentPage = 0;
    if (rowsPerPage > 0 && count > rowsPerPage) {
        // Both divisions round up. With 15 rows per page, 31 rows make 3 pages. A topRow of 15 is
        // page 2, while 16 lies part of the way into the next page and counts as page 3.
        const int64_t pages = count / rowsPerPage + (count % rowsPerPage ? 1 : 0);
        const int64_t current = topRow / rowsPerPage + 1 + (topRow % rowsPerPage ? 1 : 0);
        pageCount = pages;
        currentPage = current;
        const int32_t y = pagingBarRect.y + 1, h = pagingBarRect.height - 2;
        kelString pageText(u"Page"), ofText(u"of"), currentText, pagesText;
        currentText.format(u"%ld", static_cast<long>(current));
        pagesText.format(u"%ld", static_cast<long>(pages));
        // Both number boxes take the width of the page total, so the buttons do not shift as the
        // current page gains digits.
        const int32_t boxWidth = g->getTextWidth(pagesText) + 20;
        g->setTextColor(kelDrawable::getGridTextColor());
        kelRect item(pagingBarRect.x + 10, y, g->getTextWidth(pageText) + 20, h);
        g->drawText(pageText, item, 4, 1, 1);
        item = kelRect(item.x + item.width + 5, y, boxWidth, h);
        g->drawText(currentText, item, 4, 1, 1);
        g->drawRectWithColor(item, pagingBoxGrey);
        item = kelRect(item.x + item.width + 5, y, g->getTextWidth(ofText) + 20, h);
        g->drawText(ofText, item, 4, 1, 1);
        item = kelRect(item.x + item.width + 5, y, boxWidth, h);
        g->drawText(pagesText, item, 4, 1, 1);
        g->drawRectWithColor(item, pagingBoxGrey);
        int32_t x = item.x + item.width + 10;
        struct Button {
            kelRect* rect;
            const char16_t* text;
        } buttons[] = {{&firstPageRect, u"First Page"},
                       {&prevPageRect, u"Prev Page"},
                       {&nextPageRect, u"Next Page"},
                       {&lastPageRect, u"Last Page"}};
        for (const Button& button : buttons) {
            const kelString text(button.text);
            *button.rect = kelRect(x, y, g->getTextWidth(text) + 20, h);
            g->drawButton(*button.rect, text, 1, 0, 0, 0, kelString(), 0, kelDrawable::getMenuButtonColor(),
                          kelDrawable::getMenuButtonTextColor(), 0);
            x += button.rect->width + 5;
        }
    }
    g->drawGrayBorder(pagingBarRect);
}
