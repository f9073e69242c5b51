// The modifier setup and its modifier dialog over real modifier categories and modifiers, run modally
// over the main frame and worked with clicks and keys: the name checked as typed and then by the
// record, an empty price stored as 0, a modifier added to the category selected in the menu and
// deleted from its button, and a category deleted only while it shows no modifiers.
#include "app/restaurant_salon/App_ModifierSetupDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "app/restaurant_salon/App_ModifierDetailDialog.h"
#include "app/restaurant_salon/ModifierTest.h"

using namespace modifiertest;

namespace {

// Drives the modifier dialogs with steps queued before doModal, which then runs them one after
// another inside the dialog's own loop. What a step sees is copied into locals of the test and
// compared once doModal has returned. setup() and detail() look up the open dialog at the moment a
// step runs, because the detail dialog comes up in the middle of the run and goes again. The
// stored result is read straight from the database, apart from what the dialogs show.
class ModifierSetup : public ModifierTest {
protected:
    static App_ModifierSetupDialog* setup() { return open<App_ModifierSetupDialog>(); }
    static App_ModifierDetailDialog* detail() { return open<App_ModifierDetailDialog>(); }
    // A step that leaves the loop something to do.
    void act(std::function<void()> work) { step(std::move(work)); }
    // Reads one entry per row in NativeID order, joined by " | ". The brackets make a stray blank
    // around a name visible, and the fixed two decimals give the price one form: Chili at 1.25
    // reads "[Chili] 1.25". A table without rows gives an empty text.
    static std::string storedModifiers() {
        std::string out;
        ReadOnlyCursor cursor;
        OpenRecordCursor(cursor, SqlStatement(u"SELECT '[' || Name || '] ' || printf('%.2f', Price) FROM Modifier "
                                              u"ORDER BY NativeID"));
        while (cursor.FetchNext())
            out += (out.empty() ? "" : " | ") + u8(cursor.GetValueAt(0));
        return out;
    }
};

TEST_F(ModifierSetup, TheNameIsCheckedAsTypedThenByTheRecordAndAnEmptyPriceIsStoredAsZero) {
    const kelString sauces = addCategory(u"Sauces");
    App_ModifierDetailDialog dialog(sauces, kelString());
    // Return with the name field untouched is stopped by the dialog's own check, the first of the
    // two messages. The dialog has to stay open, as the next steps go on typing into it.
    act([] { press(VK_RETURN); });
    act([] {
        // Blanks alone count as an entry for the dialog's check, so they get through to the
        // record, which refuses them with the second message.
        typeInto(detail()->nameField, u"   ");
        click(detail()->saveAndCloseButton);
    });
    act([] {
        typeInto(detail()->nameField, u"  Extra Sauce ");
        typeInto(detail()->priceField, u"");
        press(VK_RETURN);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), "Error: Please enter the modifier name | Error: Modifier Name is not set");
    // The icon tells which of the two checks refused: a warning for the field as typed, an error
    // for the record's answer.
    EXPECT_EQ(hl::MessageBoxRecords().at(0).icon, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(hl::MessageBoxRecords().at(1).icon, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(dialog.result, 1);
    EXPECT_EQ(storedModifiers(), "[Extra Sauce] 0.00");
    // The two refused attempts left no row, so the table holds one modifier and its key must be
    // the one the dialog reports after saving.
    EXPECT_EQ(u8(dialog.GetKeluid()), u8(scalar(u"SELECT keluid FROM Modifier")));
    EXPECT_EQ(u8(scalar(u"SELECT CategoryID FROM Modifier")), u8(sauces));
}

TEST_F(ModifierSetup, AModifierIsAddedOnlyToTheSelectedCategoryAndDeletedFromItsButton) {
    const kelString sauces = addCategory(u"Sauces");
    addModifier(sauces, u"Garlic", 0.5);
    App_ModifierSetupDialog dialog;
    std::string title, shown;
    // With no category selected this press brings only a message. The same press after the menu
    // click below opens the detail dialog.
    act([] { click(setup()->addModifierButton); });
    act([&] {
        title = u8(setup()->getTitle());
        clickItem(setup()->categoryMenu, 0);
    });
    act([] { click(setup()->addModifierButton); });
    act([] {
        // A failed ASSERT leaves only this lambda, not the test, but that is enough to keep the
        // lines below from using a null dialog.
        ASSERT_NE(detail(), nullptr);
        EXPECT_EQ(detail()->deleteButton.getParent(), nullptr) << "a new modifier has nothing to delete";
        typeInto(detail()->nameField, u"Chili");
        typeInto(detail()->priceField, u"1.25");
        press(VK_RETURN);
    });
    act([&] {
        // The number of buttons and the dialog's own count are noted side by side, since they must
        // agree: "2 2" with Garlic and Chili, "1 1" once Garlic is deleted.
        shown = std::to_string(setup()->modifierGrid.getItemCount()) + " " + std::to_string(setup()->modifierCount);
        // Garlic was shown first; the new Chili is the second button.
        clickButton(setup()->modifierGrid, 0);
    });
    act([] {
        ASSERT_NE(detail(), nullptr);
        EXPECT_EQ(u8(detail()->nameField.getText()), "Garlic");
        // The price set up as 0.5 is shown with two decimals.
        EXPECT_EQ(u8(detail()->priceField.getText()), "0.50");
        // The answer is scripted before the click, because the click itself raises the question.
        hl::ScriptMessageBoxAnswer(IDYES);
        click(detail()->deleteButton);
    });
    act([&] {
        shown += ", " + std::to_string(setup()->modifierGrid.getItemCount()) + " " +
                 std::to_string(setup()->modifierCount);
        click(setup()->closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(title, "Product Modifier Setup");
    EXPECT_EQ(boxes(), "No category selected: You must first select a category to add the modifier to | Confirm "
                       "Deletion: Are you sure you want to delete this modifier?");
    EXPECT_EQ(shown, "2 2, 1 1");
    EXPECT_EQ(storedModifiers(), "[Chili] 1.25");
}

TEST_F(ModifierSetup, ACategoryIsDeletedOnlyWhileItShowsNoModifiers) {
    const kelString sauces = addCategory(u"Sauces");
    const kelString empty = addCategory(u"Empty");
    addModifier(sauces, u"Garlic", 0.5);
    App_ModifierSetupDialog dialog;
    // The layer lists the latest first: Empty, then Sauces.
    act([] { clickItem(setup()->categoryMenu, 1); });
    // Sauces still holds Garlic, so the refusal comes without a question and no answer is scripted
    // for it.
    act([] { click(setup()->deleteCategoryButton); });
    act([] {
        clickItem(setup()->categoryMenu, 0);
        // This answer waits for the question that the next step's press raises.
        hl::ScriptMessageBoxAnswer(IDYES);
    });
    act([] { click(setup()->deleteCategoryButton); });
    // No menu can have -1 items, so a step that failed to run cannot pass for a real count.
    int32_t left = -1;
    act([&] {
        left = setup()->categoryMenu.getItemCount();
        click(setup()->closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), "you can only delete categories that have no modifiers: Selected category contains modifiers, "
                       "to delete a category, you must first delete all the modifiers belonging to the category. | "
                       "Confirm deletion: Are you sure you want to delete the selected category?");
    EXPECT_EQ(left, 1);
    Category gone;
    // Looking up the deleted key finds nothing, while Sauces, whose deletion was refused, is still
    // found.
    EXPECT_EQ(gone.FindByKeluid(empty), 0);
    EXPECT_EQ(gone.FindByKeluid(sauces), 1);
}

} // namespace
