// The setup dialogs of suppliers, tax rates, categories, departments and lookup lists over real
// SQLite tables: what a save writes, what a refusal shows and keeps, and what deleting and
// rearranging do to the rows.
#include "app/shell/MasterDataTest.h"

#include "app/shell/search/CategorySearchDialog.h"
#include "app/shell/search/DepartmentSearchDialog.h"
#include "app/shell/search/SupplierSearchDialog.h"
#include "app/shell/setup/CategoryDialog.h"
#include "app/shell/setup/DepartmentDialog.h"
#include "app/shell/setup/GenericTypesDialog.h"
#include "app/shell/setup/SupplierDialog.h"
#include "app/shell/setup/TaxRateDialog.h"
#include "core/App_Software.h"
#include "gui/controls/kelGetStringDialog.h"
#include "gui/grids/kelRearrangerDialog.h"
#include "gui/platform/kelDrawable.h"

using namespace masterdata;

namespace {

// Fixture for tests that drive modal dialogs over real tables. A test queues lambdas with step()
// and then calls doModal, which blocks while the steps run in order against the open dialog.
// Assertions inside a step therefore see the screen as the previous step left it, and the run has
// to end with a step that closes the dialog. The lambdas capture by reference, so the dialog has
// to be declared in the same scope as the doModal call.
class SetupDialogs : public MasterDataTest {
protected:
    // The edition lives in the shared software object, and one test switches it, so it is set back
    // here before the base class tears down. Without this the changed titles and captions would
    // carry over into later tests.
    void TearDown() override {
        GetSoftware()->SelectJewelryEdition();
        MasterDataTest::TearDown();
    }
    // Creates a category through its record class, so the save rules apply, and returns the new
    // key. A refused save marks the test as failed with the error text, but does not stop it.
    kelString category(const char16_t* name, int32_t sortOrder = 0, const char16_t* type = u"STOCK") {
        Category c;
        c.Name = name;
        c.CategoryType = type;
        c.SortOrder = sortOrder;
        kelString error;
        EXPECT_EQ(c.Save(error), 1) << u8(error);
        return c.keluid;
    }
    // Reads one column of one row. Table and column names are joined into the SQL because a bound
    // parameter cannot stand for an identifier, so pass literal names there; the key is bound.
    kelString stored(const char16_t* table, const kelString& key, const char16_t* column) {
        return scalar(kelString(u"SELECT ") + column + u" FROM " + table + u" WHERE keluid = ?",
                      {SqlParameter::fromText(key)});
    }
    // Moves the item at the index of the open rearranger one place down.
    static void moveDown(int32_t index) {
        // Needs an open rearranger, so call this from within a step. The first click picks the
        // item and the second presses the down button, which acts on that pick; the small offsets
        // put both clicks inside the bounds read from the control.
        const kelRearranger& list = open<kelRearrangerDialog>()->getRearranger();
        const kelRect item = list.getItem(index).bounds;
        clickAt(item.x + 5, item.y + item.height / 2);
        const kelRect down = list.getDownButton();
        clickAt(down.x + 10, down.y + 10);
    }
};

} // namespace

TEST_F(SetupDialogs, SupplierSaveKeepsTheDialogOpenAndARefusalKeepsTheEntries) {
    SupplierDialog dialog(1);
    step([&] {
        EXPECT_EQ(u8(dialog.getTitle()), "Supplier Setup");
        kelString text, value;
        dialog.paymentTermList.getItem(dialog.paymentTermList.getItemCount() - 1, text, value);
        EXPECT_EQ(u8(text), "NONE");
        // The contact is filled in while the name stays empty, so the save is refused with
        // something on the form that could be lost.
        typeInto(dialog.contactNameField, u"Vera");
        click(dialog.saveButton);
    });
    step([&] {
        // The earlier entry is still there after the refusal. Adding the missing name is enough
        // for the second save to succeed.
        EXPECT_EQ(u8(dialog.contactNameField.getText()), "Vera");
        typeInto(dialog.nameField, u"Gem Traders");
        dialog.paymentTermList.selectValue(u"NET-30");
        click(dialog.saveButton);
    });
    step([&] {
        // A successful save empties the form for the next supplier but leaves the dialog open. No
        // record is loaded at this point, so Select answers with a box instead of closing.
        EXPECT_EQ(u8(dialog.nameField.getText()), "");
        click(dialog.selectButton); // nothing loaded
    });
    step([&] { click(dialog.closeButton); });
    dialog.doModal(frame.get());
    // boxes() joins the recorded message boxes as "title: text" with " | " between them, in the
    // order they appeared. The successful save adds no box.
    EXPECT_EQ(boxes(), "Error saving the supplier: Supplier name is not set | Nothing selected: No record is "
                       "currently selected");
    kelString key, name;
    // The saved supplier is handed back even though the form was emptied and the dialog left
    // through Close. The assertion is fatal because the key is used in the rest of the test.
    ASSERT_EQ(dialog.GetSelection(key, name), 1);
    EXPECT_EQ(u8(name), "Gem Traders");
    EXPECT_EQ(u8(stored(u"Supplier", key, u"PaymentTerm")), "NET-30");
    // "Vera" was typed before the refused save, so finding it in the row shows that the kept entry
    // was really stored and not just displayed.
    EXPECT_EQ(u8(stored(u"Supplier", key, u"ContactName")), "Vera");

    // Found and then selected: handed back as loaded, without the edits on the screen.
    GetSoftware()->SetEdition(u"VelCellular");
    // Constructed after the edition is switched, since the title and the Find caption checked
    // below depend on it.
    SupplierDialog finder(1);
    step([&] {
        EXPECT_EQ(u8(finder.getTitle()), "Supplier and Carriers Setup");
        EXPECT_EQ(u8(finder.findButton.getText()), "Find Supplier/Carrier");
        click(finder.findButton);
    });
    // Runs while the search dialog is open on top of the setup dialog; choosing the row closes the
    // search and loads the supplier into the form.
    step([&] { chooseRow(open<SupplierSearchDialog>()->GetGrid(), u"keluid", key); });
    step([&] {
        EXPECT_EQ(u8(finder.paymentTermList.getSelectedValue()), "NET-30");
        // The new name is typed but never saved. Select then returns "Gem Traders", the name as
        // loaded, and not "Renamed".
        typeInto(finder.nameField, u"Renamed");
        click(finder.selectButton);
    });
    finder.doModal(frame.get());
    EXPECT_EQ(finder.GetResult(), 1);
    ASSERT_EQ(finder.GetSelection(key, name), 1);
    EXPECT_EQ(u8(name), "Gem Traders");
}

TEST_F(SetupDialogs, TaxRatesChangeByANewRowEffectiveTodayAndUnchangedRatesAddNothing) {
    // Without rates the fields are empty and a save makes the first row.
    TaxRateDialog first;
    step([&] {
        EXPECT_EQ(u8(first.rateFields[0].getText()), "");
        typeInto(first.rateFields[0], u"8.25");
        click(first.saveButton);
    });
    first.doModal(frame.get());
    EXPECT_EQ(first.GetResult(), 1);
    ASSERT_EQ(count(u"TaxRate"), 1);
    // The second rate was left empty and is stored as 0. In SQLite a NULL operand makes the whole
    // || expression NULL, so the expected text also shows that none of the three columns is NULL.
    EXPECT_EQ(u8(scalar(u"SELECT TaxEffectiveDate || '/' || Tax1Rate || '/' || Tax2Rate FROM TaxRate")),
              "20250115/8.25/0");
    // Moves the row into the past, so that a later change starts on a different day from the rate
    // it replaces.
    ASSERT_EQ(db().Execute(u"UPDATE TaxRate SET TaxEffectiveDate = '20240101'"), 1);

    // Escape leaves as Cancel does, saving nothing.
    TaxRateDialog left;
    step([&] {
        // A rate other than the stored 8.25 is typed on purpose: if Escape saved, a second row
        // would appear and the count below would be 2.
        typeInto(left.rateFields[0], u"9.5");
        press(VK_ESCAPE);
    });
    left.doModal(frame.get());
    EXPECT_EQ(left.GetResult(), 0);
    EXPECT_EQ(count(u"TaxRate"), 1);

    TaxRateDialog same;
    step([&] {
        EXPECT_EQ(u8(same.rateFields[0].getText()), "8.25");
        click(same.saveButton);
    });
    same.doModal(frame.get());
    // The result is 1 although no row was added. Saving an unchanged rate counts as a normal save
    // to the caller, unlike Escape or Cancel, which give 0.
    EXPECT_EQ(same.GetResult(), 1);
    EXPECT_EQ(count(u"TaxRate"), 1);

    TaxRateDialog changed;
    step([&] {
        typeInto(changed.rateFields[0], u"8.75");
        click(changed.saveButton);
    });
    changed.doModal(frame.get());
    EXPECT_EQ(changed.GetResult(), 1);
    // The old rate is closed on the day before the new one starts: 8.25 runs from 20240101 to
    // 20250114, and 8.75 runs from 20250115 with no end date. IFNULL is needed because
    // group_concat leaves out NULL values, and the open row would otherwise be missing from the
    // text.
    EXPECT_EQ(
        u8(scalar(
            u"SELECT group_concat(TaxEffectiveDate || '-' || IFNULL(TaxEndDate, '') || '-' || Tax1Rate, ' ') "
            u"FROM (SELECT * FROM TaxRate ORDER BY NativeID)")),
        "20240101-20250114-8.25 20250115--8.75");

    TaxRateDialog cancelled;
    step([&] { click(cancelled.cancelButton); });
    cancelled.doModal(frame.get());
    EXPECT_EQ(cancelled.GetResult(), 0);
}

TEST_F(SetupDialogs, ACategoryIsDeletedAfterItsProductsMoveToAnotherOne) {
    const kelString rings = category(u"Rings");
    const kelString chains = category(u"Chains");
    row(u"Product", {{u"Sku", u"R1"}, {u"Name", u"Opal ring"}, {u"CategoryID", std::u16string(rings.view())}},
        u"p1");
    row(u"Product", {{u"Sku", u"R2"}, {u"Name", u"Old ring"}, {u"CategoryID", std::u16string(rings.view())}},
        u"p2");
    // Deactivated by SQL after it was inserted, so the move can be checked on a product that is no
    // longer active.
    ASSERT_EQ(db().Execute(u"UPDATE Product SET isactive = 'N' WHERE keluid = 'p2'"), 1);
    // Scripted answers are used up in the order the boxes appear, so they have to be queued in
    // that same order. These two cover the first, refused attempt.
    hl::ScriptMessageBoxAnswer(IDOK); // the warning about the products
    hl::ScriptMessageBoxAnswer(IDOK); // the refusal of the same category
    CategoryDialog dialog(u"STOCK", 1);
    step([&] { click(dialog.editButton); });
    step([&] { chooseRow(open<CategorySearchDialog>()->GetGrid(), u"keluid", rings); });
    step([&] {
        EXPECT_EQ(u8(dialog.nameField.getText()), "Rings");
        EXPECT_EQ(dialog.deleteButton.isEnabled(), 1);
        click(dialog.deleteButton);
    });
    // The replacement may not be the category itself.
    step([&] { chooseRow(open<CategorySearchDialog>()->GetGrid(), u"keluid", rings); });
    // The refusal deleted nothing, and the category is still loaded, so Delete can be pressed
    // again without another search. The second attempt shows three boxes: the warning, the
    // question and the confirmation. Their answers are queued before the click that starts them.
    step([&] {
        EXPECT_EQ(count(u"Category"), 2);
        hl::ScriptMessageBoxAnswer(IDOK);
        hl::ScriptMessageBoxAnswer(IDYES); // "Are you sure ...?"
        hl::ScriptMessageBoxAnswer(IDOK);  // "Record deleted"
        click(dialog.deleteButton);
    });
    step([&] { chooseRow(open<CategorySearchDialog>()->GetGrid(), u"keluid", chains); });
    step([&] {
        // After the deletion the form holds no record: the name is empty and Delete is disabled.
        EXPECT_EQ(dialog.deleteButton.isEnabled(), 0);
        EXPECT_EQ(u8(dialog.nameField.getText()), "");
        click(dialog.closeButton);
    });
    dialog.doModal(frame.get());
    const std::string warning =
        "There are one or more products in the system which are associated with this category, please click "
        "OK to "
        "select another category that you wish to associate these products with before this category is "
        "permanently deleted";
    // The warning and the final message have no title, which is why their parts begin with ": ".
    // The warning appears twice because it is shown again for the second attempt.
    EXPECT_EQ(boxes(), ": " + warning +
                           " | Error: The category you selected is the same as the category you are "
                           "attempting to delete | : " +
                           warning +
                           " | Confirm Deletion: Are you sure you want to permanently delete this category? "
                           "| : Record deleted");
    EXPECT_EQ(count(u"Category WHERE keluid = ?", {SqlParameter::fromText(rings)}), 0);
    // Both products now point at the replacement. They have to be moved before the category row
    // goes, or they would keep a key that no longer exists.
    EXPECT_EQ(u8(stored(u"Product", u"p1", u"CategoryID")), u8(chains));
    EXPECT_EQ(u8(stored(u"Product", u"p2", u"CategoryID")), u8(chains)) << "inactive products move too";
    // Closing after a deletion reports 0, so the caller does not take it for a chosen category.
    EXPECT_EQ(dialog.result, 0);
}

TEST_F(SetupDialogs, ACategoryWithoutProductsGoesAfterTheQuestionAloneAndSavesFollowTheFlags) {
    const kelString empty = category(u"Empty");
    // The category has no products, so the question is the first and only box of the deletion and
    // takes this answer.
    hl::ScriptMessageBoxAnswer(IDNO);
    CategoryDialog dialog(u"STOCK", 1);
    step([&] { click(dialog.editButton); });
    step([&] { chooseRow(open<CategorySearchDialog>()->GetGrid(), u"keluid", empty); });
    step([&] { click(dialog.deleteButton); });
    step([&] {
        EXPECT_EQ(count(u"Category"), 1) << "No keeps it";
        typeInto(dialog.nameField, u"");
        click(dialog.saveButton); // an update of the loaded one, refused
    });
    step([&] {
        // The refused save kept the category loaded, so this save updates the same row: "Empty"
        // becomes "Watches" with sort order 4, and no second category is created.
        typeInto(dialog.nameField, u"Watches");
        typeInto(dialog.sortField, u"4");
        click(dialog.saveButton);
    });
    step([&] {
        // Ready for the next new category, white on black.
        EXPECT_EQ(u8(dialog.nameField.getText()), "");
        EXPECT_EQ(u8(dialog.backgroundChooser.getColor().toString()), "255,255,255");
        EXPECT_EQ(u8(dialog.textColorChooser.getColor().toString()), "0,0,0");
        typeInto(dialog.nameField, u"Watches");
        // The form now stands for a new category, so the name collides with the row just renamed.
        // Save and close keeps the dialog open when refused, hence the separate step that closes
        // it.
        click(dialog.saveAndCloseButton); // the name is taken now
    });
    step([&] { click(dialog.closeButton); });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(),
              "Confirm Deletion: Are you sure you want to permanently delete this category? | Error saving "
              "category: Category name is not set | Error saving category: Another category with the same "
              "name already exists");
    EXPECT_EQ(u8(stored(u"Category", empty, u"Name")), "Watches");
    EXPECT_EQ(u8(stored(u"Category", empty, u"SortOrder")), "4");

    // Without the manage controls the one "Save" closes; the theme's menu-button colours are stored.
    CategoryDialog add(u"MODIFIER", 0);
    // Set before doModal, the name is already in the form when it opens, so a single click can
    // save it.
    add.categoryName = u"Sauces";
    step([&] {
        EXPECT_EQ(u8(add.saveAndCloseButton.getText()), "Save");
        // The plain save button is not attached to the dialog here, so a null parent is how its
        // absence shows.
        EXPECT_EQ(add.saveButton.getParent(), nullptr);
        click(add.saveAndCloseButton);
    });
    add.doModal(frame.get());
    EXPECT_EQ(add.result, 1);
    EXPECT_EQ(u8(add.categoryName), "Sauces");
    EXPECT_EQ(u8(stored(u"Category", add.categoryKey, u"CategoryType")), "MODIFIER");
    EXPECT_EQ(u8(stored(u"Category", add.categoryKey, u"BackgroundColor")),
              u8(kelDrawable::getMenuButtonColor().toString()));
}

TEST_F(SetupDialogs, RearrangingNumbersTheNewOrderFromOneAndACancelChangesNothing) {
    // The gaps in 5, 7, 9 make the renumbering visible. With the first item moved down, the order
    // becomes Bracelets, Anklets, Charms, stored as 1, 2, 3.
    const kelString a = category(u"Anklets", 5), b = category(u"Bracelets", 7), c = category(u"Charms", 9);
    // A category of another type with the lowest sort order. If the rearranger listed it, it would
    // stand first, the move would shift it instead of Anklets, and the expected order below would
    // not come out.
    category(u"Dips", 1, u"MODIFIER");
    step([] { moveDown(0); });
    step([] { click(open<kelRearrangerDialog>()->getOkButton()); });
    EXPECT_EQ(CategoryDialog::RearrangeCategories(frame.get()), 1);
    EXPECT_EQ(u8(scalar(u"SELECT group_concat(Name || SortOrder, ' ') FROM (SELECT * FROM Category WHERE "
                        u"CategoryType = 'STOCK' ORDER BY SortOrder)")),
              "Bracelets1 Anklets2 Charms3");
    step([] { moveDown(0); });
    step([] { press(VK_ESCAPE); });
    EXPECT_EQ(CategoryDialog::RearrangeCategories(frame.get()), 0);
    // Bracelets was first and was moved down before Escape. Its stored number is still 1, so moves
    // stay in the dialog until OK.
    EXPECT_EQ(u8(stored(u"Category", b, u"SortOrder")), "1");

    // The three products share sort order 0, so the 1 2 3 found afterwards can only come from the
    // rearranging.
    for (const char16_t* name : {u"Opal ring", u"Ruby ring", u"Jade ring"})
        row(u"Product", {{u"Sku", name},
                         {u"Name", name},
                         {u"CategoryID", std::u16string(a.view())},
                         {u"SortOrder", u"0"}});
    // Belongs to another category. It must not be among the three listed items, and its sort order
    // must still be 0 at the end.
    row(u"Product", {{u"Sku", u"other"},
                     {u"Name", u"Chain"},
                     {u"CategoryID", std::u16string(c.view())},
                     {u"SortOrder", u"0"}});
    step([] {
        EXPECT_EQ(open<kelRearrangerDialog>()->getRearranger().getItemCount(), 3);
        moveDown(0);
    });
    step([] { click(open<kelRearrangerDialog>()->getOkButton()); });
    EXPECT_EQ(CategoryDialog::RearrangeCategoryItems(frame.get(), a), 1);
    EXPECT_EQ(
        u8(scalar(u"SELECT group_concat(SortOrder, ' ') FROM (SELECT * FROM Product WHERE CategoryID = ? "
                  u"ORDER BY SortOrder)",
                  {SqlParameter::fromText(a)})),
        "1 2 3");
    EXPECT_EQ(u8(scalar(u"SELECT SortOrder FROM Product WHERE Name = 'Chain'")), "0");
}

TEST_F(SetupDialogs, DepartmentsAreSavedEditedAndDeleted) {
    DepartmentDialog add(0);
    step([&] {
        // The refusal leaves the dialog open, so the next step can fill in the name and press the
        // same button again, this time closing with result 1.
        click(add.saveAndCloseButton); // no name
    });
    step([&] {
        typeInto(add.nameField, u"Repairs");
        typeInto(add.locationField, u"Back counter");
        click(add.saveAndCloseButton);
    });
    add.doModal(frame.get());
    EXPECT_EQ(boxes(), "Error saving the department: Department name is not set");
    ASSERT_EQ(add.result, 1);
    EXPECT_EQ(u8(add.departmentName), "Repairs");
    EXPECT_EQ(u8(stored(u"Department", add.departmentKey, u"Location")), "Back counter");

    // Drops the refusal recorded above, so that the later comparison covers the second dialog's
    // boxes alone.
    hl::ClearMessageBoxRecords();
    // One answer is enough for two presses of Delete: the first press finds nothing loaded and
    // shows no box, so the answer is still waiting for the real deletion.
    hl::ScriptMessageBoxAnswer(IDYES);
    DepartmentDialog manage(1);
    step([&] { click(manage.editButton); });
    step([&] { chooseRow(open<DepartmentSearchDialog>()->GetGrid(), u"keluid", add.departmentKey); });
    step([&] {
        EXPECT_EQ(u8(manage.locationField.getText()), "Back counter");
        typeInto(manage.locationField, u"Front");
        click(manage.saveButton);
    });
    step([&] {
        // Saved and emptied for a new one; Delete, still enabled, has nothing loaded to delete.
        EXPECT_EQ(u8(manage.nameField.getText()), "");
        EXPECT_EQ(manage.deleteButton.isEnabled(), 1);
        click(manage.deleteButton);
    });
    // The record has to be searched for again, because the save emptied the form and Delete works
    // on the loaded department.
    step([&] { click(manage.editButton); });
    step([&] { chooseRow(open<DepartmentSearchDialog>()->GetGrid(), u"keluid", add.departmentKey); });
    step([&] { click(manage.deleteButton); });
    step([&] { click(manage.closeButton); });
    manage.doModal(frame.get());
    EXPECT_EQ(
        boxes(),
        "Confirm Deletion: Are you sure you want to permanently delete this department? | : Record deleted");
    EXPECT_EQ(count(u"Department"), 0);
    EXPECT_EQ(manage.result, 0);
    // The key is empty after the deletion, so the caller is not left with the key of a removed
    // row.
    EXPECT_EQ(u8(manage.departmentKey), "");
}

TEST_F(SetupDialogs, ALookupListShowsAndChangesOnlyItsOwnEntries) {
    row(u"GenericType", {{u"TypeName", u"JobTitleType"}, {u"TypeText", u"Cashier"}}, u"g1");
    // Has the same text as the first entry but another type name. A list that filtered by text, or
    // not at all, would show it or change it.
    row(u"GenericType", {{u"TypeName", u"CustomerConsentTermType"}, {u"TypeText", u"Cashier"}}, u"g2");
    GenericTypesDialog dialog(u"JobTitleType", u"Job Titles", u"Title");
    // The grid is filled on construction, before the dialog is shown.
    EXPECT_EQ(column(dialog.grid, u"itemid"), (std::vector<std::string>{"g1"}));
    step([&] { click(dialog.addButton); });
    step([&] {
        auto* prompt = open<kelGetStringDialog>();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(u8(prompt->getTitle()), "Add Title");
        click(prompt->getOkButton()); // an empty entry is stored too
    });
    // A double click on the first row opens the edit prompt. The row is still "Cashier", so the
    // empty entry added before it stands in the second row.
    step([&] { clickCell(dialog.grid, 0, 0, 2); });
    step([&] {
        auto* prompt = open<kelGetStringDialog>();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(u8(prompt->getTitle()), "Edit Title");
        EXPECT_EQ(u8(prompt->entryField.getText()), "Cashier");
        typeInto(prompt->entryField, u"Head Cashier");
        click(prompt->getOkButton());
    });
    step([&] {
        hl::ScriptMessageBoxAnswer(IDYES);
        // Selects the empty entry, index 1, for deletion. That there is a row to delete also shows
        // that the empty text was stored.
        clickCell(dialog.grid, 1, 0);
        click(dialog.deleteButton);
    });
    step([&] { click(dialog.closeButton); });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), "Confirm Deletion: Are you sure you want to delete the selected item?");
    // Read without a filter on the type, so the other list's "Cashier" is seen to be unchanged by
    // the edit and the deletion.
    EXPECT_EQ(u8(scalar(u"SELECT group_concat(TypeName || ':' || TypeText, ',') FROM GenericType")),
              "JobTitleType:Head Cashier,CustomerConsentTermType:Cashier");
    EXPECT_EQ(column(dialog.grid, u"TypeText"), (std::vector<std::string>{"Head Cashier"}));

    // With nothing selected, Edit and Delete say so and ask nothing.
    GenericTypesDialog none(u"NoSuchType", u"Nothing", u"Entry");
    step([&] { click(none.deleteButton); });
    step([&] { click(none.editButton); });
    step([&] { click(none.closeButton); });
    // Removes the question left over from the first dialog; it has to happen before doModal, which
    // is when the queued steps run.
    hl::ClearMessageBoxRecords();
    none.doModal(frame.get());
    EXPECT_EQ(boxes(),
              "Nothing selected: Please select the item you wish to delete | Nothing selected: Please select "
              "the item you wish to edit");
}
