// The cell-phone repair order over a real RepairOrder table in the cell-phone edition: the refusals
// of a save, what a save stores (carrier, IMEI, the returned mark and its status), the telephone
// password kept enciphered and never shown again, a stored order opened or found locked with its
// missing dates blank, and the receipt of "Print".
#include "RepairScreenTest.h"

#include <functional>

#include "app/gas_repair/App_RepairOrderDialog.h"
#include "app/shell/search/SupplierSearchDialog.h"
#include "records/RecordValue.h"

using namespace repairtest;
using masterdata::u8;

namespace {

// The fixture adds a cell-phone shop with a carrier and a customer to the repair screen setup. As
// elsewhere in these tests, steps are queued and run during doModal(), and scripted answers are
// used up by the message boxes in the order they appear.
class RepairOrderDialogTest : public RepairScreenTest {
protected:
    // The shop's records are stored after the base setup has run, since they build on it.
    void prepare() override {
        RepairScreenTest::prepare();
        phones.prepare();
    }
    // Looks the order up by keluid, the key GetKeluid() returns, and not by the number on screen.
    // The column name becomes part of the SQL text, so pass literals; the key is bound as a value.
    kelString stored(const kelString& keluid, const char16_t* column) {
        return scalar(kelString(u"SELECT ") + column + u" FROM RepairOrder WHERE keluid = ?",
                      {SqlParameter::fromText(keluid)});
    }
    // Steps that pick the carrier and the customer as a clerk does.
    void pickCarrierAndCustomer(App_RepairOrderDialog& dialog, bool carrier = true, bool customer = true) {
        // The queued steps run after this helper has returned, so they take a copy of the pointer
        // and refer to none of its locals.
        App_RepairOrderDialog* d = &dialog;
        if (carrier) {
            // Each pick takes two steps: the click opens a search dialog, and the choice can be
            // made only once that dialog is showing. Passing false for either pick leaves that
            // field unset, as the refusal tests need.
            step([d] { click(d->selectCarrierButton); });
            step([] { CellularShop::chooseCarrier(); });
        }
        if (customer) {
            step([d] { click(d->selectCustomerButton); });
            step([] { CellularShop::chooseCustomer(); });
        }
    }
    void typeEntry(App_RepairOrderDialog& dialog, const std::u16string& imei, const std::u16string& password = u"") {
        typeInto(dialog.imeiField, imei);
        typeInto(dialog.telephoneField, u"555-0199");
        // With no password given the field is not touched at all, so the tests that omit it also
        // cover an order saved without one.
        if (!password.empty()) typeInto(dialog.passwordField, password);
        typeInto(dialog.estimatedField, u"80");
        typeInto(dialog.depositField, u"20");
        typeInto(dialog.noteArea, u"Cracked screen");
    }
    // Returns an unsaved record; storeRepair() stores it and gives back its number. The password
    // is set in plain text here and the record handles the enciphering. The returned date can be
    // varied to try an empty or placeholder day.
    RepairOrder storedOrder(const kelString& returnedDate = u"20250110") {
        RepairOrder order;
        order.CarrierID = phones.carrierKey;
        order.CustomerID = phones.customerKey;
        order.IMEI = u"490154203237518";
        order.Telephone = u"555-0199";
        order.Password = u"2580";
        order.Description = u"No sound";
        order.RepairStatus = u"In Progress";
        order.EntryDate = u"20250102";
        order.ReturnedToOwnerDate = returnedDate;
        order.EstimatedRepairAmount = 80;
        order.PaymentAmount = 20;
        return order;
    }
    // The rule for an order already stored: what it was taken in with is locked, while note,
    // status, returned mark and returned date stay open. Find and the number field stay open too,
    // so another order can be loaded from the same dialog.
    static void expectLockedAsStored(App_RepairOrderDialog& dialog) {
        for (kelComponent* locked : std::initializer_list<kelComponent*>{
                 &dialog.imeiField, &dialog.telephoneField, &dialog.passwordField, &dialog.entryDateSelector,
                 &dialog.estimatedField, &dialog.depositField, &dialog.selectCarrierButton,
                 &dialog.selectCustomerButton, &dialog.carrierNameField, &dialog.customerNameField})
            EXPECT_EQ(locked->isEnabled(), 0);
        for (kelComponent* open : std::initializer_list<kelComponent*>{
                 &dialog.noteArea, &dialog.statusList, &dialog.returnedBox, &dialog.returnedDateSelector,
                 &dialog.printButton, &dialog.saveButton, &dialog.findButton, &dialog.orderIdField})
            EXPECT_EQ(open->isEnabled(), 1);
    }

    // Holds the keys of the stored carrier and customer, which the tests compare with the saved
    // columns.
    CellularShop phones;
    const std::string closeQuestion = "Confirm Save?: Save changes to the current repair order?";
};

} // namespace

// A new phone shop has no supplier yet, so no carrier: "Select Carrier" says where one is made in
// place of an empty list, and so does the save refused for the carrier.
TEST_F(RepairOrderDialogTest, AShopWithoutACarrierIsToldWhereOneIsMade) {
    // Switching the supplier off, not deleting it, is enough to leave the shop without a carrier.
    // The result 1 confirms that exactly one row was changed.
    ASSERT_EQ(db().Execute(kelString(u"UPDATE Supplier SET isActive = 'N'")), 1);
    // The same text is expected twice: by itself when "Select Carrier" is clicked, and after the
    // save's refusal, where it takes the place of the usual hint to choose a carrier.
    const std::string where = "No carrier has been set up yet. A carrier is one of the shop's suppliers: an "
                              "administrator adds it under System Administration, \"Suppliers and Carriers\", and "
                              "it can then be selected here.";
    App_RepairOrderDialog dialog(u"");
    step([&] { click(dialog.selectCarrierButton); });
    step([&] {
        EXPECT_EQ(openWindow(), &dialog) << "no empty picker opens";
        EXPECT_EQ(u8(dialog.GetCarrierId()), "");
        typeEntry(dialog, u"490154203237518");
        click(dialog.saveButton);
    });
    // The answer is scripted in this later step so that the refusal box of the save does not use
    // it up.
    step([&] {
        hl::ScriptMessageBoxAnswer(IDNO);
        click(dialog.closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), "No Carrier: " + where + " | : Carrier ID is not set\n\n" + where + " | " + closeQuestion);
    EXPECT_EQ(count(u"RepairOrder"), 0);
}

// Close, Escape and the close box ask before they drop what was typed or chosen since the order was
// shown (a new one's defaults, a stored one as loaded): Yes saves (a refusal keeps every entry, and
// the next Close asks again), No drops it; with nothing changed they close at once.
TEST_F(RepairOrderDialogTest, CloseAsksBeforeItDropsWhatWasTyped) {
    // The one stored order is shared by the whole table of cases. Its note and the row count are
    // checked after each, which reveals a new order stored by mistake as well as an unwanted
    // change to this one.
    const kelString number = storeRepair(storedOrder());
    enum class Closing { Button, Escape, CloseBox };
    // change queues the clerk's steps before the Close.
    struct Case {
        const char* name;
        bool stored;
        std::function<void(App_RepairOrderDialog&)> change;
        // One answer for each box in order of appearance, counting the OK that dismisses a refusal
        // as well as the reply to the receipt question.
        std::vector<int> answers;
        Closing closing;
        // How many times the dialog is asked to close. It is 2 where the first attempt ends in a
        // refused save and leaves the dialog open.
        int closes;
        std::string boxes;
        const char* storedNote;
    };
    // Builds a change that types into one field, named by a pointer to member because the dialog
    // does not exist yet when the table is written.
    auto typed = [this](kelTextField App_RepairOrderDialog::*field, std::u16string text) {
        // The inner step runs after this function has returned, so field and text are copied into
        // it; d refers to the dialog itself, which lives until doModal() is done.
        return [this, field, text](App_RepairOrderDialog& d) { step([&d, field, text] { typeInto(d.*field, text); }); };
    };
    // Does nothing but can still be called, so the loop needs no test for an empty function.
    auto none = [](App_RepairOrderDialog&) {};
    const std::string refused =
        ": Carrier ID is not set\n\nPlease choose the phone's carrier with \"Select Carrier\".";
    // In the refused case the first Close is answered Yes, the save fails for the missing carrier
    // and OK dismisses that; the second Close asks again and No drops the IMEI. The case saved by
    // Yes has to stay last: it changes the shared order's note, and the rows before it expect "No
    // sound".
    const Case cases[] = {
        {"a new order left as it came", false, none, {}, Closing::Button, 1, "", "No sound"},
        {"a stored order left as it came", true, none, {}, Closing::Escape, 1, "", "No sound"},
        {"an IMEI typed, not saved", false, typed(&App_RepairOrderDialog::imeiField, u"490154203237518"), {IDNO},
         Closing::Button, 1, closeQuestion, "No sound"},
        {"the password alone", false, typed(&App_RepairOrderDialog::passwordField, u"2580"), {IDNO},
         Closing::CloseBox, 1, closeQuestion, "No sound"},
        {"a customer chosen", false, [this](App_RepairOrderDialog& d) { pickCarrierAndCustomer(d, false, true); },
         {IDNO}, Closing::Escape, 1, closeQuestion, "No sound"},
        {"Yes without a carrier: refused, asked again", false,
         typed(&App_RepairOrderDialog::imeiField, u"490154203237518"), {IDYES, IDOK, IDNO}, Closing::Button, 2,
         closeQuestion + " | " + refused + " | " + closeQuestion, "No sound"},
        {"a stored order's note, saved by Yes", true,
         [this](App_RepairOrderDialog& d) { step([&d] { typeInto(d.noteArea, u"Speaker replaced"); }); },
         {IDYES, IDNO}, Closing::Button, 1, closeQuestion + " | Confirm Printing: Would you like to print a receipt?",
         "Speaker replaced"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the boxes of the earlier cases would be counted in this one's list.
        hl::ClearMessageBoxRecords();
        App_RepairOrderDialog dialog(c.stored ? number : kelString());
        App_RepairOrderDialog* d = &dialog;
        // Queued before the closing steps, so the clerk's change is made first.
        c.change(dialog);
        for (int answer : c.answers) hl::ScriptMessageBoxAnswer(answer);
        for (int i = 0; i < c.closes; ++i)
            step([d, &c] {
                // The three ways out lead to the same question. Escape is tried by calling the
                // dialog's cancel handler directly, not by a key press.
                if (c.closing == Closing::Button)
                    click(d->closeButton);
                else if (c.closing == Closing::Escape)
                    d->cancelPressed();
                else
                    closeBox();
            });
        dialog.doModal(frame.get());
        EXPECT_EQ(boxes(), c.boxes);
        // No condition is needed while the table holds a single order; the count below confirms
        // that it does.
        EXPECT_EQ(u8(scalar(u"SELECT Description FROM RepairOrder")), c.storedNote);
        EXPECT_EQ(count(u"RepairOrder"), 1) << "nothing dropped was stored";
    }
}

// One of the three required entries is missing in each case, with the other two filled in, so the
// message can be traced to that entry. An IMEI of three spaces is refused like an empty one.
TEST_F(RepairOrderDialogTest, ASaveWithoutCarrierCustomerOrImeiIsRefusedAndTheDialogStaysOpen) {
    struct Case {
        bool carrier, customer;
        std::u16string imei;
        std::string box;
    };
    // The carrier's refusal says where it is chosen.
    const Case cases[] = {
        {false, true, u"490154203237518",
         ": Carrier ID is not set\n\nPlease choose the phone's carrier with \"Select Carrier\"."},
        {true, false, u"490154203237518", ": Customer ID is not set"},
        {true, true, u"", ": IMEI is not set"},
        {true, true, u"   ", ": IMEI is not set"}};
    for (const Case& c : cases) {
        hl::ClearMessageBoxRecords();
        App_RepairOrderDialog dialog(u"");
        // A pick that is switched off queues no steps, so the dialog reaches the save with that
        // key still unset.
        pickCarrierAndCustomer(dialog, c.carrier, c.customer);
        step([&] {
            typeEntry(dialog, c.imei);
            click(dialog.saveButton);
        });
        step([&] {
            EXPECT_EQ(openWindow(), &dialog) << "the entries stay for the clerk to mend";
            EXPECT_EQ(u8(dialog.telephoneField.getText()), "555-0199");
            // Closing drops them: asked first, and No.
            hl::ScriptMessageBoxAnswer(IDNO);
            click(dialog.closeButton);
        });
        dialog.doModal(frame.get());
        EXPECT_EQ(boxes(), c.box + " | " + closeQuestion);
        EXPECT_EQ(dialog.GetResult(), 0);
        // The saved flag agrees with the result: both are 0 after a refusal and both are 1 after a
        // save.
        EXPECT_EQ(dialog.GetSavedFlag(), 0);
    }
    EXPECT_EQ(count(u"RepairOrder"), 0);
}

// The mark decides three columns at once. Ticked with "In Progress" stores Y, "Returned To Owner"
// and 20250115; unticked with "Returned To Owner" chosen stores N, keeps the chosen status and
// leaves the date empty.
TEST_F(RepairOrderDialogTest, ASaveStoresTheEntryAndTheReturnedMarkDecidesTheStatus) {
    struct Case {
        int32_t ticked;
        const char16_t* chosenStatus;
        const char* storedFlag;
        const char* storedStatus;
        const char* storedReturnedDate;
    };
    // In the first row -1 and nullptr mean that neither control is touched, so it checks the
    // defaults of a new order: N, "Not Started" and no returned date.
    const Case cases[] = {{-1, nullptr, "N", "Not Started", ""},
                          {1, u"In Progress", "Y", "Returned To Owner", "20250115"},
                          {0, u"Returned To Owner", "N", "Returned To Owner", ""},
                          {0, u"Cannot Repair", "N", "Cannot Repair", ""}};
    for (const Case& c : cases) {
        App_RepairOrderDialog dialog(u"");
        // Answers the receipt question after the save; choosing the carrier and the customer shows
        // no message box that could take it first.
        hl::ScriptMessageBoxAnswer(IDNO);
        pickCarrierAndCustomer(dialog);
        step([&] {
            EXPECT_EQ(u8(dialog.carrierNameField.getText()), "Northwind Mobile");
            EXPECT_EQ(u8(dialog.customerNameField.getText()), "Ada Lovelace");
            EXPECT_EQ(dialog.printButton.isEnabled(), 0) << "nothing to print before the first save";
            EXPECT_EQ(dialog.returnedDateSelector.isEmpty(), 1) << "not handed back: no day";
            typeEntry(dialog, u"490154203237518");
            // Untouched (-1), a new order is one not yet started.
            if (c.chosenStatus != nullptr) dialog.statusList.selectValue(c.chosenStatus);
            // Setting the box to 0 and leaving it alone are kept apart, so the untouched default
            // is tested as well as an explicit clear.
            if (c.ticked >= 0) dialog.returnedBox.setChecked(c.ticked);
            click(dialog.saveButton);
        });
        dialog.doModal(frame.get());
        ASSERT_EQ(dialog.GetResult(), 1) << boxes();
        EXPECT_EQ(dialog.GetSavedFlag(), 1);
        const kelString key = dialog.GetKeluid();
        EXPECT_EQ(u8(stored(key, u"ReturnedToOwner")), c.storedFlag);
        EXPECT_EQ(u8(stored(key, u"RepairStatus")), c.storedStatus);
        EXPECT_EQ(u8(stored(key, u"CarrierID")), u8(phones.carrierKey));
        EXPECT_EQ(u8(stored(key, u"CustomerID")), u8(phones.customerKey));
        EXPECT_EQ(u8(stored(key, u"EmployeeID")), "0");
        EXPECT_EQ(u8(stored(key, u"IMEI")), "490154203237518");
        EXPECT_EQ(u8(stored(key, u"Telephone")), "555-0199");
        EXPECT_EQ(u8(stored(key, u"Description")), "Cracked screen");
        // 80 and 20 are exact as binary numbers, so they can be compared without a tolerance.
        EXPECT_EQ(stored(key, u"EstimatedRepairAmount").toDouble(), 80.0);
        EXPECT_EQ(stored(key, u"PaymentAmount").toDouble(), 20.0);
        EXPECT_EQ(u8(stored(key, u"EntryDate")), "20250115");
        EXPECT_EQ(u8(stored(key, u"ReturnedToOwnerDate")), c.storedReturnedDate) << "today only when ticked";
        EXPECT_EQ(u8(dialog.orderIdField.getText()), u8(stored(key, u"NativeID")));
    }
    EXPECT_EQ(jobCount(), 0u) << "the receipt question answered No";
}

// The unlock code: typed hidden, stored enciphered, never shown again; a save of the stored order
// (whose field stays empty) keeps it.
TEST_F(RepairOrderDialogTest, TheTelephonePasswordIsStoredEncipheredAndNeverShownAgain) {
    App_RepairOrderDialog dialog(u"");
    hl::ScriptMessageBoxAnswer(IDNO);
    pickCarrierAndCustomer(dialog);
    step([&] {
        EXPECT_EQ(dialog.passwordField.isPasswordMode(), 1);
        typeEntry(dialog, u"490154203237518", u"2580");
        click(dialog.saveButton);
    });
    dialog.doModal(frame.get());
    ASSERT_EQ(dialog.GetResult(), 1) << boxes();
    const kelString key = dialog.GetKeluid();
    const kelString column = stored(key, u"Password");
    // Being different from the typed code is not enough, as the column could still contain it. It
    // must also lack those digits as a run and be recognised as cipher text by the record layer.
    EXPECT_NE(u8(column), "2580");
    EXPECT_EQ(column.indexOf(u"2580", 0, true), -1);
    EXPECT_TRUE(RecordValue::IsCipherText(column));
    const kelString number = stored(key, u"NativeID");

    // Opened by its number, like any stored order. Only the note is changed, so the save goes
    // through with the password field empty and locked.
    App_RepairOrderDialog reopened(number);
    hl::ScriptMessageBoxAnswer(IDNO);
    step([&] {
        EXPECT_EQ(u8(reopened.passwordField.getText()), "") << "the stored password is never shown";
        EXPECT_EQ(reopened.passwordField.isEnabled(), 0);
        typeInto(reopened.noteArea, u"Waiting for parts");
        click(reopened.saveButton);
    });
    reopened.doModal(frame.get());
    ASSERT_EQ(reopened.GetResult(), 1) << boxes();
    // Read through the record instead of plain SQL, since the record gives the password back
    // deciphered, while the column holds the cipher text.
    RepairOrder order;
    ASSERT_EQ(order.FindByKeluid(key), 1);
    EXPECT_EQ(u8(order.Password), "2580") << "the empty field keeps it";
    // The mask has eight signs for a password of four, so it does not give away the length.
    EXPECT_EQ(u8(order.MaskedPassword()), "********");
    EXPECT_EQ(count(u"RepairOrder"), 1);
}

// A real returned date is shown and kept, while an empty one and 19000101 both appear blank. After
// the save those two read back as empty, so opening and saving an order does not invent a day for
// it.
TEST_F(RepairOrderDialogTest, AStoredOrderOpensLockedWithTwoDecimalsAndAMissingReturnedDateBlank) {
    struct Case {
        const char16_t* returnedDate;
        int32_t blank;
    };
    for (const Case& c : {Case{u"20250110", 0}, Case{u"", 1}, Case{u"19000101", 1}}) {
        // Each pass stores another order, so the rows add up and the check after the save finds
        // its order by number.
        const kelString number = storeRepair(storedOrder(c.returnedDate));
        // The order is stored without an employee, so this key can reach the row only through the
        // dialog's save.
        getApplication().userKey = u"EMPLOYEE-7";
        App_RepairOrderDialog dialog(number);
        hl::ScriptMessageBoxAnswer(IDNO);
        step([&] {
            EXPECT_EQ(u8(dialog.orderIdField.getText()), u8(number));
            EXPECT_EQ(u8(dialog.carrierNameField.getText()), "Northwind Mobile");
            EXPECT_EQ(u8(dialog.customerNameField.getText()), "Ada Lovelace");
            EXPECT_EQ(u8(dialog.imeiField.getText()), "490154203237518");
            EXPECT_EQ(u8(dialog.estimatedField.getText()), "80.00");
            EXPECT_EQ(u8(dialog.depositField.getText()), "20.00");
            EXPECT_EQ(u8(dialog.statusList.getSelectedValue()), "In Progress");
            EXPECT_EQ(u8(dialog.entryDateSelector.getDateText()), "20250102");
            // Today would be the harmful default here: the save would then record a day on which
            // the phone was not handed back.
            EXPECT_EQ(dialog.returnedDateSelector.isEmpty(), c.blank) << "never today for a missing date";
            expectLockedAsStored(dialog);
            typeInto(dialog.noteArea, u"Speaker replaced");
            dialog.statusList.selectValue(u"Repaired");
            click(dialog.saveButton);
        });
        dialog.doModal(frame.get());
        ASSERT_EQ(dialog.GetResult(), 1) << boxes();
        RepairOrder order;
        ASSERT_EQ(order.FindByNativeID(number), 1);
        EXPECT_EQ(u8(order.Description), "Speaker replaced");
        EXPECT_EQ(u8(order.RepairStatus), "Repaired");
        EXPECT_EQ(u8(order.EmployeeID), "EMPLOYEE-7") << "the one who saved it last";
        EXPECT_EQ(u8(order.IMEI), "490154203237518");
        // The password field was empty and locked during this save, so the stored password has to
        // survive it.
        EXPECT_EQ(u8(order.Password), "2580");
        EXPECT_EQ(u8(order.ReturnedToOwnerDate), c.blank ? "" : "20250110") << "a blank date stays blank";
    }
}

// An empty number and an unknown one each bring a message and leave the new entry open. The stored
// number then loads carrier, customer and IMEI and locks the dialog as if it had been opened with
// that order.
TEST_F(RepairOrderDialogTest, FindRepairOrderLoadsAStoredOrderLockedAlsoInADialogForANewOne) {
    const kelString number = storeRepair(storedOrder());
    App_RepairOrderDialog dialog(u"");
    step([&] {
        EXPECT_EQ(dialog.imeiField.isEnabled(), 1);
        click(dialog.findButton);
    });
    step([&] {
        // This counts on the single stored order having a different number.
        typeInto(dialog.orderIdField, u"999");
        click(dialog.findButton);
    });
    step([&] {
        EXPECT_EQ(u8(dialog.imeiField.getText()), "") << "a number that no order has changes nothing";
        EXPECT_EQ(dialog.imeiField.isEnabled(), 1);
        typeInto(dialog.orderIdField, str(number));
        click(dialog.findButton);
    });
    step([&] {
        EXPECT_EQ(u8(dialog.imeiField.getText()), "490154203237518");
        EXPECT_EQ(u8(dialog.GetCarrierId()), u8(phones.carrierKey));
        EXPECT_EQ(u8(dialog.GetCustomerId()), u8(phones.customerKey));
        expectLockedAsStored(dialog);
        // Nothing was changed since the order was loaded, so Close asks no question and the result
        // stays 0.
        click(dialog.closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), ": Please enter the repair order id and press Find again | Order not found: Not found!");
    EXPECT_EQ(dialog.GetResult(), 0);
}

// "Print" prints the order whose number stands in the field, found or typed.
TEST_F(RepairOrderDialogTest, PrintPrintsTheReceiptOfTheNumberInTheField) {
    // The second order differs from the first in its IMEI alone, which is how the printout tells
    // the two apart.
    RepairOrder other = storedOrder();
    other.IMEI = u"356938035643809";
    const kelString first = storeRepair(storedOrder());
    const kelString second = storeRepair(other);
    // One answer is enough, because the second click on "Print" finds an empty number and stops at
    // a message before printing.
    compat::ScriptPrintDialogAnswer(u"PDF");
    App_RepairOrderDialog dialog(first);
    step([&] {
        // The dialog still shows the first order while the field names the second, and the receipt
        // has to follow the field.
        typeInto(dialog.orderIdField, str(second));
        click(dialog.printButton);
    });
    step([&] {
        typeInto(dialog.orderIdField, u"");
        click(dialog.printButton);
    });
    // Changing the order number does not count as an unsaved change, so this Close asks nothing
    // and the list of boxes holds just the message about the empty number.
    step([&] { click(dialog.closeButton); });
    dialog.doModal(frame.get());
    ASSERT_EQ(jobCount(), 1u) << boxes();
    const std::string text = lastPrintout();
    EXPECT_NE(text.find("Repair Order Receipt"), std::string::npos) << text;
    EXPECT_EQ(lineStarting(text, "IMEI:"), "IMEI: 356938035643809 Mobile Number: 555-0199");
    EXPECT_EQ(lineStarting(text, "Carrier:"), "Carrier: Northwind Mobile Customer: Ada Lovelace");
    EXPECT_EQ(text.find("2580"), std::string::npos) << "the receipt leaves the password out";
    EXPECT_EQ(boxes(), ": No record is currently selected");
}

TEST_F(RepairOrderDialogTest, TheReceiptAfterASaveIsTheSavedOrders) {
    App_RepairOrderDialog dialog(u"");
    // The receipt question takes this Yes and the print dialog takes the answer below; both are
    // set before the steps run.
    hl::ScriptMessageBoxAnswer(IDYES);
    compat::ScriptPrintDialogAnswer(u"PDF");
    pickCarrierAndCustomer(dialog);
    step([&] {
        typeEntry(dialog, u"490154203237518", u"2580");
        click(dialog.saveButton);
    });
    dialog.doModal(frame.get());
    ASSERT_EQ(jobCount(), 1u) << boxes();
    const std::string text = lastPrintout();
    // Nothing but this save has stored an order, so the typed IMEI on the receipt shows that it
    // was printed from the new record.
    EXPECT_EQ(lineStarting(text, "IMEI:"), "IMEI: 490154203237518 Mobile Number: 555-0199");
    EXPECT_EQ(lineStarting(text, "Repair Status:"), "Repair Status: Not Started");
    EXPECT_EQ(boxes(), "Confirm Printing: Would you like to print a receipt?");
}

// Removed meanwhile (another station): the save must say so and write nothing, the entries kept.
TEST_F(RepairOrderDialogTest, ASaveOfAnOrderRemovedMeanwhileSaysSoAndWritesNothing) {
    const kelString number = storeRepair(storedOrder());
    App_RepairOrderDialog dialog(number);
    step([&] {
        // Deleting the row inside a step makes it vanish after the dialog has loaded it. The
        // result 1 confirms that the order was there to remove.
        ASSERT_EQ(db().Execute(kelString(u"DELETE FROM RepairOrder")), 1);
        typeInto(dialog.noteArea, u"Speaker replaced");
        click(dialog.saveButton);
    });
    step([&] {
        EXPECT_EQ(openWindow(), &dialog);
        // Unlike an order changed elsewhere, a removed one has no stored version to show again, so
        // the typed note stays on screen.
        EXPECT_EQ(u8(dialog.noteArea.getText()), "Speaker replaced");
        // Given after the error box has gone, so that the No reaches the question asked by Close.
        hl::ScriptMessageBoxAnswer(IDNO);
        click(dialog.closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), ": Error retrieving record from the database | " + closeQuestion);
    EXPECT_EQ(dialog.GetResult(), 0);
    // The failed save must not bring the order back as a new row.
    EXPECT_EQ(count(u"RepairOrder"), 0);
}
