// The table's mouse: cell selection and in-place editing by a second click, column resizing by
// dragging a header edge, sorting by a header double click, button-column clicks to the listener,
// row double clicks to the mouse handler, the wheel, the cell menu, the table menu and the label menu
// on titles. Everything works on the rectangles the last paint left in the table.
#include <algorithm>

#include "core/kelUtilities.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/controls/kelLabelTextMenu.h"
#include "gui/grids/kelRowExport.h"
#include "gui/grids/kelTable.h"

#include "gui/controls/kelNumberEntry.h"
#include "gui/platform/kelWindow.h"

namespace {

constexpr int32_t cursorArrow = 1;
constexpr int32_t cursorResize = 8;
constexpr int32_t lookupButtonWidth = 24;
constexpr int32_t dateButtonWidth = 21;

} // namespace

int64_t kelTable::rowAt(int32_t py) const {
    for (size_t k = 0; k < rowRects.size(); ++k) {
        const kelRect& r = rowRects[k];
        if (py >= r.y && py <= r.y + r.height - 1) return firstVisibleRow + static_cast<int64_t>(k);
    }
    return -1;
}

int32_t kelTable::columnAt(int32_t px) const {
    for (int32_t c = firstColumn; c <= lastColumn && c < getColumnCount(); ++c) {
        const kelRect& h = columns[static_cast<size_t>(c)].headerRect;
        if (px >= h.x && px <= h.getRight()) return c;
    }
    return -1;
}

kelString kelTable::currentCellText() {
    kelString value;
    const ListBaseColumn* column = currentColumnRecord();
    if (column) getCellValue(currentRow, column->name, value);
    return value;
}

int32_t kelTable::storeCurrentCell(const kelString& newText) {
    const ListBaseColumn* column = currentColumnRecord();
    if (!column) return 0;
    const kelString name = column->name;
    const kelString old = currentCellText();
    if (!setCellValue(currentRow, name, newText)) return 0;
    fireCellChanged(currentRow, currentColumn, old, newText);
    return 1;
}

void kelTable::toggleCheck() {
    const ListBaseColumn* column = currentColumnRecord();
    if (!column) return;
    const kelString value = currentCellText();
    storeCurrentCell(value.equalsIgnoreCase(column->checkedText) ? column->uncheckedText
                                                                 : column->checkedText);
}

void kelTable::takeChoice(int32_t choice) {
    const ListBaseColumn* column = currentColumnRecord();
    if (!column || choice < 0 || choice >= static_cast<int32_t>(column->choices.size())) return;
    storeCurrentCell(column->choices[static_cast<size_t>(choice)].name);
}

void kelTable::runDateDialog() {
    kelString date;
    int32_t day = 0, month = 0, year = 0;
    if (askDate(this, date, day, month, year, kelString()) == 1) storeCurrentCell(date);
}

void kelTable::showTableMenu(const MouseEvent& event) {
    kelContextMenu menu;
    menu.addItem(kelString(u"Export to Excel"), exportToExcelCommand);
    menu.addItem(kelString(u"Export to Text (Pipe Delimited Text File)"), exportToTextCommand);
    menu.addItem(kelString(u"Print"), printCommand);
    switch (menu.show(event.screenX, event.screenY, getWindow())) {
    case exportToExcelCommand:
        exportToExcel();
        break;
    case exportToTextCommand:
        exportToPipeText();
        break;
    case printCommand:
        print(0, 0);
        break;
    default:
        break;
    }
}

void kelTable::mousePressed(const MouseEvent& e) {
    setFocus(this);
    // What the user does next works on every row (the scroll bar's parts act on the release): the
    // count that the first paint left for later is taken now, if it has not come yet.
    readRowCount();
    if (!hasRowsAndColumns()) return;

    if (choiceListOpen) {
        if (choiceUpRect.contains(e.x, e.y)) {
            if (canScrollChoicesUp) upKeyPressed(KeyEvent());
            return;
        }
        if (choiceDownRect.contains(e.x, e.y)) {
            if (canScrollChoicesDown) downKeyPressed(KeyEvent());
            return;
        }
        const kelRect strip(choiceUpRect.x, choiceUpRect.y, choiceUpRect.width,
                            choiceDownRect.getBottom() - choiceUpRect.y + 1);
        if (strip.contains(e.x, e.y)) return;
    }

    if (menuButtonRect.contains(e.x, e.y)) {
        showTableMenu(e);
        return;
    }

    const int32_t listWasOpen = choiceListOpen;
    if (choiceListOpen) {
        for (const ShownChoice& shown : shownChoices) {
            if (!shown.rect.contains(e.x, e.y)) continue;
            choiceListOpen = 0;
            highlightedChoice = shown.index;
            takeChoice(shown.index);
            repaint();
            return;
        }
        choiceListOpen = 0;
        repaint();
    }

    if (headerRect.contains(e.x, e.y)) {
        for (int32_t c = firstColumn; c <= lastColumn; ++c) {
            const int32_t edge = columns[static_cast<size_t>(c)].headerRect.getRight();
            if (e.x >= edge - 3 && e.x <= edge + 3) {
                resizeInProgress = 1;
                resizedColumn = c;
                resizeX = e.x;
                setCursor(cursorResize);
                repaint();
                break;
            }
        }
    }

    const int64_t row = rowAt(e.y);
    if (row < 0 || !isValidRow(row)) return;
    if (rowNumberRect.contains(e.x, e.y) && e.x < bodyRect.x) {
        setCurrentCell(row, currentColumn);
        repaint();
        return;
    }
    const int32_t c = columnAt(e.x);
    if (c < 0) return;
    const ListBaseColumn& column = columns[static_cast<size_t>(c)];
    const kelRect& h = column.headerRect;

    if (column.type == ListBaseColumn::typeButton) {
        setCurrentCell(row, currentColumn);
        repaint();
        if (listener) listener->buttonColumnClicked(this, row, column.name);
        return;
    }

    if (row == currentRow && c == currentColumn) {
        currentCellEditable = column.editable;
        // A number cell that shows its zero default is selected by the click: typing replaces it.
        cellTextSelected = column.editable && column.type == ListBaseColumn::typeDecimal &&
                                   kelNumberEntry::isZeroDefault(currentCellText())
                               ? 1
                               : 0;
        if (column.editable) {
            if (column.type == ListBaseColumn::typeLookup && e.x >= h.x + h.width - lookupButtonWidth) {
                choiceListOpen = listWasOpen ? 0 : 1;
            } else if (column.type == ListBaseColumn::typeCheck) {
                toggleCheck();
            }
        } else if (column.type == ListBaseColumn::typeDate && column.datePicker &&
                   e.x >= h.x + h.width - dateButtonWidth) {
            runDateDialog();
        }
    } else {
        setCurrentCell(row, c);
        if (column.editable && column.type == ListBaseColumn::typeLookup &&
            e.x >= h.x + h.width - lookupButtonWidth) {
            choiceListOpen = 1;
        } else if (column.type == ListBaseColumn::typeDate && column.datePicker &&
                   e.x >= h.x + h.width - dateButtonWidth) {
            runDateDialog();
        }
    }
    repaint();
}

void kelTable::mouseMoved(const MouseEvent& e) {
    if (!hasRowsAndColumns()) return;
    if (!resizeInProgress) {
        bool overEdge = false;
        if (headerRect.contains(e.x, e.y)) {
            for (int32_t c = firstColumn; c <= lastColumn; ++c) {
                const int32_t edge = columns[static_cast<size_t>(c)].headerRect.getRight();
                if (e.x >= edge - 3 && e.x <= edge + 3) overEdge = true;
            }
        }
        setCursor(overEdge ? cursorResize : cursorArrow);
        return;
    }
    if (resizedColumn < firstColumn || resizedColumn > lastColumn) return;
    const int32_t columnX = columns[static_cast<size_t>(resizedColumn)].headerRect.x;
    const int32_t old = resizeX;
    if (e.x < x + width - 1) resizeX = std::max(columnX + 5, e.x);
    setCursor(cursorResize);
    if (resizeX != old) repaint();
}

void kelTable::mouseReleased(const MouseEvent& e) {
    if (!hasRowsAndColumns() || !resizeInProgress) return;
    endResize(e.x);
}

void kelTable::endResize(int32_t releaseX) {
    const int32_t c = resizedColumn;
    if (c >= firstColumn && c <= lastColumn && columns[static_cast<size_t>(c)].pixelWidth > 0) {
        ListBaseColumn& dragged = columns[static_cast<size_t>(c)];
        const int32_t columnX = dragged.headerRect.x;
        if (resizeX < columnX + 10) {
            resizeX = columnX + 10;
        } else if (releaseX < x + width - 1) {
            resizeX = std::max(columnX + 10, releaseX);
        }
        const int32_t rightEdge = dragged.headerRect.getRight();
        int32_t from = 0, to = -1, delta = 0;
        if (c != lastColumn) {
            delta = (rightEdge + 1 - resizeX) / (lastColumn - c);
            from = c + 1;
            to = lastColumn;
        } else if (c != firstColumn) {
            delta = (rightEdge + 1 - resizeX) / (c - firstColumn);
            from = firstColumn;
            to = c - 1;
        }
        if (delta != 0) {
            for (int32_t i = from; i <= to; ++i)
                columns[static_cast<size_t>(i)].pixelWidth += delta;
            dragged.pixelWidth = resizeX - columnX + 1;
            for (int32_t i = firstColumn; i <= lastColumn; ++i) {
                columns[static_cast<size_t>(i)].relativeWidth = columns[static_cast<size_t>(i)].pixelWidth;
            }
        }
    }
    resizeInProgress = 0;
    setCursor(cursorArrow);
    repaint();
}

void kelTable::mouseDoubleClicked(const MouseEvent& e) {
    if (headerRect.contains(e.x, e.y)) {
        const int32_t c = columnAt(e.x);
        if (c < 0) return;
        const kelString name = columns[static_cast<size_t>(c)].name;
        const int32_t ascending = name.equalsIgnoreCase(sortColumn) ? (sortDirection == u'D' ? 1 : 0) : 1;
        sortByColumn(name, ascending, 0);
        return;
    }
    mousePressed(e);
    if (e.clickCount < 2 || !dataRect.contains(e.x, e.y)) return;
    const int64_t row = rowAt(e.y);
    if (row < 0 || !isValidRow(row)) return;
    MouseEvent doubleClick = e;
    doubleClick.clickCount = 2;
    doubleClick.setCommandId(getId());
    doubleClick.setSourceId(getId());
    fireMouseEvent(doubleClick);
}

void kelTable::rightMousePressed(const MouseEvent& e) {
    kelPoint screen(e.screenX, e.screenY);
    if (headerRect.contains(e.x, e.y)) {
        const int32_t c = columnAt(e.x);
        if (c >= 0 && showLabelTextMenu(this, screen, columns[static_cast<size_t>(c)].title, 1)) repaint();
        return;
    }
    if (e.y <= headerRect.y && !title.isEmpty()) {
        if (showLabelTextMenu(this, screen, title, 1)) repaint();
        return;
    }
    mousePressed(e);
    if (isValidRow(currentRow) && currentColumn >= 0 && currentColumn < getColumnCount())
        showCellMenu(e.x, e.y);
}

int32_t kelTable::showCellMenu(int32_t px, int32_t py) {
    const int32_t c = columnAt(px);
    if (c < 0) return 0;
    int64_t row = -1;
    for (size_t k = 0; k < rowRects.size(); ++k) {
        if (rowRects[k].contains(px, py)) row = firstVisibleRow + static_cast<int64_t>(k);
    }
    kelString value;
    if (row < 0 || !getCellValue(row, columns[static_cast<size_t>(c)].name, value)) return 0;
    const kelString name = columns[static_cast<size_t>(c)].name;
    if (columns[static_cast<size_t>(c)].type == kelRowExport::hiddenTextType)
        value = kelRowExport::maskedText(value);

    kelContextMenu menu;
    menu.addItem(kelString(u"Show full cell value"), showFullValueCommand);
    menu.addSeparator();
    menu.addItem(kelString(u"Copy"), copyCommand);
    menu.addItem(kelString(u"Paste"), pasteCommand);
    kelPoint point(px, py);
    kelWindow* window = getWindow();
    if (window) window->clientToScreen(point);
    switch (menu.show(point.x, point.y, window)) {
    case showFullValueCommand:
        showError(value, kelString(u"Full Cell Value"));
        break;
    case copyCommand:
        copyToClipboard(value);
        break;
    case pasteCommand: {
        kelString pasted;
        if (pasteFromClipboard(pasted) && setCellValue(row, name, pasted)) repaint();
        break;
    }
    default:
        break;
    }
    return 1;
}

void kelTable::mouseWheelMoved(const MouseEvent& e) {
    const int32_t total = e.wheelDelta + wheelRemainder;
    const int32_t steps = total / 120;
    wheelRemainder = total % 120;
    if (choiceListOpen && choiceListRect.contains(e.x, e.y)) {
        const int32_t count = choiceCount();
        if (steps >= 0) {
            firstShownChoice = std::max(firstShownChoice - steps, 0);
        } else {
            const int32_t span = lastShownChoice - firstShownChoice;
            lastShownChoice = std::min(lastShownChoice - steps, count - 1);
            firstShownChoice = std::max(lastShownChoice - span, 0);
        }
        repaint();
        return;
    }
    setPaintEnabled(0);
    for (int32_t i = 0; i < -steps; ++i)
        downKeyPressed(KeyEvent());
    for (int32_t i = 0; i < steps; ++i)
        upKeyPressed(KeyEvent());
    setPaintEnabled(1);
}
