// The question of askAmountOrPercentage: either an amount or a whole-number percentage (0 to 100)
// of a discount or surcharge, never both; the amount must lie within the range.
#pragma once

#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelSpinner.h"
#include "gui/controls/kelStandardDialog.h"

class kelGetAmountOrPercentageDialog : public kelStandardDialog {
public:
    kelGetAmountOrPercentageDialog() = default;
    ~kelGetAmountOrPercentageDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;

    // Ignored entirely when the maximum is below the minimum.
    void setRange(double min, double max, int32_t decimalCount);

    double minimum = -1999999999.0;
    double maximum = 1999999999.0;
    int32_t decimals = 2;
    kelString rangeHint;
    kelString prompt;
    kelLabel promptLabel;
    kelMaskedField amountField;
    kelLabel percentageLabel;
    kelSpinner percentageSpinner;
    kelLabel hintLabel;
};
