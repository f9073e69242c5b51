// A display-only table of formatted text cells in rows and proportional columns. The screen fills
// it cell by cell (each cell with its own font, alignment and colours); it takes no mouse or key
// input. The customer dashboard shows a customer's summary in it, order fulfilment its lines.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/grids/kelTextGridCell.h"
#include "gui/platform/kelComponent.h"

class kelTextGrid : public kelComponent {
public:
    kelTextGrid();
    ~kelTextGrid() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;

    // The index of the new column; no repaint.
    int32_t addColumn(int32_t widthWeight);
    // An empty row of at least that height; repaints and answers its index.
    int32_t addRow(int32_t height);
    // Nothing for a row or column that does not exist; no repaint.
    void setCell(int32_t row, int32_t column, const kelString& text, int32_t alignment, int32_t isBold,
                 int32_t isItalic, const kelString& face, int32_t size, int32_t hasBorder,
                 const kelColor& background, const kelColor& textColor);
    // Removes every row and every column; repaints.
    void clear();

    int32_t getRowCount() const { return static_cast<int32_t>(rows.size()); }
    int32_t getColumnCount() const { return static_cast<int32_t>(columns.size()); }
    // Null for a cell that was never padded in.
    const kelTextGridCell* getCell(int32_t row, int32_t column) const;
    // As the last paint laid them out (the column's pixel width; the row's place, empty until then).
    int32_t getColumnWidth(int32_t column) const;
    kelRect getRowBounds(int32_t row) const;
    // Whether the last paint drew the row's cells.
    int32_t isRowDrawn(int32_t row) const;

    static kelString className() { return kelString(u"kelTextGrid"); }

private:
    struct Row {
        int32_t minimumHeight = 0;
        std::vector<kelTextGridCell> cells;
        kelRect bounds;
        int32_t drawn = 0;
    };
    struct Column {
        int32_t weight = 0;
        int32_t pixelWidth = 0;
    };

    std::vector<Row> rows;
    std::vector<Column> columns;
};
