/*
 * Edits twelve currency values in one modal form that is driven by a single field table. The table
 * ties each caption to a masked field and a record member, and layout, display and checking all
 * walk it by position. Opening builds the rows, loads the record into values and then shows it;
 * ReadAndValidate is handed to the record screen cycle as the check before a save.
 */
#include "app/admin/setup/CurrencyDenominationsSetupDialog.h"

#include "app/shell/setup/SetupDialogParts.h"
#include "core/kelUtilities.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"

const RecordScreenTable<CurrencyDenominationsSetupDialog, CurrencyDenominations>&
CurrencyDenominationsSetupDialog::ScreenTable() {
    using D = CurrencyDenominationsSetupDialog;
    using C = CurrencyDenominations;
    // Built once, on the first call, and shared by every instance, so it holds member pointers and
    // not controls. The order counts: entry n takes label n, row n and the number n + 1 in the
    // error box. The loops index it up to denominationCount, so an entry added or removed here
    // needs that constant changed too.
    static const RecordScreenTable<D, C> table{
        .fields = {{.caption = u"Currency 1:", .control = &D::denomination1Field, .member = &C::Denomination1},
                   {.caption = u"Currency 2:", .control = &D::denomination2Field, .member = &C::Denomination2},
                   {.caption = u"Currency 3:", .control = &D::denomination3Field, .member = &C::Denomination3},
                   {.caption = u"Currency 4:", .control = &D::denomination4Field, .member = &C::Denomination4},
                   {.caption = u"Currency 5:", .control = &D::denomination5Field, .member = &C::Denomination5},
                   {.caption = u"Currency 6:", .control = &D::denomination6Field, .member = &C::Denomination6},
                   {.caption = u"Currency 7:", .control = &D::denomination7Field, .member = &C::Denomination7},
                   {.caption = u"Currency 8:", .control = &D::denomination8Field, .member = &C::Denomination8},
                   {.caption = u"Currency 9:", .control = &D::denomination9Field, .member = &C::Denomination9},
                   {.caption = u"Currency 10:", .control = &D::denomination10Field, .member = &C::Denomination10},
                   {.caption = u"Currency 11:", .control = &D::denomination11Field, .member = &C::Denomination11},
                   {.caption = u"Currency 12:", .control = &D::denomination12Field, .member = &C::Denomination12}},
        .record = &D::values,
        .saveButton = nullptr,
        .saveAndCloseButton = &D::saveButton,
        .closeButton = &D::cancelButton,
        .saveErrorTitle = u"Error saving the settings",
        .prepareSave = &D::ReadAndValidate,
    };
    return table;
}

void CurrencyDenominationsSetupDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Currency Denominations");
    setSize(350, 430);
    setCentered(1);
    // Stays 0 for every way of closing that does not save.
    result = 0;
    PrepareSetupButtons(this, {{&saveButton, u"Save", u"save.gif"}, {&cancelButton, u"Cancel", u"cancel.gif"}});
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    pane->addColumn(kelTablePanel::stretch, -1);
    pane->addColumn(kelTablePanel::stretch, -1);
    // Rows 0 to 11 hold the fields, row 12 is a gap of 15 and row 13 holds the buttons, hence
    // denominationCount + 1 below.
    for (int32_t row = 0; row < denominationCount; ++row) pane->addRow(25, -1);
    pane->addRow(15, -1);
    pane->addRow(30, -1);
    const auto& fields = ScreenTable().fields;
    for (int32_t n = 0; n < denominationCount; ++n) {
        labels[n].setText(fields[n].caption);
        labels[n].setAlignment(kelAlignment::left);
        labels[n].setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 1, 0);
        // The cast is valid only because every control in the table is a kelMaskedField; a field
        // of another type would need its own branch here.
        auto* field = static_cast<kelMaskedField*>(FieldControl(*this, fields[n]));
        field->setDecimalPlaces(2);
        pane->add(&labels[n], 0, n, 1, 1);
        pane->add(field, 1, n, 1, 1);
    }
    pane->add(&saveButton, 0, denominationCount + 1, 1, 1);
    pane->add(&cancelButton, 1, denominationCount + 1, 1, 1);
    // LoadValues shows what is in values, so the record has to be loaded first.
    values.LoadActive();
    LoadValues();
}

void CurrencyDenominationsSetupDialog::LoadValues() {
    ClearRecordFields(*this);
    ShowRecordFields(*this, values);
    // Each face as money is shown: the stored tenth default "20.0" shows "20.00" among "10.00".
    for (const auto& f : ScreenTable().fields)
        ShowFieldEntry(*this, f, CurrencyDenominations::FaceText(FieldEntry(*this, f)));
}

int32_t CurrencyDenominationsSetupDialog::ReadAndValidate() {
    const auto& fields = ScreenTable().fields;
    for (int32_t n = 0; n < denominationCount; ++n) {
        const kelString text = FieldEntry(*this, fields[n]);
        if (text.isEmpty() || (IsDecimalNumberText(text) && text.toDouble() >= 0.01)) continue;
        // The index counts from 0 and the captions from 1: a bad third field has n = 2 and is
        // reported as "Denomination 3".
        showError(kelString(u"Denomination ") + kelString(n + 1) + u" must be numeric", u"");
        return 0;
    }
    return 1;
}

void RunCurrencyDenominationsSetupDialog(kelComponent* owner) {
    CurrencyDenominationsSetupDialog dialog;
    dialog.doModal(owner);
}
