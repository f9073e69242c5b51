#include "gui/controls/kelGetNumberDialog.h"

#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

void kelGetNumberDialog::setRange(double min, double max, int32_t decimalCount) {
    if (max < min) return;
    minimum = min;
    maximum = max;
    decimals = decimalCount;
    rangeSet = 1;
    entryField.setDecimalPlaces(decimalCount);
    // A range past the bound of the field's kind is typed whole.
    entryField.setNumberMaximum(kelNumberEntry::boundForRange(min, max, decimalCount));
    rangeHint = kelString();
    rangeHint.format(u"[Min Value = %0.02f]  [Max Value = %0.02f]", minimum, maximum);
}

void kelGetNumberDialog::windowOpening(const WindowEvent&) {
    kelTablePanel* pane = beginContents(500, 200, 20, 10, 20, 10);
    for (int32_t w : {150, kelTablePanel::stretch, 100, 100})
        pane->addColumn(w, -1);
    for (int32_t h : {25, 25, 25, 15, 30})
        pane->addRow(h, -1);
    promptLabel.setText(flatten(prompt));
    promptLabel.setAlignment(kelAlignment::left);
    hintLabel.setText(rangeHint);
    hintLabel.setAlignment(kelAlignment::left);
    pane->add(&promptLabel, 0, 0, 4, 1);
    pane->add(&entryField, 0, 1, 1, 1);
    pane->add(&hintLabel, 0, 2, 4, 1);
    pane->add(&okButton, 2, 4, 1, 1);
    pane->add(&cancelButton, 3, 4, 1, 1);
    // Whole quantities stay whole: the field keeps the decimals of an accepted range.
    entryField.setDecimalPlaces(rangeSet != 0 ? decimals : 2);
    kelComponent::setFocus(&entryField);
}

void kelGetNumberDialog::okPressed() {
    const double value = entryField.getText().toDouble();
    if (value >= minimum && value <= maximum) {
        accept();
        return;
    }
    showWarning(u"Value is outside of the allowed range.", u"Please enter a new value.");
}
