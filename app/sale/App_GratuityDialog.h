// The small modal dialog in which the clerk sets the tip of an order: an amount or a percentage of the
// order, not both, and the employee the tip is paid to. The sale screen presets it from the ticket's
// tip, runs it and reads the tip back; the dialog stores nothing.
//
// Life: constructed -> presetTip (optional) -> doModal: windowOpening fills the employee list, result 0
// -> OK or Enter: both entries or an amount out of range show a box and the dialog stays open, else
// result 1 and close | Cancel or Escape: result 0 and close -> getTip after result 1.
#pragma once

#include <cstdint>

#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelSpinner.h"
#include "gui/controls/kelStandardDialog.h"

class App_GratuityDialog : public kelStandardDialog {
public:
    App_GratuityDialog();
    ~App_GratuityDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { Accept(); }
    void cancelPressed() override { Cancel(); }

    // Ignored when the maximum is below the minimum; otherwise the accepted range of the amount and
    // the amount field's decimals.
    void setRange(double minimumAmount, double maximumAmount, int32_t decimalCount);
    // Checks the entries; closes with result 1 when they pass.
    void Accept();
    void Cancel();

    // The ticket's tip: a percentage from 0 to 100 shows its whole part in the spinner and is kept as
    // it is; any other value goes into the amount field. The employee is selected once the list is
    // filled.
    void presetTip(double value, int32_t isPercent, const kelString& employeeKey);
    // The tip accepted: a percentage when the spinner is above 0 (a spinner left on the preset
    // percentage's whole part, with no amount typed, gives back the preset percentage itself, so
    // 12.5 % stays 12.5 %), else the amount; the employee selected, empty for none.
    void getTip(double& value, int32_t& isPercent, kelString& employeeKey);
    int32_t getResult() const { return accepted; }

    double minimum = -1999999999.0;
    double maximum = 1999999999.0;
    int32_t decimals = 2;
    kelLabel amountCaption;
    kelMaskedField amountField;
    kelLabel orLabel;
    kelLabel percentCaption;
    kelSpinner percentSpinner;
    kelLabel employeeCaption;
    kelComboBox employeeList;

private:
    // The percentage that counts: the preset one while the spinner still shows its whole part and no
    // amount was typed, else the spinner's.
    double effectivePercent();
    void fillEmployees();

    int32_t hasPresetPercent = 0;
    double presetPercent = 0;
    kelString presetEmployee;
};
