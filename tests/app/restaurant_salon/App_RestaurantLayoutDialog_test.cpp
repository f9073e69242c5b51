// The floor-layout designer over real FloorLayoutItem rows, run modally over the main frame and worked
// with clicks and keys: a table added at the empty cell pressed is stored at once (also when the
// designer is then cancelled), each arrow step is stored, an edit keeps the table's place, a deletion
// asks first and No keeps the table, and the item form refuses a name of blanks.
#include "app/restaurant_salon/App_RestaurantLayoutDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "app/restaurant_salon/LayoutItemDialog.h"
#include "app/restaurant_salon/RestaurantTest.h"

using namespace restauranttest;

namespace {

// The steps a test queues run while doModal holds runDesigner, so designer() and form() are meant
// for use inside a step, and the last step of each test has to close the designer with OK or
// Cancel before the final checks are reached.
class FloorDesigner : public RestaurantTest {
protected:
    static App_RestaurantLayoutDialog* designer() { return open<App_RestaurantLayoutDialog>(); }
    static LayoutItemDialog* form() { return open<LayoutItemDialog>(); }
    // Cells are indexed row by row, ten to a row: row 3, column 4 is cell 34. A column of 10 or
    // more would land in the next row.
    static void clickCell(int32_t row, int32_t column) {
        const kelRect r = designer()->grid.getCells().at(static_cast<size_t>(row * 10 + column)).rect;
        // Time moves on first so that this press and an earlier one are not taken for a double
        // click.
        hl::AdvanceInputTime(1000);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    // The index is the grid's item index, not a cell. The rectangle is read at the call, so the
    // click follows a table that arrow keys have moved.
    static void clickTable(int32_t index, bool twice = false) {
        const kelRect r = designer()->grid.getItem(index).rect;
        hl::AdvanceInputTime(1000);
        if (twice)
            hl::DoubleClick(openWindow()->getHandle(), r.x + r.width / 2, r.y + r.height / 2);
        else
            clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Row comes before column here, in both the start and the span, while addTable takes the
    // column first.
    static std::string tables() {
        return rows(u"SELECT Name, ActionName, StartRow, StartColumn, RowSpan, ColumnSpan FROM FloorLayoutItem "
                    u"ORDER BY Name");
    }
    void runDesigner() {
        App_RestaurantLayoutDialog dialog;
        dialog.doModal(frame.get());
        result = dialog.result;
    }
    // Neither 0 (Cancel) nor 1 (OK), so a run that never copied the dialog's result fails either
    // check.
    int32_t result = -1;
};

TEST_F(FloorDesigner, APressOnAnEmptyCellAddsATableStoredAtOnceEvenWhenTheDesignerIsCancelled) {
    std::string title;
    step([&] {
        title = u8(designer()->getTitle());
        clickCell(3, 4);
    });
    step([] {
        ASSERT_NE(form(), nullptr) << "the item form opens";
        EXPECT_EQ(u8(form()->getTitle()), "Floor Layout Item") << "a dialog with a title of its own";
        // Blanks count as no name: the first message appears and the form stays open, so the next
        // step can type into the same field.
        typeInto(form()->nameField, u"   ");
        click(form()->getOkButton());
    });
    step([] {
        // This name passes and is stored trimmed as "T1", but the action name is still empty,
        // which brings the second message.
        typeInto(form()->nameField, u"  T1 ");
        click(form()->getOkButton());
    });
    step([] {
        typeInto(form()->actionNameField, u"Table");
        click(form()->getOkButton());
    });
    step([&] {
        EXPECT_EQ(tables(), "T1|Table|3|4|1|1") << "stored before the designer closes";
        ASSERT_EQ(designer()->grid.getItemCount(), 1);
        EXPECT_EQ(u8(designer()->grid.getItem(0).key), u8(scalar(u"SELECT keluid FROM FloorLayoutItem")));
        click(designer()->cancelButton);
    });
    runDesigner();
    EXPECT_EQ(title, "Restaurant Floor Layout Designer");
    EXPECT_EQ(boxes(), ": Please enter a name | : Please enter the action name");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(tables(), "T1|Table|3|4|1|1");
}

TEST_F(FloorDesigner, ArrowKeysStoreEachStepAndAnEditKeepsThePlace) {
    // Column 2, row 1: stored as 1|2 with spans 1|1.
    addTable(u"T1", 2, 1);
    step([] { clickTable(0); });
    step([] {
        // Right moves the start column from 2 to 3; Shift+Down leaves the start row at 1 and
        // raises the row span from 1 to 2, which gives 1|3|2|1.
        press(VK_RIGHT);
        hl::PressKey(VK_DOWN, {VK_SHIFT});
    });
    step([] {
        EXPECT_EQ(tables(), "T1|Table|1|3|2|1");
        clickTable(0, true);
    });
    step([] {
        ASSERT_NE(form(), nullptr);
        EXPECT_EQ(u8(form()->nameField.getText()), "T1");
        EXPECT_EQ(u8(form()->rowSpanSpinner.getValue()), "2");
        typeInto(form()->nameField, u"Window");
        click(form()->getOkButton());
    });
    step([] { click(designer()->okButton); });
    runDesigner();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(tables(), "Window|Table|1|3|2|1");
}

TEST_F(FloorDesigner, DeletingATableAsksFirstAndNoKeepsIt) {
    addTable(u"T1", 0, 0);
    addTable(u"T2", 5, 5);
    int t2 = -1;
    step([&] {
        // The table is looked up by name, so the test does not depend on the order in which the
        // grid holds its items.
        for (int32_t i = 0; i < designer()->grid.getItemCount(); ++i)
            if (designer()->grid.getItem(i).name.equalsIgnoreCase(u"T2")) t2 = i;
        ASSERT_GE(t2, 0);
        clickTable(t2);
    });
    step([] {
        // The answer has to be scripted before the key is pressed, because the question comes up
        // in response to it.
        hl::ScriptMessageBoxAnswer(IDNO);
        press(VK_DELETE);
    });
    step([&] {
        // After No both tables remain and T2 is still the selected one, so the second Delete needs
        // no new click.
        EXPECT_EQ(designer()->grid.getItemCount(), 2);
        hl::ScriptMessageBoxAnswer(IDYES);
        press(VK_DELETE);
    });
    step([] { click(designer()->okButton); });
    runDesigner();
    EXPECT_EQ(boxes(), "Confirm Deletion: Are you sure you want to delete table T2? | "
                       "Confirm Deletion: Are you sure you want to delete table T2?");
    EXPECT_EQ(tables(), "T1|Table|0|0|1|1");
}

} // namespace
