// "Fuel Pumps Setup": the setup list of the gas station's pumps, on the setup-list pattern of
// app/shell/setup/ListScreen.h with FuelPumpDialog as its entry dialog.
// RunFuelPumpsDialog is the administration panel's entry point.
#pragma once

#include "app/gas_repair/setup/FuelPumpDialog.h"

class kelComponent;

class FuelPumpsDialog : public ListScreenDialog<FuelPumpsDialog, FuelPump, FuelPumpDialog> {
public:
    FuelPumpsDialog() { LoadFuelPumps(); }
    ~FuelPumpsDialog() override = default;

    static const ListScreenTable<FuelPumpsDialog, FuelPump>& ListTable();
    static const RecordScreenTable<FuelPumpsDialog, FuelPump>& ScreenTable();

    int32_t LoadFuelPumps() { return LoadRows(); }

    kelGridMemory list;
};

// Runs the list modally over the owner (the main window when none).
void RunFuelPumpsDialog(kelComponent* owner = nullptr);
