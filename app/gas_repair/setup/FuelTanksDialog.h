// "Fuel Tanks Setup": the setup list of the gas station's tanks, on the setup-list pattern of
// FuelSetupList.h with FuelTankDialog as its entry dialog.
// RunFuelTanksDialog is the administration panel's entry point.
#pragma once

#include "app/gas_repair/setup/FuelTankDialog.h"

class kelComponent;

class FuelTanksDialog : public FuelSetupList<FuelTanksDialog, FuelTank, FuelTankDialog> {
public:
    FuelTanksDialog() { LoadFuelTanks(); }
    ~FuelTanksDialog() override = default;

    static const FuelSetupListTable<FuelTank>& ListTable();
    static const RecordScreenTable<FuelTanksDialog, FuelTank>& ScreenTable();

    int32_t LoadFuelTanks() { return LoadRows(); }
};

// Runs the list modally over the owner (the main window when none).
void RunFuelTanksDialog(kelComponent* owner = nullptr);
