// The query viewer, whose query comes with its values bound and whose failures leave an empty grid,
// and the in-memory row picker, which hands back a row only after Select.
#include "app/shell/MasterDataTest.h"

#include "app/shell/search/MemoryGridSelectionDialog.h"
#include "app/shell/search/QueryViewerDialog.h"

using namespace masterdata;

namespace {

// Exercises two dialogs built around a grid, one filled by an SqlStatement and one by rows added
// in memory. The fixture stores two customers before each test, and the steps queued ahead of
// doModal read the grid and press the buttons while the dialog is open. What the user decided is
// read after doModal returns, through GetResult for the viewer and GetSelectedRow for the picker.
class GridDialogs : public MasterDataTest {
protected:
    // The base class comes first because the rows need its database. One customer has an
    // apostrophe in both key and name, the other an empty balance; the tests look for both in the
    // grid.
    void prepare() override {
        MasterDataTest::prepare();
        row(u"Customer", {{u"Name", u"Pat O'Neil"}, {u"LastName", u"O'Neil"}, {u"Balance", u"12.50"}},
            u"O'Neil-1");
        row(u"Customer", {{u"Name", u"Sam Roe"}, {u"LastName", u"Roe"}, {u"Balance", u""}}, u"R-2");
    }
    // Runs the viewer until it is open, then closes it with OK; answers the rows' values of a column.
    std::vector<std::string> view(QueryViewerDialog& viewer, const char16_t* field) {
        std::vector<std::string> values;
        // Only queued here and run inside doModal, so values is still empty until that call
        // returns.
        step([&] {
            values = column(viewer.GetGrid(), field);
            click(viewer.GetOkButton());
        });
        viewer.doModal(frame.get());
        return values;
    }
};

} // namespace

TEST_F(GridDialogs, TheQueryViewerBindsItsValuesAndShowsTheColumnsAdded) {
    SqlStatement query(u"SELECT keluid, LastName, Balance FROM Customer WHERE keluid = ");
    // The key is appended as a bound value, so its apostrophe cannot end the SQL text early.
    query.appendText(u"O'Neil-1");
    QueryViewerDialog viewer(query);
    viewer.setTitle(u"Sales of the customer");
    viewer.AddColumn(u"LastName", u"Last Name", 1, 1);
    viewer.AddColumn(u"Balance", u"Balance", 1, 18);
    viewer.AddColumn(u"Missing", u"Not in the query", 1, 1);
    EXPECT_EQ(view(viewer, u"LastName"), (std::vector<std::string>{"O'Neil"}));
    EXPECT_EQ(viewer.GetResult(), 1);
    EXPECT_EQ(u8(viewer.GetGrid().getTitle()), "Sales of the customer");

    QueryViewerDialog all(SqlStatement(u"SELECT LastName, Balance FROM Customer ORDER BY LastName"));
    all.AddColumn(u"LastName", u"Last Name", 1, 1);
    all.AddColumn(u"Balance", u"Balance", 1, 18);
    all.AddColumn(u"Missing", u"Not in the query", 1, 1);
    step([&] {
        // The stored 12.50 is shown as 12.5, and an empty balance stays empty instead of turning
        // into 0.
        EXPECT_EQ(column(all.GetGrid(), u"Balance"), (std::vector<std::string>{"12.5", ""}));
        // A column the query does not deliver gives empty cells and does not stop the other
        // columns from filling.
        EXPECT_EQ(column(all.GetGrid(), u"Missing"), (std::vector<std::string>{"", ""}));
        click(all.GetCancelButton());
    });
    all.doModal(frame.get());
    EXPECT_EQ(all.GetResult(), 0);
}

// The history viewers of the dashboards leave by Escape as by their Cancel button.
TEST_F(GridDialogs, EscapeLeavesTheViewerAsCancelDoes) {
    QueryViewerDialog history(SqlStatement(u"SELECT LastName FROM Customer ORDER BY LastName"));
    history.AddColumn(u"LastName", u"Last Name", 1, 1);
    step([&] {
        // The click puts the list in use first, so Escape is tried from there and not from a
        // freshly opened dialog.
        clickCell(history.GetGrid(), 0, 0);
        press(VK_ESCAPE);
    });
    history.doModal(frame.get());
    EXPECT_EQ(history.GetResult(), 0);
    // Holds both when the handle has been reset to null and when it is kept but no longer names a
    // window.
    EXPECT_FALSE(history.getHandle() != nullptr && IsWindow(history.getHandle()));
}

TEST_F(GridDialogs, AQueryThatCannotRunOrHasNothingToShowLeavesAnEmptyGridWithoutABox) {
    // The last case runs a valid query over two customers, yet without an added column the grid
    // has nothing to show.
    struct Case {
        const char* what;
        const char16_t* sql;
        bool columns;
    } cases[] = {
        {"a failing query", u"SELECT nothing FROM NoSuchTable", true},
        {"an empty query", u"", true},
        {"no column added", u"SELECT LastName FROM Customer", false},
    };
    for (const Case& c : cases) {
        QueryViewerDialog viewer{SqlStatement(c.sql)};
        if (c.columns) viewer.AddColumn(u"LastName", u"Last Name", 1, 1);
        EXPECT_EQ(view(viewer, u"LastName"), std::vector<std::string>{}) << c.what;
        // The viewer is left by OK, so 1 shows that it opened and closed normally even after a
        // failing query.
        EXPECT_EQ(viewer.GetResult(), 1) << c.what;
    }
    EXPECT_EQ(boxes(), "");
}

TEST_F(GridDialogs, TheRowPickerHandsBackARowOnlyAfterSelect) {
    auto fill = [](MemoryGridSelectionDialog& picker) {
        picker.setTitle(u"Free slots");
        picker.AddColumn(u"Key", u"", 1, 1, 0, 0);
        picker.AddColumn(u"Time", u"Time", 1, 1, 0, 1);
        for (const char16_t* time : {u"09:00", u"09:30", u"10:00"}) {
            const int64_t row = picker.AddRow();
            picker.SetValue(row, u"Time", time);
            picker.SetValue(row, u"Key", kelString(u"key ") + time);
        }
    };
    MemoryGridSelectionDialog picker;
    fill(picker);
    // The key column, added with keep-ahead 0, stands after the shown one.
    EXPECT_EQ(u8(picker.GetGrid().getColumn(0).name), "Time");
    step([&] { clickCell(picker.GetGrid(), 1, 0); });
    step([&] { click(picker.GetSelectButton()); });
    picker.doModal(frame.get());
    int64_t row = -1;
    ASSERT_EQ(picker.GetSelectedRow(row), 1);
    // Rows count from 0, so this is the second one added, 09:30.
    EXPECT_EQ(row, 1);
    EXPECT_EQ(u8(picker.GetValue(row, u"Key")), "key 09:30");
    // Only rows 0 to 2 exist; asking for row 7 gives an empty text.
    EXPECT_EQ(u8(picker.GetValue(7, u"Key")), "");

    struct Way {
        const char* what;
        std::function<void(MemoryGridSelectionDialog&)> leave;
    } ways[] = {
        {"Cancel", [](MemoryGridSelectionDialog& d) { click(d.GetCancelButton()); }},
        {"Escape", [](MemoryGridSelectionDialog&) { press(VK_ESCAPE); }},
        {"the close box", [](MemoryGridSelectionDialog&) { closeBox(); }},
    };
    for (const Way& way : ways) {
        MemoryGridSelectionDialog other;
        fill(other);
        // A row is marked before each way out, so the 0 below shows that marking alone is not a
        // choice.
        step([&] { clickCell(other.GetGrid(), 2, 0); });
        step([&] {
            EXPECT_EQ(other.GetGrid().getSelectedRow(), 2);
            way.leave(other);
        });
        other.doModal(frame.get());
        EXPECT_EQ(other.GetSelectedRow(row), 0) << way.what;
    }

    MemoryGridSelectionDialog empty;
    empty.AddColumn(u"Time", u"Time", 1, 1, 0, 1);
    // With no rows there is nothing to select: the click raises the box and leaves the picker
    // open, so the next step has to cancel it.
    step([&] { click(empty.GetSelectButton()); });
    step([&] {
        EXPECT_EQ(openWindow(), &empty);
        click(empty.GetCancelButton());
    });
    empty.doModal(frame.get());
    EXPECT_EQ(boxes(), "Please select an item first!: Nothing selected");
}
