// The gift certificate dialog on the real window layer over a real database: issuing (the render
// value following the purchase value, the stored expiry), finding with the balance that gift-card
// payments leave, deleting only what is unspent, refusing to change a stored certificate, and the
// printout on the "PDF" printer.
#include "PaymentScreenTest.h"

#include "app/sale/payments/App_GiftCertificate.h"
#include "app/sale/payments/GiftCertificateBalance.h"
#include "app/sale/payments/App_GiftCertificate.h"
#include "app/sale/payments/GiftCertificateBalance.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "compat/FakeCupsServer.h"
#include "compat/PdfText.h"
#include "compat/win32/Print.h"
#include "compat/win32/Window.h"

using namespace paymenttest;

namespace {

// Runs the gift certificate dialog as a clerk would and then compares three things: the fields on
// screen, the stored row and the printed text. Steps are queued first, by issue() or then(), and
// run() opens the dialog that plays them. Answers to message boxes and to the print dialog are
// scripted ahead of the click that raises them. The customer and clerk rows made in prepare()
// supply the names and keys expected later.
class GiftCertificates : public PaymentScreenTest {
protected:
    void prepare() override {
        PaymentScreenTest::prepare();
        // A failed ASSERT in the base only leaves the base's function, so without this check the
        // inserts would go on against a fixture that is not ready.
        if (HasFatalFailure()) return;
        // Balances depend on an active payment method of type GiftCard; the last test shows the
        // lookup failing without one.
        addMethod(u"Gift Certificate", u"GiftCard");
        ann = insertRow(u"Customer", {{u"Name", u"Ann Lee"}, {u"FirstName", u"Ann"}, {u"LastName", u"Lee"}});
        clerk = insertRow(u"Employee", {{u"FirstName", u"Carl"}, {u"LastName", u"Day"}});
        // Set before any dialog is made, since the preview's issuer and the stored
        // IssuedByEmployeeID come from this key.
        getApplication().userKey = clerk;
    }

    static App_GiftCertificate* dialog() { return open<App_GiftCertificate>(); }
    // Picks Ann with "Select Customer", types the name and the purchase value.
    void issue(const std::u16string& purchase) {
        then([&] { click(dialog()->selectCustomerButton); });
        // The click above opens the search as a second modal dialog, so this step runs over it and
        // closes it with Ann chosen.
        then([&] { open<CustomerSearchDialog>()->CloseWithSelection(1, ann, u"Ann Lee"); });
        // The value is copied because issue() returns before the step runs, and a reference to its
        // parameter might no longer be valid.
        then([&, purchase] {
            typeInto(dialog()->issuedToField, u"Bob Ray");
            typeInto(dialog()->purchaseValueField, purchase);
        });
    }
    int32_t run() {
        App_GiftCertificate certificate{kelString(), kelString()};
        certificate.doModal(frame.get());
        // Drops whatever steps are left, so that a test calling run() again starts with an empty
        // script.
        steps.clear();
        return certificate.result;
    }
    // There is no WHERE clause, so the answer is only clear while the table holds a single
    // certificate; tests delete the others first.
    kelString column(const char16_t* name) {
        return scalar(SqlStatement(kelString(u"SELECT ") + name + u" FROM GiftCertificate"));
    }
    // Records a payment with the certificate's number as its reference. Such payments are what
    // lowers the balance; the certificate's own row is not touched.
    void spend(const kelString& number, double amount) {
        OrderPayment payment;
        payment.PaymentType = u"GiftCard";
        payment.PaymentReferenceNo = number;
        payment.PaymentAmount = amount;
        payment.OrderID = u"ORDER-1";
        kelString error;
        ASSERT_EQ(payment.Save(error), 1) << u8(error);
    }

    kelString ann, clerk;
};

} // namespace

// Copying goes one way: typing 25 as the purchase value fills the render value, but a later 0
// there leaves the purchase at 25.
TEST_F(GiftCertificates, TheRenderValueFollowsThePurchaseValueAndAZeroValueStoresThePurchase) {
    issue(u"25");
    then([&] {
        App_GiftCertificate* d = dialog();
        EXPECT_EQ(u8(d->renderValueField.getText()), "25");
        EXPECT_EQ(u8(d->preview.amountText()), "$25.00");
        EXPECT_EQ(u8(d->preview.getIssuer()), "Carl Day") << "the logged-in employee";
        EXPECT_EQ(u8(d->preview.getCustomer()), "Ann Lee");
        typeInto(d->renderValueField, u"0");
    });
    then([&] {
        EXPECT_EQ(u8(dialog()->purchaseValueField.getText()), "25") << "the render value leaves it alone";
        // Must be scripted before the click, because saving raises the print question at once.
        hl::ScriptMessageBoxAnswer(IDNO); // no printout
        click(dialog()->saveButton);
    });
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(column(u"PurchaseValue").toDouble(), 25);
    // The field held 0 when saved, so this 25 was taken from the purchase value.
    EXPECT_EQ(column(u"Value").toDouble(), 25);
    EXPECT_EQ(u8(column(u"ExpirationDate")), "20991231") << "the field left at 12/31/2099";
    EXPECT_EQ(u8(column(u"IssuedDate")), "20250115");
    EXPECT_EQ(u8(column(u"IssuedByEmployeeID")), u8(clerk));
    EXPECT_EQ(u8(column(u"CustomerID")), u8(ann));
    EXPECT_EQ(boxes(), "Confirm Printing: Would you like to print a copy of the certificate?");
    EXPECT_TRUE(compat::PrintJobRecords().empty());
}

TEST_F(GiftCertificates, AnExpiryTypedShortStoresTheLastDayOf2099AndATypedOneItsDate) {
    struct Case {
        std::u16string typed;
        // The four digits 0630 have no year and fall back to 20991231, while 06302027 is month,
        // day and year and becomes 20270630.
        const char* stored;
    } cases[] = {{u"0630", "20991231"}, {u"06302027", "20270630"}};
    for (const Case& c : cases) {
        // Leaves one row per round, so that column() reads the certificate just issued.
        ASSERT_EQ(db->Execute(kelString(u"DELETE FROM GiftCertificate")), 1);
        issue(u"10");
        then([&] {
            dialog()->expirationField.setText(kelString()); // the clerk erased the date first
            typeInto(dialog()->expirationField, c.typed);
            hl::ScriptMessageBoxAnswer(IDNO);
            click(dialog()->saveButton);
        });
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(u8(column(u"ExpirationDate")), c.stored);
    }
    EXPECT_EQ(u8(App_GiftCertificate::ToStoredDate(u"12312099")), "20991231");
}

TEST_F(GiftCertificates, AFoundCertificateShowsWhatIsLeftAndOnlyAnUnspentOneCanGo) {
    // Both start at 50; this one gets its own expiry to check how a stored date is shown, and is
    // then partly spent.
    const kelString spent = addCertificate(50, u"20270305");
    const kelString unspent = addCertificate(50);
    spend(spent, 20);
    spend(spent, 10);
    then([&] {
        typeInto(dialog()->numberField, std::u16string(spent.view()));
        click(dialog()->findButton);
    });
    then([&] {
        App_GiftCertificate* d = dialog();
        // 50 less the payments of 20 and 10. The render value below stays at 50.00, as only the
        // balance follows the payments.
        EXPECT_EQ(u8(d->balanceField.getText()), "20.00");
        // One payment is enough to block deletion, while printing stays possible.
        EXPECT_EQ(d->deleteButton.isEnabled(), 0);
        EXPECT_EQ(d->printButton.isEnabled(), 1);
        EXPECT_EQ(u8(d->expirationField.getText()), "03052027") << "month, day and year";
        EXPECT_EQ(u8(d->renderValueField.getText()), "50.00");
        // Tries to save the certificate on show, which must be refused with a box and leave the
        // dialog open for the next search.
        click(d->saveButton);
    });
    then([&] {
        EXPECT_EQ(boxes(), ": You may not update existing gift certificates");
        typeInto(dialog()->numberField, std::u16string(unspent.view()));
        click(dialog()->findButton);
    });
    then([&] {
        App_GiftCertificate* d = dialog();
        EXPECT_EQ(u8(d->balanceField.getText()), "50.00");
        ASSERT_EQ(d->deleteButton.isEnabled(), 1);
        click(d->deleteButton); // Yes, the default answer
    });
    then([&] {
        App_GiftCertificate* d = dialog();
        // Deleting empties the form and disables both buttons, as nothing is on show any more.
        EXPECT_EQ(u8(d->numberField.getText()), "");
        EXPECT_EQ(u8(d->issuedToField.getText()), "");
        EXPECT_EQ(d->deleteButton.isEnabled(), 0);
        EXPECT_EQ(d->printButton.isEnabled(), 0);
        typeInto(d->numberField, u"4711");
        click(d->findButton);
    });
    then([&] { click(dialog()->closeButton); });
    // Finding and deleting do not count as a result; 1 is returned in the tests that issue a
    // certificate.
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(scalar(SqlStatement(u"SELECT COUNT(*) FROM GiftCertificate")).toLong(), 1);
    // Searched for and not compared whole, because boxes() also holds the earlier refusal and the
    // delete question.
    EXPECT_NE(boxes().find("Gift certificate not found: Not found!"), std::string::npos) << boxes();
    // The row left is the partly spent one, so this also shows that payments do not reduce the
    // stored value.
    EXPECT_EQ(column(u"Value").toDouble(), 50) << "the found certificate was not rewritten";
}

TEST_F(GiftCertificates, ACertificateIssuedAfterADeleteIsDatedTodayByTheLoggedInEmployee) {
    const kelString number = addCertificate(30);
    // Gives the old row a date and an employee unlike today's, so that anything carried over into
    // the next certificate would show.
    ASSERT_EQ(db->Execute(kelString(u"UPDATE GiftCertificate SET IssuedDate = '20200101', IssuedByEmployeeID = 'E-9'")),
              1);
    then([&] {
        typeInto(dialog()->numberField, std::u16string(number.view()));
        click(dialog()->findButton);
    });
    then([&] { click(dialog()->deleteButton); });
    // Queued into the same dialog, which still has the deleted certificate's past behind it; a
    // newly opened one would not test this.
    issue(u"15");
    then([&] {
        compat::ScriptPrintDialogAnswer(u"PDF");
        click(dialog()->saveButton); // Yes to the printout
    });
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(u8(column(u"IssuedDate")), "20250115");
    EXPECT_EQ(u8(column(u"IssuedByEmployeeID")), u8(clerk));
    // Checked with ASSERT because the next line reads the first job.
    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    const std::string text = corvanta::test::pdfText(compat::PrintJobRecords()[0].pdfPath);
    EXPECT_NE(text.find("ISSUED BY: Carl Day"), std::string::npos) << text;
    EXPECT_NE(text.find("PURCHASED FOR: Bob Ray"), std::string::npos) << text;
}

TEST_F(GiftCertificates, APrintoutNamesTheCertificatesOwnIssuerAndReachesThePdfPrinter) {
    const kelString number = addCertificate(40);
    // E-9 matches no employee, so the printout has to fall back on the key itself.
    ASSERT_EQ(db->Execute(kelString(u"UPDATE GiftCertificate SET IssuedByEmployeeID = 'E-9'")), 1);
    compat::ScriptPrintDialogAnswer(u"PDF");
    // This click comes before any certificate is found and must do nothing; the single job counted
    // below confirms it.
    then([&] { click(dialog()->printButton); }); // disabled: nothing on show
    then([&] {
        typeInto(dialog()->numberField, std::u16string(number.view()));
        click(dialog()->findButton);
    });
    then([&] {
        // Preview and printout differ on purpose: the preview shows Carl Day, while the printed
        // page below names the stored issuer E-9.
        EXPECT_EQ(u8(dialog()->preview.getIssuer()), "Carl Day") << "the preview names who is logged in";
        click(dialog()->printButton);
    });
    then([&] { click(dialog()->closeButton); });
    run();
    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    const auto& job = compat::PrintJobRecords()[0];
    EXPECT_EQ(job.printer, u"PDF");
    const std::string text = corvanta::test::pdfText(job.pdfPath);
    EXPECT_NE(text.find("ISSUED BY: E-9"), std::string::npos) << "no employee has the stored key\n" << text;
    EXPECT_NE(text.find("PURCHASED BY: C-1"), std::string::npos) << text;
    EXPECT_NE(text.find("CERTIFICATE No.: " + u8(number)), std::string::npos) << text;
    EXPECT_NE(text.find("$40.00"), std::string::npos) << text;
    // The stored expiry is printed with slashes, month first.
    EXPECT_NE(text.find("EXPIRATION DATE: 12/31/2099"), std::string::npos) << text;
}

TEST_F(GiftCertificates, WithoutAnActiveGiftCardMethodNoBalanceIsKnown) {
    const kelString number = addCertificate(40);
    // Starts at 1 so that the 0 expected at the end must have been written by the failing call.
    double balance = 1;
    EXPECT_EQ(GetGiftCertificateBalance(number, balance), 1);
    // Switches off every payment method, leaving the certificate itself in place. The lookup then
    // returns 0, which means unknown and not a spent certificate.
    ASSERT_EQ(db->Execute(kelString(u"UPDATE PaymentMethod SET isactive = 'N'")), 1);
    EXPECT_EQ(GetGiftCertificateBalance(number, balance), 0);
    EXPECT_EQ(balance, 0);
}
