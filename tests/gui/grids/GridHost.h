// A grid on a dialog that paints into an off-screen surface with real fonts (the controls tests' host),
// with the grid's events recorded and the metrics of the default font at hand, so that a test can
// lay a grid out to a known number of rows and press, type and read pixels where the grid drew.
#pragma once

#include <algorithm>

#include "GridTestSupport.h"
#include "gui/controls/ControlHost.h"
#include "gui/grids/kelGrid.h"
#include "gui/platform/kelApplication.h"

namespace gridtest {

struct GridMetrics {
    int32_t line = 22;
    int32_t row() const { return std::clamp(line, 20, 100); }
    int32_t caption() const { return std::max(line, 25); }
    int32_t paging() const { return std::max(line, 25); }
    int32_t header(int32_t lines = 1) const { return lines * line + line / 2; }
    // The grid height that shows that many rows with a paging bar (and a caption when asked).
    int32_t heightFor(int32_t rows, bool caption = false) const {
        return (caption ? this->caption() : 0) + header() + paging() + rows * row() + row() / 2;
    }
};

class GridHostTest : public controlhost::ControlTest {
protected:
    GridHostTest() {
        kelDrawable& g = *host.platform->surface;
        g.setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
        metrics.line = g.getLineHeight();
    }
    template <typename G> G& place(G& grid, int32_t x, int32_t y, int32_t w, int32_t h) {
        host.place(grid, x, y, w, h);
        events.listenTo(grid);
        grid.repaint();
        return grid;
    }
    // A press and release in the middle of the cell, as one click of the mouse.
    static void click(kelGrid& grid, const kelRect& r) {
        grid.mousePressed(controlhost::pressAt(r));
        grid.mouseReleased(controlhost::pressAt(r));
    }
    static KeyEvent key(int32_t ctrl = 0, int32_t shift = 0) {
        KeyEvent e;
        e.ctrlDown = ctrl;
        e.shiftDown = shift;
        return e;
    }
    static void type(kelGrid& grid, const std::u16string& text) {
        for (char16_t c : text) grid.keyTyped(controlhost::typed(c));
    }
    static std::string cell(kelGrid& grid, int64_t row, const char16_t* column) {
        kelString v;
        grid.getCellValue(row, kelString(column), v);
        return v.toUtf8();
    }

    corvanta::test::TempHome home;
    controlhost::Host host{900, 700};
    EventLog events;
    GridMetrics metrics;
};

} // namespace gridtest
