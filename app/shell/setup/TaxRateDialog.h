// "Tax Rate Setup": shows the three sales-tax rates in force and lets the user change them. Rates are
// never overwritten: TaxRate::Save adds a row effective today when a rate changed by 0.01 or more and
// ends the one before with yesterday's date.
//
// Life: constructed -> doModal: the rates in force are shown (empty without any) -> Save: saved (also
// when nothing changed): result 1, close; refused: a box, stays open with the entries | Cancel:
// result 0, close. Escape is not bound.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/platform/kelDialog.h"
#include "records/TaxRate.h"

class TaxRateDialog : public kelDialog {
public:
    TaxRateDialog();
    ~TaxRateDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { SaveRates(); }
    void cancelPressed() override { Cancel(); }
    void actionPerformed(const ActionEvent& event) override;

    void SaveRates();
    void Cancel();
    void ShowRates();
    int32_t GetResult() const { return result; }

    kelButton saveButton;
    kelButton cancelButton;
    kelLabel rateLabels[3];
    kelMaskedField rateFields[3];

private:
    void PrepareFields();

    TaxRate taxRate;
    int32_t result = 0;
};
