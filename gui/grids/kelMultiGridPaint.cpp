// The multigrid's face and behaviour: layout and drawing of the caption, grid columns, lines,
// title buttons, Print button and paging bar; the keys and the wheel; the mouse.
#include <algorithm>
#include <vector>

#include "compat/win32/MessageBox.h"
#include "gui/grids/kelColumnWidths.h"
#include "gui/grids/kelMultiGrid.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"

namespace {

// Turns the lines of the model into rectangles on the screen and turns clicks and keys back into
// actions. A paint first spreads the width over the grid columns and their tables' columns, then
// draws line by line downwards and finally adds the Print button and the paging bar. Along the way
// it stores the place of each drawn line and button, and the mouse code tests clicks against those
// stored places, so a click refers to the last painted picture. The keys, the wheel and the page
// buttons move firstLine and ask for a repaint.
const kelColor black(0, 0, 0);
const kelColor frameColor(72, 72, 72);
const kelColor barColor(241, 241, 241);
const kelColor captionColor(246, 246, 246);
const kelColor grey(128, 128, 128);
const kelColor numberBoxColor(158, 158, 158);
// These two place the Print button and also decide where the lines start when there is no caption.
constexpr int32_t printButtonTop = 2;
constexpr int32_t printButtonHeight = 30;

// Header names and cells keep off the edge they are aligned to.
kelString spaced(const kelString& text, int32_t alignment) {
    // Measuring and drawing both go through here, so the extra space is part of the width a
    // heading asks for. Alignments other than 0 and 2 get no space.
    if (alignment == 2) return text + kelString(u" ");
    if (alignment == 0) return kelString(u" ") + text;
    return text;
}

// Add and Edit wear the theme's button face.
void drawThemedButton(kelDrawable* g, const kelRect& place, const kelString& text) {
    g->drawButton(place, text, 1, 0, 0, 0, kelString(), 0, kelColor(), kelColor(), 0);
}

// Print and the page buttons: a flat face with a grey edge.
void drawPlainButton(kelDrawable* g, const kelRect& place, const kelString& text) {
    g->drawButton(place, text, 1, 1, 0, 0, kelString(), 0, kelColor(), kelColor(), 0);
    g->drawGrayBorder(place, 0);
}

// The page buttons and the wheel reuse the key handlers, which ignore the event they are given.
KeyEvent noKey() {
    return KeyEvent();
}

} // namespace

void kelMultiGrid::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr || paintEnabled == 0) return;
    g->fillThemeBackground(area);
    // A hidden or empty control leaves here with its background filled; the stored places and page
    // values stay as the previous paint set them.
    if (!isShowing() || getWidth() == 0 || getHeight() == 0) return;
    g->setTextColor(kelDrawable::getThemeTextColor());

    int32_t lineHeight = g->getLineHeight() + 4;
    if (lineHeight <= 0) lineHeight = 18;
    const kelRect band(area.x, area.getBottom() - 4 - lineHeight, area.width, lineHeight + 4);
    // This is 20 pixels more than the height of the paging band, which keeps a gap between the
    // last line and the bar.
    const int32_t bottomReserve = lineHeight + 24;
    // With a caption the lines start below its band (34) and 20 pixels more. Without one they start
    // below the Print button in the top right corner, which would otherwise cover the right end of
    // the first line, where the top right table has its Edit and Add buttons.
    const int32_t top = caption.isEmpty() ? printButtonTop + printButtonHeight + 4 : 54;
    const int32_t maxLines = getMaxLineCount();

    g->fillRectWithColor(band, barColor);
    g->drawLineWithColor(band.x, band.y, band.getRight(), band.y, grey);

    if (!caption.isEmpty()) {
        g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 1, 0, 0);
        const kelRect captionBand(area.x, area.y, area.width, 34);
        g->fillRectWithColor(captionBand, captionColor);
        g->setTextColor(black);
        g->drawText(caption, captionBand, 4, 1, 1);
        g->drawLineWithColor(captionBand.x, captionBand.getBottom(), captionBand.getRight(),
                             captionBand.getBottom(), grey);
        // The font goes back before the heading widths are measured below, since headings and
        // cells are drawn in this one.
        g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
        g->setTextColor(kelDrawable::getComponentForegroundColor());
    }

    // Removed rows can leave firstLine behind the end; the view then starts at the top again.
    // Without lines it becomes 0 as well.
    if (firstLine < 0 || firstLine >= maxLines) firstLine = 0;
    // Stands for no line drawn yet; the drawing loop raises it with each line that fits.
    lastLine = firstLine - 1;
    // With a height of 400, a line height of 18 and no caption this is (400 - 42 - 36) / 18 = 17.
    // In a very low area it can be 0 or negative, which paintPagingBar checks before it divides.
    linesPerPage = (area.height - bottomReserve - top) / lineHeight;

    // 64 bits, so that neither the sum of the shares nor the product with the area's width
    // overflows. A sum below 1 is raised to 1 because it is the divisor.
    int64_t total = 0;
    for (const kelMultiGridColumn& column : columns)
        total += column.relativeWidth;
    if (total < 1) total = 1;
    int32_t x = area.x;
    for (size_t c = 0; c < columns.size(); ++c) {
        kelMultiGridColumn& column = columns[c];
        // Shares 1 and 2 in a width of 300 give the first grid column 100. The last one takes what
        // is left, so rounding leaves no strip at the right edge.
        const int32_t w = c + 1 == columns.size()
                              ? area.getRight() - x
                              : static_cast<int32_t>(int64_t(column.relativeWidth) * area.width / total);
        column.bounds = kelRect(x, area.y, w, area.height);
        x = column.bounds.getRight() + 1;

        // The margin of 20 on both sides matches the line bounds in paintLine; change both
        // together, or the cells no longer sit inside their frames.
        const int32_t spanLeft = column.bounds.x + 20;
        const int32_t spanRight = column.bounds.getRight() - 20;
        const int32_t inner = spanRight - spanLeft + 1;
        for (kelMultiGridTable& table : column.tables) {
            // The shares of the table's columns, none below its heading while all headings fit.
            std::vector<int32_t> widths, needs;
            for (const kelMultiGridTableColumn& tc : table.columns) {
                // A negative share counts as 0. A column without a name needs no room for a
                // heading.
                widths.push_back(std::max<int32_t>(tc.relativeWidth, 0));
                needs.push_back(tc.name.isEmpty() ? 0 : g->getTextWidth(spaced(tc.name, tc.alignment)) + 2);
            }
            kelFitColumnWidths(widths, needs, inner);
            int32_t cx = spanLeft;
            for (size_t j = 0; j < table.columns.size(); ++j) {
                kelMultiGridTableColumn& tc = table.columns[j];
                // Only x and width are fixed here. The same bounds serve every line of the table,
                // so paintLine sets y and height anew for each line it draws.
                tc.bounds.x = cx;
                tc.bounds.width = j + 1 == table.columns.size() ? spanRight - cx : widths[j];
                cx = tc.bounds.getRight() + 1;
            }
        }
    }

    int32_t y = area.y + top;
    // All grid columns scroll together: line i has the same y in each of them, and a shorter one
    // leaves its place blank. A line that would reach into the bottom reserve is not drawn at all,
    // so lastLine names a fully visible line.
    for (int32_t i = firstLine; i < maxLines; ++i) {
        const kelRect rowBand(area.x, y, area.width, lineHeight);
        if (rowBand.getBottom() > area.getBottom() - bottomReserve) break;
        lastLine = i;
        for (size_t c = 0; c < columns.size(); ++c) {
            if (i < static_cast<int32_t>(columns[c].lines.size()))
                paintLine(g, columns[c], static_cast<int32_t>(c), i, y, lineHeight);
        }
        y += lineHeight;
    }

    // Drawn after the caption band, which would otherwise cover the button.
    printButton = kelRect(area.getRight() - 82, area.y + printButtonTop, 80, printButtonHeight);
    drawPlainButton(g, printButton, kelString(u"Print"));
    paintPagingBar(g, band, maxLines);
    g->drawGrayBorder(area, 0);
}

void kelMultiGrid::paintLine(kelDrawable* g, kelMultiGridColumn& column, int32_t gridColumn, int32_t position,
                             int32_t y, int32_t lineHeight) {
    kelMultiGridLine& line = column.lines[static_cast<size_t>(position)];
    // Stored before any early return, so that mousePressed has a current place for every line in
    // view, spacers included.
    line.bounds = kelRect(column.bounds.x + 20, y, column.bounds.width - 40, lineHeight);
    if (line.isSpacer != 0) return;
    kelMultiGridTable* table = tableInColumn(gridColumn, line.tableId);
    if (table == nullptr) return;
    const kelRect& b = line.bounds;
    g->setTextColor(black);

    if (line.isTitle != 0) {
        g->fillRectWithColor(b, table->titleBackground);
        g->setTextColor(table->titleTextColor);
        g->drawText(kelString(u" ") + table->title, b, 0, 1, 1);
        // Cleared first, so a button that is not shown keeps no place from before.
        table->editButton = kelRect();
        table->addButton = kelRect();
        // Buttons are set from right to left. With right at 500, Edit starts at 450, right becomes
        // 449 and Add starts at 399; without Edit, Add takes 450. In a narrow line the start is
        // held at the line's left edge.
        int32_t right = b.getRight();
        if (table->showEdit != 0) {
            table->editButton = kelRect(std::max(right - 50, b.x), b.y, 50, b.height);
            right = table->editButton.x - 1;
            drawThemedButton(g, table->editButton, kelString(u"Edit"));
        }
        if (table->showAdd != 0) {
            table->addButton = kelRect(std::max(right - 50, b.x), b.y, 50, b.height);
            drawThemedButton(g, table->addButton, kelString(u"Add"));
        }
        g->drawRectWithColor(b, frameColor);
        return;
    }

    if (line.isHeader != 0) {
        g->fillHeaderGradient(b, 0);
        g->setTextColor(kelDrawable::getHeaderTextColor());
        for (kelMultiGridTableColumn& tc : table->columns) {
            if (tc.name.isEmpty()) continue;
            tc.bounds.y = b.y;
            tc.bounds.height = b.height;
            g->drawText(spaced(tc.name, tc.alignment), tc.bounds, tc.alignment, 1, 1);
        }
        g->drawRectWithColor(b, frameColor);
        return;
    }

    // Shading comes before the selection: a selected shaded row keeps its shade and shows no
    // highlight.
    if (line.isShaded != 0) {
        g->fillRectWithColor(b, barColor);
    } else if (position == selectedLine && gridColumn == selectedColumn) {
        // Starts one pixel lower, so the highlight does not cover the top pixel row of the line.
        g->fillRectWithColor(kelRect(b.x, b.y + 1, b.width, b.height), kelDrawable::getHighlightColor());
        g->setTextColor(kelDrawable::getHighlightTextColor());
    }
    // Stops at the shorter of both lists, because a row holds cells only up to the last one that
    // was set.
    for (size_t j = 0; j < table->columns.size() && j < line.cells.size(); ++j) {
        if (line.cells[j].isEmpty()) continue;
        kelMultiGridTableColumn& tc = table->columns[j];
        tc.bounds.y = b.y;
        tc.bounds.height = b.height;
        g->drawText(spaced(line.cells[j], tc.alignment), tc.bounds, tc.alignment, 1, 1);
    }
    // Left, bottom and right edges only; the sides begin one pixel higher to meet the line above.
    g->drawLineWithColor(b.x, b.y - 1, b.x, b.getBottom(), frameColor);
    g->drawLineWithColor(b.x, b.getBottom(), b.getRight(), b.getBottom(), frameColor);
    g->drawLineWithColor(b.getRight(), b.getBottom(), b.getRight(), b.y - 1, frameColor);
}

void kelMultiGrid::paintPagingBar(kelDrawable* g, const kelRect& band, int32_t maxLines) {
    // Reset before the early return, so a bar that is no longer needed leaves neither button
    // places nor page numbers behind.
    firstPageButton = prevPageButton = nextPageButton = lastPageButton = kelRect();
    shownPage = shownPageCount = 0;
    if (linesPerPage <= 0 || maxLines <= linesPerPage) return;

    const int32_t pages = maxLines / linesPerPage + (maxLines % linesPerPage != 0 ? 1 : 0);
    // A view that does not start on a page boundary counts as the following page.
    const int32_t currentPage = firstLine / linesPerPage + 1 + (firstLine % linesPerPage != 0 ? 1 : 0);
    const kelString pagesText(pages);
    const kelString currentText(currentPage);
    // Both number boxes take the width of the page count, so the buttons behind them keep their
    // places while the user pages.
    const int32_t numberWidth = g->getTextWidth(pagesText) + 20;
    const int32_t y = band.y + 1;
    const int32_t h = band.height - 2;
    const kelString pageLabel(u"Page");
    const kelString ofLabel(u"of");

    const kelRect pageBox(band.x + 10, y, g->getTextWidth(pageLabel) + 20, h);
    const kelRect currentBox(pageBox.x + pageBox.width + 5, y, numberWidth, h);
    const kelRect ofBox(currentBox.x + currentBox.width + 5, y, g->getTextWidth(ofLabel) + 20, h);
    const kelRect countBox(ofBox.x + ofBox.width + 5, y, numberWidth, h);
    const kelString buttonTexts[4] = {u"First Page", u"Prev Page", u"Next Page", u"Last Page"};
    // Same order as buttonTexts; the loops below pair the two arrays by index.
    kelRect* buttons[4] = {&firstPageButton, &prevPageButton, &nextPageButton, &lastPageButton};
    int32_t next = countBox.x + countBox.width + 10;
    for (int k = 0; k < 4; ++k) {
        *buttons[k] = kelRect(next, y, g->getTextWidth(buttonTexts[k]) + 20, h);
        next = buttons[k]->x + buttons[k]->width + 5;
    }

    g->setTextColor(black);
    g->drawText(pageLabel, pageBox, 4, 1, 1);
    g->drawText(currentText, currentBox, 4, 1, 1);
    g->drawText(ofLabel, ofBox, 4, 1, 1);
    g->drawText(pagesText, countBox, 4, 1, 1);
    g->drawRectWithColor(currentBox, numberBoxColor);
    g->drawRectWithColor(countBox, numberBoxColor);
    for (int k = 0; k < 4; ++k)
        drawPlainButton(g, *buttons[k], buttonTexts[k]);
    shownPage = currentPage;
    shownPageCount = pages;
}

// The buttons are tested before the lines because the bounds of a grid column span the full height
// of the control, including the Print button and the paging bar. A click on a spacer or header
// takes the focus and changes nothing else.
void kelMultiGrid::mousePressed(const MouseEvent& event) {
    setFocus(this);
    const int32_t px = event.x;
    const int32_t py = event.y;
    if (printButton.contains(px, py)) {
        print();
        return;
    }
    if (firstPageButton.contains(px, py)) return homeKeyPressed(noKey());
    if (prevPageButton.contains(px, py)) return pageUpKeyPressed(noKey());
    if (nextPageButton.contains(px, py)) return pageDownKeyPressed(noKey());
    if (lastPageButton.contains(px, py)) return endKeyPressed(noKey());

    int32_t gridColumn = -1;
    for (int32_t c = 0; c < getColumnCount() && gridColumn < 0; ++c) {
        if (columns[static_cast<size_t>(c)].bounds.contains(px, py)) gridColumn = c;
    }
    if (gridColumn < 0) return;
    const std::vector<kelMultiGridLine>& lines = columns[static_cast<size_t>(gridColumn)].lines;
    int32_t position = -1;
    // Only lines drawn by the last paint are searched. Those scrolled out of view still hold the
    // bounds of an earlier paint and could match the same point.
    for (int32_t i = std::max(firstLine, 0); i <= lastLine && i < static_cast<int32_t>(lines.size()); ++i) {
        if (lines[static_cast<size_t>(i)].bounds.contains(px, py)) {
            position = i;
            break;
        }
    }
    if (position < 0) return;
    const kelMultiGridLine line = lines[static_cast<size_t>(position)];

    if (line.isTitle != 0) {
        titleButtonPressed(gridColumn, line, event);
        return;
    }
    if (!line.isDataRow()) return;

    // The selection is set before the listener is told, so a listener that asks the grid for it
    // gets the clicked row.
    selectedLine = position;
    selectedColumn = gridColumn;
    if (event.clickCount > 1 && listener != nullptr) {
        // Works on a copy, so the title handed to the listener stays valid even if the listener
        // adds tables to the grid.
        kelMultiGridTable table;
        if (getTableInColumn(gridColumn, line.tableId, table) && table.showEdit != 0)
            listener->commandClicked(getId(), kelString(u"Edit"), table.title, table.id, selectedLine);
    }
    repaint();
}

// Without a listener nothing happens, not even the message below. Add is never tied to a selection
// and reports -1 as its row.
void kelMultiGrid::titleButtonPressed(int32_t gridColumn, const kelMultiGridLine& line,
                                      const MouseEvent& event) {
    kelMultiGridTable table;
    if (listener == nullptr || !getTableInColumn(gridColumn, line.tableId, table)) return;
    if (table.showAdd != 0 && table.addButton.contains(event.x, event.y)) {
        listener->commandClicked(getId(), kelString(u"Add"), table.title, table.id, -1);
        repaint();
        return;
    }
    if (table.showEdit == 0 || !table.editButton.contains(event.x, event.y)) return;
    if (table.editNeedsSelection == 0) {
        listener->commandClicked(getId(), kelString(u"Edit"), table.title, table.id, -1);
        repaint();
        return;
    }
    int32_t first = -1;
    int32_t last = -1;
    // A table without data rows has nothing to edit, and the click ends without a message.
    if (!getColumnRowRange(gridColumn, table.id, first, last)) return;
    if (selectedColumn != gridColumn || selectedLine < first || selectedLine > last) {
        MessageBoxW(nullptr, u"Please select the item you wish to edit", u"Nothing selected", MB_OK);
        return;
    }
    listener->commandClicked(getId(), kelString(u"Edit"), table.title, table.id, selectedLine);
    repaint();
}

// Takes the same path as a single press; the click count in the event is what makes mousePressed
// report Edit for a row.
void kelMultiGrid::mouseDoubleClicked(const MouseEvent& event) {
    mousePressed(event);
}

// Each event moves one line, whatever the size of the delta; a delta of 0 does nothing.
void kelMultiGrid::mouseWheelMoved(const MouseEvent& event) {
    if (event.wheelDelta < 0)
        downKeyPressed(noKey());
    else if (event.wheelDelta > 0)
        upKeyPressed(noKey());
}

void kelMultiGrid::upKeyPressed(const KeyEvent&) {
    if (firstLine <= 0) return;
    --firstLine;
    repaint();
}

void kelMultiGrid::downKeyPressed(const KeyEvent&) {
    // Stops as soon as the last line of the longest grid column is in view, so the content does
    // not scroll further up than needed.
    if (lastLine >= getMaxLineCount() - 1) return;
    ++firstLine;
    repaint();
}

void kelMultiGrid::pageUpKeyPressed(const KeyEvent&) {
    if (firstLine <= 0) return;
    firstLine = std::max(firstLine - linesPerPage, 0);
    repaint();
}

void kelMultiGrid::pageDownKeyPressed(const KeyEvent&) {
    const int32_t maxLines = getMaxLineCount();
    if (lastLine >= maxLines - 1) return;
    // Moves the end of the view first and derives its start. With 45 lines at 20 per page, 0 to 19
    // becomes 20 to 39; the next step is cut at 44 and starts at 25, so the last page is full and
    // repeats some lines.
    lastLine = std::min(lastLine + linesPerPage, maxLines - 1);
    firstLine = std::max(lastLine - linesPerPage + 1, 0);
    repaint();
}

void kelMultiGrid::homeKeyPressed(const KeyEvent&) {
    if (firstLine <= 0) return;
    firstLine = 0;
    repaint();
}

void kelMultiGrid::endKeyPressed(const KeyEvent&) {
    const int32_t maxLines = getMaxLineCount();
    if (lastLine >= maxLines - 1) return;
    lastLine = maxLines - 1;
    // The start is counted back from the last line, so the final page is filled; it is held at 0
    // when fewer lines than a page exist.
    firstLine = std::max(lastLine - linesPerPage + 1, 0);
    repaint();
}
