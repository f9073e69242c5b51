/*
 * Ties each text field of the pump form to a member of FuelPump in one table and places the
 * controls on the pane. The constructor captions the labels, and they go onto the pane in the
 * order of that table.
 */
#include "app/gas_repair/setup/FuelPumpDialog.h"

const RecordScreenTable<FuelPumpDialog, FuelPump>& FuelPumpDialog::ScreenTable() {
    using D = FuelPumpDialog;
    using enum FieldKind;
    // Built once, at the first call, and shared by every pump dialog after that, so the returned
    // reference stays valid.
    static const RecordScreenTable<D, FuelPump> table{
        .fields = {{.caption = u"Pump No:",
                    .control = &D::pumpNoField,
                    .member = &FuelPump::PumpNo,
                    .kind = Trimmed,
                    .required = true,
                    .missing = {u"Please enter the pump number", u""}},
                   {.caption = u"Description:", .control = &D::descriptionField, .member = &FuelPump::Description},
                   {.caption = u"Location:", .control = &D::locationField, .member = &FuelPump::Location}},
    };
    return table;
}

FuelPumpDialog::FuelPumpDialog() { InitControls(); }

// Label and field go together by position: labels[1] stands for the second entry, Description.
void FuelPumpDialog::InitControls() { CaptionFieldLabels<FuelPumpDialog>({&labels[0], &labels[1], &labels[2]}); }

void FuelPumpDialog::LayOutEntry(kelTablePanel& pane) {
    setSize(500, 210);
    setTitle(u"Fuel Pump");
    pane.setMargins(20, 20, 20, 20);
    for (int32_t w : {120, 100, kelTablePanel::stretch, 100, 100}) pane.addColumn(w, -1);
    // The fourth row holds no control; its 20 units part the fields from the buttons in the fifth.
    for (int32_t h : {25, 25, 25, 20, 30}) pane.addRow(h, -1);
    pane.add(&labels[0], 0, 0, 1, 1);
    pane.add(&pumpNoField, 1, 0, 1, 1);
    pane.add(&labels[1], 0, 1, 1, 1);
    pane.add(&descriptionField, 1, 1, 4, 1);
    pane.add(&labels[2], 0, 2, 1, 1);
    pane.add(&locationField, 1, 2, 3, 1);
    pane.add(&okButton, 3, 4, 1, 1);
    pane.add(&cancelButton, 4, 4, 1, 1);
}
