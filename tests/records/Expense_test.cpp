// The expense's own rules: a payment type, then an amount above zero; nothing else is required; the
// employee logged in pays it out when the screen names no one.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "records/Expense.h"

namespace recordtest {
namespace {

// Saves expenses through the record and checks the result both in the returned error and in the
// table itself. The first test goes through the refusals and the smallest accepted amount, the
// second follows one expense from saving through loading to removal. Both rely on the Expense
// table made in SetUp and on the employee whom the base fixture logs in.
class ExpenseTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        Expense::CreateTable(db);
    }
};

TEST_F(ExpenseTest, SaveNeedsAPaymentTypeThenAnAmountAboveZero) {
    struct Case {
        const char16_t* type;
        double amount;
        const char* error; // empty when stored
    } cases[] = {
        {u"", 0, "Payment type is not set"},
        {u"", 12, "Payment type is not set"},
        {u"Cash", 0, "Payment amount is not set"},
        {u"Cash", -5, "Payment amount is not set"},
        {u"Cash", 0.01, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kelString(c.type).toUtf8() + " " + std::to_string(c.amount));
        Expense expense;
        expense.PaymentType = c.type;
        expense.PaymentAmount = c.amount;
        // Counted anew for each case, so the check holds whatever earlier cases stored: a refusal
        // must add no row, a success exactly one.
        const int64_t before = rowCount(u"Expense");
        kelString error;
        EXPECT_EQ(*c.error ? 0 : 1, expense.Save(error));
        if (*c.error) {
            EXPECT_EQ(error.toUtf8(), c.error);
        }
        EXPECT_EQ(rowCount(u"Expense"), before + (*c.error ? 0 : 1));
    }
}

TEST_F(ExpenseTest, AnExpenseWithoutPayeeOrDateIsStoredAndPaidOutByTheEmployeeLoggedIn) {
    Expense expense;
    expense.PaymentType = u"Cash";
    expense.PaymentAmount = 20.5;
    kelString error;
    ASSERT_EQ(1, expense.Save(error)) << error;
    // PaidByID was never set on the record, so Save filled it from the login.
    EXPECT_EQ(stored(u"Expense", expense.keluid, u"PaidByID").toUtf8(), "EMPLOYEE-1");
    EXPECT_EQ(stored(u"Expense", expense.keluid, u"PaymentAmount").toDouble(), 20.5);

    Expense loaded;
    ASSERT_EQ(1, loaded.FindByKeluid(expense.keluid));
    EXPECT_EQ(loaded.PaymentAmount, 20.5);
    EXPECT_EQ(1, Expense::Remove(expense.keluid));
    EXPECT_EQ(0, loaded.FindByKeluid(expense.keluid));
    EXPECT_EQ(rowCount(u"Expense"), 0);
}

} // namespace
} // namespace recordtest
