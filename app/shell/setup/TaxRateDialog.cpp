#include "app/shell/setup/TaxRateDialog.h"

#include "app/shell/setup/SetupDialogParts.h"
#include "gui/controls/kelTablePanel.h"

TaxRateDialog::TaxRateDialog() {
    PrepareFields();
}

const RecordScreenTable<TaxRateDialog, TaxRate>& TaxRateDialog::ScreenTable() {
    using D = TaxRateDialog;
    static const RecordScreenTable<D, TaxRate> table{
        .fields = {{u"Tax-1 Rate:", &D::RateField<0>, &TaxRate::Tax1Rate},
                   {u"Tax-2 Rate:", &D::RateField<1>, &TaxRate::Tax2Rate},
                   {u"Tax-3 Rate:", &D::RateField<2>, &TaxRate::Tax3Rate}},
        .record = &D::taxRate,
        // "Save" saves and closes.
        .saveButton = nullptr,
        .saveAndCloseButton = &D::saveButton,
        .closeButton = &D::cancelButton,
        .saveErrorTitle = u"Error saving the tax rate",
    };
    return table;
}

void TaxRateDialog::PrepareFields() {
    PrepareSetupButtons(this, {{&saveButton, u"Save", u"ok.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    CaptionFieldLabels<TaxRateDialog>({&rateLabels[0], &rateLabels[1], &rateLabels[2]});
    for (kelMaskedField& field : rateFields)
        field.setDecimalPlaces(2);
}

void TaxRateDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Tax Rate Setup");
    setSize(450, 200);
    setCentered(1);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {180, 80, 10, 120})
        pane->addColumn(w, -1);
    for (int32_t i = 0; i < 3; ++i) {
        pane->addRow(30, -1);
        pane->add(&rateLabels[i], 0, i, 1, 1);
        pane->add(&rateFields[i], 1, i, 1, 1);
    }
    pane->add(&saveButton, 3, 0, 1, 1);
    pane->add(&cancelButton, 3, 1, 1, 1);
    taxRate.LoadCurrent();
    ShowRates();
}

void TaxRateDialog::ShowRates() {
    ShowRecordFields(*this, taxRate);
}

void TaxRateDialog::SaveRates() {
    SaveOnScreen(*this, 1);
}

void TaxRateDialog::Cancel() {
    CloseScreen(*this);
}
