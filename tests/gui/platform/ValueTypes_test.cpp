// The geometry and event values that every component and painter passes around.
#include <gtest/gtest.h>

#include "gui/platform/ActionEvent.h"
#include "gui/platform/ChangeEvent.h"
#include "gui/platform/DragDropEvent.h"
#include "gui/platform/Event.h"
#include "gui/platform/SelectionEvent.h"
#include "gui/platform/kelProperty.h"
#include "gui/platform/kelRect.h"

// Checks small value types without opening a window: events begin with known defaults and copy
// whole, rectangles treat their right and bottom edges as inclusive, and properties copy field by
// field. The rectangle cases build on one rule, that the last pixel is start plus size minus one.
TEST(Event, StartsWithoutSourceAndWithEmptyTextsAndClearFlags) {
    ActionEvent action;
    EXPECT_EQ(action.getSourceId(), -1);
    EXPECT_TRUE(action.firstText.isEmpty());
    EXPECT_TRUE(action.secondText.isEmpty());
    EXPECT_TRUE(action.commandText.isEmpty());
    EXPECT_EQ(action.ctrlDown + action.reserved + action.shiftDown + action.leftButtonDown +
                  action.rightButtonDown,
              0);

    SelectionEvent selection;
    EXPECT_EQ(selection.getSourceId(), -1);
    EXPECT_TRUE(selection.firstSelectionText.isEmpty());
    EXPECT_TRUE(selection.secondSelectionText.isEmpty());

    ChangeEvent change;
    EXPECT_TRUE(change.oldText.isEmpty());
    EXPECT_TRUE(change.newText.isEmpty());

    // 1 << 40 does not fit in 32 bits and would come back as 0 from a narrower field; the negative
    // id checks the sign too.
    change.setSourceId(1LL << 40);
    change.setCommandId(-(1LL << 40));
    EXPECT_EQ(change.getSourceId(), 1LL << 40);
    EXPECT_EQ(change.getCommandId(), -(1LL << 40));
}

TEST(Event, CopiesCarryEveryField) {
    DragDropEvent drag;
    drag.setSourceId(7);
    drag.x = 3;
    drag.y = -4;
    drag.firstValue = -1;
    drag.dragText = u"row";
    const DragDropEvent copy = drag;
    EXPECT_EQ(copy.getSourceId(), 7);
    EXPECT_EQ(copy.getX(), 3);
    EXPECT_EQ(copy.getY(), -4);
    EXPECT_EQ(copy.firstValue, -1);
    EXPECT_TRUE(copy.dragText.equalsIgnoreCase(u"row"));
}

// The far edge is start + size - 1, so 0 + 10 - 1 = 9. When that sum is negative the answer is the
// rectangle's own x or y, not zero: 3 - 10 - 1 = -8 gives 3.
TEST(kelRect, EdgesAreInclusiveAndNegativeSumsAnswerTheOrigin) {
    struct Case {
        kelRect r;
        int right, bottom;
    } cases[] = {
        {{0, 0, 10, 5}, 9, 4},
        {{3, 7, -10, -20}, 3, 7},
        {{5, 5, 1, 1}, 5, 5},
        {{-5, -5, 3, 3}, -5, -5}, // -5 + 3 - 1 is negative: the origin is the answer
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.r.getRight(), c.right) << c.r.x << "," << c.r.width;
        EXPECT_EQ(c.r.getBottom(), c.bottom) << c.r.y << "," << c.r.height;
    }
}

TEST(kelRect, ContainsOnlyPointsInsideItsInclusiveEdges) {
    // With width 0 the right edge sums to -1 and is answered as x, which is 0. Comparing edges
    // alone would therefore accept (0, 0), so an empty rectangle needs its own check.
    const kelRect empty(0, 0, 0, 10);
    EXPECT_FALSE(empty.contains(0, 0));
    const kelRect one(5, 5, 1, 1);
    EXPECT_TRUE(one.contains(5, 5));
    EXPECT_FALSE(one.contains(6, 5));
    EXPECT_FALSE(one.contains(5, 6));
    EXPECT_FALSE(one.contains(4, 5));
    const kelRect r(0, 0, 100, 20);
    EXPECT_TRUE(r.contains(99, 19));
    EXPECT_FALSE(r.contains(100, 19));
}

TEST(kelRect, InsetRefusesWhatDoesNotFit) {
    kelRect r(0, 0, 5, 20);
    // An inset takes its amount from both sides: 3 would need 6 of the 5 pixels of width, so the
    // call answers 0 and leaves every field alone. An inset of 2 still fits, leaving 5 - 4 = 1 and
    // 20 - 4 = 16.
    EXPECT_EQ(r.inset(3), 0);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.width, 5);
    EXPECT_EQ(r.height, 20);
    EXPECT_EQ(r.inset(2), 1);
    EXPECT_EQ(r.x, 2);
    EXPECT_EQ(r.y, 2);
    EXPECT_EQ(r.width, 1);
    EXPECT_EQ(r.height, 16);
}

TEST(kelRect, MakeSquareAndCenterIn) {
    kelRect wide(0, 0, 30, 10);
    wide.makeSquare();
    EXPECT_EQ(wide.width, 10);
    EXPECT_EQ(wide.height, 10);

    kelRect inner(0, 0, 10, 50);
    // Each axis is decided separately: x becomes 100 + (31 - 10) / 2 = 110, while a height of 50
    // exceeds 40 and keeps y.
    inner.centerIn(kelRect(100, 200, 31, 40));
    EXPECT_EQ(inner.x, 110); // narrower: centred, integer division
    EXPECT_EQ(inner.y, 0);   // not lower: unchanged
}

TEST(kelProperty, DefaultIsEmptyAndCopiesEveryField) {
    kelProperty p;
    EXPECT_EQ(p.bounds.width, 0);
    EXPECT_TRUE(p.name.isEmpty());
    EXPECT_EQ(p.number, 0.0);
    p.bounds = kelRect(1, 2, 3, 4);
    p.name = u"n";
    p.value = u"v";
    p.number = 2.5;
    p.secondWord = 9;
    const kelProperty copy = p;
    EXPECT_EQ(copy.bounds.height, 4);
    EXPECT_EQ(copy.name.compareTo(u"n"), 0);
    EXPECT_EQ(copy.value.compareTo(u"v"), 0);
    EXPECT_EQ(copy.number, 2.5);
    EXPECT_EQ(copy.secondWord, 9);
}
