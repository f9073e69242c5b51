// The payment calculator as a user runs it: amounts, numbers of payments and rates typed into its
// fields and "Calculate" clicked, the payment read from its field; the refusals keep the last payment,
// and a letter never stands in a number.
#include "AdminTest.h"

#include "app/admin/utilities/LoanCalculator.h"

using namespace admintest;

namespace {

class LoanCalculatorTest : public AdminTest {};

} // namespace

TEST_F(LoanCalculatorTest, PaymentsOfTheCasesAndTheRefusalsThatKeepTheLastOne) {
    struct Case {
        const char16_t* amount;
        const char16_t* payments;
        const char16_t* rate;
        const char* payment;
        const char* box;
    } cases[] = {
        {u"1000", u"12", u"0", "83.33", ""},
        {u"1000", u"12", u"0.009", "83.33", ""}, // at most 0.009 % is no interest
        {u"1000", u"12", u"12", "88.85", ""},
        {u"1000", u"0.5", u"12", "1000.00", ""}, // less than a month: the whole amount
        {u"1200", u"12.9", u"", "100.00", ""},   // 12 months; no rate is no interest
        {u"0", u"12", u"12", "100.00", ": Please enter a loan amount greater than zero"},
        {u"", u"12", u"12", "100.00", ": Please enter a loan amount greater than zero"},
        {u"1000", u"0", u"12", "100.00", ": Please enter a number of payments greater than zero"},
        // A letter is refused as it is typed (the field says so below itself), never read as a number.
        {u"1000", u"12", u"1x2", "88.85", ""},
        // What is no number at all is refused with a box, and nothing is calculated.
        {u".", u"12", u"12", "88.85",
         "Payment Calculator: Loan Amount must be a number: \".\" is not one. Please correct it and try again."},
    };
    LoanCalculator calculator;
    for (const Case& c : cases) {
        step([&] {
            hl::ClearMessageBoxRecords();
            typeInto(calculator.amountField, c.amount);
            typeInto(calculator.paymentsField, c.payments);
            typeInto(calculator.rateField, c.rate);
            click(calculator.calculateButton);
        });
        step([&] {
            EXPECT_EQ(u8(calculator.paymentField.getText()), c.payment) << u8(kelString(c.amount));
            EXPECT_EQ(boxes(), c.box) << u8(kelString(c.amount));
        });
    }
    step([&] {
        EXPECT_EQ(u8(calculator.getTitle()), "Payment Calculator");
        EXPECT_EQ(calculator.paymentField.isEnabled(), 0) << "it only shows the result";
        click(calculator.closeButton);
    });
    calculator.doModal(frame.get());
    EXPECT_TRUE(steps.empty());
}
