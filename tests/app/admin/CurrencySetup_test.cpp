// The denominations and income types dialogs over their real tables: the twelve defaults, the field
// named when its value is refused, an emptied field stored empty, the first save inserting the row;
// income types added, edited and deleted through the prompt, duplicates refused, an empty description
// taking the name, and a type that daily income names deactivated rather than deleted.
#include "AdminTest.h"

#include "app/admin/setup/CurrencyDenominationsSetupDialog.h"
#include "app/admin/setup/CurrencyTypeSetupDialog.h"
#include "compat/win32/MessageBox.h"
#include "gui/controls/kelMultipleInputDialog.h"

using namespace admintest;

namespace {

// A deactivated type and a deleted one are both gone from the dialog's list, so the helpers here
// read the table as well as the screen.
class CurrencySetupTest : public AdminTest {
protected:
    // Goes by the dialog's own field table, so the values come in the order of its entries.
    static std::vector<std::string> shown(CurrencyDenominationsSetupDialog& d) {
        std::vector<std::string> values;
        for (const auto& f : CurrencyDenominationsSetupDialog::ScreenTable().fields) values.push_back(u8(FieldEntry(d, f)));
        return values;
    }
    // Answers the open two-value prompt with the name and the description.
    static void answerPrompt(const kelString& name, const kelString& description) {
        // The prompt has to be open already, so the click that opens it belongs in an earlier
        // step. Row 0 holds the name, row 1 the description.
        auto* prompt = open<kelMultipleInputDialog>();
        ASSERT_NE(prompt, nullptr) << "no prompt is open";
        prompt->getRow(0).field.setText(name);
        prompt->getRow(1).field.setText(description);
        prompt->okPressed();
    }
    kelString typeColumn(const kelString& key, const char16_t* column) { return stored(u"CurrencyType", key, column); }
    kelString keyOf(const char16_t* name) {
        return scalar(u"SELECT keluid FROM CurrencyType WHERE Name = ?", {SqlParameter::fromText(name)});
    }
};

} // namespace

TEST_F(CurrencySetupTest, DenominationsStartAtTheDefaultsAndARefusalNamesItsField) {
    CurrencyDenominationsSetupDialog dialog;
    step([&] {
        EXPECT_EQ(shown(dialog), (std::vector<std::string>{"0.01", "0.05", "0.10", "0.25", "0.50", "1.00", "2.00", "5.00",
                                                           "10.00", "20.00", "50.00", "100.00"}))
            << "the stored tenth default \"20.0\" shows as money, as its neighbours do";
        EXPECT_EQ(u8(dialog.labels[11].getText()), "Currency 12:");
        // Zero is refused too, under the message for a value that is not numeric.
        dialog.denomination12Field.setText(u"0");
        click(dialog.saveButton);
    });
    step([&] {
        EXPECT_EQ(boxes(), ": Denomination 12 must be numeric");
        // Opening the dialog shows the defaults without storing them, so a refused first save
        // leaves the table empty.
        EXPECT_EQ(count(u"CurrencyDenominations"), 0) << "nothing stored";
        hl::ClearMessageBoxRecords();
        // Field 12 is filled in first, but the check goes by field order, so field 3 is the one
        // named.
        dialog.denomination12Field.setText(u"0.001");
        dialog.denomination3Field.setText(u"-5");
        click(dialog.saveButton);
    });
    step([&] {
        EXPECT_EQ(boxes(), ": Denomination 3 must be numeric") << "the first refused field is named";
        hl::ClearMessageBoxRecords();
        dialog.denomination3Field.setText(u"");      // an emptied field is stored empty
        dialog.denomination12Field.setText(u"0.05"); // equal values and any order are fine
        click(dialog.saveButton);
    });
    runModal(dialog);
    EXPECT_FALSE(stillOpen) << "a saved row closes the dialog";
    EXPECT_EQ(dialog.GetResult(), 1);
    // This save shows no box; the records were cleared in the step that made it.
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(count(u"CurrencyDenominations"), 1);
    CurrencyDenominations saved;
    ASSERT_EQ(saved.LoadActive(), 1);
    EXPECT_EQ(u8(saved.Denomination3), "");
    EXPECT_EQ(u8(saved.Denomination12), "0.05");
    EXPECT_EQ(u8(saved.Denomination10), "20.00") << "saved as it was shown";

    // The second save updates the one row; Cancel stores nothing.
    CurrencyDenominationsSetupDialog again;
    step([&] {
        EXPECT_EQ(u8(again.denomination3Field.getText()), "");
        again.denomination1Field.setText(u"0.02");
        click(again.saveButton);
    });
    runModal(again);
    CurrencyDenominationsSetupDialog cancelled;
    step([&] {
        cancelled.denomination1Field.setText(u"9.99");
        click(cancelled.cancelButton);
    });
    runModal(cancelled);
    EXPECT_EQ(cancelled.GetResult(), 0);
    EXPECT_EQ(count(u"CurrencyDenominations"), 1);
    ASSERT_EQ(saved.LoadActive(), 1);
    EXPECT_EQ(u8(saved.Denomination1), "0.02");
}

// One dialog adds and edits, a second deletes. Lottery is saved before the dialog that lists it is
// made, because the list is loaded in the constructor.
TEST_F(CurrencySetupTest, IncomeTypesAreAddedEditedAndDeletedAndAUsedTypeIsOnlyDeactivated) {
    {
        CurrencyTypeSetupDialog empty;
        step([&] { click(empty.editButton); });
        step([&] { click(empty.deleteButton); });
        runModal(empty);
        // boxes() joins the two records with a bar. They are cleared below so that later
        // comparisons see only their own boxes.
        EXPECT_EQ(boxes(), "Nothing selected: Please select the item you wish to edit | Nothing selected: Please "
                           "select the item you wish to delete");
        hl::ClearMessageBoxRecords();
    }
    CurrencyType lottery;
    lottery.Name = u"Lottery";
    lottery.Description = u"Lottery tickets";
    kelString error;
    ASSERT_EQ(lottery.Save(error), 1) << u8(error);
    CurrencyTypeSetupDialog dialog;
    EXPECT_EQ(column(dialog.list, u"Name"), std::vector<std::string>{"Lottery"}) << "loaded when constructed";
    step([&] { click(dialog.addButton); });
    // The name loses its outer spaces, and a description of spaces alone counts as empty.
    step([&] { answerPrompt(u"  Car Wash ", u"   "); });
    step([&] {
        const kelString wash = keyOf(u"Car Wash");
        EXPECT_EQ(u8(typeColumn(wash, u"Description")), "Car Wash") << "an empty description is the name";
        EXPECT_EQ(column(dialog.list, u"itemid").back(), u8(wash));
        click(dialog.addButton);
    });
    // Differs from Lottery only in case, which the duplicate check ignores, so the list stays at
    // two rows.
    step([&] { answerPrompt(u"lottery", u"again"); });
    step([&] {
        EXPECT_EQ(boxes(), "Duplicate currency type: This currency type already exists");
        EXPECT_EQ(dialog.list.storeRowCount(), 2);
        hl::ClearMessageBoxRecords();
        chooseRow(dialog.list, u"Name", u"Lottery"); // a double click edits
    });
    step([&] {
        auto* prompt = open<kelMultipleInputDialog>();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(u8(prompt->getRow(1).field.getText()), "Lottery tickets");
        answerPrompt(u"Lottery", u"Scratch cards"); // keeping its own name is fine
    });
    step([&] {
        EXPECT_EQ(boxes(), "");
        EXPECT_EQ(u8(typeColumn(lottery.keluid, u"Description")), "Scratch cards");
        click(dialog.editButton); // the same row, still selected
    });
    // In an edit the row's own name passes, as two steps before, but Car wash still clashes with
    // Car Wash whatever its capitals.
    step([&] { answerPrompt(u"Car wash", u"x"); }); // the other type's name
    step([&] {
        EXPECT_EQ(boxes(), "Duplicate currency type: This currency type already exists");
        EXPECT_EQ(u8(typeColumn(lottery.keluid, u"Name")), "Lottery");
    });
    // None of the steps closes this dialog; runModal()'s own last step does.
    runModal(dialog);

    // Lottery income was taken: its type stays for those rows; the unused type goes.
    row(u"DailyIncome", {{u"CurrencyTypeID", std::u16string(lottery.keluid.view())}, {u"EntryDate", u"20250114"},
                          {u"Amount", u"40.00"}});
    // Read now, because the name finds nothing once the row is deleted; the key is still needed to
    // show that it is gone.
    const kelString wash = keyOf(u"Car Wash");
    CurrencyTypeSetupDialog deleting;
    hl::ClearMessageBoxRecords();
    // Queued ahead and used in order by the three delete clicks below: No, then Yes for Lottery,
    // then Yes for Car Wash.
    hl::ScriptMessageBoxAnswer(IDNO);
    hl::ScriptMessageBoxAnswer(IDYES);
    hl::ScriptMessageBoxAnswer(IDYES);
    // Looks the row up anew each time, as rows move up when one goes. The name has to be listed: a
    // missing one would give an index past the last row.
    auto select = [&](const char16_t* name) {
        const std::vector<std::string> names = column(deleting.list, u"Name");
        deleting.list.setSelectedRow(std::find(names.begin(), names.end(), u8(kelString(name))) - names.begin());
    };
    step([&] {
        select(u"Lottery");
        click(deleting.deleteButton); // No
    });
    step([&] {
        EXPECT_EQ(deleting.list.storeRowCount(), 2);
        // After No the Lottery row is still there and still selected, so this click asks about it
        // again.
        click(deleting.deleteButton); // Yes
    });
    step([&] {
        EXPECT_EQ(column(deleting.list, u"Name"), std::vector<std::string>{"Car Wash"});
        select(u"Car Wash");
        click(deleting.deleteButton); // Yes
    });
    runModal(deleting);
    EXPECT_EQ(deleting.list.storeRowCount(), 0);
    EXPECT_EQ(boxes().find("Confirm Deletion: Are you sure you want to delete the selected currency type?"), 0u)
        << boxes();
    EXPECT_EQ(u8(typeColumn(lottery.keluid, u"isactive")), "N") << "kept for its daily income";
    EXPECT_EQ(u8(typeColumn(lottery.keluid, u"Name")), "Lottery");
    EXPECT_EQ(u8(typeColumn(wash, u"Name")), "<none>") << "deleted";
    // The daily income still points at the type's key, which is why the row had to stay.
    EXPECT_EQ(u8(scalar(u"SELECT CurrencyTypeID FROM DailyIncome")), u8(lottery.keluid));
    // A fresh dialog reads the table again and leaves out the inactive Lottery.
    CurrencyTypeSetupDialog after;
    EXPECT_EQ(after.list.storeRowCount(), 0);
}
