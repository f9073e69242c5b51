/*
 * Builds the form of one tank from a single field table: labels, controls and pane rows all follow
 * its entries in order. The constructor captions the labels and fills the combo box with the
 * active fuel types. EntryShown later judges by that combo box whether a tank can be set up at
 * all, so the fill has to come first.
 */
#include "app/gas_repair/setup/FuelTankDialog.h"

#include "app/gas_repair/GasSetupHints.h"
#include "records/FuelType.h"
#include "records/RecordRecordset.h"

// The number of entries must equal fieldCount, which sizes the labels and bounds the loop in
// LayOutEntry. An entry added here therefore needs a higher fieldCount, one more label in
// InitControls and one more span.
const RecordScreenTable<FuelTankDialog, FuelTank>& FuelTankDialog::ScreenTable() {
    using D = FuelTankDialog;
    using T = FuelTank;
    using enum FieldKind;
    // In the order of the dialog: the tank number is asked for before the fuel type.
    static const RecordScreenTable<D, T> table{
        .fields = {{.caption = u"Tank No: ",
                    .control = &D::tankNoField,
                    .member = &T::TankNo,
                    .required = true,
                    .missing = {u"Please enter the tank number", u""}},
                   {.caption = u"Description: ", .control = &D::descriptionField, .member = &T::Description},
                   {.caption = u"Initial Inventory:",
                    .control = &D::initialInventoryField,
                    .member = &T::InitialInventory,
                    .kind = Quantity},
                   {.caption = u"Fuel Type: ",
                    .control = &D::fuelTypeList,
                    .member = &T::FuelTypeID,
                    .required = true,
                    .missing = {u"Please select the fuel type for this tank", u""}},
                   {.caption = u"Tank Type: ", .control = &D::tankTypeField, .member = &T::TankType},
                   {.caption = u"Tank Volume: ", .control = &D::tankVolumeField, .member = &T::TankVolume},
                   {.caption = u"Dealer Daily Percentage: ",
                    .control = &D::dealerDailyPercentageField,
                    .member = &T::DealerDailyPercentage},
                   {.caption = u"Dealer Daily Volume: ", .control = &D::dealerDailyVolumeField, .member = &T::DealerDailyVolume},
                   {.caption = u"Federal Daily Percentage: ",
                    .control = &D::federalDailyPercentageField,
                    .member = &T::FederalDailyPercentage},
                   {.caption = u"Local Daily Percentage: ",
                    .control = &D::localDailyPercentageField,
                    .member = &T::LocalDailyPercentage},
                   {.caption = u"Local Daily Volume: ", .control = &D::localDailyVolumeField, .member = &T::LocalDailyVolume},
                   {.caption = u"Maximum Water: ", .control = &D::maximumWaterField, .member = &T::MaximumWater},
                   {.caption = u"Oil Daily Percentage: ",
                    .control = &D::oilDailyPercentageField,
                    .member = &T::OilDailyPercentage},
                   {.caption = u"Oil Daily Volume: ", .control = &D::oilDailyVolumeField, .member = &T::OilDailyVolume},
                   {.caption = u"Position: ", .control = &D::positionField, .member = &T::Position},
                   {.caption = u"Depth: ", .control = &D::depthField, .member = &T::Depth}},
    };
    return table;
}

FuelTankDialog::FuelTankDialog() { InitControls(); }

void FuelTankDialog::InitControls() {
    // Labels are matched to the table's fields by position, so labels[3] belongs to the fourth
    // entry, the fuel type.
    CaptionFieldLabels<FuelTankDialog>({&labels[0], &labels[1], &labels[2], &labels[3], &labels[4], &labels[5],
                                        &labels[6], &labels[7], &labels[8], &labels[9], &labels[10], &labels[11],
                                        &labels[12], &labels[13], &labels[14], &labels[15]});
    fuelTypeList.removeAllItems();
    RecordRecordset recordset;
    // Rows marked N are left out, so a retired fuel type cannot be picked for a tank. When the
    // filter or the opening fails, the combo box stays empty, and EntryShown treats that like a
    // table without fuel types.
    if (!recordset.AddFilter(u"IsActive", u"<>", u"N") || !recordset.Open(FuelType::TableName())) return;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        FuelType grade;
        grade.Load(recordset.Id());
        // The name is what the user sees; the keluid goes with it as the item's value, which is
        // what FuelTypeID refers to.
        fuelTypeList.addItem(grade.Name, grade.keluid, 1);
    }
}

void FuelTankDialog::LayOutEntry(kelTablePanel& pane) {
    setSize(500, 550);
    setTitle(u"Fuel Tank");
    pane.setMargins(20, 20, 20, 20);
    for (int32_t w : {180, 100, kelTablePanel::stretch, 100, 100}) pane.addColumn(w, -1);
    // The field of each row, with the columns it spans.
    const auto& fields = ScreenTable().fields;
    // Spans count from column 1, so 4 reaches the right edge (Description) and 1 covers just the
    // 100 wide column. The values go by table position: moving a field in the table means moving
    // its span too. With fieldCount raised to 17 and no value added, the last span would silently
    // be 0.
    const int32_t spans[fieldCount] = {1, 4, 2, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int32_t row = 0; row < fieldCount; ++row) {
        pane.addRow(25, -1);
        pane.add(&labels[row], 0, row, 1, 1);
        // The control comes from the table and the label from the array under the same index,
        // which keeps caption and field on one line.
        pane.add(FieldControl(*this, fields[static_cast<size_t>(row)]), 1, row, spans[row], 1);
    }
    // With sixteen fields in rows 0 to 15, this gap is row 16 and the buttons' row is 17, hence
    // fieldCount + 1 below.
    pane.addRow(20, -1);
    pane.addRow(30, -1);
    pane.add(&okButton, 3, fieldCount + 1, 1, 1);
    pane.add(&cancelButton, 4, fieldCount + 1, 1, 1);
}

void FuelTankDialog::EntryShown() {
    // One item is enough to go on. The count is the one the constructor left, since nothing in
    // this dialog fills the combo box again.
    if (fuelTypeList.getItemCount() > 0) return;
    showError(WithWhereMade(u"You have not setup the fuel types yet, please do so before attempting to setup the fuel "
                            u"tanks",
                            fuelTypesMadeText),
              u"");
    Cancel();
}
