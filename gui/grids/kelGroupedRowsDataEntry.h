// A small spreadsheet-like entry grid: fixed columns (some editable, numeric entry) and labelled
// rows identified by the caller's key, possibly nested under heading rows. The screen fills and reads
// cells by row id and column name, keeps named values with each row, and hears of every edit through
// its data-change handler; the gas station's purchase, sales and price dialogs are built on it.
//
// The model (kelGroupedRowsDataEntry.cpp) holds everything in the rows; painting, the current cell,
// keys, mouse and editing live in kelGroupedRowsDataEntryPaint.cpp.
//
// The current cell is (currentRow, currentColumn), valid while both index a row and a column.
// replaceMode is set when a cell becomes current through setCurrentCell, so the first edit replaces
// the whole text; that first edit, Left, Right, Escape and any press that does not make another cell
// current clear it (a second press on the current cell switches from replacing to appending).
// Display positions (firstRow, lastRow, currentRow) are row indexes and are not moved when rows are
// inserted before them; every use checks them against the counts.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/grids/kelGroupedRowsDataEntryRecords.h"
#include "gui/platform/kelComponent.h"

class kelGroupedRowsDataEntry : public kelComponent {
public:
    kelGroupedRowsDataEntry();
    ~kelGroupedRowsDataEntry() override = default;

    // ---- Building and data.
    void setTitle(const kelString& value);
    void addColumn(const kelString& name, const kelString& columnTitle, int32_t editable, int32_t entryType,
                   int32_t preferredWidth);
    // The new row's id. A parent that exists gets the row after its other descendants.
    int32_t addRow(const kelString& key, const kelString& label, int32_t parentId, kelColor rowBackground,
                   kelColor textColor);
    // Rows only: the view, the current cell and the id counter stay.
    void removeAllRows();
    // 0 for a missing column or row, or a heading row. No change event.
    int32_t setCellAt(int32_t rowId, int32_t column, const kelString& text);
    int32_t setCell(int32_t rowId, const kelString& columnName, const kelString& text);
    // 1 with the row's key, label and cell; the outputs stay untouched on 0.
    int32_t getCell(int32_t rowId, const kelString& columnName, kelString& key, kelString& label,
                    kelString& value);
    int32_t findRowByKey(const kelString& key, int32_t& rowId) const;
    // The ids of every row that is not a heading, in display order.
    int32_t getDataRows(std::vector<int32_t>& ids) const;
    int32_t addRowProperty(int32_t rowId, const kelString& name, const kelString& value);
    // The first property of that name takes the value; without one it is added.
    int32_t setRowProperty(int32_t rowId, const kelString& name, const kelString& value);
    int32_t getRowProperty(int32_t rowId, const kelString& name, kelString& value) const;
    // Pads the row with empty cells up to the column count: 1 when it then has a cell per column.
    int32_t ensureCells(kelGroupedRowsDataEntryRow& row);

    // ---- The current cell. 0 (nothing changed) unless the position is a row and an editable
    // column; the view follows the row, replaceMode is set. The caller repaints.
    int32_t setCurrentCell(int32_t row, int32_t column);

    // ---- Painting, mouse and keys.
    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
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
    int32_t tabKeyPressed(const KeyEvent& event) override;
    void escapeKeyPressed(const KeyEvent& event) override;
    int32_t takesEscapeKey() const override { return replaceMode; }

    // ---- State as the last operation left it.
    int32_t getRowCount() const { return static_cast<int32_t>(rows.size()); }
    int32_t getColumnCount() const { return static_cast<int32_t>(columns.size()); }
    const kelGroupedRowsDataEntryRow& getRow(int32_t index) const { return rows[static_cast<size_t>(index)]; }
    const kelGroupedRowsDataEntryColumn& getColumn(int32_t index) const {
        return columns[static_cast<size_t>(index)];
    }
    // The display index of the row with that id, -1 when none.
    int32_t indexOfRow(int32_t rowId) const;
    int32_t getFirstRow() const { return firstRow; }
    int32_t getLastRow() const { return lastRow; }
    int32_t getRowsPerPage() const { return rowsPerPage; }
    int32_t getCurrentRow() const { return currentRow; }
    int32_t getCurrentColumn() const { return currentColumn; }
    int32_t isReplaceMode() const { return replaceMode; }
    // The header band as the last paint placed it.
    kelRect getHeaderBand() const { return headerBand; }

    static kelString className() { return kelString(u"kelGroupedRowsDataEntry"); }

private:
    kelGroupedRowsDataEntryRow* rowById(int32_t rowId);
    const kelGroupedRowsDataEntryRow* rowById(int32_t rowId) const;
    int32_t columnByName(const kelString& name) const;
    bool hasValidCurrentCell() const;
    // The current cell's text when it can be edited now; null otherwise.
    kelString* editableCurrentCell();
    // The nearest data row from the index in the direction (headings skipped), -1 when none.
    int32_t nearestDataRow(int32_t from, int32_t step) const;
    void moveCurrentRow(int32_t step);
    void clearCurrentCell();
    void fireCellChanged();

    int32_t nextRowId = 1;
    std::vector<kelGroupedRowsDataEntryColumn> columns;
    std::vector<kelGroupedRowsDataEntryRow> rows;
    kelString title;
    int32_t firstRow = 0;
    int32_t lastRow = -1;
    int32_t rowsPerPage = 0;
    int32_t currentRow = -1;
    int32_t currentColumn = -1;
    int32_t replaceMode = 0;
    int32_t editableColumnCount = 0;
    kelRect headerBand;
};
