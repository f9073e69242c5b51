// The toolkit's paged data grid: a caption with optional add, edit and delete buttons, a header of
// column titles, a row-number column, rows of cells and a paging bar. The grid holds no rows itself:
// every row operation goes through the nine store operations that kelGridMemory, kelGridCache and
// kelGridDatabase implement. This header is the model (columns, selection, cells, filters, lookups,
// sort state); kelGridPaint.cpp, kelGridInput.cpp and kelGridExport.cpp draw it, answer the user and
// export its rows.
//
// The modified flag is set by every change the user makes through the grid (a typed, deleted or chosen
// cell value, a row added or removed) and cleared by clearModified, removeAllRows and reset, so a
// screen that clears it after loading its rows can ask it before closing ("SAVE CHANGES?").
//
// Invariants:
//   1. Every visible column stands before every invisible one; the visible columns are the leading
//      run of the column list.
//   2. A row index is valid when 0 <= index < storeRowCount(); -1 means none. Painting asks only for
//      the rows found so far (storeRowsFound), so that a long list shows before it is counted.
//   3. After painting, a grid with rows has a valid selected row.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "gui/grids/kelGridCellRect.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/grids/kelGridComputedColumnListener.h"
#include "gui/grids/kelGridFilter.h"
#include "gui/grids/kelRowExport.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelPoint.h"
#include "gui/platform/kelRect.h"

class kelGrid : public kelComponent {
public:
    kelGrid();
    ~kelGrid() override;

    static kelString className() { return kelString(u"kelGrid"); }

    // ---- The store: rows live in the subclass.
    virtual int64_t storeRowCount() = 0;
    // The rows the store has found so far, every one of them there (at most storeRowCount); a store
    // that counts its rows a moment after they show answers before it has counted them all.
    virtual int64_t storeRowsFound() { return storeRowCount(); }
    // Appends an empty row, selects it and answers its index; -1 when the store refuses (also when it
    // is not open).
    virtual int64_t storeAddRow() = 0;
    virtual int32_t storeCommitRow() = 0;
    virtual int32_t storeReload(const kelString& orderBy, int32_t ascending) = 0;
    virtual int32_t storeIsEditable() = 0;
    virtual int32_t storeDeleteRow(int64_t row) = 0;
    // Only the rows of those indexes (ascending, each valid) stay, in their order. This deletes the
    // others one by one from the last; a store that can drop them in one pass does so.
    virtual int32_t storeKeepRows(const std::vector<int64_t>& kept);
    virtual int32_t storeDeleteAllRows() = 0;
    virtual int32_t storeSetCell(int64_t row, const kelString& column, const kelString& value) = 0;
    virtual int32_t storeGetCell(int64_t row, const kelString& column, kelString& out) = 0;
    // Every row from the first to the last, the named columns' cells of each handed to take as
    // storeGetCell gives them, for a reader of all rows (the export); take answers 0 to stop. 1 when
    // the rows were read. This reads cell by cell; a store that can read its rows faster in one pass
    // does so.
    virtual int32_t storeReadRows(const std::vector<kelString>& columns,
                                  const std::function<int32_t(int64_t row, const std::vector<kelString>& cells)>& take);

    // ---- Painting and input (kelGridPaint.cpp, kelGridInput.cpp).
    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseReleased(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void rightMousePressed(const MouseEvent& event) override { ignoreEvent(); }
    void mouseMoved(const MouseEvent& event) override;
    void mouseWheelMoved(const MouseEvent& event) override;
    // A column title or a cell value that the last paint cut.
    kelString getWholeTextAt(int32_t x, int32_t y) override;
    void keyTyped(const KeyEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void pageUpKeyPressed(const KeyEvent& event) override;
    void pageDownKeyPressed(const KeyEvent& event) override;
    void leftKeyPressed(const KeyEvent& event) override;
    void rightKeyPressed(const KeyEvent& event) override;
    void homeKeyPressed(const KeyEvent& event) override;
    void endKeyPressed(const KeyEvent& event) override;
    void insertKeyPressed(const KeyEvent& event) override { ignoreEvent(); }
    void deleteKeyPressed(const KeyEvent& event) override;
    void backspaceKeyPressed(const KeyEvent& event) override;
    void enterKeyPressed(const KeyEvent& event) override { ignoreEvent(); }
    // 1 when it moved the selection; 0 lets the window move the focus on.
    int32_t tabKeyPressed(const KeyEvent& event) override;
    void escapeKeyPressed(const KeyEvent& event) override { ignoreEvent(); }
    // Focus shows only as the edit frame of the selected cell: a grid without one looks the same
    // either way and is not painted again (a dialog opened and closed over it moves the focus twice).
    void focusGained(const FocusEvent& event) override { if (showsFocus()) repaint(); }
    void focusLost(const FocusEvent& event) override { if (showsFocus()) repaint(); }
    void ignoreEvent() {}

    // ---- Exports of every row and column (kelGridExport.cpp, written by the export the table shares,
    // kelRowExport); all feedback is by message boxes.
    // Workbooks "output_1.xls", "output_2.xls" ... of at most 5000 rows each.
    void exportToExcel();
    // "TableData_Piped.txt": UTF-16LE, fields joined by "|", lines ended by CR LF; a "|", a line
    // break or a backslash inside a text is written as an escape (see escapePipedField).
    void exportToPipedText();
    // The text file of exportToPipedText under the path, without its dialogs (kelRowExport::
    // writePipedText says what a failure leaves).
    int32_t writePipedText(const kelString& path, int32_t& created, kelString& error);
    // The workbooks of exportToExcel in the folder (ending in the path separator), without its
    // dialogs: the names written (kelRowExport::writeWorkbooks says what a failure leaves).
    std::vector<kelString> writeWorkbooks(const kelString& folder, kelString& failed);
    static constexpr int32_t rowsPerWorkbook = kelRowExport::rowsPerWorkbook;
    // The form in which a text stands in the pipe-delimited file: "\\" for a backslash, "\p" for
    // "|", "\r" and "\n" for the line breaks; every other character as it is. No field of the file
    // ever holds a "|" or a line break of its own, so the columns never shift; unescapePipedField
    // gives the text back.
    static kelString escapePipedField(const kelString& text);
    static kelString unescapePipedField(const kelString& field);

    // ---- Configuration; each setter repaints unless said otherwise.
    void setTitle(const kelString& text);
    void setShowRowNumbers(int32_t flag);
    void setShowPaging(int32_t flag);
    void setShowAddButton(int32_t flag);
    void setShowEditButton(int32_t flag);
    void setShowDeleteButton(int32_t flag);
    // No repaint.
    void setComputedColumnListener(kelGridComputedColumnListener* listener) { computedColumnListener = listener; }
    // The argument list is the table's; the grid keeps name, title, relative width, alignment,
    // editable, type, format and visible. Answers the column count minus one.
    int32_t addColumn(const kelString& name, const kelString& title, int32_t relativeWidth, int32_t alignment,
                      int32_t editable, int32_t type, const kelString& format, int32_t unused1 = 9,
                      int32_t unused2 = 2, kelColor background = kelColor(255, 255, 255),
                      kelColor text = kelColor(0, 0, 0), int32_t visible = 1, int32_t unused3 = 0,
                      int32_t unused4 = 0, int32_t unused5 = 1, int32_t unused6 = 0,
                      const kelString& unused7 = kelString(), const kelString& unused8 = kelString(),
                      int32_t unused9 = 255);
    // No repaint.
    void addSortableColumn(const kelString& name);
    // Takes effect at the next opening of a database or cache store; no repaint.
    void addFilter(const kelString& column, const kelString& op, const kelString& value, int32_t matchKind,
                   int32_t rawValue);
    void clearFilters();
    // The column's keys stand for the text of the table's row of that key (its display columns joined
    // by "+"); each key shown is looked up when first shown.
    void setLookupColumn(const kelString& column, const kelString& table, const kelString& keyColumn,
                         const kelString& displayColumns);
    void addLookupValue(const kelString& column, const kelString& key, const kelString& text);
    // The number column holds counts of whole things (kelGridColumn::wholeCount).
    void setWholeCountColumn(const kelString& column);
    // The column's pairs all gone, so that a list read again replaces them.
    void clearLookupValues(const kelString& column);

    // ---- Rows and cells.
    int32_t getCellValue(int64_t row, const kelString& column, kelString& out);
    int32_t getCellInt(int64_t row, const kelString& column, int& out);
    int32_t getCellDouble(int64_t row, const kelString& column, double& out);
    // 1 for "Y" and "TRUE" in any case, else 0.
    int32_t getCellBool(int64_t row, const kelString& column, int& out);
    int32_t getSelectedCellValue(const kelString& column, kelString& out);
    int32_t getSelectedCellInt(const kelString& column, int& out);
    int32_t setCellValue(int64_t row, const kelString& column, const kelString& value);
    int32_t setSelectedCellValue(const kelString& column, const kelString& value);
    int32_t removeRow(int64_t row);
    // Only the rows of those indexes stay, in their order (a list that loses many rows at once); the
    // first of them is then selected at the top. 0 when the indexes are not rows in ascending order
    // (no row goes) or the store refuses.
    int32_t keepRows(const std::vector<int64_t>& kept);
    int32_t removeAllRows();
    int64_t getSelectedRow();
    int32_t setSelectedRow(int64_t row);
    int32_t isModified() const { return modified; }
    int32_t clearModified();
    int32_t reset();
    // 0 on a disabled grid; else whether the command is "ADDROW", "EDITROW" or "DELETEROW", any case.
    int32_t isAddRowAction(const kelString& command) const;
    int32_t isEditRowAction(const kelString& command) const;
    int32_t isDeleteRowAction(const kelString& command) const;

    // ---- State, for the screens and the tests.
    const kelString& getTitle() const { return title; }
    int32_t getColumnCount() const { return static_cast<int32_t>(columns.size()); }
    const kelGridColumn& getColumn(int32_t index) const { return columns[static_cast<size_t>(index)]; }
    // The index of the first column of that name ignoring case, -1 when none.
    int32_t findColumn(const kelString& name) const;
    int32_t getVisibleColumnCount() const;
    const std::vector<kelGridFilter>& getFilters() const { return filters; }
    const kelString& getSortColumn() const { return sortColumn; }
    int32_t isSortAscending() const { return sortAscending; }
    int32_t getSelectedColumn() const { return selectedColumn; }
    int64_t getTopRow() const { return topRow; }
    int64_t getLastPaintedRow() const { return lastPaintedRow; }
    int32_t getLastVisibleColumn() const { return lastVisibleColumn; }
    int32_t isWholeTextSelected() const { return wholeTextSelected; }
    int32_t getCaretPosition() const { return caretPosition; }

    // The layout of the last paint.
    int64_t getRowsPerPage() const { return rowsPerPage; }
    int32_t getRowHeight() const { return rowHeight; }
    const std::vector<kelGridCellRect>& getCellHitList() const { return cellHitList; }
    const kelRect& getHeaderRect() const { return headerRect; }
    const kelRect& getPagingBarRect() const { return pagingBarRect; }
    const kelRect& getFirstPageRect() const { return firstPageRect; }
    const kelRect& getPrevPageRect() const { return prevPageRect; }
    const kelRect& getNextPageRect() const { return nextPageRect; }
    const kelRect& getLastPageRect() const { return lastPageRect; }
    const kelRect& getAddButtonRect() const { return addButtonRect; }
    const kelRect& getEditButtonRect() const { return editButtonRect; }
    const kelRect& getDeleteButtonRect() const { return deleteButtonRect; }
    // The paging bar's numbers at the last paint; 0 and 0 while it shows no pages.
    int64_t getPageCount() const { return pageCount; }
    int64_t getCurrentPage() const { return currentPage; }
    // The rectangle of a cell at the last paint; empty when it was not drawn.
    kelRect getCellRect(int64_t row, int32_t column) const;

    // Sorts by the column as the header's double click does: ascending for a new column, the other
    // way round for the current one; the sort state changes only when the store reloaded.
    int32_t sortByColumn(const kelString& column);

protected:
    // An open of a database or cache store starts without a selection at the first row.
    void resetPageForOpen();
    // A store that appended a row: it becomes the selected row and the grid repaints.
    int64_t rowAdded(int64_t row);
    bool isValidRow(int64_t row) { return row >= 0 && (row < storeRowsFound() || row < storeRowCount()); }
    void recomputeWholeTextSelected();
    // The selected cell's text is a zero default ("0.00").
    bool zeroDefaultCell();

private:
    // Painting.
    void paintCaption(kelDrawable* g, const kelRect& area, int32_t captionHeight);
    // The columns share the width by their relative widths, then a column too narrow for its title
    // takes what it needs from those with room to spare, as far as the total allows.
    void layoutColumns(kelDrawable* g, const kelRect& area, int32_t rowNumberWidth);
    void paintHeader(kelDrawable* g, int32_t lineHeight);
    // The cell's text when the cell could not show it whole, else empty.
    kelString paintCell(kelDrawable* g, const kelRect& cell, int64_t row, int32_t column);
    void paintEditor(kelDrawable* g, const kelRect& cell, const kelString& text, int32_t hidden);
    void paintPagingBar(kelDrawable* g, const kelRect& area, int32_t pagingHeight);
    kelString displayText(const kelGridColumn& column, const kelString& value) const;

    // Input.
    // The drawn cell under the point, of a valid row and a visible column; null elsewhere.
    const kelGridCellRect* hitCell(int32_t x, int32_t y, bool edgesIncluded);
    void selectCell(int64_t row, int32_t column, bool release = false);
    void selectionMoved(int64_t previousRow, int32_t previousColumn, bool alwaysNotify = false);
    bool isEditableCell();
    // The selected cell's text changed by the user: stored, marked modified and reported.
    void userEdit(const kelString& oldText, const kelString& newText);
    // Backspace (the character before the caret) and Delete (the one after it); the whole text
    // when it is selected.
    void deleteAtCaret(bool beforeCaret);
    void fireSelection();
    void fireAction(const kelString& command, const kelString& second);
    void pickTime();
    void pickLookup(const MouseEvent& event);
    void ctrlHome();
    void ctrlEnd();
    bool caretKeyAllowed(kelString& text);

protected:
    kelString title;
    std::vector<kelGridColumn> columns;
    std::vector<kelGridFilter> filters;
    std::vector<kelString> sortableColumns;
    kelString sortColumn;
    int32_t sortAscending = 0;
    int64_t selectedRow = -1;
    int32_t selectedColumn = -1;
    // Whether the selected cell is one that paintCell frames for editing while the grid has the focus.
    bool showsFocus() {
        return selectedRow >= 0 && selectedColumn >= 0 && selectedColumn < static_cast<int32_t>(columns.size()) &&
               columns[static_cast<size_t>(selectedColumn)].editable && storeIsEditable();
    }
    int64_t topRow = 0;
    int64_t lastPaintedRow = -1;
    int32_t firstColumn = 0;
    int32_t lastVisibleColumn = -1;
    int32_t showRowNumbers = 1;
    int32_t showPaging = 1;
    int32_t showAddButton = 0;
    int32_t showEditButton = 0;
    int32_t showDeleteButton = 0;
    int32_t modified = 0;
    int32_t wholeTextSelected = 0;
    int32_t caretPosition = 0;
    kelGridComputedColumnListener* computedColumnListener = nullptr;
    std::vector<kelGridCellRect> cellHitList;

    // Layout of the last paint, read by the mouse and key handlers.
    int64_t rowsPerPage = 0;
    int32_t rowHeight = 20;
    kelRect headerRect;
    kelRect pagingBarRect;
    kelRect firstPageRect;
    kelRect prevPageRect;
    kelRect nextPageRect;
    kelRect lastPageRect;
    kelRect addButtonRect;
    kelRect editButtonRect;
    kelRect deleteButtonRect;
    int64_t pageCount = 0;
    int64_t currentPage = 0;
    // Pointer tracking between a press and its release.
    int32_t tracking = 0;
    kelPoint pointer;
};
