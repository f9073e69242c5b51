// "Fuel Pump": one pump: its number (required, stored without surrounding blanks, so " 4 " and "4"
// are one number), a description and a location, kept as typed.
#pragma once

#include "app/shell/setup/ListScreen.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "records/FuelPump.h"

class FuelPumpDialog : public ListEntryDialog<FuelPumpDialog, FuelPump> {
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
