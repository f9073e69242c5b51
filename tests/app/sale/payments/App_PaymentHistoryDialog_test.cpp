// The payment history on the real window layer over a real database, with the test HTTPS server as
// the card gateway: the filters, the masked reference column, and deletes that give the balance back
// and rewrite the order's total in one go, voiding a card payment first and keeping it when the void
// is declined.
#include "PaymentScreenTest.h"

#include "app/sale/payments/App_PaymentHistoryDialog.h"
#include "app/sale/payments/App_PaymentHistoryDialog.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "compat/win32/Window.h"
#include "gui/controls/kelGetDateRangeDialog.h"

using namespace paymenttest;

namespace {

// Drives the payment history through queued steps: a test lines up clicks and checks with then and
// thenCheck, and they wait until run() opens the dialog, whose modal loop works through them in
// order. Expectations placed after run() look at what outlives the dialog: the database, the
// recorded boxes and the requests the gateway received. The fixture starts from a customer owing
// 100 and three saved payments, so that 100 - 30 - 20 leaves a balance of 50. The order's stored
// total of 55 differs from the 50 its own two payments add up to, which tells a rewritten total
// from an untouched one.
class PaymentHistory : public PaymentScreenTest {
protected:
    void prepare() override {
        PaymentScreenTest::prepare();
        // A failed ASSERT in the base leaves only the base's prepare(), so without this check the
        // rows below would be added to a database that may not be ready.
        if (HasFatalFailure()) return;
        addMethod(u"Cash", u"Cash");
        addMethod(u"Visa", u"CreditCard");
        ann = insertRow(u"Customer", {{u"Name", u"Ann Lee"}, {u"FirstName", u"Ann"}, {u"LastName", u"Lee"},
                                      {u"Balance", u"100.00"}});
        // Written straight into the table. Saving the payments below does not change
        // PaymentsTotal, so 55 stays until a delete rewrites it.
        order = insertRow(u"OrderHeader", {{u"CustomerID", ann}, {u"PaymentsTotal", u"55.00"}});
        cash = pay(u"Cash", 30, order, {}, u"20250110");
        PaymentInfo card;
        card.GatewayAuthorizationType = u"AUTH_CAPTURE";
        card.GatewayTransactionID = u"2149186775";
        card.GatewayAuthorizationCode = u"ABC123";
        card.PaymentReferenceNo = u"4111111111111111";
        // The local card hides the member of the same name, so this-> is needed to keep the key
        // for the tests.
        this->card = pay(u"CreditCard", 20, order, {}, u"20250115", card);
        layaway = pay(u"Cash", 5, {}, u"LAY-1", u"20250115");
        // Cash 30 and card 20 were paid off the 100 owed; the layaway's 5 pays off its item only.
        EXPECT_EQ(balance(), 50);
    }
    kelString pay(const char16_t* type, double amount, const kelString& orderKey, const kelString& layawayItem,
                  const char16_t* date, PaymentInfo fields = {}) {
        OrderPayment payment;
        // Assigns only the PaymentInfo part of the record, and does so first, so that it cannot
        // overwrite what is set below.
        static_cast<PaymentInfo&>(payment) = fields;
        payment.PaymentType = type;
        payment.PaymentAmount = amount;
        payment.CustomerID = ann;
        payment.OrderID = orderKey;
        payment.LayawayItemID = layawayItem;
        payment.PaymentDate = date;
        kelString error;
        EXPECT_EQ(payment.Save(error), 1) << u8(error);
        return payment.keluid;
    }
    double balance() { return stored(u"Customer", ann, u"Balance").toDouble(); }
    double orderTotal() { return stored(u"OrderHeader", order, u"PaymentsTotal").toDouble(); }
    bool exists(const kelString& payment) { return stored(u"OrderPayment", payment, u"keluid").compareTo(payment) == 0; }

    // Looked up afresh in each step, because the dialog exists only while run() is inside doModal.
    static App_PaymentHistoryDialog* history() { return open<App_PaymentHistoryDialog>(); }
    // The grid row of the payment, -1 when it is not listed.
    static int64_t rowOf(App_PaymentHistoryDialog& d, const kelString& payment) {
        for (int64_t row = 0; row < d.grid.storeRowCount(); ++row) {
            kelString key;
            d.grid.getCellValue(row, u"keluid", key);
            if (key.compareTo(payment) == 0) return row;
        }
        return -1;
    }
    // Lists every payment: Ann picked with "Select".
    void listAnnsPayments() {
        then([&] { click(history()->selectButton); });
        // Closes the search with a ready answer, so no search has to be typed or run.
        then([&] { open<CustomerSearchDialog>()->CloseWithSelection(1, ann, u"Ann Lee"); });
    }
    // Selects the payment's row and presses "Delete Payment".
    void deleteRow(const kelString& payment) {
        // The key is captured by value because the step runs after deleteRow has returned, when a
        // reference to a temporary argument would dangle.
        then([&, payment] {
            App_PaymentHistoryDialog* d = history();
            ASSERT_GE(rowOf(*d, payment), 0);
            d->grid.setSelectedRow(rowOf(*d, payment));
            click(d->deleteButton);
        });
    }
    void run() {
        // Queued last, so Escape comes after every step of the test; without it the modal loop
        // would have nothing to end it.
        then([&] { press(VK_ESCAPE); });
        App_PaymentHistoryDialog dialog;
        dialog.doModal(frame.get());
    }

    kelString ann, order, cash, card, layaway;
};

} // namespace

TEST_F(PaymentHistory, TheListComesFromTheFiltersAndShowsCardsByTheirLastDigits) {
    thenCheck([&] {
        App_PaymentHistoryDialog* d = history();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->grid.storeRowCount(), 0) << "empty until the first filter";
        // The button follows the filters: disabled here, enabled once a customer is picked,
        // disabled again after clearing.
        EXPECT_EQ(d->clearFiltersButton.isEnabled(), 0);
    });
    listAnnsPayments();
    then([&] {
        App_PaymentHistoryDialog* d = history();
        EXPECT_EQ(u8(d->customerName.getText()), "Ann Lee");
        EXPECT_EQ(d->clearFiltersButton.isEnabled(), 1);
        ASSERT_EQ(d->grid.storeRowCount(), 3);
        kelString shown;
        d->grid.getCellValue(rowOf(*d, card), u"ShownReference", shown);
        EXPECT_EQ(u8(shown), "****1111");
        d->grid.getCellValue(rowOf(*d, cash), u"PaymentMethodName", shown);
        EXPECT_EQ(u8(shown), "Cash");
        click(d->filterDatesButton);
    });
    then([&] {
        auto* range = open<kelGetDateRangeDialog>();
        ASSERT_NE(range, nullptr);
        click(range->getOkButton()); // both calendars at today, 15 January 2025
    });
    then([&] {
        App_PaymentHistoryDialog* d = history();
        EXPECT_EQ(u8(d->fromDateValue.getText()), "01/15/2025");
        EXPECT_EQ(d->grid.storeRowCount(), 2) << "the cash payment of the 10th is left out";
        EXPECT_EQ(rowOf(*d, cash), -1);
        click(d->clearFiltersButton);
    });
    thenCheck([&] {
        App_PaymentHistoryDialog* d = history();
        EXPECT_EQ(u8(d->customerName.getText()), "");
        EXPECT_EQ(d->clearFiltersButton.isEnabled(), 0);
        // Clearing the filters lists all payments, unlike the empty grid the dialog opens with.
        EXPECT_EQ(d->grid.storeRowCount(), 3);
    });
    run();
    EXPECT_EQ(requestCount(), 0u);
}

TEST_F(PaymentHistory, DeletingACashPaymentGivesTheBalanceBackAndRewritesTheOrderWithoutTheGateway) {
    listAnnsPayments();
    deleteRow(cash);
    // The grid is refreshed by the delete itself, from three rows to two, with no filter pressed
    // again.
    thenCheck([&] { EXPECT_EQ(history()->grid.storeRowCount(), 2); });
    run();
    EXPECT_EQ(boxes(), "Confirm Deletion: The payment will be deleted permanently, are you sure you want to "
                       "delete the selected payment?");
    EXPECT_FALSE(exists(cash));
    EXPECT_EQ(requestCount(), 0u);
    // 50 + 30: the deleted amount is owed again.
    EXPECT_EQ(balance(), 80);
    // The total is summed anew from the remaining payments; taking 30 off the stored 55 would give
    // 25.
    EXPECT_EQ(orderTotal(), 20) << "the card payment is what the order has left";
}

TEST_F(PaymentHistory, ACardPaymentGoesOnlyAfterTheGatewayApprovedItsVoid) {
    // Replies are used in the order they are scripted: the first delete is declined, the second
    // approved.
    server->scriptReply(kDeclined);
    server->scriptReply(kApproved);
    listAnnsPayments();
    deleteRow(card);
    thenCheck([&] {
        EXPECT_NE(boxes().find("Payment Processing Error: This transaction has been declined."), std::string::npos)
            << boxes();
        EXPECT_GE(rowOf(*history(), card), 0) << "a declined void keeps the payment";
    });
    deleteRow(card);
    run();
    const auto sent = server->requests(2);
    ASSERT_EQ(sent.size(), 2u);
    std::map<std::string, std::string> fields;
    // The second request belongs to the approved attempt. Both deletes reach the gateway, so a
    // declined void can be tried again.
    for (const auto& [name, value] : gateway::FormFields(sent[1].body)) fields[name] = value;
    EXPECT_EQ(fields["x_type"], "VOID");
    EXPECT_EQ(fields["x_trans_id"], "2149186775") << "the deciphered transaction id";
    EXPECT_FALSE(exists(card));
    EXPECT_EQ(balance(), 70);
    EXPECT_EQ(orderTotal(), 30);
}

TEST_F(PaymentHistory, ALayawayPaymentChangesNoOrderAndNoMeansNo) {
    listAnnsPayments();
    // Queued rather than called at once, so the No is in place just before the first delete asks.
    // The second delete gets the default button, which confirms.
    thenCheck([&] { hl::ScriptMessageBoxAnswer(IDNO); });
    deleteRow(layaway);
    deleteRow(layaway);
    run();
    EXPECT_FALSE(exists(layaway));
    EXPECT_EQ(balance(), 50) << "a layaway payment gives nothing back that it never took";
    EXPECT_EQ(orderTotal(), 55) << "left as stored";
    EXPECT_TRUE(exists(cash));
    // One confirmation for each attempt, and no further box after the refusal or the delete.
    EXPECT_EQ(hl::MessageBoxRecords().size(), 2u);
}

TEST_F(PaymentHistory, NothingSelectedIsToldAndAPaymentOfNoOrderStays) {
    // Has neither an order nor a layaway item, but belongs to Ann, so her filter lists it and its
    // row can be selected.
    const kelString loose = pay(u"Cash", 7, {}, {}, u"20250115");
    then([&] { click(history()->deleteButton); });
    thenCheck([&] { EXPECT_EQ(boxes(), ": No payment is currently selected"); });
    listAnnsPayments();
    deleteRow(loose);
    run();
    EXPECT_TRUE(exists(loose));
    // Still the one box from the first click: the delete of the loose payment ends without even
    // asking for confirmation.
    EXPECT_EQ(boxes(), ": No payment is currently selected");
}
