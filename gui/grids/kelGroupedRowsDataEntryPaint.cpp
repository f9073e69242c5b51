// The grouped-rows entry grid's face and editing: the title, the header band, the labelled rows
// and cells, the current cell and replace mode, keys, wheel and mouse, and a change event after
// every edit. Typed entry is numeric: digits and one decimal point.
#include <algorithm>

#include "gui/grids/kelGroupedRowsDataEntry.h"

#include "gui/controls/kelNumberEntry.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"

namespace {

// Draws the grid and turns keys, wheel and mouse presses into moves and edits of the current cell.
// Painting also measures: it sets the column and row bounds, rowsPerPage and lastRow, and the
// mouse and paging code work from that last painted layout. Moves to another cell go through
// setCurrentCell, which scrolls the view to the row and turns replaceMode on. Edits reach the text
// through editableCurrentCell, change it, repaint, and then report through fireCellChanged.
const kelColor black(0, 0, 0);
const kelColor white(255, 255, 255);
const kelColor currentCellColor(100, 150, 200);
const kelColor replaceBoxColor(0, 0, 255);
const kelColor readOnlyColor(241, 241, 241);
// The entryType whose cells accept typed characters; keyTyped adds nothing in a column of another
// type.
constexpr int32_t numericEntry = 6;
constexpr int32_t indentPerLevel = 20;
constexpr int32_t columnGap = 10;

} // namespace

bool kelGroupedRowsDataEntry::hasValidCurrentCell() const {
    return currentRow >= 0 && currentRow < getRowCount() && currentColumn >= 0 &&
           currentColumn < getColumnCount();
}

// Does not test for a heading row; the callers pass only data rows.
int32_t kelGroupedRowsDataEntry::setCurrentCell(int32_t row, int32_t column) {
    if (editableColumnCount < 1 || row < 0 || row >= getRowCount() || column < 0 ||
        column >= getColumnCount())
        return 0;
    if (columns[static_cast<size_t>(column)].editable == 0) return 0;
    currentRow = row;
    currentColumn = column;
    // Scrolls just far enough to show the row. With rowsPerPage 10 and rows 0 to 9 in view, going
    // to row 12 sets lastRow to 12 and firstRow to 3. A row already in view leaves both alone.
    if (firstRow > row) {
        firstRow = row;
    } else if (lastRow < row) {
        lastRow = std::min(row, getRowCount() - 1);
        firstRow = std::max(lastRow - rowsPerPage + 1, 0);
    }
    replaceMode = 1;
    return 1;
}

void kelGroupedRowsDataEntry::clearCurrentCell() {
    currentRow = -1;
    currentColumn = -1;
}

void kelGroupedRowsDataEntry::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr || paintEnabled == 0) return;
    g->fillThemeBackground(area);
    if (!isShowing() || getWidth() == 0 || getHeight() == 0) return;
    g->fillComponentBackground(area);
    g->setTextColor(kelDrawable::getComponentForegroundColor());

    // Everything but the backgrounds and the outer border is laid out inside a margin of 5.
    const kelRect r(area.x + 5, area.y + 5, area.width - 10, area.height - 10);
    int32_t lineHeight = g->getLineHeight() + 4;
    if (lineHeight <= 0) lineHeight = 18;
    int32_t y = r.y;

    if (!title.isEmpty()) {
        const kelRect titleBand(r.x, y, r.width, lineHeight);
        g->setTextColor(black);
        g->drawText(title, titleBand, 4, 1, 1);
        y = titleBand.getBottom() + 2;
    }

    // The left third of the area stays for the row labels; a width that leaves no room for the
    // columns gives them none, and cells without room are not drawn.
    const int32_t n = getColumnCount();
    int32_t maxTitleLines = 0;
    if (n > 0) {
        // The 10 gives back one gap, as n columns have only n - 1 gaps between them. With r.x 5,
        // r.width 600, the right edge at 605 and 4 columns: 605 + 10 - 40 - (5 + 200) = 370, so
        // each column may take 92. No column gets more than 200, whatever its preferred width.
        const int32_t available =
            std::min((r.getRight() + 10 - columnGap * n - (r.x + r.width / 3)) / n, 200);
        for (kelGroupedRowsDataEntryColumn& column : columns) {
            column.width = std::max(std::min(column.preferredWidth, available), 0);
            maxTitleLines = std::max(maxTitleLines, static_cast<int32_t>(column.titleLines.size()));
        }
    }
    headerBand = kelRect(r.x, y, r.width, maxTitleLines * lineHeight);
    int32_t xEnd = r.getRight();
    // Columns are placed from the right edge leftwards, so spare width falls to the labels. With
    // the edge at 605 and widths of 92, the last column starts at 513 and the one before it at
    // 411. A column of width 0 still uses up a gap.
    for (int32_t j = n - 1; j >= 0; --j) {
        kelGroupedRowsDataEntryColumn& column = columns[static_cast<size_t>(j)];
        column.bounds = kelRect(xEnd - column.width, headerBand.y, column.width, headerBand.height);
        xEnd = column.bounds.x - columnGap;
    }
    g->fillHeaderGradient(headerBand, 0);

    y = headerBand.y + headerBand.height - 1 + 5;
    // Counts whole rows only: 340 of height with lines of 18 gives 18 rows. Paging and
    // setCurrentCell use this number until the next paint.
    rowsPerPage = (r.getBottom() - y) / lineHeight;

    // A view left beyond the rows (the grid was refilled with fewer) starts at the top again.
    if (firstRow < 0 || firstRow >= getRowCount()) firstRow = 0;
    // Starting one before firstRow marks the view as empty, so if not even one row fits,
    // mousePressed finds nothing to hit.
    lastRow = firstRow - 1;
    for (int32_t i = firstRow; i < getRowCount(); ++i) {
        kelGroupedRowsDataEntryRow& row = rows[static_cast<size_t>(i)];
        kelRect bounds(r.x, y, r.width, lineHeight);
        // A row that would be cut off at the bottom is not drawn, and lastRow stays at the last
        // complete one.
        if (bounds.getBottom() > r.getBottom()) break;
        lastRow = i;

        // Titles are drawn along with the first visible row; when no row is drawn, the band stays
        // without text.
        if (n > 0 && i == firstRow) {
            g->setTextColor(kelDrawable::getHeaderTextColor());
            for (const kelGroupedRowsDataEntryColumn& column : columns) {
                kelRect place(column.bounds.x, headerBand.y, column.bounds.width, lineHeight);
                for (const kelString& line : column.titleLines) {
                    if (!line.isEmpty()) g->drawText(line, place, 4, 1, 1);
                    place.y = place.getBottom();
                }
            }
        }

        // Children stand indented; their right edge stays with the others'.
        const int32_t indent = row.level * indentPerLevel;
        bounds.x += indent;
        bounds.width = std::max(bounds.width - indent, 0);
        // Kept for mousePressed. Rows outside the view keep bounds from an earlier paint, which is
        // why the hit test looks only at firstRow to lastRow.
        row.bounds = bounds;
        const kelString label = kelString(u" ") + row.label;
        // A heading fills its whole line and has no cells.
        if (row.isHeading != 0) {
            g->fillRectWithColor(bounds, row.background);
            g->setTextColor(row.textColor);
            g->drawText(label, bounds, 0, 1, 1);
            g->drawRectWithColor(bounds, row.textColor);
            y += lineHeight;
            continue;
        }

        g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 1, 0, 0);
        g->fillRectWithColor(bounds, row.background);
        g->setTextColor(row.textColor);
        g->drawText(label, bounds, 0, 1, 1);
        g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);

        for (int32_t j = 0; j < n; ++j) {
            const kelGroupedRowsDataEntryColumn& column = columns[static_cast<size_t>(j)];
            if (column.width <= 0) continue;
            const kelRect cell(column.bounds.x, bounds.y, column.bounds.width, bounds.height);
            // Painting does not pad rows, so a row with fewer cells than columns shows empty text
            // for the rest.
            const kelString text =
                static_cast<size_t>(j) < row.cells.size() ? row.cells[static_cast<size_t>(j)] : kelString();
            const kelString shown = text + kelString(u" ");
            g->setTextColor(black);
            if (column.editable != 0 && i == currentRow && j == currentColumn) {
                g->fillRectWithColor(cell, currentCellColor);
                g->setTextColor(white);
                if (!text.isEmpty()) {
                    if (replaceMode != 0) {
                        // The box covers just the text, to show what the next key will replace; it
                        // is held to the cell's width so that long text does not paint over the
                        // neighbouring column.
                        const int32_t w = std::min(g->getTextWidth(shown), cell.width);
                        const kelRect box(cell.getRight() - w + 1, cell.y, w, cell.height);
                        g->fillRectWithColor(box, replaceBoxColor);
                        g->drawText(shown, box, 2, 1, 1);
                    } else {
                        g->drawText(shown, cell, 2, 1, 1);
                    }
                }
                g->draw3DButton(cell, 1, kelString(), 0);
            } else if (column.editable != 0) {
                g->fillRectWithColor(cell, white);
                if (!text.isEmpty()) g->drawText(shown, cell, 2, 1, 1);
                g->draw3DButton(cell, 1, kelString(), 0);
            } else {
                g->fillRectWithColor(cell, readOnlyColor);
                if (!text.isEmpty()) g->drawText(shown, cell, 2, 1, 1);
                g->drawGrayBorder(cell, 0);
            }
        }
        y += lineHeight;
    }

    g->setTextColor(kelDrawable::getComponentForegroundColor());
    g->drawRect(headerBand);
    g->drawGrayBorder(area, 0);
}

// A press on an editable cell makes it current. A press on a label, a heading or a read-only cell
// changes only currentRow and leaves currentColumn as it was.
void kelGroupedRowsDataEntry::mousePressed(const MouseEvent& event) {
    if (rows.empty()) return;
    setFocus(this);
    int32_t hit = -1;
    for (int32_t i = std::max(firstRow, 0); i <= lastRow && i < getRowCount() && hit < 0; ++i) {
        if (rows[static_cast<size_t>(i)].bounds.contains(event.x, event.y)) hit = i;
    }
    if (hit < 0) return;

    int32_t column = -1;
    if (rows[static_cast<size_t>(hit)].isHeading == 0) {
        for (int32_t j = 0; j < getColumnCount(); ++j) {
            const kelRect& b = columns[static_cast<size_t>(j)].bounds;
            if (b.width > 0 && event.x >= b.x && event.x <= b.getRight()) {
                if (columns[static_cast<size_t>(j)].editable != 0) column = j;
                // Columns do not overlap, so the search ends at the first one hit, even when it is
                // read-only and column stays -1.
                break;
            }
        }
    }
    // Must come before setCurrentCell, which sets replaceMode again for a newly chosen cell. A
    // press on the cell that is already current skips that call and so ends in append mode.
    replaceMode = 0;
    if (column >= 0) {
        if (hit != currentRow || column != currentColumn) setCurrentCell(hit, column);
        // A click on a cell that shows its zero default selects it, so that typing replaces it.
        if (const kelString* cell = editableCurrentCell(); cell != nullptr && kelNumberEntry::isZeroDefault(*cell))
            replaceMode = 1;
    } else {
        currentRow = hit;
    }
    repaint();
}

void kelGroupedRowsDataEntry::mouseDoubleClicked(const MouseEvent& event) {
    mousePressed(event);
}

// One row per event, whatever the size of wheelDelta. The empty KeyEvent is enough because the up
// and down handlers ignore it.
void kelGroupedRowsDataEntry::mouseWheelMoved(const MouseEvent& event) {
    if (rows.empty()) return;
    if (event.wheelDelta < 0)
        downKeyPressed(KeyEvent());
    else if (event.wheelDelta > 0)
        upKeyPressed(KeyEvent());
}

// The search includes from itself, so callers pass the index next to the current row. An index
// already outside the rows gives -1, and step must not be 0.
int32_t kelGroupedRowsDataEntry::nearestDataRow(int32_t from, int32_t step) const {
    for (int32_t i = from; i >= 0 && i < getRowCount(); i += step) {
        if (rows[static_cast<size_t>(i)].isHeading == 0) return i;
    }
    return -1;
}

void kelGroupedRowsDataEntry::moveCurrentRow(int32_t step) {
    if (rows.empty()) return;
    if (editableColumnCount > 0 && hasValidCurrentCell()) {
        // With data rows at 1 and 3 and a heading at 2, Down from row 1 starts at 2 and lands on
        // 3.
        const int32_t next = nearestDataRow(currentRow + step, step);
        if (next >= 0 && setCurrentCell(next, currentColumn)) {
            repaint();
            return;
        }
    }
    // Reached when there is no valid current cell or no data row further on. The view then scrolls
    // by one line, so a heading above the first data row can still be brought into sight.
    if (step < 0 && firstRow >= 1) {
        --firstRow;
        repaint();
    } else if (step > 0 && lastRow < getRowCount() - 1) {
        ++firstRow;
        repaint();
    }
}

void kelGroupedRowsDataEntry::upKeyPressed(const KeyEvent&) {
    moveCurrentRow(-1);
}

void kelGroupedRowsDataEntry::downKeyPressed(const KeyEvent&) {
    moveCurrentRow(1);
}

void kelGroupedRowsDataEntry::pageUpKeyPressed(const KeyEvent&) {
    if (rows.empty() || firstRow < 1) return;
    // With firstRow 15 and 10 rows per page the view goes to 5, and the next press to 0.
    firstRow = std::max(firstRow - rowsPerPage, 0);
    // The current cell may now be out of view, so it is dropped; typing does nothing and Up and
    // Down only scroll until a cell is chosen again.
    clearCurrentCell();
    repaint();
}

void kelGroupedRowsDataEntry::pageDownKeyPressed(const KeyEvent&) {
    const int32_t count = getRowCount();
    if (rows.empty() || lastRow >= count - 1) return;
    // The last page stays full: with 25 rows and 10 per page, rows 0 to 9 are followed by 10 to 19
    // and then by 15 to 24.
    lastRow = std::min(lastRow + rowsPerPage, count - 1);
    firstRow = std::max(lastRow - rowsPerPage + 1, 0);
    clearCurrentCell();
    repaint();
}

void kelGroupedRowsDataEntry::homeKeyPressed(const KeyEvent&) {
    if (rows.empty() || firstRow < 1) return;
    firstRow = 0;
    clearCurrentCell();
    repaint();
}

void kelGroupedRowsDataEntry::endKeyPressed(const KeyEvent&) {
    const int32_t count = getRowCount();
    if (rows.empty() || lastRow >= count - 1) return;
    lastRow = count - 1;
    firstRow = std::max(count - rowsPerPage, 0);
    clearCurrentCell();
    repaint();
}

// Moves nowhere: it only leaves replace mode, so the next character is added to the existing text.
// Right and Escape do the same through this method.
void kelGroupedRowsDataEntry::leftKeyPressed(const KeyEvent&) {
    if (rows.empty() || replaceMode == 0) return;
    replaceMode = 0;
    repaint();
}

void kelGroupedRowsDataEntry::rightKeyPressed(const KeyEvent& event) {
    leftKeyPressed(event);
}

void kelGroupedRowsDataEntry::escapeKeyPressed(const KeyEvent& event) {
    leftKeyPressed(event);
}

// Moves to the next editable cell, or the previous one with Shift, crossing into neighbouring rows
// and passing over headings. Returns 1 when the cell moved, and 0 when there is nowhere to go or
// no valid current cell.
int32_t kelGroupedRowsDataEntry::tabKeyPressed(const KeyEvent& event) {
    if (editableColumnCount < 1 || columns.empty() || rows.empty()) return 0;
    int32_t firstEditable = -1;
    int32_t lastEditable = -1;
    for (int32_t j = 0; j < getColumnCount(); ++j) {
        if (columns[static_cast<size_t>(j)].editable == 0) continue;
        // lastEditable is filled from the second editable column on, so with just one it stays -1
        // and Tab is not taken.
        if (firstEditable < 0)
            firstEditable = j;
        else
            lastEditable = j;
    }
    if (firstEditable < 0 || lastEditable < 0) return 0;
    if (!hasValidCurrentCell()) return 0;

    const int32_t step = event.shiftDown != 0 ? -1 : 1;
    int32_t row = currentRow;
    int32_t column = currentColumn + step;
    while (row >= 0 && row < getRowCount()) {
        if (rows[static_cast<size_t>(row)].isHeading == 0) {
            for (; column >= firstEditable && column <= lastEditable; column += step) {
                if (columns[static_cast<size_t>(column)].editable != 0 && setCurrentCell(row, column)) {
                    repaint();
                    return 1;
                }
            }
        }
        row += step;
        // Enters the new row from the side the move comes from. With editable columns 1 and 3, Tab
        // from row 4, column 3 goes to row 5, column 1; Shift+Tab from row 4, column 1 goes to row
        // 3, column 3.
        column = step > 0 ? firstEditable : lastEditable;
    }
    return 0;
}

// The one gate for editing: a null result means the key or press has no cell to work on. The
// pointer goes into the row's cells and must not be kept once rows or cells change.
kelString* kelGroupedRowsDataEntry::editableCurrentCell() {
    if (editableColumnCount < 1 || columns.empty() || rows.empty() || !hasValidCurrentCell()) return nullptr;
    kelGroupedRowsDataEntryRow& row = rows[static_cast<size_t>(currentRow)];
    // The padding has to happen before the address is taken, since adding cells can move them in
    // memory.
    if (row.isHeading != 0 || !ensureCells(row)) return nullptr;
    return &row.cells[static_cast<size_t>(currentColumn)];
}

// Needs a valid current cell, as both indexes are used unchecked. The row is reported by its id,
// which stays the same when rows are inserted, while the column is given by both name and index.
void kelGroupedRowsDataEntry::fireCellChanged() {
    ChangeEvent change;
    change.setCommandId(getId());
    change.setSourceId(getId());
    change.firstText = columns[static_cast<size_t>(currentColumn)].name;
    change.rowValue = rows[static_cast<size_t>(currentRow)].id;
    change.columnValue = currentColumn;
    fireDataChangeEvent(change);
}

void kelGroupedRowsDataEntry::keyTyped(const KeyEvent& event) {
    kelString* cell = editableCurrentCell();
    if (cell == nullptr) return;
    const char16_t c = event.character;
    // Ctrl+A selects the cell's text: the next key replaces it.
    if (event.ctrlDown != 0) {
        if ((c == u'A' || c == u'a') && !cell->isEmpty()) {
            replaceMode = 1;
            repaint();
        }
        return;
    }
    bool added = false;
    if (columns[static_cast<size_t>(currentColumn)].entryType == numericEntry) {
        // In replace mode the character is judged as if the cell were empty, because the old text
        // is about to go. With "12.5" in the cell, typing 7 gives "7" in replace mode and "12.57"
        // otherwise.
        const kelString kept = replaceMode != 0 ? kelString() : *cell;
        const kelNumberEntry::Refusal refusal =
            kelNumberEntry::check(kept, kept.length(), c, kelNumberEntry::Rules{.decimalPlaces = -1});
        kelNumberEntry::tell(*this, refusal, kelNumberEntry::Rules{.decimalPlaces = -1});
        if (refusal == kelNumberEntry::Refusal::None) {
            // The old text is cleared only once the character is accepted, so a refused key leaves
            // both the text and replace mode alone.
            if (replaceMode != 0) {
                *cell = kelString();
                replaceMode = 0;
            }
            cell->append(c);
            added = true;
        }
    }
    repaint();
    // Fired last and only for an accepted character; cell is not used after it, so the handler
    // runs with the new text already in place.
    if (added) fireCellChanged();
}

// Removes the whole text in replace mode, otherwise the last character: "125" becomes "12". An
// empty cell causes no event and keeps its mode.
void kelGroupedRowsDataEntry::backspaceKeyPressed(const KeyEvent&) {
    kelString* cell = editableCurrentCell();
    if (cell == nullptr || cell->isEmpty()) return;
    if (replaceMode != 0) {
        *cell = kelString();
        replaceMode = 0;
    } else {
        *cell = cell->left(cell->length() - 1);
    }
    repaint();
    fireCellChanged();
}

// Works only in replace mode, where it empties the cell. While appending there is no caret
// position to delete at, so the key does nothing.
void kelGroupedRowsDataEntry::deleteKeyPressed(const KeyEvent&) {
    kelString* cell = editableCurrentCell();
    if (cell == nullptr || cell->isEmpty() || replaceMode == 0) return;
    *cell = kelString();
    replaceMode = 0;
    repaint();
    fireCellChanged();
}
