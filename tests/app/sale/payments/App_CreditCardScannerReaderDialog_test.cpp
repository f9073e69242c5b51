// The card swipe dialog read as a keyboard-wedge reader types: the track arrives as typed keys ending
// in Enter. A good track is shown, then accepted; a bad or empty one keeps the dialog reading with
// its box; the track never stays in the scan field.
#include "PaymentScreenTest.h"

#include "app/sale/payments/App_CreditCardScannerReaderDialog.h"

using namespace paymenttest;

namespace {

using Scanner = App_CreditCardScannerReaderDialog;

// Plays a card reader against the modal swipe dialog. Each then() queues a step before doModal is
// called, and the steps run one after another while the dialog is open, so a test reads as a
// script followed by the call that performs it. Checks inside the steps look at the open dialog;
// those after doModal look at what its caller would receive.
class Swipe : public PaymentScreenTest {
protected:
    // What the reader does: the track as keys into the focused field, then Enter.
    static void swipe(const std::u16string& track) {
        hl::TypeText(track);
        press(VK_RETURN);
    }
};

// The number stands between %B and the first ^, the name between the two ^ signs with its slash
// shown as a space, and the next four digits, 2512, are year and month. The rest is not shown.
const std::u16string goodTrack = u"%B4111111111111111^SMITH/JOHN^2512101?";

} // namespace

TEST_F(Swipe, TracksAreReadOrRefusedAndNeverLeftInTheScanField) {
    // Each refused track breaks one rule: no %B in front, no second ^ with an expiry after it, an
    // expiry of three digits instead of four, and no track at all.
    struct Case {
        std::u16string track;
        std::string box; // empty: read
    } cases[] = {
        {goodTrack, ""},
        {u"4111111111111111^SMITH/JOHN^2512101?",
         "Invalid scan detected.: Scanned credit card information could not be parsed, please try again."},
        {u"%B4111111111111111^SMITH/JOHN", "Invalid scan detected.: Scanned credit card information could not "
                                           "be parsed, please try again."},
        {u"%B4111111111111111^SMITH/JOHN^251", "Invalid scan detected.: Scanned credit card information could "
                                               "not be parsed, please try again."},
        {u"", "Nothing has been scanned yet: Please run the credit card through the card reader."},
    };
    for (const Case& c : cases) {
        hl::ClearMessageBoxRecords();
        Scanner scanner;
        // Capturing by reference is sound because doModal below runs the steps before c and
        // scanner go out of scope.
        then([&] {
            auto* d = open<Scanner>();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->getFocusedComponent(), &d->scanField) << "the reader types into the scan field";
            swipe(c.track);
        });
        // A step of its own, so that the typed keys have been handled before the fields are
        // checked.
        then([&] {
            auto* d = open<Scanner>();
            ASSERT_NE(d, nullptr) << "one Enter only reads the track";
            EXPECT_EQ(boxes(), c.box);
            EXPECT_EQ(u8(d->scanField.getText()), "");
            EXPECT_EQ(u8(d->acceptButton.getText()), c.box.empty() ? "Accept" : "OK");
            if (c.box.empty()) {
                EXPECT_EQ(u8(d->numberField.getText()), "4111111111111111");
                EXPECT_EQ(u8(d->nameField.getText()), "SMITH JOHN");
                EXPECT_EQ(u8(d->expiryField.getText()), "2512");
                EXPECT_EQ(d->numberField.isEnabled(), 0);
                click(d->acceptButton);
            } else {
                // A refused track leaves the dialog open, so the step must close it or doModal
                // would not return.
                click(d->cancelButton);
            }
        });
        scanner.doModal(frame.get());
        EXPECT_EQ(scanner.getResult(), c.box.empty() ? 1 : 0) << kelString(c.track).toUtf8();
        if (c.box.empty()) {
            EXPECT_EQ(u8(scanner.getCardNumber()), "4111111111111111");
            EXPECT_EQ(u8(scanner.getCardholderName()), "SMITH JOHN");
            EXPECT_EQ(u8(scanner.getExpiry()), "2512");
            // The two pairs change places: year 25 and month 12 become 1225.
            EXPECT_EQ(u8(Scanner::ExpiryAsMonthYear(scanner.getExpiry())), "1225") << "the form the gateway reads";
        } else {
            EXPECT_EQ(u8(scanner.getCardNumber()), "");
        }
    }
}

TEST_F(Swipe, CancelAfterAGoodSwipeReturnsNothingAndASecondSwipeKeepsTheShownValues) {
    // The swipe has already filled the fields when Escape is pressed, so the empty card number
    // shows that values are handed out only after accepting.
    Scanner cancelled;
    then([&] { swipe(goodTrack); });
    then([&] { press(VK_ESCAPE); });
    cancelled.doModal(frame.get());
    EXPECT_EQ(cancelled.getResult(), 0);
    EXPECT_EQ(u8(cancelled.getCardNumber()), "");

    Scanner twice;
    then([&] { swipe(goodTrack); });
    // No step clicks Accept: the Enter that ends this second track closes the dialog with the
    // first card, and the number starting with 5500 is dropped.
    then([&] { swipe(u"%B5500000000000004^DOE/JANE^2701?"); }); // the Enter accepts what is shown
    twice.doModal(frame.get());
    EXPECT_EQ(twice.getResult(), 1);
    EXPECT_EQ(u8(twice.getCardNumber()), "4111111111111111");
    EXPECT_EQ(u8(twice.getExpiry()), "2512");
    EXPECT_EQ(u8(twice.scanField.getText()), "") << "the second track does not stay either";
}
