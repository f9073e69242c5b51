// The customer search on a real display: the test starts its own X server (Xvfb), runs a frame holding
// the table over 10,000 customers through the SDL back end, and works it with real X input from
// xdotool as a clerk would: a double click on the "Last Name" caption sorts, the scroll bar's thumb is
// dragged to the end of its track, and a row is double-clicked. The screen dump read back with xwd
// shows the last rows in the sorted order where the table painted them: it is the window's own paint,
// and it matches a paint of the same last page made off the screen.
#include <gtest/gtest.h>

#include <string>

#include "RealDisplaySupport.h"
#include "TableTestSupport.h"
#include "compat/win32/Display.h"
#include "core/CoreHooks.h"
#include "db/DatabaseHooks.h"
#include "gui/controls/ControlHost.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/kelTimer.h"
#include "support/ApplicationGuard.h"
#include "support/HookGuard.h"
#include "support/SdlDisplaySession.h"
#include "support/XDisplay.h"

namespace {

using corvanta::test::runCommand;
using corvanta::test::XScreenshot;
using tabletest::k;
using tabletest::u8;

constexpr int tableX = 20, tableY = 20, tableWidth = 720, tableHeight = 440;
constexpr int kCustomers = 10000;

struct RowClicks : kelMouseHandler {
    void mouseClicked(const MouseEvent& e) override { clicks.push_back(e); }
    std::vector<MouseEvent> clicks;
};

class SearchFrame : public gridtest::DrivenFrame {
public:
    SearchFrame() {
        tabletest::addCustomerColumns(table);
        table.setMouseHandler(&rows);
    }
    void windowOpening(const WindowEvent&) override {
        placeOnPane(table, tableX, tableY, tableWidth, tableHeight);
        table.open(k(u"Customer"), 1);
    }

    std::string screenX(int x) const { return std::to_string(origin.x + x); }
    std::string screenY(int y) const { return std::to_string(origin.y + y); }
    // A double click in the middle of a rectangle of the table, with real X input.
    bool doubleClick(const kelRect& r) {
        return runCommand({"xdotool", "mousemove", screenX(r.x + r.width / 2), screenY(r.y + r.height / 2),
                           "click", "--repeat", "2", "--delay", "80", "1"}) == 0;
    }
    kelRect tableOnScreen() const {
        return kelRect(origin.x + tableX, origin.y + tableY, tableWidth, tableHeight);
    }

    void onTimer(int64_t) override {
        if (deadline.passed()) return finish("the display test ran out of time in step " + std::to_string(step));
        const kelScrollBarState& bar = table.getScrollBar();
        switch (step) {
        case 0: {
            if (table.getHeaderRect().width == 0 || bar.shown == 0) return;
            readOrigin();
            if (!before.take(display, shotPath)) return;
            // The table's header band is on the screen.
            const kelRect& h = table.getHeaderRect();
            const auto band = before.pixel(origin.x + h.x + 3, origin.y + h.getBottom() - 2);
            if (band == XScreenshot::Rgb{} || band.r < 0) return;
            const kelRect& lastName = table.getColumn(table.findColumn(k(u"LastName"))).headerRect;
            if (!doubleClick(lastName)) return finish("xdotool could not double-click the caption");
            step = 1;
            return;
        }
        case 1: {
            if (!table.getSortColumn().equalsIgnoreCase(u"LastName") || table.getSortDirection() != u'A')
                return;
            // The thumb, pressed and dragged in steps to the end of its track.
            const kelRect thumb = bar.thumb;
            const std::string x = screenX(thumb.x + thumb.width / 2);
            std::vector<std::string> drag{"xdotool",   "mousemove", x, screenY(thumb.y + thumb.height / 2),
                                          "mousedown", "1"};
            for (int y = thumb.y + 20; y < bar.track.getBottom(); y += 40) {
                for (const std::string& part :
                     {std::string("sleep"), std::string("0.05"), std::string("mousemove"), x, screenY(y)})
                    drag.push_back(part);
            }
            for (const std::string& part :
                 {std::string("sleep"), std::string("0.05"), std::string("mousemove"), x,
                  screenY(bar.track.getBottom()), std::string("sleep"), std::string("0.05"),
                  std::string("mouseup"), std::string("1")})
                drag.push_back(part);
            if (runCommand(drag) != 0) return finish("xdotool could not drag the thumb");
            thumbSettles.restart();
            step = 2;
            return;
        }
        case 2: {
            if (table.getFirstVisibleRow() != kCustomers - table.getPageSize()) {
                if (thumbSettles.passed())
                    return finish("the thumb drag ended at row " +
                                  std::to_string(table.getFirstVisibleRow()));
                return;
            }
            clickedRow = kCustomers - 2;
            const kelRect cell = table.getCellRect(clickedRow, table.findColumn(k(u"City")));
            if (cell.width == 0) return finish("the row to click is not on the page");
            if (!doubleClick(cell)) return finish("xdotool could not double-click the row");
            step = 3;
            return;
        }
        case 3: {
            if (rows.clicks.empty()) return;
            if (!after.take(display, shotPath)) return;
            window = compat::ReadWindowPixels(getHandle());
            // The X server shows the window's last paint a little after it is made, later on a busy
            // machine: the shot is taken again until it shows it (or the deadline ends the test).
            if (gridtest::differingFromWindow(after, tableOnScreen(), window, tableX, tableY) != 0) return;
            finish({});
            return;
        }
        default:
            return;
        }
    }
    kelTable table;
    RowClicks rows;
    XScreenshot before, after;
    int64_t clickedRow = -1;
    corvanta::test::Deadline thumbSettles{std::chrono::seconds(5)};
};

} // namespace

TEST(TableOnRealDisplay, SortsScrollsToTheEndAndOpensARowWithRealInput) {
    corvanta::test::ApplicationGuard application;
    corvanta::test::TempHome home;
    gridtest::AppDatabase data(home.root());
    tabletest::makeCustomers(data, kCustomers);
    corvanta::test::SdlDisplaySession session;
    ASSERT_EQ(session.start("1280x1024x24"), "");

    {
        corvanta::test::HookGuard hooks{coreHooks(), databaseHooks(), platformHooks()};
        kelApplication::installWindowLayer();
        getApplication().focusedComponentId = -1;
        SearchFrame frame;
        frame.display = session.server.display;
        frame.shotPath = (home.root() / "screen.xwd").string();
        frame.setTitle(u"Corvanta");
        frame.setBounds(100, 100, 780, 500);
        ASSERT_NE(frame.getHandle(), nullptr);
        EXPECT_EQ(frame.run(), 1);
        ASSERT_EQ(frame.failure, "");

        kelTable& table = frame.table;
        const int32_t page = table.getPageSize();
        EXPECT_EQ(u8(table.getSortColumn()), "LastName");
        EXPECT_EQ(table.getSortDirection(), u'A');
        EXPECT_EQ(table.getFirstVisibleRow(), kCustomers - page);
        EXPECT_EQ(table.getLastVisibleRow(), kCustomers - 1);
        // The double-clicked row is the current one and went to the screen's mouse handler.
        int64_t current = -1;
        table.getCurrentRow(current);
        EXPECT_EQ(current, frame.clickedRow);
        ASSERT_EQ(frame.rows.clicks.size(), 1u);
        EXPECT_EQ(frame.rows.clicks[0].clickCount, 2);
        // The last page holds the last names in order, the greatest at the bottom.
        for (int64_t row = kCustomers - page; row < kCustomers; ++row) {
            kelString name;
            table.getCellValue(row, k(u"LastName"), name);
            char expected[8];
            std::snprintf(expected, sizeof expected, "L%05d", static_cast<int>(row));
            ASSERT_EQ(u8(name), expected) << row;
        }

        // What the screen shows is what the window painted, pixel for pixel.
        const kelRect onScreen = frame.tableOnScreen();
        EXPECT_EQ(gridtest::differingFromWindow(frame.after, onScreen, frame.window, tableX, tableY), 0);
        EXPECT_GT(gridtest::differing(frame.before, frame.after, onScreen), 1000)
            << "other rows are on the screen than at the start";

        // The same last page in the same sorted order, painted off the screen, is what the screen shows.
        controlhost::Host host(tableX + tableWidth + 20, tableY + tableHeight + 20);
        kelTable reference;
        tabletest::addCustomerColumns(reference);
        host.place(reference, tableX, tableY, tableWidth, tableHeight);
        ASSERT_EQ(reference.open(k(u"Customer"), 1), 1);
        ASSERT_EQ(reference.sortByColumn(k(u"LastName"), 1, 0), 1);
        reference.setScrollPosition(kCustomers - page);
        reference.setCurrentCell(frame.clickedRow, table.getCurrentColumn());
        reference.repaint();
        MemorySurface& surface = host.platform->surface;
        int differing = 0;
        for (int y = 0; y < onScreen.height; ++y) {
            for (int x = 0; x < onScreen.width; ++x) {
                const kelColor c = surface.pixel(tableX + x, tableY + y);
                const XScreenshot::Rgb expected{c.red, c.green, c.blue};
                differing += frame.after.pixel(onScreen.x + x, onScreen.y + y) == expected ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0) << "the screen shows the last rows in the sorted order";
    }
}
