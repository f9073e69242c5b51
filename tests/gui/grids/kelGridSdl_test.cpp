// A grid on a real display: the test starts its own X server (Xvfb), runs a frame holding a memory grid
// through the SDL back end, and works it as a user would with real X input from xdotool: the paging
// bar's "Next Page", a click on a cell, a typed value and Enter. Screen dumps read back with xwd show
// the page and the edited value where the grid painted them.
#include <gtest/gtest.h>

#include <string>

#include "RealDisplaySupport.h"
#include "compat/win32/Display.h"
#include "core/CoreHooks.h"
#include "db/DatabaseHooks.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelTimer.h"
#include "support/ApplicationGuard.h"
#include "support/HookGuard.h"
#include "support/SdlDisplaySession.h"
#include "support/TempHome.h"
#include "support/XDisplay.h"

namespace {

using corvanta::test::runCommand;
using corvanta::test::XScreenshot;
using gridtest::differing;
using gridtest::differingFromWindow;

constexpr int gridX = 20, gridY = 20, gridWidth = 560, gridHeight = 330;

class GridFrame : public gridtest::DrivenFrame {
public:
    GridFrame() {
        grid.setTitle(kelString(u"Stock"));
        grid.addColumn(kelString(u"Name"), kelString(u"Name"), 2, 0, 1, 1, kelString());
        grid.addColumn(kelString(u"Qty"), kelString(u"Qty"), 1, 2, 1, 6, kelString());
        grid.setPaintEnabled(0);
        for (int i = 0; i < 30; ++i) {
            const int64_t row = grid.storeAddRow();
            grid.setCellValue(row, kelString(u"Name"), kelString(u"Item ") + kelString(i + 1));
            grid.setCellValue(row, kelString(u"Qty"), kelString(i));
        }
        grid.setSelectedRow(0);
        grid.setPaintEnabled(1);
        grid.clearModified();
    }
    void windowOpening(const WindowEvent&) override {
        placeOnPane(grid, gridX, gridY, gridWidth, gridHeight);
    }

    // The middle of a rectangle of the grid, on the screen.
    std::pair<std::string, std::string> onScreen(const kelRect& r) const {
        return {std::to_string(origin.x + r.x + r.width / 2), std::to_string(origin.y + r.y + r.height / 2)};
    }
    bool clickAt(const kelRect& r) {
        const auto [x, y] = onScreen(r);
        return runCommand({"xdotool", "mousemove", x, y, "click", "1"}) == 0;
    }
    kelRect gridOnScreen() const { return kelRect(origin.x + gridX, origin.y + gridY, gridWidth, gridHeight); }
    kelRect cellOnScreen(const kelRect& cell) const {
        return kelRect(origin.x + cell.x + 1, origin.y + cell.y + 1, cell.width - 2, cell.height - 2);
    }

    void onTimer(int64_t) override {
        if (deadline.passed()) return finish("the display test ran out of time in step " + std::to_string(step));
        kelString value;
        switch (step) {
        case 0: {
            if (grid.getNextPageRect().width == 0) return;
            readOrigin();
            if (!firstPage.take(display, shotPath)) return;
            // The grid's caption band is on the screen.
            const auto caption = firstPage.pixel(origin.x + gridX + 5, origin.y + gridY + 5);
            if (!kelColor(caption.r, caption.g, caption.b).isSimilar(kelDrawable::getHeaderCellBackgroundColor()))
                return;
            step = clickAt(grid.getNextPageRect()) ? 1 : 99;
            if (step == 99) finish("xdotool could not click");
            return;
        }
        case 1:
            // The first press of "Next Page" takes the selection to the page's last row, the second
            // turns the page.
            if (grid.getSelectedRow() != grid.getLastPaintedRow() || grid.getTopRow() != 0) return;
            step = clickAt(grid.getNextPageRect()) ? 2 : 99;
            if (step == 99) finish("xdotool could not click");
            return;
        case 2:
            if (grid.getTopRow() != grid.getRowsPerPage() || grid.getCurrentPage() != 2) return;
            editedRow = grid.getTopRow() + 2;
            if (!clickAt(grid.getCellRect(editedRow, 0))) return finish("xdotool could not click the cell");
            step = 3;
            return;
        case 3:
            if (grid.getSelectedRow() != editedRow || !grid.hasFocus() || !grid.isWholeTextSelected()) return;
            if (!secondPage.take(display, shotPath)) return;
            editedCell = grid.getCellRect(editedRow, 0);
            if (runCommand({"xdotool", "type", "--delay", "30", "Opal ring"}) != 0) return finish("typing failed");
            step = 4;
            return;
        case 4:
            grid.getCellValue(editedRow, kelString(u"Name"), value);
            if (value.toUtf8() != "Opal ring") return;
            if (runCommand({"xdotool", "key", "Return"}) != 0) return finish("Enter failed");
            step = 5;
            return;
        case 5:
            if (!edited.take(display, shotPath)) return;
            // What the screen shows is what the window painted.
            window = compat::ReadWindowPixels(getHandle());
            finish({});
            return;
        default: return;
        }
    }
    kelGridMemory grid;
    XScreenshot firstPage, secondPage, edited;
    kelRect editedCell;
    int64_t editedRow = -1;
};

} // namespace

TEST(GridOnRealDisplay, PagesAndEditsACellWithRealInput) {
    corvanta::test::ApplicationGuard application;
    corvanta::test::HookGuard hooks{coreHooks(), databaseHooks(), platformHooks()};
    corvanta::test::TempHome home;
    corvanta::test::SdlDisplaySession session;
    ASSERT_EQ(session.start("1280x1024x24"), "");
    kelApplication::installWindowLayer();
    getApplication().focusedComponentId = -1;

    {
        GridFrame frame;
        frame.display = session.server.display;
        frame.shotPath = (home.root() / "screen.xwd").string();
        frame.setTitle(u"Corvanta");
        frame.setBounds(100, 100, 640, 420);
        ASSERT_NE(frame.getHandle(), nullptr);
        EXPECT_EQ(frame.run(), 1);
        ASSERT_EQ(frame.failure, "");

        kelString value;
        frame.grid.getCellValue(frame.editedRow, kelString(u"Name"), value);
        EXPECT_EQ(value.toUtf8(), "Opal ring");
        EXPECT_EQ(frame.grid.getCurrentPage(), 2);
        EXPECT_EQ(frame.grid.isModified(), 1);
        // Paging changed the rows on the screen; the typed value changed the edited cell there.
        EXPECT_GT(differing(frame.firstPage, frame.secondPage, frame.gridOnScreen()), 0);
        const kelRect cell = frame.cellOnScreen(frame.editedCell);
        EXPECT_GT(differing(frame.secondPage, frame.edited, cell), 0) << "the screen shows the edited value";
        // The dump of the grid's area is the window's own paint, pixel for pixel.
        EXPECT_EQ(differingFromWindow(frame.edited, frame.gridOnScreen(), frame.window, gridX, gridY), 0);
    }
}
