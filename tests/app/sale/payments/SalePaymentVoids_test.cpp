// Taking back a stored payment, the one operation of the sale screen, the order's void, the payment
// history and the layaway payments, against the test HTTPS gateway: what stays and what goes when the
// gateway approves or declines the void and when the database refuses the removal.
#include "PaymentScreenTest.h"

#include "app/sale/payments/SalePaymentVoids.h"

using namespace paymenttest;

namespace {

class PaymentTakeBackTest : public PaymentScreenTest {
protected:
    void prepare() override {
        PaymentScreenTest::prepare();
        if (HasFatalFailure()) return;
        ann = insertRow(u"Customer", {{u"Name", u"Ann Lee"}, {u"Balance", u"100.00"}});
        order = insertRow(u"OrderHeader", {{u"CustomerID", ann}});
    }
    // A payment of 20.00 on the order, charged at the gateway or in cash.
    OrderPayment pay(bool charged) {
        OrderPayment payment;
        if (charged) {
            payment.GatewayAuthorizationType = u"AUTH_CAPTURE";
            payment.GatewayTransactionID = u"2149186775";
            payment.GatewayAuthorizationCode = u"ABC123";
        }
        payment.PaymentType = charged ? u"CreditCard" : u"Cash";
        payment.PaymentAmount = 20;
        payment.CustomerID = ann;
        payment.OrderID = order;
        kelString error;
        EXPECT_EQ(payment.Save(error), 1) << u8(error);
        return payment;
    }

    kelString ann, order;
};

// Whatever becomes of its row, a payment whose money the gateway gave back is out of the books: removed,
// or kept as voided with its amount back on the balance and out of the order's paid total; only when
// the database takes neither does it still count, and the answer says so.
TEST_F(PaymentTakeBackTest, ThePaymentGoesOnlyOnceItsMoneyIsBackAndAVoidedOneThatStaysIsOutOfTheBooks) {
    const struct {
        const char* name;
        bool charged;
        const char* gatewayReply;
        bool deleteRefused;
        bool updateRefused;
        PaymentTakeBack answer;
        const char* reason;
        bool stays;
        const char* storedType;
        bool givenBack;
    } cases[] = {
        {"cash", false, nullptr, false, false, PaymentTakeBack::takenBack, "", false, "", true},
        {"card voided", true, kApproved, false, false, PaymentTakeBack::takenBack, "", false, "", true},
        {"card declined", true, kDeclined, false, false, PaymentTakeBack::declined, "This transaction has been declined.",
         true, "AUTH_CAPTURE", false},
        {"card voided, kept", true, kApproved, true, false, PaymentTakeBack::voidedButStored, "kept", true, "VOID", true},
        {"card voided, neither removed nor marked", true, kApproved, true, true, PaymentTakeBack::voidedStillCounted,
         "kept", true, "AUTH_CAPTURE", false},
        {"cash, kept", false, nullptr, true, false, PaymentTakeBack::notRemoved, "kept", true, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OrderPayment payment = pay(c.charged);
        const double owed = stored(u"Customer", ann, u"Balance").toDouble();
        const size_t asked = requestCount();
        if (c.gatewayReply) server->scriptReply(c.gatewayReply);
        if (c.deleteRefused) {
            ASSERT_EQ(db->Execute(u"CREATE TRIGGER kept BEFORE DELETE ON OrderPayment BEGIN SELECT RAISE(ABORT, "
                                  u"'kept'); END"),
                      1);
        }
        if (c.updateRefused) {
            ASSERT_EQ(db->Execute(u"CREATE TRIGGER unmarked BEFORE UPDATE ON OrderPayment BEGIN SELECT RAISE(ABORT, "
                                  u"'kept'); END"),
                      1);
        }
        kelString reason;
        EXPECT_EQ(TakeBackPayment(payment, payment.keluid, reason), c.answer);
        EXPECT_NE(u8(reason).find(c.reason), std::string::npos) << u8(reason);
        EXPECT_EQ(requestCount() - asked, c.charged ? 1u : 0u) << "only a charged payment goes to the gateway";
        const bool stays = stored(u"OrderPayment", payment.keluid, u"keluid").compareTo(payment.keluid) == 0;
        EXPECT_EQ(stays, c.stays);
        EXPECT_EQ(stored(u"Customer", ann, u"Balance").toDouble(), c.givenBack ? owed + 20 : owed);
        if (c.stays) {
            EXPECT_EQ(u8(stored(u"OrderPayment", payment.keluid, u"GatewayAuthorizationType")), c.storedType);
        }
        if (c.deleteRefused) {
            ASSERT_EQ(db->Execute(u"DROP TRIGGER kept"), 1);
        }
        if (c.updateRefused) {
            ASSERT_EQ(db->Execute(u"DROP TRIGGER unmarked"), 1);
        }
    }
}

TEST_F(PaymentTakeBackTest, APaymentOnlyOnTheScreenIsVoidedAtTheGatewayAndNothingElse) {
    const OrderPayment stays = pay(true);
    server->scriptReply(kApproved);
    kelString reason;
    EXPECT_EQ(TakeBackPayment(stays, kelString(), reason), PaymentTakeBack::takenBack);
    EXPECT_EQ(lastRequest()["x_type"], "VOID");
    EXPECT_EQ(u8(stored(u"OrderPayment", stays.keluid, u"keluid")), u8(stays.keluid));
}

} // namespace
