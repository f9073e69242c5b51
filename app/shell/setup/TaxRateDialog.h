// "Tax Rate Setup": shows the three sales-tax rates in force and lets the user change them. Rates are
// never overwritten: TaxRate::Save adds a row effective today when a rate changed by 0.01 or more and
// ends the one before with yesterday's date.
//
// Life: constructed -> doModal: the rates in force are shown (empty without any) -> Save: saved (also
// when nothing changed): result 1, close; refused: a box, stays open with the entries | Cancel:
// result 0, close. Escape is not bound. The cycle is the record screen's (RecordScreen.h).
#pragma once

#include <cstdint>

#include "app/shell/setup/RecordScreen.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "records/TaxRate.h"

class TaxRateDialog : public RecordScreenDialog<TaxRateDialog> {
public:
    TaxRateDialog();
    ~TaxRateDialog() override = default;

    static const RecordScreenTable<TaxRateDialog, TaxRate>& ScreenTable();

    void windowOpening(const WindowEvent& event) override;

    void SaveRates();
    void Cancel();
    void ShowRates();
    int32_t GetResult() const { return result; }

    kelButton saveButton;
    kelButton cancelButton;
    kelLabel rateLabels[3];
    kelMaskedField rateFields[3];

private:
    friend RecordScreenAccess;
    void PrepareFields();
    template <int32_t i> static kelMaskedField& RateField(TaxRateDialog& dialog) {
        return dialog.rateFields[i];
    }

    TaxRate taxRate;
    int32_t result = 0;
};
