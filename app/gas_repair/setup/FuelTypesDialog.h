// "Fuel Types Setup": the setup list of the gas station's fuel grades, on the setup-list pattern of
// FuelSetupList.h with FuelTypeDialog as its entry dialog.
// RunFuelTypesDialog is the administration panel's entry point.
#pragma once

#include "app/gas_repair/setup/FuelTypeDialog.h"

class kelComponent;

class FuelTypesDialog : public FuelSetupList<FuelTypesDialog, FuelType, FuelTypeDialog> {
public:
    FuelTypesDialog() { LoadFuelTypes(); }
    ~FuelTypesDialog() override = default;

    static const FuelSetupListTable<FuelType>& ListTable();
    static const RecordScreenTable<FuelTypesDialog, FuelType>& ScreenTable();

    int32_t LoadFuelTypes() { return LoadRows(); }
};

// Runs the list modally over the owner (the main window when none).
void RunFuelTypesDialog(kelComponent* owner = nullptr);
