// The grid answering the mouse and the keys on an off-screen host: clicks and keys moving the selection
// and the page, the caption and paging buttons, sorting by a header, double clicks, the lookup list,
// and in-place editing with its ChangeEvents and the modified flag.
#include <gtest/gtest.h>

#include "GridHost.h"
#include "gui/controls/HeadlessTestWindow.h"
#include "compat/win32/Display.h"
#include "compat/win32/Window.h"
#include "support/ScreenTest.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/grids/kelGridCache.h"
#include "gui/grids/kelGridMemory.h"

using namespace gridtest;
using controlhost::pressAt;

namespace {

class GridInput : public GridHostTest {
protected:
    // 25 rows of the columns Name (editable text), Code (read-only), Qty (editable decimal) on a
    // grid that shows 10 rows, selection on row 0.
    void fill(kelGrid& grid, int rows = 25) {
        grid.addColumn(k(u"Name"), k(u"Name"), 2, 0, 1, 1, kelString());
        grid.addColumn(k(u"Code"), k(u"Code"), 1, 0, 0, 1, kelString());
        grid.addColumn(k(u"Qty"), k(u"Qty"), 1, 2, 1, 6, kelString());
        grid.addColumn(k(u"Key"), k(u"Key"), 1, 0, 1, 1, kelString(), 9, 2, {}, {}, 0);
        place(grid, 0, 0, 600, metrics.heightFor(10));
        grid.setPaintEnabled(0); // as screens fill a grid: one paint at the end
        for (int i = 0; i < rows; ++i) {
            const int64_t row = grid.storeAddRow();
            grid.setCellValue(row, k(u"Name"), kelString(u"name ") + kelString(i));
            grid.setCellValue(row, k(u"Code"), kelString(u"c") + kelString(i));
        }
        grid.setSelectedRow(0);
        grid.setPaintEnabled(1);
        grid.clearModified();
        events.clear();
    }
    std::vector<std::string> changes() {
        std::vector<std::string> out;
        for (const ChangeEvent& e : events.changes) {
            out.push_back(std::to_string(e.rowValue) + "," + std::to_string(e.columnValue) + ":" + u8(e.oldText) + ">" +
                          u8(e.newText));
        }
        return out;
    }
    std::vector<std::string> actions() {
        std::vector<std::string> out;
        for (const ActionEvent& e : events.actions) out.push_back(u8(e.commandText) + "/" + u8(e.commandSecondText));
        return out;
    }
};

} // namespace

TEST_F(GridInput, AClickSelectsTheCellAndTellsTheScreenAtPressAndRelease) {
    kelGridMemory grid;
    fill(grid);
    click(grid, grid.getCellRect(2, 2));
    EXPECT_EQ(grid.getSelectedRow(), 2);
    EXPECT_EQ(grid.getSelectedColumn(), 2);
    EXPECT_EQ(grid.isWholeTextSelected(), 1) << "an editable cell selects its whole text";
    click(grid, grid.getCellRect(2, 2));
    ASSERT_EQ(events.selections.size(), 4u) << "two per click, also on the cell already selected";
    EXPECT_EQ(events.selections[3].selectionValues[0], 2);
    EXPECT_EQ(events.selections[3].getSourceId(), grid.getId());
    EXPECT_TRUE(grid.hasFocus());
    click(grid, grid.getCellRect(4, 1));
    EXPECT_EQ(grid.isWholeTextSelected(), 0) << "a read-only cell";
    events.clear();
    grid.mousePressed(pressAt(5, grid.getHeaderRect().y + 3)); // the row-number header: no cell
    EXPECT_TRUE(events.selections.empty());
}

TEST_F(GridInput, CaptionButtonsAndPagingButtons) {
    kelGridMemory grid;
    grid.setTitle(k(u"Lines"));
    grid.setShowAddButton(1);
    grid.setShowEditButton(1);
    grid.setShowDeleteButton(1);
    grid.addColumn(k(u"Name"), k(u"Name"), 1, 0, 1, 1, kelString());
    place(grid, 0, 0, 500, metrics.heightFor(10, true));
    for (const kelRect* r : {&grid.getAddButtonRect(), &grid.getEditButtonRect(), &grid.getDeleteButtonRect()}) {
        grid.mousePressed(pressAt(*r));
    }
    EXPECT_EQ(actions(), (std::vector<std::string>{"ADDROW/ADDROW"})) << "without rows only the add button";
    events.clear();
    grid.setPaintEnabled(0);
    for (int i = 0; i < 25; ++i) grid.setCellValue(grid.storeAddRow(), k(u"Name"), kelString(i));
    grid.setSelectedRow(0);
    grid.setPaintEnabled(1);
    for (const kelRect* r : {&grid.getAddButtonRect(), &grid.getEditButtonRect(), &grid.getDeleteButtonRect()}) {
        grid.mousePressed(pressAt(*r));
    }
    EXPECT_EQ(actions(), (std::vector<std::string>{"ADDROW/ADDROW", "EDITROW/EDITROW", "DELETEROW/DELETEROW"}));

    grid.mousePressed(pressAt(grid.getNextPageRect()));
    EXPECT_EQ(grid.getSelectedRow(), 9);
    grid.mousePressed(pressAt(grid.getNextPageRect()));
    EXPECT_EQ(grid.getSelectedRow(), 19);
    EXPECT_EQ(grid.getCurrentPage(), 2);
    grid.mousePressed(pressAt(grid.getLastPageRect()));
    EXPECT_EQ(grid.getSelectedRow(), 24);
    grid.mousePressed(pressAt(grid.getPrevPageRect()));
    EXPECT_EQ(grid.getSelectedRow(), 15);
    grid.mousePressed(pressAt(grid.getFirstPageRect()));
    EXPECT_EQ(grid.getSelectedRow(), 0);
    EXPECT_EQ(grid.getTopRow(), 0);

    events.clear();
    grid.setEnabled(0);
    for (const kelRect* r : {&grid.getAddButtonRect(), &grid.getEditButtonRect(), &grid.getDeleteButtonRect()}) {
        grid.mousePressed(pressAt(*r));
    }
    EXPECT_TRUE(events.actions.empty()) << "a disabled grid's buttons do nothing";
    grid.mousePressed(pressAt(grid.getCellRect(3, 0)));
    EXPECT_EQ(grid.getSelectedRow(), 3) << "a press still selects";
    grid.mouseReleased(pressAt(grid.getCellRect(4, 0)));
    EXPECT_EQ(grid.getSelectedRow(), 3) << "the release does nothing";
    grid.keyTyped(controlhost::typed(u'x'));
    EXPECT_EQ(cell(grid, 3, u"Name"), "3");
    EXPECT_EQ(events.selections.size(), 1u);
}

TEST_F(GridInput, KeysMoveTheSelectionAndThePage) {
    kelGridMemory grid;
    fill(grid);
    enum Key { Up, Down, PageUp, PageDown, Home, End, WheelDown, WheelUp };
    struct Step {
        Key key;
        int64_t selected, top;
        size_t events; // selection events so far
    } steps[] = {
        {Down, 1, 0, 1},      {Up, 0, 0, 2},       {Up, 0, 0, 2},        {PageDown, 9, 0, 3},
        {PageDown, 19, 10, 4}, {PageDown, 24, 15, 5}, {PageDown, 24, 15, 5}, {PageUp, 15, 15, 6},
        {PageUp, 5, 5, 7},     {Home, 0, 0, 8},     {Home, 0, 0, 8},      {End, 24, 15, 9},
        {End, 24, 15, 10},     {Down, 24, 15, 10},  {WheelUp, 23, 15, 11}, {WheelDown, 24, 15, 12},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(&s - steps));
        switch (s.key) {
        case Up: grid.upKeyPressed(key()); break;
        case Down: grid.downKeyPressed(key()); break;
        case PageUp: grid.pageUpKeyPressed(key()); break;
        case PageDown: grid.pageDownKeyPressed(key()); break;
        case Home: grid.homeKeyPressed(key(1)); break;
        case End: grid.endKeyPressed(key(1)); break;
        case WheelDown:
        case WheelUp: {
            MouseEvent wheel = pressAt(grid.getCellRect(15, 0));
            wheel.wheelDelta = s.key == WheelDown ? -120 : 120;
            grid.mouseWheelMoved(wheel);
            break;
        }
        }
        EXPECT_EQ(grid.getSelectedRow(), s.selected);
        EXPECT_EQ(grid.getTopRow(), s.top);
        EXPECT_EQ(events.selections.size(), s.events);
    }
}

TEST_F(GridInput, TabVisitsTheEditableColumnsRowByRow) {
    kelGridMemory grid;
    fill(grid, 2);
    struct Step {
        int32_t shift;
        int32_t result;
        int64_t row;
        int32_t column;
        size_t events;
    } steps[] = {
        {0, 1, 0, 0, 0}, {0, 1, 0, 2, 0}, {0, 1, 1, 0, 1}, {0, 1, 1, 2, 1}, {0, 0, 1, 2, 1}, // no row after
        {1, 1, 1, 0, 1}, {1, 1, 0, 2, 2}, {1, 1, 0, 0, 2}, {1, 0, 0, 0, 2},                  // no row before
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(&s - steps));
        EXPECT_EQ(grid.tabKeyPressed(key(0, s.shift)), s.result);
        EXPECT_EQ(grid.getSelectedRow(), s.row);
        EXPECT_EQ(grid.getSelectedColumn(), s.column);
        EXPECT_EQ(events.selections.size(), s.events);
    }
    kelGridMemory readOnly;
    readOnly.addColumn(k(u"A"), k(u"A"), 1, 0, 0, 1, kelString());
    place(readOnly, 0, 0, 300, 200);
    readOnly.storeAddRow();
    EXPECT_EQ(readOnly.tabKeyPressed(key()), 0) << "nothing to visit: the window moves the focus on";
}

TEST_F(GridInput, TypingEditsTheSelectedCellByItsType) {
    kelGridMemory grid;
    grid.addColumn(k(u"Text"), k(u"Text"), 1, 0, 1, 1, kelString());
    grid.addColumn(k(u"Qty"), k(u"Qty"), 1, 2, 1, 6, kelString());
    grid.addColumn(k(u"When"), k(u"When"), 1, 0, 1, 7, kelString());
    grid.addColumn(k(u"Mail"), k(u"Mail"), 1, 0, 1, 14, kelString());
    grid.addColumn(k(u"Pin"), k(u"Pin"), 1, 0, 1, 15, kelString());
    grid.addColumn(k(u"Amount"), k(u"Amount"), 1, 0, 1, 18, kelString());
    grid.addColumn(k(u"Mask"), k(u"Mask"), 1, 0, 1, 3, k(u"###"));
    grid.addColumn(k(u"Fixed"), k(u"Fixed"), 1, 0, 0, 1, kelString());
    grid.addColumn(k(u"Units"), k(u"Units"), 1, 2, 1, 6, kelString());
    grid.setWholeCountColumn(k(u"Units"));
    place(grid, 0, 0, 980, metrics.heightFor(4));
    grid.storeAddRow();
    struct Case {
        int32_t column;
        const char16_t* before;
        const char16_t* typed;
        const char16_t* after;
    } cases[] = {
        {0, u"old", u"New text!", u"New text!"}, // the first character replaces the whole text
        {1, u"", u"1.2.3", u"1.23"},             // one point only
        {1, u"5", u"x", u"5"},                   // a refused character leaves the text as it was
        {2, u"", u"2025a03-07", u"20250307"},    // digits only
        {3, u"", u"a.b@c.d@e!", u"a.b@cde"},     // one point and one at sign, letters and digits
        {4, u"", u"p 1~", u"p 1~"},              // printable characters
        {5, u"", u"12.50", u"12.50"},
        {6, u"12", u"3", u"12"},                 // a masked cell takes no typing
        {8, u"", u"1.5", u"15"},                 // a count of whole things takes no point
        {8, u"", u"1234567", u"12345"},          // and stops at the bound of a count
        {7, u"fixed", u"x", u"fixed"},           // a read-only cell takes no typing either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(grid.getColumn(c.column).name));
        grid.setCellValue(0, grid.getColumn(c.column).name, k(c.before));
        click(grid, grid.getCellRect(0, c.column));
        type(grid, c.typed);
        EXPECT_EQ(cell(grid, 0, grid.getColumn(c.column).name.getBuffer()), u8(k(c.after)));
    }
    grid.keyTyped(controlhost::typed(u'A', 1));
    EXPECT_EQ(cell(grid, 0, u"Fixed"), "fixed") << "Ctrl with a letter types nothing";
}

// A mapping or amount cell: Ctrl+A selects its text for replacing, and a cell that shows its zero
// default stays selected when clicked again (the host has no native window for the hint of a refused
// key, which the grouped-rows grid shows).
TEST_F(GridInput, CtrlASelectsACellAndAZeroDefaultIsReplacedWhereverItIsClicked) {
    kelGridMemory grid;
    grid.addColumn(k(u"Column"), k(u"Column"), 1, 0, 1, 1, kelString());
    grid.addColumn(k(u"Amount"), k(u"Amount"), 1, 0, 1, 18, kelString());
    place(grid, 0, 0, 600, metrics.heightFor(4));
    grid.storeAddRow();
    grid.setCellValue(0, k(u"Column"), k(u"12"));
    click(grid, grid.getCellRect(0, 0));
    grid.endKeyPressed(key());
    ASSERT_EQ(grid.isWholeTextSelected(), 0);
    grid.keyTyped(controlhost::typed(u'a', 1));
    EXPECT_EQ(grid.isWholeTextSelected(), 1);
    type(grid, u"4");
    EXPECT_EQ(cell(grid, 0, u"Column"), "4");

    grid.setCellValue(0, k(u"Amount"), k(u"0.00"));
    click(grid, grid.getCellRect(0, 1));
    click(grid, grid.getCellRect(0, 1));
    type(grid, u"12.5x");
    EXPECT_EQ(cell(grid, 0, u"Amount"), "12.5");
}

TEST_F(GridInput, TheCaretEditsInPlaceAndEveryChangeIsReported) {
    kelGridMemory grid;
    fill(grid, 3);
    EXPECT_EQ(grid.isModified(), 0);
    grid.setCellValue(1, k(u"Name"), k(u"abc"));
    EXPECT_EQ(grid.isModified(), 0) << "a screen's own setting is no user edit";
    click(grid, grid.getCellRect(1, 0));
    grid.rightKeyPressed(key()); // the whole text is no longer selected: the caret stands after "a"
    type(grid, u"X");
    grid.endKeyPressed(key());
    type(grid, u"Z");
    grid.homeKeyPressed(key());
    grid.deleteKeyPressed(key());
    grid.backspaceKeyPressed(key()); // at the start: nothing to remove, nothing reported
    grid.endKeyPressed(key());
    grid.leftKeyPressed(key());
    grid.backspaceKeyPressed(key());
    EXPECT_EQ(cell(grid, 1, u"Name"), "XbZ");
    EXPECT_EQ(changes(), (std::vector<std::string>{"1,0:abc>aXbc", "1,0:aXbc>aXbcZ", "1,0:aXbcZ>XbcZ",
                                                   "1,0:XbcZ>XbZ"}));
    EXPECT_EQ(events.changes[0].getSourceId(), grid.getId());
    EXPECT_EQ(grid.isModified(), 1);
    grid.clearModified();
    click(grid, grid.getCellRect(2, 0));
    grid.backspaceKeyPressed(key());
    EXPECT_EQ(cell(grid, 2, u"Name"), "") << "the whole text selected goes at once";
    EXPECT_EQ(grid.isModified(), 1);

    grid.clearModified();
    grid.storeAddRow();
    EXPECT_EQ(grid.isModified(), 1) << "a row added through the grid";
    grid.clearModified();
    grid.removeRow(0);
    EXPECT_EQ(grid.isModified(), 1) << "a row removed through the grid";
    grid.removeAllRows();
    EXPECT_EQ(grid.isModified(), 0);
}

TEST_F(GridInput, HeaderDoubleClickSortsASortableColumnAndACellDoubleClickGoesToTheScreen) {
    kelGridCache grid;
    grid.addColumn(k(u"Name"), k(u"Name"), 1, 0, 1, 1, kelString());
    grid.addColumn(k(u"Code"), k(u"Code"), 1, 0, 1, 1, kelString());
    grid.addSortableColumn(k(u"name"));
    place(grid, 0, 0, 500, metrics.heightFor(6));
    ASSERT_EQ(grid.createTable(), 1);
    for (const char16_t* name : {u"pear", u"apple", u"fig"}) {
        grid.setCellValue(grid.storeAddRow(), k(u"Name"), k(name));
        grid.setCellValue(grid.getSelectedRow(), k(u"Code"), k(name));
        grid.storeCommitRow();
    }
    const kelRect header = grid.getHeaderRect();
    const MouseEvent onName = pressAt(grid.getColumn(0).x + 5, header.y + 3, 2);
    const MouseEvent onCode = pressAt(grid.getColumn(1).x + 5, header.y + 3, 2);
    grid.mouseDoubleClicked(onCode);
    EXPECT_TRUE(grid.getSortColumn().isEmpty()) << "not sortable";
    grid.mouseDoubleClicked(onName);
    EXPECT_EQ(cell(grid, 0, u"Name"), "apple");
    grid.mouseDoubleClicked(onName);
    EXPECT_EQ(cell(grid, 0, u"Name"), "pear");
    EXPECT_EQ(grid.isSortAscending(), 0);

    events.clear();
    const kelRect r = grid.getCellRect(2, 1);
    grid.mouseDoubleClicked(pressAt(r, 2));
    ASSERT_EQ(events.clicks.size(), 1u);
    EXPECT_EQ(events.clicks[0].clickCount, 2);
    EXPECT_EQ(grid.getSelectedRow(), 2);
    EXPECT_EQ(events.selections.size(), 1u);
    grid.mouseDoubleClicked(pressAt(r.x, r.y + 3, 2));
    EXPECT_EQ(events.clicks.size(), 1u) << "on the cell's edge: no cell";

    kelGridMemory memory;
    fill(memory, 3);
    memory.addSortableColumn(k(u"Name"));
    memory.mouseDoubleClicked(pressAt(memory.getColumn(0).x + 5, memory.getHeaderRect().y + 3, 2));
    EXPECT_TRUE(memory.getSortColumn().isEmpty()) << "memory rows cannot be sorted";
}

TEST_F(GridInput, LookupCellsChooseFromTheirListAndButtonCellsAct) {
    std::vector<std::vector<std::u16string>> menus;
    int32_t answer = 2;
    // The list is a popup over the host's window: a native window of the headless display.
    ASSERT_EQ(compat::InitDisplay(), "");
    controltest::HeadlessTestWindow native(900, 600);
    host.setHandle(native.window);
    corvanta::test::ScriptedMenus scripted([&](const std::vector<std::u16string>& texts) {
        menus.push_back(texts);
        return answer;
    });
    kelGridMemory grid;
    grid.addColumn(k(u"Staff"), k(u"Staff"), 2, 0, 1, 2, kelString());
    grid.addColumn(k(u"Open"), k(u"Open it"), 1, 0, 0, 17, kelString());
    grid.addLookupValue(k(u"Staff"), k(u"E1"), k(u"One"));
    grid.addLookupValue(k(u"Staff"), k(u"E2"), k(u"Two"));
    place(grid, 0, 0, 500, metrics.heightFor(4));
    for (int i = 0; i < 2; ++i) grid.setCellValue(grid.storeAddRow(), k(u"Staff"), k(u"e1"));
    grid.setSelectedRow(0);
    events.clear();

    // The drop button of row 1's cell, as it will be drawn once the row is selected.
    const kelRect r = grid.getCellRect(1, 0);
    const kelRect button = kelRect(r.getRight() - 8, r.y + r.height / 2, 1, 1);
    grid.mousePressed(pressAt(r.x + 10, r.y + r.height / 2));
    EXPECT_TRUE(menus.empty()) << "only the drop button opens the list";
    grid.mousePressed(pressAt(button));
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], (std::vector<std::u16string>{u"One", u"Two"}));
    EXPECT_EQ(cell(grid, 1, u"Staff"), "E2");
    EXPECT_EQ(changes(), (std::vector<std::string>{"1,0:e1>E2"}));
    answer = 2;
    grid.mousePressed(pressAt(button));
    EXPECT_EQ(changes().size(), 1u) << "the same key again changes nothing";
    answer = 0;
    grid.mousePressed(pressAt(button));
    EXPECT_EQ(changes().size(), 1u);

    events.clear();
    click(grid, grid.getCellRect(0, 1));
    EXPECT_EQ(actions(), (std::vector<std::string>{"Open/Open it"}));
}
