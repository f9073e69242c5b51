// The general repair order over a real RepairOrder table: the refusals of a save, what a save stores
// (the returned mark and its status, the logged-in employee, dates and amounts), a stored order opened
// or found locked, and the receipt it offers after the save.
#include "RepairScreenTest.h"

#include "app/gas_repair/App_GeneralRepair.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "records/Customer.h"
#include "records/RecordClaim.h"
#include "records/RepairOrder.h"

using namespace repairtest;
using masterdata::u8;

namespace {

// The fixture adds one saved customer to the repair screen setup. Steps passed to step() are
// queued and run while doModal() shows the dialog, so a test arranges its steps and scripted
// answers first and checks the boxes and the table after doModal() returns.
class GeneralRepairTest : public RepairScreenTest {
protected:
    // The base setup comes first because the customer is saved through it. A failed save leaves
    // this method at the ASSERT, before customerKey is set, and the message shows the record's own
    // error text.
    void prepare() override {
        RepairScreenTest::prepare();
        Customer customer;
        customer.FirstName = u"Ada";
        customer.LastName = u"Lovelace";
        kelString error;
        ASSERT_EQ(customer.Save(error), 1) << u8(error);
        customerKey = customer.keluid;
    }
    // Reads one column of the order with this NativeID, the number the clerk sees, not its keluid.
    // The column name is joined into the SQL because a placeholder can bind a value but not a
    // name, so pass column literals here; the number itself is bound.
    kelString stored(const kelString& number, const char16_t* column) {
        return scalar(kelString(u"SELECT ") + column + u" FROM RepairOrder WHERE NativeID = ?",
                      {SqlParameter::fromText(number)});
    }
    // Fills the entry of a new order as a clerk types it.
    void typeNewOrder(App_GeneralRepair& dialog, const std::u16string& telephone) {
        // Customer, status and returned mark are left untouched, so each test decides those
        // itself. The amounts are typed without their full decimals on purpose: 125.5 must come
        // back as the number 125.5 and print as 125.50.
        typeInto(dialog.telephoneField, telephone);
        typeInto(dialog.estimatedField, u"125.5");
        typeInto(dialog.depositField, u"20");
        typeInto(dialog.noteArea, u"Resize ring");
    }
    // Builds the record without saving it; storeRepair() does that and returns the order's number.
    // Both dates are 20250102, apart from the 20250115 that new orders receive in these tests, so
    // a save that stamped the entry date anew would show.
    RepairOrder storedOrder() {
        RepairOrder order;
        order.CustomerID = customerKey;
        order.Telephone = u"555-0199";
        order.Description = u"Clasp broken";
        order.RepairStatus = u"In Progress";
        order.EntryDate = u"20250102";
        order.ReturnedToOwnerDate = u"20250102";
        order.EstimatedRepairAmount = 125.5;
        order.PaymentAmount = 20;
        return order;
    }
    kelString customerKey;
    // Written the way boxes() reports a message: title, colon, text. A box without a title
    // therefore starts with a bare colon, and several boxes are joined by " | " in the order they
    // appeared.
    const std::string closeQuestion = "Confirm Save?: Save changes to the current repair order?";
};

} // namespace

// Three spaces count as no telephone number, just like an empty field. In each case two boxes are
// expected: the refusal of the save, then the question asked by Close.
TEST_F(GeneralRepairTest, ASaveWithoutCustomerOrTelephoneIsRefusedAndTheDialogStaysOpen) {
    struct Case {
        bool withCustomer;
        std::u16string telephone;
        std::string box;
    };
    // A Close after the refusal would drop the entries: asked first, and No.
    const std::string dropped = " | " + closeQuestion;
    const Case cases[] = {{false, u"555-0199", ": Customer ID is not set" + dropped},
                          {true, u"", ": Telephone number is not set" + dropped},
                          {true, u"   ", ": Telephone number is not set" + dropped}};
    for (const Case& c : cases) {
        // The record of shown boxes outlives a dialog, so it is emptied here to let boxes() hold
        // this case's messages alone.
        hl::ClearMessageBoxRecords();
        App_GeneralRepair dialog(u"", c.withCustomer ? customerKey : kelString());
        step([&] {
            typeNewOrder(dialog, c.telephone);
            click(dialog.saveButton);
        });
        // This runs after the refusal has been dismissed. Finding the dialog still the open window
        // shows that the refused save did not close it, and the telephone is compared exactly as
        // typed, so the three spaces must still be there.
        step([&] {
            EXPECT_EQ(openWindow(), &dialog) << "the entries stay for the clerk to mend";
            EXPECT_EQ(u8(dialog.telephoneField.getText()), kelString(c.telephone).toUtf8());
            // Scripted answers are used up one per box. Queued before the save, this No would have
            // gone to the refusal box and left the closing question without it.
            hl::ScriptMessageBoxAnswer(IDNO);
            click(dialog.closeButton);
        });
        // The queued steps hold references to dialog and c, so doModal() has to run them before
        // this pass of the loop ends and both go out of scope.
        dialog.doModal(frame.get());
        EXPECT_EQ(boxes(), c.box);
        // The result is 0 when the dialog was left without a save and 1 after a successful one.
        EXPECT_EQ(dialog.GetResult(), 0);
    }
    EXPECT_EQ(count(u"RepairOrder"), 0);
}

// "Repair Order Entry" leaves by Escape as by its Close button, from any field: with the note area's
// text selected Escape first ends that selection, then leaves, asking first as Close does (No here).
// Nothing is stored.
TEST_F(GeneralRepairTest, EscapeLeavesTheEntryAsCloseDoes) {
    App_GeneralRepair dialog(u"", customerKey);
    // One No for each of the two dialogs below. The Escape that merely ends a selection must not
    // ask anything, otherwise the list of boxes at the end would hold more than two questions.
    hl::ScriptMessageBoxAnswer(IDNO);
    hl::ScriptMessageBoxAnswer(IDNO);
    step([&] {
        typeNewOrder(dialog, u"555-0199");
        click(dialog.telephoneField);
        press(VK_ESCAPE);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.GetResult(), 0);

    App_GeneralRepair again(u"", customerKey);
    step([&] {
        typeNewOrder(again, u"555-0199");
        click(again.noteArea);
        // Shift+Home marks the text from the caret back to the start of the line, giving the note
        // area a selection for Escape to end.
        hl::PressKey(VK_HOME, {VK_SHIFT});
    });
    step([&] {
        // An ASSERT inside a step leaves that step alone, not the whole test. Without a selection
        // the Escape below would not be pressed, and the case would prove nothing.
        ASSERT_EQ(again.noteArea.hasSelection(), 1);
        press(VK_ESCAPE);
    });
    step([&] {
        EXPECT_EQ(openWindow(), &again) << "the first Escape ends the selection";
        EXPECT_EQ(again.noteArea.hasSelection(), 0);
        press(VK_ESCAPE);
    });
    again.doModal(frame.get());
    EXPECT_EQ(again.GetResult(), 0);
    EXPECT_EQ(count(u"RepairOrder"), 0);
    EXPECT_EQ(boxes(), closeQuestion + " | " + closeQuestion);
}

// The stored flag follows the tick alone, while the status follows the list unless the tick
// overrides it. Ticked with "In Progress" gives Y and "Returned To Owner"; unticked with "Returned
// To Owner" chosen gives N and keeps that status; an empty choice is stored as empty.
TEST_F(GeneralRepairTest, ASaveStoresTheEntryAndTheReturnedMarkDecidesTheStatus) {
    struct Case {
        int32_t ticked;
        const char16_t* chosenStatus;
        const char* storedFlag;
        const char* storedStatus;
    };
    const Case cases[] = {{1, u"In Progress", "Y", "Returned To Owner"},
                          {0, u"Returned To Owner", "N", "Returned To Owner"},
                          {0, u"Repaired", "N", "Repaired"},
                          {0, u"", "N", ""}};
    for (const Case& c : cases) {
        App_GeneralRepair dialog(u"", customerKey);
        // Answers the receipt question that follows the save. The box records are not cleared
        // between the cases, which is why four of these questions are expected after the loop.
        hl::ScriptMessageBoxAnswer(IDNO);
        step([&] {
            EXPECT_EQ(u8(dialog.customerNameField.getText()), "Ada Lovelace");
            EXPECT_EQ(dialog.printButton.isEnabled(), 0) << "nothing to print before the first save";
            typeNewOrder(dialog, u"555-0199");
            dialog.statusList.selectValue(c.chosenStatus);
            dialog.returnedBox.setChecked(c.ticked);
            click(dialog.saveButton);
        });
        dialog.doModal(frame.get());
        ASSERT_EQ(dialog.GetResult(), 1) << boxes();
        // The dialog reports the saved record's keluid, whereas stored() searches by NativeID, so
        // the number is looked up first.
        const kelString number = scalar(u"SELECT NativeID FROM RepairOrder WHERE keluid = ?",
                                        {SqlParameter::fromText(dialog.GetKeluid())});
        EXPECT_EQ(u8(stored(number, u"ReturnedToOwner")), c.storedFlag);
        EXPECT_EQ(u8(stored(number, u"RepairStatus")), c.storedStatus);
        EXPECT_EQ(u8(stored(number, u"CustomerID")), u8(customerKey));
        // The user is left as the setup made it, which is stored as 0. The test of a stored order
        // sets another userKey and expects that one instead.
        EXPECT_EQ(u8(stored(number, u"EmployeeID")), "0");
        EXPECT_EQ(u8(stored(number, u"Telephone")), "555-0199");
        EXPECT_EQ(u8(stored(number, u"Description")), "Resize ring");
        // Compared as numbers, so the column's text form does not matter. 125.5 and 20 have exact
        // binary values, which makes plain equality sound here.
        EXPECT_EQ(stored(number, u"EstimatedRepairAmount").toDouble(), 125.5);
        EXPECT_EQ(stored(number, u"PaymentAmount").toDouble(), 20.0);
        EXPECT_EQ(u8(stored(number, u"EntryDate")), "20250115");
        // Here the general repair order differs from the cell-phone one, which leaves this column
        // empty until the mark is ticked.
        EXPECT_EQ(u8(stored(number, u"ReturnedToOwnerDate")), "20250115") << "stored also when not ticked";
        EXPECT_EQ(u8(dialog.orderIdField.getText()), u8(number));
    }
    EXPECT_EQ(boxes(), std::string("Confirm Printing: Would you like to print a receipt? | ").append(
                           "Confirm Printing: Would you like to print a receipt? | "
                           "Confirm Printing: Would you like to print a receipt? | "
                           "Confirm Printing: Would you like to print a receipt?"));
    EXPECT_EQ(jobCount(), 0u) << "answered No";
}

// The status is read before anything is typed and again from the table, so both the default shown
// and the default stored are covered.
TEST_F(GeneralRepairTest, ANewOrderSavedWithItsStatusUntouchedIsNotStarted) {
    App_GeneralRepair dialog(u"", customerKey);
    hl::ScriptMessageBoxAnswer(IDNO);
    step([&] {
        EXPECT_EQ(u8(dialog.statusList.getSelectedValue()), "Not Started");
        typeNewOrder(dialog, u"555-0199");
        click(dialog.saveButton);
    });
    dialog.doModal(frame.get());
    ASSERT_EQ(dialog.GetResult(), 1) << boxes();
    EXPECT_EQ(u8(scalar(u"SELECT RepairStatus FROM RepairOrder WHERE keluid = ?",
                        {SqlParameter::fromText(dialog.GetKeluid())})),
              "Not Started")
        << "listed among the customer's open repairs";
}

TEST_F(GeneralRepairTest, AStoredOrderOpensLockedAndItsSaveRewritesThatRow) {
    const kelString number = storeRepair(storedOrder());
    // Set after the order was stored and before the dialog saves it, so finding this key in the
    // row later shows that the dialog's save wrote it.
    getApplication().userKey = u"EMPLOYEE-7";
    // With an order number given the customer argument stays empty; the name shown below comes
    // from the stored order.
    App_GeneralRepair dialog(number, u"");
    hl::ScriptMessageBoxAnswer(IDNO);
    step([&] {
        EXPECT_EQ(u8(dialog.orderIdField.getText()), u8(number));
        EXPECT_EQ(u8(dialog.customerNameField.getText()), "Ada Lovelace");
        EXPECT_EQ(u8(dialog.telephoneField.getText()), "555-0199");
        EXPECT_EQ(u8(dialog.estimatedField.getText()), "125.50");
        EXPECT_EQ(u8(dialog.depositField.getText()), "20.00");
        EXPECT_EQ(u8(dialog.statusList.getSelectedValue()), "In Progress");
        EXPECT_EQ(u8(dialog.entryDateSelector.getDateText()), "20250102");
        // The element type is spelled out because the controls have different classes and are
        // reached through their common base.
        for (kelComponent* locked : std::initializer_list<kelComponent*>{
                 &dialog.telephoneField, &dialog.entryDateSelector, &dialog.estimatedField, &dialog.depositField,
                 &dialog.selectCustomerButton, &dialog.customerNameField})
            EXPECT_EQ(locked->isEnabled(), 0);
        for (kelComponent* open : std::initializer_list<kelComponent*>{
                 &dialog.noteArea, &dialog.statusList, &dialog.returnedBox, &dialog.returnedDateSelector,
                 &dialog.printButton, &dialog.saveButton})
            EXPECT_EQ(open->isEnabled(), 1);
        typeInto(dialog.noteArea, u"Clasp replaced");
        dialog.statusList.selectValue(u"Repaired");
        click(dialog.saveButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.GetResult(), 1) << boxes();
    // Still a single row: the save updated the order it had opened and did not add a second one.
    EXPECT_EQ(count(u"RepairOrder"), 1);
    EXPECT_EQ(u8(stored(number, u"Description")), "Clasp replaced");
    EXPECT_EQ(u8(stored(number, u"RepairStatus")), "Repaired");
    EXPECT_EQ(u8(stored(number, u"EmployeeID")), "EMPLOYEE-7") << "the one who saved it last";
    // Telephone and entry date were locked, so the save must write them back unchanged; the entry
    // date stays 20250102 and does not become 20250115.
    EXPECT_EQ(u8(stored(number, u"Telephone")), "555-0199");
    EXPECT_EQ(u8(stored(number, u"EntryDate")), "20250102");
}

// The dialog holds the order as first read while a second copy of the same row is saved. Its own
// save has to notice the difference, write nothing and offer to load the row again.
TEST_F(GeneralRepairTest, AStoredOrderSavedElsewhereMeanwhileIsNotWrittenOverAndIsShownAgain) {
    const kelString number = storeRepair(storedOrder());
    App_GeneralRepair dialog(number, u"");
    step([&] {
        // Another station marks it repaired while this one shows it.
        RepairOrder other;
        // Loading and saving inside the step makes the change fall while the dialog is on screen,
        // after it has read its own copy.
        ASSERT_EQ(other.FindByNativeID(number), 1);
        other.RepairStatus = u"Repaired";
        kelString error;
        ASSERT_EQ(other.Save(error), 1) << u8(error);
        typeInto(dialog.noteArea, u"Clasp replaced");
        // The offer to show the stored order again, taken with its default answer.
        click(dialog.saveButton);
    });
    step([&] {
        EXPECT_EQ(openWindow(), &dialog);
        // The screen now shows the other station's status, and the note typed here has been
        // replaced by the stored one.
        EXPECT_EQ(u8(dialog.statusList.getSelectedValue()), "Repaired");
        EXPECT_EQ(u8(dialog.noteArea.getText()), "Clasp broken");
        // Close asks nothing now, because the reloaded order counts as unchanged; the expected
        // boxes hold just the offer to load.
        click(dialog.closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), ": " + u8(kelString(changedElsewhereText)) +
                           ".\n\nLoad the stored entry again? The changes made on this screen will then be lost.");
    EXPECT_EQ(u8(stored(number, u"Description")), "Clasp broken");
    EXPECT_EQ(u8(stored(number, u"RepairStatus")), "Repaired");
}

// Find is pressed with an empty number, an unknown one and a stored one. The first two show a
// message and leave the entry open for typing; the third loads the order and locks its fields.
TEST_F(GeneralRepairTest, FindRepairOrderLoadsAStoredOrderLockedAlsoInADialogForANewOne) {
    const kelString number = storeRepair(storedOrder());
    App_GeneralRepair dialog(u"", u"");
    step([&] {
        EXPECT_EQ(dialog.telephoneField.isEnabled(), 1);
        click(dialog.findButton);
    });
    step([&] {
        // This relies on the one stored order having a number other than 999.
        typeInto(dialog.orderIdField, u"999");
        click(dialog.findButton);
    });
    step([&] {
        EXPECT_EQ(u8(dialog.telephoneField.getText()), "") << "a number that no order has changes nothing";
        EXPECT_EQ(dialog.telephoneField.isEnabled(), 1);
        typeInto(dialog.orderIdField, str(number));
        click(dialog.findButton);
    });
    step([&] {
        EXPECT_EQ(u8(dialog.telephoneField.getText()), "555-0199");
        EXPECT_EQ(u8(dialog.customerNameField.getText()), "Ada Lovelace");
        EXPECT_EQ(u8(dialog.GetCustomerId()), u8(customerKey));
        for (kelComponent* locked : std::initializer_list<kelComponent*>{
                 &dialog.telephoneField, &dialog.entryDateSelector, &dialog.estimatedField, &dialog.depositField,
                 &dialog.selectCustomerButton})
            EXPECT_EQ(locked->isEnabled(), 0) << "the found order keeps what it was taken in with";
        EXPECT_EQ(dialog.printButton.isEnabled(), 1);
        // A found order becomes the new starting point for the question about changes, so closing
        // right after it asks nothing.
        click(dialog.closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), ": Please enter the repair order id and press Find again | Repair not found: Not found!");
}

TEST_F(GeneralRepairTest, TheReceiptAfterASavePrintsTheOrderAsStored) {
    App_GeneralRepair dialog(u"", customerKey);
    // Two answers are needed for one printout: Yes to the receipt question, then the choice made
    // in the print dialog. Both must be waiting before doModal() starts.
    hl::ScriptMessageBoxAnswer(IDYES);
    compat::ScriptPrintDialogAnswer(u"PDF");
    step([&] {
        typeNewOrder(dialog, u"555-0199");
        dialog.statusList.selectValue(u"Not Started");
        click(dialog.saveButton);
    });
    dialog.doModal(frame.get());
    ASSERT_EQ(jobCount(), 1u) << boxes();
    const std::string text = lastPrintout();
    for (const char* expected : {"GOLDEN HOUR JEWELERS", "12 Main Street", "Springfield, IL 62701", "555-0100",
                                 "www.goldenhour.example", "Repair Order Receipt",
                                 "Thank you for your business, see you again soon!"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    EXPECT_EQ(lineStarting(text, "Employee:"), "Employee: Admin Payment Date: 01/15/2025");
    EXPECT_EQ(lineStarting(text, "Telephone Number:"), "Telephone Number: 555-0199");
    EXPECT_EQ(lineStarting(text, "Estimated Repair Amount:"),
              "Estimated Repair Amount: 125.50 Deposit Amount: 20.00");
    EXPECT_EQ(lineStarting(text, "Repair Status:"), "Repair Status: Not Started");
    // An unticked order has a returned date in its row all the same, yet the receipt prints N/A,
    // so the line goes by the mark and not by the date.
    EXPECT_EQ(lineStarting(text, "Returned To Owner:"), "Returned To Owner: No Date Returned To Owner: N/A");
    EXPECT_EQ(lineStarting(text, "Note:"), "Note: Resize ring");
    EXPECT_EQ(text.find("Carrier:"), std::string::npos) << "no carrier, IMEI or customer line";
    EXPECT_EQ(text.find("Ada Lovelace"), std::string::npos);
}

TEST_F(GeneralRepairTest, SelectCustomerPicksTheOrdersCustomer) {
    App_GeneralRepair dialog(u"", u"");
    hl::ScriptMessageBoxAnswer(IDNO);
    // The click opens the search dialog on top of this one, so the row has to be chosen in a step
    // of its own, once that dialog is the open window.
    step([&] { click(dialog.selectCustomerButton); });
    step([&] {
        auto* search = open<CustomerSearchDialog>();
        ASSERT_NE(search, nullptr);
        // From here the search lets the clerk create a customer but does not offer the walk-in
        // customer.
        EXPECT_NE(search->GetCustomButton(u"NewCustomer"), nullptr);
        EXPECT_EQ(search->GetCustomButton(u"WalkinCustomer"), nullptr);
        chooseRow(search->GetGrid(), u"LastName", u"Lovelace");
    });
    step([&] {
        EXPECT_EQ(u8(dialog.customerNameField.getText()), "Ada Lovelace");
        typeNewOrder(dialog, u"555-0199");
        click(dialog.saveButton);
    });
    dialog.doModal(frame.get());
    ASSERT_EQ(dialog.GetResult(), 1) << boxes();
    // No condition is needed, as this save made the only row in the table.
    EXPECT_EQ(u8(scalar(u"SELECT CustomerID FROM RepairOrder")), u8(customerKey));
}
