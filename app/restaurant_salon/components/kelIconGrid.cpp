/*
 * Lays out a grid of equal cells, draws items over blocks of them, and turns presses and keys into
 * action events or into requests to a design listener. Painting does the layout: it fills the
 * rectangles of cells and items, and the hit tests behind the mouse methods read those, so a press
 * is judged by what was last drawn. In design mode a change goes to the listener first and reaches
 * the item list only after a nonzero answer, followed by a repaint. The selected and clicked
 * indexes are shared by painting, mouse and keys, so code that removes items must adjust them too.
 */
#include "app/restaurant_salon/components/kelIconGrid.h"

#include <algorithm>

#include "app/restaurant_salon/components/kelIconGridDesignListener.h"
#include "core/kelFile.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelPopupMenu.h"
#include "gui/platform/kelTheme.h"

namespace {

constexpr int32_t innerMargin = 5;
constexpr int32_t editCommand = 1;
constexpr int32_t deleteCommand = 2;
// The smallest text an item shrinks its texts to before it cuts them.
constexpr int32_t smallestTextSize = 7;

const kelColor cellFrameColour(128, 128, 128);
const kelColor flatOutlineColour(158, 158, 158);

} // namespace

kelIconGrid::kelIconGrid() {
    componentClassName = className();
}

// ---- The host's operations.

void kelIconGrid::setColumnCount(int32_t n) {
    // Refusing 0 and below keeps the cell layout, which divides by this count, from dividing by
    // zero.
    if (n > 0) columns = n;
}

void kelIconGrid::setRowCount(int32_t n) {
    if (n > 0) rows = n;
}

void kelIconGrid::setHorizontalGap(int32_t n) {
    // The floor of 3 applies to values set here; the gap stays at its initial 0 until the first
    // call.
    horizontalGap = std::max(3, n);
}

void kelIconGrid::setVerticalGap(int32_t n) {
    verticalGap = std::max(3, n);
}

void kelIconGrid::setDesignListener(int32_t designFlag, kelIconGridDesignListener* designListener) {
    design = designFlag;
    listener = designListener;
}

void kelIconGrid::setShowCellFrames(int32_t flag) {
    cellFrames = flag;
    repaint();
}

// Neither the key nor the place is checked: keys may repeat, and an item outside the grid is held
// but skipped by paint. The new item goes to the end of the list, so it is drawn over the earlier
// ones, and it cannot be hit before the next paint gives it a rectangle.
void kelIconGrid::addItem(const kelString& key, const kelString& name, const kelString& actionName, int32_t column,
                          int32_t row, int32_t columnSpan, int32_t rowSpan, const kelString& imagePath,
                          const kelColor& background, const kelColor& foreground) {
    Item item;
    item.key = key;
    item.name = name;
    item.actionName = actionName;
    item.column = column;
    item.row = row;
    item.columnSpan = columnSpan;
    item.rowSpan = rowSpan;
    if (!imagePath.isEmpty() && kelFile::exists(imagePath) != 0) item.imagePath = imagePath;
    // The colours stand as the host gave them, similar or not: they are what the designer stored.
    item.background = background;
    item.foreground = foreground;
    items.push_back(item);
    repaint();
}

void kelIconGrid::clearItems() {
    items.clear();
    // Both indexes must go with the items, or they would point past the end of the list or at an
    // unrelated item once the host refills it.
    selectedItem = -1;
    clickedItem = -1;
    repaint();
}

void kelIconGrid::addItemText(const kelString& key, const kelString& text) {
    for (Item& item : items) {
        // The loop runs on after a match because several items may share a key. With no match
        // nothing changes and nothing is repainted.
        if (!item.key.equalsIgnoreCase(key)) continue;
        item.textLines.push_back(text);
        repaint();
    }
}

void kelIconGrid::clearItemText(const kelString& key) {
    for (Item& item : items) {
        if (!item.key.equalsIgnoreCase(key)) continue;
        item.textLines.clear();
        repaint();
    }
}

int32_t kelIconGrid::itemAt(int32_t x, int32_t y) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].rect.contains(x, y)) return static_cast<int32_t>(i);
    return -1;
}

// The index is row * columns + column, the order in which the layout fills the cells. The answer
// does not tell whether an item covers the cell; mousePressed asks itemAt first for that reason.
int32_t kelIconGrid::cellAt(int32_t x, int32_t y) const {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].rect.contains(x, y)) return static_cast<int32_t>(i);
    return -1;
}

// ---- Painting.

void kelIconGrid::layoutCells(const kelRect& area, int32_t& cellWidth, int32_t& cellHeight, int32_t& left,
                              int32_t& top) {
    kelRect inner(area.x + innerMargin, area.y + innerMargin, area.width - 2 * innerMargin,
                  area.height - 2 * innerMargin);
    // Gaps lie only between cells, so 3 columns have 2. With an area 310 wide, 3 columns and a gap
    // of 5, the inner width is 300, 290 is left for cells, each is 96 wide, and the 2 left over
    // move the first cell 1 to the right.
    const int32_t widthForCells = inner.width - (columns - 1) * horizontalGap;
    const int32_t heightForCells = inner.height - (rows - 1) * verticalGap;
    cellWidth = widthForCells / columns;
    cellHeight = heightForCells / rows;
    // What the division leaves over is split on both sides.
    left = inner.x + (widthForCells - columns * cellWidth) / 2;
    top = inner.y + (heightForCells - rows * cellHeight) / 2;
    // Compares only the number of cells, so going from 2 by 6 to 3 by 4 keeps the vector. That is
    // enough because the loop below rewrites every field of every cell.
    if (cells.size() != static_cast<size_t>(rows) * static_cast<size_t>(columns))
        cells.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), Cell());
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            Cell& cell = cells[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)];
            cell.row = r;
            cell.column = c;
            cell.rect = kelRect(left + c * (cellWidth + horizontalGap), top + r * (cellHeight + verticalGap),
                                cellWidth, cellHeight);
        }
    }
}

void kelIconGrid::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    // Leaving here keeps the cell and item rectangles of the paint before, and hit tests go on
    // using them.
    if (!isShowing() || area.width == 0 || area.height == 0) return;
    g->setFont(kelApplication::getDefaultFontName(), kelDrawable::getDefaultFontSize(), 0, 0, 0);
    rows = std::max(1, rows);
    columns = std::max(1, columns);
    int32_t cellWidth = 0, cellHeight = 0, left = 0, top = 0;
    layoutCells(area, cellWidth, cellHeight, left, top);
    if (cellFrames != 0)
        for (const Cell& cell : cells)
            g->drawRectWithColor(cell.rect, cellFrameColour);

    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        // Emptied before the range test, so that an item skipped below does not keep the rectangle
        // of an earlier paint and stay open to presses.
        item.rect = kelRect();
        if (item.column < 0 || item.column > columns - 1 || item.row < 0 || item.row > rows - 1) continue;
        // With 4 columns, an item at column 3 with a span of 3 gets a span of 1. The item itself
        // is changed, so widening the grid later does not bring the old span back.
        if (item.column + item.columnSpan > columns) item.columnSpan = columns - item.column;
        if (item.row + item.rowSpan > rows) item.rowSpan = rows - item.row;
        // A span also covers the gaps between its cells: 2 columns of 96 with a gap of 5 give 2 *
        // 96 + 5 = 197.
        item.rect = kelRect(left + item.column * (cellWidth + horizontalGap), top + item.row * (cellHeight + verticalGap),
                            item.columnSpan * cellWidth + (item.columnSpan - 1) * horizontalGap,
                            item.rowSpan * cellHeight + (item.rowSpan - 1) * verticalGap);
        paintItem(g, item, highlightClicked != 0 && static_cast<int32_t>(i) == clickedItem);
    }
    // Drawn after all items, so that no later item in the list covers the arrows.
    if (design != 0 && selectedItem >= 0 && selectedItem < getItemCount())
        paintArrows(g, items[static_cast<size_t>(selectedItem)]);
    g->drawGrayBorder(area);
}

// Expects the default font at its full size on entry, as paint sets it once for all items, and
// leaves the font and the text colour as it found them. The text is laid out in the text area,
// which starts as the whole item rectangle.
void kelIconGrid::paintItem(kelDrawable* g, Item& item, bool highlighted) {
    g->fillRectWithColor(item.rect, item.background);
    kelColor textColour = item.foreground;
    kelRect textArea = item.rect;
    if (buttonFace != 0) {
        const kelColor before = g->getTextColor();
        g->setTextColor(item.foreground);
        g->drawIconGridItem(item.rect, kelString(), 0, highlighted ? 1 : 0, textArea);
        g->setTextColor(before);
        if (highlighted) textColour = kelDrawable::getHighlightTextColor();
    } else {
        g->drawRectWithColor(item.rect, flatOutlineColour);
    }
    const kelColor before = g->getTextColor();
    g->setTextColor(textColour);
    const int32_t lines = static_cast<int32_t>(item.textLines.size()) + 1;
    // A small item (a one-cell table) draws its texts smaller until the widest fits, so that its
    // status reads whole; only what does not fit even then is cut, and shown whole in its tip.
    const auto widest = [&] {
        // Measures with the font set at the moment of the call, so each call after a change of
        // size gives a new width.
        int32_t width = g->getTextWidth(item.name);
        for (const kelString& text : item.textLines)
            width = std::max(width, g->getTextWidth(text));
        return width;
    };
    const int32_t fullSize = kelDrawable::getDefaultFontSize();
    int32_t size = fullSize;
    // A text exactly as wide as the area counts as not fitting. From a default size of 10 the
    // sizes 10, 9, 8 and 7 are tried in turn, and one size is used for the name and all lines
    // alike.
    while (size > smallestTextSize && widest() >= textArea.width)
        g->setFont(kelApplication::getDefaultFontName(), --size, 0, 0, 0);
    item.textCut = widest() >= textArea.width ? 1 : 0;
    if (lines == 1) {
        g->drawText(item.name, textArea, kelAlignment::centre, 1, 1);
    } else {
        const int32_t lineHeight = g->getLineHeight();
        int32_t y = textArea.y;
        // Centres the block of lines when it is lower than the area: 3 lines of 12 in a height of
        // 50 start 7 down. A taller block starts at the top.
        if (lines * lineHeight < textArea.height) y += (textArea.height - lines * lineHeight) / 2;
        for (int32_t n = 0; n < lines; ++n) {
            const kelRect line(textArea.x, y, textArea.width, lineHeight);
            // The first line that would pass the item's bottom ends the drawing, so the name and
            // the earliest lines are the ones that stay.
            if (line.getBottom() > item.rect.getBottom()) break;
            const kelString& text = n == 0 ? item.name : item.textLines[static_cast<size_t>(n - 1)];
            // An empty line draws nothing but still takes its height, so the lines after it keep
            // their places.
            if (!text.isEmpty()) g->drawText(text, line, kelAlignment::centre, 1, 1);
            y += lineHeight;
        }
    }
    g->setTextColor(before);
    // Without this the next item would start from the reduced size, and its texts would be
    // measured too narrow.
    if (size != fullSize) g->setFont(kelApplication::getDefaultFontName(), fullSize, 0, 0, 0);
}

kelString kelIconGrid::getWholeTextAt(int32_t x, int32_t y) {
    const int32_t index = itemAt(x, y);
    if (index < 0 || items[static_cast<size_t>(index)].textCut == 0) return kelString();
    const Item& item = items[static_cast<size_t>(index)];
    kelString whole = item.name;
    // Empty lines are left out, so they add no double blanks: a name "T1" with the lines "" and "4
    // guests" gives "T1 4 guests".
    for (const kelString& text : item.textLines)
        if (!text.isEmpty()) whole.append(u" ").append(text);
    return whole;
}

// Shows an arrow on each side where the grid still leaves room to move, the same limits the arrow
// keys test. An item outside the grid has an empty rectangle and gets none.
void kelIconGrid::paintArrows(kelDrawable* g, const Item& item) {
    const kelRect& r = item.rect;
    if (r.width == 0 || r.height == 0) return;
    const kelColor& colour = item.foreground;
    if (item.column > 0) g->drawLeftArrow(kelRect(r.x, r.y, arrowStrip, r.height), colour, 1);
    if (item.row > 0) g->drawUpArrow(kelRect(r.x, r.y, r.width, arrowStrip), colour);
    if (item.column + item.columnSpan < columns)
        g->drawRightArrow(kelRect(r.getRight() - arrowStrip + 1, r.y, arrowStrip, r.height), colour, 1);
    if (item.row + item.rowSpan < rows)
        g->drawDownArrow(kelRect(r.x, r.getBottom() - arrowStrip + 1, r.width, arrowStrip), colour);
}

// ---- The mouse.

void kelIconGrid::fireItemAction(const MouseEvent& event) {
    const int32_t hit = itemAt(event.x, event.y);
    if (hit < 0) return;
    clickedItem = hit;
    // Set outside design mode as well, where no arrows are drawn for it; it shows if design mode
    // is switched on later.
    selectedItem = hit;
    repaint();
    const Item& item = items[static_cast<size_t>(hit)];
    ActionEvent action;
    action.commandText = item.actionName;
    action.firstText = item.name;
    action.secondText = item.key;
    action.setSourceId(getId());
    action.x = event.x;
    action.y = event.y;
    action.screenX = event.screenX;
    action.screenY = event.screenY;
    // The handler may refill the items (the panel reloads its floor): nothing here is read afterwards.
    fireActionEvent(action);
}

void kelIconGrid::mousePressed(const MouseEvent& event) {
    // Takes the focus so that the arrow, Delete and Enter keys reach the grid after a press.
    setFocus(this);
    clickedItem = -1;
    if (design == 0) return fireItemAction(event);
    // The selection is dropped before the hit test, so a press on a gap or an empty cell
    // deselects, and so does any press when there is no listener.
    if (selectedItem >= 0) {
        selectedItem = -1;
        repaint();
    }
    if (listener == nullptr) return;
    const int32_t hit = itemAt(event.x, event.y);
    if (hit >= 0) {
        if (event.clickCount < 2) {
            selectedItem = hit;
            repaint();
        } else {
            requestEditItem(hit);
        }
        return;
    }
    // Reached only when no item holds the point, so an add is requested just for a spot that no
    // item covers.
    const int32_t cell = cellAt(event.x, event.y);
    if (cell >= 0) requestAddItem(cells[static_cast<size_t>(cell)].row, cells[static_cast<size_t>(cell)].column);
}

void kelIconGrid::mouseDoubleClicked(const MouseEvent& event) {
    MouseEvent second = event;
    // mousePressed tells selecting from editing by this count alone. Outside design mode the count
    // plays no part, and a double click fires the item's action once more.
    second.clickCount = 2;
    mousePressed(second);
}

void kelIconGrid::rightMousePressed(const MouseEvent& event) {
    if (design == 0) return fireItemAction(event);
    if (listener == nullptr) return;
    const int32_t hit = itemAt(event.x, event.y);
    if (hit < 0) return;
    kelPopupMenu menu;
    menu.addItem(u"Edit...", editCommand);
    menu.addSeparator();
    menu.addItem(u"Delete...", deleteCommand);
    const int32_t chosen = menu.show(event.screenX, event.screenY, getWindow());
    // Any other answer from the menu changes nothing.
    if (chosen == editCommand)
        requestEditItem(hit);
    else if (chosen == deleteCommand)
        requestDeleteItem(hit);
}

// ---- The requests to the listener.

void kelIconGrid::requestAddItem(int32_t row, int32_t column) {
    if (listener == nullptr) return;
    // Starts from a span of 1 by 1 and the theme's colours, which stand unless the listener's call
    // changes them.
    Item item;
    item.row = row;
    item.column = column;
    item.background = getThemeBackgroundColor();
    item.foreground = kelDrawable::getThemeTextColor();
    if (listener->addItemRequested(row, column, item.key, item.name, item.actionName, item.imagePath,
                                   item.background, item.foreground, item.columnSpan, item.rowSpan) != 0) {
        // addItem asks for a repaint of its own; painting is held off meanwhile, and the repaint
        // below serves both the accepted and the refused case.
        setPaintEnabled(0);
        addItem(item.key, item.name, item.actionName, column, row, item.columnSpan, item.rowSpan, item.imagePath,
                item.background, item.foreground);
        setPaintEnabled(1);
    }
    repaint();
}

void kelIconGrid::requestEditItem(int32_t index) {
    if (listener == nullptr || index < 0 || index >= getItemCount()) return;
    // The listener works on a copy, so a refusal leaves the item as it was.
    Item edited = items[static_cast<size_t>(index)];
    if (listener->editItemRequested(edited.row, edited.column, edited.key, edited.name, edited.actionName,
                                    edited.imagePath, edited.background, edited.foreground, edited.columnSpan,
                                    edited.rowSpan) == 0)
        return;
    // The call may have changed the list, so the index is tested again and the item looked up
    // anew; a reference taken before the call could dangle.
    if (index >= getItemCount()) return;
    Item& item = items[static_cast<size_t>(index)];
    // Key, row, column and text lines are not taken over: an edit changes neither the item's
    // identity nor its place.
    item.name = edited.name;
    item.actionName = edited.actionName;
    item.imagePath = edited.imagePath;
    item.background = edited.background;
    item.foreground = edited.foreground;
    item.columnSpan = edited.columnSpan;
    item.rowSpan = edited.rowSpan;
    repaint();
}

void kelIconGrid::requestDeleteItem(int32_t index) {
    if (listener == nullptr || index < 0 || index >= getItemCount()) return;
    const Item item = items[static_cast<size_t>(index)];
    if (listener->deleteItemRequested(item.row, item.column, item.key, item.name, item.actionName) == 0) return;
    if (index >= getItemCount()) return;
    items.erase(items.begin() + index);
    itemRemoved(index);
    repaint();
}

// Call it after the erase, with the index the item had. With 4 selected and 2 clicked, removing 2
// leaves 3 selected and nothing clicked.
void kelIconGrid::itemRemoved(int32_t index) {
    for (int32_t* tracked : {&selectedItem, &clickedItem}) {
        if (*tracked == index)
            *tracked = -1;
        else if (*tracked > index)
            --*tracked;
    }
}

// ---- The keys (design mode).

bool kelIconGrid::canMoveSelected() const {
    // The key methods call this first, since they and proposeMove then use the listener and the
    // selected index without further tests.
    return design != 0 && listener != nullptr && selectedItem >= 0 && selectedItem < getItemCount();
}

// Call only when canMoveSelected holds. Mind the order of arguments: row comes before column, but
// the column span before the row span. Overlap with other items is not tested here; the listener's
// answer alone decides.
void kelIconGrid::proposeMove(int32_t row, int32_t column, int32_t columnSpan, int32_t rowSpan) {
    const int32_t index = selectedItem;
    // Copied, because a reference into the list could dangle if the listener changes the items
    // during the call.
    const kelString key = items[static_cast<size_t>(index)].key;
    if (listener->itemMoved(row, column, key, columnSpan, rowSpan) == 0) return;
    if (index >= getItemCount()) return;
    Item& item = items[static_cast<size_t>(index)];
    item.row = row;
    item.column = column;
    item.columnSpan = columnSpan;
    item.rowSpan = rowSpan;
    repaint();
}

// A plain press moves the item up one row; with Shift the top stays and the last row is given up,
// down to a span of 1.
void kelIconGrid::upKeyPressed(const KeyEvent& event) {
    if (!canMoveSelected()) return;
    const Item& item = items[static_cast<size_t>(selectedItem)];
    if (event.shiftDown == 0) {
        if (item.row > 0) proposeMove(item.row - 1, item.column, item.columnSpan, item.rowSpan);
    } else if (item.rowSpan > 1) {
        proposeMove(item.row, item.column, item.columnSpan, item.rowSpan - 1);
    }
}

void kelIconGrid::downKeyPressed(const KeyEvent& event) {
    if (!canMoveSelected()) return;
    const Item& item = items[static_cast<size_t>(selectedItem)];
    // One test serves both moving and growing, as each needs a free row below: with 4 rows, an
    // item at row 2 with a span of 2 gives 4 >= 4 and stays as it is.
    if (item.row + item.rowSpan >= rows) return;
    if (event.shiftDown == 0)
        proposeMove(item.row + 1, item.column, item.columnSpan, item.rowSpan);
    else
        proposeMove(item.row, item.column, item.columnSpan, item.rowSpan + 1);
}

void kelIconGrid::leftKeyPressed(const KeyEvent& event) {
    if (!canMoveSelected()) return;
    const Item& item = items[static_cast<size_t>(selectedItem)];
    if (event.shiftDown == 0) {
        if (item.column > 0) proposeMove(item.row, item.column - 1, item.columnSpan, item.rowSpan);
    } else if (item.columnSpan > 1) {
        proposeMove(item.row, item.column, item.columnSpan - 1, item.rowSpan);
    }
}

void kelIconGrid::rightKeyPressed(const KeyEvent& event) {
    if (!canMoveSelected()) return;
    const Item& item = items[static_cast<size_t>(selectedItem)];
    // The column after the item's last one must exist, whether the item moves into it or grows
    // over it.
    if (item.column + item.columnSpan >= columns) return;
    if (event.shiftDown == 0)
        proposeMove(item.row, item.column + 1, item.columnSpan, item.rowSpan);
    else
        proposeMove(item.row, item.column, item.columnSpan + 1, item.rowSpan);
}

void kelIconGrid::deleteKeyPressed(const KeyEvent&) {
    if (!canMoveSelected()) return;
    const int32_t index = selectedItem;
    const Item item = items[static_cast<size_t>(index)];
    if (listener->deleteItemRequested(item.row, item.column, item.key, item.name, item.actionName) == 0) return;
    if (index >= getItemCount()) return;
    items.erase(items.begin() + index);
    itemRemoved(index);
    // Leaves nothing selected even if the selection changed during the listener's call, so a
    // repeated Delete does not go on to another item.
    selectedItem = -1;
    repaint();
}

void kelIconGrid::enterKeyPressed(const KeyEvent&) {
    if (canMoveSelected()) requestEditItem(selectedItem);
}

void kelIconGrid::escapeKeyPressed(const KeyEvent&) {
    // The same condition as takesEscapeKey, so the grid claims Escape exactly when there is a
    // selection to clear here.
    if (design == 0 || selectedItem < 0) return;
    selectedItem = -1;
    repaint();
}
