// The built-in scroll bar: its geometry, the part actions on release, clicks in the track, thumb
// dragging through the window's pressed component, and what the component's own slots still get.
#include <gtest/gtest.h>

#include <algorithm>

#include "gui/platform/WindowTestSupport.h"

using namespace testwin;

namespace {

// A component with rows, as a text area or table reports them.
class Rows : public Probe {
public:
    int32_t isScrollable() override { return 1; }
    int64_t getScrollRowCount() override { return count; }
    int64_t getScrollPosition() override { return first; }
    int64_t getScrollPageSize() override { return page; }
    void setScrollPosition(int64_t row) override { first = row; }
    // The pointer as the window would report it during a drag.
    void getMousePosition(int32_t& px, int32_t& py) override {
        px = pointerX;
        py = pointerY;
    }
    // With 100 rows and 10 to a page, the last position that still fills a page is 100 - 10 = 90,
    // the upper limit the tests expect.
    int64_t count = 100;
    int64_t first = 0;
    int64_t page = 10;
    int32_t pointerX = 0;
    int32_t pointerY = 0;
};

struct ScrollBar : FocusReset {
    TestDialog dialog;
    Rows rows;
    void SetUp() override {
        FocusReset::SetUp();
        dialog.place(rows, 0, 0, 200, 200);
        // The part rectangles are worked out while painting, so a paint has to come before a test
        // reads or clicks them.
        rows.repaint();
    }
    // A press and release at the same point, as a click on a part.
    void click(int32_t x, int32_t y) {
        dialog.mousePressed(mouseAt(x, y));
        dialog.mouseReleased(mouseAt(x, y));
    }
    int32_t middleOf(const kelRect& r) const { return r.y + r.height / 2; }
};

} // namespace

TEST_F(ScrollBar, GeometryOfATallComponent) {
    EXPECT_EQ(rows.getScrollBar().shown, 1);
    EXPECT_EQ(rows.lastArea.width, 179); // the contents give up a 21-pixel strip
    // Holds references into the live bar. Six square parts of 21 pixels stand three at each end:
    // 0, 21 and 42 from the top, then 137, 158 and 179, the last ending at 200.
    const struct {
        const kelRect& part;
        int32_t y;
    } parts[] = {{rows.getScrollBar().topPart, 0},    {rows.getScrollBar().pageUp, 21},
                 {rows.getScrollBar().lineUp, 42},    {rows.getScrollBar().lineDown, 137},
                 {rows.getScrollBar().pageDown, 158}, {rows.getScrollBar().bottomPart, 179}};
    for (const auto& p : parts) {
        EXPECT_EQ(p.part.x, 179);
        EXPECT_EQ(p.part.y, p.y);
        EXPECT_EQ(p.part.width, 21);
        EXPECT_EQ(p.part.height, 21);
    }
    // The track is what the parts leave: it starts at 3 * 21 = 63 and is 200 - 6 * 21 = 74 high.
    EXPECT_EQ(rows.getScrollBar().track.y, 63);
    EXPECT_EQ(rows.getScrollBar().track.height, 74);
    EXPECT_EQ(rows.getScrollBar().thumb.y, 63);
    EXPECT_EQ(rows.getScrollBar().thumb.height, 20);

    rows.first = 45;
    rows.repaint();
    // Position 45 of at most 90 is halfway, so the thumb moves down by 74 * 45 / 90 = 37 pixels,
    // to 100.
    EXPECT_EQ(rows.getScrollBar().thumb.y, 63 + 74 * 45 / 90);
    rows.first = 90;
    rows.repaint();
    // The same formula would give 63 + 74 = 137 here, which is already the line-down part, so the
    // thumb is held back by its own height of 20.
    EXPECT_EQ(rows.getScrollBar().thumb.y, 137 - 20); // kept above the line-down part
}

TEST_F(ScrollBar, PartHeightFollowsTheComponentHeight) {
    // At 60 the six parts shrink to 10 each and use up the whole height. At 150 they stay at 21
    // and leave a track of 24, too short for a thumb; at 180 they leave 54, which is enough.
    const struct {
        int32_t height;
        int32_t partHeight;
        bool thumb;
    } cases[] = {{60, 10, false}, {200, 21, true}, {150, 21, false}, {180, 21, true}};
    for (const auto& c : cases) {
        rows.setSize(200, c.height);
        rows.repaint();
        EXPECT_EQ(rows.getScrollBar().lineUp.height, c.partHeight) << c.height;
        EXPECT_EQ(rows.getScrollBar().thumb.height > 0, c.thumb) << c.height;
    }
}

TEST_F(ScrollBar, NoBarWhenEveryRowFits) {
    // Ten rows on a page of ten is the boundary: nothing is left to scroll to.
    rows.count = 10;
    rows.repaint();
    EXPECT_EQ(rows.getScrollBar().shown, 0);
    EXPECT_EQ(rows.lastArea.width, 200);
    // SetUp painted with a bar, so the old part rectangles must be emptied, or clicks could still
    // land on them.
    EXPECT_EQ(rows.getScrollBar().lineDown.width, 0);
}

TEST_F(ScrollBar, PageSizeIsLearnedByPaintingOnce) {
    struct Learner : Rows {
        void paint(kelDrawable* g, const kelRect& area) override {
            Rows::paint(g, area);
            // The page size is known only after the contents were painted, so the first paint
            // starts with a page of 0.
            page = 10;
        }
    } learner;
    learner.page = 0;
    dialog.place(learner, 300, 0, 100, 200);
    learner.repaint();
    // One repaint call has to paint twice: once to learn the page, then again beside the bar that
    // the new page calls for.
    EXPECT_EQ(learner.paints, 2);
    EXPECT_EQ(learner.getScrollBar().shown, 1);
}

TEST_F(ScrollBar, NarrowComponentGivesTheWholeWidthToTheBar) {
    // At 15 pixels the component is narrower than the 21-pixel strip, so the bar starts at 0
    // instead of at a negative x.
    rows.setSize(15, 200);
    rows.repaint();
    EXPECT_EQ(rows.getScrollBar().lineUp.x, 0);
    EXPECT_EQ(rows.lastArea.width, 0);
}

TEST_F(ScrollBar, PartActionsOnRelease) {
    struct Case {
        const char* what;
        int64_t from;
        // Points into the live bar, so each click uses the rectangle from the repaint in its own
        // round. The targets stay within 0 and 90: page down from 85 stops at 90 instead of 95,
        // and page up from 5 stops at 0.
        const kelRect* part;
        int64_t to;
    } cases[] = {
        {"line down", 0, &rows.getScrollBar().lineDown, 1},
        {"line down at the last page", 90, &rows.getScrollBar().lineDown, 90},
        {"line up", 5, &rows.getScrollBar().lineUp, 4},
        {"line up at the top", 0, &rows.getScrollBar().lineUp, 0},
        {"page down from the top", 0, &rows.getScrollBar().pageDown, 10},
        {"page down near the end", 85, &rows.getScrollBar().pageDown, 90},
        {"page up", 5, &rows.getScrollBar().pageUp, 0},
        {"page up by a page", 40, &rows.getScrollBar().pageUp, 30},
        {"to the top", 57, &rows.getScrollBar().topPart, 0},
        {"to the bottom", 3, &rows.getScrollBar().bottomPart, 90},
    };
    for (const auto& c : cases) {
        rows.first = c.from;
        rows.repaint();
        click(c.part->x + 5, middleOf(*c.part));
        EXPECT_EQ(rows.first, c.to) << c.what;
        EXPECT_EQ(rows.getScrollBar().pressedPart, -1) << c.what;
    }
}

TEST_F(ScrollBar, ReleasingOutsideThePressedPartDoesNothing) {
    rows.clear();
    // The press goes down on line-down and the release comes up on page-down. Neither part may
    // act, so the position stays 0.
    dialog.mousePressed(mouseAt(185, middleOf(rows.getScrollBar().lineDown)));
    EXPECT_EQ(rows.getScrollBar().pressedPart, kelComponent::ScrollLineDown);
    dialog.mouseReleased(mouseAt(185, middleOf(rows.getScrollBar().pageDown)));
    EXPECT_EQ(rows.first, 0);
    EXPECT_EQ(rows.log, std::vector<std::string>{"press"}); // no release reached the component
    EXPECT_EQ(rows.getScrollBar().pressedPart, -1);
}

TEST_F(ScrollBar, ClicksInTheTrackPageAroundTheThumb) {
    rows.first = 45;
    rows.repaint(); // thumb at 100..119
    dialog.mousePressed(mouseAt(185, 80));
    // Paging in the track happens on the press, before any release, while the parts at the ends
    // wait for the release.
    EXPECT_EQ(rows.first, 35);
    dialog.mouseReleased(mouseAt(185, 80));
    // The first press moved the thumb, so position and geometry are put back before the click
    // below it.
    rows.first = 45;
    rows.repaint();
    dialog.mousePressed(mouseAt(185, 130));
    EXPECT_EQ(rows.first, 55);
    dialog.mouseReleased(mouseAt(185, 130));
}

TEST_F(ScrollBar, DraggingTheThumbFollowsThePointerWhileTheButtonIsDown) {
    // Lies under the point the drag moves to, so a move that strayed from the bar would show up in
    // its log.
    Probe other;
    dialog.place(other, 0, 300, 200, 50);
    dialog.mousePressed(mouseAt(185, 70)); // on the thumb
    EXPECT_EQ(rows.getScrollBar().thumbDragY, 70);

    struct Step {
        int32_t pointerY;
        // The track covers rows 63 to 136. A pointer at 400 or 5 is beyond it and gives the end
        // positions 90 and 0; 136, its last row, also gives 90.
        int64_t first;
    } steps[] = {{400, 90}, {100, 48}, {5, 0}, {136, 90}};
    for (const auto& s : steps) {
        rows.pointerY = s.pointerY;
        // The event carries the same point in every step, so the changing positions come from
        // getMousePosition and not from the event.
        dialog.mouseMoved(mouseAt(185, 320)); // over the other component, outside the bar
        EXPECT_EQ(rows.first, s.first) << s.pointerY;
    }
    EXPECT_TRUE(other.log.empty());
    EXPECT_EQ(std::count(rows.log.begin(), rows.log.end(), "move"), 0); // drag moves are the bar's

    // The same pointer row again passes the move on; so does every move after the release.
    dialog.mouseMoved(mouseAt(185, 320));
    EXPECT_EQ(rows.last(), "move");
    dialog.mouseReleased(mouseAt(185, 320));
    EXPECT_EQ(rows.getScrollBar().thumbDragY, -1);
    rows.pointerY = 10;
    dialog.mouseMoved(mouseAt(50, 50));
    // Row 10 lies above the track and would have scrolled to 0 if the drag were still on.
    EXPECT_EQ(rows.first, 90);
    EXPECT_EQ(rows.last(), "move");
}

TEST_F(ScrollBar, NoThumbInAShortTrackButThePartsStillWork) {
    rows.setSize(200, 150); // parts 21 high, track 24
    rows.repaint();
    EXPECT_EQ(rows.getScrollBar().thumb.height, 0);
    // Row 70 would be on the thumb at full height. Here it is bare track, so no drag may start.
    dialog.mousePressed(mouseAt(185, 70));
    EXPECT_EQ(rows.getScrollBar().thumbDragY, -1);
    dialog.mouseReleased(mouseAt(185, 70));
    click(185, middleOf(rows.getScrollBar().bottomPart));
    EXPECT_EQ(rows.first, 90);
}

TEST_F(ScrollBar, DoubleClickOnTheBarIsNotPassedOn) {
    dialog.mouseDoubleClicked(mouseAt(185, 100));
    EXPECT_TRUE(rows.log.empty());
    dialog.mouseDoubleClicked(mouseAt(50, 100));
    EXPECT_EQ(rows.last(), "double");
}
