// The stored running money figures stay in whole cents on both engines, read as stored (in SQL, not
// through a record that rounds them): SQLite adds in binary floating point, where 19.20 less 10.00
// less 10.00 is not -0.80.
#include <gtest/gtest.h>

#include "StationDatabaseTest.h"

namespace recordtest {
namespace {

class RunningMoneyTest : public StationDatabaseTest {
protected:
    // The rows of the table whose column is not the amount in whole cents (ROUND of a value in whole
    // cents is that value on both engines; a sum a hair off them is not).
    int64_t rowsOffTheCent(const char16_t* table, const char16_t* column, const kelString& key, double amount) {
        const kelString columnName(column);
        return scalar(kelString(u"SELECT COUNT(*) FROM ") + table + u" WHERE keluid = ? AND (" + columnName +
                          u" <> ROUND(" + columnName + u", 2) OR " + columnName + u" <> ?)",
                      {SqlParameter::fromText(key), SqlParameter::fromNumberText(kelString(amount, 2))})
            .toInt64();
    }
};

TEST_F(RunningMoneyTest, ASplitTenderWithChangeLeavesEveryFigureInWholeCents) {
    // Two cups at 9.60 paid with 10.00 in cash and 10.00 on a card: 0.80 of change, given back.
    OrderHeader sale;
    sale.CustomerID = ann;
    addCups(sale, 2, 9.6, 0, 0, counted);
    PaymentInfo card = cash(10);
    card.PaymentType = u"CreditCard";
    ASSERT_EQ(save(sale, {cash(10), card}).toUtf8(), "saved");
    EXPECT_EQ(rowsOffTheCent(u"Customer", u"Balance", ann, -0.8), 0) << stored(u"Customer", ann, u"Balance");
    EXPECT_EQ(rowsOffTheCent(u"OrderHeader", u"PaymentsTotal", sale.keluid, 20), 0);

    Refund change;
    change.CustomerID = ann;
    change.OrderID = sale.keluid;
    change.PaymentType = u"Cash";
    change.RefundAmount = 0.8;
    kelString error;
    ASSERT_EQ(1, change.Save(error)) << error;
    EXPECT_EQ(rowsOffTheCent(u"Customer", u"Balance", ann, 0), 0) << stored(u"Customer", ann, u"Balance");
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Customer WHERE Balance <> 0").toInt64(), 0);

    // A layaway paid off in the same instalments.
    const kelString item = layaway(19.2);
    for (double part : {10.0, 9.2}) {
        OrderPayment instalment;
        instalment.CustomerID = ann;
        instalment.PaymentType = u"Cash";
        instalment.PaymentAmount = part;
        ASSERT_EQ(1, Layaway::TakePayment(item, instalment, error)) << error;
    }
    EXPECT_EQ(rowsOffTheCent(u"Layaway", u"PaymentsTotal", item, 19.2), 0);
}

}  // namespace
}  // namespace recordtest
