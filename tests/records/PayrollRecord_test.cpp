// Payroll rows are stored as given: only the employee is required, the amounts are rounded to two
// decimals half away from zero and never compared with each other, deduction slots stay where they are.
#include "RecordDatabaseTest.h"
#include "records/PayrollRecord.h"

using recordtest::RecordDatabaseTest;

namespace {

class PayrollRecordTest : public RecordDatabaseTest {
protected:
    const kelString table = PayrollRecord::TableName();

    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(1, PayrollRecord::CreateTable(db));
    }
    kelString column(const kelString& key, const char16_t* name) { return stored(table, key, kelString(name)); }
};

TEST_F(PayrollRecordTest, OnlyTheEmployeeIsRequired) {
    PayrollRecord payment;
    kelString error;
    EXPECT_EQ(0, payment.Save(error));
    EXPECT_EQ(error.toUtf8(), "EmployeeID is not set");
    EXPECT_EQ(rowCount(table), 0);

    payment.EmployeeID = u"EMP-1";
    ASSERT_EQ(1, payment.Save(error)) << error;
    EXPECT_TRUE(column(payment.keluid, u"PaymentDate").isEmpty());
    EXPECT_EQ(column(payment.keluid, u"GrossPay").toDouble(), 0.0);
    EXPECT_EQ(column(payment.keluid, u"Deduction9Amount").toDouble(), 0.0);
}

TEST_F(PayrollRecordTest, AmountsAreStoredAsGivenRoundedToCents) {
    PayrollRecord payment;
    payment.EmployeeID = u"EMP-1";
    payment.PaymentDate = u"20240315";
    payment.ReferenceNumber = u"CHK 1042";
    payment.GrossPay = 1000.0;
    payment.Deduction3Name = u"Union dues";
    payment.Deduction3Amount = 150.125;
    payment.Deduction9Name = u"Advance";
    payment.Deduction9Amount = -0.125;
    payment.NetPay = 900.0;  // not gross less deductions: stored as typed
    kelString error;
    ASSERT_EQ(1, payment.Save(error)) << error;

    // 150.125 and -0.125 are exact in binary: rounding half to even would give 150.12 and -0.12.
    EXPECT_EQ(column(payment.keluid, u"GrossPay").toDouble(), 1000.0);
    EXPECT_EQ(column(payment.keluid, u"Deduction3Amount").toDouble(), 150.13);
    EXPECT_EQ(column(payment.keluid, u"Deduction9Amount").toDouble(), -0.13);
    EXPECT_EQ(column(payment.keluid, u"NetPay").toDouble(), 900.0);

    PayrollRecord loaded;
    ASSERT_EQ(1, loaded.FindByKeluid(payment.keluid));
    EXPECT_EQ(loaded.GrossPay, 1000.0);
    EXPECT_EQ(loaded.Deduction3Amount, 150.13);
    EXPECT_EQ(loaded.Deduction9Amount, -0.13);
    EXPECT_EQ(loaded.NetPay, 900.0);
    EXPECT_EQ(loaded.ReferenceNumber.toUtf8(), "CHK 1042");
    EXPECT_TRUE(loaded.Deduction1Name.isEmpty() && loaded.Deduction2Name.isEmpty());
    EXPECT_EQ(loaded.Deduction3Name.toUtf8(), "Union dues");
    EXPECT_EQ(loaded.Deduction9Name.toUtf8(), "Advance");
}

}  // namespace
