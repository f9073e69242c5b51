#include "app/admin/utilities/LoanCalculator.h"

#include <cmath>

#include "app/shell/setup/SetupDialogParts.h"
#include "core/kelUtilities.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

LoanCalculator::LoanCalculator() {
    const char16_t* captions[] = {u"Loan Amount:", u"Number Of Payments:", u"Interest Rate:", u"Payment Amount:"};
    kelLabel* labels[] = {&amountLabel, &paymentsLabel, &rateLabel, &paymentLabel};
    for (int32_t i = 0; i < 4; ++i) {
        labels[i]->setText(captions[i]);
        labels[i]->setAlignment(kelAlignment::right);
    }
}

void LoanCalculator::windowOpening(const WindowEvent&) {
    setSize(450, 230);
    setTitle(u"Payment Calculator");
    setCentered(1);
    PrepareSetupButtons(this, {{&calculateButton, u"Calculate", u"calculate.gif"}, {&closeButton, u"Close", u"close.gif"}});
    paymentField.setEnabled(0);
    amountField.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = 2});
    // A count of payments with a fraction counts its whole months.
    paymentsField.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = -1});
    rateField.setNumberEntry(kelNumberEntry::Rules{.decimalPlaces = -1});
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t width : {kelTablePanel::stretch, 100, 10, 110}) pane->addColumn(width, -1);
    for (int32_t row = 0; row < 4; ++row) pane->addRow(30, -1);
    kelLabel* labels[] = {&amountLabel, &paymentsLabel, &rateLabel, &paymentLabel};
    kelTextField* fields[] = {&amountField, &paymentsField, &rateField, &paymentField};
    for (int32_t row = 0; row < 4; ++row) {
        pane->add(labels[row], 0, row, 1, 1);
        pane->add(fields[row], 1, row, 1, 1);
    }
    pane->add(&calculateButton, 3, 0, 1, 1);
    pane->add(&closeButton, 3, 1, 1, 1);
    setFocus(&amountField);
}

void LoanCalculator::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == calculateButton.getId())
        Calculate();
    else if (event.getSourceId() == closeButton.getId())
        dismiss();
}

void LoanCalculator::Calculate() {
    if (!kelNumberEntry::checkFields(*this)) return;
    const double amount = amountField.getText().toDouble();
    if (!(amount > 0)) {
        showWarning(u"Please enter a loan amount greater than zero", u"");
        return;
    }
    const double payments = paymentsField.getText().toDouble();
    if (!(payments > 0)) {
        showWarning(u"Please enter a number of payments greater than zero", u"");
        return;
    }
    // A number too large for a count of months is as many months as there can be.
    const int32_t months = payments >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(std::trunc(payments));
    double payment = 0;
    LoanMonthlyPayment(amount, rateField.getText().toDouble(), months, payment);
    paymentField.setText(kelString(payment, 2));
    paymentField.repaint();
}

void RunLoanCalculator(kelComponent* owner) {
    LoanCalculator calculator;
    calculator.doModal(owner);
}
