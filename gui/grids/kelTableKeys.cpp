// The table's keys: row moves that keep the current row on the page, the open choice list of a lookup
// cell, Tab through the cells, and the in-place editing of the current cell by its column type (text,
// decimal, masked, check, lookup). Every change goes through setCellValue and is reported only when
// it was stored, so the read-only rows of the application database never change.
#include <algorithm>

#include "core/kelUtilities.h"
#include "gui/controls/kelNumberEntry.h"
#include "gui/grids/kelTable.h"

namespace {

bool isPlace(char16_t maskCharacter) {
    return maskCharacter == u'#' || maskCharacter == u'*';
}

// The text cut to the mask's length or completed with the mask's own characters.
kelString alignWithMask(const kelString& text, const kelString& mask) {
    if (text.length() >= mask.length()) return text.left(mask.length());
    return text + mask.substring(text.length(), mask.length() - text.length());
}

} // namespace

int32_t kelTable::choiceCount() const {
    const ListBaseColumn* column = currentColumnRecord();
    return column ? static_cast<int32_t>(column->choices.size()) : 0;
}

int32_t kelTable::shownChoiceSpan() const {
    return std::max(lastShownChoice - firstShownChoice + 1, 1);
}

bool kelTable::isEditingCaretType() const {
    const ListBaseColumn* column = currentColumnRecord();
    if (!currentCellEditable || !column) return false;
    return column->type == ListBaseColumn::typeText || column->type == ListBaseColumn::typeDecimal ||
           column->type == ListBaseColumn::typeMasked;
}

void kelTable::moveToRow(int64_t row) {
    setCurrentCell(row, currentColumn);
    repaint();
}

void kelTable::keepRowVisible() {
    if (currentRow < firstVisibleRow) firstVisibleRow = currentRow;
    if (pageSize > 0 && currentRow > firstVisibleRow + pageSize - 1) {
        firstVisibleRow = std::max<int64_t>(currentRow - pageSize + 1, 0);
    }
    lastVisibleRow = firstVisibleRow + pageSize - 1;
}

void kelTable::upKeyPressed(const KeyEvent&) {
    if (!hasRowsAndColumns()) return;
    const ListBaseColumn* column = currentColumnRecord();
    if (choiceListOpen) {
        if (highlightedChoice > 0) --highlightedChoice;
        if (highlightedChoice < firstShownChoice) firstShownChoice = highlightedChoice;
        repaint();
        return;
    }
    if (currentCellEditable && column && column->type == ListBaseColumn::typeLookup) {
        if (highlightedChoice > 0) {
            --highlightedChoice;
            takeChoice(highlightedChoice);
        }
        return;
    }
    if (currentRow > 0) {
        const int64_t row = currentRow - 1;
        if (row < firstVisibleRow) firstVisibleRow = row;
        moveToRow(row);
    }
}

void kelTable::downKeyPressed(const KeyEvent&) {
    if (!hasRowsAndColumns()) return;
    const ListBaseColumn* column = currentColumnRecord();
    if (choiceListOpen) {
        if (highlightedChoice < choiceCount() - 1) {
            ++highlightedChoice;
            if (highlightedChoice > lastShownChoice) ++firstShownChoice;
        }
        repaint();
        return;
    }
    if (currentCellEditable && column && column->type == ListBaseColumn::typeLookup) {
        if (highlightedChoice < choiceCount() - 1) {
            ++highlightedChoice;
            takeChoice(highlightedChoice);
        }
        return;
    }
    if (currentRow < readRowCount() - 1) {
        const int64_t row = currentRow + 1;
        if (row > lastVisibleRow) ++firstVisibleRow;
        moveToRow(row);
    }
}

void kelTable::pageUpKeyPressed(const KeyEvent&) {
    if (!hasRowsAndColumns()) return;
    if (choiceListOpen) {
        if (highlightedChoice != firstShownChoice) {
            highlightedChoice = firstShownChoice;
        } else {
            highlightedChoice = std::max(firstShownChoice - shownChoiceSpan(), 0);
            firstShownChoice = highlightedChoice;
        }
        repaint();
        return;
    }
    const int64_t row = std::max<int64_t>(currentRow - pageSize, 0);
    if (row < firstVisibleRow) firstVisibleRow = row;
    moveToRow(row);
}

void kelTable::pageDownKeyPressed(const KeyEvent&) {
    if (!hasRowsAndColumns()) return;
    if (choiceListOpen) {
        if (highlightedChoice != lastShownChoice) {
            highlightedChoice = std::min(lastShownChoice, choiceCount() - 1);
        } else {
            const int32_t span = shownChoiceSpan();
            highlightedChoice = std::min(lastShownChoice + span, choiceCount() - 1);
            firstShownChoice = std::max(highlightedChoice - span + 1, 0);
        }
        repaint();
        return;
    }
    const int64_t row = std::min<int64_t>(currentRow + pageSize, readRowCount() - 1);
    if (row > lastVisibleRow) {
        lastVisibleRow = row;
        firstVisibleRow = std::max<int64_t>(row - pageSize + 1, 0);
    }
    moveToRow(row);
}

void kelTable::homeKeyPressed(const KeyEvent&) {
    if (!hasRowsAndColumns()) return;
    cellTextSelected = 0;
    if (choiceListOpen) {
        highlightedChoice = 0;
        firstShownChoice = 0;
    } else if (isEditingCaretType()) {
        caretPosition = 0;
    } else {
        firstVisibleRow = 0;
        setCurrentCell(0, currentColumn);
    }
    repaint();
}

void kelTable::endKeyPressed(const KeyEvent&) {
    if (!hasRowsAndColumns()) return;
    cellTextSelected = 0;
    if (choiceListOpen) {
        const int32_t span = shownChoiceSpan();
        highlightedChoice = std::max(choiceCount() - 1, 0);
        firstShownChoice = std::max(highlightedChoice - span + 1, 0);
    } else if (isEditingCaretType()) {
        caretPosition = currentCellText().length();
    } else {
        const int64_t last = readRowCount() - 1;
        lastVisibleRow = last;
        firstVisibleRow = std::max<int64_t>(last - pageSize + 1, 0);
        setCurrentCell(last, currentColumn);
    }
    repaint();
}

void kelTable::leftKeyPressed(const KeyEvent& e) {
    if (!hasRowsAndColumns() || !isEditingCaretType()) return;
    cellTextSelected = 0;
    const kelString text = currentCellText();
    int32_t caret = std::clamp(caretPosition, 0, text.length());
    if (e.ctrlDown) {
        while (caret > 0 && text.charAt(caret - 1) == u' ')
            --caret;
        while (caret > 0 && text.charAt(caret - 1) != u' ')
            --caret;
    } else if (caret > 0) {
        --caret;
    }
    caretPosition = caret;
    repaint();
}

void kelTable::rightKeyPressed(const KeyEvent& e) {
    if (!hasRowsAndColumns() || !isEditingCaretType()) return;
    cellTextSelected = 0;
    const kelString text = currentCellText();
    int32_t caret = std::clamp(caretPosition, 0, text.length());
    if (e.ctrlDown) {
        while (caret < text.length() && text.charAt(caret) != u' ')
            ++caret;
        while (caret < text.length() && text.charAt(caret) == u' ')
            ++caret;
    } else if (caret < text.length()) {
        ++caret;
    }
    caretPosition = caret;
    repaint();
}

void kelTable::enterKeyPressed(const KeyEvent&) {
    if (!hasRowsAndColumns() || !choiceListOpen) return;
    choiceListOpen = 0;
    repaint();
    takeChoice(highlightedChoice);
}

void kelTable::escapeKeyPressed(const KeyEvent&) {
    if (!choiceListOpen) return;
    choiceListOpen = 0;
    repaint();
}

void kelTable::f4KeyPressed(const KeyEvent&) {
    const ListBaseColumn* column = currentColumnRecord();
    if (!currentCellEditable || !column || column->type != ListBaseColumn::typeLookup) return;
    choiceListOpen = choiceListOpen ? 0 : 1;
    repaint();
}

int32_t kelTable::tabKeyPressed(const KeyEvent& e) {
    if (!hasRowsAndColumns()) return 0;
    const int32_t drawn = visibleColumnCount();
    const int64_t count = readRowCount();
    int64_t row = currentRow;
    int32_t column = currentColumn;
    if (!e.shiftDown) {
        if (column < drawn - 1) {
            ++column;
        } else {
            column = 0;
            if (row < count - 1) ++row;
        }
    } else {
        if (column > 0) {
            --column;
        } else if (row > 0) {
            --row;
            column = drawn - 1;
        } else {
            return 0;
        }
    }
    setCurrentCell(row, column);
    keepRowVisible();
    repaint();
    return 1;
}

void kelTable::focusLost(const FocusEvent&) {
    setCurrentCell(currentRow, currentColumn);
    currentCellEditable = 0;
    repaint();
}

bool kelTable::clearSelectedCellText(const ListBaseColumn& column) {
    if (cellTextSelected == 0) return false;
    cellTextSelected = 0;
    if (column.type != ListBaseColumn::typeText && column.type != ListBaseColumn::typeDecimal) return false;
    caretPosition = 0;
    storeCurrentCell(kelString());
    return true;
}

void kelTable::keyTyped(const KeyEvent& e) {
    if (rowsFromDatabase || !hasRowsAndColumns() || !currentCellEditable) return;
    const ListBaseColumn* column = currentColumnRecord();
    if (!column) return;
    const char16_t c = e.character;
    // A character typed with Ctrl held is a shortcut, never text: Ctrl+A selects the cell's text.
    if (e.ctrlDown) {
        if ((c == u'a' || c == u'A') && isEditingCaretType() && !currentCellText().isEmpty()) {
            cellTextSelected = 1;
            caretPosition = currentCellText().length();
            repaint();
        }
        return;
    }
    const bool replacing = cellTextSelected != 0;
    const kelString text = replacing && (column->type == ListBaseColumn::typeText ||
                                         column->type == ListBaseColumn::typeDecimal)
                               ? kelString()
                               : currentCellText();
    if (replacing) caretPosition = 0;
    cellTextSelected = 0;
    switch (column->type) {
    case ListBaseColumn::typeMasked: {
        const kelString& mask = column->format;
        // Without a mask there is no place to fill, and cutting the text to it would empty the cell.
        if (!isInputCharacter(c) || mask.isEmpty()) return;
        kelString aligned = alignWithMask(text, mask);
        bool placed = false;
        int32_t caret = std::clamp(caretPosition, 0, aligned.length());
        while (caret < aligned.length() && !isPlace(mask.charAt(caret)))
            ++caret;
        if (caret < aligned.length() && (mask.charAt(caret) == u'*' || kelString::isDigit(c))) {
            aligned.setCharAt(caret, c);
            ++caret;
            placed = true;
        }
        caretPosition = caret;
        if (placed || aligned.compareTo(text) != 0) storeCurrentCell(aligned);
        return;
    }
    case ListBaseColumn::typeText:
    case ListBaseColumn::typeDecimal: {
        if (!isInputCharacter(c)) return;
        const int32_t caret = std::clamp(caretPosition, 0, text.length());
        if (column->type == ListBaseColumn::typeDecimal) {
            // The number rules of every number field; a refused key keeps the selection and is told.
            const kelNumberEntry::Rules rules{.decimalPlaces = -1};
            const kelNumberEntry::Refusal refusal = kelNumberEntry::check(text, caret, c, rules);
            if (refusal != kelNumberEntry::Refusal::None) {
                cellTextSelected = replacing ? 1 : 0;
                if (replacing) caretPosition = currentCellText().length();
                kelNumberEntry::tell(*this, refusal, rules);
                return;
            }
        }
        kelString changed = text;
        changed.insert(caret, c);
        caretPosition = caret + 1;
        storeCurrentCell(changed);
        return;
    }
    case ListBaseColumn::typeCheck:
        if (c == u' ') toggleCheck();
        return;
    case ListBaseColumn::typeLookup: {
        if (!isInputCharacter(c)) return;
        const kelString start(c);
        for (int32_t i = 0; i < static_cast<int32_t>(column->choices.size()); ++i) {
            if (!column->choices[static_cast<size_t>(i)].value.startsWith(start, false)) continue;
            if (choiceListOpen) {
                const int32_t span = shownChoiceSpan();
                highlightedChoice = i;
                firstShownChoice = std::max(i - span + 1, 0);
                repaint();
            } else {
                takeChoice(i);
            }
            return;
        }
        return;
    }
    default:
        return;
    }
}

void kelTable::backspaceKeyPressed(const KeyEvent&) {
    if (!hasRowsAndColumns() || !currentCellEditable) return;
    const ListBaseColumn* column = currentColumnRecord();
    if (!column) return;
    if (clearSelectedCellText(*column)) return;
    const kelString text = currentCellText();
    if (column->type == ListBaseColumn::typeMasked) {
        const kelString& mask = column->format;
        if (mask.isEmpty()) return;
        kelString aligned = alignWithMask(text, mask);
        int32_t at = std::clamp(caretPosition, 0, aligned.length()) - 1;
        while (at >= 0 && !isPlace(mask.charAt(at)))
            --at;
        if (at >= 0) {
            aligned.setCharAt(at, mask.charAt(at) == u'#' ? u'0' : u' ');
            caretPosition = at;
        }
        if (aligned.compareTo(text) != 0) storeCurrentCell(aligned);
        return;
    }
    if (column->type != ListBaseColumn::typeText && column->type != ListBaseColumn::typeDecimal) return;
    const int32_t caret = std::clamp(caretPosition, 0, text.length());
    if (caret == 0) return;
    kelString changed = text;
    changed.deleteCharAt(caret - 1);
    caretPosition = caret - 1;
    storeCurrentCell(changed);
}

void kelTable::deleteKeyPressed(const KeyEvent&) {
    if (!hasRowsAndColumns() || !currentCellEditable) return;
    const ListBaseColumn* column = currentColumnRecord();
    if (!column) return;
    if (clearSelectedCellText(*column)) return;
    const kelString text = currentCellText();
    if (column->type == ListBaseColumn::typeMasked) {
        if (column->format.isEmpty()) return;
        kelString empty = column->format;
        for (int32_t i = 0; i < empty.length(); ++i) {
            if (empty.charAt(i) == u'#') empty.setCharAt(i, u'0');
            if (empty.charAt(i) == u'*') empty.setCharAt(i, u' ');
        }
        caretPosition = 0;
        storeCurrentCell(empty);
        return;
    }
    if (column->type != ListBaseColumn::typeText && column->type != ListBaseColumn::typeDecimal) return;
    const int32_t caret = std::clamp(caretPosition, 0, text.length());
    if (caret >= text.length()) return;
    kelString changed = text;
    changed.deleteCharAt(caret);
    storeCurrentCell(changed);
}
