/*
 * Asks for an amount or a percentage and accepts when at most one is given and the amount lies
 * within the limits. setRange belongs before the window opens, because windowOpening puts the hint
 * text it builds into the label. okPressed stores nothing further: the answer stays in amountField
 * and percentageSpinner.
 */
#include "gui/controls/kelGetAmountOrPercentageDialog.h"

#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

// Equal bounds are allowed and admit just that one amount. A refused range leaves the earlier
// limits and hint in place.
void kelGetAmountOrPercentageDialog::setRange(double min, double max, int32_t decimalCount) {
    if (max < min) return;
    minimum = min;
    maximum = max;
    decimals = decimalCount;
    amountField.setDecimalPlaces(decimalCount);
    // A range past the bound of the field's kind is typed whole.
    amountField.setNumberMaximum(kelNumberEntry::boundForRange(min, max, decimalCount));
    rangeHint = kelString();
    rangeHint.format(u"[Min Value = %0.0f]  [Max Value = %0.0f]", minimum, maximum);
}

void kelGetAmountOrPercentageDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = beginContents(500, 250, 20, 10, 20, 10);
    for (int32_t w : {kelTablePanel::stretch, kelTablePanel::stretch, 100, 100})
        pane->addColumn(w, -1);
    // Row 5 stays empty as a gap above the buttons in row 6; a row inserted higher up shifts the
    // indices used below.
    for (int32_t h : {25, 25, 25, 25, 25, 15, 30})
        pane->addRow(h, -1);
    promptLabel.setText(flatten(prompt));
    promptLabel.setAlignment(kelAlignment::left);
    hintLabel.setText(rangeHint);
    hintLabel.setAlignment(kelAlignment::left);
    percentageLabel.setText(u"Percentage:");
    percentageLabel.setAlignment(kelAlignment::left);
    amountField.setDecimalPlaces(2);
    percentageSpinner.setRange(0, 100, 1);
    pane->add(&promptLabel, 0, 0, 4, 1);
    pane->add(&amountField, 0, 1, 2, 1);
    pane->add(&hintLabel, 0, 2, 4, 1);
    pane->add(&percentageLabel, 0, 3, 4, 1);
    pane->add(&percentageSpinner, 0, 4, 2, 1);
    pane->add(&okButton, 2, 6, 1, 1);
    pane->add(&cancelButton, 3, 6, 1, 1);
    kelComponent::setFocus(&amountField);
}

void kelGetAmountOrPercentageDialog::okPressed() {
    const double amount = amountField.getText().toDouble();
    const double percentage = percentageSpinner.getValue().toDouble();
    // A zero counts as not given: 50 with 10 percent is refused here, while 0 with 10 percent goes
    // on to the range check. A percentage alone therefore needs a range that contains 0, as the
    // default limits do.
    if (amount > 0.01 && percentage >= 0.01) {
        showWarning(u"Please enter an amount or a ratio, but not both.", u"Too many entries.");
        return;
    }
    // The range applies to the amount also when a percentage was chosen (an empty amount is 0).
    if (amount >= minimum && amount <= maximum) {
        accept();
        return;
    }
    showWarning(u"Amount is outside of the allowed range.", u"Please enter a new amount.");
}
