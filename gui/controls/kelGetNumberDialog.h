// The number question of askNumber: a prompt, a number field and a hint naming the allowed range;
// OK is refused while the value lies outside that range.
#pragma once

#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelStandardDialog.h"

class kelGetNumberDialog : public kelStandardDialog {
public:
    kelGetNumberDialog() = default;
    ~kelGetNumberDialog() override = default;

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
    kelMaskedField entryField;
    kelLabel hintLabel;
    int32_t rangeSet = 0;
};
