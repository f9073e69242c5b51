// The table's layout at the edges: the row-number column's lower limit, a table without a caption, empty
// row slots, a data area too short for a row, widths shared out over the header, the button column's
// title in its cells and not in the header, the sort arrow that needs 20 pixels, and the menu button
// that needs more than 50 by 50.
#include "TableTestSupport.h"

using namespace tabletest;

namespace {

struct TablePaint : TableScreen {
    // Pixels that are neither of the two colours (text, arrows) inside the rectangle.
    int marks(const kelRect& r, const kelColor& a, const kelColor& b) const {
        int n = 0;
        for (int y = r.y + 1; y < r.getBottom(); ++y)
            for (int x = r.x + 1; x < r.getRight(); ++x) {
                const kelColor c = pixel(x, y);
                if (!c.isSimilar(a) && !c.isSimilar(b)) ++n;
            }
        return n;
    }
};

} // namespace

TEST_F(TablePaint, ASmallTableHasThirtyPixelsOfRowNumbersAndOneOrTwoHeaderLines) {
    customers(9);
    table.addColumn(k(u"FirstName"), k(u"First Name"), 10, 0, 0, 1, kelString());
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    EXPECT_EQ(table.getRowNumberRect().width, 30) << "\"10M\" is narrower";
    // Without a caption the header starts at the top of the inner rectangle.
    EXPECT_EQ(table.getHeaderRect().y, 10 + 6);
    // Every row slot is laid out, the ones after the last row too.
    EXPECT_GT(table.getPageSize(), 9);
    EXPECT_EQ(static_cast<int32_t>(table.getRowRects().size()), table.getPageSize());
    EXPECT_EQ(table.getLastVisibleRow(), 8);
    EXPECT_EQ(table.getScrollBar().shown, 0);
    // A single visible column fills the header.
    EXPECT_EQ(table.getColumn(0).headerRect.width, table.getHeaderRect().width);
    EXPECT_EQ(table.getHeaderRect().height, line + line / 5);
    // A line break in any drawn title makes the whole header two lines high; one of an invisible
    // column does not.
    table.addColumn(k(u"City"), k(u"Home\ncity"), 0, 0, 0, 1, kelString(), 9, 2, {}, {}, 0);
    table.repaint();
    EXPECT_EQ(table.getHeaderRect().height, line + line / 5);
    table.addColumn(k(u"LastName"), k(u"Last\nName"), 10, 0, 0, 1, kelString());
    table.repaint();
    EXPECT_EQ(table.getHeaderRect().height, 2 * (line + line / 5));
}

TEST_F(TablePaint, WidthsAreSharedOutOverTheHeaderAndTheLastColumnReachesItsEnd) {
    customers(3);
    table.setBounds(10, 10, 938, 300); // inner width 930, less 30 for the row numbers: a header of 900
    table.addColumn(k(u"FirstName"), k(u"A"), 30, 0, 0, 1, kelString());
    table.addColumn(k(u"LastName"), k(u"B"), 30, 0, 0, 1, kelString());
    table.addColumn(k(u"City"), k(u"C"), 20, 0, 0, 1, kelString());
    table.addColumn(k(u"Balance"), k(u"D"), 10, 0, 0, 6, kelString());
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    ASSERT_EQ(table.getHeaderRect().width, 900);
    const int32_t expected[] = {300, 300, 200, 100};
    for (int32_t c = 0; c < 4; ++c)
        EXPECT_EQ(table.getColumn(c).headerRect.width, expected[c]) << c;

    table.setBounds(10, 10, 939, 300); // 901 pixels: the last column takes the pixel left over
    table.repaint();
    EXPECT_EQ(table.getColumn(3).headerRect.width, 101);
    EXPECT_EQ(table.getColumn(3).headerRect.getRight(), table.getHeaderRect().getRight());
}

TEST_F(TablePaint, ShortAreasHaveNoRowsAndSmallOnesNoMenuButton) {
    customers(3);
    table.addColumn(k(u"FirstName"), k(u"First Name"), 10, 0, 0, 1, kelString());
    table.setBounds(10, 10, 300, 10 + line + line / 5 + line); // the header and less than one row
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    EXPECT_EQ(table.getPageSize(), 0);
    EXPECT_TRUE(table.getRowRects().empty());

    table.setBounds(10, 10, 50, 200);
    table.repaint();
    EXPECT_EQ(table.getMenuButtonRect().width, 0) << "50 pixels wide is too small";
    table.setBounds(10, 10, 200, 50);
    table.repaint();
    EXPECT_EQ(table.getMenuButtonRect().width, 0);
    table.setBounds(10, 10, 51, 200);
    table.repaint(); // the scroll bar goes by the page size of the paint before
    table.repaint();
    EXPECT_EQ(table.getScrollBar().shown, 0);
    EXPECT_EQ(table.getMenuButtonRect().width, 16);
}

TEST_F(TablePaint, AButtonColumnShowsItsTitleInTheRowsAndTheArrowNeedsTwentyPixels) {
    customers(3);
    table.addColumn(k(u"Select"), k(u"Select"), 20, 4, 0, 17, kelString());
    table.addColumn(k(u"FirstName"), kelString(), 20, 0, 0, 1, kelString());
    table.addColumn(k(u"City"), kelString(), 1, 0, 0, 1, kelString());
    table.setBounds(10, 10, 500, 300);
    ASSERT_EQ(table.open(k(u"Customer"), 1), 1);
    ASSERT_EQ(table.sortByColumn(k(u"City"), 1, 0), 1);
    ASSERT_LT(table.getColumn(2).headerRect.width, 20);
    ASSERT_EQ(table.sortByColumn(k(u"FirstName"), 1, 0), 1);
    table.setCurrentCell(2, 1);
    table.repaint();

    const kelColor white(255, 255, 255);
    const kelRect& select = table.getColumn(0).headerRect;
    const kelColor top = pixel(select.x + 3, select.y + 2);
    const kelColor bottom = pixel(select.x + 3, select.getBottom() - 2);
    EXPECT_EQ(marks(select, top, bottom), 0) << "no title in the header of a button column";
    EXPECT_GT(marks(cellRect(0, u"Select"), top, bottom), 0) << "its title in every filled row";
    EXPECT_GT(marks(cellRect(1, u"Select"), top, bottom), 0);
    EXPECT_GT(marks(table.getColumn(1).sortArrowRect, top, bottom), 0) << "the arrow of the sort column";

    // The narrow column sorted: no arrow.
    ASSERT_EQ(table.sortByColumn(k(u"City"), 1, 0), 1);
    const kelRect& city = table.getColumn(2).headerRect;
    EXPECT_EQ(marks(city, pixel(city.x + 2, city.y + 2), pixel(city.x + 2, city.getBottom() - 2)), 0);
    EXPECT_EQ(marks(table.getColumn(1).sortArrowRect, top, bottom), 0);
}
