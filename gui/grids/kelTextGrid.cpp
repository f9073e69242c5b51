#include "gui/grids/kelTextGrid.h"

#include <algorithm>

#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"

namespace {

// A screen that asks for a column far beyond its real ones pads no further than this per call.
constexpr size_t maxPaddedCells = 5000;

} // namespace

kelTextGrid::kelTextGrid() {
    componentClassName = className();
    setFocusable(0);
}

int32_t kelTextGrid::addColumn(int32_t widthWeight) {
    Column column;
    column.weight = widthWeight;
    columns.push_back(column);
    return static_cast<int32_t>(columns.size()) - 1;
}

int32_t kelTextGrid::addRow(int32_t height) {
    Row row;
    row.minimumHeight = height;
    rows.push_back(row);
    repaint();
    return static_cast<int32_t>(rows.size()) - 1;
}

void kelTextGrid::setCell(int32_t row, int32_t column, const kelString& text, int32_t alignmentCode,
                          int32_t isBold, int32_t isItalic, const kelString& face, int32_t size,
                          int32_t hasBorder, const kelColor& cellBackground, const kelColor& textColor) {
    if (row < 0 || row >= getRowCount() || column < 0 || column >= getColumnCount()) return;
    std::vector<kelTextGridCell>& cells = rows[static_cast<size_t>(row)].cells;
    for (size_t padded = 0; cells.size() < columns.size() && padded < maxPaddedCells; ++padded)
        cells.emplace_back();
    if (static_cast<size_t>(column) >= cells.size()) return;

    kelTextGridCell& cell = cells[static_cast<size_t>(column)];
    // A blank keeps left and right aligned text off the cell's edge.
    if (alignmentCode == 0)
        cell.text = kelString(u" ") + text;
    else if (alignmentCode == 2)
        cell.text = text + kelString(u" ");
    else
        cell.text = text;
    cell.alignment = alignmentCode;
    cell.fontFace = face.isEmpty() ? kelApplication::getDefaultFontName() : face;
    cell.fontSize = size < 1 ? kelApplication::getDefaultFontSize() : size;
    cell.bold = isBold;
    cell.italic = isItalic;
    cell.border = hasBorder;
    cell.background = cellBackground;
    cell.textColor = textColor;
}

void kelTextGrid::clear() {
    rows.clear();
    columns.clear();
    repaint();
}

const kelTextGridCell* kelTextGrid::getCell(int32_t row, int32_t column) const {
    if (row < 0 || row >= getRowCount() || column < 0) return nullptr;
    const std::vector<kelTextGridCell>& cells = rows[static_cast<size_t>(row)].cells;
    return static_cast<size_t>(column) < cells.size() ? &cells[static_cast<size_t>(column)] : nullptr;
}

int32_t kelTextGrid::getColumnWidth(int32_t column) const {
    if (column < 0 || column >= getColumnCount()) return 0;
    return columns[static_cast<size_t>(column)].pixelWidth;
}

kelRect kelTextGrid::getRowBounds(int32_t row) const {
    if (row < 0 || row >= getRowCount()) return kelRect();
    return rows[static_cast<size_t>(row)].bounds;
}

int32_t kelTextGrid::isRowDrawn(int32_t row) const {
    if (row < 0 || row >= getRowCount()) return 0;
    return rows[static_cast<size_t>(row)].drawn;
}

void kelTextGrid::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    if (!isShowing()) return;

    kelRect content = area;
    content.inset(10);

    int64_t weights = 0;
    for (const Column& column : columns)
        weights += column.weight;
    if (!columns.empty() && weights > 0) {
        for (Column& column : columns)
            column.pixelWidth = static_cast<int32_t>(int64_t(column.weight) * content.width / weights);
    }

    int32_t top = content.y;
    for (Row& row : rows) {
        int32_t height = row.minimumHeight;
        for (const kelTextGridCell& cell : row.cells) {
            g->setFont(cell.fontFace, cell.fontSize, cell.bold, cell.italic, 0);
            height = std::max(height, g->getLineHeight());
        }
        row.bounds = kelRect(content.x, top, content.width, height);
        row.drawn = 0;
        if (row.bounds.getBottom() <= content.getBottom()) {
            row.drawn = 1;
            int32_t left = content.x;
            for (size_t c = 0; c < columns.size() && c < row.cells.size(); ++c) {
                const kelTextGridCell& cell = row.cells[c];
                const kelRect place(left, top, columns[c].pixelWidth, height);
                left += columns[c].pixelWidth;
                g->fillRectWithColor(place, cell.background);
                g->setFont(cell.fontFace, cell.fontSize, cell.bold, cell.italic, 0);
                g->setTextColor(cell.textColor);
                g->drawText(cell.text, place, cell.alignment, 1, 1);
                if (cell.border != 0) g->drawGrayBorder(place, 0);
            }
        }
        top += height + 1;
    }

    if (border != 0) g->drawRectWithColor(area, kelColor(128, 128, 128));
}
