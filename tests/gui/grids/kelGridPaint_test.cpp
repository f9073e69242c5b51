// The grid's paint on an off-screen surface with real fonts: the layout of caption, buttons, header,
// columns and paging bar, the selection painting keeps on a row, and each cell type's text compared
// pixel for pixel with the text it should show.
#include <gtest/gtest.h>

#include "GridHost.h"
#include "core/kelDateTime.h"
#include "gui/grids/kelGridCache.h"
#include "gui/grids/kelGridMemory.h"
#include "gui/platform/kelDrawable.h"

using namespace gridtest;

namespace {

using GridPaint = GridHostTest;

// Places grids on a host's off-screen surface and checks where things were laid out and which
// pixels were painted. Expected heights come from the host's metrics, so they follow the font in
// use. Cell content is checked either against a second surface drawn with the expected text or
// against another painting of the same cell. Rows are often added in bulk with painting switched
// off and then on again; the values count from 0 on each such call.
void addRows(kelGrid& grid, int n, const char16_t* column = u"A") {
    grid.setPaintEnabled(0);
    for (int i = 0; i < n; ++i) grid.setCellValue(grid.storeAddRow(), kelString(column), kelString(i));
    grid.setPaintEnabled(1);
}

// Answers with the row number alone, so row 1 gives the "worked 1" that the computed cell is
// expected to show.
struct Worked : kelGridComputedColumnListener {
    kelString computeColumnValue(int, int64_t row, const kelString&) override {
        return kelString(u"worked ") + kelString(static_cast<long long>(row));
    }
};

} // namespace

TEST_F(GridPaint, CaptionHeaderColumnsAndButtonsAreLaidOutFromTheRight) {
    kelGridMemory grid;
    grid.setTitle(k(u"Lines"));
    grid.setShowDeleteButton(1);
    grid.setShowEditButton(1);
    grid.addColumn(k(u"A"), k(u"A"), 1, 0, 0, 1, kelString());
    // The hidden column's share of 5 must not count. The visible shares add up to 4, and hidden
    // columns stand last, so index 2 below is C.
    grid.addColumn(k(u"Hidden"), k(u"Hidden"), 5, 0, 0, 1, kelString(), 9, 2, {}, {}, 0);
    grid.addColumn(k(u"B"), k(u"B"), 2, 0, 0, 1, kelString());
    grid.addColumn(k(u"C"), k(u"C"), 1, 0, 0, 1, kelString());
    place(grid, 10, 10, 600, 400);

    EXPECT_EQ(grid.getHeaderRect().y, 10 + metrics.caption());
    EXPECT_EQ(grid.getHeaderRect().height, metrics.header());
    // The division drops a remainder: a line that would not fit whole is not counted.
    EXPECT_EQ(grid.getRowsPerPage(), (400 - metrics.caption() - metrics.header() - metrics.paging()) / metrics.row());
    // 600 pixels less 80 for the row numbers leave 520, or 130 a share: A runs from 90 to 220, B
    // with two shares to 480, and C to 610, the grid's right edge.
    struct Column {
        int32_t x, width;
    } expected[] = {{90, 130}, {220, 260}, {480, 130}}; // after the 80-pixel row numbers; C reaches the edge
    for (int32_t c = 0; c < 3; ++c) {
        EXPECT_EQ(grid.getColumn(c).x, expected[c].x) << c;
        EXPECT_EQ(grid.getColumn(c).pixelWidth, expected[c].width) << c;
    }
    const kelRect x = grid.getDeleteButtonRect(), e = grid.getEditButtonRect();
    // Counted back from the right edge at 610: less 1, less 5 and less the button's own 16 gives
    // 588.
    EXPECT_EQ(x.x, 10 + 600 - 1 - 5 - 16);
    EXPECT_EQ(x.width, 16);
    EXPECT_EQ(x.y, 10 + (metrics.caption() - 16) / 2);
    EXPECT_EQ(e.x + e.width + 2, x.x) << "the edit button stands 2 pixels left of the delete button";
    // A button that was not asked for keeps an empty rectangle, so its width is 0.
    EXPECT_EQ(grid.getAddButtonRect().width, 0);

    // Layout changes take effect at once: without row numbers the first column starts at the
    // grid's own left edge.
    grid.setShowRowNumbers(0);
    EXPECT_EQ(grid.getColumn(0).x, 10);
    grid.setTitle(kelString());
    EXPECT_EQ(grid.getDeleteButtonRect().width, 0) << "no caption, no buttons";
    EXPECT_EQ(grid.getHeaderRect().y, 10);

    // Each <br> in a title adds a line to the header, up to three; the title with four parts still
    // gets three lines.
    struct Case {
        const char16_t* title;
        int32_t lines;
    } cases[] = {{u"Tipped<br>Employee", 2}, {u"a<br>b<br>c<br>d", 3}, {u"plain", 1}};
    for (const Case& c : cases) {
        kelGridMemory titled;
        titled.addColumn(k(u"T"), k(c.title), 1, 0, 0, 1, kelString());
        place(titled, 10, 10, 300, 300);
        EXPECT_EQ(titled.getHeaderRect().height, metrics.header(c.lines)) << u8(k(c.title));
    }
}

// The sale screen's payments grid: four columns of one share each in 300 pixels cut "Payment Method"
// to "ayment Meth". Each title now gets the width it needs, taken from the columns that have room to
// spare; where the titles cannot all fit, the shares stand and the cut title shows whole in the tip.
TEST_F(GridPaint, ColumnsTooNarrowForTheirTitlesTakeRoomFromTheOthers) {
    kelDrawable& g = *host.platform->surface;
    // Text widths depend on the font set on the surface, so the default font is chosen before the
    // titles are measured below.
    g.setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
    const char16_t* titles[] = {u"Payment Method", u"Amount", u"Status", u"Reference#"};
    // Four equal shares of 300 pixels are 75 each, too few for "Payment Method", yet the four
    // titles fit together. In 150 pixels they do not.
    struct Case {
        int32_t width;
        bool allWhole;
    } cases[] = {{300, true}, {400, true}, {150, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        kelGridMemory grid;
        grid.setShowRowNumbers(0);
        for (const char16_t* title : titles) grid.addColumn(k(title), k(title), 1, 0, 0, 1, kelString());
        // A hidden column with a share of its own: it may not take any width, or the four visible
        // columns would no longer add up to the grid's width.
        grid.addColumn(k(u"Held"), k(u"Held"), 1, 0, 0, 1, kelString(), 9, 2, {}, {}, 0);
        place(grid, 10, 10, c.width, 200);
        int32_t total = 0;
        for (int32_t col = 0; col < 4; ++col) {
            const kelGridColumn& column = grid.getColumn(col);
            total += column.pixelWidth;
            // A title counts as whole when its column is at least 10 pixels wider than the text.
            const bool whole = column.pixelWidth >= g.getTextWidth(k(titles[col])) + 10;
            if (c.allWhole) {
                EXPECT_TRUE(whole) << u8(k(titles[col])) << " " << column.pixelWidth;
            }
            // Over its heading the tip shows the title exactly when the title is cut.
            const kelRect heading(column.x, grid.getHeaderRect().y, column.pixelWidth, grid.getHeaderRect().height);
            EXPECT_EQ(u8(grid.getWholeTextAt(heading.x + heading.width / 2, heading.y + heading.height / 2)),
                      whole ? "" : u8(k(titles[col])));
        }
        EXPECT_EQ(total, c.width) << "the columns still fill the grid";
        if (!c.allWhole) {
            EXPECT_EQ(grid.getColumn(0).pixelWidth, grid.getColumn(1).pixelWidth) << "the shares stand";
        }
    }
    // A value wider than its cell shows whole in the tip; one that fits does not.
    kelGridMemory grid;
    grid.setShowRowNumbers(0);
    grid.addColumn(k(u"Name"), k(u"Name"), 1, 0, 0, 1, kelString());
    grid.addColumn(k(u"Note"), k(u"Note"), 1, 0, 0, 1, kelString());
    place(grid, 10, 10, 200, 200);
    // The first row of an empty grid is row 0, which the next line uses directly.
    grid.setCellValue(grid.storeAddRow(), k(u"Name"), k(u"Olga Brightstone-Whitacre"));
    grid.setCellValue(0, k(u"Note"), k(u"ok"));
    grid.setSelectedRow(-1);
    grid.repaint();
    const kelRect name = grid.getCellRect(0, 0), note = grid.getCellRect(0, 1);
    EXPECT_EQ(u8(grid.getWholeTextAt(name.x + 5, name.y + 5)), "Olga Brightstone-Whitacre");
    EXPECT_EQ(u8(grid.getWholeTextAt(note.x + 5, note.y + 5)), "");

    // The rental's titles: a date column of a fifth shows a rental's date and time whole, as its
    // first row shows them ("2/29/2026-00:33:1" was all of it), taken from the wider columns.
    kelGridMemory rentals;
    rentals.setShowRowNumbers(0);
    rentals.addColumn(k(u"Name"), k(u"Title Name"), 40, 0, 0, kelGridColumn::typeText, kelString());
    rentals.addColumn(k(u"RentalDate"), k(u"Rental<br>Date"), 20, 4, 0, kelGridColumn::typeDate, kelString());
    rentals.addColumn(k(u"Late"), k(u"Late"), 20, 4, 0, kelGridColumn::typeText, kelString());
    rentals.addColumn(k(u"Return"), k(u"Return"), 15, 4, 0, kelGridColumn::typeButton, kelString());
    place(rentals, 10, 10, 500, 200);
    // Read while the grid is still empty, because the first row changes the widths: 20 of 95
    // shares of 500 pixels are 105.
    const int32_t share = rentals.getColumn(1).pixelWidth;
    rentals.setCellValue(rentals.storeAddRow(), k(u"RentalDate"), k(u"20261229003312"));
    rentals.setCellValue(0, k(u"Name"), k(u"Casablanca"));
    rentals.setSelectedRow(-1);
    rentals.repaint();
    // The date as it is shown is longer than the 14 digits stored, so the width has to be measured
    // on the formatted text.
    const kelString shown = formatTextDate(k(u"20261229003312"));
    EXPECT_EQ(share, 500 * 20 / 95) << "an empty grid keeps the shares";
    EXPECT_GE(rentals.getColumn(1).pixelWidth, g.getTextWidth(shown) + 10);
    const kelRect date = rentals.getCellRect(0, 1);
    EXPECT_EQ(u8(rentals.getWholeTextAt(date.x + 5, date.y + 5)), "") << "nothing of the date is cut";
}

TEST_F(GridPaint, PagingBarShowsPagesOnlyWhenTheRowsDoNotFit) {
    kelGridMemory grid;
    grid.addColumn(k(u"A"), k(u"A"), 1, 0, 0, 1, kelString());
    // Exactly high enough for ten rows, so the eleventh row below is the first that does not fit.
    place(grid, 0, 0, 700, metrics.heightFor(10));
    ASSERT_EQ(grid.getRowsPerPage(), 10);
    addRows(grid, 10);
    // Rows that all fit count as 0 pages, not 1. The bar keeps its height but its buttons have no
    // width.
    EXPECT_EQ(grid.getPageCount(), 0);
    EXPECT_EQ(grid.getNextPageRect().width, 0) << "ten rows on ten lines: an empty bar";
    EXPECT_GT(grid.getPagingBarRect().height, 0);
    addRows(grid, 1);
    // Adding a row moved the selection to the new one, so it is put back to look at the first
    // page.
    ASSERT_EQ(grid.setSelectedRow(0), 1);
    EXPECT_EQ(grid.getPageCount(), 2);
    EXPECT_EQ(grid.getCurrentPage(), 1);
    const kelRect first = grid.getFirstPageRect(), prev = grid.getPrevPageRect(), next = grid.getNextPageRect(),
                  last = grid.getLastPageRect();
    EXPECT_EQ(prev.x, first.x + first.width + 5);
    EXPECT_EQ(next.x, prev.x + prev.width + 5);
    EXPECT_EQ(last.x, next.x + next.width + 5);
    EXPECT_EQ(first.y, grid.getPagingBarRect().y + 1);
    // Row 10 is one below the ten lines shown, so the view moves by one and shows rows 1 to 10.
    // The page is already 2, although nine of those rows belong to the first page.
    ASSERT_EQ(grid.setSelectedRow(10), 1); // the page scrolls one row: top row 1
    EXPECT_EQ(grid.getTopRow(), 1);
    EXPECT_EQ(grid.getCurrentPage(), 2);
    grid.setShowPaging(0);
    EXPECT_EQ(grid.getPagingBarRect().height, 0);
    // Without the bar its height goes to the rows, so it is missing from this sum.
    EXPECT_EQ(grid.getRowsPerPage(), (metrics.heightFor(10) - metrics.header()) / metrics.row());
}

TEST_F(GridPaint, PaintingKeepsTheSelectionOnARowWithoutTellingTheScreen) {
    kelGridCache grid;
    grid.addColumn(k(u"A"), k(u"A"), 1, 0, 1, 1, kelString());
    place(grid, 0, 0, 400, metrics.heightFor(5));
    ASSERT_EQ(grid.createTable(), 1);
    // Eight rows on five lines, so the end of the list can be reached just by scrolling.
    addRows(grid, 8);
    // Reading the rows again leaves none selected; the paint that follows selects row 0, and no
    // selection event may come of it.
    ASSERT_EQ(grid.open(kelString(), 1), 1);
    EXPECT_EQ(grid.getSelectedRow(), 0) << "painted with rows: the first row is selected";
    EXPECT_TRUE(events.selections.empty());
    // Colours are sampled in the row number band, 2 pixels below the top of the row, at the same
    // place in rows 0 and 1.
    const kelRect number(0, grid.getCellRect(0, 0).y + 2, 80, 1);
    const kelColor selected = host.platform->surface.pixel(number.x + 3, number.y);
    const kelColor other = host.platform->surface.pixel(number.x + 3, grid.getCellRect(1, 0).y + 2);
    EXPECT_TRUE(selected.isSimilar(kelColor(0, 162, 232))) << selected.toString();
    EXPECT_FALSE(other.isSimilar(kelColor(0, 162, 232))) << other.toString();
    ASSERT_EQ(grid.removeRow(7), 1);
    // Rows 0 to 6 are left. Showing row 6 on the last of five lines puts row 2 at the top, and the
    // hit list then holds one entry for each painted cell: five rows of one column.
    ASSERT_EQ(grid.setSelectedRow(6), 1);
    EXPECT_EQ(grid.getTopRow(), 2);
    EXPECT_EQ(grid.getLastPaintedRow(), 6);
    EXPECT_EQ(grid.getCellHitList().size(), 5u);
}

TEST_F(GridPaint, EachTypeShowsItsValueAsItShould) {
    // Key e2 finds the pair E2 in any case, while E9 has no pair and shows the key itself. Numbers
    // are rounded to two decimals, so -3.456 becomes -3.46. Type 99 is not a known type and shows
    // its value unchanged.
    struct Case {
        int32_t type;
        const char16_t* format;
        const char16_t* value;
        const char16_t* shown; // as drawn, with the two blanks of a read-only left-aligned cell
        // The two blanks stand on the side the text is aligned to: in front for 0, behind for 2,
        // and none for 4, which is centred.
        int32_t alignment = 0;
    } cases[] = {
        {1, u"", u"Ring & Co", u"  Ring & Co"},
        {1, u"", u"Ring", u"Ring  ", 2},
        {1, u"", u"Ring", u"Ring", 4},
        {2, u"", u"e2", u"  Two"},
        {2, u"", u"E9", u"  E9"},
        {3, u"(###) ###-####", u"5551234567", u"  (555) 123-4567"},
        {6, u"", u"2.5", u"  2.50"},
        {18, u"", u"-3.456", u"  -3.46"},
        {7, u"", u"20250307 ", u"  03/07/2025"},
        {19, u"", u"0930", u"  09:30"},
        {15, u"", u"abc", u"  ***"},
        {10, u"", u"", u"  worked 1"},
        {99, u"", u"as is", u"  as is"},
    };
    Worked worked;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + u8(k(c.value)));
        kelGridMemory grid;
        // The listener and the lookup pairs are set for every case, so the other types also show
        // that they ignore them.
        grid.setComputedColumnListener(&worked);
        grid.addColumn(k(u"V"), k(u"Value"), 1, c.alignment, 0, c.type, k(c.format));
        grid.addLookupValue(k(u"V"), k(u"E1"), k(u"One"));
        grid.addLookupValue(k(u"V"), k(u"E2"), k(u"Two"));
        grid.setShowRowNumbers(0);
        place(grid, 0, 0, 300, metrics.heightFor(3));
        grid.storeAddRow();
        grid.setCellValue(grid.storeAddRow(), k(u"V"), k(c.value));
        grid.setSelectedRow(0); // row 1 is drawn on the plain background
        const kelRect r = grid.getCellRect(1, 0);
        // An empty rectangle would leave the loops below nothing to compare, and the case would
        // pass without testing anything.
        ASSERT_GT(r.width, 0);

        // As large as the grid's own area, which starts at 0, 0, so the cell has the same
        // coordinates on both surfaces and the text falls on the same pixels.
        MemorySurface reference(300, metrics.heightFor(3));
        reference->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
        reference->fillRectWithColor(r, kelDrawable::getComponentBackgroundColor());
        reference->setTextColor(kelDrawable::getComponentForegroundColor());
        reference->drawText(k(c.shown), r, c.alignment, 1, 1);
        int differing = 0;
        // The outermost pixels are left out, since the reference holds just background and text
        // and no cell lines.
        for (int y = r.y + 1; y < r.y + r.height - 1; ++y) {
            for (int x = r.x + 1; x < r.x + r.width - 1; ++x) {
                const kelColor a = host.platform->surface.pixel(x, y), b = reference.pixel(x, y);
                // Colours must match exactly; even a slight difference at the edge of a letter
                // counts.
                if (a.red != b.red || a.green != b.green || a.blue != b.blue) ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(GridPaint, CheckCellsAreTickedForYesValues) {
    // Paints a new grid for each value and returns the inside of the cell, so two values look
    // alike exactly when their lists are equal.
    auto drawn = [&](const char16_t* value) {
        kelGridMemory grid;
        grid.addColumn(k(u"V"), k(u"V"), 1, 4, 0, 4, kelString());
        place(grid, 0, 0, 200, metrics.heightFor(2));
        grid.storeAddRow();
        grid.setCellValue(grid.storeAddRow(), k(u"V"), k(value));
        // Moves the selection off row 1, so the cell is compared without the selection's colours.
        grid.setSelectedRow(0);
        const kelRect r = grid.getCellRect(1, 0);
        std::vector<uint32_t> pixels;
        for (int y = r.y + 1; y < r.y + r.height - 1; ++y) {
            for (int x = r.x + 1; x < r.x + r.width - 1; ++x) {
                const kelColor p = host.platform->surface.pixel(x, y);
                // Packs a pixel as red, green, blue: 0, 162, 232 becomes 0x00A2E8.
                pixels.push_back(uint32_t(p.red) << 16 | p.green << 8 | p.blue);
            }
        }
        return pixels;
    };
    const auto ticked = drawn(u"Y");
    // A check cell also ticks for "yes", which getCellBool reads as 0, so the two follow different
    // rules.
    EXPECT_EQ(drawn(u"yes"), ticked);
    EXPECT_EQ(drawn(u"TRUE"), ticked);
    // Without this check the equal pairs would also hold if every value were drawn the same.
    EXPECT_NE(drawn(u"N"), ticked);
    EXPECT_EQ(drawn(u"N"), drawn(u""));
}
