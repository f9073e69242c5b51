// The toolkit's second data table, beside kelGrid: a bold caption, a header of column titles, a
// row-number column, rows of cells drawn by column type, an optional totals row and a small menu
// button for export and print. Its rows live in a recordset: one of the application database that
// open() makes on a table with the collected filters (read-only), or one of the table's own cache
// database that openCache() makes (editable in place). The table keeps no copy of them; the row count
// is read again from the recordset by every operation that uses it. The customer dashboard's "SEARCH
// RESULTS" list is one.
//
// A long search shows before it is counted: painting, the scroll bar and the first screen's reads ask
// only for the rows the open found (getRowsFound), and the recordset counts the others a moment later
// (a one-off timer), or at once when something asks for the row count.
//
// This header is the model (kelTable.cpp); kelTablePaint.cpp paints and lays it out, kelTableInput.cpp
// and kelTableKeys.cpp answer the mouse and the keys, kelTableRows.cpp opens, scrolls and sorts, and
// kelTableExport.cpp exports and prints.
//
// Rows:  closed (no recordset, 0 rows) --open / openCache succeeded--> open
//        open --the next open, openCache, closeRows or the destructor--> closed
//        Filters are collected in any state and dropped by the next open or openCache, whether it
//        succeeded or failed. The sort column and direction outlive an open.
// Invariants:
//   1. Every visible column stands before every invisible one; the drawn columns are the leading run
//      of visible columns.
//   2. A row index is valid when 0 <= index < the row count as the recordset reports it now; an index
//      below the rows found so far is valid without counting the others.
//   3. The current cell moves only through setCurrentCell, which fires one SelectionEvent per change
//      of row and never repaints.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "gui/grids/kelDatabaseCache.h"
#include "gui/grids/kelGridFilter.h"
#include "gui/grids/kelSortable.h"
#include "gui/grids/kelTableListBaseColumn.h"
#include "gui/grids/kelTableListener.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelRect.h"
#include "gui/platform/kelTimer.h"
#include "gui/platform/kelTimerHandler.h"

class IDatabase;

class kelTable : public kelComponent, public kelSortable, public kelTimerHandler {
public:
    using ListBaseColumn = kelTableListBaseColumn;
    // The table menu's items.
    static constexpr int32_t exportToExcelCommand = 2024;
    static constexpr int32_t exportToTextCommand = 2025;
    static constexpr int32_t printCommand = 2027;
    // The cell menu's items.
    static constexpr int32_t showFullValueCommand = 2;
    static constexpr int32_t copyCommand = 3;
    static constexpr int32_t pasteCommand = 4;

    kelTable();
    ~kelTable() override;

    static kelString className() { return kelString(u"kelTable"); }

    // Sorting goes through the recordset (sortByColumn); nothing compares rows one by one.
    int32_t compareItems(int64_t, int64_t) override { return 0; }

    // ---- Configuration (kelTable.cpp).
    void setTitle(const kelString& text);
    // No repaint.
    void setListener(kelTableListener* tableListener) { listener = tableListener; }
    // The argument list is the grid's. Answers the index of the last column, which is the new one only
    // when no invisible column stands after it.
    int32_t addColumn(const kelString& name, const kelString& title, int32_t relativeWidth, int32_t alignment,
                      int32_t editable, int32_t type, const kelString& format, int32_t unused1 = 9,
                      int32_t unused2 = 2, kelColor background = kelColor(255, 255, 255),
                      kelColor text = kelColor(0, 0, 0), int32_t visible = 1, int32_t unused3 = 0,
                      int32_t unused4 = 0, int32_t unused5 = 1, int32_t showTotal = 0,
                      const kelString& unused6 = kelString(), const kelString& unused7 = kelString(),
                      int32_t maxLength = 255);
    // Type 2: where the choices come from (the display columns joined by "+"). The choices are read
    // from the application database at once. 0 when no column has that name.
    int32_t setColumnLookup(const kelString& column, const kelString& table, const kelString& keyColumn,
                            const kelString& displayColumns, int32_t flag);
    // The text a lookup key stands for; "Administrator" for employee number 0 or none.
    int32_t getLookupText(const kelString& column, const kelString& key, kelString& out);

    // ---- Cells (kelTable.cpp).
    int32_t findColumn(const kelString& name) const;
    int32_t getColumnName(int32_t index, kelString& out) const;
    int32_t visibleColumnCount() const;
    // A button column gives its title; a lookup column its key.
    int32_t getCellValue(int64_t row, const kelString& column, kelString& out);
    // Refused (0) for rows of the application database; repaints after a stored value.
    int32_t setCellValue(int64_t row, const kelString& column, const kelString& value);
    int32_t getCurrentRow(int64_t& out);
    void setCurrentCell(int64_t row, int32_t column);
    void fireCellChanged(int64_t row, int32_t column, const kelString& oldText, const kelString& newText);
    // Sets the value shown in the totals row for the column; no repaint. 0 for an unknown column.
    int32_t setColumnTotal(const kelString& column, double total);
    // Adds up every row of each column that shows a total (open and openCache call it).
    void computeTotals();

    // ---- Rows (kelTableRows.cpp).
    // Used by the next open or openCache, which drops them whatever its outcome; 1.
    int32_t addFilter(const kelString& column, const kelString& op, const kelString& value, int32_t a,
                      int32_t b);
    // 1 when the rows now come from a recordset of the application database on the table.
    int32_t open(const kelString& table, int32_t repaintAfter);
    // The same on a table of the table's own cache database (getCache), whose rows can be edited.
    int32_t openCache(const kelString& table, int32_t repaintAfter);
    void closeRows();
    int32_t sortByColumn(const kelString& column, int32_t ascending, int32_t option);
    int32_t moveFirst(int64_t& out);
    int32_t moveNext(int64_t& out);
    kelDatabaseCache& getCache() { return cache; }

    // ---- Export and print (kelTableExport.cpp); all feedback is by message boxes.
    void exportToExcel();
    void exportToPipeText();
    // Every row to the report printer; the arguments are not read.
    void print(int32_t, int32_t);

    // ---- Slots of kelComponent.
    int32_t validate() override { return 1; }
    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseReleased(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override;
    void mouseMoved(const MouseEvent& event) override;
    void mouseWheelMoved(const MouseEvent& event) override;
    void keyTyped(const KeyEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void pageUpKeyPressed(const KeyEvent& event) override;
    void pageDownKeyPressed(const KeyEvent& event) override;
    void leftKeyPressed(const KeyEvent& event) override;
    void rightKeyPressed(const KeyEvent& event) override;
    void homeKeyPressed(const KeyEvent& event) override;
    void endKeyPressed(const KeyEvent& event) override;
    void deleteKeyPressed(const KeyEvent& event) override;
    void backspaceKeyPressed(const KeyEvent& event) override;
    void enterKeyPressed(const KeyEvent& event) override;
    int32_t tabKeyPressed(const KeyEvent& event) override;
    void escapeKeyPressed(const KeyEvent& event) override;
    int32_t takesEscapeKey() const override { return choiceListOpen; }
    void f4KeyPressed(const KeyEvent& event) override;
    void focusGained(const FocusEvent& event) override { repaint(); }
    void focusLost(const FocusEvent& event) override;
    int32_t isScrollable() override { return 1; }
    int64_t getScrollRowCount() override { return readRowsFound(); }
    int64_t getScrollPosition() override { return firstVisibleRow; }
    int64_t getScrollPageSize() override { return pageSize; }
    void setScrollPosition(int64_t firstRow) override;

    // Opens the cell menu (show, copy, paste) for the cell at the point; 0 when there is none.
    int32_t showCellMenu(int32_t x, int32_t y);

    // ---- State, for the screens and the tests.
    const kelString& getTitle() const { return title; }
    int32_t getColumnCount() const { return static_cast<int32_t>(columns.size()); }
    const ListBaseColumn& getColumn(int32_t index) const { return columns[static_cast<size_t>(index)]; }
    const std::vector<kelGridFilter>& getFilters() const { return filters; }
    int32_t isFromApplicationDatabase() const { return rowsFromDatabase; }
    int32_t isFromCache() const { return rowsFromCache; }
    int32_t getRecordsetHandle() const { return recordsetHandle; }
    int64_t getRowCount() { return readRowCount(); }
    // The rows the open has found so far, every one of them there (at most the row count); while more
    // may follow, the count of the others is left to a moment later.
    int64_t getRowsFound() { return readRowsFound(); }
    // The count that painting left for later.
    void onTimer(int64_t timerId) override;
    int32_t getCurrentColumn() const { return currentColumn; }
    int32_t isCurrentCellEditable() const { return currentCellEditable; }
    int32_t getCaretPosition() const { return caretPosition; }
    // The text of the cell being edited is selected whole (Ctrl+A, or a click on a zero default):
    // the next key typed replaces it, Backspace or Delete empties it.
    int32_t isCellTextSelected() const { return cellTextSelected; }
    int64_t getFirstVisibleRow() const { return firstVisibleRow; }
    int64_t getLastVisibleRow() const { return lastVisibleRow; }
    int32_t getPageSize() const { return pageSize; }
    int32_t getFirstColumn() const { return firstColumn; }
    int32_t getLastColumn() const { return lastColumn; }
    const kelString& getSortColumn() const { return sortColumn; }
    char16_t getSortDirection() const { return sortDirection; }
    int32_t isChoiceListOpen() const { return choiceListOpen; }
    int32_t getHighlightedChoice() const { return highlightedChoice; }
    int32_t getFirstShownChoice() const { return firstShownChoice; }
    int32_t getLastShownChoice() const { return lastShownChoice; }
    int32_t isResizing() const { return resizeInProgress; }
    int32_t getResizeX() const { return resizeX; }
    int32_t isTotalsRowShown() const { return totalsRowShown; }
    int32_t getRowHeight() const { return rowHeight; }
    const kelRect& getBodyRect() const { return bodyRect; }
    const kelRect& getRowNumberRect() const { return rowNumberRect; }
    const kelRect& getHeaderRect() const { return headerRect; }
    const kelRect& getTotalsRect() const { return totalsRect; }
    const kelRect& getDataRect() const { return dataRect; }
    const kelRect& getMenuButtonRect() const { return menuButtonRect; }
    const kelRect& getChoiceListRect() const { return choiceListRect; }
    const kelRect& getChoiceUpRect() const { return choiceUpRect; }
    const kelRect& getChoiceDownRect() const { return choiceDownRect; }
    const std::vector<kelRect>& getRowRects() const { return rowRects; }
    // The rectangle of a shown choice at the last paint; empty when it was not drawn.
    kelRect getChoiceRect(int32_t choice) const;
    // The cell's rectangle at the last paint (empty when the row or column was not drawn).
    kelRect getCellRect(int64_t row, int32_t column) const;

private:
    struct ShownChoice {
        int32_t index = 0;
        kelRect rect;
    };

    IDatabase* database() const;
    // The number of rows the open recordset holds now; 0 when none is open or it cannot tell.
    int64_t readRowCount();
    // The rows found so far; when the recordset has not counted the others, the count is started for
    // a moment later.
    int64_t readRowsFound();
    bool isValidRow(int64_t row) { return row >= 0 && (row < readRowsFound() || row < readRowCount()); }
    // Whether the table has drawn columns and rows, which every input needs.
    bool hasRowsAndColumns();
    // Opens a recordset on the table with the filters: of the application database or of the cache.
    int32_t openRecordset(const kelString& table, int32_t repaintAfter, bool fromCache);
    void loadChoices(ListBaseColumn& column);
    const ListBaseColumn* currentColumnRecord() const;

    // Painting (kelTablePaint.cpp).
    void paintTitle(kelDrawable* g, const kelRect& inner, kelRect& body);
    void paintHeader(kelDrawable* g, int32_t drawnCount);
    void paintRows(kelDrawable* g, int32_t drawnCount);
    void paintCell(kelDrawable* g, const kelRect& cell, int64_t row, int32_t column);
    void paintTotals(kelDrawable* g);
    void paintGridLines(kelDrawable* g);
    void paintEditor(kelDrawable* g);
    void paintChoiceList(kelDrawable* g, const kelRect& cell);
    // A check column's box, centred in the cell; the date picker's glyph at the right end of the cell.
    void paintCheckBox(kelDrawable* g, const kelRect& cell, const ListBaseColumn& column, const kelString& value);
    void paintCalendarGlyph(kelDrawable* g, const kelRect& cell);
    kelString displayText(const ListBaseColumn& column, const kelString& value);

    // Input (kelTableInput.cpp, kelTableKeys.cpp).
    int64_t rowAt(int32_t y) const;
    int32_t columnAt(int32_t x) const;
    void showTableMenu(const MouseEvent& event);
    void runDateDialog();
    // Writes the current cell and reports the change when the write was taken.
    int32_t storeCurrentCell(const kelString& newText);
    kelString currentCellText();
    void toggleCheck();
    void takeChoice(int32_t choice);
    void moveToRow(int64_t row);
    // The shown span of the choice list, at least one choice.
    int32_t shownChoiceSpan() const;
    int32_t choiceCount() const;
    bool isEditingCaretType() const;
    // Empties the current text or decimal cell when its text is selected; false when there was no
    // selection to remove.
    bool clearSelectedCellText(const ListBaseColumn& column);
    void keepRowVisible();
    void endResize(int32_t releaseX);

    // Export helpers (kelTableExport.cpp).
    std::vector<int32_t> exportedColumns() const;
    kelString printedValue(const ListBaseColumn& column, int64_t row);

    kelString title;
    std::vector<ListBaseColumn> columns;
    std::vector<kelGridFilter> filters;
    int32_t recordsetHandle = 0;
    int32_t rowsFromDatabase = 0;
    int32_t rowsFromCache = 0;
    kelDatabaseCache cache;
    int64_t currentRow = 0;
    int32_t currentColumn = 0;
    int32_t currentCellEditable = 0;
    int32_t caretPosition = 0;
    int32_t cellTextSelected = 0;
    int32_t textWindowStart = 0;
    int64_t firstVisibleRow = 0;
    int64_t lastVisibleRow = -1;
    int32_t pageSize = 0;
    int32_t firstColumn = 0;
    int32_t lastColumn = -1;
    kelString sortColumn;
    char16_t sortDirection = u'D';
    int32_t choiceListOpen = 0;
    int32_t highlightedChoice = 0;
    int32_t firstShownChoice = 0;
    int32_t lastShownChoice = -1;
    int32_t canScrollChoicesUp = 0;
    int32_t canScrollChoicesDown = 0;
    int32_t resizeInProgress = 0;
    int32_t resizedColumn = 0;
    int32_t resizeX = 0;
    int32_t wheelRemainder = 0;
    int32_t totalsRowShown = 0;
    kelTableListener* listener = nullptr;
    kelTimer countTimer;
    // Set while paint runs, so that a lookup reload during painting does not paint again.
    int32_t painting = 0;

    // Layout of the last paint, read by the mouse and key handlers.
    int32_t rowHeight = 0;
    kelRect innerRect;
    kelRect bodyRect;
    kelRect rowNumberRect;
    kelRect headerRect;
    kelRect totalsRect;
    kelRect dataRect;
    kelRect menuButtonRect;
    kelRect choiceListRect;
    kelRect choiceUpRect;
    kelRect choiceDownRect;
    std::vector<kelRect> rowRects;
    std::vector<ShownChoice> shownChoices;
};
