// The grid's answers to the mouse and the keys: selecting cells, the caption and paging buttons,
// sorting by a header, the time dialog and lookup list of editable cells, moving through rows and
// pages, the caret and in-place editing of memory and cache grids. Every selection the user makes is
// reported by a SelectionEvent, every cell the user changes by a ChangeEvent.
#include <algorithm>

#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/controls/kelNumberEntry.h"
#include "gui/grids/kelGrid.h"

namespace {

KeyEvent withCtrl() {
    KeyEvent event;
    event.ctrlDown = 1;
    return event;
}

bool isDigitChar(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

// ---- Events and selection.

void kelGrid::fireSelection() {
    SelectionEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    event.selectionValues[0] = selectedRow;
    fireSelectionEvent(event);
}

void kelGrid::fireAction(const kelString& command, const kelString& second) {
    ActionEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    event.commandText = command;
    event.commandSecondText = second;
    fireActionEvent(event);
}

const kelGridCellRect* kelGrid::hitCell(int32_t px, int32_t py, bool edgesIncluded) {
    const int32_t lastColumn = lastVisibleColumn >= 0 ? lastVisibleColumn : getVisibleColumnCount() - 1;
    for (const kelGridCellRect& cell : cellHitList) {
        const kelRect& r = cell.bounds;
        const bool inside = edgesIncluded ? r.contains(px, py)
                                          : px > r.x && px < r.getRight() && py > r.y && py < r.getBottom();
        if (!inside) continue;
        if (!isValidRow(cell.row) || cell.column < 0 || cell.column > lastColumn) return nullptr;
        return &cell;
    }
    return nullptr;
}

void kelGrid::selectCell(int64_t row, int32_t column, bool release) {
    const bool changed = row != selectedRow || column != selectedColumn;
    // The release of the click that selected the cell keeps what the press set up: the whole text
    // stays selected, so the first character typed replaces it.
    if (release && !changed) {
        repaint();
        fireSelection();
        return;
    }
    wholeTextSelected = 0;
    selectedRow = row;
    selectedColumn = column;
    caretPosition = 0;
    // A cell that shows its zero default is selected by a click on it again: typing replaces it.
    if (changed || zeroDefaultCell()) recomputeWholeTextSelected();
    repaint();
    fireSelection();
}

bool kelGrid::zeroDefaultCell() {
    if (selectedRow < 0 || selectedColumn < 0 || selectedColumn >= getColumnCount()) return false;
    kelString text;
    getCellValue(selectedRow, columns[static_cast<size_t>(selectedColumn)].name, text);
    return kelNumberEntry::isZeroDefault(text);
}

void kelGrid::selectionMoved(int64_t previousRow, int32_t previousColumn, bool alwaysNotify) {
    caretPosition = 0;
    const bool changed = previousRow != selectedRow || previousColumn != selectedColumn;
    if (changed) recomputeWholeTextSelected();
    repaint();
    if (changed || alwaysNotify) fireSelection();
}

bool kelGrid::isEditableCell() {
    return isEnabled() && storeRowCount() > 0 && storeIsEditable() && isValidRow(selectedRow) &&
           selectedColumn >= 0 && selectedColumn < getColumnCount() && columns[selectedColumn].editable;
}

void kelGrid::userEdit(const kelString& oldText, const kelString& newText) {
    if (oldText.compareTo(newText) == 0) return;
    const kelGridColumn& column = columns[selectedColumn];
    if (!setSelectedCellValue(column.name, newText)) return;
    modified = 1;
    repaint();
    ChangeEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    event.rowValue = selectedRow;
    event.columnValue = selectedColumn;
    event.oldText = oldText;
    event.newText = newText;
    fireDataChangeEvent(event);
}

// ---- Mouse.

void kelGrid::mousePressed(const MouseEvent& event) {
    setFocus(this);
    tracking = 1;
    pointer = kelPoint(event.x, event.y);
    if (isEnabled() && showAddButton && addButtonRect.contains(event.x, event.y)) {
        fireAction(kelString(u"ADDROW"), kelString(u"ADDROW"));
        return;
    }
    if (storeRowCount() <= 0) return;
    if (firstPageRect.contains(event.x, event.y)) return homeKeyPressed(withCtrl());
    if (prevPageRect.contains(event.x, event.y)) return pageUpKeyPressed(KeyEvent());
    if (nextPageRect.contains(event.x, event.y)) return pageDownKeyPressed(KeyEvent());
    if (lastPageRect.contains(event.x, event.y)) return endKeyPressed(withCtrl());
    if (isEnabled()) {
        if (showDeleteButton && deleteButtonRect.contains(event.x, event.y)) {
            return fireAction(kelString(u"DELETEROW"), kelString(u"DELETEROW"));
        }
        if (showEditButton && editButtonRect.contains(event.x, event.y)) {
            return fireAction(kelString(u"EDITROW"), kelString(u"EDITROW"));
        }
    }
    const kelGridCellRect* hit = hitCell(event.x, event.y, true);
    if (!hit) return;
    selectCell(hit->row, hit->column);
    if (!isEnabled() || !columns[selectedColumn].editable) return;
    if (columns[selectedColumn].type == kelGridColumn::typeTime) {
        pickTime();
    } else if (columns[selectedColumn].type == kelGridColumn::typeLookup &&
               columns[selectedColumn].dropButton.contains(event.x, event.y)) {
        pickLookup(event);
    }
}

void kelGrid::pickTime() {
    const kelGridColumn& column = columns[selectedColumn];
    kelString old;
    getSelectedCellValue(column.name, old);
    kelString time = old;
    if (askTime(this, column.title, time, column.title) == 1) userEdit(old, time);
}

void kelGrid::pickLookup(const MouseEvent& event) {
    const kelGridColumn& column = columns[selectedColumn];
    kelString old;
    getSelectedCellValue(column.name, old);
    kelContextMenu menu;
    const std::vector<kelProperty> pairs = column.allLookupPairs();
    for (size_t i = 0; i < pairs.size(); ++i) {
        menu.addItem(pairs[i].value, static_cast<int32_t>(i + 1));
    }
    const int32_t chosen = menu.show(event.screenX, event.screenY, getWindow());
    if (chosen < 1 || static_cast<size_t>(chosen) > pairs.size()) return;
    const kelString key = pairs[static_cast<size_t>(chosen - 1)].name;
    if (!key.equalsIgnoreCase(old)) userEdit(old, key);
}

void kelGrid::mouseReleased(const MouseEvent& event) {
    tracking = 0;
    if (storeRowCount() > 0 && isEnabled()) {
        if (const kelGridCellRect* hit = hitCell(event.x, event.y, true)) {
            selectCell(hit->row, hit->column, true);
            const kelGridColumn& column = columns[selectedColumn];
            if (column.type == kelGridColumn::typeButton) fireAction(column.name, column.title);
        }
    }
    repaint();
}

void kelGrid::mouseMoved(const MouseEvent& event) {
    if (tracking) pointer = kelPoint(event.x, event.y);
}

void kelGrid::mouseDoubleClicked(const MouseEvent& event) {
    if (storeRowCount() <= 0) return;
    setFocus(this);
    for (const kelRect* paging : {&firstPageRect, &prevPageRect, &nextPageRect, &lastPageRect}) {
        if (paging->contains(event.x, event.y)) return mousePressed(event);
    }
    if (headerRect.contains(event.x, event.y)) {
        for (int32_t c = 0; c < getVisibleColumnCount(); ++c) {
            const kelGridColumn& column = columns[c];
            if (event.x < column.x || event.x > column.x + column.pixelWidth - 1) continue;
            for (const kelString& sortable : sortableColumns) {
                if (!sortable.equalsIgnoreCase(column.name)) continue;
                if (sortByColumn(column.name)) repaint();
                return;
            }
            return;
        }
        return;
    }
    const kelGridCellRect* hit = hitCell(event.x, event.y, false);
    if (!hit) return;
    selectCell(hit->row, hit->column);
    MouseEvent doubleClick = event;
    doubleClick.clickCount = 2;
    doubleClick.setCommandId(getId());
    doubleClick.setSourceId(getId());
    fireMouseEvent(doubleClick);
}

void kelGrid::mouseWheelMoved(const MouseEvent& event) {
    if (storeRowCount() <= 0) return;
    if (event.wheelDelta < 0) downKeyPressed(KeyEvent());
    if (event.wheelDelta > 0) upKeyPressed(KeyEvent());
}

// ---- Rows and pages.

void kelGrid::upKeyPressed(const KeyEvent&) {
    wholeTextSelected = 0;
    if (storeRowCount() <= 0 || selectedRow <= 0) return;
    const int64_t previous = selectedRow;
    selectedRow -= 1;
    if (selectedRow < topRow) topRow = selectedRow;
    selectionMoved(previous, selectedColumn);
}

void kelGrid::downKeyPressed(const KeyEvent&) {
    wholeTextSelected = 0;
    const int64_t count = storeRowCount();
    if (count <= 0 || selectedRow >= count - 1) return;
    const int64_t previous = selectedRow;
    selectedRow = selectedRow < 0 ? 0 : selectedRow + 1;
    if (lastPaintedRow >= 0 && selectedRow > lastPaintedRow) topRow += 1;
    selectionMoved(previous, selectedColumn);
}

void kelGrid::pageUpKeyPressed(const KeyEvent&) {
    wholeTextSelected = 0;
    if (storeRowCount() <= 0) return;
    const int64_t previous = selectedRow;
    if (selectedRow <= topRow) {
        if (topRow == 0) return;
        topRow = std::max<int64_t>(0, topRow - rowsPerPage);
    }
    selectedRow = topRow;
    selectionMoved(previous, selectedColumn);
}

void kelGrid::pageDownKeyPressed(const KeyEvent&) {
    wholeTextSelected = 0;
    const int64_t count = storeRowCount();
    if (count <= 0 || rowsPerPage <= 0) return;
    const int64_t previous = selectedRow;
    if (selectedRow >= lastPaintedRow) {
        if (lastPaintedRow >= count - 1) return;
        const int64_t newLast = std::min(lastPaintedRow + rowsPerPage, count - 1);
        topRow = std::max<int64_t>(0, newLast - rowsPerPage + 1);
        lastPaintedRow = newLast;
    }
    selectedRow = lastPaintedRow;
    selectionMoved(previous, selectedColumn);
}

void kelGrid::ctrlHome() {
    if (selectedRow == 0) return;
    const int64_t previous = selectedRow;
    topRow = 0;
    selectedRow = 0;
    selectionMoved(previous, selectedColumn);
}

void kelGrid::ctrlEnd() {
    const int64_t count = storeRowCount();
    const int64_t previous = selectedRow;
    if (count - 1 > lastPaintedRow) {
        topRow = std::max<int64_t>(0, count - rowsPerPage);
        selectedRow = count - 1;
        selectionMoved(previous, selectedColumn);
        return;
    }
    selectedRow = lastPaintedRow;
    selectionMoved(previous, selectedColumn, true);
}

int32_t kelGrid::tabKeyPressed(const KeyEvent& event) {
    wholeTextSelected = 0;
    const int64_t count = storeRowCount();
    if (count <= 0) return 0;
    const int32_t lastColumn = lastVisibleColumn >= 0 ? lastVisibleColumn : getVisibleColumnCount() - 1;
    std::vector<int32_t> editable;
    for (int32_t c = 0; c <= lastColumn; ++c) {
        if (columns[c].editable) editable.push_back(c);
    }
    if (editable.empty()) return 0;
    int64_t row = selectedRow < 0 ? 0 : selectedRow;
    int32_t column = selectedRow < 0 ? -1 : selectedColumn;
    if (!event.shiftDown) {
        auto next = std::upper_bound(editable.begin(), editable.end(), column);
        if (next != editable.end()) {
            column = *next;
        } else if (row < count - 1) {
            row += 1;
            column = editable.front();
        } else {
            return 0;
        }
    } else {
        auto previous = std::lower_bound(editable.begin(), editable.end(), column);
        if (column >= 0 && previous != editable.begin()) {
            column = *(previous - 1);
        } else if (row > 0) {
            row -= 1;
            column = editable.back();
        } else {
            return 0;
        }
    }
    const int64_t previousRow = selectedRow;
    selectedRow = row;
    selectedColumn = column;
    caretPosition = 0;
    recomputeWholeTextSelected();
    if (row < topRow) topRow = row;
    repaint();
    if (row != previousRow) fireSelection();
    return 1;
}

// ---- The caret.

bool kelGrid::caretKeyAllowed(kelString& text) {
    const int32_t lastColumn = lastVisibleColumn >= 0 ? lastVisibleColumn : getVisibleColumnCount() - 1;
    if (!isValidRow(selectedRow) || selectedColumn < 0 || selectedColumn > lastColumn) return false;
    getCellValue(selectedRow, columns[selectedColumn].name, text);
    caretPosition = std::clamp(caretPosition, 0, text.length());
    return true;
}

void kelGrid::leftKeyPressed(const KeyEvent&) {
    kelString text;
    if (!caretKeyAllowed(text)) return;
    wholeTextSelected = 0;
    if (caretPosition > 0) caretPosition -= 1;
    repaint();
}

void kelGrid::rightKeyPressed(const KeyEvent&) {
    kelString text;
    if (!caretKeyAllowed(text)) return;
    wholeTextSelected = 0;
    if (caretPosition < text.length()) caretPosition += 1;
    repaint();
}

void kelGrid::homeKeyPressed(const KeyEvent& event) {
    if (event.ctrlDown) {
        wholeTextSelected = 0;
        if (storeRowCount() > 0) ctrlHome();
        return;
    }
    kelString text;
    if (!caretKeyAllowed(text) || !storeIsEditable() || !columns[selectedColumn].editable) return;
    wholeTextSelected = 0;
    caretPosition = 0;
    repaint();
}

void kelGrid::endKeyPressed(const KeyEvent& event) {
    if (event.ctrlDown) {
        wholeTextSelected = 0;
        if (storeRowCount() > 0) ctrlEnd();
        return;
    }
    kelString text;
    if (!caretKeyAllowed(text) || !storeIsEditable() || !columns[selectedColumn].editable) return;
    wholeTextSelected = 0;
    caretPosition = text.length();
    repaint();
}

// ---- Editing.

void kelGrid::backspaceKeyPressed(const KeyEvent&) {
    deleteAtCaret(true);
}

void kelGrid::deleteKeyPressed(const KeyEvent&) {
    deleteAtCaret(false);
}

void kelGrid::deleteAtCaret(bool beforeCaret) {
    if (!isEditableCell()) return;
    kelString text;
    getCellValue(selectedRow, columns[selectedColumn].name, text);
    const kelString old = text;
    caretPosition = std::clamp(caretPosition, 0, text.length());
    if (wholeTextSelected) {
        text = kelString();
        caretPosition = 0;
    } else if (beforeCaret && caretPosition > 0 && !text.isEmpty()) {
        text.deleteCharAt(caretPosition - 1);
        caretPosition -= 1;
    } else if (!beforeCaret && caretPosition < text.length()) {
        text.deleteCharAt(caretPosition);
    }
    wholeTextSelected = 0;
    userEdit(old, text);
    repaint();
}

void kelGrid::keyTyped(const KeyEvent& event) {
    // A character typed with Ctrl held is a shortcut, never text; Ctrl+A selects the cell's text.
    if (!isEditableCell()) return;
    const char16_t c = event.character;
    if (event.ctrlDown) {
        if (c == u'A' || c == u'a') {
            wholeTextSelected = 1;
            repaint();
        }
        return;
    }
    kelString text;
    getCellValue(selectedRow, columns[selectedColumn].name, text);
    const kelString old = text;
    if (wholeTextSelected) text = kelString();
    bool accepted = false;
    switch (columns[selectedColumn].type) {
    case kelGridColumn::typeText: accepted = c != 0; break;
    case kelGridColumn::typeDecimal:
    case kelGridColumn::typeAmount: {
        const kelNumberEntry::Rules rules = columns[selectedColumn].wholeCount
                                                ? kelNumberEntry::Rules{.decimalPlaces = 0, .whole = true}
                                                : kelNumberEntry::Rules{.decimalPlaces = -1};
        const int32_t at = wholeTextSelected ? 0 : std::clamp(caretPosition, 0, text.length());
        const kelNumberEntry::Refusal refusal = kelNumberEntry::check(text, at, c, rules);
        kelNumberEntry::tell(*this, refusal, rules);
        accepted = refusal == kelNumberEntry::Refusal::None;
        break;
    }
    case kelGridColumn::typeDate: accepted = isDigitChar(c); break;
    case kelGridColumn::typeHidden: accepted = kelString::isPrintable(c); break;
    case kelGridColumn::typeAddress:
        accepted = kelString::isLetterOrDigit(c) ||
                   ((c == u'.' || c == u'@') && text.indexOf(kelString(c), 0, true) < 0);
        break;
    default: break;
    }
    // A refused character changes nothing, not even a selected text.
    if (!accepted) return;
    caretPosition = wholeTextSelected ? 0 : std::clamp(caretPosition, 0, text.length());
    text.insert(caretPosition, c);
    caretPosition += 1;
    wholeTextSelected = 0;
    userEdit(old, text);
    repaint();
}
