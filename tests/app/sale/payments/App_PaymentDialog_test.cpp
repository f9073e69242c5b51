// The payment dialog on the real window layer, with the test HTTPS server as the card gateway: the
// amount and type checks, the balance line, the relabelled reference field, gift certificates with
// their balance (stored and unsaved payments), expiry and cent of tolerance, card charges that go
// out with two decimals and the month-year expiry of a swipe, declines that keep the dialog open,
// and an installation without payment methods.
#include "PaymentScreenTest.h"

#include "app/sale/payments/App_PaymentDialog.h"
#include "app/sale/payments/GatewayTransactionTypes.h"
#include "app/sale/payments/GiftCertificateBalance.h"

using namespace paymenttest;

namespace {

// Queues steps that act on the dialog while RunPaymentDialog blocks on it, then checks its result,
// the caller's PaymentInfo, the recorded message boxes and what reached the gateway. Four methods
// are stored first, one for each kind the dialog treats differently. Most tests go through pay(),
// which queues a fill-and-press step and a cancel step before it runs the dialog; tests that must
// look inside the open dialog queue their own steps with then(). Result 1 means a payment was
// taken and 0 that the dialog was cancelled. Steps are run in the order queued, so whatever a
// closed dialog leaves in the queue has to be cleared before the next run.
class PaymentDialog : public PaymentScreenTest {
protected:
    void prepare() override {
        PaymentScreenTest::prepare();
        // A failed ASSERT in the base's prepare() returns only from that function, so the failure
        // has to be asked for here before methods are added.
        if (HasFatalFailure()) return;
        addMethod(u"Cash", u"Cash");
        addMethod(u"Check", u"Check");
        addMethod(u"Visa", u"CreditCard");
        addMethod(u"Gift Certificate", u"GiftCard");
    }

    // Looked up anew in each step, because the dialog may have closed since the step before; the
    // steps that can meet a closed dialog test the pointer for null.
    static App_PaymentDialog* dialog() { return open<App_PaymentDialog>(); }
    // Chooses the method, types the amount and the reference, and presses the button.
    static void fill(const char16_t* method, const std::u16string& amount, const std::u16string& reference = {}) {
        App_PaymentDialog* d = dialog();
        ASSERT_NE(d, nullptr);
        // A failed ASSERT ends only fill(), not the step that called it. The list is searched by
        // the method's name, such as "Visa", while the payment gets its type, "CreditCard".
        ASSERT_EQ(d->methodList.selectText(kelString(method)), 1) << kelString(method).toUtf8();
        typeInto(d->amountField, amount);
        // An empty reference leaves the field as the dialog has it, which the swipe test needs:
        // there the reader supplies the number.
        if (!reference.empty()) typeInto(d->referenceField, reference);
    }
    // Fills, presses the button, and when the dialog is still open afterwards, cancels it.
    int32_t pay(double balance, PaymentInfo& payment, const char16_t* method, const std::u16string& amount,
                const std::u16string& reference = {}, bool authorize = false,
                const std::vector<PaymentInfo>& unsaved = {}) {
        stillOpen = false;
        // The strings are captured by value, so the queued step holds its own copies of the amount
        // and the reference.
        then([=, this] {
            fill(method, amount, reference);
            App_PaymentDialog* d = dialog();
            if (d) click(authorize ? d->authorizeButton : d->saveButton);
        });
        // Reached only when the first press did not close the dialog. It records that fact and
        // then cancels, since RunPaymentDialog would otherwise go on waiting.
        then([this] {
            if (App_PaymentDialog* d = dialog()) {
                stillOpen = true;
                click(d->cancelButton);
            }
        });
        const int32_t result = RunPaymentDialog(frame.get(), balance, payment, unsaved);
        // Without this the leftover cancel would be the first step of the next run and close that
        // dialog before anything was filled in.
        steps.clear(); // the cancel is left over when the dialog closed by itself
        return result;
    }
    // Set to false at the start of each run and to true by the cancel step, so it tells a refused
    // payment from one that closed the dialog.
    bool stillOpen = false;
};

} // namespace

TEST_F(PaymentDialog, AnAmountOfACentIsTakenAndLessOrNoNumberIsRefused) {
    struct Case {
        std::u16string amount;
        bool taken;
    } cases[] = {{u"0.01", true}, {u"0.009", false}, {u"0", false}, {u"", false}, {u"abc", false}};
    // "0.009" never becomes nine tenths of a cent: the field refuses the third decimal and holds
    // 0.00, which is below the cent required. "abc" leaves the field empty, so it ends like the
    // empty case.
    for (const Case& c : cases) {
        // boxes() joins the texts recorded since the last clearing, so each case has to start with
        // none to be compared with a single message.
        hl::ClearMessageBoxRecords();
        // A new record for each case, so that the 0 and the empty type expected after a refusal
        // show that the dialog wrote nothing.
        PaymentInfo payment;
        payment.OrderID = u"ORDER-7";
        EXPECT_EQ(pay(5, payment, u"Cash", c.amount), c.taken ? 1 : 0) << kelString(c.amount).toUtf8();
        EXPECT_EQ(stillOpen, !c.taken);
        EXPECT_EQ(boxes(), c.taken ? "" : ": Please enter the payment amount");
        EXPECT_EQ(payment.PaymentAmount, c.taken ? 0.01 : 0);
        EXPECT_EQ(u8(payment.PaymentType), c.taken ? "Cash" : "");
        EXPECT_EQ(u8(payment.OrderID), "ORDER-7") << "the caller's own fields stay";
    }
    // What the dialog takes, the payment record stores.
    PaymentInfo taken;
    taken.PaymentType = u"Cash";
    taken.PaymentAmount = 0.01;
    // Ties the dialog's lower limit to the record's own check: if IsPayableAmount asked for more
    // than 0.01, the dialog would take amounts that the record refuses.
    EXPECT_TRUE(IsPayableAmount(taken.PaymentAmount));
}

// The amount is a money field as every other: a key that is no part of an amount, a third decimal or
// a digit past 9,999,999.99 is refused as it is typed and told below the field, so that the field
// shows the amount taken and never one read in part ("20abc" was 20, "123456789" a balance of
// -123456756.56).
TEST_F(PaymentDialog, AnAmountTakesOnlyWhatAnAmountHoldsUpToTheLargestAmount) {
    // Refused keys are dropped one at a time and typing goes on: "1e3" loses its e and leaves 13,
    // "1.2.3" loses the second point and leaves 1.23. In "123456789" the 8 would make 12,345,678,
    // above the limit, so 1234567 stays. The hint belongs to the last key only: the 3 of "1e3" is
    // accepted and clears it, while the closing space of " 7.5 " leaves it showing.
    struct Case {
        std::u16string typed;
        double taken;
        const char* told; // the hint after the last key typed
    } cases[] = {{u"1,250.00", 1250, ""},
                 {u"20abc", 20, "Only digits and one decimal point can be typed here."},
                 {u"1e3", 13, ""},
                 {u"$20", 20, ""},
                 {u"1.2.3", 1.23, ""},
                 {u" 7.5 ", 7.5, "Only digits and one decimal point can be typed here."},
                 {u"123456789", 1234567, "At most 9,999,999.99 can be typed here."},
                 {u"9999999.999", 9999999.99, "Only 2 decimals can be typed here."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kelString(c.typed).toUtf8());
        hl::ClearMessageBoxRecords();
        PaymentInfo payment;
        stillOpen = false;
        then([&] { fill(u"Cash", c.typed); });
        // The hint and the field are read before the button is pressed, because a successful save
        // closes the dialog and there would be nothing left to read.
        then([&] {
            App_PaymentDialog* d = dialog();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(u8(d->getHoverTip().getText()), c.told);
            EXPECT_EQ(d->amountField.getText().toDouble(), c.taken) << "the field shows what is taken";
            click(d->saveButton);
        });
        then([this] {
            if (App_PaymentDialog* d = dialog()) {
                stillOpen = true;
                click(d->cancelButton);
            }
        });
        // The balance is 5 in each case and still 9,999,999.99 is taken: the balance is shown to
        // the clerk but does not limit the amount.
        EXPECT_EQ(RunPaymentDialog(frame.get(), 5, payment), 1);
        steps.clear();
        EXPECT_FALSE(stillOpen);
        EXPECT_EQ(boxes(), "");
        EXPECT_EQ(payment.PaymentAmount, c.taken);
    }
}

TEST_F(PaymentDialog, TheBalanceLineShowsFromOneCentAndTheMethodRelabelsTheReference) {
    struct Case {
        double balance;
        bool shown;
    } cases[] = {{0, false}, {0.005, false}, {12.5, true}};
    // Half a cent hides the line just as zero does. The label's text is compared only where it is
    // shown.
    for (const Case& c : cases) {
        then([&] {
            App_PaymentDialog* d = dialog();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->balanceLabel.getVisibleFlag(), c.shown ? 1 : 0) << c.balance;
            if (c.shown) {
                EXPECT_EQ(u8(d->balanceLabel.getText()), "Balance = 12.50");
            }
            EXPECT_EQ(u8(d->referenceLabel.getText()), "Reference Number:");
            EXPECT_EQ(d->authorizeButton.getVisibleFlag(), 0);
            EXPECT_EQ(d->scanButton.getVisibleFlag(), 0);

            // The card column holds the 0 or 1 expected for the expiry field and both card
            // buttons. A method without a card follows Visa, so the test also sees these controls
            // go off again after they were on.
            struct Choice {
                const char16_t* method;
                const char* label;
                int32_t card;
            } choices[] = {{u"Check", "Check Number:", 0},
                           {u"Cash", "Note:", 0},
                           {u"Visa", "Visa Number:", 1},
                           {u"Gift Certificate", "Gift Certificate Number:", 0}};
            for (const Choice& choice : choices) {
                // The result is not checked here; a selection that failed would show as the wrong
                // label in the next line.
                d->methodList.selectText(kelString(choice.method));
                EXPECT_EQ(u8(d->referenceLabel.getText()), choice.label);
                EXPECT_EQ(d->expirationField.isEnabled(), choice.card);
                EXPECT_EQ(d->authorizeButton.getVisibleFlag(), choice.card);
                EXPECT_EQ(d->scanButton.getVisibleFlag(), choice.card);
            }
            press(VK_RETURN); // does nothing here
        });
        // A second step, so that the Enter pressed before has been dealt with by the time the
        // dialog is looked for. Escape then ends the run with 0.
        then([&] {
            ASSERT_NE(dialog(), nullptr) << "Enter took no payment";
            press(VK_ESCAPE);
        });
        PaymentInfo payment;
        EXPECT_EQ(RunPaymentDialog(frame.get(), c.balance, payment), 0);
    }
}

TEST_F(PaymentDialog, AGiftCertificatePaysUpToItsBalanceAndACentMore) {
    // Copied into a string of its own, because a view would point into the temporary that
    // addCertificate returns.
    const std::u16string number(addCertificate(20).view());
    PaymentInfo sameOrder;
    sameOrder.PaymentType = u"GiftCard";
    sameOrder.PaymentReferenceNo = kelString(number);
    sameOrder.PaymentAmount = 10;
    // Differs from sameOrder in its number only. In the 20.02 case it must not count: the refusal
    // names 20.00, not 10.00.
    PaymentInfo otherCertificate = sameOrder;
    otherCertificate.PaymentReferenceNo = u"999";
    struct Case {
        std::u16string amount;
        std::vector<PaymentInfo> unsaved;
        const char* refusal; // empty: taken
    } cases[] = {
        {u"20.00", {}, ""},
        {u"20.01", {}, ""},
        {u"20.02", {otherCertificate}, "20.00"},
        {u"10.00", {sameOrder}, ""},
        {u"10.01", {sameOrder}, ""},
        {u"10.02", {sameOrder}, "10.00"},
    };
    // Nothing is stored by the dialog, so each case starts again from the full 20. With
    // sameOrder's unsaved 10 taken off, 10 remain: 10.01 passes by the cent of tolerance and 10.02
    // is refused.
    for (const Case& c : cases) {
        hl::ClearMessageBoxRecords();
        PaymentInfo payment;
        const int32_t taken = pay(0, payment, u"Gift Certificate", c.amount, number, false, c.unsaved);
        EXPECT_EQ(taken, *c.refusal ? 0 : 1) << kelString(c.amount).toUtf8();
        if (*c.refusal) {
            EXPECT_EQ(boxes(), std::string(": The gift certificate you have entered has a remaining balance of ") +
                                   c.refusal + ", which is insufficient for the payment amount you have specified.");
        } else {
            EXPECT_EQ(u8(payment.PaymentType), "GiftCard");
            EXPECT_EQ(u8(payment.PaymentReferenceNo), kelString(number).toUtf8());
        }
    }

    // A stored payment on the certificate counts too, found by its enciphered number.
    OrderPayment stored;
    stored.PaymentType = u"GiftCard";
    stored.PaymentReferenceNo = kelString(number);
    // 20 less the stored 15 leaves 5, so the 6 tried below is more than the cent of tolerance can
    // cover.
    stored.PaymentAmount = 15;
    stored.OrderID = u"ORDER-1";
    kelString error;
    ASSERT_EQ(stored.Save(error), 1) << u8(error);
    double balance = 0;
    ASSERT_EQ(GetGiftCertificateBalance(kelString(number), balance), 1);
    EXPECT_DOUBLE_EQ(balance, 5);
    hl::ClearMessageBoxRecords();
    PaymentInfo payment;
    EXPECT_EQ(pay(0, payment, u"Gift Certificate", u"6", number), 0);
    EXPECT_NE(boxes().find("remaining balance of 5.00"), std::string::npos) << boxes();
}

TEST_F(PaymentDialog, ACertificateTypedWithSpacesOrLeadingZerosIsSpentUnderItsOwnNumber) {
    const kelString number = addCertificate(20);
    // Spaces on both sides and a leading zero in one string. It has to own its characters, as the
    // joined kelString is gone after this line.
    const std::u16string typed((kelString(u" 0") + number + u" ").view());
    PaymentInfo payment;
    ASSERT_EQ(pay(0, payment, u"Gift Certificate", u"15", typed), 1) << boxes();
    EXPECT_EQ(u8(payment.PaymentReferenceNo), u8(number));

    // Stored, the payment is found whichever way the number is typed next.
    OrderPayment stored;
    stored.PaymentType = u"GiftCard";
    // Stored under the number the dialog handed back, not the one typed; this is what lets the
    // lookups below find it.
    stored.PaymentReferenceNo = payment.PaymentReferenceNo;
    stored.PaymentAmount = payment.PaymentAmount;
    stored.OrderID = u"ORDER-1";
    kelString error;
    ASSERT_EQ(stored.Save(error), 1) << u8(error);
    // Both spellings must come to the same 20 - 15 = 5, in the balance function as well as in the
    // dialog that asks for 6.
    for (const kelString& asTyped : {number, kelString(u"0") + number}) {
        double balance = 0;
        ASSERT_EQ(GetGiftCertificateBalance(asTyped, balance), 1);
        EXPECT_DOUBLE_EQ(balance, 5) << u8(asTyped);
        hl::ClearMessageBoxRecords();
        EXPECT_EQ(pay(0, payment, u"Gift Certificate", u"6", std::u16string(asTyped.view())), 0);
        EXPECT_NE(boxes().find("remaining balance of 5.00"), std::string::npos) << boxes();
    }
}

TEST_F(PaymentDialog, AnUnknownEmptyOrExpiredCertificateIsRefused) {
    // The two expiry days are neighbours: the first certificate ran out yesterday and the second
    // is on its last day, which still pays. These results hold only while the test's clock stands
    // on the second day. Both hold 50, far above the 5 paid, so the balance is never the reason
    // for a refusal.
    const std::u16string expired(addCertificate(50, u"20250114").view());
    const std::u16string lastDay(addCertificate(50, u"20250115").view());
    struct Case {
        std::u16string number;
        const char* box;
    } cases[] = {
        {u"", ": Please enter the gift certificate number"},
        {u"4711", ": The gift certificate number you have entered is invalid"},
        {expired, ": This gift certificate has expired"},
        {lastDay, ""},
    };
    for (const Case& c : cases) {
        hl::ClearMessageBoxRecords();
        PaymentInfo payment;
        EXPECT_EQ(pay(0, payment, u"Gift Certificate", u"5", c.number), *c.box ? 0 : 1);
        EXPECT_EQ(boxes(), c.box);
    }
}

TEST_F(PaymentDialog, AnApprovedCardIsChargedWithTwoDecimalsAndComesBackCaptured) {
    // The reply has to be scripted before the dialog runs, since the exchange takes place inside
    // pay().
    server->scriptReply(kApproved);
    PaymentInfo payment;
    EXPECT_EQ(pay(12.5, payment, u"Visa", u"12.5", u"4111111111111111", true), 1);
    EXPECT_EQ(boxes(), "");
    ASSERT_EQ(requestCount(), 1u);
    auto sent = lastRequest();
    EXPECT_EQ(sent["x_type"], "AUTH_CAPTURE");
    EXPECT_EQ(sent["x_amount"], "12.50");
    EXPECT_EQ(sent["x_card_num"], "4111111111111111");
    // Asked with count() because indexing the map would create the field and hide its absence.
    EXPECT_EQ(sent.count("x_card_code"), 0u) << "no security code is collected or sent";
    EXPECT_EQ(payment.PaymentAmount, 12.5);
    EXPECT_EQ(u8(payment.PaymentType), "CreditCard");
    EXPECT_EQ(u8(payment.GatewayAuthorizationType), "AUTH_CAPTURE");
    // The status text is worked out from the authorization type, so the type kept in the payment
    // decides what is displayed for it later.
    EXPECT_EQ(u8(TransactionStatusText(payment.GatewayAuthorizationType)), "Captured");
    EXPECT_EQ(u8(payment.GatewayStatusCode), "1");
    EXPECT_EQ(u8(payment.GatewayID), "Authorize.Net");
    EXPECT_EQ(u8(payment.GatewayAuthorizationCode), "ABC123");
    EXPECT_EQ(u8(payment.GatewayTransactionID), "2149186775");
    EXPECT_EQ(u8(payment.GatewayErrorText), "This transaction has been approved.");

    // "Save" records a card payment without any exchange.
    PaymentInfo recorded;
    // The request count stays at 1 from the charge above, and the gateway fields of this new
    // record stay empty.
    EXPECT_EQ(pay(12.5, recorded, u"Visa", u"3", u"4111111111111111", false), 1);
    EXPECT_EQ(requestCount(), 1u);
    EXPECT_EQ(u8(recorded.GatewayAuthorizationType), "");
    EXPECT_EQ(u8(recorded.GatewayTransactionID), "");
}

TEST_F(PaymentDialog, ASwipedCardGoesOutWithItsExpiryAsMonthThenYear) {
    server->scriptReply(kApproved);
    then([&] {
        fill(u"Visa", u"12.50");
        // The swipe dialog opens over the payment dialog, so the keys of the following steps go to
        // it until the clerk accepts.
        click(dialog()->scanButton);
    });
    then([&] {
        // The track gives the expiry as year then month, 2512 after the second ^; the dialog turns
        // it into 1225. The name's slash becomes a space.
        hl::TypeText(u"%B4111111111111111^SMITH/JOHN^2512101?");
        press(VK_RETURN); // the reader's Enter reads
    });
    // Kept apart from the reader's Enter: the first only reads the track, and a second one is
    // needed to hand the card back.
    then([&] { press(VK_RETURN); }); // the clerk's accepts
    then([&] {
        App_PaymentDialog* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(u8(d->referenceField.getText()), "4111111111111111");
        EXPECT_EQ(u8(d->nameField.getText()), "SMITH JOHN");
        EXPECT_EQ(u8(d->expirationField.getText()), "1225");
        click(d->authorizeButton);
    });
    PaymentInfo payment;
    ASSERT_EQ(RunPaymentDialog(frame.get(), 12.5, payment), 1);
    EXPECT_EQ(lastRequest()["x_exp_date"], "1225");
    EXPECT_EQ(u8(payment.CreditCardExpirationDate), "1225");
    EXPECT_EQ(u8(payment.NameOnCreditCard), "SMITH JOHN");
}

TEST_F(PaymentDialog, ADeclinedCardKeepsTheDialogOpenAndLeavesNoGatewayField) {
    server->scriptReply(kDeclined);
    PaymentInfo payment;
    // A marker that no method has as its type, so it shows whether the dialog wrote to the
    // caller's record.
    payment.PaymentType = u"untouched";
    then([&] {
        fill(u"Visa", u"40", u"4000000000000002");
        click(dialog()->authorizeButton);
    });
    then([&] {
        App_PaymentDialog* d = dialog();
        ASSERT_NE(d, nullptr) << "a declined card takes no payment";
        EXPECT_EQ(boxes(), "Payment Processing Error: This transaction has been declined.");
        // The dialog's working copy must already be empty of gateway data here, as the save that
        // follows hands this copy to the caller.
        EXPECT_EQ(u8(d->payment.GatewayTransactionID), "");
        // Saved without a new charge afterwards, the payment carries nothing of the declined one.
        click(d->saveButton);
    });
    ASSERT_EQ(RunPaymentDialog(frame.get(), 40, payment), 1);
    EXPECT_EQ(u8(payment.GatewayAuthorizationCode), "");
    EXPECT_EQ(u8(payment.GatewayTransactionID), "");
    EXPECT_EQ(u8(payment.GatewayAuthorizationType), "");

    server->scriptReply(kDeclined);
    // Set again because the save above has replaced the marker with the card's type.
    payment.PaymentType = u"untouched";
    EXPECT_EQ(pay(40, payment, u"Visa", u"40", u"4000000000000002", true), 0);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(u8(payment.PaymentType), "untouched") << "Cancel hands nothing back";
}

TEST_F(PaymentDialog, WithoutActiveMethodsTheWarningComesOnceAndNoTypeCanBeTaken) {
    // Runs after prepare() has stored its four methods and before the dialog opens, so the rows
    // exist but none is offered.
    ASSERT_EQ(db->Execute(kelString(u"UPDATE PaymentMethod SET isactive = 'N'")), 1);
    then([&] {
        App_PaymentDialog* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->methodList.getItemCount(), 0);
        // A valid amount, so that the refusal can only be about the missing type.
        typeInto(d->amountField, u"5");
        click(d->saveButton);
    });
    then([&] { click(dialog()->saveButton); });
    then([&] { click(dialog()->cancelButton); });
    PaymentInfo payment;
    EXPECT_EQ(RunPaymentDialog(frame.get(), 5, payment), 0);
    // The texts come in the order shown: the warning from the opening, then one refusal for each
    // of the two presses. The second press shows that the warning is not repeated.
    EXPECT_EQ(boxes(), ": No payment methods have been setup/loaded\n\nA payment method is set up under System "
                       "Administration, \"Payment Methods\". | : Please select the payment type | : Please select the "
                       "payment type");
}
