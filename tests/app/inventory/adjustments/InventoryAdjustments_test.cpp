// The inventory adjustments over a real SQLite database, in their host dialog run modally over the
// main frame: the items that wait for a product, the quantities the record refuses and the ones it
// stores (with two decimals), the employee who entered an adjustment shown by name, the edit that
// makes its editor the one who entered it, and the delete; the product's stock is not touched.
#include "app/inventory/adjustments/App_InventoryAdjustmentsDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "app/inventory/InventoryScreenTest.h"
#include "app/shell/search/ProductSearchDialog.h"
#include "records/Employee.h"
#include "records/InventoryAdjustment.h"

using namespace inventorytest;

namespace {

// Each test queues its clicks and checks with step(), chooseProduct() and answerValues() first and
// then calls doModal, which runs them in the order queued. Code placed after doModal sees the
// final state, so whatever has to be seen on the way is copied into a local by a step.
class Adjustments : public InventoryScreenTest {
protected:
    // These are positions in the panel's command menu as clickItem takes them, not a running
    // count: 1 and 3 are skipped, so a change to the menu's order has to be followed here.
    enum Item { selectItem = 0, addItem = 2, editItem = 4, deleteItem = 5 };
    static kelString addEmployee(const char16_t* first, const char16_t* last) {
        Employee employee;
        employee.FirstName = first;
        employee.LastName = last;
        kelString error;
        EXPECT_EQ(employee.Save(error), 1) << u8(error);
        return employee.keluid;
    }
    // Queues two actions rather than performing them: the menu click that opens the product
    // search, then the pick in that search. It therefore has to be called outside a step, in the
    // place where the choice belongs in the sequence.
    void chooseProduct(App_InventoryAdjustments& panel, const kelString& key, const char16_t* name) {
        step([&panel] { clickItem(panel.commandMenu, selectItem); });
        pick<ProductSearchDialog>(key, name);
    }
    // The grid's text of the "Entered By" cell of the row.
    static std::string enteredBy(App_InventoryAdjustments& panel, int64_t row) {
        // The cell holds the employee's key and the column's lookup turns it into the name. A key
        // without a name comes back in angle brackets, as "<key>", so a failed comparison shows
        // which key was not found.
        kelGrid& grid = panel.adjustmentGrid;
        kelString key;
        grid.getCellValue(row, u"EnteredBy", key);
        const kelString* name = grid.getColumn(grid.findColumn(u"EnteredBy")).lookupText(key);
        return name ? u8(*name) : "<" + u8(key) + ">";
    }
};

// Nine inputs go through the same add: four are refused with a message and five are stored, which
// is where the row counts below come from. The fractions 0.5 and -0.5 show that the limit is on
// the size of the quantity, not on its sign.
TEST_F(Adjustments, QuantitiesBelowOneEitherWayAreRefusedAndTheOthersStoredWithTwoDecimals) {
    const kelString widget = addProduct(u"W-1", u"Widget", 5, 10);
    App_InventoryAdjustmentsDialog dialog;
    App_InventoryAdjustments& panel = dialog.adjustments;
    const struct {
        std::u16string typed;
        const char* stored; // nullptr: refused
    } cases[] = {{u"0.5", nullptr}, {u"-0.5", nullptr}, {u"0", nullptr}, {u"x", nullptr}, {u"1", "1.00"},
                 {u"-1", "-1.00"},  {u"1.5", "1.50"},   {u"-2", "-2.00"}, {u"1.234", "1.23"}};
    // The add is clicked before a product has been chosen. The check needs a step of its own,
    // because an input dialog would only be on top once this click had been handled.
    step([&] {
        hl::ClearMessageBoxRecords();
        clickItem(panel.commandMenu, addItem);
    });
    step([&] {
        EXPECT_EQ(open<App_InventoryAdjustmentsDialog>(), &dialog) << "no product chosen: add cannot be pressed";
    });
    chooseProduct(panel, widget, u"Widget");
    std::vector<std::string> shown;
    // Every case takes three actions: clear the recorded messages and click add, answer the input,
    // then collect the messages. Clearing first makes each entry of shown belong to one case. The
    // typed text is read while queuing, so no step depends on the loop variable.
    for (const auto& c : cases) {
        step([&] {
            hl::ClearMessageBoxRecords();
            clickItem(panel.commandMenu, addItem);
        });
        answerValues({u"count", c.typed});
        step([&] { shown.push_back(boxes()); });
    }
    step([&] { click(dialog.closeButton); });
    // Nothing queued above has run before this call; the vector shown is filled during it.
    dialog.doModal(frame.get());

    // Stops the test when a step did not run, since the loop below indexes shown by the case
    // number.
    ASSERT_EQ(shown.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        // An accepted quantity leaves no message at all, hence the empty text. Input that is no
        // number, "x", gets the same message as a quantity that is too small.
        EXPECT_EQ(shown[i], cases[i].stored ? "" : ": Error saving the adjustment: Adjustment Quantity is not set")
            << u8(kelString(cases[i].typed));
    }
    std::vector<std::string> stored;
    ReadOnlyCursor cursor;
    // The rows are read in NativeID order so that they line up with the accepted cases from first
    // to last.
    ASSERT_EQ(OpenRecordCursor(cursor, SqlStatement(u"SELECT printf('%.2f', AdjustmentQuantity) FROM "
                                                    u"InventoryAdjustment ORDER BY NativeID")),
              1);
    while (cursor.FetchNext())
        stored.push_back(u8(cursor.GetValueAt(0)));
    EXPECT_EQ(stored, (std::vector<std::string>{"1.00", "-1.00", "1.50", "-2.00", "1.23"}));
    EXPECT_EQ(u8(panel.adjustmentGrid.getTitle()), "PRODUCT [Widget] ADJUSTMENT HISTORY");
    EXPECT_EQ(panel.adjustmentGrid.storeRowCount(), 5);
    EXPECT_EQ(stockOf(widget), 10) << "adjustments reach the stock when it is rebuilt";
    EXPECT_EQ(dialog.result, 1);
}

// The current user is changed twice while the dialog stays open: Ann adds, Bob edits, and key 0
// adds another. The name is therefore taken from the user at the time of each save, not from the
// one who opened the dialog.
TEST_F(Adjustments, EnteredByShowsTheEmployeesNameAndAnEditMakesTheEditorItsEmployee) {
    const kelString widget = addProduct(u"W-1", u"Widget", 5, 10);
    const kelString ann = addEmployee(u"Ann", u"Archer");
    const kelString bob = addEmployee(u"Bob", u"Baker");
    getApplication().userKey = ann;
    App_InventoryAdjustmentsDialog dialog;
    App_InventoryAdjustments& panel = dialog.adjustments;
    chooseProduct(panel, widget, u"Widget");
    step([&] { clickItem(panel.commandMenu, addItem); });
    answerValues({u"broken", u"-3"});
    std::string before, after, editedFrom;
    // The name is read before the user changes, so before is what Ann's own save produced. The row
    // has to be selected ahead of the edit click, because the edit works on the selected row.
    step([&] {
        before = enteredBy(panel, 0);
        getApplication().userKey = bob;
        panel.adjustmentGrid.setSelectedRow(0);
        clickItem(panel.commandMenu, editItem);
    });
    step([&] {
        auto* d = open<kelMultipleInputDialog>();
        ASSERT_NE(d, nullptr);
        // Row 0 of the input is the reason and row 1 the quantity. Both are read before typing, to
        // show that the edit starts from the stored values: the -3 entered earlier appears as
        // -3.00.
        editedFrom = u8(d->getRow(0).field.getText()) + " " + u8(d->getRow(1).field.getText());
        typeInto(d->getRow(1).field, u"-4");
        press(VK_RETURN);
    });
    step([&] {
        after = enteredBy(panel, 0);
        // No employee was saved with the key 0, yet the column shows "Administrator" for it.
        getApplication().userKey = u"0";
        clickItem(panel.commandMenu, addItem);
    });
    answerValues({u"found", u"2"});
    std::string administrator;
    step([&] {
        // The row is looked up by its reason, so the check does not depend on where the grid puts
        // a new adjustment.
        for (int64_t row = 0; row < panel.adjustmentGrid.storeRowCount(); ++row)
            if (cell(panel.adjustmentGrid, row, u"AdjustmentReason") == "found") administrator = enteredBy(panel, row);
        click(dialog.closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(before, "Ann Archer");
    EXPECT_EQ(editedFrom, "broken -3.00");
    EXPECT_EQ(after, "Bob Baker");
    EXPECT_EQ(administrator, "Administrator");
    EXPECT_EQ(count(u"InventoryAdjustment WHERE AdjustmentQuantity = -4"), 1);
}

// The two commands are first called with neither a product nor a row, then a stored adjustment is
// deleted twice: answered No, where it must stay, and answered Yes, where it must go.
TEST_F(Adjustments, EditAndDeleteNeedASelectedRowAndADeleteIsConfirmed) {
    const kelString widget = addProduct(u"W-1", u"Widget", 5, 10);
    // Saved straight through the record before the dialog exists, so it is loaded when the product
    // is chosen.
    InventoryAdjustment kept;
    kept.ProductID = widget;
    kept.AdjustmentQuantity = 2;
    kelString error;
    ASSERT_EQ(kept.Save(error), 1) << u8(error);
    App_InventoryAdjustmentsDialog dialog;
    App_InventoryAdjustments& panel = dialog.adjustments;
    std::string nothingSelected;
    step([&] {
        // The methods are called directly instead of through the menu, so that their own check for
        // a selected row is reached whatever state the menu items are in.
        panel.EditAdjustment();
        panel.DeleteAdjustment();
        nothingSelected = boxes();
    });
    chooseProduct(panel, widget, u"Widget");
    step([&] {
        panel.adjustmentGrid.setSelectedRow(0);
        hl::ClearMessageBoxRecords();
        // The answer has to be scripted before the click, because the question comes up while the
        // click is being handled.
        hl::ScriptMessageBoxAnswer(IDNO);
        clickItem(panel.commandMenu, deleteItem);
    });
    // The row is still selected after the No, so the second delete needs no new selection.
    step([&] {
        EXPECT_EQ(boxes(), "Confirm Deletion: Are you sure you want to delete the selected adjustment?");
        EXPECT_EQ(count(u"InventoryAdjustment"), 1) << "No keeps it";
        hl::ScriptMessageBoxAnswer(IDYES);
        clickItem(panel.commandMenu, deleteItem);
    });
    step([&] { click(dialog.closeButton); });
    dialog.doModal(frame.get());
    EXPECT_EQ(nothingSelected, ": Please select the adjustment you wish to modify | : Please select the adjustment "
                               "you wish to delete");
    EXPECT_EQ(count(u"InventoryAdjustment"), 0);
    EXPECT_EQ(panel.adjustmentGrid.storeRowCount(), 0);
    EXPECT_EQ(stockOf(widget), 10);
}

} // namespace
