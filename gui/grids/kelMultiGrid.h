// A display control that lays small titled tables side by side (grid columns) and one under another.
// Each table has its own columns and data rows; the user pages through the lines, selects a row,
// presses the Add and Edit buttons of a table's title line (reported to a kelMultiGridListener),
// and prints the whole content on the report printer. The customer history panel and the gas
// station dashboard are built on it.
//
// The model (kelMultiGrid.cpp) holds every text in the lines; painting, keys and the mouse
// (kelMultiGridPaint.cpp) and the printout (kelMultiGridPrint.cpp) work on it. Paging counts lines
// against the longest grid column; painting corrects firstLine and recomputes lastLine and
// linesPerPage, and the keys rely on the values of the last paint.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/grids/kelMultiGridListener.h"
#include "gui/grids/kelMultiGridRecords.h"
#include "gui/platform/kelComponent.h"

class kelMultiGrid : public kelComponent {
public:
    kelMultiGrid();
    ~kelMultiGrid() override = default;

    // ---- Building.
    void setTitle(const kelString& caption);
    void setListener(kelMultiGridListener* value) { listener = value; }
    // The index of the new grid column; repaints.
    int32_t addColumn(int32_t relativeWidth);
    // The new table's id; -1 for a grid column that does not exist or that holds a table of that
    // title already (ignoring case). No repaint.
    int32_t addTable(int32_t column, const kelString& title, int32_t showAdd, int32_t showEdit,
                     int32_t editNeedsSelection, const kelColor& titleBackground,
                     const kelColor& titleTextColor);
    // The column's position in the table (an existing one of that name keeps its settings); -1
    // when no grid column holds the table. The first column brings the header line.
    int32_t addTableColumn(int32_t tableId, const kelString& name, int32_t alignment, int32_t relativeWidth);
    // Appends a data row after the table's last line; the line position, or -1. Repaints.
    int32_t addRow(int32_t tableId, const kelString& key, int32_t isShaded);

    // ---- Cells and lookups.
    void setCell(int32_t tableId, int32_t row, const kelString& columnName, const kelString& text);
    // text is emptied first and gets the cell when there is one.
    void getCell(int32_t tableId, int32_t row, const kelString& columnName, kelString& text) const;
    // The first data row of the table whose key equals the key ignoring case: 1 and its position.
    int32_t findRow(int32_t tableId, const kelString& key, int32_t& row) const;
    int32_t getRowRange(int32_t tableId, int32_t& first, int32_t& last) const;
    int32_t getColumnRowRange(int32_t column, int32_t tableId, int32_t& first, int32_t& last) const;
    // Removes the table's data rows; resets the view and the selection of the whole control.
    void removeAllRows(int32_t tableId);

    int32_t findTable(int32_t tableId, int32_t& column, kelMultiGridTable& table) const;
    int32_t getTableInColumn(int32_t column, int32_t tableId, kelMultiGridTable& table) const;
    int32_t findTableByTitle(int32_t column, const kelString& title, kelMultiGridTable& table) const;
    // The largest line count of any grid column.
    int32_t getMaxLineCount() const;

    // ---- Painting, keys and the mouse.
    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void mouseWheelMoved(const MouseEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void pageUpKeyPressed(const KeyEvent& event) override;
    void pageDownKeyPressed(const KeyEvent& event) override;
    void homeKeyPressed(const KeyEvent& event) override;
    void endKeyPressed(const KeyEvent& event) override;

    // Prints the caption and every line of every grid column on the report printer.
    void print();

    // ---- State as the last operation left it.
    int32_t getColumnCount() const { return static_cast<int32_t>(columns.size()); }
    const kelMultiGridColumn& getColumn(int32_t index) const { return columns[static_cast<size_t>(index)]; }
    kelString getTitle() const { return caption; }
    int32_t getFirstLine() const { return firstLine; }
    int32_t getLastLine() const { return lastLine; }
    int32_t getLinesPerPage() const { return linesPerPage; }
    int32_t getSelectedLine() const { return selectedLine; }
    int32_t getSelectedColumn() const { return selectedColumn; }
    kelRect getPrintButton() const { return printButton; }
    kelRect getFirstPageButton() const { return firstPageButton; }
    kelRect getPrevPageButton() const { return prevPageButton; }
    kelRect getNextPageButton() const { return nextPageButton; }
    kelRect getLastPageButton() const { return lastPageButton; }
    // The page numbers the paging bar showed; 0 while it shows none.
    int32_t getShownPage() const { return shownPage; }
    int32_t getShownPageCount() const { return shownPageCount; }

    static kelString className() { return kelString(u"kelMultiGrid"); }

private:
    // Adds the spacer (when needed) and the title line of a new table.
    void addTableLines(int32_t column, int32_t tableId);
    kelMultiGridTable* tableInColumn(int32_t column, int32_t tableId);
    // The line of the table at the position, when it is one of its data rows.
    const kelMultiGridLine* dataRowOf(int32_t tableId, int32_t row, int32_t& column,
                                      const kelMultiGridTable*& table) const;
    // The table column of that name (ignoring case), -1 when none.
    static int32_t columnPosition(const kelMultiGridTable& table, const kelString& name);

    // Paint helpers.
    void paintLine(kelDrawable* g, kelMultiGridColumn& column, int32_t gridColumn, int32_t position,
                   int32_t y, int32_t lineHeight);
    void paintPagingBar(kelDrawable* g, const kelRect& band, int32_t maxLines);
    void titleButtonPressed(int32_t gridColumn, const kelMultiGridLine& line, const MouseEvent& event);

    int32_t nextTableId = 1;
    std::vector<kelMultiGridColumn> columns;
    kelString caption;
    kelMultiGridListener* listener = nullptr;
    kelRect printButton;
    kelRect firstPageButton;
    kelRect prevPageButton;
    kelRect nextPageButton;
    kelRect lastPageButton;
    int32_t firstLine = 0;
    int32_t lastLine = -1;
    int32_t linesPerPage = 0;
    int32_t selectedLine = -1;
    int32_t selectedColumn = -1;
    int32_t shownPage = 0;
    int32_t shownPageCount = 0;
};
