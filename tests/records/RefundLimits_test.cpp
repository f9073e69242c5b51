// A refund tied to a return batch comes to no more than the batch credited less the refunds made
// against it; one tied to an order no more than the order's payments less its refunds; one tied to
// neither is free. A refund over its limit is refused with the most that can be refunded, and nothing
// of it is stored. (Two stations refunding at once: StationRaces_test.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "StationDatabaseTest.h"

namespace recordtest {
namespace {

class RefundLimitsTest : public StationDatabaseTest {
protected:
    // A new refund to Ann tied to the order and the batch (either may be empty); "saved" or the error.
    std::string refundAgainst(const kelString& orderKey, const kelString& batch, double amount,
                              kelString* refundKey = nullptr) {
        Refund refund;
        refund.CustomerID = ann;
        refund.OrderID = orderKey;
        refund.ReturnsBatchID = batch;
        refund.PaymentType = u"Cash";
        refund.RefundAmount = amount;
        kelString error;
        if (!refund.Save(error)) return error.toUtf8();
        if (refundKey) *refundKey = refund.keluid;
        return "saved";
    }
    static std::string most(const char* amount) { return std::string("the most that can be refunded is ") + amount; }
    static void expectRefused(const std::string& answer, const std::string& limit) {
        EXPECT_NE(answer.find(limit), std::string::npos) << answer;
        EXPECT_NE(answer, "saved");
    }
};

TEST_F(RefundLimitsTest, AgainstAReturnBatchWhatItCreditedLessItsRefunds) {
    // One cup of three came back: 10.00 credited.
    const OrderHeader sale = order(3);
    returned(sale.lines[0].keluid);
    const double owed = balance(ann);

    expectRefused(refundAgainst(kelString(), u"BATCH", 15), most("10.00"));
    EXPECT_EQ(rowCount(u"Refund"), 0);
    EXPECT_NEAR(balance(ann), owed, 0.001);

    kelString first;
    EXPECT_EQ(refundAgainst(kelString(), u"BATCH", 6, &first), "saved");
    expectRefused(refundAgainst(kelString(), u"BATCH", 5), most("4.00"));
    EXPECT_EQ(refundAgainst(kelString(), u"BATCH", 4), "saved");
    EXPECT_NEAR(balance(ann), owed + 10, 0.001);
    // Nothing is left; another batch credited nothing at all.
    expectRefused(refundAgainst(kelString(), u"BATCH", 0.02), most("0.00"));
    expectRefused(refundAgainst(kelString(), u"OTHER", 1), most("0.00"));

    // A refund changed later leaves itself out of what was refunded: 6.00 may stay, 7.00 may not.
    Refund changed;
    ASSERT_EQ(1, changed.FindByKeluid(first));
    kelString error;
    changed.Note = u"counted again";
    EXPECT_EQ(1, changed.Save(error)) << error;
    changed.RefundAmount = 7;
    EXPECT_EQ(0, changed.Save(error));
    EXPECT_NE(error.toUtf8().find(most("6.00")), std::string::npos) << error;
    EXPECT_NEAR(number(u"Refund", first, u"RefundAmount"), 6, 0.001);
    EXPECT_NEAR(balance(ann), owed + 10, 0.001);
}

TEST_F(RefundLimitsTest, AgainstAnOrderWhatItsPaymentsLessItsRefundsAllow) {
    // 30.00 sold, 20.00 paid.
    OrderHeader sale = order(3);
    ASSERT_EQ(save(sale, {cash(20)}).toUtf8(), "saved");
    const double owed = balance(ann);
    expectRefused(refundAgainst(sale.keluid, kelString(), 25), most("20.00"));

    // The sale screen's refunds go with the order's save: over the limit, the whole save is refused.
    Refund tooMuch;
    tooMuch.PaymentType = u"Cash";
    tooMuch.RefundAmount = 20.01;
    kelString error;
    EXPECT_EQ(0, sale.Save({cash(20)}, {tooMuch}, 1, 1, error));
    EXPECT_NE(error.toUtf8().find(most("20.00")), std::string::npos) << error;
    EXPECT_EQ(rowsOf(u"Refund", sale.keluid), 0);
    EXPECT_EQ(rowsOf(u"OrderPayment", sale.keluid), 1);
    EXPECT_NEAR(balance(ann), owed, 0.001);

    tooMuch.RefundAmount = 12;
    ASSERT_EQ(1, sale.Save({cash(20)}, {tooMuch}, 1, 1, error)) << error;
    // Saved again unchanged, the order's own refund does not count against itself.
    ASSERT_EQ(1, sale.Save({cash(20)}, {tooMuch}, 1, 1, error)) << error;
    EXPECT_NEAR(balance(ann), owed + 12, 0.001);

    // A return with its receipt names the order and its batch: both limits hold.
    const kelString batch = u"RECEIPT-1";
    ASSERT_EQ(1, Returns::ReturnOrderLine(sale.lines[0].keluid, batch, 2, error)) << error;
    expectRefused(refundAgainst(sale.keluid, batch, 10), "payments less its refunds allow: " + most("8.00"));
    EXPECT_EQ(refundAgainst(sale.keluid, batch, 8), "saved");
}

TEST_F(RefundLimitsTest, ARefundTiedToNoOrderAndNoBatchIsFree) {
    EXPECT_EQ(refundAgainst(kelString(), kelString(), 500), "saved");
    EXPECT_NEAR(balance(ann), 500, 0.001);
}

}  // namespace
}  // namespace recordtest
