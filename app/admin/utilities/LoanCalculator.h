// "Payment Calculator": the monthly payment of a loan from its amount, its number of monthly payments
// and a yearly interest rate in percent. Nothing is stored; the fields keep their texts between two
// calculations. The administration's utilities menu runs it modally (RunLoanCalculator).
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"

class kelComponent;

class LoanCalculator : public kelDialog {
public:
    LoanCalculator();
    ~LoanCalculator() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { dismiss(); }
    void cancelPressed() override { dismiss(); }
    void actionPerformed(const ActionEvent& event) override;

    // The payment of the amount over the number of payments (its fraction cut off) at the rate, with
    // two decimals; an amount or a number of payments not above 0 is refused with a box and leaves the
    // payment as it was.
    void Calculate();

    kelLabel amountLabel;
    kelLabel paymentsLabel;
    kelLabel rateLabel;
    kelLabel paymentLabel;
    kelTextField rateField;
    kelTextField amountField;
    kelTextField paymentsField;
    kelTextField paymentField;
    kelButton calculateButton;
    kelButton closeButton;
};

// The calculator, modally over the owner (the main window when null).
void RunLoanCalculator(kelComponent* owner = nullptr);
