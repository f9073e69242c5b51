// The airtime payment entry over a real AirtimePayment table in the cell-phone edition: the amount's
// lower bound, a payment taken without the carrier's confirmation and confirmed later on its stored
// form (locked but for note and confirmation), a confirmation saved at another station meanwhile not
// wiped, "Find Payment", and the receipt with the confirmation.
#include "RepairScreenTest.h"

#include "app/gas_repair/App_AirtimePaymentDialog.h"
#include "records/RecordClaim.h"

using namespace repairtest;
using masterdata::u8;

namespace {

// Fixture for the airtime payment dialog. Tests queue their steps first and then call doModal,
// which runs them while the dialog is open; afterwards they compare the boxes, the dialog's result
// and the stored row. A payment comes either from takePayment, through the screen, or from
// storedPayment, straight through the record.
class AirtimePaymentDialogTest : public RepairScreenTest {
protected:
    // The base prepares first, then the shop adds the carrier and the customer that the choosers
    // offer and whose keys storedPayment uses.
    void prepare() override {
        RepairScreenTest::prepare();
        phones.prepare();
    }
    // The column name is joined into the statement because SQL cannot bind a name as a parameter;
    // the key is bound.
    kelString stored(const kelString& keluid, const char16_t* column) {
        return scalar(kelString(u"SELECT ") + column + u" FROM AirtimePayment WHERE keluid = ?",
                      {SqlParameter::fromText(keluid)});
    }
    // The steps of a new payment as a clerk takes it, up to and with "Save".
    void takePayment(App_AirtimePaymentDialog& dialog, const std::u16string& amount,
                     const std::u16string& confirmation = u"") {
        // The steps run only later, inside doModal, when this method has returned. They therefore
        // hold a pointer to the dialog and their own copies of the texts: a reference to an
        // argument such as u"20" would by then point to a destroyed temporary.
        App_AirtimePaymentDialog* d = &dialog;
        // The click opens a chooser and the step after it answers that chooser, so each pair has
        // to stay together and in this order.
        step([d] { click(d->selectCarrierButton); });
        step([] { CellularShop::chooseCarrier(); });
        step([d] { click(d->selectCustomerButton); });
        step([] { CellularShop::chooseCustomer(); });
        step([d, amount, confirmation] {
            App_AirtimePaymentDialog& dialog = *d;
            EXPECT_EQ(u8(dialog.carrierNameField.getText()), "Northwind Mobile");
            EXPECT_EQ(u8(dialog.customerNameField.getText()), "Ada Lovelace");
            // There is nothing to print before the payment is stored; a stored one opens with this
            // button enabled.
            EXPECT_EQ(dialog.printButton.isEnabled(), 0);
            typeInto(dialog.imeiField, u"490154203237518");
            typeInto(dialog.telephoneField, u"555-0199");
            typeInto(dialog.amountField, amount);
            typeInto(dialog.noteArea, u"Monthly plan");
            // Without a confirmation the field is left untouched, and the payment is stored with
            // an empty ReferenceNumber.
            if (!confirmation.empty()) typeInto(dialog.confirmationField, confirmation);
            click(dialog.saveButton);
        });
    }
    // Saves a payment without confirmation or employee directly through the record. Its date,
    // 20250102, differs from the 20250115 that a payment taken on the screen gets, so a later save
    // that put in a new date would be noticed.
    AirtimePayment storedPayment() {
        AirtimePayment payment;
        payment.CarrierID = phones.carrierKey;
        payment.CustomerID = phones.customerKey;
        payment.IMEI = u"490154203237518";
        payment.Telephone = u"555-0199";
        payment.Description = u"Monthly plan";
        payment.EntryDate = u"20250102";
        payment.PaymentAmount = 25;
        kelString error;
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(payment.Save(error), 1) << u8(error);
        return payment;
    }

    CellularShop phones;
};

} // namespace

TEST_F(AirtimePaymentDialogTest, AnAmountBelowOneIsRefusedAndOneIsTaken) {
    // The result is compared with both GetResult and GetSavedFlag: 0 for a refused amount, 1 for a
    // stored one.
    struct Case {
        std::u16string amount;
        std::string box;
        int32_t result;
    };
    // A Close after the refusal would drop the entries: asked first, and No.
    const std::string dropped = " | Confirm Save?: Save changes to the current airtime payment?";
    // The amounts lie on both sides of the limit, 0.99 just below it and 1.00 on it, and an empty
    // field counts as invalid too. A box text that begins with ": " belongs to a box without a
    // title.
    const Case cases[] = {{u"0.99", ": Invalid payment amount" + dropped, 0},
                          {u"", ": Invalid payment amount" + dropped, 0},
                          {u"1.00", "Confirm Printing: Would you like to print a receipt?", 1}};
    for (const Case& c : cases) {
        hl::ClearMessageBoxRecords();
        App_AirtimePaymentDialog dialog(u"");
        // For the accepted amount this No answers the offer of a receipt. For a refused one the No
        // is set only in the extra step, after the refusal, so that it goes to the question asked
        // by Close.
        if (c.result == 1) hl::ScriptMessageBoxAnswer(IDNO);
        takePayment(dialog, c.amount);
        if (c.result == 0)
            step([&] {
                EXPECT_EQ(openWindow(), &dialog) << "the entries stay for the clerk to mend";
                EXPECT_EQ(u8(dialog.imeiField.getText()), "490154203237518");
                hl::ScriptMessageBoxAnswer(IDNO);
                click(dialog.closeButton);
            });
        dialog.doModal(frame.get());
        EXPECT_EQ(boxes(), c.box);
        EXPECT_EQ(dialog.GetResult(), c.result);
        EXPECT_EQ(dialog.GetSavedFlag(), c.result);
    }
    // Three payments were tried and one row exists, so the refused ones left nothing behind.
    ASSERT_EQ(count(u"AirtimePayment"), 1);
    const kelString key = scalar(u"SELECT keluid FROM AirtimePayment");
    EXPECT_EQ(stored(key, u"PaymentAmount").toDouble(), 1.0);
    EXPECT_EQ(u8(stored(key, u"CarrierID")), u8(phones.carrierKey));
    EXPECT_EQ(u8(stored(key, u"CustomerID")), u8(phones.customerKey));
    // No user key is set in this test, and the payment is stored with employee 0; the next test
    // sets one and finds it in the row.
    EXPECT_EQ(u8(stored(key, u"EmployeeID")), "0");
    EXPECT_EQ(u8(stored(key, u"IMEI")), "490154203237518");
    EXPECT_EQ(u8(stored(key, u"Telephone")), "555-0199");
    EXPECT_EQ(u8(stored(key, u"Description")), "Monthly plan");
    EXPECT_EQ(u8(stored(key, u"ReferenceNumber")), "") << "requires processing";
    // No date was typed: the dialog supplied it.
    EXPECT_EQ(u8(stored(key, u"EntryDate")), "20250115");
}

// Processing with the carrier: the stored payment is reopened, its confirmation typed and saved; what
// it was taken with stays locked, and the save is stamped with the clerk who confirmed it.
TEST_F(AirtimePaymentDialogTest, AStoredPaymentOpensLockedButForNoteAndConfirmation) {
    const AirtimePayment payment = storedPayment();
    // The key has to be set before "Save" is clicked, since the save takes the employee from it.
    getApplication().userKey = u"EMPLOYEE-7";
    // The dialog is opened by the payment's NativeID, the number shown in its id field, while the
    // stored row is read by keluid. An empty id opens a new payment instead.
    App_AirtimePaymentDialog dialog(payment.NativeID);
    hl::ScriptMessageBoxAnswer(IDNO);
    step([&] {
        EXPECT_EQ(u8(dialog.paymentIdField.getText()), u8(payment.NativeID));
        EXPECT_EQ(u8(dialog.carrierNameField.getText()), "Northwind Mobile");
        EXPECT_EQ(u8(dialog.customerNameField.getText()), "Ada Lovelace");
        EXPECT_EQ(u8(dialog.amountField.getText()), "25.00");
        EXPECT_EQ(u8(dialog.paymentDateSelector.getDateText()), "20250102");
        // The list names its element type because the fields are of different classes, from which
        // a loop over a bare list could not deduce one.
        for (kelComponent* locked : std::initializer_list<kelComponent*>{
                 &dialog.imeiField, &dialog.telephoneField, &dialog.paymentDateSelector, &dialog.amountField,
                 &dialog.selectCarrierButton, &dialog.selectCustomerButton, &dialog.carrierNameField,
                 &dialog.customerNameField})
            EXPECT_EQ(locked->isEnabled(), 0);
        for (kelComponent* open : std::initializer_list<kelComponent*>{&dialog.noteArea, &dialog.confirmationField,
                                                                       &dialog.printButton, &dialog.saveButton})
            EXPECT_EQ(open->isEnabled(), 1);
        typeInto(dialog.confirmationField, u"NW-778812");
        click(dialog.saveButton);
    });
    dialog.doModal(frame.get());
    ASSERT_EQ(dialog.GetResult(), 1) << boxes();
    // Still one row: confirming updates the payment and adds no second one.
    EXPECT_EQ(count(u"AirtimePayment"), 1);
    EXPECT_EQ(u8(stored(payment.keluid, u"ReferenceNumber")), "NW-778812");
    EXPECT_EQ(u8(stored(payment.keluid, u"EmployeeID")), "EMPLOYEE-7");
    EXPECT_EQ(stored(payment.keluid, u"PaymentAmount").toDouble(), 25.0);
    EXPECT_EQ(u8(stored(payment.keluid, u"EntryDate")), "20250102");
}

// Two clerks confirm the same payment: the one who saves second is told, keeps what was typed, and is
// shown the stored confirmation once the offer is taken (its default answer).
TEST_F(AirtimePaymentDialogTest, AConfirmationSavedElsewhereMeanwhileIsNotWipedAndIsShownAgain) {
    const AirtimePayment payment = storedPayment();
    App_AirtimePaymentDialog dialog(payment.NativeID);
    step([&] {
        // The other station's save happens while this dialog is already open with the payment as
        // it was before. Its own save then meets a row that has changed since.
        AirtimePayment other;
        ASSERT_EQ(other.FindByNativeID(payment.NativeID), 1);
        other.ReferenceNumber = u"NW-778812";
        kelString error;
        ASSERT_EQ(other.Save(error), 1) << u8(error);
        typeInto(dialog.noteArea, u"Paid twice?");
        click(dialog.saveButton);
    });
    step([&] {
        EXPECT_EQ(openWindow(), &dialog);
        // The reload brought the other clerk's confirmation and put the stored note back in place
        // of "Paid twice?".
        EXPECT_EQ(u8(dialog.confirmationField.getText()), "NW-778812");
        EXPECT_EQ(u8(dialog.noteArea.getText()), "Monthly plan");
        click(dialog.closeButton);
    });
    dialog.doModal(frame.get());
    // This is the only box, so Close asked nothing afterwards: once reloaded, the screen holds no
    // unsaved changes.
    EXPECT_EQ(boxes(), ": " + u8(kelString(changedElsewhereText)) +
                           ".\n\nLoad the stored entry again? The changes made on this screen will then be lost.");
    EXPECT_EQ(dialog.GetResult(), 0);
    EXPECT_EQ(u8(stored(payment.keluid, u"ReferenceNumber")), "NW-778812");
    EXPECT_EQ(u8(stored(payment.keluid, u"Description")), "Monthly plan");
}

TEST_F(AirtimePaymentDialogTest, FindPaymentLoadsAStoredPaymentLocked) {
    const AirtimePayment payment = storedPayment();
    App_AirtimePaymentDialog dialog(u"");
    // Without an id the button only asks for one. The lookup takes place at the next press, with
    // the id typed into the field.
    step([&] { click(dialog.findButton); });
    step([&] {
        typeInto(dialog.paymentIdField, u"999");
        click(dialog.findButton);
    });
    // A search that finds nothing leaves the dialog as it was, an empty new payment whose amount
    // can still be typed.
    step([&] {
        EXPECT_EQ(u8(dialog.imeiField.getText()), "");
        EXPECT_EQ(dialog.amountField.isEnabled(), 1);
        typeInto(dialog.paymentIdField, str(payment.NativeID));
        click(dialog.findButton);
    });
    step([&] {
        EXPECT_EQ(u8(dialog.imeiField.getText()), "490154203237518");
        EXPECT_EQ(dialog.amountField.isEnabled(), 0) << "the found payment keeps what it was taken with";
        EXPECT_EQ(dialog.imeiField.isEnabled(), 0);
        EXPECT_EQ(dialog.confirmationField.isEnabled(), 1);
        EXPECT_EQ(dialog.printButton.isEnabled(), 1);
        click(dialog.closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(boxes(), ": Please enter the payment id and press Find again | Payment not found: Not found!");
    // Finding and closing is not a save, so the result stays 0.
    EXPECT_EQ(dialog.GetResult(), 0);
}

TEST_F(AirtimePaymentDialogTest, TheReceiptAfterASavePrintsTheAmountAndTheCarriersConfirmation) {
    App_AirtimePaymentDialog dialog(u"");
    // Both answers are set before doModal, because the offer of a receipt and the print dialog
    // come up while "Save" is still being handled.
    hl::ScriptMessageBoxAnswer(IDYES);
    compat::ScriptPrintDialogAnswer(u"PDF");
    takePayment(dialog, u"20", u"NW-778812");
    dialog.doModal(frame.get());
    // The count is asserted first, as there would be no printout to read without a job.
    ASSERT_EQ(jobCount(), 1u) << boxes();
    const std::string text = lastPrintout();
    EXPECT_NE(text.find("Airtime Payment Receipt"), std::string::npos) << text;
    // The amount was typed as "20" and is printed with two decimals. Amount and confirmation share
    // one printed line, so the comparison covers both.
    EXPECT_EQ(lineStarting(text, "Payment Amount:"), "Payment Amount: 20.00 Carrier Confimation: NW-778812");
    EXPECT_EQ(lineStarting(text, "IMEI:"), "IMEI: 490154203237518 Mobile Number: 555-0199");
}
