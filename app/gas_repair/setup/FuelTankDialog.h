// "Fuel Tank": one tank: its number, description, initial inventory (kept with its fraction: 1500.75
// stays 1500.75), the fuel type it holds, and the figures from tank type to depth, kept as typed. The
// tank number and the fuel type are required. Without any active fuel type the dialog says so as it
// opens and closes with result 0, so that no tank is set up without a fuel. The federal daily volume is
// not shown; it stays with the record.
#pragma once

#include "app/shell/setup/ListScreen.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "records/FuelTank.h"

class FuelTankDialog : public ListEntryDialog<FuelTankDialog, FuelTank> {
public:
    static constexpr int32_t fieldCount = 16;

    FuelTankDialog();
    ~FuelTankDialog() override = default;

    static const RecordScreenTable<FuelTankDialog, FuelTank>& ScreenTable();

    void InitControls();
    void LayOutEntry(kelTablePanel& pane);
    void EntryShown();

    kelTextField tankNoField;
    kelTextField descriptionField;
    kelTextField initialInventoryField;
    kelComboBox fuelTypeList;
    kelTextField tankTypeField;
    kelTextField tankVolumeField;
    kelTextField dealerDailyPercentageField;
    kelTextField dealerDailyVolumeField;
    kelTextField federalDailyPercentageField;
    kelTextField localDailyPercentageField;
    kelTextField localDailyVolumeField;
    kelTextField maximumWaterField;
    kelTextField oilDailyPercentageField;
    kelTextField oilDailyVolumeField;
    kelTextField positionField;
    kelTextField depthField;

private:
    kelLabel labels[fieldCount];
};
