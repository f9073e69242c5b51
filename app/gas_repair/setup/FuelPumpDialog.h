// "Fuel Pump": one pump: its number (required, stored without surrounding blanks, so " 4 " and "4"
// are one number), a description and a location, kept as typed.
#pragma once

#include "app/gas_repair/setup/FuelSetupList.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "records/FuelPump.h"

class FuelPumpDialog : public FuelEntryDialog<FuelPumpDialog, FuelPump> {
public:
    FuelPumpDialog();
    ~FuelPumpDialog() override = default;

    static const RecordScreenTable<FuelPumpDialog, FuelPump>& ScreenTable();

    void InitControls();
    void LayOutEntry(kelTablePanel& pane);

    kelTextField pumpNoField;
    kelTextField descriptionField;
    kelTextField locationField;

private:
    kelLabel labels[3];
};
