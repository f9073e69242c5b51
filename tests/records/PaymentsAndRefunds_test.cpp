// Payments, refunds and payment methods: their checks (one minimum amount for both), the balance they
// move and move back when changed, the card data kept enciphered, and the one active method per type.
#include <gtest/gtest.h>

#include "OrderDatabaseTest.h"
#include "records/CustomerHistory.h"
#include "records/Rebuilds.h"

namespace recordtest {
namespace {

// Saves payments, refunds and payment methods and reads the customers' balances after each step. A
// payment lowers the balance and a refund raises it; saving a changed one first takes back what
// its stored version had moved, from the customer it was booked to, and then books the new amount.
// Layaway payments and payments voided at the gateway stay out of this. The balances build up
// within a test, so its steps depend on their order.
class PaymentsTest : public OrderDatabaseTest {};

TEST_F(PaymentsTest, ChecksInOrderAndOneMinimumAmount) {
    // Each case is saved once as a payment and once as a refund; "saved" stands for no refusal.
    // The case without a type is where the two part: a payment needs one, a refund does not.
    struct Case {
        const char* what;
        const char16_t* date;
        double amount;
        const char16_t* type;
        const char* paymentMessage;
        const char* refundMessage;
    } cases[] = {
        {"a date of seven characters", u"2024031", 20, u"Cash", "Payment date is invalid",
         "Refund date is invalid"},
        {"below one cent", u"20240315", 0.004, u"Cash", "Payment amount cannot be zero",
         "Refund amount cannot be zero"},
        {"negative", u"20240315", -5, u"Cash", "Payment amount cannot be zero",
         "Refund amount cannot be zero"},
        {"no type", u"20240315", 5, u"", "Payment Type is not set", "saved"},
        {"exactly one cent", u"20240315", MinimumPaymentAmount, u"Cash", "saved", "saved"},
        {"two cents", u"20240315", 0.02, u"Cash", "saved", "saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrderPayment payment;
        payment.CustomerID = ann;
        payment.PaymentDate = c.date;
        payment.PaymentAmount = c.amount;
        payment.PaymentType = c.type;
        kelString error;
        // Folds result and message into one text, so a single comparison covers both being stored
        // and being refused for the right reason.
        EXPECT_EQ((payment.Save(error) ? kelString(u"saved") : error).toUtf8(), c.paymentMessage);
        Refund refund;
        refund.CustomerID = ann;
        refund.RefundDate = c.date;
        refund.RefundAmount = c.amount;
        refund.PaymentType = c.type;
        EXPECT_EQ((refund.Save(error) ? kelString(u"saved") : error).toUtf8(), c.refundMessage);
    }
    // Only what was stored moved the balance: -0.01 -0.02 for the payments, +5.00 +0.01 +0.02 refunded.
    EXPECT_DOUBLE_EQ(balance(ann), 5);
    EXPECT_TRUE(IsPayableAmount(0.005)); // stored as 0.01
    // The limit applies to the amount rounded to cents: 0.0049 becomes 0.00, which is below one
    // cent.
    EXPECT_FALSE(IsPayableAmount(0.0049));
}

// Ann starts at 50. Paying 20 leaves 30; changed to 25 it gives 30 + 20 - 25 = 25; moved to Bob it
// gives Ann her 25 back, so 50, and takes Bob from 0 to -25.
TEST_F(PaymentsTest, APaymentMovesTheBalanceOnceAndAChangedOneFromTheCustomerItWasBookedTo) {
    ASSERT_EQ(1, db.Execute(kelString(u"UPDATE Customer SET Balance = 50 WHERE keluid = '") + ann + u"'"));
    // Saved before the payment, which takes its PaymentMethodName from the active method of its
    // type.
    PaymentMethod method;
    method.Name = u"Visa Card";
    method.PaymentType = u"CreditCard";
    kelString error;
    ASSERT_EQ(1, method.Save(error)) << error;

    loggedInKey = u"EMPLOYEE-3";
    OrderPayment payment;
    payment.CustomerID = ann;
    // Overruled by the save: the row gets the employee who is logged in, not the one set here.
    payment.EmployeeID = u"someone else";
    payment.PaymentType = u"CreditCard";
    payment.PaymentAmount = 20;
    payment.PaymentReferenceNo = u"4111111111111111";
    payment.GatewayTransactionID = u"T-77";
    payment.CreditCardSecurityCode = u"123";
    payment.CreditCardExpirationDate = u"1229";
    ASSERT_EQ(1, payment.Save(error)) << error;
    EXPECT_DOUBLE_EQ(balance(ann), 30);
    EXPECT_EQ(stored(u"OrderPayment", payment.keluid, u"EmployeeID").toUtf8(), "EMPLOYEE-3");
    EXPECT_EQ(stored(u"OrderPayment", payment.keluid, u"PaymentMethodName").toUtf8(), "Visa Card");
    EXPECT_NE(stored(u"OrderPayment", payment.keluid, u"PaymentReferenceNo").toUtf8(), "4111111111111111");
    EXPECT_NE(stored(u"OrderPayment", payment.keluid, u"GatewayTransactionID").toUtf8(), "T-77");

    // The object kept its key from the first save, so this and the following saves change the one
    // row, as the count of 1 confirms.
    payment.PaymentAmount = 25;
    ASSERT_EQ(1, payment.Save(error)) << error;
    EXPECT_DOUBLE_EQ(balance(ann), 25);
    payment.CustomerID = bob;
    ASSERT_EQ(1, payment.Save(error)) << error;
    EXPECT_DOUBLE_EQ(balance(ann), 50);
    EXPECT_DOUBLE_EQ(balance(bob), -25);
    EXPECT_EQ(rowCount(u"OrderPayment"), 1);

    std::vector<OrderPayment> loaded;
    payment.OrderID = u"ORDER-1";
    ASSERT_EQ(1, payment.Save(error)) << error;
    ASSERT_EQ(1, OrderPayment::LoadForOrder(u"ORDER-1", loaded));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].PaymentReferenceNo.toUtf8(), "4111111111111111");
    EXPECT_EQ(loaded[0].GatewayTransactionID.toUtf8(), "T-77");
    // Both were set before the first save, but a loaded payment brings neither back, so code that
    // needs them cannot count on the stored row.
    EXPECT_TRUE(loaded[0].CreditCardSecurityCode.isEmpty());
    EXPECT_TRUE(loaded[0].CreditCardExpirationDate.isEmpty());
    // An order without payments is a success with an empty list, and the payment loaded before is
    // dropped from it.
    EXPECT_EQ(1, OrderPayment::LoadForOrder(u"no such order", loaded));
    EXPECT_TRUE(loaded.empty());

    // Removing a payment leaves the balance alone; a walk-in payment moves none.
    EXPECT_EQ(1, OrderPayment::Remove(payment.keluid));
    EXPECT_DOUBLE_EQ(balance(bob), -25);
    OrderPayment walkIn;
    walkIn.CustomerID = walkInCustomer;
    walkIn.PaymentType = u"Cash";
    walkIn.PaymentAmount = 5;
    ASSERT_EQ(1, walkIn.Save(error)) << error;
    // This test has no active Cash method. The name stays empty and the payment is stored all the
    // same.
    EXPECT_EQ(stored(u"OrderPayment", walkIn.keluid, u"PaymentMethodName").toUtf8(), "");
}

// The item is looked at on both sides of a change: the stored version gives back only what it had
// moved, and the new one charges only without an item. Off the item that makes 0 - 30 = -30, and
// back on it -30 + 30 = 0.
TEST_F(PaymentsTest, ALayawayPaymentLeavesTheBalanceAloneWhenAddedChangedOrMovedOffTheItem) {
    kelString error;
    OrderPayment payment;
    payment.CustomerID = ann;
    payment.LayawayItemID = u"LAYAWAY-1";
    payment.PaymentType = u"Cash";
    payment.PaymentAmount = 20;
    ASSERT_EQ(1, payment.Save(error)) << error;
    EXPECT_DOUBLE_EQ(balance(ann), 0);
    payment.PaymentAmount = 30;
    ASSERT_EQ(1, payment.Save(error)) << error;
    EXPECT_DOUBLE_EQ(balance(ann), 0);
    // Taken off the item, it becomes a payment on account and is charged; put back, it gives it back.
    payment.LayawayItemID = kelString();
    ASSERT_EQ(1, payment.Save(error)) << error;
    EXPECT_DOUBLE_EQ(balance(ann), -30);
    payment.LayawayItemID = u"LAYAWAY-1";
    ASSERT_EQ(1, payment.Save(error)) << error;
    EXPECT_DOUBLE_EQ(balance(ann), 0);
}

// A card payment voided at the gateway whose row stays (its removal failed) gave its money back: its
// amount is owed again, and it counts in no paid total whatever becomes of its row, voided again, the
// order saved again with it as the sale screen shows it, or removed at last.
TEST_F(PaymentsTest, APaymentVoidedAtTheGatewayAndKeptCountsNowhere) {
    OrderHeader sale;
    sale.CustomerID = ann;
    addCups(sale, 3, 10, 0, 0, counted);
    ASSERT_EQ(save(sale, {card(30), cash(5)}).toUtf8(), "saved");
    std::vector<OrderPayment> paid;
    OrderPayment::LoadForOrder(sale.keluid, paid);
    ASSERT_EQ(paid.size(), 2u);
    // Takes the first payment to be the card one. The figures after the void confirm it: voiding
    // the cash would leave 30.00 paid instead of 5.00.
    const kelString voided = paid[0].keluid;
    kelString error;
    // What the books say of the order, its customer and the payments, each by its own reader.
    auto figures = [&] {
        // Puts the stored balance, the stored and the summed paid total, the rebuilt payments and
        // the history into one text, so that a failure shows at once which reader disagrees.
        double total = 0, sales = 0, returns = 0, refunds = 0, payments = 0;
        OrderHeader::GetPaymentsTotal(sale.keluid, total);
        ComputeCustomerBalance(ann, sales, returns, refunds, payments);
        const SqlStatement sum = CustomerPaymentsHistory(ann, true, true);
        const kelString history = scalar(sum.text, sum.parameters);
        return kelString(balance(ann), 2).toUtf8() + " paid " + kelString(number(u"OrderHeader", sale.keluid, u"PaymentsTotal"), 2).toUtf8() +
               "/" + kelString(total, 2).toUtf8() + " rebuilt " + kelString(payments, 2).toUtf8() + " history " +
               kelString(history.toDouble(), 2).toUtf8();
    };
    // Three cups at 10 are 30 and 35 was paid, so Ann is 5 in credit.
    EXPECT_EQ(figures(), "-5.00 paid 35.00/35.00 rebuilt 35.00 history 35.00");

    // Read before the void, which must raise it by exactly one.
    const int32_t revision = static_cast<int32_t>(number(u"OrderHeader", sale.keluid, u"Revision"));
    // The void gives the 30 back to what Ann owes, -5 + 30 = 25, and leaves 35 - 30 = 5 paid.
    ASSERT_EQ(1, OrderPayment::VoidWithBalance(voided, error)) << error;
    EXPECT_EQ(stored(u"OrderPayment", voided, u"GatewayAuthorizationType").toUtf8(), "VOID") << "kept, as voided";
    EXPECT_EQ(figures(), "25.00 paid 5.00/5.00 rebuilt 5.00 history 5.00");
    EXPECT_EQ(number(u"OrderHeader", sale.keluid, u"Revision"), revision + 1) << "a screen holding it is told";
    Refund back;
    back.CustomerID = ann;
    back.OrderID = sale.keluid;
    back.PaymentType = u"Cash";
    // One more than the 5.00 that still counts, though less than the 35.00 once paid, so a check
    // that included the voided payment would let it through.
    back.RefundAmount = 6;
    EXPECT_EQ(back.Save(error), 0) << "only the 5.00 still paid can be refunded";
    EXPECT_NE(error.toUtf8().find("5.00"), std::string::npos) << error;

    ASSERT_EQ(1, OrderPayment::VoidWithBalance(voided, error)) << "voided before: nothing moves";
    EXPECT_EQ(figures(), "25.00 paid 5.00/5.00 rebuilt 5.00 history 5.00");
    // Saved again as the sale screen holds it, the voided payment among the others.
    OrderHeader shown;
    // The sale object dates from before the void raised Revision, so the order is loaded afresh,
    // as a screen opened now would have it.
    ASSERT_EQ(shown.FindByKeluid(kelString(sale.keluid)), 1);
    OrderPayment::LoadForOrder(sale.keluid, paid);
    // The mark of the void has to survive this save; without it the 30.00 would count as paid
    // again.
    ASSERT_EQ(save(shown, std::vector<PaymentInfo>(paid.begin(), paid.end())).toUtf8(), "saved");
    EXPECT_EQ(figures(), "25.00 paid 5.00/5.00 rebuilt 5.00 history 5.00");
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderPayment WHERE GatewayAuthorizationType = 'VOID'").toInt64(), 1);
    // Removed at last, it gives back nothing more.
    OrderPayment::LoadForOrder(sale.keluid, paid);
    for (const OrderPayment& payment : paid) {
        // Counts is false for the voided payment alone, so the cash payment stays. Had the removal
        // given the amount back a second time, the balance would be 55.00 instead of 25.00.
        if (!OrderPayment::Counts(payment)) {
            ASSERT_EQ(1, OrderPayment::RemoveWithBalance(payment.keluid, error)) << error;
        }
    }
    EXPECT_EQ(figures(), "25.00 paid 5.00/5.00 rebuilt 5.00 history 5.00");
}

TEST_F(PaymentsTest, ARefundMovesTheBalanceAndKeepsItsBatch) {
    kelString error;
    // Two cups came back in the batch: 20.00 credited to Ann, which its refunds pay out.
    Returns cups;
    cups.CustomerID = ann;
    cups.ProductID = counted;
    cups.ReturnsBatchID = u"BATCH-1";
    cups.Quantity = 2;
    cups.UnitPrice = 10;
    // The return credits 2 x 10, which takes Ann to -20; the refund of 10 from it then brings her
    // to -10.
    ASSERT_EQ(1, cups.Save(error)) << error;
    Refund refund;
    refund.CustomerID = ann;
    refund.ReturnsBatchID = u"BATCH-1";
    refund.RefundAmount = 10;
    ASSERT_EQ(1, refund.Save(error)) << error;
    EXPECT_DOUBLE_EQ(balance(ann), -10);
    // Cleared on the object only: the update keeps the batch already stored. The same save takes
    // the 10 back from Ann, -10 - 10 = -20, and books 12 to Bob.
    refund.ReturnsBatchID = kelString();
    refund.RefundAmount = 12;
    refund.CustomerID = bob;
    ASSERT_EQ(1, refund.Save(error)) << error;
    EXPECT_DOUBLE_EQ(balance(ann), -20);
    EXPECT_DOUBLE_EQ(balance(bob), 12);
    EXPECT_EQ(stored(u"Refund", refund.keluid, u"ReturnsBatchID").toUtf8(), "BATCH-1");

    // A refused balance move refuses the save, and the caller's transaction takes the row back.
    ASSERT_EQ(1, db.Execute(u"CREATE TRIGGER no_more BEFORE UPDATE OF Balance ON Customer "
                            u"WHEN NEW.Balance > 100 BEGIN SELECT RAISE(ABORT, 'limit'); END"));
    // The refund would take Ann from -20 to 480, over the trigger's 100. Save does not take back
    // its row by itself here, so the caller needs a transaction to roll back.
    ASSERT_EQ(1, db.BeginTransaction());
    Refund big;
    big.CustomerID = ann;
    big.RefundAmount = 500;
    EXPECT_EQ(0, big.Save(error));
    EXPECT_NE(error.toUtf8().find("limit"), std::string::npos);
    // The key is cleared although the row is still to be rolled back, so the object does not point
    // to a refund that will not exist.
    EXPECT_TRUE(big.keluid.isEmpty());
    ASSERT_EQ(1, db.RollbackTransaction());
    // The one row left is the refund saved before.
    EXPECT_EQ(rowCount(u"Refund"), 1);
}

TEST_F(PaymentsTest, OneActiveMethodPerPaymentType) {
    // Starts with an entry to show that the list is replaced, not added to.
    std::vector<kelString> types{u"left over"};
    PaymentMethod::GetPaymentTypes(types);
    ASSERT_EQ(types.size(), 6u);
    EXPECT_EQ(types[0].toUtf8(), "Cash");
    EXPECT_EQ(types[3].toUtf8(), "GiftCard");
    EXPECT_EQ(types[5].toUtf8(), "Other");

    PaymentMethod found;
    EXPECT_EQ(0, PaymentMethod::FindCash(found));
    kelString error;
    PaymentMethod cashMethod;
    // The name is checked before the type: with both missing, only the name is reported.
    EXPECT_EQ(0, cashMethod.Save(error));
    EXPECT_EQ(error.toUtf8(), "Payment method name is not set");
    cashMethod.Name = u"Petty  Cash Box";
    EXPECT_EQ(0, cashMethod.Save(error));
    EXPECT_EQ(error.toUtf8(), "Payment type must be set");
    // Written in lower case on purpose: FindCash and the lookup by "Cash" must still find it.
    cashMethod.PaymentType = u"cash";
    ASSERT_EQ(1, cashMethod.Save(error)) << error;
    // The code is made from the name, in lower case and without its spaces, the double one
    // included.
    EXPECT_EQ(cashMethod.Code.toUtf8(), "pettycashbox");
    EXPECT_EQ(1, PaymentMethod::FindCash(found));
    EXPECT_EQ(found.Name.toUtf8(), "Petty  Cash Box");
    EXPECT_EQ(PaymentMethod::GetActiveMethodName(u"Cash").toUtf8(), "Petty  Cash Box");
    EXPECT_EQ(PaymentMethod::GetActiveMethodName(u"Check").toUtf8(), "");

    PaymentMethod second;
    second.Name = u"Till";
    second.PaymentType = u"Cash";
    // "Cash" counts as the same type as the stored "cash", so case cannot be used to get a second
    // method.
    EXPECT_EQ(0, second.Save(error));
    EXPECT_EQ(error.toUtf8(), "A payment method for the selected payment type already exists");
    cashMethod.Name = u"Cash Drawer";
    // A method must not be refused because of its own row when it is saved again; its code follows
    // the new name.
    ASSERT_EQ(1, cashMethod.Save(error)) << error;
    EXPECT_EQ(cashMethod.Code.toUtf8(), "cashdrawer");

    ASSERT_EQ(1, PaymentMethod::Deactivate(cashMethod.keluid));
    // An inactive method is no longer found even by its key.
    EXPECT_EQ(0, found.FindByKeluid(cashMethod.keluid));
    // The object refused before is stored unchanged, since deactivating the other freed the type.
    ASSERT_EQ(1, second.Save(error)) << error;
    std::vector<PaymentMethod> active;
    PaymentMethod::LoadActiveList(active);
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].Name.toUtf8(), "Till");
    // Set just before the search, to show that one without a result leaves the caller's object as
    // it was.
    found.Name = u"kept";
    EXPECT_EQ(0, PaymentMethod::FindGiftCard(found));
    EXPECT_EQ(found.Name.toUtf8(), "kept");
}

}  // namespace
}  // namespace recordtest
