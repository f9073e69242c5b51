#include "app/shell/setup/TaxRateDialog.h"

#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"

TaxRateDialog::TaxRateDialog() {
    PrepareFields();
}

void TaxRateDialog::PrepareFields() {
    saveButton.setText(u"Save");
    saveButton.setImage(kelStandardDialog::imagePath(u"ok.gif"), 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(kelStandardDialog::imagePath(u"cancel.gif"), 0);
    saveButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    const char16_t* const captions[3] = {u"Tax-1 Rate:", u"Tax-2 Rate:", u"Tax-3 Rate:"};
    for (int32_t i = 0; i < 3; ++i) {
        rateLabels[i].setText(captions[i]);
        rateFields[i].setDecimalPlaces(2);
    }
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
    rateFields[0].setText(taxRate.Tax1Rate);
    rateFields[1].setText(taxRate.Tax2Rate);
    rateFields[2].setText(taxRate.Tax3Rate);
}

void TaxRateDialog::SaveRates() {
    taxRate.Tax1Rate = rateFields[0].getText();
    taxRate.Tax2Rate = rateFields[1].getText();
    taxRate.Tax3Rate = rateFields[2].getText();
    kelString error;
    if (!taxRate.Save(error)) {
        showError(error, u"Error saving the tax rate");
        return;
    }
    result = 1;
    close();
}

void TaxRateDialog::Cancel() {
    result = 0;
    close();
}

void TaxRateDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == saveButton.getId())
        SaveRates();
    else if (event.getSourceId() == cancelButton.getId())
        Cancel();
}
