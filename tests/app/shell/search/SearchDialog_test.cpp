// The search dialog on the headless window layer over a real SQLite table: the filter bar's
// conditions (bound, case-blind, wildcards typed by the user matched as themselves, restricted to the
// dialog's own filter columns), "Show All", the filter bar's messages, selecting, and the ways out
// that choose nothing.
#include "app/shell/MasterDataTest.h"

#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/search/ProductPartialSkuSearchDialog.h"
#include "app/shell/search/SearchDialog.h"

using namespace masterdata;

namespace {

// Runs the search dialog over nine customers and checks which keys its grid holds after each
// filter, after "Show All" and after each way of leaving. An action and the check of its outcome
// stand in separate steps, which are queued first and carried out in order once doModal has opened
// the dialog. Keys are compared sorted, so these checks do not depend on the row order. Each run
// needs a step that closes the dialog, or doModal would not return.
class SearchDialogTest : public MasterDataTest {
protected:
    void prepare() override {
        MasterDataTest::prepare();
        // key, last name (also the name, which orders the rows), first name
        const std::vector<std::array<std::u16string, 3>> people = {
            {u"k1", u"xABy", u"Al"},      {u"k2", u"Abbot", u"Bea"},    {u"k3", u"Carter", u"Cy"},
            {u"k4", u"100% Pure", u"Di"}, {u"k5", u"1000 Pure", u"Ed"}, {u"k6", u"a_b", u"Flo"},
            {u"k7", u"axb", u"Gus"},
        };
        // The names come in pairs that a wrong match would mix up: k4 and k5 both start with 100
        // but only k4 has a percent sign, and k6 and k7 both fit a_b as a pattern but only k6
        // holds an underscore.
        for (const auto& p : people)
            row(u"Customer", {{u"Name", p[1]}, {u"LastName", p[1]}, {u"FirstName", p[2]}}, p[0]);
        // No first name at all, and a deleted customer.
        row(u"Customer", {{u"Name", u"Zed"}, {u"LastName", u"Zed"}}, u"k8");
        row(u"Customer", {{u"Name", u"Gone"}, {u"LastName", u"Gone"}}, u"k9");
        // Deleting only sets a flag and the row stays in the table, so the dialog itself has to
        // leave k9 out of each list.
        ASSERT_EQ(db().Execute(u"UPDATE Customer SET isactive = 'N' WHERE keluid = 'k9'"), 1);
    }

    // Types a condition into the filter bar of the open dialog and presses "Find Matches".
    static void find(SearchDialog& dialog, const char16_t* field, const char16_t* op,
                     const std::u16string& value) {
        SearchPanel& panel = dialog.GetSearchPanel();
        panel.GetFilterByList().selectValue(field);
        panel.GetOperatorList().selectValue(op);
        typeInto(panel.GetValueField(), value);
        click(panel.GetFindButton());
    }
    static std::vector<std::string> keys(SearchDialog& dialog) {
        return sorted(column(dialog.GetGrid(), u"keluid"));
    }
    using Keys = std::vector<std::string>;
};

} // namespace

TEST_F(SearchDialogTest, FindMatchesNarrowsByBoundCaseBlindConditionsAndShowAllListsEveryActiveRow) {
    struct Condition {
        const char16_t* field;
        const char16_t* op;
        std::u16string value;
    };
    // Conditions add up: after "a" and then "b" only names with both letters remain, so xABy,
    // Abbot, a_b and axb stay while Carter, which has no b, drops out. As a wildcard the % in "0%"
    // would also let in 1000 Pure, and the _ in "a_" would also let in axb.
    struct Case {
        const char* what;
        std::vector<Condition> conditions;
        Keys expected;
    } cases[] = {
        {"contains a, then b",
         {{u"lastname", u"contains", u"a"}, {u"lastname", u"contains", u"b"}},
         {"k1", "k2", "k6", "k7"}},
        {"letter case is ignored", {{u"lastname", u"contains", u"ab"}}, {"k1", "k2"}},
        {"a typed % is a percent sign", {{u"lastname", u"contains", u"0%"}}, {"k4"}},
        {"a typed _ is an underscore", {{u"lastname", u"contains", u"a_"}}, {"k6"}},
        {"starts with", {{u"lastname", u"startsWith", u"100"}}, {"k4", "k5"}},
        {"ends with", {{u"lastname", u"endsWith", u"B"}}, {"k6", "k7"}},
        {"exact match", {{u"firstname", u"=", u"cy"}}, {"k3"}},
        {"a quote is a value like any other", {{u"lastname", u"contains", u"x' OR '1'='1"}}, {}},
    };
    // One dialog serves all the cases. The loop only queues steps that refer to the entries of
    // cases, so the array has to live until doModal returns.
    CustomerSearchDialog dialog(0, 0, 0, 0);
    for (const Case& c : cases) {
        step([&] {
            for (const Condition& condition : c.conditions)
                find(dialog, condition.field, condition.op, condition.value);
        });
        step([&] {
            EXPECT_EQ(keys(dialog), c.expected) << c.what;
            // Drops the conditions of this case; otherwise the next one would search within its
            // result.
            click(dialog.GetSearchPanel().GetShowAllButton());
        });
        step([&] {
            EXPECT_EQ(keys(dialog), (Keys{"k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8"})) << c.what;
        });
    }
    step([&] { click(dialog.GetCancelButton()); });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), "") << "no condition was refused";
}

TEST_F(SearchDialogTest, PresetConditionsHoldUntilShowAllAndDifferingAlsoListsNull) {
    SearchDialog dialog;
    dialog.setTitle(u"People");
    dialog.SetSearchTable(u"Customer", u"Name", 1);
    dialog.SetResultFields(u"keluid", u"Name");
    dialog.AddSearchColumn(u"LastName", u"Last<br>Name", 1, 1);
    // LastName is the only column offered for filtering. The preset below uses FirstName without
    // offering it to the user.
    dialog.AddFilterField(u"LastName", u"Last Name");
    // In SQL a comparison with NULL is not true, so a bare <> would lose k8. Here the eight active
    // customers lose only k2, Bea, which leaves seven.
    dialog.AddPresetFilter(u"FirstName", u"<>", u"Bea", 0);
    step([&] {
        EXPECT_EQ(keys(dialog), (Keys{"k1", "k3", "k4", "k5", "k6", "k7", "k8"})) << "k8 has no first name";
        EXPECT_EQ(u8(dialog.GetGrid().getTitle()), "People");
        // A condition on a column the dialog does not offer is not taken.
        dialog.AddSearchFilter(u"FirstName", u"=", u"Al");
        dialog.RunSearch();
        // Had the condition on FirstName been taken, only k1, Al, would be left.
        EXPECT_EQ(dialog.GetGrid().storeRowCount(), 7);
        click(dialog.GetSearchPanel().GetShowAllButton());
    });
    step([&] {
        // k2 is back, so "Show All" lifts the preset too, but k9 is still missing: the restriction
        // to active rows stays.
        EXPECT_EQ(keys(dialog), (Keys{"k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8"}));
        press(VK_ESCAPE);
    });
    dialog.doModal(frame.get());
    kelString key, display;
    EXPECT_EQ(dialog.GetSelection(key, display), 0);
}

TEST_F(SearchDialogTest, TheFilterBarRefusesWhatIsMissingAndRunsNoQuery) {
    // This picker offers no filter column, so Find is refused for the missing "Filter By" although
    // a value has been typed.
    ProductPartialSkuSearchDialog noFields(u"X");
    step([&] {
        typeInto(noFields.GetSearchPanel().GetValueField(), u"a");
        click(noFields.GetSearchPanel().GetFindButton());
    });
    step([&] { click(noFields.GetCancelButton()); });
    noFields.doModal(frame.get());

    CustomerSearchDialog dialog(0, 0, 0, 0);
    step([&] {
        SearchPanel& panel = dialog.GetSearchPanel();
        // Column and operator are already chosen when the dialog opens, so the empty value is all
        // that is missing for the first Find.
        EXPECT_EQ(u8(panel.GetFilterByList().getSelectedValue()), "lastname");
        EXPECT_EQ(u8(panel.GetOperatorList().getSelectedValue()), "contains");
        click(panel.GetFindButton()); // no value
    });
    step([&] {
        SearchPanel& panel = dialog.GetSearchPanel();
        // Index -1 clears the operator. The value is typed this time so that the operator is the
        // one thing missing.
        panel.GetOperatorList().selectIndex(-1);
        typeInto(panel.GetValueField(), u"a");
        click(panel.GetFindButton());
    });
    step([&] {
        EXPECT_EQ(dialog.GetGrid().storeRowCount(), 8) << "nothing was narrowed";
        click(dialog.GetCancelButton());
    });
    dialog.doModal(frame.get());
    // One record covers both dialogs: the first message comes from the picker without filter
    // columns, the other two from the customer picker in the order of its steps.
    EXPECT_EQ(
        boxes(),
        "Missing Selection: Please select the \"Filter By\" | Missing entry: Please enter a filter value | "
        "Missing Selection: Please select the  \"Filter Operator\"");
}

TEST_F(SearchDialogTest, SelectHandsBackTheRowsKeyAndDisplayAndEveryOtherWayOutNothing) {
    {
        CustomerSearchDialog dialog(0, 0, 0, 0);
        // Narrowing to one row first makes sure that the double click on row 0 hits Carter.
        step([&] { find(dialog, u"lastname", u"contains", u"carter"); });
        step([&] {
            ASSERT_EQ(dialog.GetGrid().storeRowCount(), 1);
            clickCell(dialog.GetGrid(), 0, 0, 2);
        });
        dialog.doModal(frame.get());
        kelString key, display;
        ASSERT_EQ(dialog.GetSelection(key, display), 1);
        EXPECT_EQ(u8(key), "k3");
        EXPECT_EQ(u8(display), "Carter");
    }
    struct Way {
        const char* what;
        std::function<void(SearchDialog&)> leave;
    } ways[] = {
        {"Cancel", [](SearchDialog& d) { click(d.GetCancelButton()); }},
        {"Escape", [](SearchDialog&) { press(VK_ESCAPE); }},
        {"the close box", [](SearchDialog&) { closeBox(); }},
    };
    for (const Way& way : ways) {
        CustomerSearchDialog dialog(0, 0, 0, 0);
        // Marks a row before leaving, so that an empty selection afterwards is due to the way out
        // and not to a missing row.
        step([&] { clickCell(dialog.GetGrid(), 1, 0); });
        step([&] {
            EXPECT_EQ(dialog.GetGrid().getSelectedRow(), 1);
            way.leave(dialog);
        });
        dialog.doModal(frame.get());
        kelString key, display;
        EXPECT_EQ(dialog.GetSelection(key, display), 0) << way.what;
    }
    // Select without a row keeps the dialog open.
    CustomerSearchDialog empty(0, 0, 0, 0);
    // Matches no customer, so the list opens empty and Select has nothing to take.
    empty.AddPresetFilter(u"LastName", u"=", u"nobody", 0);
    step([&] { click(empty.GetSelectButton()); });
    step([&] {
        // The refused Select must leave this dialog on top; the Cancel that follows is what lets
        // doModal return.
        EXPECT_EQ(openWindow(), &empty);
        click(empty.GetCancelButton());
    });
    empty.doModal(frame.get());
    EXPECT_EQ(boxes(), "Please select an item first!: Nothing selected");
}

TEST_F(SearchDialogTest, EnterInTheValueFieldFindsMatchesAndEnterOnTheListPicksTheRow) {
    CustomerSearchDialog dialog(0, 0, 0, 0);
    step([&] {
        SearchPanel& panel = dialog.GetSearchPanel();
        panel.GetFilterByList().selectValue(u"lastname");
        panel.GetOperatorList().selectValue(u"contains");
        typeInto(panel.GetValueField(), u"carter");
        // Pressed while the value field still has the focus, where Enter means "Find Matches".
        press(VK_RETURN);
    });
    step([&] {
        EXPECT_EQ(openWindow(), &dialog) << "Enter in the value field does not pick the first row";
        EXPECT_EQ(keys(dialog), (Keys{"k3"}));
        // Moves the focus to the list, where the same key means Select and closes the dialog.
        clickCell(dialog.GetGrid(), 0, 0);
        press(VK_RETURN);
    });
    dialog.doModal(frame.get());
    kelString key, display;
    ASSERT_EQ(dialog.GetSelection(key, display), 1);
    EXPECT_EQ(u8(key), "k3");
    EXPECT_EQ(boxes(), "");
}

TEST_F(SearchDialogTest, CustomButtonsShareTheButtonRowWithAtLeastTwoColumns) {
    // The shared columns are the number of buttons but at least 2: no label and one label both
    // give 2, three labels give 3.
    struct Case {
        std::vector<const char16_t*> labels;
        int32_t sharedColumns;
    } cases[] = {{{}, 2}, {{u"New Customer"}, 2}, {{u"New Customer", u"Walk-in Customer", u"Add Note"}, 3}};
    for (const Case& c : cases) {
        SearchDialog dialog;
        dialog.SetSearchTable(u"Customer", u"Name", 1);
        for (const char16_t* label : c.labels)
            dialog.AddCustomButton(label, label);
        // A button with an empty key is not added; the count after the dialog closes must equal
        // the labels alone.
        dialog.AddCustomButton(u"", u"ignored");
        step([&] {
            // 200, 10, the shared columns, 5, 100, 2, 100.
            EXPECT_EQ(dialog.getContentPane()->getColumns().size(), static_cast<size_t>(c.sharedColumns + 6));
            // The columns are counted above while the dialog is open: six fixed ones plus the
            // shared ones, so 8 for up to two buttons and 9 for three.
            click(dialog.GetCancelButton());
        });
        dialog.doModal(frame.get());
        EXPECT_EQ(dialog.GetCustomButtonCount(), static_cast<int32_t>(c.labels.size()));
    }
}
