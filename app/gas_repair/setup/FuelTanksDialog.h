// "Fuel Tanks Setup": the setup list of the gas station's tanks, on the setup-list pattern of
// app/shell/setup/ListScreen.h with FuelTankDialog as its entry dialog.
// RunFuelTanksDialog is the administration panel's entry point.
#pragma once

#include "app/gas_repair/setup/FuelTankDialog.h"

class kelComponent;

class FuelTanksDialog : public ListScreenDialog<FuelTanksDialog, FuelTank, FuelTankDialog> {
public:
    FuelTanksDialog() { LoadFuelTanks(); }
    ~FuelTanksDialog() override = default;

    static const ListScreenTable<FuelTanksDialog, FuelTank>& ListTable();
    static const RecordScreenTable<FuelTanksDialog, FuelTank>& ScreenTable();

    int32_t LoadFuelTanks() { return LoadRows(); }

    kelGridMemory list;
};

// Runs the list modally over the owner (the main window when none).
void RunFuelTanksDialog(kelComponent* owner = nullptr);
