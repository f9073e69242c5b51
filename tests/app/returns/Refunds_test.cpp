// The refunds family on the headless window layer over a real SQLite database: the entry dialog's
// checks and its two shapes, and the refunds list's add, edit and delete with what each does to the
// customers' balances, the walk-in customer's included (it has none); and the home panels' customer
// refund through the same entry, also when a full disk refuses it.
#include <gtest/gtest.h>

#include <string>

#include "app/returns/App_RefundEntryDialog.h"
#include "app/returns/App_RefundsDialog.h"
#include "app/sale/SaleDatabaseTest.h"
#include "core/kelDateTime.h"
#include "records/Customer.h"
#include "records/Refund.h"

using namespace saletest;

namespace {

// Steps queued with then or step run inside the modal loop that doModal or IssueCustomerRefund
// starts, so they are queued before the call and close what they open. A step reaches the open
// entry through entry(), since the list and the home panels create that dialog themselves. Results
// are then read back from the dialog, from the Refund table and from the customers' balances. A
// stored refund raises its customer's balance by its amount and a deleted one lowers it again, so
// row counts and balances are checked together. The expected dates rest on a current day of 15
// January 2025.
class Refunds : public SaleDatabaseTest {
protected:
    // Runs an entry dialog modally over the frame with the steps queued before.
    static int32_t run(App_RefundEntryDialog& dialog, kelComponent* owner) {
        // Returns only once the dialog has closed, so one of the queued steps has to close it by
        // OK, Cancel or a key.
        dialog.doModal(owner);
        return dialog.isAccepted();
    }
    // Null when no entry dialog is open, which the full-disk test uses to tell a refused entry
    // from a stored one.
    static App_RefundEntryDialog* entry() { return open<App_RefundEntryDialog>(); }
    static void chooseMethod(const char16_t* name) {
        App_RefundEntryDialog* d = entry();
        // A fatal assertion leaves only the function it stands in, so this helper returns void and
        // the calling step carries on after a failure here.
        ASSERT_NE(d, nullptr);
        d->methodBox.selectIndex(d->methodBox.indexOfText(name));
    }
    // The list's row of the customer's refund.
    static int64_t rowOf(App_Refunds& list, const kelString& customer) {
        // Keys are compared without regard to case and the first match wins, so a customer with
        // two listed refunds would give the upper row.
        for (int64_t row = 0; row < list.grid.storeRowCount(); ++row) {
            kelString key;
            list.grid.getCellValue(row, u"CustomerID", key);
            if (key.equalsIgnoreCase(customer)) return row;
        }
        // The function returns a value, which rules out a fatal ASSERT; the failure is recorded
        // and the caller goes on with row -1.
        ADD_FAILURE() << "no refund of " << u8(customer) << " is listed";
        return -1;
    }
    static int64_t refundRows() { return scalar(u"SELECT COUNT(*) FROM Refund").toInt64(); }
};

TEST_F(Refunds, TheEntryChecksTheCustomerTheMethodAndAnAmountAboveOneCentInThatOrder) {
    addMethod(u"Cash", u"Cash");
    // Name and type differ for this method, so the accepted case below can tell that paymentType
    // carries the type "Check" and not the name shown in the box.
    addMethod(u"Store Check", u"Check");
    const kelString ann = addCustomer(u"Ann");
    // A refused case has a single fault, so the box that appears names the check that fired. The
    // limit is exclusive: 0.01 is refused and 0.02 passes.
    struct Case {
        const char16_t* customer; // "" for none
        const char16_t* method;   // nullptr: none chosen
        std::u16string amount;
        const char* box; // "" when accepted
    } cases[] = {
        {u"", u"Cash", u"5.00", ": Please select the customer to whom the refund is issued"},
        {u"ann", nullptr, u"5.00", ": Please select the refund method"},
        {u"ann", u"Cash", u"0.01", ": Refund amount is not set"},
        {u"ann", u"Store Check", u"0.02", ""},
    };
    for (const Case& c : cases) {
        hl::ClearMessageBoxRecords();
        App_RefundEntryDialog dialog(*c.customer ? ann : kelString(), 0, 0);
        // The references stay valid because the step runs inside run() below, while the case and
        // the dialog are still in scope.
        then([&] {
            if (c.method) chooseMethod(c.method);
            typeInto(entry()->amountField, c.amount);
            typeInto(entry()->noteField, u"damaged box");
            click(entry()->getOkButton());
        });
        // A refused entry stays open after OK, so a second step must cancel it. An accepted one
        // has already closed and gets no further click.
        if (*c.box) then([&] { click(entry()->getCancelButton()); });
        EXPECT_EQ(run(dialog, frame.get()), *c.box ? 0 : 1) << u8(kelString(c.amount));
        // boxes() gives each box as "title: text", so a leading colon means a box without a title;
        // an empty string means that no box came up.
        EXPECT_EQ(boxes(), c.box) << u8(kelString(c.amount));
        if (*c.box) continue;
        EXPECT_EQ(u8(dialog.customerId), u8(ann));
        EXPECT_EQ(u8(dialog.paymentType), "Check");
        EXPECT_DOUBLE_EQ(dialog.refundAmount, 0.02);
        EXPECT_EQ(u8(dialog.note), "damaged box");
        EXPECT_EQ(u8(dialog.refundDate), "20250115");
    }
    EXPECT_EQ(refundRows(), 0) << "the dialog stores nothing";
}

TEST_F(Refunds, WithoutChoosersTheEntryIs200PixelsHighDatedTodayAndWithoutMethodsTakesNone) {
    const struct {
        int32_t customerChange, dateChange, height;
    } shapes[] = {{0, 0, 200}, {1, 0, 225}, {1, 1, 250}};
    // The customer chooser adds 25 pixels to the plain 200, and the date chooser another 25, which
    // makes 250 with both.
    for (const auto& shape : shapes) {
        App_RefundEntryDialog dialog(u"99999999", shape.customerChange, shape.dateChange);
        int32_t height = 0;
        std::string customerShown, dateShown;
        // Starts as true, so a step that never ran would fail the first shape, where false is
        // expected.
        bool customerPlaced = true;
        then([&] {
            height = entry()->getHeight();
            customerShown = u8(entry()->customerField.getText());
            dateShown = u8(entry()->dateField.getText());
            // Without its chooser the customer field has no parent window, yet its text is still
            // filled in, as the name check below shows.
            customerPlaced = entry()->customerField.getParent() != nullptr;
            // No method is chosen and the entry is still accepted: the method check of the first
            // test does not apply while no method exists.
            typeInto(entry()->amountField, u"4.50");
            press(VK_RETURN);
        });
        ASSERT_EQ(run(dialog, frame.get()), 1);
        // A window's client size counts both edges (right - left + 1).
        EXPECT_EQ(height, shape.height + 1);
        EXPECT_EQ(customerShown, "Walk-in Customer");
        EXPECT_EQ(customerPlaced, shape.customerChange != 0);
        EXPECT_EQ(dateShown, "01/15/2025");
        // The field shows the date as 01/15/2025 while the dialog hands it back as 20250115, the
        // form in which refunds are stored.
        EXPECT_EQ(u8(dialog.refundDate), "20250115");
        EXPECT_EQ(u8(dialog.paymentType), "") << "no payment method is set up";
        EXPECT_DOUBLE_EQ(dialog.refundAmount, 4.5);
    }
}

TEST_F(Refunds, TheHomePanelsCustomerRefundStoresAConfirmedEntryWithoutOrder) {
    Customer ada;
    ada.FirstName = u"Ada";
    ada.LastName = u"Lovelace";
    kelString error;
    // The customer has to be stored first, because IssueCustomerRefund gets nothing but the key
    // and the entry shows the name that belongs to it.
    ASSERT_EQ(ada.Save(error), 1) << u8(error);
    step([&] {
        ASSERT_NE(entry(), nullptr);
        EXPECT_EQ(u8(entry()->customerField.getText()), "Ada Lovelace");
        typeInto(entry()->amountField, u"7.25");
        typeInto(entry()->noteField, u"Scratched");
        press(VK_RETURN);
    });
    // Opens the entry, runs the step above in it and saves what was confirmed; 1 means that a
    // refund was stored.
    ASSERT_EQ(IssueCustomerRefund(frame.get(), ada.keluid), 1) << boxes();
    EXPECT_EQ(u8(scalar(u"SELECT CustomerID FROM Refund")), u8(ada.keluid));
    EXPECT_EQ(scalar(u"SELECT RefundAmount FROM Refund").toDouble(), 7.25);
    EXPECT_EQ(u8(scalar(u"SELECT RefundDate FROM Refund")), "20250115");
    EXPECT_EQ(u8(scalar(u"SELECT Note FROM Refund")), "Scratched");
    EXPECT_EQ(u8(scalar(u"SELECT OrderID FROM Refund")), "");

    // The row count must stay at the one refund stored above, and the call must report 0.
    step([&] { press(VK_ESCAPE); });
    EXPECT_EQ(IssueCustomerRefund(frame.get(), ada.keluid), 0) << "a cancelled entry stores nothing";
    EXPECT_EQ(refundRows(), 1);
}

TEST_F(Refunds, ARefundTheFullDiskRefusesIsNotKeptSaysWhyAndIsStoredOnceWhenSpaceReturns) {
    const kelString ann = addCustomer(u"Ann");
    // A refused entry opens again with what was typed; the clerk then cancels it.
    std::string shownAgain;
    // One attempt. The first step types and confirms; the second has work only if the save failed
    // and the entry came back.
    auto issue = [&] {
        step([&] {
            typeInto(entry()->amountField, u"1.50");
            press(VK_RETURN);
        });
        step([&] {
            // After a successful save no entry is open, so there is nothing to read or cancel.
            if (entry() == nullptr) return;
            shownAgain = u8(entry()->amountField.getText());
            press(VK_ESCAPE);
        });
        // Cleared for each attempt, so that after the loop boxes() holds just the message of the
        // attempt that was refused.
        hl::ClearMessageBoxRecords();
        const int32_t issued = IssueCustomerRefund(frame.get(), ann);
        // A successful attempt may leave the second step unrun; dropped here, it cannot press
        // Escape in the entry of the next attempt.
        steps.clear();
        return issued;
    };
    // No page may be added: refunds are issued until one needs one.
    const kelString pages = scalar(u"PRAGMA page_count");
    // The limit is set to the present size, so the first refunds can still fit into free room in
    // existing pages. It belongs to the connection, so it is set on db.
    ASSERT_EQ(db->Execute(kelString(u"PRAGMA max_page_count = ") + pages), 1);
    // Counts the refunds that fitted. The bound of 1000 ends the loop even if the limit never
    // takes hold, and the message check after it then fails.
    int64_t issued = 0;
    while (issued < 1000 && issue() == 1) ++issued;
    EXPECT_EQ(boxes(), ": Error saving this refund: database or disk is full");
    EXPECT_EQ(shownAgain, "1.50") << "the refused entry is shown again as typed";
    EXPECT_EQ(refundRows(), issued) << "nothing of the refused refund is kept";
    // Balance and row must fail together: with three stored refunds the balance is 4.50, not 6.00,
    // after the refused fourth.
    EXPECT_NEAR(balanceOf(ann), 1.50 * static_cast<double>(issued), 0.001);

    ASSERT_EQ(db->Execute(kelString(u"PRAGMA max_page_count = 1000000")), 1);
    // The same entry succeeds once pages may be added again, and count and balance grow by exactly
    // one refund, with nothing left over from the refused attempt.
    EXPECT_EQ(issue(), 1) << boxes();
    EXPECT_EQ(refundRows(), issued + 1);
    EXPECT_NEAR(balanceOf(ann), 1.50 * static_cast<double>(issued + 1), 0.001);
}

TEST_F(Refunds, TheListsAddEditAndDeleteKeepEveryBalanceRight) {
    addMethod(u"Cash", u"Cash");
    const kelString ann = addCustomer(u"Ann", 10);
    // The opening balances of 10 and 20 differ, so an amount put on the wrong customer shows up.
    const kelString bob = addCustomer(u"Bob", 20);
    App_RefundsDialog history;
    App_Refunds& list = history.refunds;
    // The list opens on the range from the first of the month to today.
    EXPECT_EQ(u8(list.startDate), "20250101");
    EXPECT_EQ(u8(list.endDate), "20250115");
    // The menu's items: add, a separator, edit, delete.
    auto clickItem = [&list](int32_t index) {
        const kelRect r = list.menu.getItemBounds(index);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    };

    // Add: a refund to Ann raises her balance; a walk-in refund moves no balance at all. The
    // customer is set as the picker would set it.
    for (const kelString& customer : {ann, kelString(u"99999999")}) {
        // The click opens the entry modally from within this step, and the next queued step then
        // runs in that entry's own loop.
        then([=] { clickItem(0); });
        // Copied into the step, because the loop variable is gone by the time doModal runs it.
        then([customer] {
            entry()->selectedCustomerId = customer;
            chooseMethod(u"Cash");
            typeInto(entry()->amountField, customer.equalsIgnoreCase(u"99999999") ? u"3.00" : u"7.25");
            press(VK_RETURN);
        });
    }
    // Edit: Ann's refund given to Bob moves its amount from her balance to his.
    std::string shownName, shownAmount;
    then([&] {
        EXPECT_EQ(list.grid.storeRowCount(), 2) << "both are dated today and listed";
        // Ann's 10.00 plus the refund of 7.25; Bob's balance has not moved yet.
        EXPECT_NEAR(balanceOf(ann), 17.25, 0.001);
        EXPECT_NEAR(balanceOf(bob), 20, 0.001);
        // The edit works on the selected row, so the selection has to come before the click.
        list.grid.setSelectedRow(rowOf(list, ann));
        clickItem(2);
    });
    then([&] {
        shownName = u8(entry()->customerField.getText());
        shownAmount = u8(entry()->amountField.getText());
        // Set after the shown values are read. Saving takes 7.25 off Ann, back to 10.00, and puts
        // the new 8.00 on Bob, who then stands at 28.00.
        entry()->selectedCustomerId = bob;
        typeInto(entry()->amountField, u"8.00");
        press(VK_RETURN);
    });
    // Delete: the refund goes, and its amount comes off Bob's balance with it; the walk-in refund
    // goes touching nobody.
    for (const kelString& customer : {bob, kelString(u"99999999")}) {
        then([&, customer] {
            list.grid.setSelectedRow(rowOf(list, customer));
            hl::ClearMessageBoxRecords();
            // The answer is scripted before the click, since the question comes up and is answered
            // while clickItem is still running.
            hl::ScriptMessageBoxAnswer(IDYES);
            clickItem(3);
        });
        then([&] {
            EXPECT_EQ(boxes(), "Confirm Deletion: Are you sure you want to delete the selected refund?");
            // With a null window the message goes to this thread's own queue. WM_NULL has no
            // effect itself, but it makes the loop turn once more after a step that only reads.
            PostMessageW(nullptr, WM_NULL, 0, 0);
        });
    }
    // Nothing left to select.
    std::string nothingSelected;
    then([&] {
        hl::ClearMessageBoxRecords();
        // Called directly instead of through the menu; with an empty list both find no selection,
        // and their boxes are joined by " | ".
        list.EditSelectedRefund();
        list.DeleteSelected();
        nothingSelected = boxes();
        click(history.closeButton);
    });
    // All steps queued above run in here, in the order they were queued.
    history.doModal(frame.get());

    EXPECT_EQ(nothingSelected,
              ": Please select the refund you wish to modify | : Please select the refund you wish to delete");
    EXPECT_EQ(shownName, "Ann");
    EXPECT_EQ(shownAmount, "7.25");
    EXPECT_EQ(list.grid.storeRowCount(), 0);
    EXPECT_EQ(refundRows(), 0);
    EXPECT_NEAR(balanceOf(ann), 10, 0.001);
    // 20.00 plus the edited 8.00, less the same 8.00 on deletion: the delete takes back the amount
    // as edited, not the 7.25 first entered.
    EXPECT_NEAR(balanceOf(bob), 20, 0.001);
    EXPECT_EQ(history.result, 1);
    EXPECT_EQ(u8(history.getTitle()), "Refund History");
    EXPECT_EQ(u8(list.grid.getTitle()), "R E F U N D S  -  01/01/2025-01/15/2025");
}

TEST_F(Refunds, ARefundOfAnotherCustomerThanTheFilteredOneIsSavedWithoutReloading) {
    const kelString ann = addCustomer(u"Ann");
    const kelString bob = addCustomer(u"Bob");
    App_RefundsDialog history;
    App_Refunds& list = history.refunds;
    // The filter takes effect at the next load, so LoadRefunds follows it.
    list.customerFilterId = bob;
    list.LoadRefunds();
    then([&] {
        const kelRect r = list.menu.getItemBounds(0);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    });
    then([&] {
        // Chooses a customer other than the one the list is filtered to.
        entry()->selectedCustomerId = ann;
        typeInto(entry()->amountField, u"2.00");
        press(VK_RETURN);
    });
    then([&] { click(history.closeButton); });
    history.doModal(frame.get());
    EXPECT_EQ(refundRows(), 1);
    EXPECT_EQ(list.grid.storeRowCount(), 0) << "Ann's refund is not Bob's";
    // The balance moves although the list does not show the refund.
    EXPECT_NEAR(balanceOf(ann), 2, 0.001);
    // The range includes both ends.
    EXPECT_EQ(list.IsInRange(u"20241231"), 0);
    EXPECT_EQ(list.IsInRange(u"20250101"), 1);
    EXPECT_EQ(list.IsInRange(u"20250115"), 1);
    EXPECT_EQ(list.IsInRange(u"20250116"), 0);
}

TEST_F(Refunds, ADeleteThatCannotTakeTheBalanceBackLeavesTheRefund) {
    const kelString ann = addCustomer(u"Ann");
    Refund refund;
    refund.CustomerID = ann;
    refund.RefundAmount = 5;
    kelString error;
    // Saving the record adds its amount to the balance as well, without any dialog.
    ASSERT_EQ(refund.Save(error), 1) << u8(error);
    EXPECT_NEAR(balanceOf(ann), 5, 0.001);
    // The balance column gone, so its adjustment fails: the delete rolls back with it.
    ASSERT_EQ(db->Execute(kelString(u"ALTER TABLE Customer RENAME COLUMN Balance TO OldBalance")), 1);
    EXPECT_EQ(Refund::RemoveWithBalance(refund.keluid, error), 0);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(refundRows(), 1);
    // With the column back the same call succeeds, so the failed attempt left nothing behind that
    // would block a second one.
    ASSERT_EQ(db->Execute(kelString(u"ALTER TABLE Customer RENAME COLUMN OldBalance TO Balance")), 1);
    EXPECT_EQ(Refund::RemoveWithBalance(refund.keluid, error), 1) << u8(error);
    EXPECT_EQ(refundRows(), 0);
    EXPECT_NEAR(balanceOf(ann), 0, 0.001);
    // Removing an absent refund reports 0 instead of passing as a success.
    EXPECT_EQ(Refund::RemoveWithBalance(refund.keluid, error), 0) << "it is gone";
}

// "Refund History" leaves by Escape as by its Close button.
TEST_F(Refunds, EscapeLeavesTheHistoryAsCloseDoes) {
    App_RefundsDialog history;
    then([] { hl::PressKey(VK_ESCAPE); });
    history.doModal(frame.get());
    // Either sign of closing will do: the dialog has dropped its handle, or the handle no longer
    // names a window.
    EXPECT_FALSE(history.getHandle() != nullptr && IsWindow(history.getHandle()));
    EXPECT_EQ(boxes(), "");
}

TEST_F(Refunds, TheListChangesNoRefundForAUserWhoMayNotIssueThem) {
    const kelString ann = addCustomer(u"Ann");
    Refund refund;
    refund.CustomerID = ann;
    refund.RefundAmount = 5;
    kelString error;
    // Stored before the log-in, so there is a refund that the employee could try to change.
    ASSERT_EQ(refund.Save(error), 1) << u8(error);
    logInAsEmployee({u"ViewOrders"});
    App_RefundsDialog history;
    App_Refunds& list = history.refunds;
    std::string refusals;
    then([&] {
        // Cleared once before the three attempts, so their refusals collect in the order add,
        // edit, delete.
        hl::ClearMessageBoxRecords();
        const kelRect add = list.menu.getItemBounds(0);
        clickAt(add.x + add.width / 2, add.y + add.height / 2);
    });
    then([&] {
        list.grid.setSelectedRow(rowOf(list, ann));
        // The right is checked in the action itself, so a call that bypasses the menu is refused
        // as well.
        list.EditSelectedRefund();
        list.DeleteSelected();
        refusals = boxes();
        click(history.closeButton);
    });
    history.doModal(frame.get());
    const std::string refused = "Not Authorized: You are not authorized to issue refunds.";
    EXPECT_EQ(refusals, refused + " | " + refused + " | " + refused) << "no entry dialog and no question came";
    EXPECT_EQ(refundRows(), 1);
    EXPECT_NEAR(balanceOf(ann), 5, 0.001);
}

} // namespace
