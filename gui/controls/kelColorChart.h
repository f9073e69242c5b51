// The grid of 24 fixed colour swatches inside the colour dialog: a click on a swatch reports its
// index to the selection handler, and the dialog takes the colour with getColor.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelColor.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelRect.h"

class kelColorChartCell {
public:
    kelColor color;
    kelRect bounds; // as last painted
};

class kelColorChart : public kelComponent {
public:
    static constexpr int32_t gap = 5;

    kelColorChart();
    ~kelColorChart() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    // Fires a SelectionEvent whose two texts hold the swatch's index in decimal.
    void mousePressed(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;

    // 1 and the colour for 0 <= index < 24; 0 and the colour untouched otherwise.
    int32_t getColor(int32_t index, kelColor& color) const;
    int32_t getColorAt(int32_t index, kelColor& color) const { return getColor(index, color); }
    int32_t getCellCount() const { return static_cast<int32_t>(cells.size()); }
    kelRect getCellBounds(int32_t index) const;

    static kelString className() { return kelString(u"kelColorChart"); }

private:
    std::vector<kelColorChartCell> cells;
    int32_t columns = 6;
    int32_t rows = 4;
};
