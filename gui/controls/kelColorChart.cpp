/*
 * Lays a fixed palette out as a grid of swatches and turns a press into a selection event. The
 * constructor copies the palette into cells, whose order gives each colour its index. paint
 * computes the cell rectangles and stores them, and mousePressed searches those stored rectangles,
 * so hits follow the last painted layout.
 */
#include "gui/controls/kelColorChart.h"

#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDrawable.h"

namespace {

// Row by row, six to a row.
constexpr int32_t palette[24][3] = {
    {255, 255, 255}, {46, 39, 33},    {255, 255, 0}, {231, 93, 28},  {228, 55, 51},   {213, 20, 129},
    {221, 0, 54},    {210, 10, 39},   {152, 12, 51}, {135, 8, 77},   {87, 22, 126},   {162, 53, 136},
    {1, 125, 189},   {58, 40, 124},   {27, 97, 169}, {41, 34, 86},   {0, 151, 172},   {1, 122, 53},
    {0, 92, 41},     {229, 219, 192}, {92, 50, 26},  {133, 114, 71}, {150, 150, 148}, {221, 221, 219},
};

} // namespace

kelColorChart::kelColorChart() {
    componentClassName = className();
    for (const auto& rgb : palette) {
        kelColorChartCell cell;
        cell.color = kelColor(rgb[0], rgb[1], rgb[2]);
        cells.push_back(cell);
    }
}

int32_t kelColorChart::getColor(int32_t index, kelColor& color) const {
    if (index < 0 || index >= getCellCount()) return 0;
    color = cells[static_cast<size_t>(index)].color;
    return 1;
}

kelRect kelColorChart::getCellBounds(int32_t index) const {
    if (index < 0 || index >= getCellCount()) return kelRect();
    return cells[static_cast<size_t>(index)].bounds;
}

void kelColorChart::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    if (!isShowing() || width == 0 || height == 0) return;
    // A row has one gap more than it has swatches. At an area width of 305 the gaps take 6 * 5 + 5
    // = 35, which leaves 270 / 6 = 45 for a swatch; a remainder of the division stays unused at
    // the right edge.
    const int32_t cellWidth = (area.width - (columns * gap + gap)) / columns;
    const int32_t cellHeight = (area.height - (rows * gap + gap)) / rows;
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            const size_t index = static_cast<size_t>(r * columns + c);
            if (index >= cells.size()) continue;
            kelColorChartCell& cell = cells[index];
            cell.bounds = kelRect(area.x + gap + c * (cellWidth + gap), area.y + gap + r * (cellHeight + gap),
                                  cellWidth, cellHeight);
            g->fillRectWithColor(cell.bounds, cell.color);
            g->draw3DButton(cell.bounds, 1, kelString(), kelAlignment::left);
        }
    }
    g->drawGrayBorder(area);
}

void kelColorChart::mousePressed(const MouseEvent& event) {
    setFocus(this);
    for (size_t i = 0; i < cells.size(); ++i) {
        // The first cell that holds the point ends the search. A press on a gap fires nothing, but
        // it has already asked for the focus.
        if (!cells[i].bounds.contains(event.x, event.y)) continue;
        const kelString index(static_cast<int>(i));
        SelectionEvent selection;
        selection.setCommandId(getId());
        selection.setSourceId(getId());
        selection.firstText = index;
        selection.secondText = index;
        fireSelectionEvent(selection);
        return;
    }
}

void kelColorChart::mouseDoubleClicked(const MouseEvent& event) {
    // The event is const, so a copy carries the count of 2. mousePressed does not read the count
    // and fires the same selection as for a single press.
    MouseEvent second = event;
    second.clickCount = 2;
    mousePressed(second);
}
