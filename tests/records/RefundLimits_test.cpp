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

// A return is not removed while the refunds of its receipt would then exceed what the receipt's
// returns still credit, nor while those of another receipt on the same line would: the units of
// 3 x 9.99 at 8.25 % less 10 % credit 9.81, 9.82 and 9.81 in turn, and with the first taken back the
// second unit's return credits 9.81.
TEST_F(RefundLimitsTest, AReturnIsNotRemovedWhileARefundWouldThenExceedWhatItsReceiptCredits) {
    OrderHeader sale;
    sale.CustomerID = ann;
    addCups(sale, 3, 9.99, 8.25, 10, counted);
    ASSERT_EQ(save(sale, {cash(29.44)}).toUtf8(), "saved");
    const kelString line = sale.lines[0].keluid;
    kelString error;
    for (const char16_t* batch : {u"A", u"B", u"C"})
        ASSERT_EQ(1, Returns::ReturnOrderLine(line, batch, 1, error)) << error;
    kelString refundOfA, refundOfB;
    EXPECT_EQ(refundAgainst(sale.keluid, u"A", 9.81, &refundOfA), "saved");
    EXPECT_EQ(refundAgainst(sale.keluid, u"B", 9.82, &refundOfB), "saved");
    const kelString first = scalar(u"SELECT keluid FROM Returns WHERE ReturnsBatchID = 'A'");
    const double owed = balance(ann);

    EXPECT_EQ(0, Returns::Remove(first, error));
    EXPECT_EQ(error.toUtf8(), "This return cannot be deleted: 9.81 has been refunded against receipt A, and without "
                              "it its returns would credit only 0.00. Delete or lower the refunds first");
    ASSERT_EQ(1, Refund::RemoveWithBalance(refundOfA, error)) << error;
    EXPECT_EQ(0, Returns::Remove(first, error));
    EXPECT_EQ(error.toUtf8(), "This return cannot be deleted: 9.82 has been refunded against receipt B, and without "
                              "it its returns would credit only 9.81. Delete or lower the refunds first");
    EXPECT_EQ(rowCount(u"Returns"), 3);
    EXPECT_NEAR(balance(ann), owed - 9.81, 0.001);

    // B's refund lowered to what its unit then credits: the removal goes and takes back 9.81, the
    // line's other returns crediting the 19.63 of its first two units.
    Refund lowered;
    ASSERT_EQ(1, lowered.FindByKeluid(refundOfB));
    lowered.RefundAmount = 9.81;
    ASSERT_EQ(1, lowered.Save(error)) << error;
    ASSERT_EQ(1, Returns::Remove(first, error)) << error;
    double credited = 0;
    ASSERT_EQ(1, OrderHeader::GetReturnsTotal(sale.keluid, credited));
    EXPECT_DOUBLE_EQ(credited, 19.63);
    EXPECT_NEAR(balance(ann), owed - 9.81 - 0.01 + 9.81, 0.001);
    EXPECT_EQ(number(u"OrderDetail", line, u"ReturnedQuantity"), 2);
}

TEST_F(RefundLimitsTest, ARefundTiedToNoOrderAndNoBatchIsFree) {
    EXPECT_EQ(refundAgainst(kelString(), kelString(), 500), "saved");
    EXPECT_NEAR(balance(ann), 500, 0.001);
}

}  // namespace
}  // namespace recordtest
