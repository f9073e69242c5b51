// The text grid: cells padded and defaulted as the screens rely on, the blank of aligned texts,
// proportional columns, rows as high as their tallest font, rows that do not fit left undrawn, and
// clear dropping the columns too.
#include "gui/grids/kelTextGrid.h"

#include "CompositeDisplaysSupport.h"
#include "gui/platform/kelTheme.h"

using namespace compositetest;

namespace {

const kelColor red(200, 0, 0);
const kelColor black(0, 0, 0);

struct TextGridTest : CompositeTest {
    ScreenDialog dialog{400, 300};
    kelTextGrid grid;
    void SetUp() override {
        CompositeTest::SetUp();
        // The content is the area less 10 on each side: 280 x 180 at (20, 20).
        dialog.place(grid, 10, 10, 300, 200);
    }
    void set(int32_t row, int32_t column, const char16_t* text, int32_t alignment,
             const kelString& face = u"Arial", int32_t size = 10) {
        grid.setCell(row, column, kelString(text), alignment, 0, 0, face, size, 0, red, black);
    }
};

} // namespace

TEST_F(TextGridTest, CellsArePaddedDefaultedAndKeepAlignedTextOffTheEdge) {
    EXPECT_EQ(str(grid.getClassName()), u"kelTextGrid");
    EXPECT_EQ(grid.isFocusable(), 0);
    for (int32_t w : {30, 40, 30})
        grid.addColumn(w);
    EXPECT_EQ(grid.addRow(15), 0);

    set(5, 0, u"no such row", 0);
    set(0, 3, u"no such column", 0);
    EXPECT_EQ(grid.getCell(0, 0), nullptr);

    set(0, 2, u"Total", 2);
    const kelTextGridCell* first = grid.getCell(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(str(first->text), u"");
    EXPECT_EQ(str(first->fontFace), u"Arial");
    EXPECT_EQ(first->fontSize, 12);
    EXPECT_TRUE(same(first->background, getThemeBackgroundColor()));
    EXPECT_TRUE(same(first->textColor, kelDrawable::getThemeTextColor()));
    EXPECT_EQ(str(grid.getCell(0, 2)->text), u"Total ");

    set(0, 0, u"Total", 0, kelString(), 0);
    EXPECT_EQ(str(grid.getCell(0, 0)->text), u" Total");
    EXPECT_EQ(str(grid.getCell(0, 0)->fontFace), u"Arial");
    EXPECT_EQ(grid.getCell(0, 0)->fontSize, 10);
    set(0, 1, u"Total", 4);
    EXPECT_EQ(str(grid.getCell(0, 1)->text), u"Total");
}

TEST_F(TextGridTest, ColumnsShareTheContentWidthAndRowsGrowToTheirFont) {
    for (int32_t w : {30, 40, 30})
        grid.addColumn(w);
    grid.addRow(15);
    grid.addRow(15);
    set(0, 0, u"Name", 0, u"Arial", 20);
    set(0, 2, u"1.00", 2, u"Arial", 8);
    grid.repaint();

    EXPECT_EQ(grid.getColumnWidth(0), 84);
    EXPECT_EQ(grid.getColumnWidth(1), 112);
    EXPECT_EQ(grid.getColumnWidth(2), 84);

    kelDrawable* g = dialog.getGraphics(&grid);
    g->setFont(u"Arial", 20, 0, 0, 0);
    const int32_t tall = g->getLineHeight();
    ASSERT_GT(tall, 15);
    EXPECT_EQ(grid.getRowBounds(0).y, 20);
    EXPECT_EQ(grid.getRowBounds(0).height, tall);
    EXPECT_EQ(grid.getRowBounds(1).y, 20 + tall + 1);
    EXPECT_EQ(grid.getRowBounds(1).height, 15) << "a row without cells keeps its own height";

    // Row 0's cells are placed from the content's left edge, each as wide as its column; the
    // padded middle cell keeps the theme's colours.
    EXPECT_TRUE(same(pixel(dialog, 21, 22), red));
    EXPECT_TRUE(same(pixel(dialog, 20 + 84 + 50, 22), getThemeBackgroundColor()));
    EXPECT_TRUE(same(pixel(dialog, 20 + 84 + 112 + 80, 22), red));
    EXPECT_FALSE(same(pixel(dialog, 20 + 280 + 2, 22), red));
}

TEST_F(TextGridTest, ARowThatDoesNotFitIsNotDrawnAtAll) {
    grid.addColumn(1);
    for (int32_t r = 0; r < 4; ++r) {
        grid.addRow(50);
        set(r, 0, u"x", 0);
    }
    grid.repaint();
    // Rows start at 20, 71 and 122; the fourth (173..222) passes the content's bottom edge (199).
    EXPECT_EQ(grid.isRowDrawn(2), 1);
    EXPECT_EQ(grid.isRowDrawn(3), 0);
    EXPECT_TRUE(same(pixel(dialog, 40, 160), red));
    EXPECT_FALSE(same(pixel(dialog, 40, 180), red));
}

TEST_F(TextGridTest, ClearDropsTheColumnsAndAGridWithoutColumnsShowsOnlyItsFrame) {
    grid.addColumn(1);
    grid.addRow(20);
    set(0, 0, u"x", 0);
    grid.clear();
    EXPECT_EQ(grid.getRowCount(), 0);
    EXPECT_EQ(grid.getColumnCount(), 0);

    grid.addRow(20);
    set(0, 0, u"lost", 0);
    EXPECT_EQ(grid.getCell(0, 0), nullptr) << "the next rows need new columns";

    grid.setBorder(1);
    grid.repaint();
    EXPECT_TRUE(same(pixel(dialog, 10, 100), kelColor(128, 128, 128)));
    EXPECT_TRUE(same(pixel(dialog, 40, 30), getThemeBackgroundColor()));
}
